# Copyright 2026 Scrivlet. All Rights Reserved.
"""Draws Docs/architecture.svg: the host's modules as the engine's, with what depends on what, the
plug-in and the editor program above them, and the steps of three paths through them (a frame, a key
press to the hotkey, an asset's text to widgets) marked on the modules they pass, as
Docs/architecture.md numbers them. Pure Python and deterministic. Run from the repository root:
python3 Tools/MakeArchitecturePicture.py"""
import os

W, H = 1040, 760
BW, BH = 156, 46
boxes = {
    # name: (cx, cy, kind, subtitle)
    'Scrivlet':      (250, 60, 'plugin', 'the plug-in (UnrealEditor-Scrivlet.so)'),
    'HostEditor':    (720, 60, 'program', 'the editor program scrivlet'),
    'Kismet':        (470, 160, 'host', 'Blueprint editor'),
    'GraphEditor':   (470, 250, 'host', 'SGraphPanel, SGraphNode'),
    'AppFramework':  (800, 250, 'host', 'colour picker'),
    'UnrealEd':      (330, 340, 'host', 'undo, text assets'),
    'ToolMenus':     (620, 340, 'host', 'menus, toolbars'),
    'Engine':        (200, 430, 'host', 'UEdGraph, schemas'),
    'Slate':         (620, 430, 'host', 'FSlateApplication'),
    'SlateCore':     (520, 520, 'host', 'SWidget, draw elements'),
    'CoreUObject':   (200, 610, 'host', 'UObject, reflection'),
    'ApplicationCore': (480, 610, 'host', 'clipboard'),
    'InputCore':     (740, 610, 'host', 'FKey'),
    'Core':          (470, 700, 'host', 'containers, modules'),
}
deps = {
    'CoreUObject': ['Core'], 'ApplicationCore': ['Core'], 'InputCore': ['Core'],
    'SlateCore': ['Core', 'InputCore', 'ApplicationCore'], 'Slate': ['SlateCore'],
    'ToolMenus': ['CoreUObject', 'Slate'], 'Engine': ['CoreUObject', 'SlateCore', 'InputCore'],
    'UnrealEd': ['Engine', 'Slate'], 'GraphEditor': ['UnrealEd', 'Slate', 'ToolMenus'],
    'AppFramework': ['Slate'], 'Kismet': ['UnrealEd', 'GraphEditor', 'ToolMenus'],
}
# Path markers: (module, label, colour, dx) placed on the box's edge.
FRAME, KEY, ASSET = '#1f6fd1', '#d9730d', '#2e8b3d'
marks = [
    ('HostEditor', 'F1', FRAME, -62), ('Slate', 'F2', FRAME, -62), ('SlateCore', 'F3', FRAME, -62),
    ('GraphEditor', 'F4', FRAME, -62), ('Scrivlet', 'F5', FRAME, -62), ('HostEditor', 'F6', FRAME, -38),
    ('HostEditor', 'K1', KEY, 0), ('Slate', 'K2', KEY, -38), ('Scrivlet', 'K3', KEY, -14),
    ('UnrealEd', 'K4', KEY, -62), ('Engine', 'K5', KEY, -62), ('GraphEditor', 'K6', KEY, -38),
    ('Scrivlet', 'K7', KEY, 10),
    ('HostEditor', 'A1', ASSET, 24), ('UnrealEd', 'A2', ASSET, -38), ('CoreUObject', 'A3', ASSET, -62),
    ('Kismet', 'A4', ASSET, -62), ('GraphEditor', 'A5', ASSET, -14), ('Scrivlet', 'A6', ASSET, 34),
]
fill = {'plugin': '#fff1c9', 'program': '#e6e6e6', 'host': '#e8f0fb'}
stroke = {'plugin': '#b8860b', 'program': '#666', 'host': '#4a6fa5'}
out = []
o = out.append
o(f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}" font-family="DejaVu Sans, Arial, sans-serif">')
o('<defs><marker id="arrow" viewBox="0 0 10 10" refX="10" refY="5" markerWidth="7" markerHeight="7" orient="auto-start-reverse"><path d="M0,0 L10,5 L0,10 z" fill="#7a8aa0"/></marker></defs>')
o(f'<rect width="{W}" height="{H}" fill="white"/>')
def top(n):
    cx, cy = boxes[n][:2]
    return cx, cy - BH / 2
def bottom(n):
    cx, cy = boxes[n][:2]
    return cx, cy + BH / 2
