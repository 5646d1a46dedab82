#!/usr/bin/env python3
"""Writes the splash animation ../files/animations/splash.flr (BrineCrest
vector animation format 1, ASCII JSON): a sea at dusk with a lighthouse,
drifting clouds, a bobbing sailing boat, waves rolling by and the title
"BrineCrest" fading and scaling in. The animation "splash" loops every
DURATION seconds without a seam: every wave layer moves by whole wavelengths
and every other track ends where it starts.

    python3 native/resources/tools/make_splash.py
"""
import json
import os

W, H = 1100, 650
HORIZON = 380
DURATION = 10.0
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "files", "animations", "splash.flr")

shapes = []
tracks = []


def shape(id, type, **props):
    s = {"id": id, "type": type}
    s.update(props)
    shapes.append(s)
    return s


def track(shape_id, prop, keys):
    tracks.append({"shape": shape_id, "property": prop, "keys": keys})


def wave_path(base, amplitude, length, extra):
    """A band of water whose top is a wave of the given length, from -length
    to W + extra, filled down to the bottom of the artboard."""
    x = -length
    d = [f"M {x} {base}"]
    while x < W + extra:
        d.append(f"Q {x + length / 4} {base - amplitude} {x + length / 2} {base}")
        d.append(f"Q {x + 3 * length / 4} {base + amplitude} {x + length} {base}")
        x += length
    d.append(f"L {x} {H} L {-length} {H} Z")
    return " ".join(d)


def wave(id, base, amplitude, length, colour, lengths_per_loop):
    travel = length * lengths_per_loop
    shape(id, "path", path=wave_path(base, amplitude, length, travel), fill=colour)
    track(id, "x", [[0.0, 0], [DURATION, -travel, "linear"]])


def bob(ids, y0, depth, period, roll, roll_period, x0):
    """Rocks and lifts the shapes of one floating thing together."""
    for id in ids:
        ys = [[0.0, y0]]
        t = 0.0
        while t + period <= DURATION + 1e-9:
            ys.append([t + period / 2, y0 + depth, "easeInOut"])
            ys.append([t + period, y0, "easeInOut"])
            t += period
        rs = [[0.0, -roll]]
        t = 0.0
        while t + roll_period <= DURATION + 1e-9:
            rs.append([t + roll_period / 2, roll, "easeInOut"])
            rs.append([t + roll_period, -roll, "easeInOut"])
            t += roll_period
        track(id, "y", ys)
        track(id, "rotation", rs)
        for s in shapes:
            if s["id"] == id:
                s["x"], s["y"] = x0, y0


def sky_and_sun():
    shape("sky", "rect", rect=[0, 0, W, HORIZON + 10],
          fill={"linear": [0, 0, 0, HORIZON], "stops": [[0.0, "#FF0B3D4F"], [0.6, "#FF1F8A99"], [1.0, "#FFFFD9A0"]]})
    shape("sun-ring", "ellipse", x=965, y=110, rect=[-74, -74, 148, 148], stroke="#90FFD56B", strokeWidth=6)
    shape("sun", "ellipse", x=965, y=110, rect=[-54, -54, 108, 108], fill="#FFF2B84B")
    track("sun-ring", "scale", [[0.0, 1.0], [DURATION / 4, 1.12, "easeInOut"], [DURATION / 2, 1.0, "easeInOut"],
                                [3 * DURATION / 4, 1.12, "easeInOut"], [DURATION, 1.0, "easeInOut"]])
    track("sun-ring", "opacity", [[0.0, 1.0], [DURATION / 4, 0.4, "easeInOut"], [DURATION / 2, 1.0, "easeInOut"],
                                  [3 * DURATION / 4, 0.4, "easeInOut"], [DURATION, 1.0, "easeInOut"]])


def clouds():
    cloud = "M 0 0 Q 6 -32 42 -26 Q 58 -60 98 -40 Q 130 -52 140 -18 Q 164 -14 158 0 Z"
    for id, x, y, scale, drift, opacity in (("cloud-1", 120, 120, 1.2, 70, 0.95), ("cloud-2", 560, 80, 0.8, -50, 0.85),
                                            ("cloud-3", 860, 335, 0.6, 40, 0.7)):
        shape(id, "path", x=x, y=y, path=cloud, fill="#FFF4FBFC", opacity=opacity, scale=scale)
        track(id, "x", [[0.0, x], [DURATION / 2, x + drift, "easeInOut"], [DURATION, x, "easeInOut"]])


def lighthouse():
    shape("island", "path", path=f"M 40 {HORIZON + 6} Q 120 {HORIZON - 40} 260 {HORIZON - 20} Q 320 {HORIZON - 10} 360 {HORIZON + 6} Z",
          fill="#FF2B5F4F")
    shape("beam", "path", x=170, y=215, path="M 0 0 L 420 -60 L 420 60 Z", fill="#80FFF6D6", opacity=0.0)
    track("beam", "opacity", [[0.0, 0.0], [1.2, 0.55, "easeInOut"], [2.5, 0.0, "easeInOut"], [5.0, 0.0, "hold"],
                              [6.2, 0.55, "easeInOut"], [7.5, 0.0, "easeInOut"], [DURATION, 0.0, "hold"]])
    shape("tower", "path", path=f"M 152 {HORIZON - 22} L 160 232 L 180 232 L 188 {HORIZON - 22} Z", fill="#FFF4FBFC")
    for i, y in enumerate((250, 290, 330)):
        shape(f"tower-stripe-{i}", "path", path=f"M {159 - (y - 232) * 0.03} {y} L {181 + (y - 232) * 0.03} {y} "
              f"L {182 + (y + 16 - 232) * 0.03} {y + 16} L {158 - (y + 16 - 232) * 0.03} {y + 16} Z", fill="#FFD64541")
    shape("lamp", "rect", rect=[158, 206, 24, 26], radius=4, fill="#FFFFE7A8", stroke="#FF004A5B", strokeWidth=3)
    shape("lamp-roof", "path", path="M 152 208 L 170 190 L 188 208 Z", fill="#FFD64541")


