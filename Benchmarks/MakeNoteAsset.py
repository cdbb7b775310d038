#!/usr/bin/env python3
# Copyright 2026 Scrivlet. All Rights Reserved.
"""Writes a graph asset of note comments, for measuring how the editor program scales with the
input (e.g. `scrivlet render`'s peak memory). Each note has a title, a two-line note text and a
place on a grid; 125,000 notes make about 50 MB.

    python3 Benchmarks/MakeNoteAsset.py 125000 /tmp/notes-125k.t3d
"""
import sys


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: MakeNoteAsset.py COUNT OUT.t3d")
    count = int(sys.argv[1])
    with open(sys.argv[2], "w", encoding="utf-8") as out:
        out.write('Begin Object Class=/Script/Engine.EdGraph Name="NoteGraph"\n')
        columns = max(1, int(count ** 0.5))
        for index in range(count):
            x = (index % columns) * 700
            y = (index // columns) * 500
            out.write(
                '   Begin Object Class=/Script/Scrivlet.EdGraphNode_CommentNote Name="EdGraphNode_CommentNote_%d"\n'
                '      NodePosX=%d\n      NodePosY=%d\n      NodeWidth=600\n      NodeHeight=400\n'
                '      NodeComment="Note %d"\n'
                '      NoteText=INVTEXT("Note %d: what this part of the graph does, and why.\\n'
                'Read the inputs first, then check the state before acting on it.")\n'
                '      CommentColor=(R=1.000000,G=1.000000,B=1.000000,A=1.000000)\n'
                '   End Object\n' % (index, x, y, index, index))
        out.write("   Schema=/Script/CoreUObject.Class'/Script/BlueprintGraph.EdGraphSchema_K2'\nEnd Object\n")


if __name__ == "__main__":
    main()
