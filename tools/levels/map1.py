"""Map 1: levels 1-42 on grass under a clear sky. It teaches: one new idea every few levels, shown
on an easy level before a hard one asks for it. Wood first, then glass (3), stone (7); each
character arrives on a level its ability solves best, with its tutorial picture: bee (5), blue
bird (9), monkey (14), hedgehog (19), pig (23); explosive tanks on 12 and chains of them on 13;
hills from 11, valleys from 17, forts that shut their goblins in from 15, tall towers to topple
from 18. From level 7 on, the goblins stand in groups far enough apart that one shot takes one
group: the number of groups, their cover and the ground between them set how many shots a level
asks for. Some levels are drawn to be won only with an ability (the bee over a peak, the
monkey's bananas along a row of stilts, the hedgehog through a stone wall, the pig into
bunkers); which ones are, the solver measures (docs/level-design.md). The levels listed as
EARLIER[n] keep their second edition's design (earlier.py).

The slingshot stands at x -21 on its plateau (kit.HOME_Y); the pieces stand from x -7 to 20.4,
below y 9 right of x 10.5 (the score panel) and below 13.8 elsewhere, inside the aiming view at
size 15 on a 16:9 screen."""
from earlier import EARLIER
from kit import BEE, BIRD, HEDGEHOG, LARGE, MEDIUM, MONKEY, PIG, SMALL

W, S, G, I = "wood", "stone", "glass", "ice"


def flat(lv, y=-8):
    lv.ground((-45, y), (45, y))


def hill(lv, base, top, x0, x1, slope=3):
    """Flat ground at base with a plateau at height top from x0 to x1."""
    lv.ground((-45, base), (x0 - slope, base), (x0, top), (x1, top), (x1 + slope, base), (45, base))


def steps(lv, base, *plateaus, slope=2):
    """Flat ground at base, then plateaus (x0, x1, y) left to right, each joined to the one
    before by a slope `slope` wide; the last runs on out of sight. Groups of goblins stand on
    steps that rise away from the slingshot: no straight line a shot or a spin can follow runs
    from a lower step up to a higher one, and a row of bananas keeps to one step."""
    top, y = [(-45, base)], base
    for x0, x1, py in plateaus:
        top += [(x0 - slope, y), (x0, py), (x1, py)]
        y = py
    lv.ground(*top, (45, y))


def summit(lv, base, x0, top):
    """Flat ground at base rising to a summit at height top from x0 on: no plain shot comes down
    on it so far and so high, a bee's burst does."""
    lv.ground((-45, base), (x0 - 4, base), (x0 - 1, top - 2), (x0, top), (45, top))


# --- 1-8: wood, glass, the bee, stone ---------------------------------------------------

def first_shot(lv):
    flat(lv)
    t = lv.tower(10, -8, [W, W, W])
    lv.enemy(10, t)
    lv.tutorial = "ui/tutorial_inicio"


def wooden_tower(lv):
    flat(lv)
    t = lv.tower(2, -8, [W, W, W, W], inside=[SMALL, None, SMALL, None])
    lv.enemy(2, t)
    lv.wall(6, -8, 2, 3)
    lv.enemy(7, -5)


def glass_houses(lv):
    flat(lv)
    lv.wall(-4, -8, 1, 2, S)
    for x, mats in ((2, [W, W, G]), (4.25, [W, G, G, G]), (6.5, [W, W, G])):
        t = lv.tower(x, -8, mats, inside=[SMALL] + [None] * (len(mats) - 1))
        lv.enemy(x, t)
    lv.wall(8, -8, 2, 3, mats=[W, G, G])
    lv.enemy(9, -5)


def timber_wall(lv):
    flat(lv)
    lv.wall(-2, -8, 3, 7, mats=[W, W, W, W, W, G, G])
    lv.enemy(-0.5, -1)
    t = lv.tower(5, -8, [W, W, G], inside=[SMALL, MEDIUM, None])
    lv.enemy(5, t)
    lv.wall(8, -8, 2, 2, G)
    lv.enemy(9, -6)


