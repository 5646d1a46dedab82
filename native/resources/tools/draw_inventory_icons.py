#!/usr/bin/env python3
"""Writes the SVG drawings of the inventory's item menu and of the catch event
under ../pictures/:

- icons/<action>.svg: the round buttons of an item's radial menu (60 x 60, the
  same badge as the map menus' buttons of draw_world_icons.py): meld, listing,
  drop, auto-release (set and not set), recycle, equip a box in the city
  ("canupgrade") and bid, with a grey "-non-active" twin where the menu shows
  an action it does not allow;
- fishes/bottle.svg: the rare catch that is no fish, a message in a bottle.

Rerun after editing:

    python3 native/resources/tools/draw_inventory_icons.py
"""
import math
import os

from draw_world_icons import (DARK_GREY, GOLD, LINE, NAVY, RING, SKY, TEAL, WHITE, badge, glyph_colours, plus,
                              write)

AMBER, WOOD, DARK_WOOD, CORK = "#E09A24", "#B8763F", "#5B3A29", "#E0B074"
GLASS, DARK_GLASS, PAPER = "#6FC7A8", "#2E7D62", "#FFF4D6"


def g_meld(active):
    """Two pieces fusing into a new one: a white and a gold block under a sparkle."""
    _, light, accent = glyph_colours(active)
    sparkle = []
    for i in range(8):
        r = 11 if i % 2 == 0 else 3.6
        a = math.radians(-90 + i * 45)
        sparkle.append(f"{30 + r * math.cos(a):.1f} {21 + r * math.sin(a):.1f}")
    arrow = f'stroke="{light}" stroke-width="2.6" fill="none" stroke-linecap="round" stroke-linejoin="round"'
    return (f'  <rect x="11" y="33" width="13" height="13" rx="2.5" fill="{light}" stroke="{LINE}" '
            f'stroke-width="1.5"/>\n'
            f'  <rect x="36" y="33" width="13" height="13" rx="2.5" fill="{accent}" stroke="{LINE}" '
            f'stroke-width="1.5"/>\n'
            f'  <path d="M 18 31 Q 18 24 23 22 M 42 31 Q 42 24 37 22" {arrow}/>\n'
            f'  <path d="M {" L ".join(sparkle)} Z" fill="{accent}" stroke="{LINE}" stroke-width="1.3" '
            f'stroke-linejoin="round"/>\n')


def g_listing(active):
    """A price tag on its string."""
    _, light, accent = glyph_colours(active)
    return (f'  <g transform="rotate(-35 30 30)">\n'
            f'    <path d="M 38 30 Q 46 31 49 26 Q 51 21 47 19" stroke="{light}" stroke-width="2" fill="none" '
            f'stroke-linecap="round"/>\n'
            f'    <path d="M 12 23 L 36 23 L 46 30 L 36 37 L 12 37 Q 10 37 10 35 L 10 25 Q 10 23 12 23 Z" '
            f'fill="{accent}" stroke="{LINE}" stroke-width="1.6" stroke-linejoin="round"/>\n'
            f'    <circle cx="38" cy="30" r="2.6" fill="{NAVY if active else DARK_GREY}"/>\n'
            f'    <path d="M 15 28 L 30 28 M 15 32.5 L 26 32.5" stroke="{LINE}" stroke-width="2" '
            f'stroke-linecap="round"/>\n'
            f'  </g>\n')


def g_drop(active):
    """A crate going over the side into the waves."""
    main, light, _ = glyph_colours(active)
    return (f'  <g transform="rotate(-14 24 20)">\n'
            f'    <rect x="15" y="11" width="18" height="16" rx="2" fill="{CORK}" stroke="{LINE}" stroke-width="1.6"/>\n'
            f'    <path d="M 15 19 L 33 19 M 24 11 L 24 27" stroke="{WOOD}" stroke-width="2"/>\n'
            f'  </g>\n'
            f'  <path d="M 40 14 L 40 30 M 35 25 L 40 31 L 45 25" stroke="{light}" stroke-width="3" fill="none" '
            f'stroke-linecap="round" stroke-linejoin="round"/>\n'
            f'  <path d="M 22 34 L 19 29 M 27 33 L 28 28" stroke="{light}" stroke-width="2" stroke-linecap="round"/>\n'
            f'  <path d="M 10 40 Q 15 36 20 40 T 30 40 T 40 40 T 50 40" stroke="{main}" stroke-width="3" fill="none" '
            f'stroke-linecap="round"/>\n'
            f'  <path d="M 15 47 Q 20 43 25 47 T 35 47 T 45 47" stroke="{main}" stroke-width="2.5" fill="none" '
            f'stroke-linecap="round" stroke-opacity="0.7"/>\n')


