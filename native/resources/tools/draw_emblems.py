#!/usr/bin/env python3
"""Writes the SVG drawings of the achievement emblems and the city emblems:

- ../pictures/achievement/<code>.svg and <code>-na.svg: one medal per
  achievement (a shared badge and ribbon around its own emblem); the "-na"
  drawing (not earned yet) is the same medal in dim greys.
- ../pictures/icons/city-<CITY>.svg: a harbour-town shield per city, in the
  city's colour, with its skyline and its two-letter code (icons/<CITY>.png
  is the ore the city's mine produces).

Edit the tables at the bottom and rerun:

    python3 native/resources/tools/draw_emblems.py
"""
import math
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
ACHIEVEMENTS = os.path.join(HERE, "..", "pictures", "achievement")
ICONS = os.path.join(HERE, "..", "pictures", "icons")

NAVY, DEEP, TEAL, SKY = "#004A5B", "#002A35", "#1F8A99", "#8FE8F7"
GOLD, AMBER, DARK_GOLD, LIGHT_GOLD = "#F2B84B", "#E09A24", "#B77A12", "#FFD56B"
WHITE, WOOD, DARK_WOOD, CORK = "#FFFFFF", "#8A5A2B", "#5A3A1A", "#E0B074"
IRON, DARK_IRON, STEEL, RED, DARK_RED = "#3B4A52", "#22313A", "#7F93A2", "#D64541", "#952A27"
FONT = 'font-family="Open Sans" font-weight="bold"'


def star(cx, cy, outer, inner, fill, points=5, turn=-90.0):
    corners = []
    for i in range(points * 2):
        radius = outer if i % 2 == 0 else inner
        angle = math.radians(turn + i * 180.0 / points)
        corners.append(f"{cx + radius * math.cos(angle):.1f} {cy + radius * math.sin(angle):.1f}")
    return f'  <path d="M {" L ".join(corners)} Z" fill="{fill}"/>\n'


def sparkle(cx, cy, r, fill):
    q = r * 0.3
    return (f'  <path d="M {cx} {cy - r} L {cx + q:.1f} {cy - q:.1f} L {cx + r} {cy} L {cx + q:.1f} {cy + q:.1f} '
            f'L {cx} {cy + r} L {cx - q:.1f} {cy + q:.1f} L {cx - r} {cy} L {cx - q:.1f} {cy - q:.1f} Z" fill="{fill}"/>\n')


def fish_shape(transform, body, back, belly, outline):
    """A small fish, head to the right, about 90 long around the origin."""
    return (f'  <g transform="{transform}">\n'
            f'    <path d="M -28 0 L -50 -18 Q -42 0 -50 18 Z" fill="{back}" stroke="{outline}" stroke-width="2.5" '
            f'stroke-linejoin="round"/>\n'
            f'    <path d="M -6 -16 Q 0 -30 16 -24 Q 12 -18 14 -15 Z" fill="{back}" stroke="{outline}" stroke-width="2" '
            f'stroke-linejoin="round"/>\n'
            f'    <path d="M -32 0 C -14 -24 22 -22 40 0 C 22 22 -14 24 -32 0 Z" fill="{body}"/>\n'
            f'    <path d="M -30 -1 C -14 -22 22 -20 38 -2 C 18 -8 -10 -8 -30 -1 Z" fill="{back}"/>\n'
            f'    <path d="M -24 5 C -6 10 20 10 37 3 C 20 18 -12 20 -24 5 Z" fill="{belly}"/>\n'
            f'    <path d="M -32 0 C -14 -24 22 -22 40 0 C 22 22 -14 24 -32 0 Z" fill="none" stroke="{outline}" '
            f'stroke-width="2.5" stroke-linejoin="round"/>\n'
            f'    <path d="M 18 -11 Q 23 0 18 11" stroke="{outline}" stroke-width="2" fill="none" '
            f'stroke-linecap="round"/>\n'
            f'    <circle cx="28" cy="-4" r="4.2" fill="{WHITE}" stroke="{outline}" stroke-width="1.2"/>\n'
            f'    <circle cx="29" cy="-4" r="2.1" fill="{DEEP}"/>\n'
            f'  </g>\n')


def medal(label, emblem):
    """The shared medal: a notched ring, a teal disc with a gold rim, the
    emblem on it and a ribbon with the label."""
    size = min(18.0, 122.0 / (0.68 * len(label)))
    return (f'  <circle cx="100" cy="90" r="78" fill="none" stroke="{NAVY}" stroke-width="10" '
            f'stroke-dasharray="14 16.63"/>\n'
            f'  <circle cx="100" cy="92" r="70" fill="{NAVY}"/>\n'
            f'  <circle cx="100" cy="90" r="66" fill="{TEAL}" stroke="{GOLD}" stroke-width="6"/>\n'
            f'  <circle cx="100" cy="90" r="52" fill="{SKY}" fill-opacity="0.25"/>\n'
            + emblem +
            f'  <path d="M 24 152 L 176 152 L 166 168 L 176 184 L 24 184 L 34 168 Z" fill="{AMBER}"/>\n'
            f'  <path d="M 36 146 L 164 146 L 164 176 L 36 176 Z" fill="{GOLD}" stroke="{WHITE}" stroke-width="2"/>\n'
            f'  <text x="100" y="{167 - (18 - size) * 0.35:.1f}" text-anchor="middle" {FONT} font-size="{size:.1f}" '
            f'fill="{NAVY}">{label}</text>\n')


