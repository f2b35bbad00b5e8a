"""Map 1: levels 1-42 on grass under a clear sky. It teaches: one new idea every few levels, shown
on an easy level before a hard one asks for it. Wood first, then glass (3), stone (7); each
character arrives on a level its ability solves best, with its tutorial picture: bee (5), blue
bird (9), monkey (14), hedgehog (19), pig (23); explosive tanks on 12 and chains of them on 13;
hills from 11, valleys from 17, forts that shut their goblins in from 15, tall towers to topple
from 18. From level 7 on, the goblins stand in groups far enough apart that one shot takes one
group: the number of groups, their cover and the ground between them set how many shots a level
asks for. Some levels can only be won with an ability (8, 10, 16, 20, 24, 26, 35): the bee over
a peak, the bird's bomb into pits, the monkey's bananas along a row of stilts, the hedgehog
through a stone wall, the pig into bunkers.

The slingshot stands at x -21 on its plateau (kit.HOME_Y); the pieces stand from x -7 to 20.4,
below y 9 right of x 10.5 (the score panel) and below 13.8 elsewhere, inside the aiming view at
size 15 on a 16:9 screen."""
from kit import BEE, BIRD, HEDGEHOG, LARGE, MEDIUM, MONKEY, PIG, SMALL

W, S, G, I = "wood", "stone", "glass", "ice"


def flat(lv, y=-8):
    lv.ground((-45, y), (45, y))


def hill(lv, base, top, x0, x1, slope=3):
    """Flat ground at base with a plateau at height top from x0 to x1."""
    lv.ground((-45, base), (x0 - slope, base), (x0, top), (x1, top), (x1 + slope, base), (45, base))


def valley(lv, rim, floor, x0, x1, slope=3):
    """Flat ground at rim with a valley floor at height floor from x0 to x1."""
    lv.ground((-45, rim), (x0 - slope, rim), (x0, floor), (x1, floor), (x1 + slope, rim), (45, rim))


def pits(lv, y, xs, width, depth):
    """Flat ground at y with a pit of that width and depth centred on each x."""
    top = [(-45, y)]
    for x in xs:
        a, b = x - width / 2, x + width / 2
        top += [(a, y), (a, y - depth), (b, y - depth), (b, y)]
    lv.ground(*top, (45, y))


def peak(lv, base, x, height, foot=4):
    """Flat ground at base with a narrow peak at x rising to height."""
    lv.ground((-45, base), (x - foot, base), (x - 0.6, height - 1.5), (x - 0.3, height),
              (x + 0.3, height), (x + 0.9, base), (45, base))


# --- 1-8: wood, glass, the bee, stone ---------------------------------------------------

def first_shot(lv):
    flat(lv)
    t = lv.tower(2, -8, [W, W, W])
    lv.enemy(2, t)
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
    """Two groups: a stone keep near, a glass tower on a far hill."""
    hill(lv, -8, -4, 12, 19)
    t = lv.castle(-2, -8, [(S, W, MEDIUM), (S, W, SMALL), (W, G, SMALL)])
    lv.enemy(-2, t)
    t = lv.tower(15.5, -4, [G, G, G], inside=[SMALL, None, SMALL])
    lv.enemy(15.5, t)
    lv.wall(3, -8, 2, 2, S)


def mountain(lv):
    """Goblins in two towers behind a peak too high for any plain shot to clear: only the bee's
    burst takes a shot over it."""
    peak(lv, -8, 9.5, 12.5)
    for x, mats in ((15.5, [S, W, G, G]), (19, [S, W, G])):
        t = lv.tower(x, -8, mats, inside=[SMALL, None, SMALL, None])
        lv.enemy(x, t, MEDIUM)


# --- 9-16: the blue bird, hills, tanks, the monkey, forts ----------------------------

def bird_intro(lv):
    flat(lv)
    for x in (0, 7):
        t = lv.castle(x, -8, [(S, S, SMALL), (W, G, SMALL)], height=1)
        lv.enemy(x, t)
    lv.tutorial = "ui/tutorial_pajaro"


def pits_level(lv):
    """Goblins at the bottom of three deep pits: no flight comes down steep enough to reach them,
    the bird's bomb drops straight in."""
    pits(lv, -7, (1, 8.5, 16), 2.4, 5.4)
    for x in (1, 8.5, 16):
        lv.enemy(x, -12.4)
    lv.wall(3.5, -7, 2, 3, S)
    lv.wall(11, -7, 2, 4, mats=[S, S, W, W])