def bee_intro(lv):
    """The bee: a tower on a far hill, reached best with a burst of speed."""
    hill(lv, -8, -5, 10, 18)
    t = lv.tower(0, -8, [W, G], inside=[SMALL, None])
    lv.enemy(0, t)
    t = lv.tower(13, -5, [W, W, G], inside=[SMALL, SMALL, None])
    lv.enemy(13, t, MEDIUM)
    lv.wall(16, -5, 1, 3, G)
    lv.enemy(16.5, -2)
    lv.tutorial = "ui/tutorial_abeja"


def twin_towers(lv):
    flat(lv)
    for x in (-1, 7):
        t = lv.tower(x, -8, [W, W, G, G, W], inside=[SMALL, None, SMALL, None, SMALL])
        lv.enemy(x, t)
    lv.wall(2, -8, 2, 4, mats=[W, W, G, G])
    lv.enemy(3, -4, MEDIUM)


def stone_keep(lv):
    """Two groups: a stone keep near, a glass tower up on a far step."""
    steps(lv, -8, (9, 20.5, -1.5))
    t = lv.castle(-3, -8, [(S, W, MEDIUM), (W, G, SMALL), (W, G, SMALL)])
    lv.enemy(-3, t)
    t = lv.tower(14, -1.5, [G, G, G], inside=[SMALL, None, SMALL])
    lv.enemy(14, t)
    lv.wall(17, -1.5, 2, 2, mats=[W, G])
    lv.enemy(18, 0.5)


def mountain(lv):
    """Goblins on a summit so far and so high that no plain shot comes down on it: the bee's
    burst does. A tower below it for a plain shot."""
    summit(lv, -8, 16.5, 7.2)
    lv.enemy(18.3, 7.2)
    lv.enemy(19.7, 7.2)
    t = lv.tower(-3, -8, [W, G, G], inside=[SMALL, None, SMALL])
    lv.enemy(-3, t)


# --- 9-16: the blue bird, hills, tanks, the monkey, forts ----------------------------

def bird_intro(lv):
    flat(lv)
    for x in (-1, 3.5):
        t = lv.castle(x, -8, [(W, W, SMALL), (W, G, SMALL)], height=1)
        lv.enemy(x, t)
    lv.tutorial = "ui/tutorial_pajaro"


def hill_towers(lv):
    steps(lv, -8, (8, 20.5, -1.5))
    t = lv.tower(-5, -8, [W, W, G], inside=[SMALL, None, SMALL])
    lv.enemy(-5, t)
    t = lv.tower(-1, -8, [S, G, G], inside=[MEDIUM, None, SMALL])
    lv.enemy(-1, t)
    t = lv.tower(12, -1.5, [W, G, G], inside=[SMALL, None, SMALL])
    lv.enemy(12, t)
    t = lv.tower(16.5, -1.5, [S, W, G], inside=[MEDIUM, SMALL, SMALL])
    lv.enemy(16.5, t)


def barrels(lv):
    """The tank: one at the foot of the near tower; a castle up the step, out of its reach."""
    steps(lv, -8, (9, 20.5, -1.5))
    lv.tank(-4.5, -8)
    t = lv.tower(-2.5, -8, [W, G, G], inside=[SMALL, None, SMALL])
    lv.enemy(-2.5, t)
    t = lv.castle(15, -1.5, [(W, W, SMALL), (W, G, SMALL), (W, G, SMALL)])
    lv.enemy(15, t)


def tank_chain(lv):
    """Tanks chained along the low wall: one set off fires the rest of it. The towers up the step
    stand out of their reach."""
    steps(lv, -8, (8, 20.5, 0))
    lv.wall(-7, -8, 8, 1, S)
    for x in (-5, -1):
        lv.tank(x - 1.5, -7)
        lv.tank(x + 1.5, -7)
        t = lv.tower(x, -7, [W], inside=[SMALL])
        lv.enemy(x, t)
    lv.wall(10, 0, 8, 1, S)
    for x in (12, 16):
        t = lv.tower(x, 1, [W], inside=[SMALL])
        lv.enemy(x, t, MEDIUM)