def first_catch():
    return ('  <path d="M 100 26 L 100 56" stroke="#FFFFFF" stroke-width="2.5"/>\n'
            + fish_shape("translate(100 104) rotate(-100) scale(0.74)", "#E6EEF3", "#5DA0AF", "#FFFFFF", NAVY) +
            '  <path d="M 100 52 L 100 68 Q 100 76 93 76 Q 87 76 87 70 L 91 73" stroke="#E6EEF3" stroke-width="3.5" '
            'fill="none" stroke-linecap="round" stroke-linejoin="round"/>\n'
            '  <path d="M 60 128 Q 66 118 72 128 M 132 124 Q 138 114 144 124" stroke="#FFFFFF" stroke-width="3" '
            'fill="none" stroke-linecap="round"/>\n'
            '  <circle cx="62" cy="108" r="3.5" fill="#FFFFFF"/><circle cx="142" cy="104" r="3" fill="#FFFFFF"/>\n'
            '  <circle cx="54" cy="94" r="2.2" fill="#FFFFFF"/>\n')


def keen_angler():
    return (star(72, 62, 22, 9.5, LIGHT_GOLD) +
            f'  <path d="M 150 40 Q 162 80 146 108" stroke="#FFFFFF" stroke-width="1.8" fill="none"/>\n'
            f'  <path d="M 56 142 L 150 40" stroke="{WOOD}" stroke-width="7" stroke-linecap="round"/>\n'
            f'  <path d="M 56 142 L 78 118" stroke="{CORK}" stroke-width="10" stroke-linecap="round"/>\n'
            f'  <path d="M 120 72 L 150 40" stroke="{DARK_WOOD}" stroke-width="4" stroke-linecap="round"/>\n'
            f'  <circle cx="86" cy="116" r="11" fill="{STEEL}" stroke="{DARK_IRON}" stroke-width="3"/>\n'
            f'  <path d="M 86 116 L 96 124" stroke="{DARK_IRON}" stroke-width="3" stroke-linecap="round"/>\n'
            f'  <circle cx="86" cy="116" r="3" fill="{DARK_IRON}"/>\n'
            f'  <path d="M 138 108 A 8 8 0 0 1 154 108 Z" fill="{RED}"/>\n'
            f'  <path d="M 138 108 A 8 8 0 0 0 154 108 Z" fill="#FFFFFF"/>\n'
            f'  <circle cx="146" cy="108" r="8" fill="none" stroke="{NAVY}" stroke-width="2"/>\n'
            f'  <path d="M 128 122 Q 146 114 164 122" stroke="#FFFFFF" stroke-width="2.5" fill="none" '
            f'stroke-linecap="round"/>\n'
            + sparkle(96, 50, 7, "#FFFFFF") + sparkle(44, 92, 5, "#FFFFFF"))


def golden_luck():
    return (f'  <circle cx="102" cy="94" r="46" fill="{DARK_GOLD}"/>\n'
            f'  <circle cx="100" cy="90" r="46" fill="{LIGHT_GOLD}" stroke="{DARK_GOLD}" stroke-width="4"/>\n'
            f'  <circle cx="100" cy="90" r="37" fill="none" stroke="{AMBER}" stroke-width="3" '
            f'stroke-dasharray="6 4"/>\n'
            + fish_shape("translate(100 92) scale(0.78)", GOLD, "#F39C34", "#FFF1C4", "#8A4F0A")
            + sparkle(52, 52, 10, "#FFFFFF") + sparkle(150, 128, 8, "#FFFFFF") + sparkle(148, 50, 6, "#FFF1C4"))


def cube(cx, cy, s, top, left, right, outline):
    h = s * 0.5
    return (f'  <path d="M {cx} {cy - s} L {cx + s} {cy - h} L {cx} {cy} L {cx - s} {cy - h} Z" fill="{top}"/>\n'
            f'  <path d="M {cx - s} {cy - h} L {cx} {cy} L {cx} {cy + s} L {cx - s} {cy + h} Z" fill="{left}"/>\n'
            f'  <path d="M {cx + s} {cy - h} L {cx} {cy} L {cx} {cy + s} L {cx + s} {cy + h} Z" fill="{right}"/>\n'
            f'  <path d="M {cx} {cy - s} L {cx + s} {cy - h} L {cx + s} {cy + h} L {cx} {cy + s} L {cx - s} {cy + h} '
            f'L {cx - s} {cy - h} Z" fill="none" stroke="{outline}" stroke-width="2.5" stroke-linejoin="round"/>\n')


def first_meld():
    arrow = f'stroke="#FFFFFF" stroke-width="4" fill="none" stroke-linecap="round" stroke-linejoin="round"'
    return (cube(64, 112, 20, "#FFFFFF", "#C9EEF4", "#8FCBD6", NAVY)
            + cube(136, 112, 20, LIGHT_GOLD, GOLD, AMBER, "#8A4F0A")
            + f'  <path d="M 70 84 Q 74 64 88 60" {arrow}/>\n'
            f'  <path d="M 80 56 L 90 60 L 84 69" {arrow}/>\n'
            f'  <path d="M 130 84 Q 126 64 112 60" {arrow}/>\n'
            f'  <path d="M 120 56 L 110 60 L 116 69" {arrow}/>\n'
            + star(100, 58, 22, 11, LIGHT_GOLD, points=8, turn=-90)
            + star(100, 58, 11, 5, "#FFFFFF", points=4, turn=-90)
            + f'  <text x="100" y="124" text-anchor="middle" {FONT} font-size="26" fill="#FFFFFF">+</text>\n')


