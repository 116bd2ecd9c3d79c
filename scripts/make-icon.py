#!/usr/bin/env python3
"""Draws Krusora's icon: two travelling waves and their sum on a black field, in the 16
colours of the classic palette. Writes src/app/krusora.ico (32 x 32, 4 bits per pixel, the
Windows resource MAINICON) and PNGs of 32, 64 and 128 pixels for the desktop's icon theme.
Run it again only to change the picture; its outputs are committed."""
import math
import struct
import zlib
from pathlib import Path

PALETTE = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
           (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
           (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]
BLACK, GREY, SILVER, CYAN, YELLOW, WHITE = 0, 8, 7, 14, 11, 15


def draw(n):
    px = [[BLACK] * n for _ in range(n)]
    s = n / 32

    def plot(x, y, c):
        if 0 <= x < n and 0 <= y < n:
            px[y][x] = c

    for i in range(n):          # axis and a frame of grid lines
        plot(i, n // 2, GREY)
        plot(int(n / 4), i, GREY)
        plot(int(3 * n / 4), i, GREY)
    waves = [(lambda x: 5 * math.sin(x / 32 * 2 * math.pi * 1.5), CYAN),
             (lambda x: 3.5 * math.sin(x / 32 * 2 * math.pi * 2.5 + math.pi), YELLOW)]
    curves = waves + [(lambda x: waves[0][0](x) + waves[1][0](x), WHITE)]
    for f, colour in curves:
        prev = None
        for i in range(n):
            y = round(n / 2 - f(i / s) * s * 1.5)
            if prev is not None:
                for yy in range(min(prev, y), max(prev, y) + 1):
                    plot(i, yy, colour)
            plot(i, y, colour)
            if s > 1.5:
                plot(i, y + 1, colour)
            prev = y
    return px


def png(px):
    n = len(px)
    raw = b"".join(b"\0" + bytes(c for i in row for c in PALETTE[i]) for row in px)
    chunk = lambda t, d: struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", n, n, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def ico(px):
    n = len(px)
    header = struct.pack("<IiiHHIIiiII", 40, n, 2 * n, 1, 4, 0, 0, 0, 0, 16, 0)
    palette = b"".join(struct.pack("BBBB", b, g, r, 0) for r, g, b in PALETTE)
    xor = b"".join(bytes((row[x] << 4) | row[x + 1] for x in range(0, n, 2)) for row in reversed(px))
    mask = bytes(n * n // 8)   # every pixel opaque; rows of 32 bits are already aligned
    image = header + palette + xor + mask
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", n, n, 16, 0, 1, 4, len(image), 22)
    return directory + image


out = Path(__file__).resolve().parent.parent / "src" / "app"
(out / "krusora.ico").write_bytes(ico(draw(32)))
for size in (32, 64, 128):
    (out / f"krusora-{size}.png").write_bytes(png(draw(size)))