def monkey_intro(lv):
    flat(lv)
    for i, x in enumerate((-2, 2, 6, 10, 14)):
        lv.stilt(x, -8, W if i % 2 else G, 5)
    lv.tutorial = "ui/tutorial_mono"


def forts(lv):
    """Three forts on three steps."""
    steps(lv, -8, (4, 10, -1.5), (13.5, 20.5, 2))
    t = lv.castle(-3, -8, [(W, W, MEDIUM), (W, G, SMALL), (W, G, SMALL)])
    lv.enemy(-3, t)
    t = lv.castle(7, -1.5, [(W, G, SMALL), (W, G, SMALL), (W, G, SMALL)])
    lv.enemy(7, t)
    t = lv.castle(17, 2, [(W, G, SMALL)], height=1)
    lv.enemy(17, t, MEDIUM)


def stilts_row(lv):
    """Goblins on stone stilts in two rows, one low and one up a step, with three monkeys: plain
    shots take one or two a shot, a row of bananas takes a row."""
    steps(lv, -8, (7, 20.5, -1.5))
    for x in (-6, -2.5, 1):
        lv.stilt(x, -8, S, 2)
    for x in (10, 13.5, 17):
        lv.stilt(x, -1.5, S, 2)


# --- 17-24: valleys, tall towers, the hedgehog, halls, the pig ----------------------------


def tall_tower(lv):
    """A tower of eight storeys: where it falls, everything goes. A low wall before it."""
    flat(lv, -8)
    mats = [S, S, W, W, W, W, G, G]
    t = lv.tower(5, -8, mats, inside=[SMALL, None, MEDIUM, None, SMALL, None, SMALL, None])
    lv.enemy(5, t, MEDIUM)
    lv.wall(-6, -8, 2, 2, W)
    lv.enemy(-5, -6)
    lv.enemy(-2.5, -8)


def hedgehog_intro(lv):
    flat(lv)
    lv.wall(-2, -8, 3, 8, mats=[S, S, S, S, W, W, W, G])
    for x in (4, 7):
        t = lv.tower(x, -8, [W, W, G], inside=[SMALL, None, SMALL])
        lv.enemy(x, t)
    lv.tutorial = "ui/tutorial_erizo"


def stone_wall(lv):
    """Goblins shut in stone bunkers, one behind a stone wall four thick and one up a step:
    plain shots bounce off, the hedgehog's spin cuts through."""
    steps(lv, -8, (9, 20.5, -1.5))
    lv.wall(-6, -8, 3, 5, S)
    t = lv.bunker(2, -8, S, S, SMALL, thick=2, height=1)
    lv.enemy(2, t)
    t = lv.bunker(15, -1.5, S, S, SMALL, thick=2, height=1)
    lv.enemy(15, t)


def grand_hall(lv):
    steps(lv, -8, (4, 10, -1.5), (13.5, 20.5, 2))
    t = lv.hall(-3, -8, W, W, guests=(SMALL, SMALL))
    lv.enemy(-3, t, MEDIUM)
    lv.hall(7, -1.5, W, G, guests=(SMALL, SMALL))
    lv.hall(17, 2, G, G, guests=(SMALL, MEDIUM))


def stone_and_glass(lv):
    steps(lv, -8, (4, 10, -1.5), (13.5, 20.5, 2))
    lv.pyramid(-3, -8, S, 3, mats=[S, G, G])
    lv.enemy(-3, -5)
    t = lv.castle(7, -1.5, [(W, G, SMALL), (W, G, SMALL), (W, G, SMALL)])
    lv.enemy(7, t)
    t = lv.tower(16.5, 2, [G], inside=[SMALL])
    lv.enemy(16.5, t)


