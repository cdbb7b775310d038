#!/usr/bin/env python3
# Copyright 2026 Scrivlet. All Rights Reserved.
"""Lists, mechanically, every engine symbol the plug-in's sources use: the includes, the engine
identifiers (types, functions, members, macros, enumerators) and the style and menu names in its
string literals. An identifier counts as an engine symbol when the host's engine-module headers
declare it and the plug-in does not. For each one it prints the host header that declares it (the
engine's include path and module). Docs/engine-surface.md is the reviewed form of this list.

Usage: ListEngineSymbols.py [--tsv | --update DOC]
  --tsv        prints one row per symbol: kind, symbol, include path, module (tab-separated)
  --update     rewrites the tables of DOC (everything after its "## Symbols" line) from the sources:
               a symbol DOC already shows keeps its reviewed declaration and engine version, a new
               one gets an empty declaration and "not checked yet", and one no longer used goes
"""
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
PLUGIN = os.path.join(ROOT, "Source", "Scrivlet")
HOST = os.path.join(ROOT, "Host", "Source")
ENGINE_MODULES = ["Core", "CoreUObject", "ApplicationCore", "InputCore", "SlateCore", "Slate", "ToolMenus",
                  "Engine", "UnrealEd", "GraphEditor", "AppFramework", "Kismet", "Documentation"]
KEYWORDS = set("""alignas alignof and asm auto bool break case catch char char16_t char32_t class const constexpr
const_cast continue decltype default delete do double dynamic_cast else enum explicit export extern false
float for friend goto if inline int long mutable namespace new noexcept not nullptr operator or private
protected public register reinterpret_cast return short signed sizeof static static_assert static_cast
struct switch template this throw true try typedef typeid typename union unsigned using virtual void
volatile wchar_t while override final include pragma once define undef ifdef ifndef endif""".split())
# Standard names that the host headers also happen to use.
NOT_ENGINE = set("size_t std".split())


def strip(text):
    """Removes comments; returns the code and the string literals it held."""
    literals = []

    def keep(match):
        token = match.group(0)
        if token.startswith("/"):
            return " " if token.startswith("//") else "\n" * token.count("\n")
        literals.append(token[1:-1])
        return '""'
    code = re.sub(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\])*"', keep, text, flags=re.S)
    return code, literals


def read_sources(folder, exts):
    for base, _, files in os.walk(folder):
        for name in sorted(files):
            if name.endswith(exts):
                path = os.path.join(base, name)
                with open(path, encoding="utf-8") as f:
                    yield path, f.read()


def host_declarations():
    """identifier -> (include path, module) of the first host header that declares it."""
    declared = {}
    decl_patterns = [
        r"\b(?:class|struct|enum(?:\s+class)?|union|namespace)\s+(?:\w+_API\s+)?(\w+)",
        r"#\s*define\s+(\w+)",
        r"\btypedef\b[^;]*?\b(\w+)\s*;",
        r"\busing\s+(\w+)\s*=",
        r"(\w+)\s*\([^;{]*\)\s*(?:const)?\s*(?:override)?\s*(?:[;{]|=\s*0)",
        r"^\s*(\w+)\s*(?:=\s*[^,]+)?,\s*$",                     # enumerators
        r"\b[\w:<>,\s\*&]+?\s[\*&]?(\w+)\s*(?::\s*\d+)?\s*(?:=[^;]*)?;",  # members and variables
    ]
    kinds = ["type", "macro", "type", "type", "function", "enumerator", "member"]
    for kind, pattern in zip(kinds, decl_patterns):
        for module in ENGINE_MODULES:
            public = os.path.join(HOST, module, "Public")
            for path, text in read_sources(public, (".h",)):
                code, _ = strip(text)
                include = os.path.relpath(path, public).replace(os.sep, "/")
                for match in re.finditer(pattern, code, flags=re.M):
                    name = match.group(1)
                    if name not in KEYWORDS and name not in declared:
                        declared[name] = (include, module, kind)
    # A virtual belongs to the class that introduces it, not to the first override met.
    for module in ENGINE_MODULES:
        public = os.path.join(HOST, module, "Public")
        for path, text in read_sources(public, (".h",)):
            code, _ = strip(text)
            include = os.path.relpath(path, public).replace(os.sep, "/")
            for match in re.finditer(r"\bvirtual\b[^;{}]*?\b(\w+)\s*\([^;{}]*\)[^;{}]*?(?:;|\{)", code):
                if "override" not in match.group(0) and "UE_DEPRECATED" not in code[max(0, match.start() - 120):match.start()]:
                    name = match.group(1)
                    if name in declared and declared[name][2] == "function":
                        declared[name] = (include, module, "function")
    return declared


