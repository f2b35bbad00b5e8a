"""Building blocks for Tirachinas levels: pieces placed by the height of what holds them, so that
every free piece rests exactly on its support (no gap, no overlap), composed into structures
(frames, towers, pyramids, bridges, houses, forts) on ground made of up to five shapes.

A structure function takes the x of its centre and the y of the surface it stands on, adds its
pieces to the level and returns the y of its top, so structures stack by construction.
"""
import json
import math
import re

from rules import SEA_LEVEL, VIEW_BOTTOM, ZOOM_MAX, ZOOM_MIN

MATERIALS = {"wood": 0, "stone": 1, "glass": 2, "ice": 3}
SHAPES = {"square": 0, "plank": 1, "beam": 2, "circle": 3, "triangle": 4}
SHAPE_SIZES = {0: (1, 1), 1: (2, 0.25), 2: (4, 0.25), 3: (1, 1), 4: (1, 1)}  # by shape index
ENEMY_RADIUS = [0.45, 0.6, 0.8]
ENEMY_DRAWN = [1.28, 1.68, 2.24]   # the side of an enemy's picture, crown and ears included
SMALL, MEDIUM, LARGE = 0, 1, 2
BEE, BIRD, MONKEY, HEDGEHOG, PIG = range(5)
GROUND_BOTTOM = -20.0
WORLD_EDGE = 45.0     # ground that reaches this far runs on out of sight
SEABED_TOP = SEA_LEVEL - 0.3  # under the surface by half the edge picture's height
SLING_X = -21         # the slingshot's frame on every level
HOME_Y = -6.5         # the slingshot's ground, high enough above the character bar's buttons
HOME_END = -15.5      # where the slingshot's plateau ends; its slope reaches the field 3 further

# The aiming view. Once a character is loaded the camera stands at slingshot x + size, its
# bottom edge at VIEW_BOTTOM; a screen w/h wide sees size * w/h either side of it. The HUD is laid out
# on a 1280x720 canvas that the screen scales by sqrt(w/1280 * h/720); in canvas pixels: the
# score panel 230x96 with its centre 128 from the right and 62 from the top, the pause button and
# caption within 220x210 of the top left, the bar's buttons 100 wide with centres 90 + 110 i
# from the left and 120 from the bottom (the chosen one 20 higher).
SCREENS = {"16:9": 16 / 9, "19.5:9": 19.5 / 9}
SCORE_PANEL = (128, 62, 230, 96)
TOP_LEFT_HUD = (220, 210)
BAR_BUTTONS = (90, 110, 120, 100, 20)
# A finger on the pouch must not reach the bar: the slingshot's foot this many pixels (of a 720
# high screen) above the bar's buttons at rest, so that a chosen button, raised 20, still clears it.
SLING_BAR_GAP = 24


def aiming_view(size, aspect, sling_x=SLING_X):
    """(x0, x1, y0, y1) of the aiming view."""
    cx = sling_x + size
    return cx - size * aspect, cx + size * aspect, VIEW_BOTTOM, 2 * size + VIEW_BOTTOM


def hud_boxes(size, aspect, buttons, sling_x=SLING_X):
    """World boxes (x0, x1, y0, y1) of the HUD over the aiming view: score panel, top left, and
    the bar's buttons (button 1 chosen)."""
    x0, x1, y0, y1 = aiming_view(size, aspect, sling_x)
    ppu = 720 / (2 * size)
    k = math.sqrt(aspect * 720 / 1280)
    cx, cy, w, h = (v * k / ppu for v in SCORE_PANEL)
    out = [(x1 - cx - w / 2, x1 - cx + w / 2, y1 - cy - h / 2, y1 - cy + h / 2),
           (x0, x0 + TOP_LEFT_HUD[0] * k / ppu, y1 - TOP_LEFT_HUD[1] * k / ppu, y1)]
    first, step, up, side, raise_ = (v * k / ppu for v in BAR_BUTTONS)
    for i in range(buttons):
        bx, by = x0 + first + step * i, y0 + up + (raise_ if i == 0 else 0)
        out.append((bx - side / 2, bx + side / 2, by - side / 2, by + side / 2))
    return out


