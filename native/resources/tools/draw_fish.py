#!/usr/bin/env python3
"""Writes the SVG drawings of the fish items into ../pictures/fishes/ from one
shared fish shape (tail, fins, body, back, belly, eye), so the catch looks like
one family. The eel has its own hand-made drawing (eel.svg). Edit the table at
the bottom and rerun:

    python3 native/resources/tools/draw_fish.py
"""
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "pictures", "fishes")
CX = 68


def tail_path(tail, tx, cy, h):
    if tail == "fork":
        return f"M {tx:.1f} {cy:.1f} L {tx-22:.1f} {cy-h*0.75:.1f} Q {tx-12:.1f} {cy:.1f} {tx-22:.1f} {cy+h*0.75:.1f} Z"
    if tail == "sickle":
        return (f"M {tx:.1f} {cy:.1f} Q {tx-14:.1f} {cy-h*0.5:.1f} {tx-20:.1f} {cy-h*1.1:.1f} "
                f"Q {tx-14:.1f} {cy:.1f} {tx-20:.1f} {cy+h*1.1:.1f} Q {tx-14:.1f} {cy+h*0.5:.1f} {tx:.1f} {cy:.1f} Z")
    return (f"M {tx:.1f} {cy:.1f} C {tx-18:.1f} {cy-h*0.9:.1f} {tx-30:.1f} {cy-h*0.4:.1f} {tx-26:.1f} {cy:.1f} "
            f"C {tx-30:.1f} {cy+h*0.4:.1f} {tx-18:.1f} {cy+h*0.9:.1f} {tx:.1f} {cy:.1f} Z")


def dorsal_path(dorsal, length, h, cy):
    dx, dy = CX - length * 0.05, cy - h * 0.8
    if dorsal == "spiny":
        pts = [(-18, 4), (-14, -14), (-8, -4), (-3, -16), (2, -4), (8, -15), (12, -2), (18, 3)]
        return "M " + " L ".join(f"{dx+x:.1f} {dy+y:.1f}" for x, y in pts) + " Z"
    if dorsal == "triple":
        return " ".join(f"M {dx+o-8:.1f} {dy+3:.1f} Q {dx+o-2:.1f} {dy-14:.1f} {dx+o+6:.1f} {dy+2:.1f} Z" for o in (-22, 0, 22))
    return f"M {dx-14:.1f} {dy+4:.1f} Q {dx-6:.1f} {dy-16:.1f} {dx+14:.1f} {dy-10:.1f} Q {dx+10:.1f} {dy:.1f} {dx+12:.1f} {dy+4:.1f} Z"


def fish(name, desc, length, h, back, side, belly, fin, outline, pattern="", tail="fork", dorsal="soft", extra="", cy=66):
    x0, x1 = CX - length / 2, CX + length / 2
    body = (f"M {x0:.1f} {cy-h*0.18:.1f} C {CX-length*0.2:.1f} {cy-h*1.05:.1f} {CX+length*0.3:.1f} {cy-h*0.95:.1f} "
            f"{x1:.1f} {cy+h*0.05:.1f} C {CX+length*0.3:.1f} {cy+h*0.8:.1f} {CX-length*0.2:.1f} {cy+h*0.85:.1f} "
            f"{x0:.1f} {cy+h*0.18:.1f} Z")
    belly_path = (f"M {x0+length*0.1:.1f} {cy+h*0.2:.1f} C {CX-length*0.05:.1f} {cy+h*0.35:.1f} {CX+length*0.3:.1f} "
                  f"{cy+h*0.3:.1f} {x1-2:.1f} {cy+h*0.1:.1f} C {CX+length*0.3:.1f} {cy+h*0.8-2:.1f} {CX-length*0.2:.1f} "
                  f"{cy+h*0.8:.1f} {x0+length*0.1:.1f} {cy+h*0.2:.1f} Z")
    back_path = (f"M {x0+2:.1f} {cy-h*0.15:.1f} C {CX-length*0.2:.1f} {cy-h*1.0:.1f} {CX+length*0.3:.1f} {cy-h*0.92:.1f} "
                 f"{x1-3:.1f} {cy-h*0.02:.1f} C {CX+length*0.2:.1f} {cy-h*0.35:.1f} {CX-length*0.2:.1f} {cy-h*0.3:.1f} "
                 f"{x0+2:.1f} {cy-h*0.15:.1f} Z")
    px, py = CX + length * 0.15, cy + h * 0.2
    pectoral = f"M {px:.1f} {py:.1f} Q {px-14:.1f} {py+4:.1f} {px-18:.1f} {py+14:.1f} Q {px-6:.1f} {py+12:.1f} {px+2:.1f} {py+4:.1f} Z"
    ex, ey = x1 - length * 0.16, cy - h * 0.2
    gill = f"M {x1-length*0.3:.1f} {cy-h*0.45:.1f} Q {x1-length*0.24:.1f} {cy:.1f} {x1-length*0.3:.1f} {cy+h*0.45:.1f}"
    svg = f'''<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">
  <!-- Item picture: {desc} -->
  <ellipse cx="64" cy="{cy+h+10:.0f}" rx="{length*0.45:.0f}" ry="5" fill="#004A5B" fill-opacity="0.18"/>
  <path d="{tail_path(tail, x0 + 4, cy, h)}" fill="{fin}" stroke="{outline}" stroke-width="2.5" stroke-linejoin="round"/>
  <path d="{dorsal_path(dorsal, length, h, cy)}" fill="{fin}" stroke="{outline}" stroke-width="2.5" stroke-linejoin="round"/>
  <path d="{body}" fill="{side}"/>
  <path d="{back_path}" fill="{back}"/>
  <path d="{belly_path}" fill="{belly}"/>
{pattern}
  <path d="{body}" fill="none" stroke="{outline}" stroke-width="2.5" stroke-linejoin="round"/>
  <path d="{gill}" stroke="{outline}" stroke-width="2" fill="none" stroke-linecap="round"/>
  <path d="{pectoral}" fill="{fin}" stroke="{outline}" stroke-width="2" stroke-linejoin="round"/>
  <circle cx="{ex:.1f}" cy="{ey:.1f}" r="5.2" fill="#FFFFFF" stroke="{outline}" stroke-width="1.5"/>
  <circle cx="{ex+1.2:.1f}" cy="{ey:.1f}" r="2.6" fill="#002A35"/>
{extra}
</svg>
'''
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(svg)


