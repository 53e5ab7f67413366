#!/usr/bin/env python3
"""Writes the fuzzers' seed corpora from the shipped files: make_seeds.py ASSETS OUT_DIR.

OUT_DIR/<target>/ gets one file per seed and OUT_DIR/<target>.dict the JSON keys the shipped
files use, so the fuzzer can put real field names into what it invents.
"""
import json
import pathlib
import struct
import sys
import zlib

HERE = pathlib.Path(__file__).resolve().parent
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
# Enough of a hint picture for its header and the start of its first data chunk.
HEADER_SEED_BYTES = 64


def keys_of(value, found):
    if isinstance(value, dict):
        for key, item in value.items():
            found.add(key)
            keys_of(item, found)
    elif isinstance(value, list):
        for item in value:
            keys_of(item, found)


def write_dict(path, texts):
    tokens = set()
    for text in texts:
        keys_of(json.loads(text), tokens)
    lines = ['"\\"%s\\""' % key for key in sorted(tokens)]
    lines += ['"1e39"', '"-0"', '"1e400"', '"2147483648"', '"null"', '"[]"', '"{}"', '";"']
    path.write_text("\n".join(lines) + "\n")


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


# Adam7's passes: first column and row, then the step between them.
ADAM7 = ((0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2),
         (0, 1, 1, 2))


def image_bytes(width, height, bits_per_pixel):
    """The size of the filtered rows (a filter byte each) of one pass or a whole picture."""
    if width <= 0 or height <= 0:
        return 0
    return (1 + (width * bits_per_pixel + 7) // 8) * height


def tiny_png(width, height, depth, colour, interlace=0, palette=False):
    """A small valid PNG: every row filter 0, pixels all zero."""
    bits = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[colour] * depth
    ihdr = struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, interlace)
    if interlace:
        size = sum(image_bytes(-(-(width - x) // dx), -(-(height - y) // dy), bits)
                   for x, y, dx, dy in ADAM7)
    else:
        size = image_bytes(width, height, bits)
    raw = bytes(size)
    parts = [chunk(b"IHDR", ihdr)]
    if palette:
        parts.append(chunk(b"PLTE", bytes([0, 0, 0, 255, 255, 255])))
    parts += [chunk(b"IDAT", zlib.compress(raw)), chunk(b"IEND", b"")]
    return PNG_SIGNATURE + b"".join(parts)


def main():
    assets, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    targets = {name: out / name for name in
               ("level_file_fuzz", "solution_fuzz", "input_script_fuzz", "png_header_fuzz")}
    for folder in targets.values():
        folder.mkdir(parents=True, exist_ok=True)

    level_text = (assets / "Json" / "LevelsData.json").read_text()
    (targets["level_file_fuzz"] / "whole_file").write_text(level_text)
    pieces = level_text.split(";")
    for index, piece in enumerate(pieces, 1):
        (targets["level_file_fuzz"] / f"record{index}").write_text(piece)
    write_dict(out / "level_file_fuzz.dict", pieces)

    solutions = sorted((assets / "Json").glob("Solution*.json"))
    for path in solutions:
        (targets["solution_fuzz"] / path.name).write_text(path.read_text())
    write_dict(out / "solution_fuzz.dict", [path.read_text() for path in solutions])

    for path in sorted((HERE / "seeds" / "input_script").iterdir()):
        (targets["input_script_fuzz"] / path.name).write_text(path.read_text())

    for path in sorted((assets / "Hints").glob("*.png")):
        (targets["png_header_fuzz"] / path.name).write_bytes(path.read_bytes()[:HEADER_SEED_BYTES])
    shapes = {"rgba8": (4, 3, 8, 6), "grey1": (9, 2, 1, 0), "rgb16": (2, 2, 16, 2),
              "greyalpha8": (3, 1, 8, 4)}
    for name, shape in shapes.items():
        (targets["png_header_fuzz"] / f"{name}.png").write_bytes(tiny_png(*shape))
    (targets["png_header_fuzz"] / "palette8.png").write_bytes(tiny_png(5, 5, 8, 3, palette=True))
    (targets["png_header_fuzz"] / "interlaced.png").write_bytes(tiny_png(7, 7, 8, 6, interlace=1))


if __name__ == "__main__":
    main()
