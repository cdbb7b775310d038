#!/usr/bin/env python3
# Copyright 2026 Scrivlet. All Rights Reserved.
"""Draws the plug-in's icon, Resources/Icon128.png: a comment box with a coloured title bar and the
lines of a note in its body, on a dark rounded tile. Pure Python (zlib only) and deterministic: the
same script always writes the same bytes.

Usage: MakePluginIcon.py [OUTPUT]   (default: Resources/Icon128.png next to this folder)
"""
import os
import struct
import sys
import zlib

SIZE = 128
SAMPLES = 4  # per axis: 16 samples per pixel for smooth edges


def rounded_rect(left, top, right, bottom, radius):
    """A point test for a rectangle with rounded corners, in pixel units."""
    def inside(x, y):
        if x < left or x > right or y < top or y > bottom:
            return False
        cx = min(max(x, left + radius), right - radius)
        cy = min(max(y, top + radius), bottom - radius)
        return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2
    return inside


def triangle(a, b, c):
    def edge(p, q, x, y):
        return (q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0])

    def inside(x, y):
        d1, d2, d3 = edge(a, b, x, y), edge(b, c, x, y), edge(c, a, x, y)
        return (d1 >= 0 and d2 >= 0 and d3 >= 0) or (d1 <= 0 and d2 <= 0 and d3 <= 0)
    return inside


# Shapes painted back to front: (point test, (r, g, b, a)).
TILE = (30, 34, 48, 255)
BODY = (245, 236, 205, 255)
TITLE_BAR = (232, 150, 46, 255)
TITLE_TEXT = (255, 248, 232, 255)
NOTE_TEXT = (96, 100, 118, 255)
HANDLE = (150, 140, 118, 255)

SHAPES = [
    (rounded_rect(2, 2, 126, 126, 22), TILE),
    (rounded_rect(16, 20, 112, 108, 9), BODY),
    (rounded_rect(16, 20, 112, 42, 9), TITLE_BAR),
    (lambda x, y: 16 <= x <= 112 and 30 <= y <= 42, TITLE_BAR),
    (rounded_rect(26, 28, 80, 34, 3), TITLE_TEXT),
    (rounded_rect(26, 52, 100, 57, 2.5), NOTE_TEXT),
    (rounded_rect(26, 64, 92, 69, 2.5), NOTE_TEXT),
    (rounded_rect(26, 76, 98, 81, 2.5), NOTE_TEXT),
    (rounded_rect(26, 88, 70, 93, 2.5), NOTE_TEXT),
    (triangle((106, 92), (106, 102), (96, 102)), HANDLE),
]


def blend(under, over, coverage):
    """Source-over of a straight-alpha colour with fractional coverage."""
    alpha = over[3] / 255.0 * coverage
    out_alpha = alpha + under[3] / 255.0 * (1.0 - alpha)
    if out_alpha == 0.0:
        return (0.0, 0.0, 0.0, 0.0)
    channels = tuple((over[i] * alpha + under[i] * (under[3] / 255.0) * (1.0 - alpha)) / out_alpha for i in range(3))
    return channels + (out_alpha * 255.0,)


def render():
    rows = []
    step = 1.0 / SAMPLES
    for py in range(SIZE):
        row = bytearray([0])  # filter type: none
        for px in range(SIZE):
            colour = (0.0, 0.0, 0.0, 0.0)
            for test, shape_colour in SHAPES:
                hits = 0
                for sy in range(SAMPLES):
                    for sx in range(SAMPLES):
                        if test(px + (sx + 0.5) * step, py + (sy + 0.5) * step):
                            hits += 1
                if hits:
                    colour = blend(colour, shape_colour, hits / float(SAMPLES * SAMPLES))
            row += bytes(int(round(min(max(c, 0.0), 255.0))) for c in colour)
        rows.append(bytes(row))
    return b"".join(rows)


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def encode_png(pixels):
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b"")


def main():
    default = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Resources", "Icon128.png")
    target = sys.argv[1] if len(sys.argv) > 1 else default
    with open(target, "wb") as out:
        out.write(encode_png(render()))


if __name__ == "__main__":
    main()
