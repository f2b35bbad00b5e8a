"""Static checks of a level: the content invariants, the camera limits, the tools' model of the
aiming view (kit.Level.aiming_faults; the game's own dumps are checked by view_check.py and
CTest), and exact resting contact (each free piece's bottom lies on flat ground or on the top of
a piece under it, and no two pieces overlap). Pieces are judged by their bounding boxes, as the
game's content test does."""

from rules import ZOOM_MAX, ZOOM_MIN

EPS = 1e-4
# No piece nearer the slingshot than this: the first structures stand beyond the bar's reach and
# far enough for a shot to rise.
NEAREST = 13


def boxes(level, data):
    held = [b["isKinematic"] for b in data["posicionesBloques"]] + \
           [e["isKinematic"] for e in data["posicionesEnemigos"]] + \
           [t["isKinematic"] for t in data["posicionesTanques"]]
    return [box + (h,) for box, h in zip(level.boxes(), held)]


def on_flat_ground(level, x0, x1, y):
    try:
        hs = [level.height_at(x0 + (x1 - x0) * k / 8) for k in range(9)]
    except ValueError:
        return False
    return all(abs(h - y) < EPS for h in hs)


def rests_on_something(level, bs, i):
    """Whether piece i's bottom lies on flat ground or on the top of a piece under it. A round
    enemy rests only where its lowest point is held: on ground under its centre or on a piece
    that reaches under it (on a corner it rolls off)."""
    kind, x0, x1, y0, _, _ = bs[i]
    cx = (x0 + x1) / 2
    low = (cx - 0.05, cx + 0.05) if kind == "enemy" else (x0, x1)
    if on_flat_ground(level, *low, y0):
        return True
    return any(j != i and min(low[1], a1) - max(low[0], a0) > EPS and abs(y0 - b1) < EPS
               for j, (_, a0, a1, _, b1, _) in enumerate(bs))


def hanging_blocks(level, data):
    """The held blocks that rest on nothing: the game draws them hanging from ropes."""
    bs = boxes(level, data)
    return [i for i in range(len(data["posicionesBloques"]))
            if bs[i][5] and not rests_on_something(level, bs, i)]


def check_level(level, data):
    faults = []
    if not 1 <= len(data["tipoDePersonajes"]) <= 6:
        faults.append("queue must hold 1 to 6 characters")
    if not data["posicionesEnemigos"]:
        faults.append("no enemy")
    if len(data["posicionesSpriteShapePoints"]) > 5:
        faults.append("more than five ground shapes")
    if not -28 <= data["posicionHonda"][0] <= -14:
        faults.append("slingshot out of the camera's reach")
    if not ZOOM_MIN <= data["sizeCamera"] <= ZOOM_MAX:
        faults.append(f"camera size outside {ZOOM_MIN}..{ZOOM_MAX}")
    faults += level.aiming_faults(data["sizeCamera"])
    bs = boxes(level, data)
    for i, (kind, x0, x1, y0, y1, held) in enumerate(bs):
        if x0 < level.sling_x + NEAREST:
            faults.append(f"{kind} {i} at x {x0:.2f} stands nearer the slingshot than {NEAREST}")
        for j, (_, a0, a1, b0, b1, _) in enumerate(bs):
            ox = min(x1, a1) - max(x0, a0)
            oy = min(y1, b1) - max(y0, b0)
            if ox > EPS and oy > EPS and i < j:
                faults.append(f"{kind} {i} overlaps piece {j}")
        if not held and not rests_on_something(level, bs, i):
            faults.append(f"{kind} {i} at ({(x0 + x1) / 2:.2f}, {y0:.2f}) rests on nothing")
        try:
            if y0 < level.height_at((x0 + x1) / 2) - EPS:
                faults.append(f"{kind} {i} is under the ground")
        except ValueError:
            pass
    return faults
