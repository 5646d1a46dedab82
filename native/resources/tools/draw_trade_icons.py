#!/usr/bin/env python3
"""Writes the SVG drawings of the market, the shop and the wallet under
../pictures/:

- buttons/bid.svg, close-x-red.svg, plus.svg, plus-non-active.svg: the small
  round buttons of the order rows and the shop cards (30 x 30);
- buttons/copy.svg, open-in-browser.svg: the receive address's copy button and
  the transaction row's block-explorer button (40 x 40);
- icons/buy.svg (the checkout button), icons/wallet-reinitialize.svg,
  token-sell.svg, payment-addresses.svg, mnemonic-string.svg (the wallet's
  command buttons) and the transfer fraction buttons tranfer-quarter.svg (the
  client spells it so), transfer-half.svg, transfer-three-quarters.svg,
  transfer-all.svg, all 80 x 80 on the round badge of the menus;
- icons/add-new-token.svg (the "Custom token" shop card) and
  icons/bitcoin-cash-for-transfer.svg (the coin transfer's title);
- constructs/gold-draft.svg, silver-draft.svg (draw tickets), 08-share.svg (a
  share certificate, the stock offer's picture) and vessel.svg (the shop's
  ship), tokens/custom-token.svg and tokens/stock.svg (the wallet's tokens),
  128 x 128 with the item pictures' floor shadow and outline colour.

Rerun after editing:

    python3 native/resources/tools/draw_trade_icons.py
"""
import math
import os

from draw_world_icons import (DARK_GREEN, DARK_GREY, DEEP, FONT, GOLD, GREEN, GREY, LIGHT_GREY, LINE, NAVY,
                              PICTURES, RED, SKY, TEAL, WHITE, badge, glyph_colours)

TOOL = "draw_trade_icons.py"
SILVER, DARK_SILVER, LIGHT_SILVER = "#B8C4CC", "#6F7F8A", "#E8EEF2"
DARK_GOLD, LIGHT_GOLD = "#B07A1E", "#FFE2A0"
DARK_RED = "#8E2B28"
COIN, DARK_COIN = "#1DB27C", "#0B7A55"
PAPER, PURPLE, DARK_PURPLE = "#FFF8E6", "#7B5EA7", "#4B3475"


def write(path, size, comment, body, view=None):
    """An SVG of `size` pixels square, drawn in a `view` (default: `size`) square of units."""
    view = view or size
    full = os.path.join(PICTURES, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="ascii", newline="\n") as out:
        out.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
                  f'viewBox="0 0 {view} {view}">\n  <!-- {comment} Written by {TOOL}. -->\n'
                  f'{body}</svg>\n')


def shadow(rx=46):
    return f'  <ellipse cx="64" cy="112" rx="{rx}" ry="6" fill="{NAVY}" fill-opacity="0.18"/>\n'


# --- small round buttons (drawn in a 30 x 30 view) -------------------------------

def disc30(face, lip, ring=WHITE):
    return (f'  <circle cx="15" cy="16" r="14" fill="{lip}"/>\n'
            f'  <circle cx="15" cy="15" r="13.5" fill="{face}" stroke="{ring}" stroke-width="1.8"/>\n')


def b_bid():
    """Take the order: a white gavel on a green disc."""
    return (disc30(GREEN, DARK_GREEN) +
            f'  <g transform="rotate(-40 15 14)">\n'
            f'    <rect x="14" y="12.5" width="11" height="3" rx="1.2" fill="{WHITE}"/>\n'
            f'    <rect x="7.5" y="8" width="7" height="12" rx="1.8" fill="{GOLD}" stroke="{LINE}" stroke-width="1"/>\n'
            f'  </g>\n'
            f'  <rect x="7" y="20.5" width="11" height="3" rx="1.2" fill="{WHITE}"/>\n')


def b_close_red():
    """Remove: a white cross on a red disc."""
    return (disc30(RED, DARK_RED) +
            f'  <path d="M 10 10 L 20 20 M 20 10 L 10 20" stroke="{WHITE}" stroke-width="3.2" '
            f'stroke-linecap="round"/>\n')