def meets(a, b, margin=0.0):
    return a[0] < b[1] + margin and b[0] < a[1] + margin and a[2] < b[3] + margin and b[2] < a[3] + margin


def r6(v):
    return round(v + 0.0, 6)


class Level:
    def __init__(self, number, caption, queue, snow=False, camera=None, sling_x=SLING_X):
        self.number = number
        self.caption = caption
        self.queue = list(queue)
        self.snow = snow
        self.camera = camera
        self.sling_x = sling_x
        self.blocks, self.enemies, self.tanks, self.shapes = [], [], [], []
        self.tutorial = ""

    # --- ground -------------------------------------------------------------------------
    def ground(self, *top):
        """One ground shape whose top runs through the (x, y) points from left to right."""
        assert len(self.shapes) < 5, "at most five ground shapes"
        self.shapes.append([tuple(map(float, p)) for p in top])
        return self

    def raise_home(self):
        """Puts the slingshot on a plateau at HOME_Y where its ground lies so low that the
        character bar's buttons would come near its foot at the level's camera size."""
        k = next(i for i, top in enumerate(self.shapes) if top[0][0] <= self.sling_x <= top[-1][0])
        if self.height_at(self.sling_x) >= HOME_Y - 1e-6:
            return
        size = self.camera or self.aiming_size()
        if not any("slingshot" in f for f in self.aiming_faults(size)):
            return
        top = self.shapes[k]
        foot = HOME_END + 3
        if top[-1][0] <= foot:
            self.shapes[k] = [(top[0][0], HOME_Y), (top[-1][0], HOME_Y)]
            return
        ys = [y for x, y in top if x <= foot]
        foot_y = self._shape_height(top, foot)
        assert all(abs(y - ys[0]) < 1e-6 for y in ys), f"level {self.number}: home ground not flat"
        self.shapes[k] = [(top[0][0], HOME_Y), (HOME_END, HOME_Y), (foot, foot_y)] + \
                         [p for p in top if p[0] > foot]

    @staticmethod
    def _shape_height(top, x):
        for (x0, y0), (x1, y1) in zip(top, top[1:]):
            if x0 <= x <= x1 and x1 > x0:
                return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
        raise ValueError(f"no ground at x {x}")

    def height_at(self, x):
        for s in self.shapes:
            for (x0, y0), (x1, y1) in zip(s, s[1:]):
                if x0 <= x <= x1 and x1 > x0:
                    return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
        raise ValueError(f"level {self.number}: no ground at x {x}")

    # --- single pieces ------------------------------------------------------------------
    def block(self, x, y, mat, shape, rot=0, held=False, freeze=False):
        self.blocks.append({"posicionesBloques": [r6(x), r6(y), 0], "rotacionesObjectosZ": rot,
                            "isKinematic": held, "tipoDeBloque": 5 * MATERIALS[mat] + SHAPES[shape],
                            "congelarRotacionZ": freeze})

    def square(self, x, yb, mat="wood", held=False):
        self.block(x, yb + 0.5, mat, "square", held=held)
        return yb + 1

    def circle(self, x, yb, mat="wood", held=False):
        self.block(x, yb + 0.5, mat, "circle", held=held)
        return yb + 1

    def tri(self, x, yb, mat="wood", rising_right=False, held=False):
        """A 1x1 ramp; by default its upright side is on the left (the slope falls to the right)."""
        self.block(x, yb + 0.5, mat, "triangle", rot=90 if rising_right else 0, held=held)
        return yb + 1

    def plank(self, x, yb, mat="wood", held=False):
        self.block(x, yb + 0.125, mat, "plank", held=held)
        return yb + 0.25

    def beam(self, x, yb, mat="wood", held=False):
        self.block(x, yb + 0.125, mat, "beam", held=held)
        return yb + 0.25

    def post(self, x, yb, mat="wood", held=False):
        self.block(x, yb + 1, mat, "plank", rot=90, held=held)
        return yb + 2

    def pillar(self, x, yb, mat="wood", held=False):
        self.block(x, yb + 2, mat, "beam", rot=90, held=held)
        return yb + 4

    def enemy(self, x, yb, size=SMALL, floating=False):
        r = ENEMY_RADIUS[size]
        self.enemies.append({"posicionesEnemigos": [r6(x), r6(yb + r), 0], "tipoDeEnemigo": size,
                             "isKinematic": floating})
        return yb + 2 * r

    def floater(self, x, y, size=SMALL):
        """An enemy floating with its centre at (x, y)."""
        self.enemies.append({"posicionesEnemigos": [r6(x), r6(y), 0], "tipoDeEnemigo": size,
                             "isKinematic": True})

    def tank(self, x, yb, held=False):
        self.tanks.append({"posicionesTanques": [r6(x), r6(yb + 0.5), 0], "rotacionTanques": 0,
                           "isKinematic": held})
        return yb + 1

    # --- structures ---------------------------------------------------------------------
    def frame(self, x, yb, mat="wood", top=None, wide=False, middle=False):
        """Two posts and a lintel (a plank, or a beam when wide, with a middle post if asked)."""
        top = top or mat
        if wide:
            self.post(x - 1.875, yb, mat)
            self.post(x + 1.875, yb, mat)
            if middle:
                self.post(x, yb, mat)
            return self.beam(x, yb + 2, top)
        self.post(x - 0.875, yb, mat)
        self.post(x + 0.875, yb, mat)
        return self.plank(x, yb + 2, top)

    def tower(self, x, yb, mats, inside=None, wide=False):
        """Frames stacked; inside[i] puts an enemy of that size on the floor of storey i."""
        for i, m in enumerate(mats):
            if inside and i < len(inside) and inside[i] is not None:
                self.enemy(x, yb, inside[i])
            yb = self.frame(x, yb, m, wide=wide)
        return yb

    def keep(self, x, yb, forts, frame_mat, inside=None, on_top=None):
        """A tall tower that stands: fort storeys (square walls, beam floors) with one post frame
        on top. Post frames stacked higher than two tilt a little and roll their enemies off."""
        for wall, roof, guest in forts:
            yb = self.fort(x, yb, wall, roof, guest)
        if inside is not None:
            self.enemy(x, yb, inside)
        yb = self.frame(x, yb, frame_mat)
        if on_top is not None:
            self.enemy(x, yb, on_top)
        return yb

    def wall(self, x0, yb, cols, rows, mat="wood", mats=None, held=False):
        """Squares cols wide and rows high, the left edge at x0; mats[row] picks a row's material."""
        for r in range(rows):
            for c in range(cols):
                self.square(x0 + 0.5 + c, yb + r, mats[r] if mats else mat, held)
        return yb + rows

    def castle(self, x, yb, floors, wall="stone", roof="wood", guest=SMALL, height=2):
        """Fort storeys stacked: square walls, a beam floor, a guest in every storey (floors is a
        list of (wall, roof, guest) or a count)."""
        if isinstance(floors, int):
            floors = [(wall, roof, guest)] * floors
        for w, r, g in floors:
            yb = self.fort(x, yb, w, r, g, height)
        return yb

    def bunker(self, x, yb, wall="stone", roof="stone", guest=SMALL, thick=1, height=1, held=False):
        """A guest shut in a room two wide: walls `thick` squares thick and `height` high, a beam
        roof (and, when thick, a second course of squares on it)."""
        if guest is not None:
            self.enemy(x, yb, guest)
        self.wall(x - 1 - thick, yb, thick, height, wall, held=held)
        self.wall(x + 1, yb, thick, height, wall, held=held)
        t = self.beam(x, yb + height, roof, held=held)
        if thick > 1:
            t = self.wall(x - 2, t, 4, 1, wall, held=held)
        return t

    def stilt(self, x, yb, mat, n, guest=SMALL):
        """A column of n squares with a guest on top."""
        t = self.column(x, yb, mat, n)
        if guest is not None:
            self.enemy(x, t, guest)
        return t

    def summit_towers(self, near, step):
        """Two goblins on a summit at y 7.2 far right, a tower of `near` materials on the ground
        at x -3 and one of `step` materials on the step at x 7, a goblin on each."""
        self.enemy(18.3, 7.2)
        self.enemy(19.7, 7.2)
        t = self.tower(-3, -8, near, inside=[SMALL, None, SMALL, SMALL])
        self.enemy(-3, t, MEDIUM)
        t = self.tower(7, -1.5, step, inside=[SMALL, None, SMALL, SMALL])
        self.enemy(7, t)

    def powder_castles(self, wall, roof):
        """A tank beside a goblin at x -3 with a castle over them and a tank on its roof, and a
        castle with a goblin on top on each step beyond (x 7 at -1.5, x 17 at 2)."""
        self.tank(-3.55, -8)
        self.enemy(-2.5, -8)
        t = self.castle(-3, -8, [(wall, roof, None)])
        self.tank(-3, t)
        for x, y in ((7, -1.5), (17, 2)):
            t = self.castle(x, y, [(wall, roof, SMALL)])
            self.enemy(x, t)

    def bastion(self, x0, yb, cols, rows, mats, guests=0):
        """A wall of squares cols wide with a row material each (mats, bottom up), merlons on its
        top and `guests` goblins between them from the left."""
        t = self.wall(x0, yb, cols, rows, mats=mats)
        self.battlement(x0, t, cols)
        for k in range(guests):
            self.enemy(x0 + 1.5 + 2 * k, t)
        return t + 1

    def battlement(self, x0, yb, cols, mat="stone"):
        """Squares on every other place of a wall's top, cols wide from x0: merlons."""
        for c in range(0, cols, 2):
            self.square(x0 + 0.5 + c, yb, mat)
        return yb + 1

    def column(self, x, yb, mat, n, held=False):
        for _ in range(n):
            yb = self.square(x, yb, mat, held)
        return yb

    def pyramid(self, x, yb, mat, n, mats=None):
        """Rows of n, n-1, ... squares; mats, if given, picks each row's material."""
        for row in range(n):
            m = mats[row] if mats else mat
            k = n - row
            for i in range(k):
                self.square(x - (k - 1) / 2 + i, yb, m)
            yb += 1
        return yb

    def house(self, x, yb, mat="wood", roof="wood", guest=SMALL):
        """A frame with a guest inside and a pointed roof of two ramps."""
        if guest is not None:
            self.enemy(x, yb, guest)
        t = self.frame(x, yb, mat)
        self.tri(x - 0.5, t, roof, rising_right=True)
        self.tri(x + 0.5, t, roof)
        return t + 1

    def bridge(self, x, yb, mat="stone", deck="wood", height=2, guest=SMALL, under=None):
        """Two square columns with a beam across; a guest on the deck and one beneath it."""
        self.column(x - 1.5, yb, mat, height)
        self.column(x + 1.5, yb, mat, height)
        if under is not None:
            self.enemy(x, yb, under)
        t = self.beam(x, yb + height, deck)
        if guest is not None:
            self.enemy(x, t, guest)
        return t

    def hall(self, x, yb, mat="wood", roof=None, guests=(SMALL, SMALL)):
        """A wide frame with a middle post and a guest in each bay."""
        for i, g in enumerate(guests):
            if g is not None:
                self.enemy(x - 0.95 + 1.9 * i, yb, g)
        return self.frame(x, yb, mat, top=roof, wide=True, middle=True)

    def fort(self, x, yb, wall="stone", roof="wood", guest=MEDIUM, height=2):
        """Two square walls with a beam roof; a guest between them and a lookout on the roof."""
        self.column(x - 1.5, yb, wall, height)
        self.column(x + 1.5, yb, wall, height)
        if guest is not None:
            self.enemy(x, yb, guest)
        return self.beam(x, yb + height, roof)

    def stairs(self, x, yb, mat, steps, guests=True, down=False):
        """Columns of 1, 2, ... squares (rising to the right, or falling when down) with an enemy
        on each step. The columns stand apart: columns side by side push each other and roll
        the enemies off."""
        tops = []
        for i in range(steps):
            h = steps - i if down else i + 1
            tops.append(self.column(x + 1.25 * i, yb, mat, h))
            if guests:
                self.enemy(x + 1.25 * i, tops[-1])
        return max(tops)

    # --- output -------------------------------------------------------------------------
    def boxes(self):
        """(kind, x0, x1, y0, y1) of every piece's bounding box."""
        out = []
        for b in self.blocks:
            w, h = SHAPE_SIZES[b["tipoDeBloque"] % 5]
            if int(b["rotacionesObjectosZ"]) % 180:
                w, h = h, w
            x, y, _ = b["posicionesBloques"]
            out.append(("block", x - w / 2, x + w / 2, y - h / 2, y + h / 2))
        for e in self.enemies:
            r = ENEMY_RADIUS[e["tipoDeEnemigo"]]
            x, y, _ = e["posicionesEnemigos"]
            out.append(("enemy", x - r, x + r, y - r, y + r))
        for t in self.tanks:
            x, y, _ = t["posicionesTanques"]
            out.append(("tank", x - 0.4, x + 0.4, y - 0.5, y + 0.5))
        return out

    def drawn(self):
        """(kind, x0, x1, y0, y1) of every piece's picture: an enemy's is wider than its body."""
        out = []
        for kind, x0, x1, y0, y1 in self.boxes():
            if kind == "enemy":
                cx, cy, r = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2
                half = ENEMY_DRAWN[ENEMY_RADIUS.index(round(r, 2))] / 2
                x0, x1, y0, y1 = cx - half, cx + half, cy - half, cy + half
            out.append((kind, x0, x1, y0, y1))
        return out

    def sling_ground(self):
        return self.height_at(self.sling_x)

    def aiming_faults(self, size):
        """What the tools' model of the aiming view finds wrong at this camera size, on both
        screen shapes: a target (enemy or tank) not wholly in view or under the HUD, a piece out
        of view, the slingshot too near the bar."""
        faults = []
        pieces = self.drawn()
        for shape, aspect in SCREENS.items():
            x0, x1, y0, y1 = aiming_view(size, aspect, self.sling_x)
            hud = hud_boxes(size, aspect, len(self.queue), self.sling_x)
            for i, (kind, a0, a1, b0, b1) in enumerate(pieces):
                if a0 < x0 + 0.2 or a1 > x1 - 0.2 or b1 > y1 - 0.2:
                    faults.append(f"{shape}: {kind} at x {a0:.1f}..{a1:.1f} y {b1:.1f} is out of view")
                elif kind != "block" and any(meets((a0, a1, b0, b1), h, 0.2) for h in hud):
                    faults.append(f"{shape}: {kind} at x {a0:.1f}..{a1:.1f} y {b0:.1f}..{b1:.1f} is under the HUD")
            ppu = 720 / (2 * size)
            bar_top = y0 + (BAR_BUTTONS[2] + BAR_BUTTONS[3] / 2) * math.sqrt(aspect * 720 / 1280) / ppu
            if self.sling_ground() < bar_top + SLING_BAR_GAP / ppu:
                faults.append(f"{shape}: the slingshot stands {(self.sling_ground() - bar_top) * ppu:.0f} px "
                              f"above the bar, fewer than {SLING_BAR_GAP}")
        return faults

    def shift(self, dx):
        """Moves the pieces and the ground, all but the slingshot's own shape and the ends at the
        world's edge, by dx."""
        for b in self.blocks:
            b["posicionesBloques"][0] = r6(b["posicionesBloques"][0] + dx)
        for e in self.enemies:
            e["posicionesEnemigos"][0] = r6(e["posicionesEnemigos"][0] + dx)
        for t in self.tanks:
            t["posicionesTanques"][0] = r6(t["posicionesTanques"][0] + dx)
        for k, top in enumerate(self.shapes):
            home = top[0][0] <= self.sling_x <= top[-1][0]
            if home and top[-1][0] < WORLD_EDGE:
                continue
            self.shapes[k] = [(x if abs(x) >= WORLD_EDGE or (home and x <= self.sling_x + 10) else x + dx, y)
                              for x, y in top]

    def fit_view(self, right):
        """Moves a design that reaches past x `right` left, in quarters, until it does not."""
        over = max(x1 for _, _, x1, _, _ in self.drawn()) - right
        if over > 0:
            self.shift(-math.ceil(over * 4) / 4)

    def aiming_size(self):
        """The smallest camera size (ZOOM_MIN to ZOOM_MAX, in halves) whose aiming view the model
        finds nothing wrong with; ZOOM_MAX when none."""
        for k in range(int((ZOOM_MAX - ZOOM_MIN) * 2) + 1):
            if not self.aiming_faults(ZOOM_MIN + k / 2):
                return ZOOM_MIN + k / 2
        return ZOOM_MAX

    def _ground_json(self):
        """Each land shape with a cliff down into the sea at every end short of the world's edge
        (a rounded shoulder that carries the edge picture, then a steep rock face), and, where
        the sea shows between shapes, a seabed in front of them all under the surface, so that
        what the translucent water shows is the same ground everywhere."""
        fill = "scenery/ground_fill_snow" if self.snow else "scenery/ground_fill"
        edge = "scenery/ground_edge_snow" if self.snow else "scenery/ground_edge_grass"
        shapes, points = [], []

        def add(outline, collider, order):
            shapes.append({"spriteShapeRender": {"fill": fill, "edge": edge},
                           "colliderEdges": [[r6(x), r6(y)] for x, y in collider], "sortingOrder": order})
            n = len(outline)
            points.append({"shapeTangentMode": [0] * n,
                           "posiciones": [[r6(x), r6(y), 0] for x, y in outline],
                           "leftTangent": [[0, 0, 0]] * n, "rightTangent": [[0, 0, 0]] * n})

        shore = False
        for top in self.shapes:
            left, right = [], []
            if top[0][0] > -WORLD_EDGE:
                left = cliff(top[0], -1)[::-1]
            if top[-1][0] < WORLD_EDGE:
                right = cliff(top[-1], 1)
            shore = shore or bool(left or right)
            collider = left + top + right
            outline = [(collider[0][0], GROUND_BOTTOM)] + collider + [(collider[-1][0], GROUND_BOTTOM)]
            add(outline, collider, 0)
        if shore:
            assert len(self.shapes) < 5, f"level {self.number}: the seabed needs a fifth shape"
            bed = [(-WORLD_EDGE, SEABED_TOP), (WORLD_EDGE, SEABED_TOP)]
            # Drawn over the land and under the water (which draws at 3); no collider: whatever
            # gets this low is in the sea.
            add([(-WORLD_EDGE, GROUND_BOTTOM)] + bed + [(WORLD_EDGE, GROUND_BOTTOM)], [], 2)
        return shapes, points

    def to_json(self, last):
        shapes, points = self._ground_json()
        sling_y = self.height_at(self.sling_x) + 1.5
        # A tutorial picture (5 x 3.5 units, drawn at the world's scale) stands on the slingshot's
        # left, 0.7 above its top, where the opening view shows it at every zoom and no shot
        # flies through.
        tutorial_pos = [r6(self.sling_x + 0.4), r6(sling_y + 3.55)] if self.tutorial else [0, 0]
        xs = [p["posicionesBloques"][0] for p in self.blocks] + \
             [p["posicionesEnemigos"][0] for p in self.enemies] + \
             [p["posicionesTanques"][0] for p in self.tanks]
        camera = self.camera or self.aiming_size()
        return {"posicionesBloques": self.blocks, "posicionesEnemigos": self.enemies,
                "posicionesTanques": self.tanks, "sizeCamera": camera,
                "posicionHonda": [self.sling_x, r6(sling_y), 0],
                "tipoDePersonajes": [{"tipoDePersonaje": t} for t in self.queue],
                "posicionesSpriteShapes": shapes, "posicionesSpriteShapePoints": points,
                "nivelMapa": self.caption, "spriteTutorial": self.tutorial,
                "posicionTutorial": tutorial_pos, "ultimoNivel": last}


def cliff(end, direction):
    """From the end (x, y) of a shape's top outward: a shoulder of two slopes gentle enough to
    carry the edge picture, then a rock face at 80 degrees down under the sea."""
    x, y = end
    shoulder = [(x + 0.35 * direction, y - 0.2), (x + 0.6 * direction, y - 0.55)]
    sx, sy = shoulder[-1]
    foot = (sx + (sy - SEABED_TOP) * 0.176 * direction, SEABED_TOP - 0.3)
    return shoulder + [foot]


def dump(obj):
    text = json.dumps(obj, indent=2, ensure_ascii=False)
    # Short number lists (vectors) stay on one line.
    return re.sub(r"\[\s+([-0-9.,\s]+?)\s+\]",
                  lambda m: "[" + re.sub(r"\s+", " ", m.group(1)) + "]", text) + "\n"
