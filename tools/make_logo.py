#!/usr/bin/env python3
"""Draws the About box's 105 x 105 logo: a blade profile over a dark blue
disc, with its leading-edge circle marked. Writes a PNG (standard library only).

    python3 tools/make_logo.py ui/resources/logo105.png
"""
import math
import struct
import sys
import zlib

SIZE = 105
SAMPLES = 4  # per pixel and axis, for smooth edges


def profile_polygon():
    """Upper and lower sides of a cambered profile, leading edge at the left."""
    chord, camber, thickness, stagger = 80.0, 0.16, 0.26, math.radians(-28)
    upper, lower = [], []
    for i in range(81):
        x = (1 - math.cos(math.pi * i / 80)) / 2
        yc = 4 * camber * x * (1 - x)
        t = thickness * (1.4845 * math.sqrt(x) - 0.63 * x - 1.758 * x * x + 1.4215 * x ** 3
                         - 0.5075 * x ** 4)
        upper.append((x, yc + t / 2))
        lower.append((x, yc - t / 2))
    points = upper + lower[::-1]
    c, s = math.cos(stagger), math.sin(stagger)
    out = []
    for x, y in points:
        px, py = (x - 0.5) * chord, y * chord
        out.append((SIZE / 2 + px * c - py * s, SIZE / 2 + 6 - (px * s + py * c)))
    return out


def inside(polygon, x, y):
    hit = False
    for (x1, y1), (x2, y2) in zip(polygon, polygon[1:] + polygon[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit


def colour_at(polygon, le, x, y):
    centre = SIZE / 2
    r = math.hypot(x - centre, y - centre)
    if inside(polygon, x, y):
        return (250, 250, 245, 255)
    if abs(math.hypot(x - le[0], y - le[1]) - 5.5) < 0.9:
        return (255, 196, 40, 255)
    if r <= 51:
        shade = 1 - r / 90
        return (int(20 + 30 * shade), int(60 + 70 * shade), int(120 + 100 * shade), 255)
    return (0, 0, 0, 0)


def main(path):
    polygon = profile_polygon()
    le = polygon[0]
    le = (le[0] + 5, le[1])
    rows = []
    for py in range(SIZE):
        row = bytearray([0])
        for px in range(SIZE):
            acc = [0, 0, 0, 0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    c = colour_at(polygon, le, px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES)
                    for k in range(4):
                        acc[k] += c[k]
            row += bytes(v // (SAMPLES * SAMPLES) for v in acc)
        rows.append(bytes(row))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(
            ">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(b"".join(rows), 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as out:
        out.write(png)


if __name__ == "__main__":
    main(sys.argv[1])