for a, bs in deps.items():
    for b in bs:
        x1, y1 = bottom(a)
        x2, y2 = top(b)
        if (a, b) == ('Engine', 'InputCore'):
            # Round SlateCore rather than through it.
            o(f'<path d="M {x1} {y1} C 300 575, 600 560, {x2} {y2}" fill="none" stroke="#7a8aa0" stroke-width="1.3" marker-end="url(#arrow)"/>')
            continue
        o(f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="#7a8aa0" stroke-width="1.3" marker-end="url(#arrow)"/>')
# The plug-in and the program depend on many modules: one bracket each, not eleven arrows.
o('<line x1="250" y1="83" x2="250" y2="118" stroke="#b8860b" stroke-width="1.5" stroke-dasharray="5,3" marker-end="url(#arrow)"/>')
o('<text x="262" y="108" font-size="11" fill="#7a5a00">depends on 11 of the modules below, as Scrivlet.Build.cs lists them</text>')
o('<line x1="720" y1="83" x2="720" y2="118" stroke="#666" stroke-width="1.5" stroke-dasharray="5,3" marker-end="url(#arrow)"/>')
o('<text x="732" y="108" font-size="11" fill="#444">links all twelve; loads the plug-in</text>')
o('<line x1="30" y1="126" x2="1010" y2="126" stroke="#bbb" stroke-dasharray="2,3"/>')
for i, line in enumerate(['the host (Host/Source/&lt;Module&gt;):', 'one library per engine module,', "headers at the engine's include paths"]):
    o(f'<text x="30" y="{150 + 15 * i}" font-size="11" fill="#4a6fa5">{line}</text>')
for n, (cx, cy, kind, sub) in boxes.items():
    w = 300 if kind != 'host' else BW
    x, y = cx - w / 2, cy - BH / 2
    o(f'<rect x="{x}" y="{y}" width="{w}" height="{BH}" rx="6" fill="{fill[kind]}" stroke="{stroke[kind]}" stroke-width="1.5"/>')
    label = n if kind == 'host' else ('Scrivlet' if kind == 'plugin' else 'HostEditor')
    o(f'<text x="{cx}" y="{cy - 3}" font-size="14" font-weight="bold" text-anchor="middle" fill="#222">{label}</text>')
    o(f'<text x="{cx}" y="{cy + 13}" font-size="10.5" text-anchor="middle" fill="#444">{sub}</text>')
placed = {}
for n, label, colour, dx in marks:
    cx, cy, kind = boxes[n][:3]
    w = 300 if kind != 'host' else BW
    i = placed.get(n, 0)
    placed[n] = i + 1
    count = sum(1 for m in marks if m[0] == n)
    x = cx - w / 2 - 14 - 24 * (count - 1 - i)
    y = cy
    o(f'<circle cx="{x}" cy="{y}" r="11" fill="{colour}" stroke="white" stroke-width="1.5"/>')
    o(f'<text x="{x}" y="{y + 4}" font-size="10" font-weight="bold" text-anchor="middle" fill="white">{label}</text>')
# HeaderTool: a build step, not a library the others link.
o('<rect x="840" y="500" width="170" height="46" rx="6" fill="#f4f4f4" stroke="#888" stroke-dasharray="4,3"/>')
o('<text x="925" y="519" font-size="13" font-weight="bold" text-anchor="middle" fill="#333">HeaderTool</text>')
o('<text x="925" y="535" font-size="10.5" text-anchor="middle" fill="#444">writes .generated.h / .gen.cpp</text>')
o('<path d="M 840 540 C 560 575, 420 560, 278 600" fill="none" stroke="#888" stroke-dasharray="4,3" stroke-width="1.2" marker-end="url(#arrow)"/>')
o('<text x="925" y="560" font-size="10" text-anchor="middle" fill="#666">for reflected classes, at build time</text>')
# Key
ky = 736
for i, (colour, text) in enumerate([(FRAME, 'F: a frame'), (KEY, 'K: a key press to the hotkey'), (ASSET, "A: an asset's text to widgets")]):
    x = 30 + i * 250
    o(f'<circle cx="{x + 8}" cy="{ky}" r="8" fill="{colour}"/>')
    o(f'<text x="{x + 22}" y="{ky + 4}" font-size="12" fill="#222">{text}</text>')
o(f'<text x="820" y="{ky + 4}" font-size="11" fill="#555">arrow: depends on</text>')
o('</svg>')
open(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'Docs', 'architecture.svg'), 'w').write('\n'.join(out) + '\n')
