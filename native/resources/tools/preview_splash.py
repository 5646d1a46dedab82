#!/usr/bin/env python3
"""Turns one moment of the splash animation into an SVG, so it can be looked
at without the client (rasterise it with bcr_svg_rasterise):

    python3 native/resources/tools/preview_splash.py <seconds> out.svg
"""
import json
import math
import os
import sys

SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "files", "animations", "splash.flr")
FONTS = {"Baloo-bold": ("Open Sans", "bold"), "Baloo": ("Open Sans", "normal"), "OpenSans": ("Open Sans", "normal")}


def value_at(keys, t):
    if t <= keys[0][0]:
        return keys[0][1]
    for (t0, v0, *_), (t1, v1, *curve) in zip(keys, keys[1:]):
        if t <= t1:
            kind = curve[0] if curve else "linear"
            if kind == "hold" or t1 == t0:
                return v0 if t < t1 else v1
            u = (t - t0) / (t1 - t0)
            if kind == "easeInOut":
                u = 0.5 - 0.5 * math.cos(math.pi * u)
            return v0 + (v1 - v0) * u
    return keys[-1][1]


def colour(text, opacity):
    text = text.lstrip("#")
    alpha = int(text[:2], 16) / 255 if len(text) == 8 else 1.0
    return "#" + text[-6:], alpha * opacity


def paint(shape, key, opacity, defs):
    value = shape.get(key)
    if value is None:
        return f'{key}="none"'
    if isinstance(value, dict):
        gid = f"g{len(defs)}"
        x1, y1, x2, y2 = value["linear"]
        stops = "".join(f'<stop offset="{o}" stop-color="{colour(c, 1)[0]}" stop-opacity="{colour(c, 1)[1]}"/>'
                        for o, c in value["stops"])
        defs.append(f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="{x1}" y1="{y1}" x2="{x2}" '
                    f'y2="{y2}">{stops}</linearGradient>')
        return f'{key}="url(#{gid})" {key}-opacity="{opacity}"'
    rgb, alpha = colour(value, opacity)
    return f'{key}="{rgb}" {key}-opacity="{alpha:.3f}"'


def element(shape, props, defs):
    p = dict(shape)
    p.update(props)
    px, py = p.get("pivot", [0, 0])
    s = p.get("scale", 1.0)
    transform = (f'translate({p.get("x", 0)} {p.get("y", 0)}) translate({px} {py}) rotate({p.get("rotation", 0)}) '
                 f'scale({s * p.get("scaleX", 1.0)} {s * p.get("scaleY", 1.0)}) translate({-px} {-py})')
    opacity = p.get("opacity", 1.0)
    style = paint(p, "fill", opacity, defs) + " " + paint(p, "stroke", opacity, defs)
    style += f' stroke-width="{p.get("strokeWidth", 1)}"'
    kind = p["type"]
    if kind == "rect":
        x, y, w, h = p["rect"]
        r = p.get("radius", 0)
        body = f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" {style}/>'
    elif kind == "ellipse":
        x, y, w, h = p["rect"]
        body = f'<ellipse cx="{x + w / 2}" cy="{y + h / 2}" rx="{w / 2}" ry="{h / 2}" {style}/>'
    elif kind == "path":
        body = f'<path d="{p["path"]}" {style}/>'
    else:
        family, weight = FONTS.get(p.get("font"), ("Open Sans", "normal"))
        anchor = {"left": "start", "center": "middle", "right": "end"}[p.get("align", "left")]
        body = (f'<text x="0" y="0" font-family="{family}" font-weight="{weight}" font-size="{p.get("size", 12)}" '
                f'text-anchor="{anchor}" {style}>{p["text"]}</text>')
    return f'<g transform="{transform}">{body}</g>'


def main():
    t = float(sys.argv[1])
    doc = json.load(open(SOURCE, encoding="ascii"))
    animation = next(a for a in doc["animations"] if a["name"] == "splash")
    t = t % animation["duration"] if animation.get("loop") else t
    props = {}
    for tr in animation["tracks"]:
        props.setdefault(tr["shape"], {})[tr["property"]] = value_at(tr["keys"], t)
    defs, body = [], []
    for shape in doc["shapes"]:
        body.append(element(shape, props.get(shape["id"], {}), defs))
    w, h = doc["width"], doc["height"]
    bg = colour(doc["background"], 1)[0]
    with open(sys.argv[2], "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
                f'<defs>{"".join(defs)}</defs><rect width="{w}" height="{h}" fill="{bg}"/>{"".join(body)}</svg>\n')


if __name__ == "__main__":
    main()
