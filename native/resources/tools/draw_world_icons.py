#!/usr/bin/env python3
"""Writes the SVG drawings of the world's menu icons, buttons and construct
pictures under ../pictures/:

- icons/Can<Command>.svg and their "-non-active" (or "-disabled") twins: the
  map menus' round buttons, navy when the command is allowed and grey when it
  is not (the same badge as the top bar's buttons);
- icons/CanEmbark<Place>.svg: the embark buttons, one per place;
- icons/al.svg, cu.svg, fe.svg, ti.svg: the ore nuggets, served (manifest.txt)
  under their own names, as icons/Al.png etc. and under the code of the city
  whose mine produces them (icons/AL.png etc.); and icons/level-up-arrow.svg;
- buttons/back.svg, forward.svg, auto.svg, random.svg, equip.svg;
- constructs/: the two boats of the battle report, every facility at every
  level, the ores, the mixed cargo and the research pictures.

Rerun after editing:

    python3 native/resources/tools/draw_world_icons.py
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
PICTURES = os.path.join(HERE, "..", "pictures")

NAVY, DEEP, TEAL, SKY, WHITE, RING = "#004A5B", "#002A35", "#1F8A99", "#8FE8F7", "#FFFFFF", "#477B84"
GREY, DARK_GREY, LIGHT_GREY = "#8695A0", "#5F7482", "#C9D3DA"
LINE, GOLD, RED, GREEN, DARK_GREEN = "#1E3A44", "#F2B84B", "#D64541", "#2E9E6A", "#1B6B47"
WOOD, DARK_WOOD, LIGHT_WOOD, STONE = "#B8763F", "#5B3A29", "#C98B52", "#C9D3DA"
FONT = 'font-family="Open Sans" font-weight="bold"'
# ore: (dark, body, light)
ORES = {"al": ("#5F7482", "#7F93A2", "#E6EEF3"), "cu": ("#7E3D18", "#D0743E", "#F5B98A"),
        "fe": ("#4E2F24", "#8C5B47", "#C9A18F"), "ti": ("#4B4778", "#8C88BE", "#D6D3F0")}


def write(path, width, height, comment, body, tool="draw_world_icons.py"):
    full = os.path.join(PICTURES, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="ascii", newline="\n") as out:
        out.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
                  f'viewBox="0 0 {width} {height}">\n  <!-- {comment} Written by {tool}. -->\n'
                  f'{body}</svg>\n')


# --- round menu buttons (60 x 60) ---------------------------------------------

def badge(active):
    shade, face, ring = (DEEP, NAVY, RING) if active else ("#3B4A52", DARK_GREY, GREY)
    return (f'  <circle cx="30" cy="31.5" r="28" fill="{shade}"/>\n'
            f'  <circle cx="30" cy="30" r="27" fill="{face}" stroke="{ring}" stroke-width="3"/>\n')


def glyph_colours(active):
    return (SKY, WHITE, GOLD) if active else (LIGHT_GREY, "#E1E7EA", "#A9B3BA")


def plus(cx, cy, active):
    _, _, accent = glyph_colours(active)
    return (f'  <circle cx="{cx}" cy="{cy}" r="8" fill="{accent}" stroke="{LINE}" stroke-width="1.5"/>\n'
            f'  <path d="M {cx - 4.5} {cy} L {cx + 4.5} {cy} M {cx} {cy - 4.5} L {cx} {cy + 4.5}" stroke="{LINE}" '
            f'stroke-width="2.4" stroke-linecap="round"/>\n')


def g_cannon(active):
    main, light, _ = glyph_colours(active)
    return (f'  <path d="M 14 32 L 40 22 Q 45 21 46 25 L 47 30 Q 47 34 42 34 L 16 40 Z" fill="{main}"/>\n'
            f'  <circle cx="16" cy="36" r="5" fill="{main}"/>\n'
            f'  <circle cx="24" cy="43" r="6" fill="none" stroke="{light}" stroke-width="3"/>\n'
            f'  <circle cx="38" cy="42" r="6" fill="none" stroke="{light}" stroke-width="3"/>\n')


def g_chest(active):
    main, light, _ = glyph_colours(active)
    return (f'  <path d="M 14 27 Q 14 17 30 17 Q 46 17 46 27 Z" fill="{main}"/>\n'
            f'  <rect x="14" y="28" width="32" height="17" rx="2" fill="{main}"/>\n'
            f'  <path d="M 14 27.5 L 46 27.5" stroke="{RING if active else GREY}" stroke-width="3"/>\n'
            f'  <rect x="27" y="24" width="6" height="8" rx="1.5" fill="{light}"/>\n')


def g_hammer(active):
    main, light, _ = glyph_colours(active)
    return (f'  <path d="M 20 42 L 36 26" stroke="{light}" stroke-width="5" stroke-linecap="round"/>\n'
            f'  <path d="M 30 16 L 44 16 L 46 24 L 40 26 L 34 22 Z" fill="{main}"/>\n'
            f'  <path d="M 38 42 L 24 26 M 21 17 Q 15 21 19 27 L 24 26 L 26 21 Q 26 15 21 17" stroke="{main}" '
            f'stroke-width="4" fill="none" stroke-linecap="round" stroke-linejoin="round"/>\n')


def g_coin(cx, cy, active):
    _, _, accent = glyph_colours(active)
    return (f'  <circle cx="{cx}" cy="{cy}" r="9" fill="{accent}" stroke="{LINE}" stroke-width="1.5"/>\n'
            f'  <text x="{cx}" y="{cy + 4.5}" text-anchor="middle" {FONT} font-size="12" fill="{LINE}">S</text>\n')


def g_transfer(active):
    main, light, _ = glyph_colours(active)
    return (f'  <rect x="12" y="30" width="14" height="14" rx="2" fill="{main}"/>\n'
            f'  <rect x="34" y="16" width="14" height="14" rx="2" fill="{main}"/>\n'
            f'  <path d="M 18 26 Q 18 18 28 18 L 30 18 M 26 14 L 30 18 L 26 22" stroke="{light}" stroke-width="3" '
            f'fill="none" stroke-linecap="round" stroke-linejoin="round"/>\n'
            f'  <path d="M 42 34 Q 42 42 32 42 L 30 42 M 34 38 L 30 42 L 34 46" stroke="{light}" stroke-width="3" '
            f'fill="none" stroke-linecap="round" stroke-linejoin="round"/>\n')


def g_pickaxe(active):
    main, light, _ = glyph_colours(active)
    return (f'  <path d="M 18 44 L 36 22" stroke="{light}" stroke-width="4.5" stroke-linecap="round"/>\n'
            f'  <path d="M 22 16 Q 36 12 46 26 Q 38 20 30 22 Q 26 18 22 16 Z" fill="{main}" stroke="{main}" '
            f'stroke-width="2" stroke-linejoin="round"/>\n')


def g_factory(active):
    main, light, _ = glyph_colours(active)
    return (f'  <path d="M 12 44 L 12 28 L 20 23 L 20 28 L 28 23 L 28 28 L 36 23 L 36 28 L 44 28 L 44 14 L 48 14 '
            f'L 48 44 Z" fill="{main}"/>\n'
            f'  <rect x="16" y="33" width="5" height="5" fill="{NAVY if active else DARK_GREY}"/>'
            f'<rect x="25" y="33" width="5" height="5" fill="{NAVY if active else DARK_GREY}"/>'
            f'<rect x="34" y="33" width="5" height="5" fill="{NAVY if active else DARK_GREY}"/>\n')


def g_research(active):
    main, light, _ = glyph_colours(active)
    return (f'  <path d="M 25 14 L 35 14 M 27 14 L 27 26 L 16 42 Q 14 46 19 46 L 41 46 Q 46 46 44 42 L 33 26 '
            f'L 33 14" fill="{main}" stroke="{main}" stroke-width="2.5" stroke-linejoin="round"/>\n'
            f'  <path d="M 20 38 L 40 38 L 43 43 Q 44 45 41 45 L 19 45 Q 16 45 17 43 Z" fill="{light}"/>\n'
            f'  <circle cx="27" cy="41" r="1.8" fill="{NAVY if active else DARK_GREY}"/>\n')


def g_dismantle(active):
    main, light, _ = glyph_colours(active)
    return (f'  <rect x="13" y="30" width="14" height="14" fill="{main}"/><rect x="22" y="17" width="14" height="13" '
            f'fill="{main}" transform="rotate(-18 29 23)"/>\n'
            f'  <path d="M 34 44 L 46 20 Q 48 16 44 15" stroke="{light}" stroke-width="4.5" fill="none" '
            f'stroke-linecap="round"/>\n')


def g_upgrade(active):
    main, light, accent = glyph_colours(active)
    return (f'  <path d="M 30 13 L 45 30 L 36 30 L 36 46 L 24 46 L 24 30 L 15 30 Z" fill="{accent}" '
            f'stroke="{LINE}" stroke-width="1.5" stroke-linejoin="round"/>\n')


def g_gear(cx, cy, r, active, fill=None):
    main, _, _ = glyph_colours(active)
    pts = []
    for i in range(16):
        a = math.radians(i * 22.5)
        rr = r if i % 2 == 0 else r * 0.74
        pts.append(f"{cx + rr * math.cos(a):.1f} {cy + rr * math.sin(a):.1f}")
    return (f'  <path d="M {" L ".join(pts)} Z" fill="{fill or main}"/>\n'
            f'  <circle cx="{cx}" cy="{cy}" r="{r * 0.32:.1f}" fill="{NAVY if active else DARK_GREY}"/>\n')


def g_stop(cx, cy, active):
    return (f'  <circle cx="{cx}" cy="{cy}" r="8" fill="{RED if active else "#A9B3BA"}" stroke="{LINE}" '
            f'stroke-width="1.5"/>\n'
            f'  <rect x="{cx - 3.5}" y="{cy - 3.5}" width="7" height="7" fill="{WHITE}"/>\n')


def g_cycle(active, on):
    main, light, accent = glyph_colours(active)
    colour = accent if on else main
    return (f'  <path d="M 17 30 A 13 13 0 0 1 40 22" stroke="{colour}" stroke-width="4" fill="none" '
            f'stroke-linecap="round"/>\n'
            f'  <path d="M 43 14 L 42 25 L 32 22 Z" fill="{colour}"/>\n'
            f'  <path d="M 43 30 A 13 13 0 0 1 20 38" stroke="{colour}" stroke-width="4" fill="none" '
            f'stroke-linecap="round"/>\n'
            f'  <path d="M 17 46 L 18 35 L 28 38 Z" fill="{colour}"/>\n'
            f'  <text x="30" y="35" text-anchor="middle" {FONT} font-size="13" fill="{light}">A</text>\n')


MENU = {
    "CanEquip": ("Boat menu: equipment (a cannon).", g_cannon),
    "CanRepair": ("Boat menu: free repair (a hammer and a wrench).", g_hammer),
    "CanPayForRepair": ("Boat menu: paid repair (a hammer and a coin).",
                        lambda a: g_hammer(a) + g_coin(42, 42, a)),
    "transfer-inventory": ("Boat menu: transfer the cargo (crates changing places).", g_transfer),
    "CanAddMine": ("City menu: build a mine (a pickaxe).", lambda a: g_pickaxe(a) + plus(42, 42, a)),
    "CanAddFactory": ("City menu: build a factory.", lambda a: g_factory(a) + plus(44, 44, a)),
    "CanAddResearchCentre": ("City menu: build a research centre (a flask).",
                             lambda a: g_research(a) + plus(44, 44, a)),
    "CanDismantle": ("Facility menu: dismantle (a crowbar and loose bricks).", g_dismantle),
    "CanUpgrade": ("Facility menu: upgrade (an arrow up).", g_upgrade),
    "CanAssignNewWork": ("Facility menu: assign work (a gear and a plus).",
                         lambda a: g_gear(27, 27, 14, a) + plus(42, 42, a)),
    "CanCancelWork": ("Facility menu: cancel the work (a gear and a stop).",
                      lambda a: g_gear(27, 27, 14, a) + g_stop(42, 42, a)),
    "CanSetAutoWork": ("Facility menu: auto work is off (turning arrows).", lambda a: g_cycle(a, False)),
}
# what the "not allowed" twin of each icon is called
OFF_SUFFIX = {"transfer-inventory": "-disabled"}


def write_menu_icons():
    for name, (comment, glyph) in MENU.items():
        write(f"icons/{name}.svg", 60, 60, comment, badge(True) + glyph(True))
        off = name + OFF_SUFFIX.get(name, "-non-active")
        write(f"icons/{off}.svg", 60, 60, comment.replace(": ", ", not allowed: ", 1), badge(False) + glyph(False))
    write("icons/CanInventory-disabled.svg", 60, 60, "Boat menu, not allowed: open the cargo (a sea chest).",
          badge(False) + g_chest(False))
    write("icons/IsAutoWorkSet.svg", 60, 60, "Facility menu: auto work is on (gold turning arrows).",
          badge(True).replace(RING, GOLD) + g_cycle(True, True))


# --- embark buttons (70 x 70) -------------------------------------------------

def place_mark(place):
    if place in ("AL", "CU", "FE", "TI"):
        return (f'  <text x="35" y="33" text-anchor="middle" {FONT} font-size="18" fill="{WHITE}">{place}</text>\n')
    if place == "X":  # a palm on the beach
        return (f'  <path d="M 35 34 Q 34 24 36 15" stroke="{LIGHT_WOOD}" stroke-width="3" fill="none"/>\n'
                f'  <path d="M 36 15 Q 28 10 22 16 Q 30 13 36 15 Q 44 9 50 15 Q 42 13 36 15 Q 30 18 28 25 '
                f'Q 33 18 36 15 Q 42 18 45 25 Q 39 18 36 15 Z" fill="#7CC46A"/>\n')
    return (f'  <path d="M 31 34 L 33 14 L 37 14 L 39 34 Z" fill="{WHITE}"/>\n'  # a lighthouse
            f'  <path d="M 32 26 L 38 26 L 38.6 30 L 31.4 30 Z" fill="{RED}"/>\n'
            f'  <rect x="31" y="10" width="8" height="5" fill="{GOLD}"/>\n'
            f'  <path d="M 39 12 L 52 8 L 52 16 Z" fill="#FFF4B8" fill-opacity="0.8"/>\n')


def embark(place, name):
    body = (f'  <circle cx="35" cy="36.5" r="32" fill="{DEEP}"/>\n'
            f'  <circle cx="35" cy="35" r="31" fill="{TEAL}" stroke="{GOLD}" stroke-width="3"/>\n'
            + place_mark(place) +
            f'  <path d="M 20 42 L 50 42 L 45 50 L 25 50 Z" fill="{WHITE}"/>\n'
            f'  <path d="M 34 41 L 34 31" stroke="{WHITE}" stroke-width="2"/>\n'
            f'  <path d="M 12 55 Q 17 51 22 55 T 32 55 T 42 55 T 52 55 T 58 55" stroke="{SKY}" stroke-width="3" '
            f'fill="none" stroke-linecap="round"/>\n')
    write(f"icons/CanEmbark{name}.svg", 70, 70, f"Embark for {name}: a boat bound for its harbour.", body)


# --- ores and small icons -----------------------------------------------------

def nugget(code, dark, body, light):
    symbol = code.capitalize()
    return (f'  <path d="M 10 3 L 26 3 L 34 13 L 30 31 L 6 31 L 2 13 Z" fill="{dark}"/>\n'
            f'  <path d="M 10 2 L 26 2 L 34 12 L 30 30 L 6 30 L 2 12 Z" fill="{body}"/>\n'
            f'  <path d="M 10 2 L 26 2 L 34 12 L 2 12 Z" fill="{light}"/>\n'
            f'  <path d="M 2 12 L 6 30 L 10 12 Z M 34 12 L 30 30 L 26 12 Z" fill="{dark}" fill-opacity="0.45"/>\n'
            f'  <text x="18" y="26" text-anchor="middle" {FONT} font-size="12.5" fill="{WHITE}" stroke="{dark}" '
            f'stroke-width="0.6">{symbol}</text>\n')


def ore_heap(code, scale):
    dark, body, light = ORES[code]
    return (f'  <g transform="scale({scale})">\n'
            f'  <ellipse cx="64" cy="108" rx="50" ry="8" fill="{NAVY}" fill-opacity="0.18"/>\n'
            f'  <path d="M 16 104 L 30 70 L 50 62 L 58 40 L 80 34 L 96 52 L 112 70 L 114 104 Z" fill="{body}" '
            f'stroke="{LINE}" stroke-width="2.5" stroke-linejoin="round"/>\n'
            f'  <path d="M 58 40 L 80 34 L 96 52 L 70 60 Z M 30 70 L 50 62 L 56 80 L 36 86 Z" fill="{light}"/>\n'
            f'  <path d="M 70 60 L 80 104 M 56 80 L 48 104 M 96 52 L 100 104" stroke="{dark}" stroke-width="2.5"/>\n'
            f'  </g>\n')


# --- buttons ------------------------------------------------------------------

def pill(label, face, lip):
    return (f'  <rect x="2" y="4" width="106" height="38" rx="19" fill="{lip}"/>\n'
            f'  <rect x="2" y="2" width="106" height="36" rx="18" fill="{face}" stroke="{lip}" stroke-width="2"/>\n'
            f'  <rect x="12" y="6" width="86" height="8" rx="4" fill="{WHITE}" fill-opacity="0.18"/>\n'
            f'  <text x="55" y="27.5" text-anchor="middle" {FONT} font-size="19" fill="{WHITE}">{label}</text>\n')


def arrow_button(forward):
    d = "M 13 9 L 22 16 L 13 23" if forward else "M 19 9 L 10 16 L 19 23"
    return (f'  <circle cx="16" cy="17" r="15" fill="{DEEP}"/>\n'
            f'  <circle cx="16" cy="16" r="14.5" fill="{TEAL}" stroke="{NAVY}" stroke-width="2"/>\n'
            f'  <path d="{d}" stroke="{WHITE}" stroke-width="3.5" fill="none" stroke-linecap="round" '
            f'stroke-linejoin="round"/>\n')


# --- constructs (128 x 128) ---------------------------------------------------

def side_boat(pirate):
    """The player's motor boat seen from the side: the fisherman's with its
    rod, the pirates' black with a skull flag on a short mast."""
    hull, cabin, trim = ("#2B2F3A", "#4E2F24", RED) if pirate else ("#F4FBFC", WHITE, TEAL)
    out = [f'  <ellipse cx="64" cy="112" rx="50" ry="6" fill="{NAVY}" fill-opacity="0.18"/>\n',
           f'  <path d="M 10 92 Q 16 88 24 92 M 4 102 Q 12 98 20 102" stroke="{SKY}" stroke-width="3" fill="none" '
           f'stroke-linecap="round"/>\n',
           # the outboard motor on the transom
           f'  <path d="M 18 62 L 28 62 L 30 96 L 21 96 Z" fill="#2B2F3A" stroke="{LINE}" stroke-width="2.5" '
           f'stroke-linejoin="round"/>\n',
           f'  <rect x="13" y="50" width="20" height="16" rx="4" fill="{"#14161C" if pirate else RED}" '
           f'stroke="{LINE}" stroke-width="2.5"/>\n',
           # the cabin and its windows
           f'  <path d="M 50 70 L 58 44 L 92 44 L 100 70 Z" fill="{cabin}" stroke="{LINE}" stroke-width="2.5" '
           f'stroke-linejoin="round"/>\n',
           f'  <path d="M 60 50 L 73 50 L 73 64 L 56 64 Z M 77 50 L 90 50 L 94 64 L 77 64 Z" fill="{SKY}" '
           f'stroke="{LINE}" stroke-width="1.5" stroke-linejoin="round"/>\n',
           # the hull
           f'  <path d="M 30 70 L 122 70 Q 114 102 88 106 L 40 106 Q 30 92 30 70 Z" fill="{hull}" stroke="{LINE}" '
           f'stroke-width="2.5" stroke-linejoin="round"/>\n',
           f'  <path d="M 31 84 L 118 84" stroke="{trim}" stroke-width="5"/>\n']
    if pirate:
        out.append(f'  <path d="M 75 44 L 75 14" stroke="{DARK_WOOD}" stroke-width="3"/>\n'
                   f'  <path d="M 76 15 L 104 15 L 104 35 L 76 35 Z" fill="#14161C" stroke="{LINE}" stroke-width="1.5"/>\n'
                   f'  <circle cx="90" cy="23" r="5" fill="{WHITE}"/><path d="M 84 32 L 96 27 M 84 27 L 96 32" '
                   f'stroke="{WHITE}" stroke-width="2" stroke-linecap="round"/>\n'
                   f'  <circle cx="60" cy="95" r="3" fill="{LINE}"/><circle cx="80" cy="96" r="3" fill="{LINE}"/>\n')
    else:
        out.append(f'  <path d="M 104 70 L 120 30" stroke="{DARK_WOOD}" stroke-width="3"/>'
                   f'<path d="M 120 30 L 124 92" stroke="{LIGHT_GREY}" stroke-width="1.5"/>\n'
                   f'  <circle cx="60" cy="95" r="3" fill="{SKY}"/><circle cx="80" cy="96" r="3" fill="{SKY}"/>\n')
    return "".join(out)