def b_plus(active):
    """Add to the cart: a white plus on a green disc, grey where nothing may be added."""
    face, lip = (GREEN, DARK_GREEN) if active else (GREY, DARK_GREY)
    mark = WHITE if active else LIGHT_GREY
    return (disc30(face, lip, WHITE if active else LIGHT_GREY) +
            f'  <path d="M 15 8.5 L 15 21.5 M 8.5 15 L 21.5 15" stroke="{mark}" stroke-width="3.4" '
            f'stroke-linecap="round"/>\n')


# --- 40 x 40 buttons ---------------------------------------------------------------

def disc40():
    return (f'  <circle cx="20" cy="21" r="18" fill="{DEEP}"/>\n'
            f'  <circle cx="20" cy="20" r="17" fill="{NAVY}" stroke="{WHITE}" stroke-width="2.5"/>\n')


def b_copy():
    """Copy: two sheets, one over the other."""
    return (disc40() +
            f'  <rect x="11" y="10" width="13" height="16" rx="2" fill="{SKY}" stroke="{WHITE}" stroke-width="1.8"/>\n'
            f'  <rect x="16.5" y="14.5" width="13" height="16" rx="2" fill="{WHITE}" stroke="{LINE}" '
            f'stroke-width="1.6"/>\n'
            f'  <path d="M 19.5 20 L 26.5 20 M 19.5 23.5 L 26.5 23.5 M 19.5 27 L 24 27" stroke="{TEAL}" '
            f'stroke-width="1.6" stroke-linecap="round"/>\n')


def b_open_in_browser():
    """Open in the browser: a window with an arrow leaving it."""
    return (disc40() +
            f'  <rect x="10" y="13" width="17" height="17" rx="2.5" fill="none" stroke="{WHITE}" stroke-width="2.4"/>\n'
            f'  <path d="M 10 17.5 L 27 17.5" stroke="{WHITE}" stroke-width="2"/>\n'
            f'  <path d="M 18 24 L 30 11 M 23 10.5 L 30.5 10.5 L 30.5 18" stroke="{GOLD}" stroke-width="3" '
            f'fill="none" stroke-linecap="round" stroke-linejoin="round"/>\n')


def coin_b(cx, cy, r):
    """The game's coin marked B (as icons/bitcoin-cash.svg), centred at (cx, cy) with radius r."""
    k = r / 15.0
    return (f'  <g transform="translate({cx - 16 * k:.2f} {cy - 16 * k:.2f}) scale({k:.4f})">\n'
            f'    <circle cx="16" cy="17" r="15" fill="{DARK_COIN}"/>\n'
            f'    <circle cx="16" cy="16" r="15" fill="{COIN}"/>\n'
            f'    <circle cx="16" cy="16" r="11.5" fill="none" stroke="{WHITE}" stroke-opacity="0.45" '
            f'stroke-width="1.5"/>\n'
            f'    <path d="M 14 6.5 L 14 9 M 18 6.5 L 18 9 M 14 23 L 14 25.5 M 18 23 L 18 25.5" stroke="{WHITE}" '
            f'stroke-width="2" stroke-linecap="round"/>\n'
            f'    <path d="M 11 9 L 18.5 9 Q 22.5 9 22.5 12.3 Q 22.5 15 19.5 15.6 Q 23 16.3 23 19.5 Q 23 23 18.8 23 '
            f'L 11 23 Z M 14.3 11.6 L 14.3 14.7 L 18 14.7 Q 19.4 14.7 19.4 13.15 Q 19.4 11.6 18 11.6 Z M 14.3 17.2 '
            f'L 14.3 20.4 L 18.3 20.4 Q 19.8 20.4 19.8 18.8 Q 19.8 17.2 18.3 17.2 Z" fill="{WHITE}" '
            f'fill-rule="evenodd"/>\n'
            f'  </g>\n')


def coin_transfer():
    """The coin transfer's title: the coin with a gold arrow flying off it."""
    return (coin_b(17, 21, 15) +
            f'  <path d="M 24 12 Q 31 6 37 10" stroke="{LINE}" stroke-width="5" fill="none" stroke-linecap="round"/>\n'
            f'  <path d="M 24 12 Q 31 6 37 10" stroke="{GOLD}" stroke-width="3" fill="none" stroke-linecap="round"/>\n'
            f'  <path d="M 31.5 6.5 L 38 10.5 L 32 15" stroke="{GOLD}" stroke-width="3" fill="none" '
            f'stroke-linecap="round" stroke-linejoin="round"/>\n')


