#!/usr/bin/env python3
"""Writes the SVG drawings of the world map's sprites under
../pictures/images/game/ (the manifest gives each its pixel size):

- ships/R-<n>.svg, L-<n>.svg, P-R-<n>.svg, P-L-<n>.svg: the player's motor boat
  seen from above, its bow pointing to clock position n (12 up, 3 right); R and
  L bend its wake and stream its pennant to starboard or to port, P- is the
  pirates' boat. The canvas of
  each heading fits the turned boat: ship_size(n) gives it;
- the sprite sheets (frames side by side in one row): the lighthouse, the
  working factory, the four mines, the lake figures, the explosions;
- the still pictures: towns and home towns, the idle factory, the research
  centre, the cannon balls, the control-center button, the boat-count badge
  and the transparent pixel.

Rerun after editing:

    python3 native/resources/tools/draw_world_sprites.py
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
GAME = os.path.join(HERE, "..", "pictures", "images", "game")

NAVY, DEEP, TEAL, SKY, WHITE = "#004A5B", "#002A35", "#1F8A99", "#8FE8F7", "#FFFFFF"
LINE, SEA, SHALLOW, FOAM = "#1E3A44", "#2AA7DE", "#7FD6F0", "#E8FBFF"
GOLD, AMBER, RED, DARK_RED = "#F2B84B", "#E09A24", "#D64541", "#952A27"
WOOD, DARK_WOOD, LIGHT_WOOD = "#B8763F", "#5B3A29", "#C98B52"
STONE, DARK_STONE, GRASS, HILL = "#C9D3DA", "#8695A0", "#7CC46A", "#62AE57"
SKIN, COAT, TROUSERS = "#F1C7A0", "#F2B84B", "#2B4F7A"
PIRATE_HULL, PIRATE_DECK, PIRATE_SAIL = "#2B2F3A", "#4E2F24", "#1A1D24"
ORES = {"AL": ("#DDE5EA", "#9FB0BC"), "CU": ("#E08A4E", "#A5532A"), "FE": ("#9C5B48", "#5E3327"),
        "TI": ("#A9B8D6", "#5F6F94")}
SW = 'stroke="{}" stroke-width="{}" stroke-linejoin="round" stroke-linecap="round"'


def stroke(colour=LINE, width=2):
    return SW.format(colour, width)


def svg(width, height, comment, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n  <!-- {comment} Written by draw_world_sprites.py. -->\n'
            f'{body}</svg>\n')


def write(name, width, height, comment, body):
    path = os.path.join(GAME, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="ascii", newline="\n") as out:
        out.write(svg(width, height, comment, body))


def sheet(frames, width, draw):
    """The frames drawn by draw(k) side by side."""
    return "".join(f'  <g transform="translate({k * width} 0)">\n{draw(k)}  </g>\n' for k in range(frames))


# --- ships --------------------------------------------------------------------

SHIP_SCALE = 1.2
SHIP_BOX = (13, 31)  # half width and half length of what a boat covers, wake included


def ship_size(heading):
    a = math.radians(heading * 30)
    hw, hl = SHIP_BOX[0] * SHIP_SCALE, SHIP_BOX[1] * SHIP_SCALE
    w = 2 * (abs(hl * math.sin(a)) + abs(hw * math.cos(a)))
    h = 2 * (abs(hl * math.cos(a)) + abs(hw * math.sin(a)))
    return int(math.ceil(w / 2)) * 2 + 4, int(math.ceil(h / 2)) * 2 + 4


def ship(pirate, starboard):
    """A motor boat seen from above, bow up, around the origin: every boat of
    the fleet runs on an engine. The wake bends and the stern pennant streams
    to one side or the other."""
    side = 1 if starboard else -1
    hull, deck, cabin = (PIRATE_HULL, PIRATE_DECK, DARK_WOOD) if pirate else ("#F4FBFC", LIGHT_WOOD, WHITE)
    stripe = RED if pirate else TEAL
    parts = [
        # wake behind the outboard motor, bending to one side
        f'<path d="M -4 25 Q {-5 + 3 * side} 30 {-8 + 5 * side} 34 M 4 25 Q {5 + 3 * side} 30 {8 + 5 * side} 34 '
        f'M 0 27 Q {2 * side} 31 {4 * side} 34" stroke="{FOAM}" stroke-opacity="0.75" stroke-width="2.4" '
        f'stroke-linecap="round" fill="none"/>',
        # hull and deck
        f'<path d="M 0 -25 C 8 -17 10.5 -7 10 5 L 9 20 Q 0 24.5 -9 20 L -10 5 C -10.5 -7 -8 -17 0 -25 Z" '
        f'fill="{hull}" {stroke(LINE, 2)}/>',
        f'<path d="M 0 -19 C 5.5 -13 7 -5 7 5 L 6.5 17 Q 0 20 -6.5 17 L -7 5 C -7 -5 -5.5 -13 0 -19 Z" '
        f'fill="{deck}"/>',
        f'<path d="M -9.6 10 L 9.6 10" stroke="{stripe}" stroke-width="2.2"/>',
        # the cabin with its windscreen towards the bow
        f'<rect x="-6" y="-7" width="12" height="13" rx="2.5" fill="{cabin}" {stroke(LINE, 1.4)}/>',
        f'<path d="M -5 -3.5 Q 0 -7 5 -3.5 L 5 -1 L -5 -1 Z" fill="{SKY}" {stroke(LINE, 0.9)}/>',
        # the outboard motor on the transom
        f'<rect x="-3" y="19" width="6" height="6" rx="1.5" fill="{"#14161C" if pirate else RED}" '
        f'{stroke(LINE, 1.2)}/>',
    ]
    if pirate:
        parts.append('<rect x="-7.5" y="-12" width="3" height="4" fill="#14161C"/>'
                     '<rect x="4.5" y="-12" width="3" height="4" fill="#14161C"/>')
    # pennant on a stern pole, streaming to the other side
    pole = 5 * side
    flag = "#14161C" if pirate else GOLD
    parts.append(f'<circle cx="{pole}" cy="15" r="1.4" fill="{DARK_WOOD}"/>'
                 f'<path d="M {pole} 15 L {pole - 8 * side} 12 L {pole - 7 * side} 17 Z" fill="{flag}" '
                 f'{stroke(LINE, 0.8)}/>')
    if pirate:
        parts.append(f'<circle cx="{pole - 5 * side}" cy="14.2" r="1.2" fill="{WHITE}"/>')
    return "".join(parts)


def write_ships():
    for heading in range(1, 13):
        w, h = ship_size(heading)
        for pirate in (False, True):
            for starboard, letter in ((True, "R"), (False, "L")):
                name = ("P-" if pirate else "") + f"{letter}-{heading}"
                body = (f'  <g transform="translate({w / 2} {h / 2}) rotate({heading * 30}) scale({SHIP_SCALE})">'
                        f'{ship(pirate, starboard)}</g>\n')
                kind = "Pirate motor boat" if pirate else "Motor boat"
                write(f"ships/{name}.svg", w, h,
                      f"{kind} heading {heading} o'clock, wake to {'starboard' if starboard else 'port'}.", body)


# --- lighthouse ---------------------------------------------------------------

def lighthouse_frame(k):
    angle = 2 * math.pi * k / 10
    reach = 34 * math.cos(angle)
    glow = 5 + 6 * max(0.0, math.sin(angle))
    out = [
        f'    <path d="M 6 100 Q 10 86 24 86 L 54 86 Q 68 88 70 100 Z" fill="{DARK_STONE}" {stroke(LINE, 2)}/>',
        f'    <path d="M 26 88 L 30 34 L 46 34 L 50 88 Z" fill="{WHITE}" {stroke(LINE, 2)}/>',
        f'    <path d="M 28.2 62 L 47.8 62 L 48.6 74 L 27.4 74 Z M 29.6 42 L 46.4 42 L 47 52 L 29 52 Z" fill="{RED}"/>',
        f'    <path d="M 26 88 L 30 34 L 46 34 L 50 88 Z" fill="none" {stroke(LINE, 2)}/>',
        f'    <rect x="35" y="76" width="6" height="10" rx="3" fill="{DARK_WOOD}"/>',
        f'    <rect x="24" y="31" width="28" height="4" rx="1" fill="{NAVY}" {stroke(LINE, 1.2)}/>',
        f'    <rect x="30" y="19" width="16" height="12" fill="#FFE8A3" {stroke(LINE, 1.6)}/>',
        f'    <path d="M 28 19 Q 38 6 48 19 Z" fill="{RED}" {stroke(LINE, 1.6)}/>',
        f'    <path d="M 38 8 L 38 3" {stroke(LINE, 1.6)}/>',
    ]
    if abs(reach) > 3:
        tip = 38 + reach
        spread = 3 + 9 * abs(math.cos(angle))
        out.append(f'    <path d="M 38 25 L {tip:.1f} {25 - spread:.1f} L {tip:.1f} {25 + spread:.1f} Z" fill="#FFF4B8" '
                   f'fill-opacity="{0.35 + 0.45 * abs(math.cos(angle)):.2f}"/>')
    out.append(f'    <circle cx="38" cy="25" r="{glow:.1f}" fill="#FFF4B8" fill-opacity="0.85"/>')
    out.append(f'    <circle cx="38" cy="25" r="3" fill="{WHITE}"/>')
    return "\n".join(out) + "\n"


# --- factory ------------------------------------------------------------------

def gear(cx, cy, r, teeth, turn, fill):
    pts = []
    for i in range(teeth * 2):
        a = math.radians(turn + i * 180 / teeth)
        rr = r if i % 2 == 0 else r * 0.72
        pts.append(f"{cx + rr * math.cos(a):.1f} {cy + rr * math.sin(a):.1f}")
    return (f'<path d="M {" L ".join(pts)} Z" fill="{fill}" {stroke(LINE, 1.4)}/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r * 0.3:.1f}" fill="{LINE}"/>')


def factory(k, working):
    lit = "#FFE8A3" if working else "#51616B"
    out = [
        '    <ellipse cx="60" cy="110" rx="54" ry="6" fill="#002A35" fill-opacity="0.2"/>',
        f'    <rect x="78" y="34" width="14" height="40" fill="{RED}" {stroke(LINE, 2)}/>',
        f'    <rect x="76" y="32" width="18" height="6" fill="{DARK_RED}" {stroke(LINE, 2)}/>',
        f'    <path d="M 12 108 L 12 62 L 32 50 L 32 62 L 52 50 L 52 62 L 72 50 L 72 62 L 106 62 L 106 108 Z" '
        f'fill="{STONE}" {stroke(LINE, 2.2)}/>',
        f'    <path d="M 12 62 L 32 50 L 32 62 L 52 50 L 52 62 L 72 50 L 72 62" fill="none" stroke="{TEAL}" '
        f'stroke-width="4" stroke-linejoin="round"/>',
        f'    <rect x="20" y="72" width="12" height="12" fill="{lit}" {stroke(LINE, 1.4)}/>',
        f'    <rect x="40" y="72" width="12" height="12" fill="{lit}" {stroke(LINE, 1.4)}/>',
        f'    <rect x="60" y="72" width="12" height="12" fill="{lit}" {stroke(LINE, 1.4)}/>',
        f'    <rect x="22" y="90" width="18" height="18" fill="{DARK_WOOD}" {stroke(LINE, 1.4)}/>',
        '    ' + gear(92, 88, 11, 6, (k * 7.5) if working else 0, GOLD if working else DARK_STONE),
    ]
    if working:
        for i in range(3):
            p = (k / 8 + i / 3) % 1.0
            r = 4 + 7 * p
            out.append(f'    <circle cx="{86 + 8 * p:.1f}" cy="{30 - 24 * p:.1f}" r="{r:.1f}" fill="#E6EEF3" '
                       f'fill-opacity="{0.95 - 0.6 * p:.2f}"/>')
    return "\n".join(out) + "\n"


# --- mines --------------------------------------------------------------------

def mine(city):
    light, dark = ORES[city]

    def frame(k):
        t = k / 7 if k <= 7 else (14 - k) / 7  # out of the tunnel and back
        x = 34 + 44 * t
        loaded = k < 7
        out = [
            f'    <path d="M 0 76 L 0 40 Q 20 8 52 10 Q 74 12 82 40 L 82 76 Z" fill="{HILL}" {stroke(LINE, 2)}/>',
            f'    <path d="M 14 66 L 14 44 Q 28 28 42 44 L 42 66 Z" fill="#14161C" {stroke(DARK_WOOD, 4)}/>',
            f'    <path d="M 10 68 L 114 68" stroke="{DARK_WOOD}" stroke-width="3"/>',
            f'    <path d="M 10 64 L 114 64" stroke="{DARK_STONE}" stroke-width="2"/>',
        ]
        for tie in range(14, 114, 10):
            out.append(f'    <path d="M {tie} 62 L {tie} 70" stroke="{DARK_WOOD}" stroke-width="2.4"/>')
        out.append(f'    <path d="M 86 62 Q 100 36 114 62 Z" fill="{light}" {stroke(dark, 2)}/>')
        for i, (cx, cy) in enumerate([(95, 54), (104, 50), (108, 58), (99, 46)]):
            fill = WHITE if (i + k) % 4 == 0 else dark
            out.append(f'    <circle cx="{cx}" cy="{cy}" r="2" fill="{fill}"/>')
        out.append(f'    <path d="M {x - 12:.1f} 48 L {x + 12:.1f} 48 L {x + 9:.1f} 60 L {x - 9:.1f} 60 Z" fill="{DARK_STONE}" '
                   f'{stroke(LINE, 1.6)}/>')
        if loaded:
            out.append(f'    <path d="M {x - 11:.1f} 48 Q {x:.1f} 38 {x + 11:.1f} 48 Z" fill="{light}" {stroke(dark, 1.4)}/>')
        for wx in (x - 6, x + 6):
            out.append(f'    <circle cx="{wx:.1f}" cy="62" r="3" fill="{LINE}"/>')
        out.append(f'    <rect x="4" y="2" width="24" height="16" rx="3" fill="{NAVY}"/>'
                   f'<text x="16" y="14" text-anchor="middle" font-family="Open Sans" font-weight="bold" '
                   f'font-size="11" fill="{WHITE}">{city}</text>')
        return "\n".join(out) + "\n"

    return frame


# --- research centre, towns ---------------------------------------------------

def research():
    return (
        '  <ellipse cx="46" cy="96" rx="42" ry="5" fill="#002A35" fill-opacity="0.2"/>\n'
        f'  <rect x="10" y="50" width="72" height="46" fill="{WHITE}" {stroke(LINE, 2.2)}/>\n'
        f'  <path d="M 22 50 Q 22 20 46 20 Q 70 20 70 50 Z" fill="{SKY}" {stroke(LINE, 2.2)}/>\n'
        f'  <path d="M 42 22 L 50 22 L 50 50 L 42 50 Z" fill="{NAVY}"/>\n'
        f'  <path d="M 50 30 L 64 16" stroke="{DARK_STONE}" stroke-width="5" stroke-linecap="round"/>\n'
        f'  <rect x="18" y="60" width="14" height="14" fill="{SKY}" {stroke(LINE, 1.4)}/>\n'
        f'  <rect x="60" y="60" width="14" height="14" fill="{SKY}" {stroke(LINE, 1.4)}/>\n'
        f'  <rect x="38" y="70" width="16" height="26" fill="{TEAL}" {stroke(LINE, 1.4)}/>\n'
        f'  <path d="M 76 50 L 76 8" stroke="{LINE}" stroke-width="2"/>\n'
        f'  <path d="M 66 14 Q 76 24 86 14" fill="none" stroke="{LINE}" stroke-width="2.4"/>\n'
        f'  <circle cx="76" cy="6" r="3" fill="{RED}"/>\n')


def house(x, y, w, h, roof, wall=WHITE):
    return (f'  <rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{wall}" {stroke(LINE, 1.8)}/>'
            f'<path d="M {x - 3} {y + 1} L {x + w / 2} {y - h * 0.6:.1f} L {x + w + 3} {y + 1} Z" fill="{roof}" '
            f'{stroke(LINE, 1.8)}/>'
            f'<rect x="{x + w / 2 - 3:.1f}" y="{y + h - 9}" width="6" height="9" fill="{DARK_WOOD}"/>\n')


def dome(x, y, w, h, roof, wall):
    return (f'  <rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{wall}" {stroke(LINE, 1.8)}/>'
            f'<path d="M {x} {y + 1} Q {x + w / 2} {y - h * 0.9:.1f} {x + w} {y + 1} Z" fill="{roof}" '
            f'{stroke(LINE, 1.8)}/>'
            f'<rect x="{x + w / 2 - 3:.1f}" y="{y + h - 9}" width="6" height="9" fill="{DARK_WOOD}"/>\n')


def town(kind, width, height, home):
    """Houses on a quay; AL and FE build with red roofs, CU and TI with domes."""
    s = width / 144.0 if not home else 1.0
    roofs = ("#D0743E", RED) if kind == "al-fe" else (TEAL, "#5F6F94")
    wall = WHITE if kind == "al-fe" else "#F5DDB0"
    body = [f'  <g transform="scale({s:.4f})">\n' if not home else "",
            f'  <path d="M 4 {84} L 140 {84} L 136 {98} L 8 {98} Z" fill="{DARK_STONE}" {stroke(LINE, 2)}/>\n',
            f'  <path d="M 4 84 L 140 84" stroke="{STONE}" stroke-width="3"/>\n']
    shapes = [(12, 54, 26, 30), (42, 44, 30, 40), (76, 58, 24, 26), (104, 48, 30, 36)]
    for i, (x, y, w, h) in enumerate(shapes):
        if kind == "al-fe":
            body.append(house(x, y, w, h, roofs[i % 2], wall))
        else:
            body.append(dome(x, y, w, h, roofs[i % 2], wall) if i % 2 == 0 else house(x, y, w, h, roofs[1], wall))
    # the tower with its flag; a home town flies the gold star
    body.append(f'  <rect x="64" y="26" width="12" height="58" fill="{wall}" {stroke(LINE, 1.8)}/>\n'
                f'  <path d="M 61 27 L 70 12 L 79 27 Z" fill="{roofs[0]}" {stroke(LINE, 1.6)}/>\n'
                f'  <rect x="67" y="34" width="6" height="8" rx="3" fill="{NAVY}"/>\n')
    if home:
        body.append(f'  <path d="M 70 12 L 70 0" stroke="{LINE}" stroke-width="2"/>\n'
                    f'  <path d="M 70 1 L 96 4 L 70 12 Z" fill="{GOLD}" {stroke(LINE, 1.4)}/>\n'
                    f'  <circle cx="79" cy="6" r="2.5" fill="{WHITE}"/>\n')
    if not home:
        body.append("  </g>\n")
    return "".join(body)


# --- lake figures -------------------------------------------------------------

def fisherman_figure(x, y, s, rod_tip, arm_lift=0, sitting=False):
    """A fisherman in a yellow oilskin, feet (or seat) at (x, y), s the scale."""
    def p(px, py):
        return f"{x + px * s:.1f} {y + py * s:.1f}"

    out = []
    if not sitting:
        out.append(f'<path d="M {p(-22, 0)} L {p(-18, -90)} L {p(18, -90)} L {p(22, 0)} Z" fill="{TROUSERS}" {stroke(LINE, 4)}/>')
        out.append(f'<path d="M {p(-30, 0)} L {p(-4, 0)} L {p(-6, -14)} L {p(-26, -14)} Z M {p(4, 0)} L {p(30, 0)} '
                   f'L {p(26, -14)} L {p(6, -14)} Z" fill="{DARK_WOOD}" {stroke(LINE, 4)}/>')
        top = -90
    else:
        out.append(f'<path d="M {p(-20, 0)} L {p(40, 0)} L {p(40, -24)} L {p(-20, -30)} Z" fill="{TROUSERS}" {stroke(LINE, 4)}/>')
        top = -24
    out.append(f'<path d="M {p(-32, top + 6)} Q {p(-36, top - 90)} {p(0, top - 100)} Q {p(36, top - 90)} {p(32, top + 6)} Z" '
               f'fill="{COAT}" {stroke(LINE, 4)}/>')
    out.append(f'<path d="M {p(0, top - 96)} L {p(0, top + 4)}" stroke="{AMBER}" stroke-width="{4 * s:.1f}"/>')
    head = top - 128
    out.append(f'<circle cx="{x:.1f}" cy="{y + head * s:.1f}" r="{26 * s:.1f}" fill="{SKIN}" {stroke(LINE, 4)}/>')
    out.append(f'<path d="M {p(-22, head + 8)} Q {p(0, head + 40)} {p(22, head + 8)} Q {p(0, head + 20)} {p(-22, head + 8)} Z" '
               f'fill="#C0641A"/>')
    out.append(f'<circle cx="{x - 9 * s:.1f}" cy="{y + (head - 4) * s:.1f}" r="{3.5 * s:.1f}" fill="{LINE}"/>')
    out.append(f'<path d="M {p(-44, head - 12)} Q {p(0, head - 70)} {p(44, head - 12)} L {p(30, head - 8)} '
               f'Q {p(0, head - 26)} {p(-30, head - 8)} Z" fill="{COAT}" {stroke(LINE, 4)}/>')
    hand = (x - 40 * s, y + (top - 60 - arm_lift) * s)
    out.append(f'<path d="M {p(-20, top - 80)} L {hand[0]:.1f} {hand[1]:.1f}" stroke="{COAT}" stroke-width="{18 * s:.1f}" '
               f'stroke-linecap="round"/>')
    out.append(f'<circle cx="{hand[0]:.1f}" cy="{hand[1]:.1f}" r="{9 * s:.1f}" fill="{SKIN}" {stroke(LINE, 3)}/>')
    if rod_tip:
        out.append(f'<path d="M {hand[0] + 20 * s:.1f} {hand[1] + 16 * s:.1f} L {rod_tip[0]:.1f} {rod_tip[1]:.1f}" '
                   f'stroke="{DARK_WOOD}" stroke-width="{6 * s:.1f}" stroke-linecap="round"/>')
    return "".join(out)


def ripple(cx, cy, r, opacity):
    return (f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{r:.1f}" ry="{r * 0.3:.1f}" fill="none" stroke="{WHITE}" '
            f'stroke-opacity="{opacity:.2f}" stroke-width="4"/>')


def fisherman_frame(k):
    bob = 6 * math.sin(2 * math.pi * k / 5)
    tip = (60, 40 + bob * 0.5)
    float_at = (90, 300 + bob)
    out = ['    ', ripple(float_at[0], float_at[1] + 12, 22 + 8 * (k % 5), 0.8 - 0.12 * (k % 5)),
           f'<path d="M {tip[0]} {tip[1]:.1f} Q {tip[0] + 10} {170 + bob} {float_at[0]} {float_at[1]:.1f}" fill="none" '
           f'stroke="{WHITE}" stroke-width="2.5"/>',
           f'<circle cx="{float_at[0]}" cy="{float_at[1]:.1f}" r="10" fill="{RED}" {stroke(LINE, 3)}/>',
           f'<path d="M {float_at[0] - 10} {float_at[1]:.1f} L {float_at[0] + 10} {float_at[1]:.1f}" stroke="{WHITE}" '
           f'stroke-width="4"/>',
           f'<ellipse cx="300" cy="424" rx="70" ry="10" fill="{DEEP}" fill-opacity="0.25"/>',
           fisherman_figure(300, 420, 1.45, tip, arm_lift=bob), '\n']
    return "".join(out)


def rowing_frame(k):
    swing = math.sin(2 * math.pi * k / 5)
    out = ['    ']
    for i in range(3):
        out.append(ripple(120 + i * 40, 440 + i * 14, 60 + 30 * ((k + i) % 5), 0.7 - 0.12 * ((k + i) % 5)))
    out.append(f'<path d="M 70 330 L 634 330 Q 610 452 520 462 L 170 462 Q 90 452 70 330 Z" fill="{WOOD}" {stroke(LINE, 6)}/>')
    out.append(f'<path d="M 84 370 L 620 370 M 100 410 L 600 410" stroke="#8A5A32" stroke-width="6"/>')
    out.append(f'<path d="M 60 326 L 644 326" stroke="{DARK_WOOD}" stroke-width="14" stroke-linecap="round"/>')
    out.append(fisherman_figure(360, 318, 1.25, None, arm_lift=20 * swing, sitting=True))
    # the oar, its blade in the water or lifted
    grip = (310 - 20 * swing, 210 - 10 * swing)
    blade = (120 + 60 * swing, 470 - 50 * max(0.0, swing))
    out.append(f'<path d="M {grip[0]:.1f} {grip[1]:.1f} L {blade[0]:.1f} {blade[1]:.1f}" stroke="#8A5A32" stroke-width="12" '
               f'stroke-linecap="round"/>')
    out.append(f'<ellipse cx="{blade[0]:.1f}" cy="{blade[1]:.1f}" rx="16" ry="34" transform="rotate(-30 {blade[0]:.1f} '
               f'{blade[1]:.1f})" fill="{LIGHT_WOOD}" {stroke(LINE, 4)}/>')
    out.append('\n')
    return "".join(out)


def motor_frame(k):
    lift = 4 * math.sin(2 * math.pi * k / 5)
    out = ['    ']
    for i in range(4):
        out.append(f'<circle cx="{60 + 24 * ((k + i) % 5) + i * 8}" cy="{400 - 10 * ((k + 2 * i) % 5)}" '
                   f'r="{12 + 3 * i}" fill="{WHITE}" fill-opacity="{0.8 - 0.12 * ((k + i) % 5):.2f}"/>')
    out.append(ripple(360, 450, 320, 0.5))
    out.append(f'<g transform="translate(0 {lift:.1f})">')
    out.append(f'<path d="M 110 250 L 160 250 L 168 420 L 124 420 Z" fill="#2B2F3A" {stroke(LINE, 6)}/>')
    out.append(f'<rect x="92" y="200" width="90" height="70" rx="14" fill="{RED}" {stroke(LINE, 6)}/>')
    out.append(f'<path d="M 170 280 L 740 280 Q 700 420 580 436 L 230 436 Q 180 380 170 280 Z" fill="#F4FBFC" {stroke(LINE, 6)}/>')
    out.append(f'<path d="M 180 340 L 720 340" stroke="{TEAL}" stroke-width="18"/>')
    out.append(fisherman_figure(330, 290, 0.9, None, arm_lift=-10))
    out.append(f'<path d="M 470 280 L 500 180 L 620 180 L 660 280 Z" fill="{SKY}" fill-opacity="0.85" {stroke(LINE, 6)}/>')
    out.append(f'<path d="M 560 182 L 560 280" stroke="{LINE}" stroke-width="6"/>')
    out.append('</g>\n')
    return "".join(out)


# --- battle -------------------------------------------------------------------

def burst(cx, cy, r, points, colour, turn=0.0):
    pts = []
    for i in range(points * 2):
        a = math.radians(turn + i * 180 / points)
        rr = r if i % 2 == 0 else r * 0.55
        pts.append(f"{cx + rr * math.cos(a):.1f} {cy + rr * math.sin(a):.1f}")
    return f'<path d="M {" L ".join(pts)} Z" fill="{colour}"/>'


def explosion_frame(size, frames):
    c = size / 2

    def frame(k):
        t = k / (frames - 1)
        grow = min(1.0, t / 0.45)
        fade = max(0.0, (t - 0.45) / 0.55)
        r = c * (0.35 + 0.6 * grow)
        out = ['    ']
        for i in range(3):
            a = math.radians(40 + i * 120 + 30 * t)
            out.append(f'<circle cx="{c + r * 0.55 * math.cos(a):.1f}" cy="{c + r * 0.55 * math.sin(a):.1f}" '
                       f'r="{r * (0.3 + 0.3 * fade):.1f}" fill="#5F6B73" fill-opacity="{0.7 * fade * (1 - fade) * 3:.2f}"/>')
        if fade < 0.95:
            opacity = 1 - fade
            out.append(f'<g opacity="{opacity:.2f}">{burst(c, c, r, 8, RED, 20 * k)}'
                       f'{burst(c, c, r * 0.72, 8, "#F39C34", 20 * k + 11)}'
                       f'<circle cx="{c}" cy="{c}" r="{r * 0.35 * (1 - fade):.1f}" fill="#FFF4B8"/></g>')
        out.append('\n')
        return "".join(out)

    return frame


def cannon_ball(trail_dx, trail_dy):
    return (f'  <path d="M 15 15 L {15 + trail_dx} {15 + trail_dy}" stroke="{WHITE}" stroke-opacity="0.7" stroke-width="6" '
            f'stroke-linecap="round"/>\n'
            f'  <circle cx="15" cy="15" r="6.5" fill="#2B2F3A" {stroke(LINE, 1.5)}/>\n'
            f'  <circle cx="13" cy="13" r="2" fill="{WHITE}" fill-opacity="0.7"/>\n')


def main():
    write_ships()
    write("lighthouse-sprite.svg", 760, 102, "Lighthouse, 10 frames of 76 x 102: the lamp's beam turning.",
          sheet(10, 76, lighthouse_frame))
    write("Factory-sprite-min.svg", 952, 119, "Working factory, 8 frames of 119 x 119: smoke and a turning gear.",
          sheet(8, 119, lambda k: factory(k, True)))
    write("factory-not-working.svg", 119, 119, "Idle factory: cold chimney, dark windows.", factory(0, False))
    for city in ORES:
        write(f"mine-{city}-sprite.svg", 1624, 76,
              f"Mine of {city}, 14 frames of 116 x 76: a cart of its ore running out of the tunnel and back.",
              sheet(14, 116, mine(city)))
    write("research.svg", 91, 101, "Research centre: an observatory with its antenna.", research())
    write("hometown-al-fe.svg", 144, 102, "Home town of Alderon or Fengxiang, with the gold star flag.",
          town("al-fe", 144, 102, True))
    write("hometown-cu-ti.svg", 144, 102, "Home town of Cudworth or Tijuana, with the gold star flag.",
          town("cu-ti", 144, 102, True))
    write("town-al-fe.svg", 89, 67, "Town of Alderon or Fengxiang: red roofs on the quay.", town("al-fe", 89, 67, False))
    write("town-cu-ti.svg", 79, 59, "Town of Cudworth or Tijuana: domes on the quay.", town("cu-ti", 79, 59, False))
    write("ribic-sprite.svg", 2500, 436, "Fisherman on the jetty, 5 frames of 500 x 436: the float bobbing.",
          sheet(5, 500, fisherman_frame))
    write("ribic-na-camcu-sprite.svg", 3520, 512, "Fisherman rowing his boat, 5 frames of 704 x 512.",
          sheet(5, 704, rowing_frame))
    write("ribic-na-motornom-sprite.svg", 3845, 474, "Fisherman in his motor boat, 5 frames of 769 x 474.",
          sheet(5, 769, motor_frame))
    write("attack/explosion-9-30px.svg", 270, 30, "Shell burst, 9 frames of 30 x 30.",
          sheet(9, 30, explosion_frame(30, 9)))
    write("attack/explosion12-50px.svg", 600, 50, "A boat blowing up, 12 frames of 50 x 50.",
          sheet(12, 50, explosion_frame(50, 12)))
    write("attack/ammo-up.svg", 30, 30, "Cannon ball in flight (any angle).", cannon_ball(0, 12))
    write("attack/ammo-right.svg", 30, 30, "Cannon ball flying to the right.", cannon_ball(-12, 0))
    write("magic_pixel.svg", 1, 1, "One transparent pixel.", "")
    write("control-non-active.svg", 60, 60, "Sea map button: the control center (a ship's wheel).",
          '  <circle cx="30" cy="31.5" r="28" fill="#002A35"/>\n'
          f'  <circle cx="30" cy="30" r="27" fill="{NAVY}" stroke="#477B84" stroke-width="3"/>\n'
          + "".join(f'  <path d="M {30 + 10 * math.cos(math.radians(a)):.1f} {30 + 10 * math.sin(math.radians(a)):.1f} '
                    f'L {30 + 19 * math.cos(math.radians(a)):.1f} {30 + 19 * math.sin(math.radians(a)):.1f}" '
                    f'stroke="{SKY}" stroke-width="4" stroke-linecap="round"/>\n' for a in range(0, 360, 45))
          + f'  <circle cx="30" cy="30" r="12" fill="none" stroke="{SKY}" stroke-width="4"/>\n'
            f'  <circle cx="30" cy="30" r="4" fill="{GOLD}"/>\n')
    # The count is drawn at the picture's top-left corner in a 40 px Baloo, whose tall ascent puts the digits
    # about 21 to 44 px down and 24 to 40 px across (two digits start 11 px further left): the badge sits
    # round that box, not in the picture's corner.
    write("boat-number-background.svg", 62, 54, "Badge behind the number of boats at one spot.",
          f'  <rect x="9" y="16" width="44" height="35" rx="12" fill="#002A35"/>\n'
          f'  <rect x="9" y="14.5" width="44" height="34" rx="12" fill="{RED}" stroke="{WHITE}" stroke-width="2.5"/>\n')


if __name__ == "__main__":
    main()