def plugin_symbols():
    includes, identifiers, literals, own = set(), {}, set(), set()
    for path, text in read_sources(PLUGIN, (".h", ".cpp")):
        for match in re.finditer(r'#\s*include\s+"([^"]+)"', text):
            includes.add(match.group(1))
        code, strings = strip(text)
        literals.update(strings)
        rel = os.path.relpath(path, ROOT)
        for match in re.finditer(r"\b[A-Za-z_]\w*\b", code):
            identifiers.setdefault(match.group(0), rel)
        # What the plug-in declares itself (overrides of engine virtuals stay engine symbols).
        # (A forward declaration, or a struct or class named in a parameter, declares nothing of its own.)
        for match in re.finditer(r"\b(?:class|struct|namespace)\s+(?:\w+_API\s+)?(\w+)\b(?!\s*[;>&*,)])", code):
            own.add(match.group(1))
        # Names the plug-in declares as variables and parameters: a name right after a type.
        for match in re.finditer(r"\b(\w+)[\s*&>]+[*&]?(\w+)\s*(?=[,)=;\[{])", code):
            if match.group(1) not in KEYWORDS or match.group(1) in ("const", "int", "bool", "float", "double", "auto", "char", "void"):
                if match.group(1) not in ("return", "case", "new", "delete", "throw", "else", "using", "namespace", "class", "struct", "enum", "public", "private", "protected", "virtual", "override", "goto"):
                    own.add(match.group(2))
        # Locals made by direct initialisation: "const FScopedTransaction Transaction(Description);".
        for match in re.finditer(r"^\t+(?:const\s+)?[A-Z]\w*(?:<[^;()]*>)?\s+(\w+)\((?!\))[^;\n]*\);", code, flags=re.M):
            own.add(match.group(1))
        # Functions the plug-in defines: engine style puts a definition's head at the line start and
        # its brace on the next line.
        for match in re.finditer(r"^[A-Za-z][^\n;]*?\b(\w+)\s*\([^;\n]*\)[^;{\n]*\n\{", code, flags=re.M):
            own.add(match.group(1))
        # Member functions declared in the plug-in's own classes (indented declarations ending in ';').
        for match in re.finditer(r"^\t+(?:virtual\s+|static\s+)?(?!return\b|delete\b|new\b)[\w:<>*&]+[\s*&]+(\w+)\s*\([^;{]*\)\s*(?:const)?\s*;", code, flags=re.M):
            own.add(match.group(1))
    # Overrides and qualified calls name engine members even where the plug-in declares them again.
    for _, text in read_sources(PLUGIN, (".h", ".cpp")):
        code, _ = strip(text)
        for line in code.split("\n"):
            if "override" in line:
                for match in re.finditer(r"(\w+)\s*\(", line):
                    own.discard(match.group(1))
        for match in re.finditer(r"\b([A-Z]\w*)::(\w+)", code):
            if not match.group(1).startswith(("FScrivlet", "SGraphNodeCommentNote", "UEdGraphNode_CommentNote", "FCommentNote")):
                own.discard(match.group(2))
    own_files = {os.path.splitext(name)[0] for _, _, files in os.walk(PLUGIN) for name in files}
    includes = {i for i in includes if os.path.splitext(os.path.basename(i))[0] not in own_files and not i.endswith(".generated.h")}
    return includes, identifiers, literals, own


# The reviewed cells of a row: its engine declaration and the engine version whose reference page
# (or engine) shows it. A new symbol starts with these until someone checks it.
UNCHECKED = ("", "not checked yet")


def split_row(line):
    """The cells of a markdown table row, with escaped bars kept inside their cells."""
    cells = re.split(r"(?<!\\)\|", line.strip())
    return [c.strip() for c in cells[1:-1]]


def read_reviewed(doc):
    """(kind, symbol) -> (declaration, version) for every row of the document's tables."""
    reviewed = {}
    for line in doc.split("\n"):
        if not line.startswith("| `"):
            continue
        cells = split_row(line)
        if len(cells) == 4:
            reviewed[(cells[1], cells[0].strip("`"))] = (cells[2], cells[3])
    return reviewed


def print_markdown(rows, reviewed, out=sys.stdout):
    groups = {}
    for kind, name, include, module in rows:
        groups.setdefault((module, include) if kind not in ("include path", "style or menu name") else (kind, ""), []).append((kind, name))
    for (first, include), items in sorted(groups.items()):
        title = f"`{include}` ({first})" if include else first.capitalize() + "s"
        print(f"\n### {title}\n", file=out)
        print("| Symbol | Kind | Engine declaration | Engine version |", file=out)
        print("|---|---|---|---|", file=out)
        for kind, name in items:
            declaration, version = reviewed.get((kind, name), UNCHECKED)
            print(f"| `{name}` | {kind} | {declaration} | {version} |", file=out)


def main():
    declared = host_declarations()
    includes, identifiers, literals, own = plugin_symbols()
    rows = []
    for include in sorted(includes):
        module = next((m for m in ENGINE_MODULES if os.path.exists(os.path.join(HOST, m, "Public", include))), "?")
        rows.append(("include path", include, include, module))
    for name in sorted(identifiers):
        if name in KEYWORDS or name in NOT_ENGINE or name not in declared:
            continue
        if name in own and name not in ("UE", "Private"):
            continue
        include, module, kind = declared[name]
        rows.append((kind, name, include, module))
    for literal in sorted(literals):
        if re.fullmatch(r"[A-Z][\w]*(?:\.[\w]+)+", literal) and not literal.endswith(".h"):
            rows.append(("style or menu name", literal, "", ""))
    if "--update" in sys.argv:
        import io
        doc_path = sys.argv[sys.argv.index("--update") + 1]
        with open(doc_path, encoding="utf-8") as f:
            doc = f.read()
        marker = "## Symbols\n"
        tables = io.StringIO()
        print_markdown(rows, read_reviewed(doc), tables)
        with open(doc_path, "w", encoding="utf-8") as f:
            f.write(doc[:doc.index(marker) + len(marker)] + tables.getvalue())
    elif "--tsv" in sys.argv:
        for row in rows:
            print("\t".join(row))
    else:
        for kind, name, include, module in rows:
            print(f"{kind:20} {name:45} {include:45} {module}")


if __name__ == "__main__":
    main()