# --- 80 x 80 command buttons (drawn on the 60 x 60 badge) ---------------------------

def g_reinitialize():
    """Start the wallet over: a wallet inside two turning arrows."""
    main, light, accent = glyph_colours(True)
    arrows = []
    for turn in (0, 180):
        arrows.append(f'  <g transform="rotate({turn} 30 30)">\n'
                      f'    <path d="M 12.5 27 A 18 18 0 0 1 42 16.5" stroke="{main}" stroke-width="3.2" fill="none" '
                      f'stroke-linecap="round"/>\n'
                      f'    <path d="M 45.5 11 L 44.5 21 L 35.5 17 Z" fill="{main}" stroke="{main}" stroke-width="1" '
                      f'stroke-linejoin="round"/>\n'
                      f'  </g>\n')
    return ("".join(arrows) +
            f'  <rect x="18" y="22" width="24" height="17" rx="3" fill="{accent}" stroke="{LINE}" stroke-width="1.5"/>\n'
            f'  <path d="M 18 26 L 42 26" stroke="{LINE}" stroke-width="1.2"/>\n'
            f'  <rect x="33" y="28.5" width="10" height="6.5" rx="2" fill="{light}" stroke="{LINE}" '
            f'stroke-width="1.3"/>\n'
            f'  <circle cx="36.5" cy="31.75" r="1.4" fill="{LINE}"/>\n')


def token_disc(cx, cy, r, face, edge, mark, label="T"):
    return (f'  <circle cx="{cx}" cy="{cy + r * 0.08:.2f}" r="{r}" fill="{edge}"/>\n'
            f'  <circle cx="{cx}" cy="{cy}" r="{r}" fill="{face}" stroke="{LINE}" stroke-width="{max(1.2, r / 9):.2f}"/>\n'
            f'  <circle cx="{cx}" cy="{cy}" r="{r * 0.72:.2f}" fill="none" stroke="{mark}" stroke-opacity="0.6" '
            f'stroke-width="{max(1, r / 12):.2f}"/>\n'
            f'  <text x="{cx}" y="{cy + r * 0.42:.2f}" text-anchor="middle" {FONT} font-size="{r * 1.2:.1f}" '
            f'fill="{mark}">{label}</text>\n')


def g_token_sell():
    """Sell tokens: a token leaving along an arrow, a price tag behind it."""
    main, light, accent = glyph_colours(True)
    return (f'  <g transform="rotate(-30 38 22)">\n'
            f'    <path d="M 30 16 L 44 16 L 50 22 L 44 28 L 30 28 Q 28 28 28 26 L 28 18 Q 28 16 30 16 Z" '
            f'fill="{light}" stroke="{LINE}" stroke-width="1.4" stroke-linejoin="round"/>\n'
            f'    <circle cx="44.5" cy="22" r="1.8" fill="{NAVY}"/>\n'
            f'  </g>\n'
            + token_disc(23, 34, 11, accent, DARK_GOLD, LINE) +
            f'  <path d="M 36 44 L 48 44 M 44 40 L 48.5 44 L 44 48" stroke="{main}" stroke-width="3" fill="none" '
            f'stroke-linecap="round" stroke-linejoin="round"/>\n')


def g_payment_addresses():
    """The receive addresses: a QR code beside the lines of an address list."""
    main, light, accent = glyph_colours(True)
    cells = []
    pattern = ["1110111", "1010100", "1110101", "0001010", "1101111", "0101001", "1011101"]
    for row, line in enumerate(pattern):
        for col, bit in enumerate(line):
            if bit == "1":
                cells.append(f'<rect x="{14 + col * 2.6:.1f}" y="{17 + row * 2.6:.1f}" width="2.6" height="2.6"/>')
    return (f'  <rect x="11" y="14" width="24" height="24" rx="2.5" fill="{light}" stroke="{LINE}" '
            f'stroke-width="1.4"/>\n'
            f'  <g fill="{LINE}">{"".join(cells)}</g>\n'
            f'  <path d="M 39 18 L 49 18 M 39 24 L 49 24 M 39 30 L 46 30" stroke="{main}" stroke-width="3" '
            f'stroke-linecap="round"/>\n'
            f'  <path d="M 14 44 L 46 44" stroke="{accent}" stroke-width="3" stroke-linecap="round"/>\n')