def pig_intro(lv):
    flat(lv)
    lv.hall(3, -8, W, W, guests=(SMALL, SMALL))
    lv.hall(3, -5.75, W, W, guests=(MEDIUM, MEDIUM))
    t = lv.hall(3, -3.5, G, G, guests=(SMALL, SMALL))
    lv.enemy(3, t)
    lv.tutorial = "ui/tutorial_cerdo"


# --- 25-34: order, mixes, bigger sites ---------------------------------------------------

def order_matters(lv):
    """A goblin in a pit for the bird, one in a bunker up a step for the pig, one on the top
    step."""
    lv.ground((-45, -8), (-3.2, -8), (-3.2, -12.4), (-0.8, -12.4), (-0.8, -8), (2, -8), (4, -1.5),
              (10, -1.5), (12, 2), (20.5, 2), (45, 2))
    lv.enemy(-2, -12.4)
    lv.bunker(7, -1.5, S, S, SMALL, thick=2)
    t = lv.tower(16, 2, [W], inside=[SMALL])
    lv.enemy(16, t)
    lv.bastion(-7, -8, 3, 3, [S, W, G], guests=1)


def pig_fortress(lv):
    """Two bunkers, one low behind a stone wall and one up a step: the pig must burst by each."""
    steps(lv, -8, (9, 20.5, -1.5))
    lv.wall(-6, -8, 2, 5, S)
    for x, y in ((1, -8), (15, -1.5)):
        t = lv.bunker(x, y, S, S, SMALL, thick=1, height=1)
        t = lv.tower(x, t, [W], inside=[SMALL])
        lv.enemy(x, t)


def ice_first(lv):
    steps(lv, -8, (4, 10, -1.5), (13.5, 20.5, 2))
    t = lv.castle(-3, -8, [(I, I, SMALL), (W, G, SMALL), (W, G, SMALL)])
    lv.enemy(-3, t)
    lv.wall(6, -1.5, 2, 2, mats=[S, I])
    lv.enemy(7, 0.5)
    t = lv.tower(16.5, 2, [I], inside=[SMALL])
    lv.enemy(16.5, t)


def twin_castles(lv):
    steps(lv, -8, (9, 20.5, -1.5))
    t = lv.castle(-3, -8, [(S, W, MEDIUM), (W, G, SMALL), (W, G, SMALL), (W, G, SMALL)])
    lv.enemy(-3, t)
    t = lv.castle(15, -1.5, [(S, W, MEDIUM), (W, G, SMALL), (W, G, SMALL), (W, G, SMALL)])
    lv.enemy(15, t)


def powder_store(lv):
    steps(lv, -8, (4, 10, -1.5), (13.5, 20.5, 2))
    lv.tank(-5, -8)
    lv.wall(-4.5, -8, 2, 1, W)
    lv.tank(-2, -8)
    t = lv.tower(-3.5, -7, [W], inside=[SMALL])
    lv.enemy(-3.5, t)
    lv.wall(5.5, -1.5, 2, 1, W)
    t = lv.tower(6.5, -0.5, [W], inside=[SMALL])
    lv.enemy(6.5, t)
    t = lv.tower(17.5, 2, [W], inside=[SMALL])
    lv.enemy(17.5, t)


def high_keep(lv):
    steps(lv, -8, (9, 20.5, -1.5))
    t = lv.castle(14, -1.5, [(S, S, MEDIUM), (W, G, SMALL), (W, G, SMALL), (W, G, SMALL)])
    lv.enemy(14, t, MEDIUM)
    lv.wall(-5, -8, 2, 3, mats=[S, W, G])
    lv.enemy(-4, -5)
    lv.wall(-1, -8, 2, 2, mats=[S, G])
    lv.enemy(0, -6)