def g_release(on):
    """A fish diving back into the water along a turning arrow; gold while set."""
    arrow = GOLD if on else SKY
    return (f'  <path d="M 9 47 Q 14 43 19 47 T 29 47 T 39 47 T 51 47" stroke="{SKY}" stroke-width="2.5" '
            f'fill="none" stroke-linecap="round"/>\n'
            f'  <path d="M 14 24 Q 23 13 34 20 L 42 14 L 41 24 L 42 34 L 34 28 Q 23 35 14 24 Z" fill="{WHITE}" '
            f'stroke="{LINE}" stroke-width="1.3" stroke-linejoin="round"/>\n'
            f'  <circle cx="20.5" cy="22.5" r="2" fill="{NAVY}"/>\n'
            f'  <path d="M 44 30 Q 46 41 30 41 L 22 41" stroke="{arrow}" stroke-width="3.2" fill="none" '
            f'stroke-linecap="round"/>\n'
            f'  <path d="M 26 36 L 20 41 L 26 46" stroke="{arrow}" stroke-width="3.2" fill="none" '
            f'stroke-linecap="round" stroke-linejoin="round"/>\n')


def g_recycle(active):
    """Three chasing arrows round a nugget of ore won back."""
    main, light, accent = glyph_colours(active)
    arrows = []
    for i in range(3):
        turn = i * 120
        arrows.append(f'  <g transform="rotate({turn} 30 30)">\n'
                      f'    <path d="M 19 21 A 14 14 0 0 1 39 20" stroke="{main}" stroke-width="4" fill="none" '
                      f'stroke-linecap="round"/>\n'
                      f'    <path d="M 43.5 15 L 42.5 25 L 33.5 21.5 Z" fill="{main}" stroke="{main}" stroke-width="1" '
                      f'stroke-linejoin="round"/>\n'
                      f'  </g>\n')
    return ("".join(arrows) +
            f'  <path d="M 26 26 L 34 26 L 37 30 L 34 35 L 26 35 L 23 30 Z" fill="{accent}" stroke="{LINE}" '
            f'stroke-width="1.4" stroke-linejoin="round"/>\n'
            f'  <path d="M 26 26 L 34 26 L 37 30 L 23 30 Z" fill="{light}" fill-opacity="0.55"/>\n')


def g_equip_box(active):
    """A storage box going into the city's store: a crate and a plus."""
    return (f'  <rect x="12" y="17" width="26" height="24" rx="2.5" fill="{CORK}" stroke="{LINE}" stroke-width="1.6"/>\n'
            f'  <path d="M 12 24 L 38 24" stroke="{WOOD}" stroke-width="2.5"/>\n'
            f'  <path d="M 15 27 L 35 39 M 35 27 L 15 39" stroke="{WOOD}" stroke-width="2.2" stroke-linecap="round"/>\n'
            f'  <rect x="21" y="14" width="8" height="6" rx="1.5" fill="{DARK_WOOD}"/>\n'
            + plus(41, 40, active))


def g_bid(active):
    """An auction gavel over its sound block."""
    main, light, accent = glyph_colours(active)
    return (f'  <rect x="12" y="40" width="22" height="6" rx="2" fill="{light}" stroke="{LINE}" stroke-width="1.4"/>\n'
            f'  <g transform="rotate(-40 30 27)">\n'
            f'    <rect x="28" y="24" width="22" height="5" rx="2" fill="{main}" stroke="{LINE}" stroke-width="1.2"/>\n'
            f'    <rect x="16" y="15" width="13" height="23" rx="3" fill="{accent}" stroke="{LINE}" stroke-width="1.6"/>\n'
            f'    <path d="M 16 19.5 L 29 19.5 M 16 33.5 L 29 33.5" stroke="{LINE}" stroke-width="1.6"/>\n'
            f'  </g>\n'
            f'  <path d="M 38 42 L 44 40 M 37 47 L 44 48" stroke="{light}" stroke-width="2" stroke-linecap="round"/>\n')