def g_mnemonic():
    """The recovery words: a scroll of word lines held by a gold key."""
    main, light, accent = glyph_colours(True)
    return (f'  <path d="M 15 13 L 41 13 Q 45 13 45 17 L 45 43 Q 45 47 41 47 L 19 47 Q 15 47 15 43 Z" '
            f'fill="{light}" stroke="{LINE}" stroke-width="1.5" stroke-linejoin="round"/>\n'
            f'  <path d="M 13 13 Q 13 9 17 9 L 43 9 Q 47 9 47 13 Q 47 17 43 17 L 17 17 Q 13 17 13 13 Z" '
            f'fill="{LIGHT_GREY}" stroke="{LINE}" stroke-width="1.5"/>\n'
            f'  <path d="M 20 23 L 27 23 M 30 23 L 40 23 M 20 29 L 30 29 M 33 29 L 40 29 M 20 35 L 25 35" '
            f'stroke="{TEAL}" stroke-width="2.4" stroke-linecap="round"/>\n'
            f'  <circle cx="37" cy="40" r="5" fill="{accent}" stroke="{LINE}" stroke-width="1.4"/>\n'
            f'  <circle cx="37" cy="40" r="1.8" fill="{light}"/>\n'
            f'  <path d="M 32.5 42.5 L 22 49 M 25.5 47 L 27.5 50 M 28.5 45 L 30.5 48" stroke="{accent}" '
            f'stroke-width="2.6" stroke-linecap="round"/>\n'
            f'  <path d="M 32.5 42.5 L 22 49" stroke="{LINE}" stroke-width="0.8" stroke-opacity="0.5"/>\n')


def g_fraction(quarters):
    """A transfer fraction: a coin filled to the share, with its number under it."""
    main, light, accent = glyph_colours(True)
    cx, cy, r = 30, 25, 14
    out = [f'  <circle cx="{cx}" cy="{cy}" r="{r}" fill="{NAVY}" stroke="{main}" stroke-width="2"/>\n']
    if quarters == 4:
        out.append(f'  <circle cx="{cx}" cy="{cy}" r="{r - 1}" fill="{accent}"/>\n')
    else:
        angle = math.radians(-90 + 90 * quarters)
        x, y = cx + (r - 1) * math.cos(angle), cy + (r - 1) * math.sin(angle)
        large = 1 if quarters > 2 else 0
        out.append(f'  <path d="M {cx} {cy} L {cx} {cy - r + 1} A {r - 1} {r - 1} 0 {large} 1 {x:.2f} {y:.2f} Z" '
                   f'fill="{accent}" stroke="{LINE}" stroke-width="1.2" stroke-linejoin="round"/>\n')
    label = {1: "1/4", 2: "1/2", 3: "3/4", 4: "ALL"}[quarters]
    out.append(f'  <text x="30" y="50.5" text-anchor="middle" {FONT} font-size="10" fill="{light}">{label}</text>\n')
    return "".join(out)


def g_buy():
    """Checkout: a cart with a gold plus."""
    return (f'  <path d="M 12 17 L 17 17 L 21.5 36 L 43 36 L 46.5 22 L 19 22" stroke="{WHITE}" stroke-width="3.2" '
            f'fill="none" stroke-linecap="round" stroke-linejoin="round"/>\n'
            f'  <circle cx="24" cy="42" r="3.2" fill="{WHITE}"/>\n'
            f'  <circle cx="40" cy="42" r="3.2" fill="{WHITE}"/>\n'
            f'  <path d="M 33 24.5 L 33 33.5 M 28.5 29 L 37.5 29" stroke="{GOLD}" stroke-width="3.2" '
            f'stroke-linecap="round"/>\n')


def green_badge():
    return (f'  <circle cx="30" cy="31.5" r="28" fill="{DARK_GREEN}"/>\n'
            f'  <circle cx="30" cy="30" r="27" fill="{GREEN}" stroke="{WHITE}" stroke-width="2.5"/>\n')


# --- 128 x 128 pictures -------------------------------------------------------------

