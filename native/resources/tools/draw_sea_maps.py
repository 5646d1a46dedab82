#!/usr/bin/env python3
"""Writes the two Tiled maps of the world, their tilesets and the drawings of
their tile pictures, and the home-city mini maps, from the geography in
sea_layout.py:

- ../files/images/game/tile/ocean_map.json, lake_map.json: Tiled 1.3.5 maps
  (orthogonal, one 752 x 512 tile, CSV-array layers, external tilesets), which
  open in the Tiled editor as they stand;
- ../files/images/game/tile/ocean_tiles.json, ocean_overlay.json,
  lake_tiles.json: the external tilesets;
- tile_art/ocean.svg, ocean_overlay.svg, lake.svg: the drawings of the tileset
  pictures; `--rasterise BUILD` draws them into
  ../files/images/game/tile/*.png with BUILD's bcr_svg_rasterise, so the
  folder holds everything Tiled needs;
- ../pictures/images/game/mala-mapa.svg and mala-mapa-<CITY>.svg: the mini map
  of the home-city choice and its four highlight overlays.

Edit sea_layout.py (or the drawings below) and rerun:

    python3 native/resources/tools/draw_sea_maps.py --rasterise build-test
"""
import argparse
import json
import math
import os
import subprocess
import sys

sys.dont_write_bytecode = True
import sea_layout as L  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
TILE_DIR = os.path.join(HERE, "..", "files", "images", "game", "tile")
ART_DIR = os.path.join(HERE, "tile_art")
GAME_PICTURES = os.path.join(HERE, "..", "pictures", "images", "game")
FONTS = os.path.join(HERE, "..", "..", "..", "client", "assets", "fonts")

NAVY, DEEP, TEAL, SKY, WHITE = "#004A5B", "#002A35", "#1F8A99", "#8FE8F7", "#FFFFFF"
SEA, SEA_DEEP, SHALLOW, SAND, GRASS, HILL, FOREST = (
    "#2AA7DE", "#1F92C9", "#7FD6F0", "#F2D48B", "#7CC46A", "#62AE57", "#3F8F4A")
GOLD, RED, ROCK = "#F2B84B", "#D64541", "#8695A0"
FONT = 'font-family="Open Sans" font-weight="bold"'

WAVE_FRAMES = 3
OVERLAY_TILES = WAVE_FRAMES + 1  # the wave frames, then the clouds
CLOUD_TILE = WAVE_FRAMES
# The cloud that stops cannon balls: (x, y, width, height) in map pixels,
# far from every route.
CLOUD_BLOCK = (88, 1696, 240, 120)


def tiled(v):
    """A map-pixel measure in Tiled pixels, written as Tiled writes numbers."""
    q = round(v / L.SCALE, 2)
    return int(q) if q == int(q) else q


def write_json(path, data):
    with open(path, "w", encoding="ascii", newline="\n") as out:
        json.dump(data, out, indent=1, sort_keys=True, ensure_ascii=True)
        out.write("\n")


def write_text(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="ascii", newline="\n") as out:
        out.write(text)


# --- geometry helpers ---------------------------------------------------------