def sea_legs():
    spokes = "".join(
        f'  <path d="M {100 + 12 * math.cos(a):.1f} {80 + 12 * math.sin(a):.1f} L {100 + 46 * math.cos(a):.1f} '
        f'{80 + 46 * math.sin(a):.1f}" stroke="{WOOD}" stroke-width="6" stroke-linecap="round"/>\n'
        f'  <circle cx="{100 + 48 * math.cos(a):.1f}" cy="{80 + 48 * math.sin(a):.1f}" r="5.5" fill="{CORK}" '
        f'stroke="{DARK_WOOD}" stroke-width="2"/>\n'
        for a in (math.radians(22.5 + 45 * i) for i in range(8)))
    return (spokes +
            f'  <circle cx="100" cy="80" r="33" fill="none" stroke="{DARK_WOOD}" stroke-width="10"/>\n'
            f'  <circle cx="100" cy="80" r="33" fill="none" stroke="{WOOD}" stroke-width="6"/>\n'
            f'  <circle cx="100" cy="80" r="12" fill="{CORK}" stroke="{DARK_WOOD}" stroke-width="3"/>\n'
            f'  <circle cx="100" cy="80" r="4" fill="{DARK_WOOD}"/>\n'
            f'  <path d="M 44 126 Q 53 118 62 126 T 80 126 T 98 126 T 116 126 T 134 126 T 152 126 T 158 124 '
            f'L 150 140 L 50 140 Z" fill="{NAVY}" fill-opacity="0.55"/>\n'
            f'  <path d="M 44 126 Q 53 118 62 126 T 80 126 T 98 126 T 116 126 T 134 126 T 152 126" '
            f'stroke="#FFFFFF" stroke-width="4" fill="none" stroke-linecap="round"/>\n'
            f'  <path d="M 58 138 Q 67 130 76 138 T 94 138 T 112 138 T 130 138 T 142 138" '
            f'stroke="{SKY}" stroke-width="3" fill="none" stroke-linecap="round"/>\n')


def first_trade():
    arrow = 'stroke-width="5" fill="none" stroke-linecap="round" stroke-linejoin="round"'
    return (f'  <path d="M 66 62 Q 100 34 134 62" stroke="{LIGHT_GOLD}" {arrow}/>\n'
            f'  <path d="M 122 60 L 135 63 L 136 50" stroke="{LIGHT_GOLD}" {arrow}/>\n'
            f'  <path d="M 134 124 Q 100 150 66 124" stroke="#FFFFFF" {arrow}/>\n'
            f'  <path d="M 78 126 L 65 123 L 64 136" stroke="#FFFFFF" {arrow}/>\n'
            f'  <circle cx="70" cy="96" r="22" fill="{DARK_GOLD}"/>\n'
            f'  <circle cx="68" cy="93" r="22" fill="{LIGHT_GOLD}" stroke="{DARK_GOLD}" stroke-width="3"/>\n'
            f'  <circle cx="68" cy="93" r="15" fill="none" stroke="{AMBER}" stroke-width="2.5"/>\n'
            + star(68, 93, 9, 4, AMBER) +
            f'  <rect x="112" y="76" width="40" height="36" rx="3" fill="{WOOD}" stroke="{DARK_WOOD}" '
            f'stroke-width="3"/>\n'
            f'  <path d="M 112 88 L 152 88 M 112 100 L 152 100" stroke="{DARK_WOOD}" stroke-width="2"/>\n'
            f'  <path d="M 115 79 L 149 109 M 149 79 L 115 109" stroke="{CORK}" stroke-width="4" '
            f'stroke-linecap="round"/>\n')


def cannon(transform):
    return (f'  <g transform="{transform}">\n'
            f'    <circle cx="-44" cy="0" r="7" fill="{DARK_IRON}"/>\n'
            f'    <path d="M -40 -12 L 34 -8 L 34 8 L -40 12 Q -44 0 -40 -12 Z" fill="{IRON}" stroke="{DEEP}" '
            f'stroke-width="2.5" stroke-linejoin="round"/>\n'
            f'    <path d="M -36 -8 L 30 -5" stroke="{STEEL}" stroke-width="2.5" stroke-linecap="round"/>\n'
            f'    <rect x="32" y="-11" width="10" height="22" rx="2" fill="{DARK_IRON}" stroke="{DEEP}" '
            f'stroke-width="2"/>\n'
            f'    <rect x="-24" y="-12" width="6" height="24" fill="{GOLD}"/>\n'
            f'    <rect x="8" y="-10" width="5" height="20" fill="{GOLD}"/>\n'
            f'  </g>\n')


def first_battle():
    ball = (lambda x, y: f'  <circle cx="{x}" cy="{y}" r="9" fill="{IRON}" stroke="{DEEP}" stroke-width="2"/>\n'
            f'  <circle cx="{x - 3}" cy="{y - 3}" r="2.5" fill="{STEEL}"/>\n')
    puff = (lambda x, y: f'  <circle cx="{x}" cy="{y}" r="9" fill="#FFFFFF"/>'
            f'<circle cx="{x + 8}" cy="{y - 6}" r="7" fill="#FFFFFF"/><circle cx="{x - 6}" cy="{y - 8}" r="6" '
            f'fill="#FFFFFF"/>\n')
    return (puff(136, 50) + puff(62, 50) + star(136, 50, 8, 3.5, GOLD, points=6) + star(62, 50, 8, 3.5, GOLD, points=6)
            + cannon("translate(100 96) rotate(-128)") + cannon("translate(100 96) rotate(-52)")
            + ball(90, 130) + ball(110, 130) + ball(100, 115))


