"""Static checks of a level: the content invariants, the camera limits, and exact resting
contact (each free piece's bottom lies on flat ground or on the top of a piece under it, and no
two pieces overlap). Pieces are judged by their bounding boxes, as the game's content test does."""
from kit import ENEMY_RADIUS

EPS = 1e-4
SIZES = {0: (1, 1), 1: (2, 0.25), 2: (4, 0.25), 3: (1, 1), 4: (1, 1)}


def boxes(data):
    out = []
    for b in data["posicionesBloques"]:
        w, h = SIZES[b["tipoDeBloque"] % 5]
        if int(b["rotacionesObjectosZ"]) % 180:
            w, h = h, w
        x, y, _ = b["posicionesBloques"]
        out.append(("block", x - w / 2, x + w / 2, y - h / 2, y + h / 2, b["isKinematic"]))
    for e in data["posicionesEnemigos"]:
        r = ENEMY_RADIUS[e["tipoDeEnemigo"]]
        x, y, _ = e["posicionesEnemigos"]
        out.append(("enemy", x - r, x + r, y - r, y + r, e["isKinematic"]))
    for t in data["posicionesTanques"]:
        x, y, _ = t["posicionesTanques"]
        out.append(("tank", x - 0.4, x + 0.4, y - 0.5, y + 0.5, t["isKinematic"]))
    return out


def on_flat_ground(level, x0, x1, y):
    try:
        hs = [level.height_at(x0 + (x1 - x0) * k / 8) for k in range(9)]
    except ValueError:
        return False
    return all(abs(h - y) < EPS for h in hs)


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
    if not 12 <= data["sizeCamera"] <= 15:
        faults.append("camera size outside 12..15")
    bs = boxes(data)
    for i, (kind, x0, x1, y0, y1, held) in enumerate(bs):
        if x0 < -8 or x1 > 25.5 or y1 > 14:
            faults.append(f"{kind} {i} at x {x0:.2f}..{x1:.2f} y {y1:.2f} is outside the view")
        supported = held or on_flat_ground(level, x0, x1, y0)
        for j, (_, a0, a1, b0, b1, _) in enumerate(bs):
            if i == j:
                continue
            ox = min(x1, a1) - max(x0, a0)
            oy = min(y1, b1) - max(y0, b0)
            if ox > EPS and oy > EPS and i < j:
                faults.append(f"{kind} {i} overlaps piece {j}")
            if ox > EPS and abs(y0 - b1) < EPS:
                supported = True
        if not supported:
            faults.append(f"{kind} {i} at ({(x0 + x1) / 2:.2f}, {y0:.2f}) rests on nothing")
        try:
            if y0 < level.height_at((x0 + x1) / 2) - EPS:
                faults.append(f"{kind} {i} is under the ground")
        except ValueError:
            pass
    return faults