def hill_towers(lv):
    hill(lv, -8, -4, 2, 10)
    t = lv.tower(4, -4, [W, W, W], inside=[SMALL, None, SMALL])
    lv.enemy(4, t)
    t = lv.tower(8, -4, [S, W, G], inside=[MEDIUM, SMALL, None])
    lv.enemy(8, t)
    lv.wall(16, -8, 2, 2, G)
    lv.enemy(17, -6)
    lv.wall(19, -8, 1, 3, W)
    lv.enemy(19.5, -5)


def barrels(lv):
    """The tank: one beside the near tower, one under the far castle."""
    flat(lv)
    lv.tank(-3, -8)
    t = lv.tower(-1, -8, [W, W, G], inside=[None, SMALL, SMALL])
    lv.enemy(-1, t)
    lv.tank(13, -8)
    lv.enemy(14, -8)
    t = lv.castle(13.5, -8, [(W, W, None), (W, G, SMALL), (G, G, SMALL)])
    lv.enemy(13.5, t)


def tank_chain(lv):
    """Tanks chained along two walls: one set off fires the rest of its wall."""
    flat(lv)
    for x0, xs in ((-5, (-3, 1)), (11, (13, 17))):
        lv.wall(x0, -8, 8, 2, S)
        for x in xs:
            lv.tank(x - 1.5, -6)
            lv.tank(x + 1.5, -6)
            t = lv.tower(x, -6, [W, G], inside=[SMALL, None])
            lv.enemy(x, t, MEDIUM)


def monkey_intro(lv):
    flat(lv)
    for i, x in enumerate((-2, 2, 6, 10, 14)):
        lv.stilt(x, -8, W if i % 2 else G, 5)
    lv.tutorial = "ui/tutorial_mono"


def forts(lv):
    hill(lv, -8, -4, 4, 10)
    t = lv.castle(-3, -8, [(S, S, MEDIUM), (W, G, SMALL)])
    lv.enemy(-3, t)
    t = lv.castle(7, -4, [(S, W, SMALL), (W, G, SMALL)])
    lv.enemy(7, t)
    t = lv.castle(17, -8, [(S, W, SMALL), (G, G, SMALL)], height=1)
    lv.enemy(17, t, MEDIUM)


def stilts_row(lv):
    """Goblins on stone stilts far apart in a row, with three monkeys: plain shots take one or
    two a shot, a row of bananas takes them all."""
    flat(lv)
    for i, x in enumerate((-6, -1, 4, 9, 14, 19)):
        lv.stilt(x, -8, S, 3 if i % 2 == 0 else 4)


# --- 17-24: valleys, tall towers, the hedgehog, halls, the pig ----------------------------

def valley_level(lv):
    valley(lv, -6, -11, 2, 10)
    t = lv.castle(6, -11, [(S, W, MEDIUM), (W, W, SMALL)])
    lv.enemy(6, t)
    t = lv.tower(-4, -6, [W, G], inside=[SMALL, None])
    lv.enemy(-4, t)
    t = lv.tower(17, -6, [W, W, G], inside=[SMALL, SMALL, None])
    lv.enemy(17, t)


def tall_tower(lv):
    flat(lv, -8)
    mats = [S, S, W, W, W, W, G, G]
    t = lv.tower(6, -8, mats, inside=[SMALL, None, MEDIUM, None, SMALL, None, SMALL, None])
    lv.enemy(6, t, MEDIUM)
    lv.wall(-5, -8, 2, 2, W)
    lv.enemy(-4, -6)
    lv.wall(16, -8, 2, 2, W)
    lv.enemy(17, -6)


def hedgehog_intro(lv):
    flat(lv)
    lv.wall(-2, -8, 3, 8, mats=[S, S, S, S, W, W, W, G])
    for x in (4, 7):
        t = lv.tower(x, -8, [W, W, G], inside=[SMALL, None, SMALL])
        lv.enemy(x, t)
    lv.tutorial = "ui/tutorial_erizo"


def stone_wall(lv):
    """Goblins shut in stone bunkers behind a stone wall four thick: plain shots bounce off, the
    hedgehog's spin cuts through."""
    flat(lv)
    lv.wall(-4, -8, 4, 8, S)
    for x in (6, 15):
        t = lv.bunker(x, -8, S, S, SMALL, thick=2, height=1)
        lv.enemy(x, t)


def grand_hall(lv):
    hill(lv, -8, -5, 10, 19)
    for x in (-3, 2):
        t = lv.hall(x, -8, W, W, guests=(SMALL, SMALL))
        lv.enemy(x, t, MEDIUM)
    for x in (12.5, 17):
        t = lv.hall(x, -5, W, G, guests=(SMALL, SMALL))
        lv.enemy(x, t)