def builder():
    rows = []
    for i, y in enumerate(range(70, 136, 11)):
        offset = 0 if i % 2 == 0 else 9
        rows.append(f'  <path d="M 62 {y} L 120 {y}" stroke="{DARK_RED}" stroke-width="1.8"/>\n')
        for x in range(62 + offset + 18, 120, 18):
            rows.append(f'  <path d="M {x} {y} L {x} {y + 11}" stroke="{DARK_RED}" stroke-width="1.8"/>\n')
    return (f'  <path d="M 62 140 L 62 58 L 56 58 L 56 44 L 66 44 L 66 52 L 76 52 L 76 44 L 86 44 L 86 52 L 96 52 '
            f'L 96 44 L 106 44 L 106 52 L 116 52 L 116 44 L 126 44 L 126 58 L 120 58 L 120 140 Z" fill="{RED}"/>\n'
            + "".join(rows) +
            f'  <path d="M 62 140 L 62 58 L 56 58 L 56 44 L 66 44 L 66 52 L 76 52 L 76 44 L 86 44 L 86 52 L 96 52 '
            f'L 96 44 L 106 44 L 106 52 L 116 52 L 116 44 L 126 44 L 126 58 L 120 58 L 120 140 Z" fill="none" '
            f'stroke="{DARK_RED}" stroke-width="3" stroke-linejoin="round"/>\n'
            f'  <path d="M 80 140 L 80 118 Q 91 106 102 118 L 102 140 Z" fill="{NAVY}"/>\n'
            f'  <rect x="84" y="74" width="14" height="18" rx="7" fill="{NAVY}"/>\n'
            f'  <g transform="translate(142 98) rotate(28)">\n'
            f'    <rect x="-4.5" y="-26" width="9" height="62" rx="3" fill="{WOOD}" stroke="{DARK_WOOD}" '
            f'stroke-width="2"/>\n'
            f'    <rect x="-20" y="-40" width="40" height="18" rx="3" fill="{STEEL}" stroke="{DARK_IRON}" '
            f'stroke-width="2.5"/>\n'
            f'    <rect x="-18" y="-38" width="36" height="5" rx="2" fill="#E6EEF3"/>\n'
            f'  </g>\n'
            + sparkle(146, 140, 7, "#FFFFFF") + sparkle(44, 72, 6, "#FFFFFF"))


def item_drawing(path, transform):
    """An item picture (a 128 x 128 drawing under ../pictures/) placed on the
    medal without its comment and its floor shadow, so a medal shows the very
    boat or fish the player holds."""
    with open(os.path.join(HERE, "..", "pictures", path), encoding="ascii") as source:
        text = source.read()
    inner = text[text.index(">", text.index("<svg")) + 1:text.rindex("</svg>")]
    kept = [line for line in inner.strip("\n").split("\n")
            if line.strip() and "<!--" not in line and 'fill-opacity="0.18"' not in line]
    return f'  <g transform="{transform}">\n' + "".join(f"  {line}\n" for line in kept) + "  </g>\n"


def waves(y, colour="#FFFFFF", width=4):
    return (f'  <path d="M 46 {y} Q 55 {y - 8} 64 {y} T 82 {y} T 100 {y} T 118 {y} T 136 {y} T 154 {y}" '
            f'stroke="{colour}" stroke-width="{width}" fill="none" stroke-linecap="round"/>\n')


def ten_catches():
    fish, cords = [], []
    for turn, path in ((-52, "fishes/perch.svg"), (-128, "fishes/15-salmon.svg"), (-90, "fishes/trout.svg")):
        angle = math.radians(turn)
        head_x, head_y = 100 - 12 * math.cos(angle), 52 - 12 * math.sin(angle)
        cx, cy = head_x - 30 * math.cos(angle), head_y - 30 * math.sin(angle)
        cords.append(f"M 100 54 L {head_x - 4 * math.cos(angle):.1f} {head_y - 4 * math.sin(angle):.1f}")
        fish.append(item_drawing(path, f"translate({cx:.1f} {cy:.1f}) rotate({turn}) scale(0.56) translate(-68 -66)"))
    return (f'  <path d="M 100 30 L 100 46 {" ".join(cords)}" stroke="{WHITE}" stroke-width="3" fill="none" '
            f'stroke-linecap="round"/>\n'
            + "".join(fish) +
            f'  <circle cx="100" cy="50" r="6" fill="none" stroke="{STEEL}" stroke-width="3.5"/>\n'
            f'  <circle cx="146" cy="122" r="17" fill="{DARK_GOLD}"/>\n'
            f'  <circle cx="144" cy="119" r="17" fill="{LIGHT_GOLD}" stroke="{DARK_GOLD}" stroke-width="3"/>\n'
            f'  <text x="144" y="127" text-anchor="middle" {FONT} font-size="20" fill="{NAVY}">10</text>\n'
            + sparkle(54, 120, 6, WHITE) + sparkle(146, 60, 5, WHITE))


def rowing_boat():
    return (item_drawing("constructs/boat.svg", "translate(42 34) scale(0.9)")
            + waves(128) + sparkle(150, 50, 7, WHITE) + sparkle(52, 52, 5, WHITE))


def motor_boat():
    return (f'  <path d="M 40 104 L 70 104 M 34 114 L 60 114" stroke="{WHITE}" stroke-width="3.5" '
            f'stroke-linecap="round"/>\n'
            + item_drawing("constructs/motor-boat.svg", "translate(44 28) scale(0.9)")
            + waves(128) + star(150, 54, 9, 4, LIGHT_GOLD))


