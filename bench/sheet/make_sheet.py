#!/usr/bin/env python3
"""Writes an exercise sheet for reittora-cli --csv: the three calculations mixed,
with pass-through columns (some quoted), a few rows that cannot be answered and
an old "virhe" column, so that every path of the sheet is timed.

    bench/sheet/make_sheet.py ROWS > sheet.csv
"""
import random
import sys


def value(rng, maximum, decimals):
    if decimals == 0:
        return str(rng.randint(0, maximum))
    return f"{rng.randint(0, maximum * 10) / 10:.1f}".replace(".", ",")


def row(rng, number):
    svs, sps, vs = (value(rng, 360, 0) for _ in range(3))
    nvs, nps = value(rng, 99, 1), value(rng, 99, 1)
    vn = value(rng, 9, 1)
    name = f"T{number}" if number % 7 else f'"T{number}; ""vaikea"""'
    kind = rng.random()
    if kind < 0.34:
        cells = ["SPS-NPS", "", "", svs, nvs, vs, vn]
    elif kind < 0.67:
        cells = ["SVS-NPS", sps, "", "", nvs, vs, vn]
    else:
        cells = ["NVS", sps, nps, svs, "", vs, vn]
    if number % 97 == 0:
        cells[6] = "12"  # beyond the current's range
    if number % 101 == 0:
        cells[0] = "kurssi"
    return ";".join([name] + cells + ["vanha virhe" if number % 13 == 0 else "", "x"])


def main():
    rows = int(sys.argv[1]) if len(sys.argv) > 1 else 200000
    rng = random.Random(14)
    out = sys.stdout
    out.write("nimi;laskenta;SPS;NPS;SVS;NVS;VS;VN;virhe;muistiinpano\n")
    for number in range(1, rows + 1):
        out.write(row(rng, number) + "\n")


if __name__ == "__main__":
    main()