def inside(point, outline):
    x, y = point
    result = False
    for (x1, y1), (x2, y2) in zip(outline, outline[1:] + outline[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            result = not result
    return result


def near_route(point, margin):
    for prefix in L.ROUTES:
        pts = L.route_points(prefix)
        for a, b in zip(pts, pts[1:]):
            ax, ay, bx, by = *a, *b
            length2 = (bx - ax) ** 2 + (by - ay) ** 2
            t = max(0.0, min(1.0, ((point[0] - ax) * (bx - ax) + (point[1] - ay) * (by - ay)) / length2))
            if math.dist(point, (ax + t * (bx - ax), ay + t * (by - ay))) < margin:
                return True
    return False


def open_sea(point, margin=70):
    if any(inside(point, land) for land in L.LANDS):
        return False
    return not any(math.dist(point, p) < margin for land in L.LANDS for p in land)


# --- the sea picture ----------------------------------------------------------

def svg_head(width, height, view_w, view_h, comment):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {view_w} {view_h}">\n  <!-- {comment} -->\n')


def lands_svg(shallow=60, sand=16, detail=True):
    out = []
    paths = [L.smooth_path(land) for land in L.LANDS]
    for d in paths:
        out.append(f'  <path d="{d}" fill="{SHALLOW}" stroke="{SHALLOW}" stroke-width="{shallow}" '
                   f'stroke-linejoin="round"/>\n')
    for d in paths:
        out.append(f'  <path d="{d}" fill="{SAND}" stroke="{SAND}" stroke-width="{sand}" stroke-linejoin="round"/>\n')
    for d in paths:
        out.append(f'  <path d="{d}" fill="{GRASS}"/>\n')
    if detail:
        for hill in [(180, 180, 110, 60), (700, 90, 90, 45), (2600, 300, 140, 70), (2900, 520, 80, 60),
                     (2300, 880, 60, 35), (2930, 1600, 50, 80), (1200, 870, 80, 45), (120, 1850, 90, 100),
                     (60, 940, 35, 90)]:
            out.append(f'  <ellipse cx="{hill[0]}" cy="{hill[1]}" rx="{hill[2]}" ry="{hill[3]}" fill="{HILL}"/>\n')
        for tree in [(90, 320), (130, 360), (640, 180), (600, 300), (2450, 60), (2880, 330), (2960, 420),
                     (2050, 240), (2350, 960), (2960, 1150), (2950, 1350), (1300, 830), (1150, 920),
                     (1500, 1520), (60, 1700), (200, 1960), (40, 1020), (2420, 250)]:
            x, y = tree
            out.append(f'  <circle cx="{x}" cy="{y + 10}" r="26" fill="{DEEP}" fill-opacity="0.18"/>\n'
                       f'  <circle cx="{x}" cy="{y}" r="26" fill="{FOREST}"/>\n'
                       f'  <circle cx="{x - 8}" cy="{y - 8}" r="10" fill="{GRASS}" fill-opacity="0.7"/>\n')
    return "".join(out)


def routes_svg(width=8, colour=WHITE, opacity=0.55, dash="28 22", prefixes=None):
    out = []
    for prefix in prefixes or L.ROUTES:
        d = L.smooth_path(L.route_points(prefix), closed=False)
        out.append(f'  <path d="{d}" fill="none" stroke="{colour}" stroke-opacity="{opacity}" '
                   f'stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round" '
                   f'stroke-dasharray="{dash}"/>\n')
    return "".join(out)


def tile_start(comment, ground, patches, patch_fill):
    """The opening of a one-tile picture: its ground and a few darker patches (cx, cy, rx, ry)."""
    out = [svg_head(L.TILE_W, L.TILE_H, L.MAP_W, L.MAP_H, comment + " Written by draw_sea_maps.py."),
           f'  <rect x="0" y="0" width="{L.MAP_W}" height="{L.MAP_H}" fill="{ground}"/>\n']
    for cx, cy, rx, ry in patches:
        out.append(f'  <ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{patch_fill}"/>\n')
    return out


def ocean_svg():
    out = tile_start("Sea map tile: the open sea with its coasts, islands and the seven dashed sea routes.", SEA,
                     [(1500, 1250, 520, 260), (600, 1750, 300, 160), (2500, 1100, 120, 260), (1650, 330, 250, 120)],
                     SEA_DEEP)
    out.append(lands_svg())
    # harbour piers under each town
    for code, (_, town, anchor) in L.CITIES.items():
        out.append(f'  <path d="M {town[0]:.0f} {town[1] + 20:.0f} L {anchor[0]:.0f} {anchor[1] - 26:.0f}" '
                   f'stroke="#B8763F" stroke-width="14" stroke-linecap="round"/>\n')
    # the BeachBar: a sandy beach with palms; the lighthouse rock is bare
    out.append(f'  <ellipse cx="520" cy="1420" rx="70" ry="48" fill="{SAND}"/>\n')
    for palm in [(470, 1395), (560, 1455)]:
        out.append(f'  <circle cx="{palm[0]}" cy="{palm[1]}" r="22" fill="{FOREST}"/>\n')
    out.append(f'  <ellipse cx="2045" cy="1780" rx="52" ry="40" fill="{ROCK}"/>\n')
    out.append(routes_svg())
    for code in list(L.CITIES) + list(L.ANCHORAGES):
        x, y = L.place_anchor(code)
        out.append(f'  <circle cx="{x}" cy="{y}" r="34" fill="none" stroke="{WHITE}" stroke-opacity="0.6" '
                   f'stroke-width="8" stroke-dasharray="14 10"/>\n')
    # a compass rose on the open sea
    cx, cy = 1160, 1640
    out.append(f'  <circle cx="{cx}" cy="{cy}" r="86" fill="none" stroke="{WHITE}" stroke-opacity="0.5" '
               f'stroke-width="8"/>\n')
    for angle in range(0, 360, 90):
        a = math.radians(angle)
        tip = (cx + 120 * math.sin(a), cy - 120 * math.cos(a))
        left = (cx + 26 * math.sin(a - math.pi / 2), cy - 26 * math.cos(a - math.pi / 2))
        right = (cx + 26 * math.sin(a + math.pi / 2), cy - 26 * math.cos(a + math.pi / 2))
        fill = WHITE if angle == 0 else SKY
        out.append(f'  <path d="M {tip[0]:.0f} {tip[1]:.0f} L {left[0]:.0f} {left[1]:.0f} L {cx} {cy} '
                   f'L {right[0]:.0f} {right[1]:.0f} Z" fill="{fill}" fill-opacity="0.75"/>\n')
    out.append("</svg>\n")
    return "".join(out)


def wave_points():
    points = []
    for row, y in enumerate(range(120, L.MAP_H - 60, 170)):
        for x in range(100 + (row % 2) * 120, L.MAP_W - 60, 240):
            p = (x + (row * 37) % 50, y)
            if open_sea(p) and not near_route(p, 60):
                points.append(p)
    return points


def cloud(cx, cy, scale):
    parts = [(-60, 10, 46), (-10, -18, 60), (50, 0, 50), (95, 18, 34), (-100, 24, 30)]
    out = []
    for dx, dy, r in parts:
        out.append(f'<circle cx="{cx + dx * scale:.0f}" cy="{cy + dy * scale + 12:.0f}" r="{r * scale:.0f}" '
                   f'fill="{NAVY}" fill-opacity="0.10"/>')
    for dx, dy, r in parts:
        out.append(f'<circle cx="{cx + dx * scale:.0f}" cy="{cy + dy * scale:.0f}" r="{r * scale:.0f}" '
                   f'fill="{WHITE}" fill-opacity="0.92"/>')
    return "  " + "".join(out) + "\n"


def overlay_svg():
    out = [svg_head(L.TILE_W * OVERLAY_TILES, L.TILE_H, L.MAP_W * OVERLAY_TILES, L.MAP_H,
                    f"Sea map overlay tiles, one row: {WAVE_FRAMES} frames of moving waves, then the clouds "
                    "drawn above the boats. Written by draw_sea_maps.py.")]
    points = wave_points()
    for frame in range(WAVE_FRAMES):
        ox = frame * L.MAP_W
        for i, (x, y) in enumerate(points):
            phase = (i + frame) % WAVE_FRAMES
            shift = phase * 14
            opacity = (0.55, 0.35, 0.2)[phase]
            out.append(f'  <path d="M {ox + x - 30 + shift} {y} q 15 -12 30 0 t 30 0" fill="none" stroke="{WHITE}" '
                       f'stroke-opacity="{opacity}" stroke-width="7" stroke-linecap="round"/>\n')
    ox = CLOUD_TILE * L.MAP_W
    bx, by, bw, bh = CLOUD_BLOCK
    out.append(cloud(ox + bx + bw / 2, by + bh / 2, 1.1))
    out.append(cloud(ox + 1330, 95, 1.0))
    out.append(cloud(ox + 2880, 1930, 0.8))
    out.append("</svg>\n")
    return "".join(out)


# --- the lake picture ---------------------------------------------------------

LAKE = [(420, 980), (600, 560), (1000, 380), (1500, 330), (2050, 390), (2500, 600), (2640, 980), (2480, 1420),
        (2000, 1640), (1500, 1690), (960, 1630), (560, 1400)]
JETTY = (1440, 1150, 120, 620)  # x, y, width, height in map pixels


def lake_svg():
    out = tile_start("Lake map tile: a meadow around the lake, with a wooden jetty out to the middle.", GRASS,
                     [(300, 250, 320, 160), (2700, 250, 360, 170), (350, 1850, 380, 180), (2750, 1850, 340, 170)], HILL)
    d = L.smooth_path(LAKE)
    out.append(f'  <path d="{d}" fill="{SAND}" stroke="{SAND}" stroke-width="70" stroke-linejoin="round"/>\n')
    out.append(f'  <path d="{d}" fill="{SHALLOW}"/>\n')
    inner = [(1500 + (x - 1500) * 0.82, 1010 + (y - 1010) * 0.8) for x, y in LAKE]
    out.append(f'  <path d="{L.smooth_path(inner)}" fill="{SEA}"/>\n')
    inner = [(1500 + (x - 1500) * 0.5, 980 + (y - 1010) * 0.45) for x, y in LAKE]
    out.append(f'  <path d="{L.smooth_path(inner)}" fill="{SEA_DEEP}"/>\n')
    for pad in [(820, 760), (900, 820), (2200, 1250), (2290, 1200), (700, 1200)]:
        out.append(f'  <circle cx="{pad[0]}" cy="{pad[1]}" r="30" fill="{FOREST}"/>'
                   f'<path d="M {pad[0]} {pad[1]} L {pad[0] + 30} {pad[1] - 8} L {pad[0] + 28} {pad[1] + 10} Z" '
                   f'fill="{SEA}"/>\n')
    for reed in [(520, 900), (560, 1000), (2560, 820), (2600, 900), (1000, 1600), (2100, 1610), (1300, 420)]:
        x, y = reed
        for k in range(5):
            out.append(f'  <path d="M {x + k * 14} {y + 40} Q {x + k * 14 - 8} {y} {x + k * 14 + 4} {y - 50}" '
                       f'stroke="{FOREST}" stroke-width="9" fill="none" stroke-linecap="round"/>\n')
        out.append(f'  <rect x="{x + 20}" y="{y - 60}" width="14" height="40" rx="7" fill="#8A5A32"/>\n')
    for tree in [(200, 700), (260, 1250), (2850, 800), (2800, 1300), (700, 200), (1200, 150), (1900, 170),
                 (2300, 180), (900, 1900), (2100, 1900), (150, 400), (2900, 450)]:
        x, y = tree
        out.append(f'  <circle cx="{x}" cy="{y + 16}" r="70" fill="{DEEP}" fill-opacity="0.18"/>'
                   f'<circle cx="{x}" cy="{y}" r="70" fill="{FOREST}"/>'
                   f'<circle cx="{x - 22}" cy="{y - 22}" r="28" fill="{GRASS}" fill-opacity="0.6"/>\n')
    x, y, w, h = JETTY
    out.append(f'  <rect x="{x - 6}" y="{y + 14}" width="{w + 12}" height="{h}" fill="{DEEP}" fill-opacity="0.25"/>\n')
    out.append(f'  <rect x="{x}" y="{y}" width="{w}" height="{h}" fill="#B8763F" stroke="#5B3A29" '
               f'stroke-width="8"/>\n')
    for plank in range(y + 40, y + h, 40):
        out.append(f'  <path d="M {x} {plank} L {x + w} {plank}" stroke="#8A5A32" stroke-width="6"/>\n')
    for post in [(x - 8, y + 20), (x + w - 8, y + 20), (x - 8, y + h // 2), (x + w - 8, y + h // 2)]:
        out.append(f'  <rect x="{post[0]}" y="{post[1]}" width="16" height="30" rx="4" fill="#5B3A29"/>\n')
    # a hut on the shore
    out.append(f'  <rect x="2380" y="1700" width="220" height="150" fill="#C98B52" stroke="#5B3A29" stroke-width="8"/>'
               f'<path d="M 2360 1710 L 2490 1610 L 2620 1710 Z" fill="{RED}" stroke="#952A27" stroke-width="8" '
               f'stroke-linejoin="round"/><rect x="2470" y="1770" width="44" height="80" fill="#5B3A29"/>\n')
    out.append("</svg>\n")
    return "".join(out)


# --- the mini maps of the home-city choice ------------------------------------

MINI_W, MINI_H = 500, 340


def mini_head(comment):
    return svg_head(MINI_W, MINI_H, L.MAP_W, L.MAP_H, comment)


def mini_base_svg():
    out = [mini_head("Mini map of the sea for the home-city choice: coasts, routes and the six places.")]
    out.append(f'  <rect x="8" y="8" width="{L.MAP_W - 16}" height="{L.MAP_H - 16}" rx="90" fill="{SEA}" '
               f'stroke="{NAVY}" stroke-width="16"/>\n')
    out.append(lands_svg(shallow=50, sand=24, detail=False))
    out.append(routes_svg(width=22, opacity=0.8, dash="60 40"))
    for code in list(L.CITIES) + list(L.ANCHORAGES):
        x, y = L.place_anchor(code)
        fill = NAVY if code in L.CITIES else TEAL
        out.append(f'  <circle cx="{x}" cy="{y}" r="46" fill="{fill}" stroke="{WHITE}" stroke-width="12"/>\n')
        for paint in (f'fill="{WHITE}" stroke="{WHITE}" stroke-width="22" stroke-linejoin="round"', f'fill="{NAVY}"'):
            out.append(f'  <text x="{x}" y="{y - 70}" text-anchor="middle" {FONT} font-size="110" {paint}>{code}</text>\n')
    out.append(f'  <rect x="8" y="8" width="{L.MAP_W - 16}" height="{L.MAP_H - 16}" rx="90" fill="none" '
               f'stroke="{NAVY}" stroke-width="16"/>\n')
    out.append("</svg>\n")
    return "".join(out)


def mini_city_svg(code):
    name = L.CITIES[code][0]
    x, y = L.place_anchor(code)
    mine = [p for p, r in L.ROUTES.items() if code in (r[0], r[1])]
    out = [mini_head(f"Mini map highlight of {name}: its sea routes and its harbour, transparent elsewhere.")]
    out.append(routes_svg(width=30, colour=GOLD, opacity=1.0, dash="none", prefixes=mine))
    out.append(f'  <circle cx="{x}" cy="{y}" r="120" fill="{GOLD}" fill-opacity="0.35"/>\n')
    out.append(f'  <circle cx="{x}" cy="{y}" r="64" fill="{GOLD}" stroke="{WHITE}" stroke-width="16"/>\n')
    out.append(f'  <circle cx="{x}" cy="{y}" r="22" fill="{NAVY}"/>\n')
    out.append("</svg>\n")
    return "".join(out)


# --- the Tiled files ----------------------------------------------------------

def tileset(name, image, columns, tiles=None):
    result = {
        "columns": columns, "image": image, "imageheight": L.TILE_H, "imagewidth": L.TILE_W * columns,
        "margin": 0, "name": name, "spacing": 0, "tilecount": columns, "tiledversion": "1.3.5",
        "tileheight": L.TILE_H, "tilewidth": L.TILE_W, "type": "tileset", "version": 1.2,
    }
    if tiles:
        result["tiles"] = tiles
    return result


def tile_layer(layer_id, name, gid, visible=True, offset=(0, 0)):
    layer = {"data": [gid], "height": 1, "id": layer_id, "name": name, "opacity": 1, "type": "tilelayer",
             "visible": visible, "width": 1, "x": 0, "y": 0}
    if offset != (0, 0):
        layer["offsetx"], layer["offsety"] = offset
    return layer


class Objects:
    def __init__(self):
        self.next_id = 1

    def point(self, name, position, kind=""):
        obj = {"height": 0, "id": self.next_id, "name": name, "point": True, "rotation": 0, "type": kind,
               "visible": True, "width": 0, "x": tiled(position[0]), "y": tiled(position[1])}
        self.next_id += 1
        return obj

    def polyline(self, name, points):
        x0, y0 = points[0]
        obj = {"height": 0, "id": self.next_id, "name": name, "polyline": [
            {"x": tiled(x - x0), "y": tiled(y - y0)} for x, y in points], "rotation": 0, "type": "route",
            "visible": True, "width": 0, "x": tiled(x0), "y": tiled(y0)}
        self.next_id += 1
        return obj


def group(layer_id, name, objects, visible=True):
    return {"draworder": "topdown", "id": layer_id, "name": name, "objects": objects, "opacity": 1,
            "type": "objectgroup", "visible": visible, "x": 0, "y": 0}


def map_json(layers, tilesets, next_object_id):
    return {
        "compressionlevel": -1, "height": 1, "infinite": False, "layers": layers,
        "nextlayerid": max(layer["id"] for layer in layers) + 1, "nextobjectid": next_object_id,
        "orientation": "orthogonal", "renderorder": "right-down", "tiledversion": "1.3.5",
        "tileheight": L.TILE_H, "tilesets": tilesets, "tilewidth": L.TILE_W, "type": "map", "version": 1.2,
        "width": 1,
    }


def sea_anchors(objects):
    anchors = [objects.point("y", L.LIGHTHOUSE)]
    for code, (_, town, _) in L.CITIES.items():
        anchors.append(objects.point(f"{code}_dock", town))
        anchors.append(objects.point(f"{code}_home", (town[0] - L.HOME_SIZE[0] / 2, town[1] - L.HOME_SIZE[1] / 2)))
    for code, kinds in L.FACILITIES.items():
        for kind, corner in kinds.items():
            anchors.append(objects.point(f"{code}_{kind}", corner))
    for code in list(L.CITIES) + list(L.ANCHORAGES):
        anchors.append(objects.point(f"{code}_anchor", L.place_anchor(code), L.ANCHOR_TYPES[code]))
    for prefix in L.ROUTES:
        for step, position, heading in L.route_steps(prefix):
            anchors.append(objects.point(f"{prefix}_{step}", position, str(heading)))
    return anchors


def ocean_map():
    objects = Objects()
    routes = [objects.polyline(f"route {prefix} ({r[0]} to {r[1]}, {r[2]} steps)", L.route_points(prefix))
              for prefix, r in L.ROUTES.items()]
    decoys = [objects.point("y", (1500, 1200)), objects.point("AL_dock", (1500, 1250))]
    anchors = sea_anchors(objects)
    layers = [
        tile_layer(1, "sea", 1),
        tile_layer(2, "waves", 2, offset=(3, 2)),
        tile_layer(3, "sea (spare copy)", 1, visible=False),
        {"id": 4, "image": "ocean.png", "name": "tracing", "offsetx": 0, "offsety": 0, "opacity": 0.5,
         "type": "imagelayer", "visible": False, "x": 0, "y": 0},
        group(5, "routes", routes, visible=False),
        group(6, "decoys", decoys, visible=False),
        group(7, "anchors", anchors),
        tile_layer(8, "clouds", 2 + CLOUD_TILE),
    ]
    tilesets = [{"firstgid": 1, "source": "ocean_tiles.json"}, {"firstgid": 2, "source": "ocean_overlay.json"}]
    return map_json(layers, tilesets, objects.next_id)


def overlay_tileset():
    durations = [600, 750, 680]
    bx, by, bw, bh = CLOUD_BLOCK
    tiles = [
        {"animation": [{"duration": durations[f], "tileid": f} for f in range(WAVE_FRAMES)], "id": 0},
        {"id": CLOUD_TILE, "objectgroup": {
            "draworder": "index", "name": "", "objects": [
                {"height": tiled(bh), "id": 1, "name": "", "rotation": 0, "type": "", "visible": True,
                 "width": tiled(bw), "x": tiled(bx), "y": tiled(by)}],
            "opacity": 1, "type": "objectgroup", "visible": True, "x": 0, "y": 0}, "type": "Above"},
    ]
    return tileset("ocean_overlay", "ocean_overlay.png", OVERLAY_TILES, tiles)


# Top-left corners of the lake figures: fisherman 500 x 436, rowing boat
# 704 x 512, motor boat 769 x 474, each standing at the jetty's head.
LAKE_FIGURES = {"fisherman": (1200, 790), "boat": (1150, 730), "motor_boat": (1120, 760)}


def lake_map():
    objects = Objects()
    anchors = [objects.point(name, corner) for name, corner in LAKE_FIGURES.items()]
    layers = [tile_layer(1, "lake", 1), group(2, "anchors", anchors)]
    return map_json(layers, [{"firstgid": 1, "source": "lake_tiles.json"}], objects.next_id)


def rasterise(build):
    tool = os.path.join(build, "native", "resources", "bcr_svg_rasterise")
    if not os.path.exists(tool):
        tool = os.path.join(build, "bcr_svg_rasterise")
    for name, width in [("ocean", L.TILE_W), ("ocean_overlay", L.TILE_W * OVERLAY_TILES), ("lake", L.TILE_W)]:
        subprocess.run([tool, os.path.join(ART_DIR, name + ".svg"), os.path.join(TILE_DIR, name + ".png"),
                        str(width), str(L.TILE_H), FONTS], check=True, env={**os.environ, "QT_QPA_PLATFORM": "offscreen"})


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--rasterise", metavar="BUILD", help="draw the tile pictures with BUILD's rasteriser")
    args = parser.parse_args()
    os.makedirs(TILE_DIR, exist_ok=True)
    write_json(os.path.join(TILE_DIR, "ocean_map.json"), ocean_map())
    write_json(os.path.join(TILE_DIR, "ocean_tiles.json"), tileset("ocean", "ocean.png", 1))
    write_json(os.path.join(TILE_DIR, "ocean_overlay.json"), overlay_tileset())
    write_json(os.path.join(TILE_DIR, "lake_map.json"), lake_map())
    write_json(os.path.join(TILE_DIR, "lake_tiles.json"), tileset("lake", "lake.png", 1))
    write_text(os.path.join(ART_DIR, "ocean.svg"), ocean_svg())
    write_text(os.path.join(ART_DIR, "ocean_overlay.svg"), overlay_svg())
    write_text(os.path.join(ART_DIR, "lake.svg"), lake_svg())
    write_text(os.path.join(GAME_PICTURES, "mala-mapa.svg"), mini_base_svg())
    for code in L.CITIES:
        write_text(os.path.join(GAME_PICTURES, f"mala-mapa-{code}.svg"), mini_city_svg(code))
    if args.rasterise:
        rasterise(args.rasterise)
    return 0


if __name__ == "__main__":
    sys.exit(main())