def stone_and_glass(lv):
    hill(lv, -8, -5, 10, 18)
    t = lv.castle(14, -5, [(S, G, SMALL), (G, G, SMALL)])
    lv.enemy(14, t)
    lv.pyramid(-3, -8, S, 3, mats=[S, G, G])
    lv.enemy(-3, -5)
    t = lv.tower(3, -8, [G, G, G], inside=[SMALL, SMALL, SMALL])
    lv.enemy(3, t)


def pig_intro(lv):
    flat(lv)
    lv.hall(3, -8, W, W, guests=(SMALL, SMALL))
    lv.hall(3, -5.75, W, W, guests=(MEDIUM, MEDIUM))
    t = lv.hall(3, -3.5, G, G, guests=(SMALL, SMALL))
    lv.enemy(3, t)
    lv.tutorial = "ui/tutorial_cerdo"


def bunkers(lv):
    """Goblins in stone bunkers two squares thick: a hit only moves the stone, the pig's
    explosion reaches in."""
    flat(lv)
    for x in (-3, 7, 17):
        t = lv.bunker(x, -8, S, S, MEDIUM, thick=2, height=2)
        lv.enemy(x, t)


# --- 25-34: order, mixes, bigger sites ---------------------------------------------------

def order_matters(lv):
    """A goblin in a pit for the bird, one in a bunker for the pig, one on a far tower."""
    pits(lv, -8, (0,), 2.4, 4.4)
    lv.enemy(0, -12.4)
    lv.wall(3, -8, 2, 5, S)
    t = lv.bunker(10, -8, S, S, SMALL, thick=2)
    lv.enemy(10, t)
    t = lv.tower(18, -8, [W, G, G], inside=[SMALL, None, None])
    lv.enemy(18, t)


def pig_fortress(lv):
    """Two bunkers with a stone wall between: the pig must burst by each."""
    flat(lv)
    for x in (-2, 15):
        t = lv.bunker(x, -8, S, S, MEDIUM, thick=2, height=2)
        t = lv.tower(x, t, [W, G], inside=[SMALL, None])
        lv.enemy(x, t)
    lv.wall(5, -8, 3, 8, S)
    lv.enemy(6.5, 0, MEDIUM)


def long_bridge(lv):
    valley(lv, -7, -10, 1, 17, slope=2)
    for x in (3, 15):
        lv.column(x - 1.5, -10, S, 3)
        lv.column(x + 1.5, -10, S, 3)
        lv.enemy(x, -10, MEDIUM)
        lv.beam(x, -7, W)
        t = lv.tower(x, -6.75, [W, W, G], inside=[SMALL, None, SMALL])
        lv.enemy(x, t)
    lv.enemy(9, -10)


def ice_first(lv):
    hill(lv, -8, -5, 11, 19)
    t = lv.castle(-2, -8, [(I, I, SMALL), (I, I, SMALL)])
    lv.enemy(-2, t)
    lv.wall(4, -8, 3, 4, mats=[S, I, I, I])
    lv.enemy(5.5, -4)
    t = lv.tower(15, -5, [W, I, I], inside=[SMALL, SMALL, None])
    lv.enemy(15, t)


def twin_castles(lv):
    flat(lv)
    for x in (-3, 15):
        t = lv.castle(x, -8, [(S, W, MEDIUM), (S, W, SMALL), (W, G, SMALL)])
        lv.enemy(x, t)
    lv.wall(5, -8, 3, 5, mats=[S, S, W, G, G])
    lv.enemy(6.5, -3, MEDIUM)


def powder_store(lv):
    flat(lv)
    for x in (-5, 13):
        lv.tank(x, -8)
        lv.wall(x + 0.5, -8, 2, 2, W)
        lv.tank(x + 3, -8)
        t = lv.tower(x + 1.5, -6, [W, W, G], inside=[SMALL, SMALL, None])
        lv.enemy(x + 1.5, t)
    lv.wall(6, -8, 2, 4, S)
    lv.enemy(7, -4)


def high_keep(lv):
    hill(lv, -8, -4, 4, 12)
    t = lv.castle(8, -4, [(S, S, MEDIUM), (S, W, SMALL), (W, G, SMALL)])
    lv.enemy(8, t, MEDIUM)
    lv.wall(-4, -8, 2, 3, mats=[S, W, G])
    lv.enemy(-3, -5)
    lv.wall(17, -8, 2, 3, mats=[S, W, G])
    lv.enemy(18, -5)