def add_new_token():
    """The "Custom token" card: a blank token with a green plus badge."""
    return (shadow(40) +
            token_disc(58, 62, 42, PURPLE, DARK_PURPLE, WHITE, "T") +
            f'  <circle cx="94" cy="92" r="20" fill="{DARK_GREEN}"/>\n'
            f'  <circle cx="94" cy="90" r="19" fill="{GREEN}" stroke="{WHITE}" stroke-width="3"/>\n'
            f'  <path d="M 94 80 L 94 100 M 84 90 L 104 90" stroke="{WHITE}" stroke-width="5" stroke-linecap="round"/>\n')


def custom_token():
    """A player's own token: a purple coin with a gold star."""
    star = []
    for i in range(10):
        r = 20 if i % 2 == 0 else 8.5
        a = math.radians(-90 + i * 36)
        star.append(f"{64 + r * math.cos(a):.1f} {60 + r * math.sin(a):.1f}")
    return (shadow(40) +
            f'  <circle cx="64" cy="64" r="46" fill="{DARK_PURPLE}"/>\n'
            f'  <circle cx="64" cy="60" r="46" fill="{PURPLE}" stroke="{LINE}" stroke-width="3"/>\n'
            f'  <circle cx="64" cy="60" r="36" fill="none" stroke="{LIGHT_GOLD}" stroke-opacity="0.7" '
            f'stroke-width="3" stroke-dasharray="6 5"/>\n'
            f'  <path d="M {" L ".join(star)} Z" fill="{GOLD}" stroke="{LINE}" stroke-width="2.5" '
            f'stroke-linejoin="round"/>\n'
            f'  <path d="M 34 38 Q 48 22 70 20" stroke="{WHITE}" stroke-width="5" fill="none" stroke-linecap="round" '
            f'stroke-opacity="0.35"/>\n')


def chart(x, y, w, h, colour):
    """A rising line chart with bars in the box (x, y, w, h)."""
    bars = []
    for i, share in enumerate((0.35, 0.5, 0.45, 0.75)):
        bh = h * share
        bars.append(f'<rect x="{x + 4 + i * (w - 8) / 4:.1f}" y="{y + h - bh:.1f}" width="{(w - 8) / 4 - 3:.1f}" '
                    f'height="{bh:.1f}" rx="1.5"/>')
    return (f'  <g fill="{SKY}" stroke="{LINE}" stroke-width="1.5">{"".join(bars)}</g>\n'
            f'  <path d="M {x + 2} {y + h * 0.62:.1f} L {x + w * 0.35:.1f} {y + h * 0.4:.1f} '
            f'L {x + w * 0.6:.1f} {y + h * 0.5:.1f} L {x + w - 6:.1f} {y + h * 0.08:.1f}" stroke="{colour}" '
            f'stroke-width="4" fill="none" stroke-linecap="round" stroke-linejoin="round"/>\n'
            f'  <path d="M {x + w - 14:.1f} {y + h * 0.06:.1f} L {x + w - 5:.1f} {y + h * 0.06:.1f} '
            f'L {x + w - 5:.1f} {y + h * 0.06 + 9:.1f}" stroke="{colour}" stroke-width="4" fill="none" '
            f'stroke-linecap="round" stroke-linejoin="round"/>\n')


def share_certificate():
    """A share of the game: a certificate with a rising chart and a gold seal."""
    return (shadow(44) +
            f'  <path d="M 18 22 L 110 22 L 110 102 L 18 102 Z" fill="{PAPER}" stroke="{LINE}" stroke-width="3" '
            f'stroke-linejoin="round"/>\n'
            f'  <rect x="25" y="29" width="78" height="66" fill="none" stroke="{DARK_GOLD}" stroke-width="2" '
            f'stroke-dasharray="4 3"/>\n'
            f'  <text x="64" y="45" text-anchor="middle" {FONT} font-size="13" fill="{NAVY}">SHARE</text>\n'
            + chart(32, 50, 50, 36, GREEN) +
            f'  <circle cx="96" cy="92" r="15" fill="{GOLD}" stroke="{LINE}" stroke-width="2.5"/>\n'
            f'  <circle cx="96" cy="92" r="9.5" fill="none" stroke="{DARK_GOLD}" stroke-width="2"/>\n'
            f'  <path d="M 88 104 L 84 118 L 91 114 L 95 120 L 96 106 M 104 104 L 108 118 L 101 114 L 97 120" '
            f'fill="{RED}" stroke="{LINE}" stroke-width="1.5" stroke-linejoin="round"/>\n'
            f'  <circle cx="96" cy="92" r="15" fill="{GOLD}" stroke="{LINE}" stroke-width="2.5"/>\n'
            f'  <circle cx="96" cy="92" r="9.5" fill="none" stroke="{DARK_GOLD}" stroke-width="2"/>\n')