def glass_city(lv):
    steps(lv, -8, (4, 10, -1.5), (13.5, 20.5, 2))
    for x in (-5, -1.5):
        t = lv.tower(x, -8, [G], inside=[SMALL])
        lv.enemy(x, t)
    t = lv.tower(7, -1.5, [G, G, G], inside=[SMALL, SMALL, SMALL])
    lv.enemy(7, t)
    for x in (15.5, 18.5):
        t = lv.tower(x, 2, [G], inside=[SMALL])
        lv.enemy(x, t)


def stair_fortress(lv):
    """Stone stairs with a goblin on every step, then two forts up the hill."""
    steps(lv, -8, (5, 10.5, -1.5), (13.5, 20.5, 2))
    lv.wall(-6, -8, 4, 1, S)
    lv.wall(-5, -7, 2, 1, S)
    for x in (-5.5, -2.5):
        lv.enemy(x, -7)
    lv.enemy(-4, -6, MEDIUM)
    t = lv.castle(8, -1.5, [(W, W, SMALL), (W, G, SMALL), (W, G, SMALL)])
    lv.enemy(8, t)
    t = lv.tower(17, 2, [W], inside=[SMALL])
    lv.enemy(17, t)


def hill_fortress(lv):
    steps(lv, -8, (9, 20.5, -1.5))
    t = lv.castle(14.5, -1.5, [(W, W, MEDIUM), (W, G, SMALL), (W, G, SMALL), (W, G, SMALL)])
    lv.enemy(14.5, t)
    t = lv.tower(-1, -8, [S, G, G, G], inside=[SMALL, None, SMALL, SMALL])
    lv.enemy(-1, t)
    lv.wall(-6, -8, 2, 2, W)
    lv.enemy(-5, -6)


# --- 35-42: castles to the finale ---------------------------------------------------------

def twin_peaks(lv):
    """The bee again: goblins on a far summit, with two towers below on the near steps."""
    lv.ground((-45, -8), (2, -8), (4, -1.5), (9, -1.5), (12.5, -1.5), (15.5, 5.2), (16.5, 7.2),
              (45, 7.2))
    lv.summit_towers([S, W, G, G], [W, G, G, G])


def three_towers(lv):
    steps(lv, -8, (4, 10, -1.5), (13.5, 20.5, 2))
    for x, y, mats in ((-3, -8, [S]), (7, -1.5, [S]), (17, 2, [W])):
        t = lv.tower(x, y, mats, inside=[MEDIUM])
        lv.enemy(x, t, MEDIUM)
    lv.wall(-7, -8, 1, 2, S)


def sheds(lv):
    steps(lv, -8, (4, 10, -1.5), (13.5, 20.5, 2))
    lv.powder_castles(W, W)


def great_wall(lv):
    steps(lv, -8, (4, 10, -1.5), (13.5, 20.5, 2))
    lv.bastion(-7, -8, 6, 8, [S, S, S, S, W, W, G, G], guests=3)
    t = lv.castle(7, -1.5, [(W, W, MEDIUM), (W, G, SMALL), (W, G, SMALL)])
    lv.enemy(7, t)
    lv.wall(15.5, 2, 3, 2, S)
    lv.enemy(17, 4, LARGE)


def citadel(lv):
    steps(lv, -8, (4, 10.5, -1.5), (13.5, 20.5, 2))
    lv.bastion(-7, -8, 6, 8, [S, S, S, S, S, W, W, G], guests=3)
    t = lv.castle(7, -1.5, [(W, S, MEDIUM), (W, G, SMALL), (W, G, SMALL)])
    lv.enemy(7, t, MEDIUM)
    t = lv.castle(17, 2, [(W, W, SMALL)])
    lv.enemy(17, t, LARGE)


