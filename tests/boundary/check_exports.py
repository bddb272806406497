#!/usr/bin/env python3
"""The shipped libraries export only the names of their version scripts; the test libraries made
of the same objects export the internals the unit tests reach.

For each row: the shipped library must export its entry and none of the internal names, the test
library must export the internal names too. Every name the shipped library exports must be one the
map names (an exact name, or a pattern of it), so that a change of the build that lets the
internals out again fails here.
Usage: check_exports.py LIBDIR SOURCEDIR
"""
import fnmatch, re, subprocess, sys

ROWS = [
    # library, map, entry, internal names (demangled, up to the argument list)
    ("aerolith", "aerolith/aerolith.map", "Aerolith_Search", ["acmdRunCommand", "acmdRootDataInit"]),
    ("aerodraft", "aerodraft/aerodraft.map", "Aerodraft_Search", ["acmdSetStep", "acmdBChgEnd"]),
    ("hydrodraft", "aerodraft/aerodraft.map", "Hydrodraft_Search", ["acmdSetStep", "acmdBChgEnd"]),
    ("bimport", "bimport/bimport.map", "BIFC_Import", []),
    ("bimequip", "bimequip/bimequip.map", "ElementImport", []),
]


def exports(path):
    out = subprocess.run(["nm", "-D", "--defined-only", path], check=True, capture_output=True,
                         text=True).stdout.split("\n")
    raw = [line.split()[-1] for line in out if line.strip()]
    dem = subprocess.run(["c++filt"], input="\n".join(raw), check=True, capture_output=True,
                         text=True).stdout.split("\n")
    return list(zip(raw, dem))


def map_names(path):
    text = re.sub(r"/\*.*?\*/", "", open(path, encoding="utf-8").read(), flags=re.S)
    c_part, cpp_part = text, ""
    m = re.search(r'extern "C\+\+"\s*\{(.*?)\};', text, flags=re.S)
    if m:
        cpp_part = m.group(1)
        c_part = text[:m.start()] + text[m.end():]
    c_part = c_part.split("global:")[-1].split("local:")[0]
    c_names = [n.strip() for n in c_part.split(";") if n.strip()]
    exact, globs = [], []
    for n in (n.strip() for n in cpp_part.split(";")):
        if not n:
            continue
        (exact if n.startswith('"') else globs).append(n.strip('"'))
    return c_names, exact, globs


def base(name):
    return name.split("(")[0]


def main():
    libdir, srcdir = sys.argv[1], sys.argv[2]
    faults = []
    for lib, mapfile, entry, internals in ROWS:
        shipped = exports(f"{libdir}/lib{lib}.so")
        tested = exports(f"{libdir}/lib{lib}_test.so")
        c_names, exact, globs = map_names(f"{srcdir}/{mapfile}")
        names = {r for r, _ in shipped}
        if entry not in names:
            faults.append(f"lib{lib}.so does not export {entry}")
        shipped_bases = {base(d) for _, d in shipped}
        tested_bases = {base(d) for _, d in tested}
        for n in internals:
            if n in shipped_bases:
                faults.append(f"lib{lib}.so exports the internal {n}")
            if n not in tested_bases:
                faults.append(f"lib{lib}_test.so does not export {n}")
        for r, d in shipped:
            if r in c_names or d in exact or any(fnmatch.fnmatchcase(d, g) for g in globs):
                continue
            faults.append(f"lib{lib}.so exports {d}, which {mapfile} does not name")
    for f in faults[:40]:
        print(f)
    if faults:
        print(f"{len(faults)} fault(s)")
        return 1
    print("exports as the maps name them")
    return 0


if __name__ == "__main__":
    sys.exit(main())
