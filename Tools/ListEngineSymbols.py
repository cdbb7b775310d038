#!/usr/bin/env python3
# Copyright 2026 Scrivlet. All Rights Reserved.
"""Lists, mechanically, every engine symbol the plug-in's sources use: the includes, the engine
identifiers (types, functions, members, macros, enumerators) and the style and menu names in its
string literals. An identifier counts as an engine symbol when the host's engine-module headers
declare it and the plug-in does not. For each one it prints the host header that declares it (the
engine's include path and module). Docs/engine-surface.md is the reviewed form of this list.

Usage: ListEngineSymbols.py [--tsv | --markdown API_NOTES [--update DOC]]
  --markdown   prints the rows as the tables of Docs/engine-surface.md, with the engine declaration
               and page version taken from API_NOTES (the team's notes on the reference pages)
  --update     writes them into DOC instead, replacing everything after its "## Symbols" line
"""
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
PLUGIN = os.path.join(ROOT, "Source", "Scrivlet")
HOST = os.path.join(ROOT, "Host", "Source")
ENGINE_MODULES = ["Core", "CoreUObject", "ApplicationCore", "InputCore", "SlateCore", "Slate", "ToolMenus",
                  "Engine", "UnrealEd", "GraphEditor", "AppFramework", "Kismet"]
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


def lookup(notes, name, kind):
    """The declaration in the notes that best shows the symbol, and the page versions on its line."""
    word = re.compile(r"(?<![\w:])" + re.escape(name) + r"(?!\w)")
    candidates = []
    for line in notes:
        if not word.search(line):
            continue
        versions = sorted(set(re.findall(r"\[(5\.\d|4\.\d+|new)\]", line)))
        unconfirmed = bool(re.search(r"UNCONFIRMED|NOT FOUND|not on any page", line)) and not versions
        header = re.match(r"\*\*([^*]+)\*\*", line)
        for span in (m.group(1) for m in re.finditer(r"`([^`]+)`", line)):
            if not word.search(span):
                continue
            score = 1
            if kind == "type" and (re.search(r"\b(?:class|struct|enum(?: class)?|namespace)\s+(?:\w+_API\s+)?" + re.escape(name) + r"\b", span)
                                   or re.search(r"\b(?:typedef|using)\b[^`]*\b" + re.escape(name) + r"\s*(?:=|$)", span)):
                score = 5
            elif kind == "type" and header and word.search(header.group(1)) and span.startswith("#include"):
                score = 4
            elif kind == "function" and re.search(r"\w[\w<>:*&\s]*\s[*&]?" + re.escape(name) + r"\s*\(", span):
                score = 5
            elif kind == "function" and re.search(re.escape(name) + r"\s*\(", span):
                score = 3
            elif kind in ("member", "enumerator") and "(" not in span:
                score = 4
            elif kind == "macro" and re.search(re.escape(name) + r"\s*\(", span):
                score = 5
            candidates.append((score + (1 if versions else 0) - (3 if unconfirmed else 0), span, versions, unconfirmed))
        if header and word.search(header.group(1)) and kind == "type":
            candidates.append((2 + (1 if versions else 0), header.group(1), versions, unconfirmed))
    if not candidates:
        return None
    best = max(candidates, key=lambda c: c[0])
    base_score = best[0] - (1 if best[2] else 0) + (3 if best[3] else 0)
    # A line that only uses the symbol shows it exists, not how it is declared.
    declaration = best[1] if base_score >= 3 else None
    return declaration, best[2], best[3], best[1]