def level_stars(level):
    out = []
    x0 = 64 - (level - 1) * 11
    for i in range(level):
        cx, cy = x0 + i * 22, 116
        pts = []
        for j in range(10):
            r = 9 if j % 2 == 0 else 4
            a = math.radians(-90 + j * 36)
            pts.append(f"{cx + r * math.cos(a):.1f} {cy + r * math.sin(a):.1f}")
        out.append(f'  <path d="M {" L ".join(pts)} Z" fill="{GOLD}" stroke="{LINE}" stroke-width="1.2"/>\n')
    return "".join(out)


def facility(kind, level):
    """A facility that grows with its level, its stars below it."""
    out = []
    if kind == "mine":
        out.append(f'  <path d="M 4 104 L 4 66 Q 34 18 72 22 Q 108 26 124 70 L 124 104 Z" fill="#7CC46A" '
                   f'stroke="{LINE}" stroke-width="2.5"/>\n')
        for i in range(min(level, 3)):
            x = 22 + i * 34
            out.append(f'  <path d="M {x} 100 L {x} 78 Q {x + 12} 62 {x + 24} 78 L {x + 24} 100 Z" fill="#14161C" '
                       f'stroke="{DARK_WOOD}" stroke-width="4"/>\n')
        if level >= 4:
            out.append(f'  <path d="M 84 40 L 100 40 L 100 18 L 92 12 L 84 18 Z" fill="{LIGHT_WOOD}" stroke="{LINE}" '
                       f'stroke-width="2"/><path d="M 92 12 L 92 40" stroke="{LINE}" stroke-width="1.5"/>\n')
        if level >= 5:
            out.append(f'  <path d="M 30 44 L 46 30 L 62 44 Z" fill="{GOLD}" stroke="{LINE}" stroke-width="2"/>\n')
        out.append(f'  <path d="M 4 102 L 124 102" stroke="{DARK_WOOD}" stroke-width="3"/>\n')
    elif kind == "factory":
        width = 50 + 12 * level
        x0 = 64 - width / 2
        teeth = []
        for i in range(level + 1):
            tx = x0 + i * width / (level + 1)
            teeth.append(f"L {tx:.1f} 62 L {tx + width / (level + 1) / 2:.1f} 50 L {tx + width / (level + 1) / 2:.1f} 62")
        out.append(f'  <path d="M {x0:.1f} 104 L {x0:.1f} 62 {" ".join(teeth)} L {x0 + width:.1f} 62 '
                   f'L {x0 + width:.1f} 104 Z" fill="{STONE}" stroke="{LINE}" stroke-width="2.5" stroke-linejoin="round"/>\n')
        for i in range(1 + (level + 1) // 2):
            cx = x0 + width - 12 - i * 16
            out.append(f'  <rect x="{cx:.1f}" y="{34 - 3 * level}" width="10" height="{30 + 3 * level}" fill="{RED}" '
                       f'stroke="{LINE}" stroke-width="2"/>\n')
        for i in range(level + 1):
            wx = x0 + 8 + i * (width - 16) / (level + 1)
            out.append(f'  <rect x="{wx:.1f}" y="72" width="9" height="9" fill="#FFE8A3" stroke="{LINE}" '
                       f'stroke-width="1.2"/>\n')
        out.append(f'  <rect x="{x0 + 8:.1f}" y="88" width="14" height="16" fill="{DARK_WOOD}"/>\n')
    else:
        width = 56 + 8 * level
        x0 = 64 - width / 2
        out.append(f'  <rect x="{x0:.1f}" y="62" width="{width}" height="42" fill="{WHITE}" stroke="{LINE}" '
                   f'stroke-width="2.5"/>\n')
        r = 14 + 2 * level
        out.append(f'  <path d="M {64 - r} 62 A {r} {r} 0 0 1 {64 + r} 62 Z" fill="{SKY}" stroke="{LINE}" '
                   f'stroke-width="2.5"/>\n'
                   f'  <rect x="61" y="{62 - r + 2}" width="6" height="{r - 2}" fill="{NAVY}"/>\n')
        for i in range(level):
            wx = x0 + 6 + i * (width - 12) / level
            out.append(f'  <rect x="{wx:.1f}" y="72" width="8" height="10" fill="{SKY}" stroke="{LINE}" '
                       f'stroke-width="1.2"/>\n')
        if level >= 3:
            out.append(f'  <path d="M {x0 + width - 6:.1f} 62 L {x0 + width - 6:.1f} 24" stroke="{LINE}" '
                       f'stroke-width="2.5"/><circle cx="{x0 + width - 6:.1f}" cy="22" r="4" fill="{RED}"/>\n')
        out.append(f'  <rect x="57" y="86" width="14" height="18" fill="{TEAL}"/>\n')
    out.append(level_stars(level))
    return "".join(out)


def radar(fish):
    accent = GOLD if fish else RED
    blips = ('<path d="M 76 52 Q 84 46 92 52 Q 84 58 76 52 Z M 92 52 L 97 48 L 97 56 Z" fill="{}"/>'.format(accent)
             if fish else f'<path d="M 74 44 L 88 44 L 86 50 L 76 50 Z M 81 44 L 81 38" fill="{accent}" '
             f'stroke="{accent}" stroke-width="2"/>')
    return (f'  <ellipse cx="64" cy="112" rx="46" ry="6" fill="{NAVY}" fill-opacity="0.18"/>\n'
            f'  <circle cx="64" cy="62" r="44" fill="{DEEP}" stroke="{LINE}" stroke-width="3"/>\n'
            f'  <circle cx="64" cy="62" r="30" fill="none" stroke="{TEAL}" stroke-width="2"/>\n'
            f'  <circle cx="64" cy="62" r="15" fill="none" stroke="{TEAL}" stroke-width="2"/>\n'
            f'  <path d="M 64 62 L 100 38 A 44 44 0 0 1 108 62 Z" fill="{SKY}" fill-opacity="0.45"/>\n'
            f'  <path d="M 64 62 L 100 38" stroke="{SKY}" stroke-width="3"/>\n'
            f'  {blips}\n')


def research_picture(kind):
    if kind == "mk2-weapons":
        return (f'  <ellipse cx="64" cy="112" rx="46" ry="6" fill="{NAVY}" fill-opacity="0.18"/>\n'
                f'  <path d="M 18 70 L 98 42 Q 108 40 110 48 L 112 60 Q 112 68 102 68 L 24 86 Z" fill="#3A4048" '
                f'stroke="{LINE}" stroke-width="2.5" stroke-linejoin="round"/>\n'
                f'  <circle cx="36" cy="98" r="12" fill="#8A5A32" stroke="{LINE}" stroke-width="2.5"/>\n'
                f'  <circle cx="76" cy="94" r="12" fill="#8A5A32" stroke="{LINE}" stroke-width="2.5"/>\n'
                f'  <rect x="78" y="10" width="40" height="26" rx="6" fill="{GOLD}" stroke="{LINE}" stroke-width="2"/>\n'
                f'  <text x="98" y="29" text-anchor="middle" {FONT} font-size="16" fill="{LINE}">Mk2</text>\n')
    if kind == "engines":
        return (f'  <ellipse cx="64" cy="112" rx="46" ry="6" fill="{NAVY}" fill-opacity="0.18"/>\n'
                f'  <rect x="30" y="40" width="68" height="56" rx="8" fill="{DARK_GREY}" stroke="{LINE}" '
                f'stroke-width="2.5"/>\n'
                f'  <rect x="40" y="26" width="48" height="16" rx="4" fill="{RED}" stroke="{LINE}" stroke-width="2.5"/>\n'
                + g_gear(64, 68, 20, True, GOLD) +
                f'  <path d="M 98 60 L 116 60 M 98 76 L 112 76" stroke="{LINE}" stroke-width="5" stroke-linecap="round"/>\n')
    return (f'  <ellipse cx="64" cy="112" rx="46" ry="6" fill="{NAVY}" fill-opacity="0.18"/>\n'  # cargo
            f'  <rect x="18" y="58" width="44" height="44" fill="{LIGHT_WOOD}" stroke="{LINE}" stroke-width="2.5"/>\n'
            f'  <rect x="66" y="58" width="44" height="44" fill="{WOOD}" stroke="{LINE}" stroke-width="2.5"/>\n'
            f'  <rect x="42" y="14" width="44" height="44" fill="{LIGHT_WOOD}" stroke="{LINE}" stroke-width="2.5"/>\n'
            f'  <path d="M 18 58 L 62 102 M 66 102 L 110 58 M 42 14 L 86 58" stroke="{DARK_WOOD}" stroke-width="3"/>\n')


def mixed_cargo():
    return (f'  <rect x="4" y="20" width="20" height="20" fill="{LIGHT_WOOD}" stroke="{LINE}" stroke-width="2"/>\n'
            f'  <rect x="20" y="24" width="20" height="16" fill="{WOOD}" stroke="{LINE}" stroke-width="2"/>\n'
            f'  <path d="M 10 18 Q 18 4 30 10 Q 36 14 32 22 Q 20 24 10 18 Z" fill="{SKY}" stroke="{LINE}" '
            f'stroke-width="2"/>\n'
            f'  <circle cx="27" cy="13" r="1.6" fill="{LINE}"/>\n')


def main():
    write_menu_icons()
    for place, name in [("AL", "Alderon"), ("CU", "Cudworth"), ("FE", "Fengxiang"), ("TI", "Tijuana"),
                        ("X", "BeachBar"), ("Y", "Lighthouse")]:
        embark(place, name)
    for code, colours in ORES.items():
        write(f"icons/{code}.svg", 36, 36, f"Ore of the price rows: {code}, a cut nugget marked with its symbol.",
              nugget(code, *colours))
    write("icons/level-up-arrow.svg", 32, 32, "Upgrade arrow of the level rows.",
          f'  <path d="M 16 2 L 30 17 L 22 17 L 22 30 L 10 30 L 10 17 L 2 17 Z" fill="{GREEN}" stroke="{DARK_GREEN}" '
          f'stroke-width="2" stroke-linejoin="round"/>\n')
    write("buttons/back.svg", 32, 32, "Control center header: back.", arrow_button(False))
    write("buttons/forward.svg", 32, 32, "Control center header: forward.", arrow_button(True))
    write("buttons/auto.svg", 110, 44, "Control center: send the boats back along their last routes.",
          pill("Auto", TEAL, NAVY))
    write("buttons/random.svg", 110, 44, "Control center: send the boats on random routes.",
          pill("Random", "#E09A24", "#B77A12"))
    write("buttons/equip.svg", 20, 20, "Boat equipment: the plus of an empty slot.",
          f'  <circle cx="10" cy="10" r="9" fill="{GREEN}" stroke="{DARK_GREEN}" stroke-width="1.5"/>\n'
          f'  <path d="M 10 5 L 10 15 M 5 10 L 15 10" stroke="{WHITE}" stroke-width="2.6" stroke-linecap="round"/>\n')
    write("constructs/13-fishing-boat.svg", 128, 128, "The fisherman's motor boat (boat card, battle report).",
          side_boat(False))
    write("constructs/13-pirate-boat.svg", 128, 128, "The pirates' motor boat (boat card, battle report).",
          side_boat(True))
    for kind in ("mine", "factory", "research-centre"):
        for level in range(1, 6):
            write(f"constructs/{kind}-lvl-{level}.svg", 128, 128, f"A {kind.replace('-', ' ')} of level {level}.",
                  facility(kind, level))
    for code in ORES:
        write(f"constructs/ore-{code}.svg", 128, 128, f"Ore of a mine: {code}.", ore_heap(code, 1))
    write("constructs/fe.svg", 32, 32, "Ore in a boat's cargo (the boat card's small mark).", ore_heap("fe", 0.25))
    write("constructs/mixed-cargo.svg", 44, 44, "Mixed cargo in a boat's hold (crates and a fish).", mixed_cargo())
    write("constructs/res-fish-radar.svg", 128, 128, "Research: the fish radar.", radar(True))
    write("constructs/res-ship-radar.svg", 128, 128, "Research: the ship radar.", radar(False))
    for kind in ("mk2-weapons", "engines", "cargo"):
        write(f"constructs/res-{kind}.svg", 128, 128, f"Research: {kind.replace('-', ' ')}.", research_picture(kind))


if __name__ == "__main__":
    main()
