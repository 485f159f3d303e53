#!/usr/bin/env python3
"""Writes the program's hand cursors (mander, manizq) and its icon into resources/cursors/.

Run from the repository root: python3 tools/make_cursors.py
The pictures are drawn below as text: '#' black, '.' white, ' ' transparent.
"""
import struct
from pathlib import Path

# A hand pointing right, hot spot at the tip of the finger.
HAND_RIGHT = [
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "      ##########                ",
    "     #..........#############   ",
    "    #.......................#   ",
    "   #.....##############.....#   ",
    "  #.....#             #######   ",
    "  #....#.........#              ",
    "  #..............#              ",
    "  #.....#######..#              ",
    "  #....#.........#              ",
    "  #..............#              ",
    "  #.....######...#              ",
    "  #.....#.........#             ",
    "  #..............#              ",
    "   #.....#####..#               ",
    "    #..........#                ",
    "     ##########                 ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
]
HAND_RIGHT_HOT = (29, 10)


def mask_rows(picture):
    """XOR and AND masks of a 32x32 picture, bottom row first, 4 bytes a row."""
    xor, and_ = b"", b""
    for line in reversed(picture):
        x_bits = a_bits = 0
        for ch in line.ljust(32)[:32]:
            x_bits = (x_bits << 1) | (1 if ch == "." else 0)
            a_bits = (a_bits << 1) | (1 if ch == " " else 0)
        xor += x_bits.to_bytes(4, "big")
        and_ += a_bits.to_bytes(4, "big")
    return xor, and_


def image_file(kind, palette_size, field1, field2, bits_per_pixel, palette, pixels, and_mask):
    """A one-image 32x32 .ico (kind 1) or .cur (kind 2) file. The directory entry's two words
    are the hot spot of a cursor, or the planes and bit count of an icon."""
    header = struct.pack("<IiiHHIIiiII", 40, 32, 64, 1, bits_per_pixel, 0,
                         len(pixels) + len(and_mask), 0, 0, len(palette) // 4, 0)
    image = header + palette + pixels + and_mask
    directory = struct.pack("<HHH", 0, kind, 1)
    entry = struct.pack("<BBBBHHII", 32, 32, palette_size, 0, field1, field2, len(image), 6 + 16)
    return directory + entry + image


def cursor_file(picture, hot):
    xor, and_ = mask_rows(picture)
    palette = struct.pack("<II", 0x000000, 0xFFFFFF)
    return image_file(2, 2, hot[0], hot[1], 1, palette, xor, and_)


def icon_pixels():
    """A timetable grid with coloured cells and a dark frame, 32x32 BGRA rows bottom first."""
    colours = [(0x2E, 0x7D, 0xD1), (0x43, 0xA0, 0x47), (0xF5, 0x9E, 0x0B), (0xE5, 0x39, 0x35)]
    rows = []
    for y in range(32):
        row = b""
        for x in range(32):
            if x < 2 or x > 29 or y < 2 or y > 29:
                b, g, r, a = 0, 0, 0, 0
            elif x in (2, 29) or y in (2, 29) or x % 7 == 2 or y % 7 == 2:
                b, g, r, a = 0x40, 0x30, 0x20, 255
            elif y < 9:
                b, g, r, a = 0xE0, 0xC8, 0xB0, 255
            else:
                cr, cg, cb = colours[(x // 7 + y // 7) % 4]
                b, g, r, a = cb, cg, cr, 255
            row += bytes((b, g, r, a))
        rows.append(row)
    return b"".join(reversed(rows))


def icon_file():
    return image_file(1, 0, 1, 32, 32, b"", icon_pixels(), bytes(4 * 32))


def main():
    out = Path(__file__).resolve().parent.parent / "resources" / "cursors"
    out.mkdir(parents=True, exist_ok=True)
    hand_left = [line[::-1] for line in HAND_RIGHT]
    (out / "mander.cur").write_bytes(cursor_file(HAND_RIGHT, HAND_RIGHT_HOT))
    (out / "manizq.cur").write_bytes(cursor_file(hand_left, (31 - HAND_RIGHT_HOT[0], HAND_RIGHT_HOT[1])))
    (out / "zekodis.ico").write_bytes(icon_file())


if __name__ == "__main__":
    main()
