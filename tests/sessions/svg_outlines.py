#!/usr/bin/env python3
"""Checks an SVG picture of hostsim: every figure it draws has a shape a person can see.

A duct or a fitting (a group with data-id) must enclose an area in plan, a circle must have a
radius, a pipe or another line must have a length; a figure the drawing's JSON lists as a circle
(kind 0x40: its centre and a point on it) must be drawn as a circle of that radius. Prints each
figure that fails and exits 1.
"""
import json
import math
import sys
import xml.etree.ElementTree as ET

NS = "{http://www.w3.org/2000/svg}"


def pts(el):
    out = []
    for pair in el.get("points", "").split():
        x, y = pair.split(",")
        out.append((float(x), float(y)))
    return out


def hull_area(points):
    p = sorted(set(points))
    if len(p) < 3:
        return 0.0
    def cross(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])
    lower, upper = [], []
    for q in p:
        while len(lower) >= 2 and cross(lower[-2], lower[-1], q) <= 0:
            lower.pop()
        lower.append(q)
    for q in reversed(p):
        while len(upper) >= 2 and cross(upper[-2], upper[-1], q) <= 0:
            upper.pop()
        upper.append(q)
    h = lower[:-1] + upper[:-1]
    return abs(sum(h[i][0] * h[(i + 1) % len(h)][1] - h[(i + 1) % len(h)][0] * h[i][1] for i in range(len(h)))) / 2


def length(points):
    return sum(math.dist(points[i], points[i + 1]) for i in range(len(points) - 1))


def main(path, json_path):
    root = ET.parse(path).getroot()
    bad, checked = [], 0
    drawn = {el.get("data-id"): el for el in root.iter() if el.get("data-id") is not None}
    for f in json.load(open(json_path, encoding="utf-8"))["figures"]:
        if f["kind"] != "0x40":
            continue
        el = drawn.get(str(f["id"]))
        (cx, cy, *_), (px, py, *_) = f["points"][0], f["points"][1]
        want = math.hypot(px - cx, py - cy)
        if el is None or el.tag.replace(NS, "") != "circle":
            bad.append(f"figure {f['id']}: a circle not drawn as a circle")
        elif abs(float(el.get("r", "0")) - want) > 0.01:
            bad.append(f"figure {f['id']}: circle of radius {el.get('r')}, its points say {want:.2f}")
    for el in root.iter():
        fid = el.get("data-id")
        tag = el.tag.replace(NS, "")
        if fid is None or tag == "text":
            continue
        checked += 1
        if tag == "g":
            points = [q for k in el for q in pts(k)]
            a = hull_area(points)
            if a <= 1.0:
                bad.append(f"figure {fid} ({el.get('class') or 'duct'}): its outline encloses no area")
        elif tag == "circle":
            if float(el.get("r", "0")) <= 0:
                bad.append(f"figure {fid}: circle without a radius")
        elif tag in ("polyline", "polygon"):
            if length(pts(el)) <= 0:
                bad.append(f"figure {fid} ({el.get('class')}): a line of no length")
    for b in bad:
        print(b)
    if checked == 0:
        print("no figure in the picture")
        return 1
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