# Rows checked on the reference pages themselves, where the notes show only one form or none.
CURATED = {
    "MoveTo": ("`virtual void MoveTo(const FVector2f& NewPosition, FNodeSet& NodeFilter, bool bMarkDirty)` (overridden); `virtual void MoveTo(const FVector2D& NewPosition, FNodeSet& NodeFilter, bool bMarkDirty)` (older form)", "new"),
    "CanBeSelected": ("`virtual bool CanBeSelected(const FVector2f& MousePositionInNode) const` (overridden); `virtual bool CanBeSelected(const FVector2D& MousePositionInNode) const` (older form)", "new, 5.8"),
    "GetOverlayBrushes": ("`virtual void GetOverlayBrushes(bool bSelected, const FVector2f& WidgetSize, TArray<FOverlayBrushInfo>& Brushes) const` (overridden); `(bool, const FVector2D, TArray<FOverlayBrushInfo>&) const` (older form)", "new"),
    "FindMouseZone": ("`virtual EResizableWindowZone FindMouseZone(const FVector2f& LocalMouseCoordinates) const` (called); `(const FVector2D&) const` (older form)", "new"),
    "ResizeNode": ("`virtual void ResizeNode(const FVector2f& NewSize)` (overridden); `virtual void ResizeNode(const FVector2D& NewSize)` (older form)", "new; 5.5 shows only the FVector2D form"),
    "SlotOffset2f": ("slot argument of `SNodePanel::SNode::FNodeSlot::FSlotArguments` taking `TAttribute<FVector2f>`; `SlotOffset` is `SLATE_ATTRIBUTE_DEPRECATED(FVector2D, SlotOffset, 5.6, ...)`", "new"),
    "GetClass": ("`UClass* GetClass() const` (UObjectBase: the class that defines the object's fields)", "5.5"),
    "IsChildOf": ("`bool IsChildOf(const UStruct* SomeBase) const` (UStruct: the struct is SomeBase or derives from it; safe on a null SomeBase)", "new, 5.5"),
    "GetGraph": ("`UEdGraph* GetGraph() const` (UEdGraphNode: the graph that contains the node)", "5.3, 5.5"),
    "SlotSize2f": ("slot argument of `SNodePanel::SNode::FNodeSlot::FSlotArguments` taking `TAttribute<FVector2f>`; `SlotSize` is `SLATE_ATTRIBUTE_DEPRECATED(FVector2D, SlotSize, 5.6, ...)`", "new"),
    # SlateCore: the widget's overrides and the calls its painting and layout make.
    "OnPaint": ("`virtual int32 OnPaint(const FPaintArgs& Args, const FGeometry& AllottedGeometry, const FSlateRect& MyCullingRect, FSlateWindowElementList& OutDrawElements, int32 LayerId, const FWidgetStyle& InWidgetStyle, bool bParentEnabled) const` (SWidget; overridden; as the overrides on SScrollBox and SSplitter show it)", "5.5"),
    "CustomPrepass": ("`virtual bool CustomPrepass(float LayoutScaleMultiplier)` (SWidget; overridden; as the overrides on SWindow, SScaleBox and SLinkedBox show it)", "5.3"),
    "GetRelativeLayoutScale": ("`virtual float GetRelativeLayoutScale(const int32 ChildIndex, float LayoutScaleMultiplier) const` (SWidget; called); also `(const FSlotBase& Child, float LayoutScaleMultiplier) const`", "5.4"),
    "CacheDesiredSize": ("`virtual void CacheDesiredSize(float InLayoutScaleMultiplier)` (SWidget)", "new"),
    "IsHovered": ("`bool IsHovered() const` (SWidget; no longer virtual, `SetHover` assigns an attribute instead)", "new"),
    "OnMouseButtonDoubleClick": ("`virtual FReply OnMouseButtonDoubleClick(const FGeometry& InMyGeometry, const FPointerEvent& InMouseEvent)` (SWidget; overridden)", "5.5"),
    "GetAllChildren": ("`virtual FChildren* GetAllChildren()` (SWidget: the children the invalidation system uses)", "new"),
    "GetChildAt": ("`virtual TSharedRef<SWidget> GetChildAt(int32 Index)`; the const form returns `TSharedRef<const SWidget>` (FChildren, as TPanelChildren and TOneDynamicChild show it)", "new, 5.5"),
    "Num": ("`virtual int32 Num() const` (FChildren, as FNoChildren and TSingleWidgetChildrenWithSlot show it)", "5.5"),
    "ToPaintGeometry": ("`FPaintGeometry ToPaintGeometry() const`; `FPaintGeometry ToPaintGeometry(const UE::Slate::FDeprecateVector2DParameter& InLocalSize, ...)` with a layout transform (FGeometry; both called)", "new, 5.5"),
    "AbsoluteToLocal": ("`UE::Slate::FDeprecateVector2DResult AbsoluteToLocal(UE::Slate::FDeprecateVector2DParameter AbsoluteCoordinate) const` (FGeometry)", "5.5"),
    "MakeBox": ("`static void MakeBox(FSlateWindowElementList& ElementList, uint32 InLayer, const FPaintGeometry& PaintGeometry, const FSlateBrush* InBrush, ESlateDrawEffect InDrawEffects, const FLinearColor& InTint)` (FSlateDrawElement, header `Rendering/DrawElementTypes.h`)", "new"),
    "FSlateDrawElement": ("`class FSlateDrawElement` (header `Rendering/DrawElementTypes.h`)", "5.5"),
    "FSlateWindowElementList": ("`class FSlateWindowElementList : public FNoncopyable` (`Rendering/DrawElements.h`)", "new, 5.5"),
    "ESlateDrawEffect": ("`enum ESlateDrawEffect { None = 0, NoBlending = 1 << 0, ... }` (`Rendering/RenderingCommon.h`; bit flags)", "new"),
    "FSlateLayoutTransform": ("`class FSlateLayoutTransform` (`Rendering/SlateLayoutTransform.h`: scale then translate); constructor `FSlateLayoutTransform(const UE::Slate::FDeprecateVector2DParameter& InTranslation)`", "new"),
    "FPaintArgs": ("`class FPaintArgs` (`Types/PaintArgs.h`)", "new"),
    "FWidgetStyle": ("`class FWidgetStyle` (header `Styling/WidgetStyle.h`)", "new"),
    "GetColorAndOpacityTint": ("`const FLinearColor& GetColorAndOpacityTint()` (FWidgetStyle; the member table shows no qualifier)", "new"),
    "GetTint": ("`FLinearColor GetTint(const FWidgetStyle& InWidgetStyle) const` (FSlateBrush)", "5.5"),
    "ImageSize": ("`FDeprecateSlateVector2D ImageSize` (FSlateBrush: size of the resource in Slate units)", "new, 5.5"),
    "ReleaseMouseCapture": ("`FReply& ReleaseMouseCapture()` (FReply)", "5.5"),
    "GetEffectingButton": ("`FKey GetEffectingButton() const` (FPointerEvent)", "5.5"),
    "EWidgetClipping": ("`enum EWidgetClipping { Inherit, ClipToBounds, ClipToBoundsWithoutIntersecting, ClipToBoundsAlways, OnDemand }` (`Layout/Clipping.h`)", "new"),
    "ClipToBounds": ("`EWidgetClipping::ClipToBounds` (the widget clips its content to its bounds)", "new"),
    "HAlign_Fill": ("`enum EHorizontalAlignment { HAlign_Fill, HAlign_Left, HAlign_Center, HAlign_Right }` (`Types/SlateEnums.h`)", "new"),
    "VAlign_Fill": ("`enum EVerticalAlignment { VAlign_Fill, VAlign_Top, VAlign_Center, VAlign_Bottom }` (`Types/SlateEnums.h`)", "new"),
    "VAlign_Top": ("`enum EVerticalAlignment { VAlign_Fill, VAlign_Top, VAlign_Center, VAlign_Bottom }` (`Types/SlateEnums.h`)", "new"),
    "VAlign_Center": ("`enum EVerticalAlignment { VAlign_Fill, VAlign_Top, VAlign_Center, VAlign_Bottom }` (`Types/SlateEnums.h`)", "new"),
    "ETextJustify": ("`namespace ETextJustify { enum Type { Left, Center, Right, InvariantLeft, InvariantRight } }` (header `Framework/Text/TextLayout.h`, module Slate)", "new"),
    "FOptionalSize": ("`struct FOptionalSize` (`Types/SlateStructs.h`); `FOptionalSize(const float SpecifiedSize)`", "new"),
    "SWindow": ("`class SWindow : public SCompoundWidget, public FSlateInvalidationRoot` (`Widgets/SWindow.h`)", "new"),
    # Slate widgets' arguments.
    "SBox": ("`class SBox : public SPanel` (`Widgets/Layout/SBox.h`)", "new"),
    "MaxDesiredHeight": ("`WidgetArgsType& MaxDesiredHeight(const TAttribute<FOptionalSize>& InAttribute)` (SBox::FArguments)", "new"),
    "BorderImage": ("`WidgetArgsType& BorderImage(const TAttribute<const FSlateBrush*>& InAttribute)` (SBorder::FArguments)", "new"),
    "BorderBackgroundColor": ("`WidgetArgsType& BorderBackgroundColor(const TAttribute<FSlateColor>& InAttribute)` (SBorder::FArguments)", "new"),
    # GraphEditor types seen only where other members use them.
    "EGraphRenderingLOD": ("seen in `EGraphRenderingLOD::Type GetCurrentLOD() const` (SGraphNode) and `EGraphRenderingLOD::Type GetLOD(int32 InZoomLevel) const` (FZoomLevelsContainer)", "5.3, 5.5"),
    "ENodeZone": ("seen in `FNodeSlot(ENodeZone::Type InZone)` (SNodePanel::SNode::FNodeSlot)", "new"),
    "GetNodeWidgetFromGuid": ("`TSharedPtr<SGraphNode> GetNodeWidgetFromGuid(FGuid Guid) const` (SGraphPanel)", "5.3"),
    "SetError": ("`void SetError(const FText& InErrorText)`; also a `const FString&` form (IErrorReportingWidget; `virtual` on SErrorText)", "new"),
    "AsWidget": ("`TSharedRef<SWidget> AsWidget()` (IErrorReportingWidget)", "new, 5.1"),
    # Slate and InputCore: commands and keys.
    "RegisterUserDefinedChordChanged": ("`FDelegateHandle RegisterUserDefinedChordChanged(const FOnUserDefinedChordChanged::FDelegate& Delegate)` (FInputBindingManager)", "5.5"),
    "UnregisterUserDefinedChordChanged": ("`void UnregisterUserDefinedChordChanged(FDelegateHandle DelegateHandle)` (FInputBindingManager)", "5.5"),
    "FOnUserDefinedChordChanged": ("`typedef TMulticastDelegate_OneParam<void, const FUICommandInfo&> FOnUserDefinedChordChanged` (`Framework/Commands/InputBindingManager.h`)", "5.5"),
    "LeftMouseButton": ("`static const FKey LeftMouseButton;` (EKeys, `InputCoreTypes.h`)", "5.5"),
    "AllowScaling": ("`WidgetArgsType& AllowScaling(const TAttribute<bool>& InAttribute)` (SNodePanel::SNode::FNodeSlot::FSlotArguments)", "5.3"),
    "Contains": ("`template<typename ComparisonType> bool Contains(const ComparisonType& Item) const` (TArray)", "new"),
    "GetNodeComment": ("`virtual FString GetNodeComment() const` (SNodePanel::SNode; overridden; SGraphNode and SGraphNodeComment override it too)", "5.5, 5.1"),
    # Find in Blueprints.
    "AddSearchMetaDataInfo": ("`virtual void AddSearchMetaDataInfo(TArray<struct FSearchTagDataPair>& OutTaggedMetaData) const` (UEdGraphNode; overridden: \"override to collect more data that may be desirable to search for\")", "5.5"),
    "FindInBlueprintManager.h": ("`#include \"FindInBlueprintManager.h\"` (the include path of FSearchTagDataPair's page, module Kismet)", "new"),
    "FSearchTagDataPair": ("`struct FSearchTagDataPair` with `FText Key`, `FText Value` and a constructor from the key and the value (the page cuts its parameters after `FText InKey`; Kismet, `FindInBlueprintManager.h`); Engine's `Blueprint/BlueprintExtension.h` has a struct of that name under UBlueprintExtension", "new"),
    # Core templates.
    "StaticCastSharedPtr": ("`template<class CastToType, class CastFromType, ESPMode Mode> TSharedPtr<CastToType, Mode> StaticCastSharedPtr(TSharedPtr<CastFromType, Mode> const& InSharedPtr)`; also a `TSharedPtr<CastFromType, Mode>&&` form", "new, 5.5"),
    "ToSharedRef": ("`TSharedRef<ObjectType, Mode> ToSharedRef() const` (TSharedPtr: the pointer must be valid)", "new"),
    "SharedThis": ("`template<class OtherType> static TSharedRef<OtherType, Mode> SharedThis(OtherType* ThisPtr)`; the const form returns `TSharedRef<OtherType const, Mode>` (TSharedFromThis; protected)", "new, 5.5"),
    "MakeShared": ("`template<typename InObjectType, ESPMode InMode, typename... InArgTypes> TSharedRef<InObjectType, InMode> MakeShared(InArgTypes&&... Args)`", "new"),
    "MoveTemp": ("`template<typename T> std::remove_reference_t<T>&& MoveTemp(T&& Obj)` (does not compile for an rvalue or a const object)", "new, 5.5"),
    "TFunctionRef": ("`template<typename FuncType> class TFunctionRef`, specialised as `TFunctionRef<Ret(ParamTypes...)>` (the 5.3 page gives `Templates/Function.h`)", "new, 5.3"),
    "FMath": ("`struct FMath : public FLinuxPlatformMath` (the platform math base the page was generated on; `Math/UnrealMathUtility.h`)", "new, 5.5"),
    "Clamp": ("`template<class T> static T Clamp(const T X, const T MinValue, const T MaxValue)`; also `static float Clamp(const float X, const float Min, const float Max)` (FMath)", "5.5"),
    "Min": ("`template<typename T> static T Min(T A, T B)` (FGenericPlatformMath, inherited by FMath)", "new"),
    "Max": ("`static T Max(T A, ...)`: returns the higher value in a generic way (FGenericPlatformMath, inherited by FMath)", "new"),
    # CoreUObject.
    "Cast": ("`template<typename To, typename From> TCopyQualifiersFromTo_T<From, To>* Cast(From* Src)`; the 5.5 page shows `To* Cast(From* Src)`", "new, 5.5"),
    "CastChecked": ("`template<typename To, typename From> TCopyQualifiersFromTo_T<From, To>* CastChecked(From* Src)`; also a form taking `ECastCheckedType::Type CheckType`", "new, 5.4"),
}