def stock_token():
    """A stock in the wallet: a green coin with a rising chart."""
    return (shadow(40) +
            f'  <circle cx="64" cy="64" r="46" fill="{DARK_COIN}"/>\n'
            f'  <circle cx="64" cy="60" r="46" fill="{COIN}" stroke="{LINE}" stroke-width="3"/>\n'
            f'  <circle cx="64" cy="60" r="36" fill="{WHITE}" fill-opacity="0.92" stroke="{DARK_COIN}" '
            f'stroke-width="2.5"/>\n'
            + chart(40, 40, 48, 36, GOLD) +
            f'  <path d="M 42 80 L 86 80" stroke="{LINE}" stroke-width="2.5" stroke-linecap="round"/>\n')


def draw_ticket(face, dark, light, word):
    """A draw ticket: a ticket with notched ends, a star and the draw's word."""
    star = []
    for i in range(10):
        r = 15 if i % 2 == 0 else 6.5
        a = math.radians(-90 + i * 36)
        star.append(f"{36 + r * math.cos(a):.1f} {63 + r * math.sin(a):.1f}")
    ticket = ("M 14 36 L 114 36 L 114 52 A 11 11 0 0 0 114 74 L 114 90 L 14 90 L 14 74 "
              "A 11 11 0 0 0 14 52 Z")
    return (shadow(46) +
            f'  <g transform="rotate(-8 64 63)">\n'
            f'    <path d="{ticket}" fill="{dark}" transform="translate(0 4)"/>\n'
            f'    <path d="{ticket}" fill="{face}" stroke="{LINE}" stroke-width="3" stroke-linejoin="round"/>\n'
            f'    <path d="M 58 40 L 58 86" stroke="{LINE}" stroke-width="2" stroke-dasharray="4 4"/>\n'
            f'    <path d="M 20 42 L 108 42" stroke="{light}" stroke-width="3" stroke-linecap="round" '
            f'stroke-opacity="0.8"/>\n'
            f'    <path d="M {" L ".join(star)} Z" fill="{light}" stroke="{LINE}" stroke-width="2" '
            f'stroke-linejoin="round"/>\n'
            f'    <text x="83" y="68" text-anchor="middle" {FONT} font-size="{14 if len(word) < 5 else 10.5}" fill="{LINE}">{word}</text>\n'
            f'    <path d="M 68 76 L 104 76" stroke="{LINE}" stroke-width="2.5" stroke-linecap="round" '
            f'stroke-opacity="0.6"/>\n'
            f'  </g>\n')


