#!/usr/bin/env python3
"""Makes the state badges: one outline picture per state for assets/art/states.txt and the
holder of the 51 badge nodes, assets/layouts/StateThumbnails.layout.

Run by hand when the outlines should change, never by the build:

    mkdir -p /tmp/atlas && (cd /tmp/atlas && npm install us-atlas@3)
    python3 tools/state_badges.py /tmp/atlas/node_modules/us-atlas/states-albers-10m.json

The outlines come from the us-atlas package (ISC licence, Michael Bostock), a TopoJSON
edition of the US Census Bureau's 2017 cartographic boundary files, which are public
domain as works of the US government. The Albers projection of that file keeps every
state's shape true to the eye. Each state is fitted into the unit box with a margin,
islands and enclaves smaller than a sliver of the main land are dropped, holes are
ignored, and every ring is simplified (Douglas-Peucker) until it has at most a few dozen
points and does not cross itself, so a badge stays cheap to draw.
"""

import argparse
import json
import os
import sys

ABBREVIATIONS = {
    "Alabama": "AL", "Alaska": "AK", "Arizona": "AZ", "Arkansas": "AR", "California": "CA",
    "Colorado": "CO", "Connecticut": "CT", "Delaware": "DE", "District of Columbia": "DC",
    "Florida": "FL", "Georgia": "GA", "Hawaii": "HI", "Idaho": "ID", "Illinois": "IL",
    "Indiana": "IN", "Iowa": "IA", "Kansas": "KS", "Kentucky": "KY", "Louisiana": "LA",
    "Maine": "ME", "Maryland": "MD", "Massachusetts": "MA", "Michigan": "MI", "Minnesota": "MN",
    "Mississippi": "MS", "Missouri": "MO", "Montana": "MT", "Nebraska": "NE", "Nevada": "NV",
    "New Hampshire": "NH", "New Jersey": "NJ", "New Mexico": "NM", "New York": "NY",
    "North Carolina": "NC", "North Dakota": "ND", "Ohio": "OH", "Oklahoma": "OK", "Oregon": "OR",
    "Pennsylvania": "PA", "Rhode Island": "RI", "South Carolina": "SC", "South Dakota": "SD",
    "Tennessee": "TN", "Texas": "TX", "Utah": "UT", "Vermont": "VT", "Virginia": "VA",
    "Washington": "WA", "West Virginia": "WV", "Wisconsin": "WI", "Wyoming": "WY",
}

MARGIN = 0.04          # of the unit box, on every side
MIN_SHARE = 0.015      # land pieces below this share of the largest piece are dropped
MAX_PIECES = 6         # the largest pieces kept per state
MAX_POINTS = 48        # per ring
DIGITS = 3             # decimals written


def decode_arcs(topology):
    """The arcs as absolute coordinates (TopoJSON quantized, delta-encoded arcs)."""
    sx, sy = topology["transform"]["scale"]
    tx, ty = topology["transform"]["translate"]
    arcs = []
    for arc in topology["arcs"]:
        x = y = 0
        points = []
        for dx, dy in arc:
            x += dx
            y += dy
            points.append((x * sx + tx, y * sy + ty))
        arcs.append(points)
    return arcs


def ring_points(ring, arcs):
    points = []
    for index in ring:
        arc = arcs[index] if index >= 0 else list(reversed(arcs[~index]))
        # Consecutive arcs share their joining point.
        points.extend(arc if not points else arc[1:])
    if len(points) > 1 and points[0] == points[-1]:
        points.pop()
    return points


def area(points):
    total = 0.0
    for i, (x0, y0) in enumerate(points):
        x1, y1 = points[(i + 1) % len(points)]
        total += x0 * y1 - x1 * y0
    return total / 2


def distance_to_segment(p, a, b):
    (px, py), (ax, ay), (bx, by) = p, a, b
    dx, dy = bx - ax, by - ay
    length = dx * dx + dy * dy
    t = 0.0 if length == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length))
    cx, cy = ax + t * dx, ay + t * dy
    return ((px - cx) ** 2 + (py - cy) ** 2) ** 0.5


def douglas_peucker(points, tolerance):
    keep = [False] * len(points)
    keep[0] = keep[-1] = True
    stack = [(0, len(points) - 1)]
    while stack:
        first, last = stack.pop()
        worst, where = 0.0, None
        for i in range(first + 1, last):
            d = distance_to_segment(points[i], points[first], points[last])
            if d > worst:
                worst, where = d, i
        if where is not None and worst > tolerance:
            keep[where] = True
            stack.append((first, where))
            stack.append((where, last))
    return [p for p, k in zip(points, keep) if k]


def simplify_ring(points, tolerance):
    # A closed ring: split it at its point farthest from the first, so both halves are open.
    far = max(range(len(points)), key=lambda i: (points[i][0] - points[0][0]) ** 2 + (points[i][1] - points[0][1]) ** 2)
    first = douglas_peucker(points[: far + 1], tolerance)
    second = douglas_peucker(points[far:] + [points[0]], tolerance)
    return first[:-1] + second[:-1]


