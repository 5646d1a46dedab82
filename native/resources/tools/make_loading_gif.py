#!/usr/bin/env python3
"""Draws the wait animation ../files/animations/double_ring_loading_io.gif:
two concentric rings with round-capped arcs turning in opposite directions,
60 x 60, transparent around them, looping. Includes its own small GIF
encoder (LZW), so it needs nothing beyond Python.

    python3 native/resources/tools/make_loading_gif.py
"""
import math
import os
import struct

SIZE = 60
FRAMES = 30
DELAY_CS = 4  # hundredths of a second per frame: one turn in 1.2 s
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "files", "animations",
                   "double_ring_loading_io.gif")

# Palette index 0 is transparent.
PALETTE = [(0, 0, 0), (0xCD, 0xEF, 0xF5), (0x1F, 0x8A, 0x99), (0x00, 0x4A, 0x5B)]
TRACK, OUTER, INNER = 1, 2, 3

# (palette index, radius, half thickness, arc length in degrees, turns per loop, tracks drawn)
RINGS = [(OUTER, 24.0, 3.2, 250.0, 1, True), (INNER, 14.0, 3.2, 200.0, -1, True)]


def arc_distance(x, y, radius, start, length):
    """Distance from (x, y), relative to the centre, to an arc of the circle
    (angles in degrees, clockwise on screen)."""
    angle = math.degrees(math.atan2(y, x)) % 360.0
    if (angle - start) % 360.0 <= length:
        return abs(math.hypot(x, y) - radius)
    ends = [math.radians(start), math.radians(start + length)]
    return min(math.hypot(x - radius * math.cos(a), y - radius * math.sin(a)) for a in ends)


def frame(t):
    """Palette indices of one frame at loop phase t in [0, 1)."""
    pixels = []
    centre = SIZE / 2.0
    for py in range(SIZE):
        for px in range(SIZE):
            best, weight = 0, 0
            for sy in range(3):
                for sx in range(3):
                    x = px + (sx + 0.5) / 3 - centre
                    y = py + (sy + 0.5) / 3 - centre
                    for index, radius, half, length, turns, track in RINGS:
                        start = (360.0 * turns * t + (0 if turns > 0 else 180)) % 360.0
                        if arc_distance(x, y, radius, start, length) <= half:
                            best = max(best, index) if best != TRACK else index
                            weight += 1
                            break
                        if track and abs(math.hypot(x, y) - radius) <= half * 0.55:
                            best = best or TRACK
                            weight += 1
                            break
            pixels.append(best if weight >= 5 else 0)
    return pixels


def lzw(indices, min_code_size):
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    out, bits, nbits = bytearray(), 0, 0
    code_size = min_code_size + 1

    def emit(code):
        nonlocal bits, nbits
        bits |= code << nbits
        nbits += code_size
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8

    table = {(i,): i for i in range(clear)}
    next_code = end + 1
    emit(clear)
    current = ()
    for index in indices:
        candidate = current + (index,)
        if candidate in table:
            current = candidate
            continue
        emit(table[current])
        if next_code < 4096:
            table[candidate] = next_code
            next_code += 1
            if next_code > (1 << code_size) and code_size < 12:
                code_size += 1
        else:
            emit(clear)
            table = {(i,): i for i in range(clear)}
            next_code = end + 1
            code_size = min_code_size + 1
        current = (index,)
    emit(table[current])
    emit(end)
    if nbits:
        out.append(bits & 0xFF)
    return bytes(out)


def sub_blocks(data):
    return b"".join(bytes([len(data[i:i + 255])]) + data[i:i + 255] for i in range(0, len(data), 255)) + b"\x00"


def main():
    gif = bytearray(b"GIF89a")
    gif += struct.pack("<HHBBB", SIZE, SIZE, 0xF1, 0, 0)  # global palette of 4 colours
    for r, g, b in PALETTE:
        gif += bytes([r, g, b])
    gif += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"  # loop for ever
    for i in range(FRAMES):
        gif += b"\x21\xF9\x04" + bytes([0x09]) + struct.pack("<H", DELAY_CS) + b"\x00\x00"
        gif += b"\x2C" + struct.pack("<HHHHB", 0, 0, SIZE, SIZE, 0)
        gif += b"\x02" + sub_blocks(lzw(frame(i / FRAMES), 2))
    gif += b"\x3B"
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "wb") as f:
        f.write(gif)


if __name__ == "__main__":
    main()