def vessel():
    """The shop's ship: a cargo vessel with a bridge, a funnel and containers."""
    return (shadow(52) +
            f'  <path d="M 10 92 Q 18 88 26 92 M 4 102 Q 12 98 20 102" stroke="{SKY}" stroke-width="3" fill="none" '
            f'stroke-linecap="round"/>\n'
            f'  <rect x="24" y="30" width="12" height="18" rx="2" fill="{RED}" stroke="{LINE}" stroke-width="2.5"/>\n'
            f'  <path d="M 24 35 L 36 35" stroke="#2B2F3A" stroke-width="4"/>\n'
            f'  <path d="M 16 48 L 44 48 L 44 72 L 16 72 Z" fill="{WHITE}" stroke="{LINE}" stroke-width="2.5" '
            f'stroke-linejoin="round"/>\n'
            f'  <path d="M 20 54 L 26 54 M 30 54 L 36 54 M 20 62 L 26 62 M 30 62 L 36 62" stroke="{TEAL}" '
            f'stroke-width="4"/>\n'
            f'  <rect x="50" y="56" width="20" height="16" fill="{GOLD}" stroke="{LINE}" stroke-width="2"/>\n'
            f'  <rect x="72" y="56" width="20" height="16" fill="{TEAL}" stroke="{LINE}" stroke-width="2"/>\n'
            f'  <rect x="94" y="56" width="16" height="16" fill="{RED}" stroke="{LINE}" stroke-width="2"/>\n'
            f'  <rect x="61" y="40" width="20" height="16" fill="{SKY}" stroke="{LINE}" stroke-width="2"/>\n'
            f'  <path d="M 56 60 L 56 68 M 64 60 L 64 68 M 78 60 L 78 68 M 86 60 L 86 68 M 67 44 L 67 52 '
            f'M 75 44 L 75 52" stroke="{LINE}" stroke-width="1.2" stroke-opacity="0.55"/>\n'
            f'  <path d="M 6 72 L 124 72 Q 118 96 100 102 L 24 102 Q 12 94 6 72 Z" fill="{NAVY}" stroke="{LINE}" '
            f'stroke-width="2.5" stroke-linejoin="round"/>\n'
            f'  <path d="M 8 80 L 121 80" stroke="{WHITE}" stroke-width="3"/>\n'
            f'  <path d="M 16 92 L 110 92" stroke="{RED}" stroke-width="4"/>\n'
            f'  <circle cx="104" cy="86" r="2.5" fill="{WHITE}"/><circle cx="94" cy="86" r="2.5" fill="{WHITE}"/>\n')


def badge80(comment, path, glyph):
    write(path, 80, comment, badge(True) + glyph, view=60)


def main():
    write("buttons/bid.svg", 30, "Order row button: take this order (a gavel).", b_bid())
    write("buttons/close-x-red.svg", 30, "Order row and cart button: remove (a white cross on red).", b_close_red())
    write("buttons/plus.svg", 30, "Shop card button: add to the cart.", b_plus(True))
    write("buttons/plus-non-active.svg", 30, "Shop card button, nothing may be added: a grey plus.", b_plus(False))
    write("buttons/copy.svg", 40, "Copy the receive address: two sheets.", b_copy())
    write("buttons/open-in-browser.svg", 40, "Open the transaction in the block explorer.", b_open_in_browser())
    write("icons/bitcoin-cash-for-transfer.svg", 40, "Coin transfer title: the coin with an arrow.", coin_transfer())
    write("icons/buy.svg", 80, "Checkout: a cart with a plus, on a green disc.", green_badge() + g_buy(), view=60)
    badge80("Wallet: re-initialise the wallet (a wallet in turning arrows).", "icons/wallet-reinitialize.svg",
            g_reinitialize())
    badge80("Wallet: send tokens (a token leaving with a price tag).", "icons/token-sell.svg", g_token_sell())
    badge80("Wallet: the receive addresses (a QR code and an address list).", "icons/payment-addresses.svg",
            g_payment_addresses())
    badge80("Wallet: the recovery words (a scroll and a key).", "icons/mnemonic-string.svg", g_mnemonic())
    for quarters, name in ((1, "tranfer-quarter"), (2, "transfer-half"), (3, "transfer-three-quarters"),
                           (4, "transfer-all")):
        badge80(f"Transfer fraction button: {quarters} quarter(s) of the balance.", f"icons/{name}.svg",
                g_fraction(quarters))
    write("icons/add-new-token.svg", 128, "Shop card: issue a custom token (a token and a plus).", add_new_token())
    write("tokens/custom-token.svg", 128, "Token: a player's own custom token.", custom_token())
    write("tokens/stock.svg", 128, "Token: a stock of the game.", stock_token())
    write("constructs/08-share.svg", 128, "Stock offer: a share certificate.", share_certificate())
    write("constructs/gold-draft.svg", 128, "Gold draw: a gold ticket.",
          draw_ticket(GOLD, DARK_GOLD, LIGHT_GOLD, "GOLD"))
    write("constructs/silver-draft.svg", 128, "Silver draw: a silver ticket.",
          draw_ticket(SILVER, DARK_SILVER, LIGHT_SILVER, "SILVER"))
    write("constructs/vessel.svg", 128, "Item picture: a cargo vessel with a bridge, a funnel and containers.",
          vessel())


if __name__ == "__main__":
    main()