def spots(points, colour, r=2.2):
    return "\n".join(f'  <circle cx="{x + CX - 60}" cy="{y}" r="{r}" fill="{colour}"/>' for x, y in points)


def scales(colour):
    return "\n".join(f'  <path d="M {x + CX - 60} {y} q 4 4 0 8" stroke="{colour}" stroke-width="1.6" fill="none"/>'
                     for x in range(34, 92, 8) for y in (52, 62, 72) if not (x > 84 and y == 52))


def barbels(colour):
    x = CX - 60
    return (f'  <path d="M {100 + x} 72 q 2 8 -3 12 M {97 + x} 73 q -1 7 -6 9" stroke="{colour}" stroke-width="1.6" '
            f'fill="none" stroke-linecap="round"/>')


def main():
    os.makedirs(OUT, exist_ok=True)
    fish("15-salmon", "a salmon, silver-blue back and pink flanks.", 92, 24, "#5F8197", "#F19A7E", "#FDE6DC", "#C96F59",
         "#2E3F4D", spots([(40, 54), (50, 50), (60, 49), (70, 50), (46, 58), (56, 55), (66, 54)], "#2E3F4D", 1.8))
    fish("trout", "a trout, olive with a pink band and dark spots.", 90, 24, "#6E7F4E", "#B7C39A", "#F4F1DE", "#8C9A66",
         "#343C22",
         f'  <path d="M {CX - 38} 66 C {CX - 15} 60 {CX + 20} 60 {CX + 40} 64" stroke="#E58C8C" stroke-width="7" '
         f'fill="none" stroke-linecap="round" stroke-opacity="0.85"/>\n' +
         spots([(36, 52), (46, 49), (58, 48), (70, 50), (80, 53), (42, 58), (64, 56), (30, 60), (52, 74), (72, 72)],
               "#343C22", 2))
    fish("perch", "a perch, yellow-green with dark bars and orange fins.", 84, 30, "#6D7A2E", "#C9C45A", "#F3EFC2",
         "#F08A3C", "#3A4217",
         "\n".join(f'  <path d="M {x + CX - 60} {40 + abs(x - 60) * 0.15:.0f} Q {x + CX - 63} 62 {x + CX - 60} '
                   f'{88 - abs(x - 60) * 0.2:.0f}" stroke="#4B5E2A" stroke-width="6" fill="none" stroke-linecap="round" '
                   f'stroke-opacity="0.75"/>' for x in (38, 52, 66, 80)), dorsal="spiny")
    fish("carp", "a carp, bronze with a net of scales and barbels.", 86, 30, "#8A6A2C", "#C9A04A", "#EFDDA8", "#A97C30",
         "#4A3812", scales("#8A6A2C"), extra=barbels("#4A3812"))
    fish("pike", "a pike, long green body with pale spots.", 96, 18, "#4C6A33", "#7C9A4E", "#E7ECC8", "#8B7A3A",
         "#26361A", spots([(30, 60), (40, 56), (52, 58), (62, 55), (74, 57), (86, 58), (36, 68), (48, 68), (60, 66),
                           (72, 67)], "#E7ECC8", 2.4))
    fish("cod", "a cod, mottled brown with a pale side line and a chin barbel.", 90, 26, "#8C7650", "#B8A27A",
         "#F1EAD8", "#9C845A", "#4A3C22",
         f'  <path d="M {CX - 38} 62 C {CX - 15} 54 {CX + 20} 56 {CX + 42} 64" stroke="#F1EAD8" stroke-width="2.5" '
         f'fill="none"/>\n' + spots([(34, 52), (46, 48), (58, 47), (70, 49), (82, 54), (40, 58), (64, 56)], "#6E5A38", 2.4),
         dorsal="triple", tail="round",
         extra=f'  <path d="M {CX + 40} 78 q 1 6 -2 9" stroke="#4A3C22" stroke-width="2" fill="none" stroke-linecap="round"/>')
    fish("tuna", "a tuna, navy back, silver belly and yellow finlets.", 94, 28, "#22466B", "#7C9CB8", "#E9F0F5", "#F2C14B",
         "#12263A", "\n".join(f'  <path d="M {x} 55 l 3 -6 l 3 6 Z M {x} 78 l 3 6 l 3 -6 Z" fill="#F2C14B"/>'
                              for x in (CX - 34, CX - 27, CX - 20)), tail="sickle")
    fish("golden-carp", "a rare golden carp that shines.", 86, 30, "#E08A1E", "#F2B84B", "#FFF1C4", "#F39C34", "#8A4F0A",
         scales("#E08A1E"),
         extra='  <path d="M 18 24 L 20.5 30 L 27 32 L 20.5 34 L 18 40 L 15.5 34 L 9 32 L 15.5 30 Z" fill="#FFFFFF"/>\n'
               '  <path d="M 112 18 L 113.8 22.5 L 118 24 L 113.8 25.5 L 112 30 L 110.2 25.5 L 106 24 L 110.2 22.5 Z" '
               'fill="#FFF1C4"/>\n' + barbels("#8A4F0A"))


if __name__ == "__main__":
    main()