# icon name -> (what it shows, glyph, name of the "not allowed" twin or None)
MENU = {
    "meld-active": ("Item menu: meld the item (two pieces fusing under a sparkle).", g_meld, None),
    "listing-active": ("Item menu: create a listing (a price tag).", g_listing, "listing-non-active"),
    "drop-active": ("Item menu: drop the item (a crate going over the side).", g_drop, None),
    "recycle": ("Item menu: recycle the item (chasing arrows round a nugget of ore).", g_recycle, None),
    "canupgrade": ("Item menu: equip the storage box in the city (a crate and a plus).", g_equip_box, None),
    "bidding-active": ("Item menu: make a bid (an auction gavel).", g_bid, "bidding-non-active"),
}


def bottle():
    """A message in a bottle washed up on a wave, the catch's rare event."""
    return (f'  <ellipse cx="64" cy="112" rx="46" ry="6" fill="{NAVY}" fill-opacity="0.18"/>\n'
            f'  <path d="M 8 100 Q 22 88 36 100 T 64 100 T 92 100 T 120 100" stroke="{SKY}" stroke-width="5" '
            f'fill="none" stroke-linecap="round"/>\n'
            f'  <g transform="rotate(-30 64 62)">\n'
            f'    <path d="M 22 48 Q 22 40 30 40 L 78 40 Q 86 40 92 48 L 100 52 L 108 52 L 108 72 L 100 72 L 92 76 '
            f'Q 86 84 78 84 L 30 84 Q 22 84 22 76 Z" fill="{GLASS}" fill-opacity="0.8" stroke="{DARK_GLASS}" '
            f'stroke-width="3" stroke-linejoin="round"/>\n'
            f'    <rect x="106" y="50" width="12" height="24" rx="3" fill="{CORK}" stroke="{DARK_WOOD}" '
            f'stroke-width="2.5"/>\n'
            f'    <path d="M 108 56 L 116 56 M 108 62 L 116 62 M 108 68 L 116 68" stroke="{WOOD}" stroke-width="1.5"/>\n'
            f'    <rect x="34" y="50" width="44" height="24" rx="4" fill="{PAPER}" stroke="{AMBER}" stroke-width="2"/>\n'
            f'    <ellipse cx="34" cy="62" rx="5" ry="12" fill="#F0DDB0" stroke="{AMBER}" stroke-width="2"/>\n'
            f'    <ellipse cx="78" cy="62" rx="5" ry="12" fill="#F0DDB0" stroke="{AMBER}" stroke-width="2"/>\n'
            f'    <path d="M 48 50 L 48 74" stroke="#D64541" stroke-width="3"/>\n'
            f'    <path d="M 30 46 Q 54 42 80 46" stroke="{WHITE}" stroke-width="4" fill="none" stroke-linecap="round" '
            f'stroke-opacity="0.75"/>\n'
            f'  </g>\n'
            f'  <path d="M 16 110 Q 30 100 44 110 T 72 110 T 100 110" stroke="{TEAL}" stroke-width="4" fill="none" '
            f'stroke-linecap="round"/>\n'
            f'  <circle cx="104" cy="24" r="3" fill="{WHITE}"/><circle cx="114" cy="34" r="2" fill="{WHITE}"/>\n')


def main():
    for name, (comment, glyph, off) in MENU.items():
        write(f"icons/{name}.svg", 60, 60, comment, badge(True) + glyph(True), tool="draw_inventory_icons.py")
        if off:
            write(f"icons/{off}.svg", 60, 60, comment.replace(": ", ", not allowed: ", 1),
                  badge(False) + glyph(False), tool="draw_inventory_icons.py")
    write("icons/auto-release.svg", 60, 60, "Item menu: auto release is off (a fish back into the water).",
          badge(True) + g_release(False), tool="draw_inventory_icons.py")
    write("icons/auto-release-active.svg", 60, 60,
          "Item menu and the set mark of the auto-release cards: auto release is on (gold ring and arrow).",
          badge(True).replace(RING, GOLD) + g_release(True), tool="draw_inventory_icons.py")
    write("fishes/bottle.svg", 128, 128, "Catch event: a message in a bottle.", bottle(),
          tool="draw_inventory_icons.py")


if __name__ == "__main__":
    main()