def boat():
    parts = [
        ("boat-jib", "path", {"path": "M -8 -135 L -8 -22 L -78 -22 Z", "fill": "#FFE3F4F7"}),
        ("boat-mast", "rect", {"rect": [-4, -160, 8, 150], "fill": "#FF5B3A29"}),
        ("boat-sail", "path", {"path": "M 10 -150 Q 70 -95 92 -22 L 10 -22 Z", "fill": "#FFF4FBFC",
                               "stroke": "#FFCDEFF5", "strokeWidth": 2}),
        ("boat-flag", "path", {"path": "M 4 -160 L 34 -152 L 4 -144 Z", "fill": "#FFF2B84B"}),
        ("boat-hull", "path", {"path": "M -105 -14 L 110 -14 L 84 26 L -80 26 Z", "fill": "#FF004A5B"}),
        ("boat-stripe", "rect", {"rect": [-98, -8, 200, 7], "fill": "#FFF2B84B"}),
    ]
    for id, type, props in parts:
        shape(id, type, **props)
    bob([p[0] for p in parts], 500, 9, 2.5, 3.5, 5.0, 640)


def gulls():
    gull = "M -16 0 Q -8 -10 0 0 Q 8 -10 16 0"
    for id, x, y, drift in (("gull-1", 400, 62, 60), ("gull-2", 455, 88, 45)):
        shape(id, "path", x=x, y=y, path=gull, stroke="#FFF4FBFC", strokeWidth=3)
        track(id, "x", [[0.0, x], [DURATION / 2, x + drift, "easeInOut"], [DURATION, x, "easeInOut"]])
        track(id, "y", [[0.0, y], [DURATION / 4, y - 14, "easeInOut"], [DURATION / 2, y, "easeInOut"],
                        [3 * DURATION / 4, y - 10, "easeInOut"], [DURATION, y, "easeInOut"]])
        track(id, "scaleY", [[0.0, 1.0], [0.4, 0.4, "easeInOut"], [0.8, 1.0, "easeInOut"], [5.0, 1.0, "hold"],
                             [5.4, 0.4, "easeInOut"], [5.8, 1.0, "easeInOut"]])


def title():
    for id, dx, dy, fill, stroke, opacity in (("title-shadow", 6, 7, "#FF002A35", None, 0.45),
                                              ("title", 0, 0, "#FFFFFFFF", "#FF004A5B", 1.0)):
        props = {"x": 550 + dx, "y": 250 + dy, "text": "BrineCrest", "font": "Baloo-bold", "size": 128,
                 "align": "center", "fill": fill, "opacity": 0.0, "scale": 0.6, "pivot": [0, -45]}
        if stroke:
            props.update(stroke=stroke, strokeWidth=5)
        shape(id, "text", **props)
        track(id, "opacity", [[0.0, 0.0], [0.4, 0.0, "hold"], [1.6, opacity, "easeInOut"],
                              [9.4, opacity, "hold"], [DURATION, 0.0, "easeInOut"]])
        track(id, "scale", [[0.0, 0.6], [0.4, 0.6, "hold"], [1.5, 1.06, "easeInOut"], [2.0, 1.0, "easeInOut"],
                            [9.4, 1.0, "hold"], [DURATION, 0.6, "easeInOut"]])
    shape("subtitle", "text", x=550, y=310, text="Fish, sail and trade on the open sea", font="Baloo", size=32,
          align="center", fill="#FFF4FBFC", opacity=0.0)
    track("subtitle", "opacity", [[0.0, 0.0], [1.4, 0.0, "hold"], [2.4, 0.9, "easeInOut"],
                                  [9.4, 0.9, "hold"], [DURATION, 0.0, "easeInOut"]])


def main():
    sky_and_sun()
    clouds()
    wave("sea-far", HORIZON, 4, 110, "#FF1F8A99", 1)
    lighthouse()
    gulls()
    wave("sea-mid", 440, 10, 220, "#FF137080", 1)
    boat()
    wave("sea-near", 520, 16, 300, "#FF0E5F6E", 2)
    wave("sea-front", 590, 20, 360, "#FF004A5B", 3)
    title()
    doc = {"format": "bcr-vector-animation", "version": 1, "width": W, "height": H, "background": "#FF0B3D4F",
           "shapes": shapes, "animations": [{"name": "splash", "duration": DURATION, "loop": True, "tracks": tracks}]}
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "w", encoding="ascii") as f:
        json.dump(doc, f, ensure_ascii=True, separators=(",", ":"))
        f.write("\n")


if __name__ == "__main__":
    main()