def anchor(cx, top, size, fill, outline):
    s = size / 100.0
    d = (f"M {cx - 5 * s:.1f} {top + 18 * s:.1f} L {cx + 5 * s:.1f} {top + 18 * s:.1f} L {cx + 5 * s:.1f} "
         f"{top + 86 * s:.1f} Q {cx + 26 * s:.1f} {top + 82 * s:.1f} {cx + 34 * s:.1f} {top + 62 * s:.1f} "
         f"L {cx + 26 * s:.1f} {top + 60 * s:.1f} L {cx + 42 * s:.1f} {top + 48 * s:.1f} L {cx + 44 * s:.1f} "
         f"{top + 68 * s:.1f} L {cx + 38 * s:.1f} {top + 64 * s:.1f} Q {cx + 28 * s:.1f} {top + 96 * s:.1f} {cx:.1f} "
         f"{top + 100 * s:.1f} Q {cx - 28 * s:.1f} {top + 96 * s:.1f} {cx - 38 * s:.1f} {top + 64 * s:.1f} "
         f"L {cx - 44 * s:.1f} {top + 68 * s:.1f} L {cx - 42 * s:.1f} {top + 48 * s:.1f} L {cx - 26 * s:.1f} "
         f"{top + 60 * s:.1f} L {cx - 34 * s:.1f} {top + 62 * s:.1f} Q {cx - 26 * s:.1f} {top + 82 * s:.1f} "
         f"{cx - 5 * s:.1f} {top + 86 * s:.1f} Z")
    return (f'  <path d="{d}" fill="{fill}" stroke="{outline}" stroke-width="3" stroke-linejoin="round"/>\n'
            f'  <rect x="{cx - 20 * s:.1f}" y="{top + 24 * s:.1f}" width="{40 * s:.1f}" height="{9 * s:.1f}" '
            f'rx="{3 * s:.1f}" fill="{fill}" stroke="{outline}" stroke-width="3"/>\n'
            f'  <circle cx="{cx}" cy="{top + 9 * s:.1f}" r="{9 * s:.1f}" fill="none" stroke="{outline}" '
            f'stroke-width="{9 * s:.1f}"/>\n'
            f'  <circle cx="{cx}" cy="{top + 9 * s:.1f}" r="{9 * s:.1f}" fill="none" stroke="{fill}" '
            f'stroke-width="{4 * s:.1f}"/>\n')


def home_port():
    houses = "".join(
        f'  <path d="M {x} 92 L {x} {y} L {x + w / 2} {y - 12} L {x + w} {y} L {x + w} 92 Z" fill="{colour}" '
        f'stroke="{NAVY}" stroke-width="2.5" stroke-linejoin="round"/>\n'
        f'  <path d="M {x - 2} {y + 1} L {x + w / 2} {y - 13} L {x + w + 2} {y + 1}" stroke="{RED}" '
        f'stroke-width="4" fill="none" stroke-linecap="round" stroke-linejoin="round"/>\n'
        f'  <rect x="{x + w / 2 - 4}" y="{y + 8}" width="8" height="9" fill="#FFE8A3" stroke="{NAVY}" '
        f'stroke-width="1.5"/>\n'
        for x, y, w, colour in ((44, 62, 26, "#F4FBFC"), (126, 58, 30, "#FFE8A3"), (72, 54, 24, CORK)))
    return (houses
            + f'  <rect x="40" y="90" width="120" height="10" fill="{WOOD}" stroke="{DARK_WOOD}" stroke-width="2.5"/>\n'
            + f'  <path d="M 58 100 L 58 114 M 100 100 L 100 114 M 142 100 L 142 114" stroke="{DARK_WOOD}" '
            f'stroke-width="5"/>\n'
            + waves(118, SKY, 3)
            + anchor(100, 50, 86, LIGHT_GOLD, NAVY))


def first_voyage():
    points = "".join(star(100, 88, 44 if i % 2 == 0 else 30, 9, LIGHT_GOLD if i % 2 == 0 else WHITE, points=4,
                          turn=-90.0 + 45 * (i % 2)) for i in (1, 0))
    return (f'  <circle cx="100" cy="88" r="48" fill="{NAVY}" fill-opacity="0.35"/>\n'
            f'  <circle cx="100" cy="88" r="40" fill="none" stroke="{WHITE}" stroke-width="3" '
            f'stroke-dasharray="3 6.4"/>\n'
            + points +
            f'  <path d="M 100 44 L 109 88 L 100 88 Z" fill="{RED}"/><path d="M 100 132 L 91 88 L 100 88 Z" '
            f'fill="{DARK_IRON}"/>\n'
            f'  <circle cx="100" cy="88" r="7" fill="{WHITE}" stroke="{NAVY}" stroke-width="3"/>\n'
            f'  <text x="100" y="40" text-anchor="middle" {FONT} font-size="15" fill="{WHITE}">N</text>\n'
            f'  <path d="M 46 126 Q 62 114 74 122" stroke="{WHITE}" stroke-width="3" fill="none" '
            f'stroke-linecap="round" stroke-dasharray="5 5"/>\n'
            f'  <path d="M 140 50 L 152 62 M 152 50 L 140 62" stroke="{RED}" stroke-width="4" stroke-linecap="round"/>\n')


