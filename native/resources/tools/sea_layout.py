"""The geography of the sea map, shared by the map writer and the pictures that
show the sea (the home-city mini maps).

Every measure is in map pixels of the drawn map (3008 x 2048). The Tiled files
keep Tiled pixels of a quarter of that (752 x 512 tiles, scale 4).

The seven sea routes are polylines from the anchorage of their "from" place to
the anchorage of their "to" place. Their numbered steps are spaced evenly along
the line, step 1 one step out of the "from" anchorage and step N one step short
of the "to" anchorage. Past the "to" anchorage, each route keeps three spare
steps N+1 .. N+3 (its "tail") for the opponent of a fight near the route's end.
"""
import math

MAP_W, MAP_H = 3008, 2048
SCALE = 4  # map pixels per Tiled pixel
TILE_W, TILE_H = MAP_W // SCALE, MAP_H // SCALE

# code: (name, town centre (the plain town is centred here), anchorage)
CITIES = {
    "AL": ("Alderon", (430, 300), (520, 440)),
    "CU": ("Cudworth", (2350, 262), (2330, 420)),
    "FE": ("Fengxiang", (2040, 790), (1890, 800)),
    "TI": ("Tijuana", (2820, 1180), (2680, 1260)),
}
ANCHORAGES = {
    "X": ("BeachBar", (700, 1300)),
    "Y": ("Lighthouse", (2190, 1750)),
}
# Top-left corner of the lighthouse animation (76 x 102), on the Y island.
LIGHTHOUSE = (2012, 1668)

# Top-left corners of the facility pictures: mine 116 x 76, factory 119 x 119,
# research centre 91 x 101.
FACILITIES = {
    "AL": {"mine": (300, 130), "factory": (150, 110), "research-centre": (470, 100)},
    "CU": {"mine": (2560, 120), "factory": (2720, 150), "research-centre": (2125, 85)},
    "FE": {"mine": (2150, 668), "factory": (2200, 770), "research-centre": (2070, 868)},
    "TI": {"mine": (2890, 1000), "factory": (2860, 1260), "research-centre": (2880, 1420)},
}
FACILITY_SIZES = {"mine": (116, 76), "factory": (119, 119), "research-centre": (91, 101)}
TOWN_SIZES = {"AL": (89, 67), "FE": (89, 67), "CU": (79, 59), "TI": (79, 59)}
HOME_SIZE = (144, 102)

# How a boat anchored at each place is drawn: the anchor's Tiled type (an empty
# type, a sprite name, or a clock heading), mixed so that every kind is used.
ANCHOR_TYPES = {"AL": "", "CU": "L-8", "FE": "3", "TI": "9", "X": "L-9", "Y": "R-4"}

# prefix: (from, to, steps, polyline between the two anchorages (inner points),
#          tail direction in degrees (0 = east, 90 = south))
ROUTES = {
    "ax": ("AL", "X", 11, [(560, 760), (660, 1040)], 115),
    "ac": ("AL", "CU", 35, [(800, 520), (1150, 590), (1500, 600), (1850, 560), (2150, 470)], 10),
    "cf": ("CU", "FE", 9, [(2300, 560), (2150, 660), (1990, 700)], 200),
    "fx": ("FE", "X", 9, [(1500, 960), (1100, 1140)], 185),
    "fy": ("FE", "Y", 22, [(1860, 1030), (1960, 1320), (2080, 1560)], 60),
    "ty": ("TI", "Y", 13, [(2560, 1450), (2400, 1650)], 120),
    "tx": ("TI", "X", 47, [(2740, 1500), (2660, 1860), (2400, 1975), (1300, 1985), (960, 1880), (840, 1550)],
           10),
}
TAIL_FIRST, TAIL_GAP = 56, 42  # distance of the first spare step from the anchorage, and between spares

