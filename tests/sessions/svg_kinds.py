#!/usr/bin/env python3
"""Checks that hostsim's picture draws every figure of the drawing's JSON as what it is.

Usage: svg_kinds.py SVG JSON CLASS...

Every figure of the JSON (top-level and below) must have an element of the picture (by its
data-id) in the class its kind calls for: a dimension "dimension", with one value text per
segment whose text is the JSON's value; insulation "insulation"; an omission end or symbol
"omission"; the lines of an interference cloud "cloud"; equipment "equipment"; an isometric member
"isometric"; a grid line "grid", with its tag's circle and name where it has a tag; an
equipment-number label "label" with its text; a riser's centre line "centre-line"; any other
figure some element. A member's path (its axis, drawn with it), a dimension's value boxes (drawn
as its values) and a group with figures below it (drawn as they are) are not drawn themselves.
Each CLASS named must be drawn at least once and have its entry in the legend. Prints each fault
and exits 1.
"""
import json
import sys
import xml.etree.ElementTree as ET

NS = "{http://www.w3.org/2000/svg}"
ISOMETRIC_MODEL = 1307      # the attribute group of an isometric member's model points


def tag(el):
    return el.tag.replace(NS, "")


def classes(el):
    return set((el.get("class") or "").split())


def texts(el, cls):
    return ["".join(t.itertext()) for t in el.iter() if tag(t) == "text" and cls in classes(t)]


def expected(f, parent):
    kind = int(f["kind"], 16)
    low = kind & 0xFFFF
    if low == 0x121:
        return "dimension"
    if low == 0x505:
        return "insulation"
    if low in (0x506, 0x560):
        return "omission"
    if parent is not None and int(parent["kind"], 16) & 0xFFFF == 0x150 and "interference" in parent:
        return "cloud"
    if low == 0x120:
        return "equipment"
    if low == 0x180:
        return "grid"
    if low == 0x550:
        return "label"
    if low == 0x503:
        return "centre-line"
    if low == 0x540:
        return "port-figure"
    if low == 0x500 and any(a["kind"] == ISOMETRIC_MODEL for a in f.get("attributes", [])):
        return "isometric"
    if low == 0x500 and f.get("code", "").startswith("SLEB"):
        return "sleeve"
    return None


def main(svg_path, json_path, wanted):
    root = ET.parse(svg_path).getroot()
    drawn = {}
    for el in root.iter():
        if el.get("data-id") is not None:
            drawn.setdefault(el.get("data-id"), el)
    legend = [el for el in root.iter() if tag(el) == "g" and "legend" in classes(el)]
    legend_classes = set()
    for g in legend:
        for el in g.iter():
            legend_classes |= classes(el)
    bad, seen = [], set()

    def walk(figures, parent):
        for f in figures:
            kids = f.get("children", [])
            low = int(f["kind"], 16) & 0xFFFF
            skip = (low == 0x68 and parent is not None) or (low == 0x112 and parent is not None and
                    int(parent["kind"], 16) & 0xFFFF == 0x121) or (low == 0x150 and kids)
            if not skip:
                check(f, parent)
            walk(kids, f)

    def check(f, parent):
        el = drawn.get(str(f["id"]))
        want = expected(f, parent)
        name = f"figure {f['id']} (kind {f['kind']})"
        if el is None:
            bad.append(f"{name}: not drawn")
            return
        if want and want not in classes(el):
            bad.append(f"{name}: drawn as {el.get('class')!r}, not {want!r}")
            return
        if want:
            seen.add(want)
        if want == "dimension":
            values = f.get("dimension", {}).get("values", [])
            shown = texts(el, "dimension-value")
            if len(shown) != len(values):
                bad.append(f"{name}: {len(shown)} value texts for {len(values)} values")
            for t, v in zip(shown, values):
                try:
                    ok = abs(float(t) - v) < 0.05 + 1e-9
                except ValueError:
                    ok = False
                if not ok:
                    bad.append(f"{name}: the value text {t!r} is not the value {v}")
            if not any(tag(e) == "polyline" for e in el.iter()):
                bad.append(f"{name}: no dimension or extension line")
        if want == "grid" and "tag" in f:
            circles = [e for e in el.iter() if tag(e) == "circle" and "grid-tag" in classes(e)]
            if not circles:
                bad.append(f"{name}: a tagged grid line without its tag's circle")
            if f.get("text") and f["text"] not in texts(el, "grid-text"):
                bad.append(f"{name}: the tag does not say {f['text']!r}")
        if want == "label" and f.get("text") not in texts(el, "label-text"):
            bad.append(f"{name}: the label does not say {f.get('text')!r}")

    walk(json.load(open(json_path, encoding="utf-8"))["figures"], None)
    for c in wanted:
        if c not in seen:
            bad.append(f"no figure drawn as {c!r}")
        if c not in legend_classes:
            bad.append(f"the legend has no entry for {c!r}")
    for b in bad:
        print(b)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3:]))