def laurel(side):
    """A laurel branch curving up the left (side -1) or right (side 1) of the cup."""
    leaves = []
    for i in range(6):
        a = math.radians(118 + 17 * i)
        x, y = 100 - side * 46 * math.cos(a) * -1, 92 + 46 * math.sin(a)
        x = 100 + side * abs(46 * math.cos(a))
        tilt = math.degrees(a) + 90 if side < 0 else 90 - math.degrees(a)
        for offset in (-16, 16):
            leaves.append(f'  <ellipse cx="{x:.1f}" cy="{y:.1f}" rx="4.5" ry="10" fill="#7CC46A" stroke="#2E7D4F" '
                          f'stroke-width="1.6" transform="rotate({tilt + offset * side:.1f} {x:.1f} {y:.1f}) '
                          f'translate({offset * 0.45:.1f} -6)"/>\n')
    arc = f"M 100 {92 + 46:.0f} A 46 46 0 0 {1 if side < 0 else 0} {100 + side * 44:.0f} 74"
    return f'  <path d="{arc}" stroke="#2E7D4F" stroke-width="3" fill="none" stroke-linecap="round"/>\n' + "".join(leaves)


def first_battle_won():
    return (laurel(-1) + laurel(1)
            + f'  <path d="M 72 48 L 128 48 L 126 62 Q 122 96 100 102 Q 78 96 74 62 Z" fill="{LIGHT_GOLD}" '
            f'stroke="{DARK_GOLD}" stroke-width="3" stroke-linejoin="round"/>\n'
            f'  <path d="M 74 56 Q 54 56 58 72 Q 62 84 78 84 M 126 56 Q 146 56 142 72 Q 138 84 122 84" '
            f'stroke="{DARK_GOLD}" stroke-width="5" fill="none" stroke-linecap="round"/>\n'
            f'  <path d="M 80 54 L 84 54 Q 84 84 98 94" stroke="{WHITE}" stroke-width="3" fill="none" '
            f'stroke-opacity="0.7" stroke-linecap="round"/>\n'
            f'  <path d="M 92 100 L 108 100 L 110 114 L 90 114 Z" fill="{GOLD}" stroke="{DARK_GOLD}" '
            f'stroke-width="3" stroke-linejoin="round"/>\n'
            f'  <rect x="78" y="114" width="44" height="12" rx="3" fill="{WOOD}" stroke="{DARK_WOOD}" '
            f'stroke-width="3"/>\n'
            + star(100, 70, 13, 6, AMBER))


def price_tag(transform, face, string):
    return (f'  <g transform="{transform}">\n'
            f'    <path d="M -40 -20 L 24 -20 L 44 0 L 24 20 L -40 20 Q -44 20 -44 16 L -44 -16 Q -44 -20 -40 -20 Z" '
            f'fill="{face}" stroke="{NAVY}" stroke-width="3" stroke-linejoin="round"/>\n'
            f'    <circle cx="26" cy="0" r="5" fill="{TEAL}" stroke="{NAVY}" stroke-width="2.5"/>\n'
            f'    <path d="M 26 0 Q 44 -22 60 -10" stroke="{string}" stroke-width="3" fill="none" '
            f'stroke-linecap="round"/>\n'
            f'    <path d="M -34 -8 L 10 -8 M -34 4 L 0 4" stroke="{TEAL}" stroke-width="4" stroke-linecap="round"/>\n'
            f'  </g>\n')


def coin(cx, cy, r):
    return (f'  <circle cx="{cx + 2}" cy="{cy + 3}" r="{r}" fill="{DARK_GOLD}"/>\n'
            f'  <circle cx="{cx}" cy="{cy}" r="{r}" fill="{LIGHT_GOLD}" stroke="{DARK_GOLD}" stroke-width="3"/>\n'
            f'  <circle cx="{cx}" cy="{cy}" r="{r * 0.68:.1f}" fill="none" stroke="{AMBER}" stroke-width="2.5"/>\n'
            + star(cx, cy, r * 0.42, r * 0.18, AMBER))


def first_listing():
    return (price_tag("translate(96 78) rotate(-24)", WHITE, LIGHT_GOLD)
            + coin(128, 116, 17) + coin(98, 124, 13)
            + sparkle(56, 114, 7, WHITE) + sparkle(148, 48, 6, WHITE))


def tier_three():
    shield = "M 100 40 L 138 52 L 136 92 Q 132 122 100 136 Q 68 122 64 92 L 62 52 Z"
    return (f'  <path d="{shield}" fill="{DEEP}" transform="translate(0 4)"/>\n'
            f'  <path d="{shield}" fill="{NAVY}" stroke="{LIGHT_GOLD}" stroke-width="5" stroke-linejoin="round"/>\n'
            f'  <text x="100" y="118" text-anchor="middle" {FONT} font-size="62" fill="{WHITE}">3</text>\n'
            + star(62, 46, 13, 5.5, LIGHT_GOLD) + star(100, 30, 15, 6.5, LIGHT_GOLD) + star(138, 46, 13, 5.5, LIGHT_GOLD))


def secret_eel():
    return (f'  <circle cx="100" cy="90" r="50" fill="{DEEP}" fill-opacity="0.55"/>\n'
            + item_drawing("fishes/eel.svg", "translate(100 90) rotate(-12) scale(0.82) translate(-64 -66)")
            + sparkle(60, 58, 8, LIGHT_GOLD) + sparkle(142, 118, 7, LIGHT_GOLD) + sparkle(140, 56, 5, WHITE)
            + f'  <circle cx="70" cy="126" r="2.5" fill="{WHITE}"/><circle cx="132" cy="84" r="2" fill="{WHITE}"/>\n')