# Land, as closed outlines (drawn with rounded corners).
LANDS = [
    # Alderon's coast (north-west)
    [(0, 0), (860, 0), (830, 140), (720, 250), (640, 340), (540, 388), (420, 398), (300, 385), (180, 425),
     (80, 520), (0, 560)],
    # Cudworth's coast (north-east)
    [(2000, 0), (3008, 0), (3008, 700), (2880, 640), (2700, 520), (2560, 425), (2420, 365), (2250, 352),
     (2120, 285), (2040, 150)],
    # Fengxiang island
    [(1985, 645), (2150, 615), (2330, 650), (2410, 780), (2360, 935), (2200, 1015), (2030, 995), (1950, 905),
     (1940, 760)],
    # Tijuana's coast (east)
    [(3008, 880), (2900, 940), (2800, 1050), (2745, 1180), (2765, 1320), (2830, 1450), (2860, 1600),
     (2920, 1720), (3008, 1770)],
    # BeachBar island
    [(440, 1345), (545, 1330), (610, 1375), (600, 1470), (520, 1510), (430, 1485), (400, 1410)],
    # Lighthouse rock
    [(1985, 1728), (2062, 1705), (2115, 1748), (2105, 1822), (2040, 1845), (1982, 1812)],
    # islands of the open sea
    [(1060, 820), (1200, 760), (1340, 800), (1370, 900), (1280, 980), (1130, 975), (1050, 905)],
    [(1420, 1480), (1510, 1440), (1590, 1490), (1570, 1570), (1470, 1590), (1410, 1540)],
    [(0, 1580), (120, 1600), (260, 1700), (330, 1840), (300, 2048), (0, 2048)],
    [(0, 760), (90, 800), (140, 930), (110, 1080), (0, 1120)],
]


def place_anchor(code):
    if code in CITIES:
        return CITIES[code][2]
    return ANCHORAGES[code][1]


def route_points(prefix):
    start, end, _, inner, _ = ROUTES[prefix]
    return [place_anchor(start)] + list(inner) + [place_anchor(end)]


def _length(points):
    return sum(math.dist(a, b) for a, b in zip(points, points[1:]))


def point_at(points, distance):
    """The point `distance` along a polyline and the direction of travel there."""
    for a, b in zip(points, points[1:]):
        seg = math.dist(a, b)
        if distance <= seg or b == points[-1]:
            t = min(distance / seg, 1.0) if seg else 0.0
            return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t), (b[0] - a[0], b[1] - a[1])
        distance -= seg
    raise ValueError("empty polyline")


def clock_heading(direction):
    """Clock position 1..12 (12 up, 3 right, 6 down, 9 left) of a direction."""
    dx, dy = direction
    angle = math.degrees(math.atan2(dx, -dy)) % 360.0
    hour = int(round(angle / 30.0)) % 12
    return 12 if hour == 0 else hour


def route_steps(prefix):
    """[(step number, (x, y), heading)] for steps 1 .. N + 3 of a route."""
    _, _, steps, _, tail = ROUTES[prefix]
    points = route_points(prefix)
    total = _length(points)
    spacing = total / (steps + 1)
    result = []
    for k in range(1, steps + 1):
        position, direction = point_at(points, k * spacing)
        result.append((k, position, clock_heading(direction)))
    end = points[-1]
    angle = math.radians(tail)
    for j in range(3):
        d = TAIL_FIRST + j * TAIL_GAP
        position = (end[0] + d * math.cos(angle), end[1] + d * math.sin(angle))
        result.append((steps + 1 + j, position, clock_heading((math.cos(angle), math.sin(angle)))))
    return result


def smooth_path(points, closed=True):
    """An SVG path through the midpoints of an outline, rounding its corners."""
    def mid(a, b):
        return ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)

    if not closed:
        return "M " + " L ".join(f"{x:.1f} {y:.1f}" for x, y in points)
    n = len(points)
    start = mid(points[-1], points[0])
    parts = [f"M {start[0]:.1f} {start[1]:.1f}"]
    for i in range(n):
        p, q = points[i], points[(i + 1) % n]
        m = mid(p, q)
        parts.append(f"Q {p[0]:.1f} {p[1]:.1f} {m[0]:.1f} {m[1]:.1f}")
    return " ".join(parts) + " Z"
