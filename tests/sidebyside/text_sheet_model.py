#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""An independent model of the side-by-side text sheets.

Runs `kalemtas-sheet yan-yana --format text` for every kind, every list value and check box
state, over many seeds, and compares the bytes with the sheets this model draws itself from
its own copy of the random source. Usage: text_sheet_model.py PATH/TO/kalemtas-sheet
"""
import concurrent.futures
import os
import subprocess
import sys

M_LONG = (346 << 32) | 20021
MASK64 = (1 << 64) - 1


class Random:
    def __init__(self, seed):
        self.state = seed
        self.step()

    def step(self):
        low = ((self.state & 0xFFFFFFFF) * 22695477 + 1) & 0xFFFFFFFF
        self.state = (self.state & (MASK64 ^ 0xFFFFFFFF)) | low
        return (low >> 16) & 0x7FFF

    def long(self):
        self.state = (self.state * M_LONG + 1) & MASK64
        return (self.state >> 32) & 0x7FFFFFFF

    def rb(self, n):
        if n < 1:
            raise ValueError("empty range")
        b, c, d, e, f, g = (self.step() for _ in range(6))
        s = b % 100 + 100 * (c % 100) + 10000 * (d % 100) + 1000000 * (e % 100) + 10000000 * (f % 100)
        return (s % 10 ** (2 + g % 8)) % n


def up_to_digits(r, digits):
    k = r.rb(digits) + 1
    return r.rb(10 ** k)


def k101(r, a, b, zero):
    def one():
        x = r.rb(a + 1)
        while not zero and x == 0:
            x = r.rb(a + 1)
        return x
    x = one()
    y = one()
    return f"{x}+{y}="


def k102(r, d1, d2, _):
    d2 = min(d2, d1)
    n1 = r.rb(d1) + 1
    n2 = r.rb(d2) + 1
    n2 = min(n2, n1)
    a = [r.rb(9) for _ in range(n1)]
    while a[-1] == 0:
        a[-1] = r.rb(9)

    def digit(i):
        v = r.rb(10 - a[i])
        if v == 0:
            v = r.rb(10 - a[i])
        return v
    bs = [digit(i) for i in range(n2)]
    while bs[-1] == 0:
        bs[-1] = digit(n2 - 1)
    return "".join(map(str, reversed(a))) + "+" + "".join(map(str, reversed(bs))) + "="


def nonzero(r):
    v = r.rb(10)
    while v == 0:
        v = r.rb(10)
    return v


def k103(r, *_):
    u = nonzero(r)
    t = nonzero(r)
    c = r.rb(10)
    while u + c < 10:
        c = r.rb(10)
    return f"{t}{u}+{c}="


def k104(r, d1, d2, _):
    x = r.rb(10 ** d1)
    while x == 0:
        x = r.rb(10 ** d1)
    y = r.rb(10 ** d2)
    while y == 0 or y > x:
        y = r.rb(10 ** d2)
    return f"{x}+{y}="


def k105(r, n, d, _):
    terms = r.rb(n - 1) + 2
    values = []
    for _ in range(terms):
        k = r.rb(d - 1) + 2
        values.append(str(r.rb(10 ** k)))
    return "+".join(values) + "="


def four_decimals(r, i, f):
    w1 = up_to_digits(r, i)
    f1 = up_to_digits(r, f)
    w2 = up_to_digits(r, i)
    f2 = up_to_digits(r, f)
    return w1, f1, w2, f2


def k106(r, i, f, _):
    return "%d,%d+%d,%d=" % four_decimals(r, i, f)


def k201(r, top, _, zero):
    z = 0 if zero else 1
    while True:
        m = r.rb(top - 1 - z) + 1 + z
        s = r.rb(top - z) + z
        if s <= m:
            return f"{m}-{s}="


def k202(r, *_):
    m = r.rb(20)
    while m < 10:
        m = r.rb(20)
    s = r.rb(9) + 1
    return f"{m}-{s}="


def k203(r, d, *_):
    n1 = r.rb(d - 1) + 2
    n2 = r.rb(n1 - 1) + 2
    p = [r.rb(9) + 1 for _ in range(n1)]
    q = [r.rb(p[i]) + 1 for i in range(n2)]
    return "".join(map(str, reversed(p))) + "-" + "".join(map(str, reversed(q))) + "="


def k204(r, d, *_):
    m = r.rb(10 ** d - 1) + 1
    s = r.rb(m) + 1
    return f"{m}-{s}="


def k205(r, i, f, _):
    w1 = up_to_digits(r, i) + 1
    f1 = up_to_digits(r, f)
    w2 = r.rb(w1)
    f2 = up_to_digits(r, f)
    return f"{w1},{f1}-{w2},{f2}="


def k301(r, top, *_):
    x = r.rb(top - 1) + 2
    y = r.rb(10) + 1
    return f"{x}X{y}="


def k302(r, top, *_):
    x = r.rb(top - 1) + 2
    y = r.rb(top - 1) + 2
    return f"{x}X{y}="


def k303(r, d1, d2, _):
    if d2 == 2:
        u = r.rb(5)
        t = r.rb(3) + 2
        if t == u:
            u = r.rb(5)
            t = r.rb(3) + 2
        factor, g = 10 * t + u, max(t, u)
    else:
        factor = g = r.rb(3) + 2
    n = r.rb(d1 - 1) + 2
    digits = ""
    for i in range(n):
        v = r.rb(10)
        while v * g > 9 or (i == 0 and v == 0):
            v = r.rb(10)
        digits += str(v)
    return f"{digits}X{factor}="


def k304(r, d, v, _):
    x = r.rb(10 ** d - 1) + 1
    y = r.rb(v - 1) + 2
    return f"{x}X{y}="


def k305(r, d1, d2, _):
    x = r.rb(10 ** d1 - 10) + 10
    y = r.rb(10 ** d2 - 10) + 10
    return f"{x}X{y}="


def k306(r, i, f, _):
    return "%d,%dX%d,%d=" % four_decimals(r, i, f)


def k307(r, i, f, _):
    w = up_to_digits(r, i)
    fr = up_to_digits(r, f)
    m = 10 ** (r.rb(3) + 1)
    return f"{w},{fr}X{m}="


def k308(r, d, *_):
    x = r.rb(10 ** d)
    m = 10 ** (r.rb(3) + 1)
    return f"{x}X{m}="


def k401(r, a, b, rest):
    d = r.rb(a - 1) + 2
    q = r.rb(b - 1) + 2
    rem = r.rb(d) if rest else 0
    return f"{d * q + rem}\u00f7{d}="


def k402(r, a, b, rest):
    b = b % a
    if b == 0:
        b = 1
    e = r.rb(10 ** b - 2) + 2
    limit = int(float(10 ** a) / e)
    q = r.rb(limit)
    while q == 0:
        q = r.rb(limit)
    rem = r.long() % e if rest else 0
    return f"{e * q + rem}\u00f7{e}="


def k403(r, i, f, _):
    w1 = up_to_digits(r, i)
    f1 = up_to_digits(r, f)
    w2 = f2 = 0
    while w2 == 0 and f2 == 0:
        w2 = up_to_digits(r, i)
        f2 = up_to_digits(r, f)
    return f"{w1},{f1}\u00f7{w2},{f2}="


def k404(r, i, f, _):
    w = up_to_digits(r, i)
    fr = up_to_digits(r, f)
    m = 10 ** (r.rb(3) + 1)
    return f"{w},{fr}\u00f7{m}="


def reading_digit(r):
    if r.rb(10) == 0:
        return 0
    if r.rb(10) == 0:
        return 0
    return r.rb(10)


def whole_digits(r, n):
    text = ""
    for i in range(n):
        v = reading_digit(r)
        if i == 0 and v == 0:
            v = 1
        text += str(v)
    return text


def k501(r, d, *_):
    return whole_digits(r, r.rb(d - d // 2) + d // 2 + 1)


def k502(r, i, f, _):
    text = whole_digits(r, r.rb(i) + 1) + ","
    n = r.rb(f) + 1
    for j in range(n):
        v = reading_digit(r)
        if j == n - 1 and v == 0:
            v = 1
        text += str(v)
    return text


PREFIX = {1: "m", 2: "c", 3: "d", 4: "", 5: "da", 6: "h", 7: "k"}


def k601(r, family, kind, _):
    base = {"Metre": "m", "Litre": "l"}.get(family, "g")
    s = r.rb(7) + 1
    t = r.rb(7) + 1
    while t == s:
        t = r.rb(7) + 1
    if kind == "Doğal Sayılı":
        if t < s:
            x = r.rb(3)
            v = r.rb(10 ** (r.rb(3) + 2))
            number = str(v * 10 if x == 0 else v)
        else:
            if t - s > 3:
                t = s + r.rb(3) + 1
            v = r.rb(10 ** (r.rb(3) + 2))
            number = str(v * 10 ** (r.rb(3) + t - s))
    else:
        x = r.rb(3)
        v = r.rb(10 ** (r.rb(3) + 2))
        number = str(v * 10 if x == 0 else v)
        if r.rb(2) != 0:
            number += "," + str(r.rb(10 ** (r.rb(2) + 1)))
    return f"{number} {PREFIX[s]}{base}=..........{PREFIX[t]}{base}"


def k602(r, family, *_):
    units = ["cm", "m", "km"] if family == "Metre" else ["g", "kg", "t"]
    s = r.rb(3) + 1
    while True:
        t = s + 1 if r.rb(2) == 1 else s - 1
        if 1 <= t <= 3:
            break
    if t < s:
        if r.rb(3) == 0:
            j = r.rb(3) + 1
            value = r.rb(10 ** j + 1) * 10
        else:
            j = r.rb(3) + 1
            value = r.rb(10 ** j)
    else:
        j = r.rb(3) + 1
        v = r.rb(10 ** j + 1)
        value = v * 10 ** (r.rb(2) + 3)
    return f"{value} {units[s - 1]}=..........{units[t - 1]}"


TIME = [
    (("sa", "dk"), ("sa", "sn"), ("dk", "sn"), None),
    (("sn", "dk", 60), ("sn", "sa", 3600), ("dk", "sa", 60), 1),
    (("yıl", "ay"), ("yıl", "gün"), ("ay", "gün"), None),
    (("gün", "ay", 30), ("gün", "yıl", 365), ("ay", "yıl", 12), 1),
    (("ay", "gün"), ("ay", "sa"), ("gün", "sa"), None),
    (("sa", "gün", 24), ("sa", "ay", 720), ("gün", "ay", 30), 1),
    (("gün", "sa"), ("gün", "dk"), ("sa", "dk"), None),
    (("dk", "sa", 60), ("dk", "gün", 1440), ("sa", "gün", 24), 1),
]


def k603(r, *_):
    row = TIME[r.rb(8)]
    if r.rb(2) == 1:
        pair = row[0] if r.rb(2) == 1 else row[1]
    else:
        pair = row[2]
    value = r.rb(20) + 2 if row[3] is None else pair[2] * (r.rb(9) + 2)
    return f"{value} {pair[0]}=.....{pair[1]}"


def numbers(a, b):
    return [str(n) for n in range(a, b + 1)]


# code: (generator, first list items or None, second list items or None, has check box)
KINDS = {
    101: (k101, numbers(1, 9), None, True),
    102: (k102, numbers(1, 9), numbers(1, 9), False),
    103: (k103, None, None, False),
    104: (k104, numbers(1, 9), numbers(1, 9), False),
    105: (k105, numbers(3, 9), numbers(2, 9), False),
    106: (k106, numbers(1, 9), numbers(1, 9), False),
    201: (k201, numbers(2, 9), None, True),
    202: (k202, None, None, False),
    203: (k203, numbers(2, 9), None, False),
    204: (k204, numbers(2, 9), None, False),
    205: (k205, numbers(1, 9), numbers(1, 9), False),
    301: (k301, numbers(2, 9), None, False),
    302: (k302, numbers(2, 9), None, False),
    303: (k303, numbers(1, 5), numbers(1, 2), False),
    304: (k304, numbers(1, 9), numbers(1, 9), False),
    305: (k305, numbers(1, 9), numbers(1, 9), False),
    308: (k308, numbers(1, 9), None, False),
    306: (k306, numbers(1, 9), numbers(1, 9), False),
    307: (k307, numbers(1, 9), numbers(1, 9), False),
    401: (k401, numbers(2, 9), numbers(2, 9), True),
    402: (k402, numbers(2, 9), numbers(1, 9), True),
    403: (k403, numbers(1, 9), numbers(1, 9), False),
    404: (k404, numbers(1, 9), numbers(1, 9), False),
    602: (k602, ["Metre", "Gram"], None, False),
    601: (k601, ["Metre", "Litre", "Gram"], ["Doğal Sayılı", "Ondalık Sayı"], False),
    603: (k603, None, None, False),
    501: (k501, numbers(3, 15), None, False),
    502: (k502, numbers(1, 6), numbers(1, 6), False),
}

COUNT = 12
SHEETS = 3


def model(code, first, second, checked, seed):
    generator = KINDS[code][0]
    convert = (lambda t: t) if code in (601, 602) else (lambda t: int(t) if t is not None else 0)
    r = Random(seed)
    out = b""
    for _ in range(SHEETS):
        for _ in range(COUNT):
            line = generator(r, convert(first), convert(second), checked)
            out += line.encode("cp1254") + b"\r\n"
    return out


def cases(program):
    """Every kind, list value and check box state, twice, each with a seed of its own."""
    seed = 0
    for code, (_, list1, list2, has_box) in KINDS.items():
        for first in list1 or [None]:
            for second in list2 or [None]:
                for checked in [False, True] if has_box else [False]:
                    for _ in range(2):
                        seed = (seed * 7919 + 104729) % 4294967296
                        args = [program, "yan-yana", "--tur", str(code), "--sayi", str(COUNT),
                                "--seed", str(seed), "--sheets", str(SHEETS), "--format", "text"]
                        if first is not None:
                            args += ["--liste1", first]
                        if second is not None:
                            args += ["--liste2", second]
                        if checked:
                            args.append("--kutu")
                        yield args, (code, first, second, checked, seed)


def mismatch(case):
    """The program's run of one case against the model: None when they agree."""
    args, model_args = case
    try:
        expected = model(*model_args)
    except ValueError:
        expected = None
    run = subprocess.run(args, capture_output=True)
    if expected is None:
        ok = run.returncode == 1 and run.stdout == b""
    else:
        ok = run.returncode == 0 and run.stdout == expected
    if ok:
        return None
    return " ".join(["MISMATCH:", " ".join(args[1:]), "exit", str(run.returncode),
                     run.stderr.decode(errors="replace").strip()[:200]])


def main():
    # The cases are independent: each is one program start, so they run side by side; the
    # mismatches are printed in the order of the cases all the same.
    with concurrent.futures.ProcessPoolExecutor(max_workers=os.cpu_count()) as pool:
        failures = [m for m in pool.map(mismatch, cases(sys.argv[1]), chunksize=8) if m]
    for line in failures:
        print(line)
    print("mismatches:", len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