def secret_unknown():
    """The secret medal before it is earned keeps its secret: a question mark."""
    return (f'  <circle cx="100" cy="90" r="50" fill="{DEEP}" fill-opacity="0.55"/>\n'
            f'  <text x="100" y="122" text-anchor="middle" {FONT} font-size="88" fill="{WHITE}">?</text>\n'
            + sparkle(60, 58, 8, WHITE) + sparkle(142, 118, 7, WHITE))


def grey(svg):
    """The not-earned look: every colour turned into a dim, slightly cold grey."""
    def dim(match):
        r, g, b = (int(match.group(1)[i:i + 2], 16) for i in (0, 2, 4))
        v = 62 + (0.299 * r + 0.587 * g + 0.114 * b) / 255.0 * 136
        return "#{:02X}{:02X}{:02X}".format(round(v - 6), round(v), round(v + 5))
    return re.sub(r"#([0-9A-Fa-f]{6})", dim, svg)


def write(path, width, height, comment, body):
    with open(path, "w", encoding="ascii") as out:
        out.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
                  f'viewBox="0 0 {width} {height}">\n  <!-- {comment} -->\n{body}</svg>\n')


# --- Cities ----------------------------------------------------------------

SHIELD = "M 14 8 L 114 8 L 114 66 Q 114 104 64 122 Q 14 104 14 66 Z"


def windows(points, fill="#FFE8A3"):
    return "".join(f'<rect x="{x}" y="{y}" width="3" height="4" fill="{fill}"/>' for x, y in points)


def alderon_skyline(ink):
    return (f'  <path d="M 22 62 L 22 46 L 30 38 L 38 46 L 38 62 Z M 36 62 L 36 50 L 44 42 L 52 50 L 52 62 Z '
            f'M 50 62 L 50 48 L 57 40 L 64 48 L 64 62 Z" fill="{ink}"/>\n'
            f'  <path d="M 82 62 L 86 28 L 96 28 L 100 62 Z" fill="#FFFFFF" stroke="{ink}" stroke-width="2"/>\n'
            f'  <path d="M 84.5 40 L 97.5 40 L 98.5 48 L 83.5 48 Z" fill="{RED}"/>\n'
            f'  <rect x="84" y="18" width="14" height="10" fill="#FFE8A3" stroke="{ink}" stroke-width="2"/>\n'
            f'  <path d="M 82 18 L 91 11 L 100 18 Z" fill="{ink}"/>\n'
            f'  <path d="M 98 22 L 110 18 L 110 26 Z" fill="#FFE8A3" fill-opacity="0.8"/>\n'
            f'  {windows([(28, 52), (42, 54), (56, 52)])}\n')


def cudworth_skyline(ink):
    return (f'  <path d="M 20 62 L 20 46 L 28 40 L 28 46 L 36 40 L 36 46 L 44 40 L 44 62 Z" fill="{ink}"/>\n'
            f'  <path d="M 52 62 L 52 32 L 56 24 L 60 32 L 60 62 Z" fill="{ink}"/>\n'
            f'  <circle cx="56" cy="38" r="3.5" fill="#FFE8A3"/>\n'
            f'  <path d="M 64 62 L 64 48 L 80 48 L 80 62 Z" fill="{ink}"/>\n'
            f'  <path d="M 86 62 L 86 22 M 86 24 L 106 24 M 86 30 L 94 24 M 102 24 L 102 40" stroke="{ink}" '
            f'stroke-width="3" fill="none"/>\n'
            f'  <rect x="98" y="40" width="8" height="6" fill="{ink}"/>\n'
            f'  {windows([(24, 52), (32, 52), (38, 52), (68, 52), (74, 52)])}\n')


def fengxiang_skyline(ink):
    tiers = "".join(
        f'  <path d="M {64 - w} {y} Q {64 - w + 4} {y - 3} {64 - w + 6} {y - 6} L {64 + w - 6} {y - 6} '
        f'Q {64 + w - 4} {y - 3} {64 + w} {y} Z" fill="{ink}"/>\n'
        f'  <rect x="{64 - w + 8}" y="{y}" width="{2 * w - 16}" height="7" fill="{ink}"/>\n'
        for w, y in ((20, 55), (16, 43), (12, 31)))
    return (f'  <path d="M 18 62 L 18 52 Q 24 50 26 46 L 40 46 Q 42 50 48 52 L 48 62 Z" fill="{ink}"/>\n'
            f'  <path d="M 82 62 L 82 54 Q 88 52 90 48 L 104 48 Q 106 52 112 54 L 112 62 Z" fill="{ink}"/>\n'
            + tiers +
            f'  <path d="M 64 17 L 64 25" stroke="{ink}" stroke-width="2.5"/>\n'
            f'  <rect x="52" y="55" width="24" height="7" fill="{ink}"/>\n'
            f'  {windows([(62, 57), (30, 54), (94, 55)], "#FFD56B")}\n')


def tijuana_skyline(ink):
    return (f'  <path d="M 42 62 L 42 30 L 46 24 L 50 30 L 50 62 Z M 78 62 L 78 30 L 82 24 L 86 30 L 86 62 Z" '
            f'fill="{ink}"/>\n'
            f'  <path d="M 50 62 L 50 44 Q 50 30 64 30 Q 78 30 78 44 L 78 62 Z" fill="{ink}"/>\n'
            f'  <path d="M 64 30 L 64 20 M 60 24 L 68 24" stroke="{ink}" stroke-width="2.5"/>\n'
            f'  <path d="M 60 62 L 60 52 Q 64 46 68 52 L 68 62 Z" fill="#FFE8A3"/>\n'
            f'  <path d="M 22 62 L 22 50 L 36 50 L 36 62 Z M 102 62 L 102 54 L 110 54 L 110 62 Z" fill="{ink}"/>\n'
            f'  <path d="M 98 62 Q 96 46 100 36" stroke="{ink}" stroke-width="3" fill="none"/>\n'
            f'  <path d="M 100 36 Q 92 32 88 39 Q 95 34 100 36 Q 103 29 110 32 Q 103 32 100 36 Q 102 41 107 44 '
            f'Q 99 41 100 36 Q 93 38 92 45 Q 95 40 100 36 Z" fill="{ink}" stroke="{ink}" stroke-width="1.5"/>\n'
            f'  {windows([(45, 34), (81, 34), (27, 54)])}\n')


