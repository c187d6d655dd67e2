#!/usr/bin/env python3
"""Draws the program's icon, the edge of a glass pane bonded to its frame by a dark sealant bead,
from one master design on a 32-unit grid: PNG images at 16, 24, 32, 48, 64, 128 and 256 pixels,
and at 192 and 512 for the web page's manifest; a scalable SVG; and a Windows .ico with 16- and
256-colour images at 16 and 32 pixels, 256-colour ones at 24 and 48, and a PNG-compressed one at
256. The 16 and 32 pixel images are the design's own grid, pixel for pixel. Run it from this folder
after changing the picture; its outputs are committed."""
import struct
import zlib

# Palette index 0 is transparent.
PALETTE = [
    (0, 0, 0),        # 0 transparent
    (64, 70, 78),     # 1 frame, dark
    (128, 136, 146),  # 2 frame, mid
    (190, 196, 204),  # 3 frame, light
    (24, 24, 28),     # 4 sealant
    (70, 70, 78),     # 5 sealant highlight
    (120, 180, 220),  # 6 glass edge
    (170, 215, 240),  # 7 glass
    (215, 240, 252),  # 8 glass light
    (255, 255, 255),  # 9 glint
]


# The master design in 32-unit coordinates, painted in order: (x0, y0, x1, y1, palette index).
RECTS = [
    (1, 1, 10, 31, 2),    # frame profile
    (1, 1, 3, 31, 3),     # its lit face
    (8, 1, 10, 31, 1),    # its shaded edge
    (10, 4, 15, 28, 4),   # sealant bead
    (11, 5, 12, 27, 5),
    (15, 1, 31, 31, 7),   # glass pane
    (15, 1, 17, 31, 6),   # its edge
    (17, 1, 31, 5, 8),
]
# The glint: from (19, 26) one unit across for every two up, ten units long, two units tall.
GLINT = (19, 26, 10)


def draw(size):
    """The picture on a size x size grid, scaled from the 32-unit design."""
    s = size / 32
    grid = [[0] * size for _ in range(size)]
    for x0, y0, x1, y1, colour in RECTS:
        for y in range(round(y0 * s), round(y1 * s)):
            for x in range(round(x0 * s), round(x1 * s)):
                grid[y][x] = colour
    # One pixel wide at the design's own sizes, and as wide as half a unit above them.
    x0, y0, length = GLINT
    width = max(1, round(s / 2))
    for i in range(round(length * s)):
        x, y = round(x0 * s) + i, round(y0 * s) - 2 * i
        for dx in range(width):
            for dy in range(2 * width):
                if 0 <= y + dy < size and x + dx < size:
                    grid[y + dy][x + dx] = 9
    return grid


def svg():
    """The design itself, as vectors on its 32-unit grid."""
    colour = lambda index: "#%02x%02x%02x" % PALETTE[index]
    shapes = [f'  <rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" fill="{colour(c)}"/>'
              for x0, y0, x1, y1, c in RECTS]
    x0, y0, length = GLINT
    shapes.append(f'  <polygon points="{x0},{y0 + 2} {x0},{y0} {x0 + length},{y0 - 2 * length} '
                  f'{x0 + length},{y0 - 2 * length + 2}" fill="{colour(9)}"/>')
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 32 32" '
            'shape-rendering="crispEdges">\n' + "\n".join(shapes) + "\n</svg>\n")


def png(grid):
    size = len(grid)
    raw = b"".join(b"\0" + bytes(row) for row in grid)
    chunk = lambda kind, data: (struct.pack(">I", len(data)) + kind + data
                                + struct.pack(">I", zlib.crc32(kind + data)))
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 3, 0, 0, 0))
            + chunk(b"PLTE", b"".join(bytes(c) for c in PALETTE))
            + chunk(b"tRNS", b"\0")
            + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def dib(grid, bits):
    """A bottom-up palette bitmap with its AND mask, as an .ico image holds it."""
    size = len(grid)
    colours = 1 << bits
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE + [(0, 0, 0)] * (colours - len(PALETTE)))
    pad = lambda row: row + b"\0" * (-len(row) % 4)
    pixels = b""
    mask = b""
    for row in reversed(grid):
        if bits == 4:
            pixels += pad(bytes((row[i] << 4) | row[i + 1] for i in range(0, size, 2)))
        else:
            pixels += pad(bytes(row))
        bitsrow = 0
        for value in row:
            bitsrow = (bitsrow << 1) | (value == 0)
        mask += pad(bitsrow.to_bytes(size // 8, "big"))
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, bits, 0, len(pixels + mask), 0, 0, colours, 0)
    return header + palette + pixels + mask


def ico(images):
    """An .ico of palette images (grid, bits) and PNG images (grid, None), in that order."""
    entries, data = b"", b""
    offset = 6 + 16 * len(images)
    for grid, bits in images:
        size = len(grid)
        image = dib(grid, bits) if bits else png(grid)
        colours = (1 << bits) % 256 if bits else 0
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, colours, 0, 1, bits or 32, len(image),
                               offset + len(data))
        data += image
    return struct.pack("<HHH", 0, 1, len(images)) + entries + data


grids = {size: draw(size) for size in (16, 24, 32, 48, 64, 128, 256, 192, 512)}
for size, grid in grids.items():
    open(f"vardelin-{size}.png", "wb").write(png(grid))
open("vardelin.svg", "w").write(svg())
open("vardelin.ico", "wb").write(ico([(grids[16], 4), (grids[32], 4), (grids[16], 8), (grids[24], 8),
                                      (grids[32], 8), (grids[48], 8), (grids[256], None)]))
