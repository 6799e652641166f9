#!/usr/bin/env python3
"""Writes the small seed corpus of the fuzz targets into fuzz/corpus/.

Run from anywhere: python3 fuzz/make_seeds.py.  The seeds are committed; this
script only shows how they were made and remakes them after a change."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
SEP = b"\x1e"


def write(target, name, data):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def options(allow="1.", oaa="1.", start="0.0", oaa_start="0.0", bank="0."):
    """An Input_Options.txt: the ten values in columns 56-70."""
    lines = [""] * 27
    lines[0] = " 01 TALVORINplot input file <Input_Options.txt>"
    values = {5: "100.0", 7: "10.0", 8: "0.80", 12: start, 14: allow, 15: "35.0",
              17: oaa, 22: oaa_start, 25: bank, 27: "1."}
    for n, v in values.items():
        lines[n - 1] = (" %02d" % n).ljust(55, " ")[:54] + "=" + "  " + v
    return ("\r\n".join(lines) + "\r\n").encode()


def point(n, h, d, lat, lon, hdg, t, tas, bank=0, splay="9E20, 9E20, 9E20, 9E20"):
    return (" %d, %g, %g, %.5f, %.5f, %g, %g, 150, %g, %s, %g\r\n"
            % (n, h, d, lat, lon, hdg, t, tas, splay, bank)).encode()


straight = b"Header line of the report\r\n" + b"".join(
    point(k, 100 * k, 1000 * (k - 1), 47.0, 10.0 + 0.01 * k, 90, 5 * k, 160)
    for k in range(1, 6))
descending = b"".join(
    point(k, 100 - 10 * k, 500 * (k - 1), 47.0, 10.0 + 0.005 * k, 90, 3 * k, 150 + 5 * k)
    for k in range(1, 8))
turn = b"".join(
    point(k, 50 * k, 800 * (k - 1), 47.0 + 0.002 * k, 10.0 + 0.003 * k,
          (340 + 8 * k) % 360, 4 * k, 150 + k, 15,
          "%.4f, %.4f, %.4f, %.4f" % (47.0 + 0.002 * k + 0.001, 10.0 + 0.003 * k - 0.001,
                                      47.0 + 0.002 * k - 0.001, 10.0 + 0.003 * k + 0.001))
    for k in range(1, 9)) + b" FILE-END \r\n"

run = "fuzz_whole_run"
write(run, "straight", straight + SEP + options() + SEP + b"A\n\n")
write(run, "levelled", descending + SEP + options(allow="0.") + SEP + b"A\n\n")
write(run, "turn_splay", turn + SEP + options(allow="0.", oaa="4.", bank="1.") + SEP + b"A\n\n")
write(run, "icao_inserted", straight + SEP + options(oaa="2.", start="1500.", oaa_start="2500.")
      + SEP + b"'two words'\n\n")
write(run, "faa_negative_start", turn + SEP + options(oaa="3.", start="-200.", oaa_start="-1464.")
      + SEP + b"A\n\n")
write(run, "oaa_type_5", straight + SEP + options(oaa="5.") + SEP + b"A\n")
write(run, "no_data_line", b"just a header\r\n" + SEP + options() + SEP + b"\n")
write(run, "bad_option", straight + SEP + options(allow="yes") + SEP + b"A\n")
write(run, "bad_value", straight.replace(b"47.0", b"4x7", 1) + SEP + options() + SEP + b"A\n")
write(run, "no_clinp", b"")  # one part only: clinp.txt empty, no options file


def generated(n, dh, dd, turn, dtas):
    """A generator of the whole-run target: n data lines continuing the path."""
    return bytes([0x1D, n & 0xFF, n >> 8, dh & 0xFF, dd, turn & 0xFF, dtas & 0xFF])


write(run, "gen_levelled_3000", b"Header\r\n" + generated(3000, -1, 1, 0, 1) + SEP
      + options(allow="0.") + SEP + b"A\n\n")
write(run, "gen_turn_ac120_10999", generated(3000, 2, 2, 0, 0) + generated(7999, 2, 2, 1, 0)
      + SEP + options(oaa="1.") + SEP + b"A\n\n")
write(run, "gen_icao_full", generated(10999, 1, 1, 0, 0) + SEP
      + options(oaa="2.", start="5.", oaa_start="25.") + SEP + b"A\n\n")
write(run, "gen_splay_turns", generated(40, 3, 20, 6, 2) + generated(40, -2, 20, -6, 1) + SEP
      + options(allow="0.", oaa="4.", bank="1.") + SEP + b"A\n\n")

lists = "fuzz_value_list"
write(lists, "numbers", bytes([2, 0, 0, 9]) + b"1,,3\n2*5 7\n1 2\n3 4\n1 /\n\n1 2 3\n1.5-3 0 0\nINF 0 0\n")
write(lists, "texts", bytes([0, 1, 0, 79]) + b"F2 ON\n'F2 ON'\n'it''s'\n2*AB\n \"a\nb\"\n,x\n/\n")
write(lists, "clinp_lines", bytes([13, 0, 0, 0]) + straight[27:] + b" FILE-END\r\n")
write(lists, "errors", bytes([2, 2, 0, 5]) + b"1 x 2\nTRUE\n1x2\n")

fixed = "fuzz_fixed_field"
write(fixed, "template", bytes([6, 55]) + options())
write(fixed, "fields", bytes([6, 0]) + b"\n".join(
    [b"", b"   35", b"-3.5E2", b"12,5", b"1 000.", b"15E1", b"2.0D1", b"nan", b"12 34",
     b"abc", b"1. 2.", b"1\t", b"1.5-3", b"+INFINITY", b"9E20", b"1E39", b"1E-50"]))

out = "fuzz_number_output"
values = [1234.5, 2.5, 3.5, 0.25, 0.75, 0.15, 0.35, 0.8, -0.5, -0.004, 1.0, 0.0, 10.0,
          47.44898, 9.0e20, 12345.678, float("nan"), float("inf"), float("-inf"), 1e-45]
widths = [(7, 0), (4, 0), (4, 0), (4, 1), (4, 1), (4, 1), (4, 1), (5, 4), (4, 2), (6, 2),
          (2, 0), (2, 0), (2, 0), (10, 5), (10, 5), (10, 5), (7, 2), (8, 2), (9, 2), (64, 60)]
write(out, "table", b"".join(struct.pack("<fBB", v, w - 1, d) for v, (w, d) in zip(values, widths)))