def print_markdown(rows, notes_path, out=sys.stdout):
    with open(notes_path, encoding="utf-8") as f:
        notes = f.read().split("\n")
    def cell(text):
        return text.replace("|", "\\|")
    groups = {}
    for kind, name, include, module in rows:
        groups.setdefault((module, include) if kind not in ("include path", "style or menu name") else (kind, ""), []).append((kind, name))
    for (first, include), items in sorted(groups.items()):
        title = f"`{include}` ({first})" if include else first.capitalize() + "s"
        print(f"\n### {title}\n", file=out)
        print("| Symbol | Kind | Engine declaration | Checked on |", file=out)
        print("|---|---|---|---|", file=out)
        for kind, name in items:
            found = lookup(notes, name, kind)
            if name in CURATED:
                declaration, checked = CURATED[name]
            elif found is None or found[2]:
                declaration, checked = "", "not shown on the reference pages"
            elif found[0] is None:
                declaration, checked = f"seen in `{cell(found[3])}`", ", ".join(found[1]) or "reference pages (version not recorded)"
            else:
                declaration, checked = f"`{cell(found[0])}`", ", ".join(found[1]) or "reference pages (version not recorded)"
            print(f"| `{name}` | {kind} | {declaration} | {checked} |", file=out)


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
    if "--markdown" in sys.argv:
        notes = sys.argv[sys.argv.index("--markdown") + 1]
        if "--update" in sys.argv:
            import io
            doc_path = sys.argv[sys.argv.index("--update") + 1]
            with open(doc_path, encoding="utf-8") as f:
                doc = f.read()
            marker = "## Symbols\n"
            tables = io.StringIO()
            print_markdown(rows, notes, tables)
            with open(doc_path, "w", encoding="utf-8") as f:
                f.write(doc[:doc.index(marker) + len(marker)] + tables.getvalue())
        else:
            print_markdown(rows, notes)
    elif "--tsv" in sys.argv:
        for row in rows:
            print("\t".join(row))
    else:
        for kind, name, include, module in rows:
            print(f"{kind:20} {name:45} {include:45} {module}")


if __name__ == "__main__":
    main()