def glass_city(lv):
    hill(lv, -8, -4, 11, 19)
    for x, h in ((-4, 3), (0, 4)):
        t = lv.tower(x, -8, [G] * h, inside=[SMALL] + [None] * (h - 1))
        lv.enemy(x, t)
    for x, h in ((13, 3), (17, 2)):
        t = lv.tower(x, -4, [G] * h, inside=[SMALL] + [None] * (h - 1))
        lv.enemy(x, t)


def stair_fortress(lv):
    flat(lv)
    lv.wall(-6, -8, 6, 2, S)
    lv.wall(-5, -6, 4, 2, W)
    lv.wall(-4, -4, 2, 2, G)
    for x in (-5.5, -0.5):
        lv.enemy(x, -6)
    for x in (-4.5, -1.5):
        lv.enemy(x, -4)
    lv.enemy(-3, -2, MEDIUM)
    t = lv.castle(8, -8, [(S, W, SMALL), (W, G, SMALL)])
    lv.enemy(8, t)
    t = lv.tower(17, -8, [W, W, G], inside=[SMALL, SMALL, None])
    lv.enemy(17, t)


def hill_fortress(lv):
    hill(lv, -8, -4, 3, 11)
    t = lv.castle(7, -4, [(S, W, MEDIUM), (S, W, SMALL), (W, G, SMALL)])
    lv.enemy(7, t)
    t = lv.tower(17.5, -8, [S, W, G], inside=[SMALL, SMALL, None])
    lv.enemy(17.5, t)
    lv.wall(-5, -8, 2, 3, W)
    lv.enemy(-4, -5)


# --- 35-42: castles to the finale ---------------------------------------------------------

def twin_peaks(lv):
    """Three towers behind a peak, the bee again: one burst over the peak for each."""
    peak(lv, -8, 8.5, 13)
    for x, mats in ((11.5, [S, W, G]), (15, [W, W, G]), (18.5, [S, W, G])):
        t = lv.tower(x, -8, mats, inside=[SMALL, None, SMALL])
        lv.enemy(x, t, MEDIUM)


def three_towers(lv):
    hill(lv, -8, -4, 5, 10)
    for x, y, mats in ((-4, -8, [S, W, G]), (7.5, -4, [S, W, W, G]), (18, -8, [S, W, G])):
        t = lv.tower(x, y, mats, inside=[SMALL, MEDIUM, SMALL, None])
        lv.enemy(x, t, MEDIUM)
    lv.wall(13.5, -8, 2, 3, mats=[S, S, G])
    lv.enemy(14.5, -5)


def ruins(lv):
    hill(lv, -8, -4, 13, 20)
    lv.wall(-6, -8, 4, 3, mats=[S, S, W])
    lv.battlement(-6, -5, 4, S)
    lv.enemy(-4.5, -5)
    lv.enemy(-2.5, -5)
    t = lv.castle(5, -8, [(S, W, SMALL), (W, G, SMALL)])
    lv.enemy(5, t)
    t = lv.castle(16.5, -4, [(S, S, MEDIUM), (W, W, SMALL)])
    lv.enemy(16.5, t, MEDIUM)


def sheds(lv):
    flat(lv)
    for x in (-4, 6.5, 17):
        lv.tank(x - 0.55, -8)
        lv.enemy(x + 0.5, -8)
        t = lv.castle(x, -8, [(W, W, None), (W, G, SMALL), (G, G, SMALL)])
        lv.tank(x, t)


def great_wall(lv):
    flat(lv)
    lv.wall(-5, -8, 4, 8, mats=[S, S, S, W, W, W, G, G])
    lv.battlement(-5, 0, 4, W)
    lv.enemy(-4.5, 1)
    lv.enemy(-2.5, 1)
    t = lv.castle(6, -8, [(S, W, MEDIUM), (S, W, SMALL), (W, G, SMALL)])
    lv.enemy(6, t)
    lv.wall(15, -8, 3, 3, S)
    lv.enemy(16.5, -5, LARGE)


def valley_fortress(lv):
    valley(lv, -6, -10, 0, 12)
    for x in (2.5, 9.5):
        t = lv.castle(x, -10, [(S, S, MEDIUM), (S, W, SMALL), (W, G, SMALL)])
        lv.enemy(x, t)
    lv.wall(5.5, -10, 1, 7, mats=[S, S, S, W, W, G, G])
    t = lv.tower(-5, -6, [W, G], inside=[SMALL, None])
    lv.enemy(-5, t)
    t = lv.tower(18, -6, [S, W], inside=[SMALL, SMALL])
    lv.enemy(18, t)