def valley_finale(lv):
    lv.ground((-45, -6), (-4, -6), (-2, -11), (7, -11), (9, -1.5), (12, -1.5), (14, 2), (20.5, 2),
              (45, 2))
    lv.bastion(-7, -6, 3, 10, [S] * 6 + [W] * 2 + [G] * 2, guests=1)
    t = lv.castle(2.5, -11, [(W, S, MEDIUM), (W, G, SMALL), (W, G, SMALL), (W, G, SMALL)])
    lv.enemy(2.5, t, LARGE)
    t = lv.tower(10.5, -1.5, [S, G, G], inside=[MEDIUM, SMALL, SMALL])
    lv.enemy(10.5, t)
    t = lv.castle(17, 2, [(W, S, MEDIUM)])
    lv.enemy(17, t, LARGE)


MAP1 = [
    ("Primer tiro", [BEE, BEE, BEE], first_shot),
    ("Torre de madera", [BEE, BEE, BEE], wooden_tower),
    ("Casas de cristal", [BEE, BEE, BEE], glass_houses),
    ("Muro de madera", [BEE, BEE, BEE, BEE], timber_wall),
    ("La abeja", [BEE, BEE, BEE], bee_intro),
    ("Torres gemelas", [BEE, BEE, BEE, BEE], twin_towers),
    ("Piedra", [BEE, BEE, BEE, BEE], stone_keep),
    ("La montaña", [BEE, BEE, BEE, BEE], mountain),
    ("El pájaro azul", [BIRD, BIRD, BIRD, BIRD], bird_intro),
    EARLIER[10],
    ("Torres en la colina", [BEE, BIRD, BEE], hill_towers),
    ("El barril", [BIRD, BIRD, BIRD, BIRD], barrels),
    ("Cadena de barriles", [BIRD, BIRD, BIRD, BIRD], tank_chain),
    ("El mono", [MONKEY, MONKEY, MONKEY], monkey_intro),
    ("Fuertes", [BIRD, MONKEY, BIRD], forts),
    ("Zancos", [MONKEY, MONKEY, MONKEY], stilts_row),
    EARLIER[17],
    ("La torre alta", [BIRD, BIRD, BIRD], tall_tower),
    ("El erizo", [HEDGEHOG, HEDGEHOG, HEDGEHOG], hedgehog_intro),
    ("Muro de piedra", [HEDGEHOG, HEDGEHOG, BEE], stone_wall),
    ("El gran salón", [BIRD, MONKEY, BIRD], grand_hall),
    ("Piedra y cristal", [BIRD, BIRD, BIRD, BIRD], stone_and_glass),
    ("El cerdo", [PIG, PIG, PIG], pig_intro),
    EARLIER[24],
    ("Cada uno a lo suyo", [BIRD, PIG, BIRD, PIG], order_matters),
    ("El fuerte del cerdo", [PIG, PIG, BEE], pig_fortress),
    EARLIER[27],
    ("Hielo", [BIRD, PIG, BIRD, PIG], ice_first),
    ("Castillos gemelos", [PIG, HEDGEHOG, BIRD], twin_castles),
    ("Polvorín", [BIRD, PIG, BIRD], powder_store),
    ("El torreón", [HEDGEHOG, PIG, BIRD, BEE], high_keep),
    ("Ciudad de cristal", [PIG, BIRD, PIG], glass_city),
    ("La escalinata", [PIG, BIRD, PIG, BIRD], stair_fortress),
    ("Fortaleza en la colina", [BIRD, PIG, BIRD], hill_fortress),
    ("Tras los picos", [BEE, BEE, BEE], twin_peaks),
    ("Tres torres", [BIRD, PIG, BIRD, PIG, BIRD, PIG], three_towers),
    EARLIER[37],
    ("Cobertizos", [BIRD, PIG, BIRD, PIG], sheds),
    ("La gran muralla", [PIG, BIRD, PIG], great_wall),
    EARLIER[40],
    ("La ciudadela", [PIG, BIRD, PIG, BIRD], citadel),
    ("Gran final del valle", [PIG, BIRD, PIG, BIRD, PIG], valley_finale),
]