def city(code, name, colour, dark, skyline):
    ink = NAVY
    return (f'  <path d="{SHIELD}" fill="{DEEP}" transform="translate(0 3)"/>\n'
            f'  <path d="{SHIELD}" fill="{colour}"/>\n'
            f'  <path d="M 14 8 L 114 8 L 114 30 Q 64 22 14 30 Z" fill="#FFFFFF" fill-opacity="0.18"/>\n'
            f'  <path d="M 20 14 L 108 14 L 108 66 Q 108 99 64 115 Q 20 99 20 66 Z" fill="none" stroke="{GOLD}" '
            f'stroke-width="1.5" stroke-opacity="0.9"/>\n'
            + skyline(ink) +
            f'  <path d="M 14 62 L 114 62 L 114 66 Q 114 78 110 86 L 18 86 Q 14 78 14 66 Z" fill="{TEAL}"/>\n'
            f'  <path d="M 16 68 Q 22 64 28 68 T 40 68 T 52 68 T 64 68 T 76 68 T 88 68 T 100 68 T 112 68" '
            f'stroke="#FFFFFF" stroke-width="2.5" fill="none" stroke-linecap="round"/>\n'
            f'  <path d="M 18 86 L 110 86 Q 100 108 64 122 Q 28 108 18 86 Z" fill="{dark}"/>\n'
            f'  <rect x="32" y="78" width="64" height="30" rx="7" fill="{NAVY}" stroke="#FFFFFF" stroke-width="2.5"/>\n'
            f'  <text x="64" y="102" text-anchor="middle" {FONT} font-size="24" fill="#FFFFFF">{code}</text>\n'
            f'  <path d="{SHIELD}" fill="none" stroke="{NAVY}" stroke-width="4" stroke-linejoin="round"/>\n')


# Medals whose "not earned" drawing hides what they are: (what, label, emblem).
SECRET = {"secret-eel": ("a question mark that keeps the secret", "SECRET", secret_unknown)}


def main():
    os.makedirs(ACHIEVEMENTS, exist_ok=True)
    medals = [
        ("first-catch", "FIRST CATCH", "a fish on the hook", first_catch),
        ("keen-angler", "KEEN ANGLER", "a fishing rod and a star", keen_angler),
        ("golden-luck", "GOLDEN LUCK", "a golden carp on a gold coin", golden_luck),
        ("first-meld", "CRAFTSMAN", "two items fusing into one", first_meld),
        ("sea-legs", "SEA LEGS", "a ship's wheel over the waves", sea_legs),
        ("first-trade", "TRADER", "a coin and a crate changing hands", first_trade),
        ("first-battle", "INTO BATTLE", "crossed cannons firing", first_battle),
        ("builder", "BUILDER", "a hammer at a brick tower", builder),
        ("ten-catches", "TEN CATCHES", "three fish on a stringer and a gold 10", ten_catches),
        ("rowing-boat", "ROWING BOAT", "the rowing boat on the waves", rowing_boat),
        ("motor-boat", "MOTOR BOAT", "the motor boat cutting the waves", motor_boat),
        ("home-port", "HOME PORT", "a gold anchor before the harbour houses", home_port),
        ("first-voyage", "FIRST VOYAGE", "a compass rose and a dotted course", first_voyage),
        ("first-battle-won", "VICTORY", "a gold cup in a laurel wreath", first_battle_won),
        ("first-listing", "FIRST LISTING", "a price tag and gold coins", first_listing),
        ("tier-3", "TIER 3", "a shield marked 3 under three stars", tier_three),
        ("secret-eel", "SECRET EEL", "a glowing eel in the dark deep", secret_eel),
    ]
    for code, label, what, emblem in medals:
        body = medal(label, emblem())
        write(os.path.join(ACHIEVEMENTS, f"{code}.svg"), 200, 200, f"Achievement (earned): {what}.", body)
        hidden = SECRET.get(code)
        write(os.path.join(ACHIEVEMENTS, f"{code}-na.svg"), 200, 200,
              f"Achievement (not earned yet): {hidden[0] if hidden else what}.",
              grey(medal(hidden[1], hidden[2]()) if hidden else body))
    cities = [
        ("AL", "Alderon", "#7BC6A4", "#2E9E6A", alderon_skyline, "houses and a lighthouse"),
        ("CU", "Cudworth", "#F0A46A", "#C8692A", cudworth_skyline, "warehouses, a clock tower and a crane"),
        ("FE", "Fengxiang", "#EE8E86", "#B8322A", fengxiang_skyline, "a pagoda between curved roofs"),
        ("TI", "Tijuana", "#B7A3E8", "#7459C4", tijuana_skyline, "a domed church with two towers and a palm"),
    ]
    for code, name, colour, dark, skyline, what in cities:
        write(os.path.join(ICONS, f"city-{code}.svg"), 128, 128, f"City emblem: {name}, {what}.",
              city(code, name, colour, dark, skyline))


if __name__ == "__main__":
    main()