def crosses_itself(points):
    def side(a, b, c):
        v = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])
        return 1 if v > 1e-12 else -1 if v < -1e-12 else 0

    n = len(points)
    for i in range(n):
        a, b = points[i], points[(i + 1) % n]
        for j in range(i + 2, n):
            if i == 0 and j == n - 1:
                continue
            c, d = points[j], points[(j + 1) % n]
            if side(a, b, c) * side(a, b, d) < 0 and side(c, d, a) * side(c, d, b) < 0:
                return True
    return False


def badge(pieces):
    """The pieces fitted into the unit box, simplified; a list of rings."""
    xs = [x for piece in pieces for x, _ in piece]
    ys = [y for piece in pieces for _, y in piece]
    width, height = max(xs) - min(xs), max(ys) - min(ys)
    scale = (1 - 2 * MARGIN) / max(width, height)
    ox = (1 - width * scale) / 2 - min(xs) * scale
    oy = (1 - height * scale) / 2 - min(ys) * scale
    rings = []
    for piece in pieces:
        fitted = [(x * scale + ox, y * scale + oy) for x, y in piece]
        tolerance = 0.002
        while True:
            ring = simplify_ring(fitted, tolerance)
            ring = [(round(x, DIGITS), round(y, DIGITS)) for x, y in ring]
            ring = [p for i, p in enumerate(ring) if p != ring[i - 1]]
            if len(ring) <= MAX_POINTS or tolerance > 0.05:
                break
            tolerance *= 1.3
        # Rounding or a coarse tolerance can fold a thin neck over itself: refine until not.
        while (crosses_itself(ring) or abs(area(ring)) < 1e-5) and tolerance > 0.0002:
            tolerance /= 1.5
            ring = simplify_ring(fitted, tolerance)
            ring = [(round(x, DIGITS), round(y, DIGITS)) for x, y in ring]
            ring = [p for i, p in enumerate(ring) if p != ring[i - 1]]
        if len(ring) >= 3 and not crosses_itself(ring) and abs(area(ring)) >= 1e-5:
            rings.append(ring)
    return rings


def number(value):
    text = f"{value:.{DIGITS}f}".rstrip("0").rstrip(".")
    return "0" if text in ("", "-0") else text


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("atlas", help="states-albers-10m.json of the us-atlas package")
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser.add_argument("--art", default=os.path.join(root, "assets", "art", "states.txt"))
    parser.add_argument("--layout", default=os.path.join(root, "assets", "layouts", "StateThumbnails.layout"))
    args = parser.parse_args()

    with open(args.atlas, encoding="utf-8") as f:
        topology = json.load(f)
    arcs = decode_arcs(topology)
    shapes = {}
    for geometry in topology["objects"]["states"]["geometries"]:
        name = geometry["properties"]["name"]
        if name not in ABBREVIATIONS:
            sys.exit(f"unknown state in the atlas: {name}")
        polygons = geometry["arcs"] if geometry["type"] == "MultiPolygon" else [geometry["arcs"]]
        pieces = [ring_points(polygon[0], arcs) for polygon in polygons]  # outer rings only
        pieces.sort(key=lambda p: -abs(area(p)))
        largest = abs(area(pieces[0]))
        pieces = [p for p in pieces if abs(area(p)) >= MIN_SHARE * largest][:MAX_PIECES]
        shapes[ABBREVIATIONS[name]] = badge(pieces)
    missing = sorted(set(ABBREVIATIONS.values()) - set(shapes))
    if missing:
        sys.exit("states missing from the atlas: " + " ".join(missing))

    order = sorted(shapes)
    art = [
        "# State badges: one outline per state, drawn in the colour of its Image.",
        "# Made by tools/state_badges.py from the us-atlas package (ISC licence, Michael Bostock),",
        "# whose outlines are the US Census Bureau's 2017 cartographic boundary files (public",
        "# domain), simplified and fitted into the unit box. Do not edit by hand: run the tool.",
    ]
    for abbreviation in order:
        art.append("")
        art.append(f"picture state/{abbreviation}")
        for ring in shapes[abbreviation]:
            art.append("  polygon " + " ".join(f"{number(x)},{number(y)}" for x, y in ring))
    with open(args.art, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(art) + "\n")

    layout = [
        "# The state badges that StateManager hands to the cards, one node per state named by",
        "# its abbreviation, each with an \"Image\" of the outline in art/states.txt. Made by",
        "# tools/state_badges.py; included under \"StateManager\" > \"Thumbnails\" in Initial.layout.",
    ]
    for abbreviation in order:
        layout.append(abbreviation)
        layout.append(f"  Image [Image sprite=state/{abbreviation} theme=StateBadge color=#2563EB]")
    with open(args.layout, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(layout) + "\n")
    points = sum(len(r) for rings in shapes.values() for r in rings)
    print(f"{len(shapes)} states, {points} points: {args.art}, {args.layout}")


if __name__ == "__main__":
    main()