def citadel(lv):
    flat(lv, -8)
    lv.wall(-6, -8, 3, 5, S)
    lv.battlement(-6, -3, 3, S)
    lv.enemy(-4.5, -3)
    t = lv.castle(3, -8, [(S, S, MEDIUM), (S, W, SMALL), (W, G, SMALL)])
    lv.enemy(3, t, MEDIUM)
    t = lv.bunker(10.5, -8, S, S, MEDIUM, thick=2, height=2)
    lv.enemy(10.5, t)
    t = lv.castle(17.5, -8, [(S, W, SMALL), (W, G, SMALL)])
    lv.enemy(17.5, t, LARGE)


def valley_finale(lv):
    valley(lv, -7, -10, 3, 13, slope=2)
    lv.wall(-6, -7, 3, 4, mats=[S, S, W, W])
    lv.battlement(-6, -3, 3, S)
    lv.enemy(-4.5, -3)
    for x in (5.5, 10.5):
        t = lv.castle(x, -10, [(S, S, MEDIUM), (S, W, SMALL), (W, G, SMALL)])
        lv.enemy(x, t, LARGE)
    lv.wall(17, -7, 3, 4, mats=[S, S, W, G])
    lv.enemy(18.5, -3, LARGE)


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
    ("Las fosas", [BIRD, BIRD, BIRD, BEE], pits_level),
    ("Torres en la colina", [BEE, BIRD, BEE, BIRD], hill_towers),
    ("El barril", [BEE, BIRD, BEE, BIRD], barrels),
    ("Cadena de barriles", [BIRD, BEE, BIRD, BEE], tank_chain),
    ("El mono", [MONKEY, MONKEY, MONKEY], monkey_intro),
    ("Fuertes", [BIRD, MONKEY, BEE, BIRD], forts),
    ("Zancos", [MONKEY, MONKEY, MONKEY], stilts_row),
    ("El valle", [MONKEY, BIRD, BEE, BIRD], valley_level),
    ("La torre alta", [BEE, BIRD, MONKEY, BEE], tall_tower),
    ("El erizo", [HEDGEHOG, HEDGEHOG, HEDGEHOG], hedgehog_intro),
    ("Muro de piedra", [HEDGEHOG, HEDGEHOG, BEE], stone_wall),
    ("El gran salón", [MONKEY, BIRD, HEDGEHOG, BEE], grand_hall),
    ("Piedra y cristal", [BIRD, HEDGEHOG, MONKEY, BEE], stone_and_glass),
    ("El cerdo", [PIG, PIG, PIG], pig_intro),
    ("Búnkeres", [PIG, PIG, PIG, PIG], bunkers),
    ("Cada uno a lo suyo", [BIRD, PIG, BEE, HEDGEHOG], order_matters),
    ("El fuerte del cerdo", [PIG, PIG, BEE], pig_fortress),
    ("El puente largo", [MONKEY, BIRD, PIG, BEE], long_bridge),
    ("Hielo", [BEE, HEDGEHOG, BIRD, MONKEY], ice_first),
    ("Castillos gemelos", [PIG, HEDGEHOG, BIRD, BEE], twin_castles),
    ("Polvorín", [BEE, BIRD, MONKEY, BEE], powder_store),
    ("El torreón", [HEDGEHOG, PIG, BIRD, BEE], high_keep),
    ("Ciudad de cristal", [MONKEY, BEE, BIRD, MONKEY], glass_city),
    ("La escalinata", [PIG, MONKEY, HEDGEHOG, BIRD], stair_fortress),
    ("Fortaleza en la colina", [HEDGEHOG, BIRD, PIG, MONKEY], hill_fortress),
    ("Tras los picos", [BEE, BEE, BEE, BEE, BIRD], twin_peaks),
    ("Tres torres", [MONKEY, HEDGEHOG, BIRD, PIG, BEE], three_towers),
    ("Ruinas", [BIRD, HEDGEHOG, MONKEY, BEE], ruins),
    ("Cobertizos", [MONKEY, BIRD, PIG, HEDGEHOG], sheds),
    ("La gran muralla", [HEDGEHOG, PIG, BIRD, MONKEY, BEE], great_wall),
    ("Fortaleza del valle", [PIG, HEDGEHOG, MONKEY, BIRD, BEE], valley_fortress),
    ("La ciudadela", [HEDGEHOG, PIG, BIRD, MONKEY, BEE], citadel),
    ("Gran final del valle", [HEDGEHOG, PIG, BIRD, MONKEY, BEE], valley_finale),
]
