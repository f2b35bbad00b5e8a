"""Static checks of a level: the content invariants, the camera limits, and exact resting
contact (each free piece's bottom lies on flat ground or on the top of a piece under it, and no
two pieces overlap). Pieces are judged by their bounding boxes, as the game's content test does."""

from rules import CAMERA_OFFSET, VIEW_BOTTOM, ZOOM_MAX, ZOOM_MIN

EPS = 1e-4
# The opening view at its widest on a 16:9 screen, with the slingshot at its usual x (-25).
VIEW_RIGHT = -25 + CAMERA_OFFSET + ZOOM_MAX * 16 / 9
VIEW_TOP = 2 * ZOOM_MAX + VIEW_BOTTOM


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
    bs = boxes(level, data)
    for i, (kind, x0, x1, y0, y1, held) in enumerate(bs):
        if x0 < -8 or x1 > VIEW_RIGHT or y1 > VIEW_TOP:
            faults.append(f"{kind} {i} at x {x0:.2f}..{x1:.2f} y {y1:.2f} is outside the opening view")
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
