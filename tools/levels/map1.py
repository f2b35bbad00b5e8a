"""Map 1: levels 1-42 on grass under a clear sky. It teaches: one new idea every few levels, shown
on an easy level before a hard one asks for it. Wood first, then glass (2), stone (7); each
character arrives on a level its ability solves best, with its tutorial picture: bee (5), blue
bird (9), monkey (14), hedgehog (19), pig (24); explosive tanks on 12 and chains of them on 13;
hills from 11, valleys from 17, forts that shut their goblins in from 15, tall towers to topple
from 18. Some levels can only be won with an ability (8, 10, 16, 20, 26, 36): the bee's far
plateau, the bird's pits, the monkey's row of stilts, the hedgehog's stone wall, the pig's
bunkers. The structures grow from a lone tower to castles of a hundred pieces."""
from kit import BEE, BIRD, HEDGEHOG, LARGE, MEDIUM, MONKEY, PIG, SMALL

W, S, G, I = "wood", "stone", "glass", "ice"


def flat(lv, y=-8):
    lv.ground((-45, y), (45, y))


def raised_sling(lv, y=-8, high=-6):
    lv.ground((-45, high), (-19, high), (-15, y), (45, y))


def hill(lv, base, top, x0, x1, slope=3):
    """Flat ground at base with a plateau at height top from x0 to x1."""
    lv.ground((-45, base), (x0 - slope, base), (x0, top), (x1, top), (x1 + slope, base), (45, base))


# --- 1-8: wood, glass, the bee, stone ---------------------------------------------------

def first_shot(lv):
    flat(lv)
    t = lv.tower(6, -8, [W, W, W, W])
    lv.enemy(6, t)
    lv.tutorial = "ui/tutorial_inicio"


def wooden_tower(lv):
    flat(lv)
    t = lv.tower(4, -8, [W, W, W, W], inside=[SMALL, None, SMALL, None])
    lv.enemy(4, t)
    lv.wall(8, -8, 2, 3)
    lv.enemy(9, -5)


def glass_houses(lv):
    flat(lv)
    lv.wall(-2, -8, 1, 2, S)
    for x, mats in ((5, [W, W, G]), (7.25, [W, G, G, G]), (9.5, [W, W, G])):
        t = lv.tower(x, -8, mats, inside=[SMALL] + [None] * (len(mats) - 1))
        lv.enemy(x, t)
    lv.wall(11, -8, 2, 3, mats=[W, G, G])
    lv.enemy(12, -5)


def timber_wall(lv):
    raised_sling(lv)
    lv.wall(2, -8, 3, 7, mats=[W, W, W, W, W, G, G])
    lv.enemy(3.5, -1)
    t = lv.tower(9, -8, [W, W, G], inside=[SMALL, MEDIUM, None])
    lv.enemy(9, t)
    lv.wall(12, -8, 2, 2, G)
    lv.enemy(13, -6)


def bee_intro(lv):
    hill(lv, -8, -5, 12, 20)
    t = lv.tower(3, -8, [W, G], inside=[SMALL, None])
    lv.enemy(3, t)
    t = lv.tower(15, -5, [W, W, G], inside=[SMALL, SMALL, None])
    lv.enemy(15, t, MEDIUM)
    lv.wall(18, -5, 1, 3, G)
    lv.tutorial = "ui/tutorial_abeja"


def twin_towers(lv):
    flat(lv)
    for x in (2, 10):
        t = lv.tower(x, -8, [W, W, G, G, W], inside=[SMALL, None, SMALL, None, SMALL])
        lv.enemy(x, t)
    lv.wall(5, -8, 2, 4, mats=[W, W, G, G])
    lv.enemy(6, -4, MEDIUM)


def stone_keep(lv):
    flat(lv)
    t = lv.castle(4, -8, [(S, W, MEDIUM), (S, W, SMALL), (W, G, SMALL)])
    t = lv.tower(4, t, [G], inside=[SMALL])
    lv.enemy(4, t)
    lv.wall(8, -8, 3, 4, mats=[S, S, W, G])
    lv.enemy(9.5, -4, MEDIUM)
    t = lv.tower(14, -8, [S, W], inside=[SMALL, SMALL])
    lv.enemy(14, t)


def mountain(lv):
    """Goblins in towers behind a mountain too high for any plain shot to clear: only the bee's
    speed takes it over."""
    lv.camera = 15
    # Low enough for the bee tapped early in a full shot, too high for any shot without it:
    # the slingshot's full pull rises no steeper than about 32 degrees from level ground.
    lv.ground((-45, -8), (-2, -8), (4, -0.5), (5, 2), (6, 2), (7, -8), (45, -8))
    for x, mats in ((12.5, [S, W, W, G, G, G]), (16.5, [S, S, W, W, G])):
        t = lv.tower(x, -8, mats, inside=[SMALL, None, SMALL, None, SMALL, None])
        lv.enemy(x, t, MEDIUM)


# --- 9-16: the blue bird, hills, tanks, the monkey, forts ----------------------------

def bird_intro(lv):
    flat(lv)
    for x in (0, 6):
        t = lv.castle(x, -8, [(S, S, SMALL), (W, W, SMALL), (W, G, SMALL)], height=1)
        lv.enemy(x, t)
    t = lv.castle(12, -8, [(S, W, MEDIUM), (W, G, SMALL)])
    t = lv.tower(12, t, [G], inside=[SMALL])
    lv.enemy(12, t)
    lv.tutorial = "ui/tutorial_pajaro"


def pits(lv):
    """Goblins at the bottom of three deep, narrow pits: no flight comes down steep enough to
    reach them, the bird's bomb drops straight in."""
    lv.ground((-45, -7), (2.4, -7), (2.4, -12.4), (3.6, -12.4), (3.6, -7), (9.4, -7), (9.4, -12.4),
              (10.6, -12.4), (10.6, -7), (16.4, -7), (16.4, -12.4), (17.6, -12.4), (17.6, -7), (45, -7))
    for x in (3, 10, 17):
        lv.enemy(x, -12.4)
    lv.wall(5.5, -7, 2, 3, S)
    lv.wall(12.5, -7, 2, 4, mats=[S, S, W, W])
    t = lv.tower(-1, -7, [W, G], inside=[SMALL, None])
    lv.enemy(-1, t)


def hill_towers(lv):
    hill(lv, -8, -5, 4, 14)
    t = lv.tower(6, -5, [W, W, W], inside=[SMALL, None, SMALL])
    lv.enemy(6, t)
    t = lv.tower(11, -5, [S, W, G], inside=[MEDIUM, SMALL, None])
    lv.enemy(11, t)
    lv.wall(-2, -8, 2, 3, W)
    lv.enemy(-1, -5)
    lv.wall(17, -8, 2, 2, G)
    lv.enemy(18, -6)


def barrels(lv):
    flat(lv)
    lv.tank(3, -8)
    t = lv.tower(3, -8, [W, W, G], inside=[None, SMALL, SMALL])
    lv.enemy(3, t)
    lv.tank(9, -8)
    lv.enemy(10, -8)
    t = lv.castle(9.5, -8, [(W, W, None), (W, G, SMALL), (G, G, SMALL)])
    lv.enemy(9.5, t)
    lv.tank(13.5, -8)
    lv.wall(14, -8, 2, 3, W)
    lv.enemy(15, -5)


def tank_chain(lv):
    flat(lv)
    for i, x in enumerate((2, 6.5, 11, 15.5)):
        lv.wall(x - 2, -8, 4, 2, S)
        lv.tank(x - 1.5, -6)
        lv.tank(x + 1.5, -6)
        t = lv.tower(x, -6, [W, W, G], inside=[SMALL, SMALL, None])
        lv.enemy(x, t, MEDIUM if i % 2 else SMALL)


def monkey_intro(lv):
    flat(lv)
    for i, x in enumerate((1, 5, 9, 13, 17)):
        lv.stilt(x, -8, W if i % 2 else G, 6 if i % 2 else 5)
    lv.tutorial = "ui/tutorial_mono"


def forts(lv):
    raised_sling(lv)
    t = lv.castle(2, -8, [(S, S, MEDIUM), (S, W, SMALL), (W, G, SMALL)])
    lv.enemy(2, t)
    t = lv.castle(8, -8, [(S, W, SMALL), (W, G, SMALL)])
    lv.enemy(8, t)
    t = lv.castle(14, -8, [(S, W, SMALL), (W, W, SMALL), (G, G, SMALL)], height=1)
    lv.enemy(14, t, MEDIUM)


def stilts_row(lv):
    """Five goblins on stone stilts standing far apart in a row, with two monkeys: no two plain
    shots get them all, one volley of bananas does."""
    flat(lv)
    for i, x in enumerate((-2, 3.5, 9, 14.5, 20)):
        lv.stilt(x, -8, S, 3 if i % 2 == 0 else 5)


# --- 17-24: valleys, tall towers, the hedgehog, halls, the pig ----------------------------

def valley(lv):
    lv.ground((-45, -6), (-2, -6), (2, -10), (12, -10), (16, -6), (45, -6))
    t = lv.castle(7, -10, [(S, W, MEDIUM), (W, W, SMALL)])
    lv.enemy(7, t)
    t = lv.tower(-4, -6, [W, G], inside=[SMALL, None])
    lv.enemy(-4, t)
    t = lv.tower(18.5, -6, [W, W, G], inside=[SMALL, SMALL, None])
    lv.enemy(18.5, t)


def tall_tower(lv):
    flat(lv, -9)
    mats = [S, S, S, W, W, W, W, G, G]
    t = lv.tower(8, -9, mats, inside=[SMALL, None, MEDIUM, None, SMALL, None, SMALL, None, SMALL])
    lv.enemy(8, t, MEDIUM)
    lv.wall(1, -9, 2, 2, W)
    lv.enemy(2, -7)
    lv.wall(13, -9, 2, 2, W)
    lv.enemy(14, -7)


def hedgehog_intro(lv):
    flat(lv)
    lv.wall(2, -8, 3, 8, mats=[S, S, S, S, W, W, W, G])
    for x in (7.5, 10.5):
        t = lv.tower(x, -8, [W, W, G], inside=[SMALL, None, SMALL])
        lv.enemy(x, t)
    lv.tutorial = "ui/tutorial_erizo"


def stone_wall(lv):
    """Goblins shut in stone bunkers behind a wall of stone four thick: plain shots bounce off,
    the hedgehog's spin cuts through."""
    flat(lv)
    lv.wall(1, -8, 4, 8, S)
    for x in (9, 15):
        t = lv.bunker(x, -8, S, S, SMALL, thick=2, height=1)
        t = lv.tower(x, t, [W, G], inside=[SMALL, None])
        lv.enemy(x, t)
    lv.wall(18, -8, 2, 3, S)


def grand_hall(lv):
    flat(lv)
    for x in (0, 4.5, 9, 13.5):
        lv.hall(x, -8, W, W, guests=(SMALL, SMALL))
    for x, mat, roof in ((2.25, G, G), (6.75, S, W), (11.25, G, G)):
        lv.enemy(x - 0.95, -5.75)
        lv.enemy(x + 0.95, -5.75)
        t = lv.frame(x, -5.75, mat, roof, wide=True)
        lv.enemy(x, t, MEDIUM)


def stone_and_glass(lv):
    hill(lv, -8, -6, 6, 16)
    t = lv.castle(9, -6, [(S, G, SMALL), (G, G, SMALL), (G, S, MEDIUM)])
    lv.enemy(9, t)
    lv.pyramid(0, -8, S, 3, mats=[S, G, G])
    lv.enemy(0, -5)
    t = lv.tower(14, -6, [G, G, G], inside=[SMALL, SMALL, SMALL])
    lv.enemy(14, t)


def pig_intro(lv):
    flat(lv)
    lv.hall(4, -8, W, W, guests=(SMALL, SMALL))
    lv.hall(4, -5.75, W, W, guests=(MEDIUM, MEDIUM))
    t = lv.hall(4, -3.5, G, G, guests=(SMALL, SMALL))
    lv.enemy(4, t)
    lv.wall(8, -8, 2, 5, mats=[W, W, G, G, G])
    lv.enemy(9, -3)
    lv.tutorial = "ui/tutorial_cerdo"


def bunkers(lv):
    """Goblins in stone bunkers two squares thick: a hit only moves the stone, the pig's
    explosion reaches in."""
    flat(lv)
    for x in (2, 9, 16):
        t = lv.bunker(x, -8, S, S, MEDIUM, thick=2, height=2)
        t = lv.tower(x, t, [W, G], inside=[SMALL, None])
        lv.enemy(x, t)


# --- 25-34: order, mixes, bigger sites ---------------------------------------------------

def order_matters(lv):
    lv.ground((-45, -8), (8.4, -8), (8.4, -12.4), (9.6, -12.4), (9.6, -8), (45, -8))
    lv.enemy(9, -12.4)
    lv.wall(1, -8, 3, 5, S)
    t = lv.bunker(15, -8, S, S, SMALL, thick=2)
    lv.enemy(15, t)


def pig_fortress(lv):
    """Two bunkers with a goblin wall between: the pig must burst by each."""
    raised_sling(lv)
    for x in (3, 15):
        # Walls one square thick: the pig's burst reaches the goblin inside from a full pull,
        # which rises no steeper than about 32 degrees from the hill.
        t = lv.bunker(x, -8, S, S, MEDIUM, thick=1, height=2)
        t = lv.tower(x, t, [W, G], inside=[SMALL, None])
        lv.enemy(x, t)
    lv.wall(8, -8, 3, 8, S)
    lv.enemy(9.5, 0, MEDIUM)


def long_bridge(lv):
    lv.ground((-45, -7), (-1, -7), (1, -10), (17, -10), (19, -7), (45, -7))
    for x in (3, 7, 11, 15):
        lv.column(x - 1.5, -10, S, 3)
        lv.column(x + 1.5, -10, S, 3)
    for x in (3, 11):
        lv.enemy(x, -10, MEDIUM)
    lv.beam(3, -7, W)
    lv.beam(11, -7, W)
    lv.enemy(7, -10)
    lv.enemy(15, -10)
    for x in (3, 11):
        t = lv.tower(x, -6.75, [W, W, G], inside=[SMALL, None, SMALL])
        lv.enemy(x, t)


def ice_first(lv):
    flat(lv)
    t = lv.castle(3, -8, [(I, I, SMALL), (I, I, SMALL)])
    t = lv.tower(3, t, [I], inside=[SMALL])
    lv.enemy(3, t)
    lv.wall(7, -8, 3, 5, mats=[S, I, I, I, I])
    lv.enemy(8.5, -3)
    t = lv.tower(13, -8, [W, I, I, I], inside=[SMALL, SMALL, SMALL, None])
    lv.enemy(13, t)


def twin_castles(lv):
    flat(lv)
    for x in (1, 12):
        t = lv.castle(x, -8, [(S, W, MEDIUM), (S, W, SMALL), (W, G, SMALL)])
        t = lv.tower(x, t, [G], inside=[SMALL])
        lv.enemy(x, t)
    lv.wall(5, -8, 3, 4, mats=[W, W, G, G])
    lv.enemy(6.5, -4, MEDIUM)


def powder_store(lv):
    flat(lv)
    for x in (-2, 4.5, 11):
        lv.tank(x, -8)
        lv.wall(x + 0.5, -8, 2, 2, W)
        lv.tank(x + 3, -8)
        t = lv.tower(x + 1.5, -6, [W, W, G], inside=[SMALL, SMALL, None])
        lv.enemy(x + 1.5, t)
    lv.wall(17, -8, 2, 4, W)
    lv.enemy(18, -4)


def high_keep(lv):
    hill(lv, -8, -5, 3, 15)
    t = lv.castle(9, -5, [(S, S, MEDIUM), (S, W, SMALL), (W, W, SMALL), (G, G, SMALL)])
    lv.enemy(9, t, MEDIUM)
    lv.wall(4, -5, 2, 4, mats=[S, W, W, G])
    lv.enemy(5, -1)
    lv.wall(12, -5, 2, 4, mats=[S, W, W, G])
    lv.enemy(13, -1)


def glass_city(lv):
    flat(lv)
    for x, h in ((-1, 3), (3, 4), (7, 5), (11, 4), (15, 3)):
        t = lv.tower(x, -8, [G] * h, inside=[SMALL] + [None] * (h - 1))
        lv.enemy(x, t)
    lv.wall(18, -8, 2, 3, G)
    lv.enemy(19, -5)


def stair_fortress(lv):
    flat(lv)
    lv.wall(0, -8, 6, 2, S)
    lv.wall(1, -6, 4, 2, W)
    lv.wall(2, -4, 2, 2, G)
    for x in (0.5, 5.5):
        lv.enemy(x, -6)
    for x in (1.5, 4.5):
        lv.enemy(x, -4)
    lv.enemy(3, -2, MEDIUM)
    t = lv.castle(11, -8, [(S, W, SMALL), (W, W, SMALL), (W, G, SMALL)])
    t = lv.tower(11, t, [G], inside=[SMALL])
    lv.enemy(11, t)
    t = lv.tower(16, -8, [W, W, G, G], inside=[SMALL, SMALL, None, SMALL])
    lv.enemy(16, t)


def hill_fortress(lv):
    lv.ground((-45, -8), (0, -8), (3, -5), (10, -5), (13, -8), (45, -8))
    t = lv.castle(6.5, -5, [(S, W, MEDIUM), (S, W, SMALL), (W, G, SMALL)])
    lv.enemy(6.5, t)
    t = lv.tower(16, -8, [S, W, W, G], inside=[SMALL, SMALL, None, SMALL])
    lv.enemy(16, t)
    lv.wall(-3, -8, 2, 3, W)
    lv.enemy(-2, -5)


# --- 35-42: castles to the finale ---------------------------------------------------------

def twin_peaks(lv):
    """Three towers behind a mountain, the bee again."""
    lv.camera = 15
    lv.ground((-45, -8), (-1, -8), (4.5, -0.5), (5.5, 2), (6.5, 2), (7.5, -8), (45, -8))
    for x, mats in ((11.5, [S, W, G, G, G]), (15, [W, W, G, G, G, G]), (18.5, [S, W, W, G])):
        t = lv.tower(x, -8, mats, inside=[SMALL, None, SMALL, None, SMALL, None])
        lv.enemy(x, t, MEDIUM)


def three_towers(lv):
    flat(lv)
    for x, mats in ((0, [S, W, W, G]), (7, [S, S, W, W, G]), (14, [S, W, G, G])):
        t = lv.tower(x, -8, mats, inside=[SMALL, MEDIUM, SMALL, None, SMALL])
        lv.enemy(x, t, MEDIUM)
    for x in (3.5, 10.5):
        lv.wall(x - 1, -8, 2, 3, mats=[S, W, G])
        lv.enemy(x, -5)


def ruins(lv):
    hill(lv, -8, -6, 10, 18)
    lv.wall(-2, -8, 4, 3, mats=[S, S, W])
    lv.battlement(-2, -5, 4, S)
    lv.enemy(-0.5, -5)
    lv.enemy(1.5, -5)
    t = lv.castle(5, -8, [(S, W, SMALL), (W, G, SMALL)])
    lv.enemy(5, t)
    t = lv.castle(14, -6, [(S, S, MEDIUM), (S, W, SMALL), (W, W, SMALL)])
    lv.enemy(14, t, MEDIUM)


def sheds(lv):
    flat(lv)
    lv.wall(-5, -8, 1, 2, S)
    for x in (0, 5, 10, 15):
        lv.tank(x - 0.55, -8)
        lv.enemy(x + 0.5, -8)
        t = lv.castle(x, -8, [(W, W, None), (W, G, SMALL), (G, G, SMALL)])
        lv.tank(x, t)
    lv.wall(18.5, -8, 2, 2, S)


def great_wall(lv):
    raised_sling(lv)
    lv.wall(0, -8, 4, 9, mats=[S, S, S, W, W, W, W, G, G])
    lv.battlement(0, 1, 4, W)
    lv.enemy(0.5, 2)
    lv.enemy(2.5, 2)
    for x in (8, 14):
        t = lv.castle(x, -8, [(S, W, MEDIUM), (S, W, SMALL), (W, G, SMALL)])
        lv.enemy(x, t)
    lv.wall(17, -8, 3, 3, S)
    lv.enemy(18.5, -5, LARGE)


def valley_fortress(lv):
    lv.ground((-45, -6), (-4, -6), (0, -10), (14, -10), (18, -6), (45, -6))
    for x in (3, 11):
        t = lv.castle(x, -10, [(S, S, MEDIUM), (S, W, SMALL), (W, W, SMALL), (G, G, SMALL)])
        lv.enemy(x, t)
    lv.wall(6, -10, 2, 7, mats=[S, S, S, W, W, G, G])
    lv.enemy(7, -3, LARGE)
    t = lv.tower(-6, -6, [W, G], inside=[SMALL, None])
    lv.enemy(-6, t)
    t = lv.tower(20, -6, [S, W], inside=[SMALL, SMALL])
    lv.enemy(20, t)


def citadel(lv):
    flat(lv, -9)
    lv.wall(-3, -9, 3, 5, S)
    lv.battlement(-3, -4, 3, S)
    lv.enemy(-1.5, -4)
    t = lv.castle(4, -9, [(S, S, MEDIUM), (S, W, SMALL), (S, W, SMALL), (W, G, SMALL)])
    t = lv.tower(4, t, [G], inside=[SMALL])
    lv.enemy(4, t, MEDIUM)
    t = lv.bunker(10, -9, S, S, MEDIUM, thick=2, height=2)
    t = lv.tower(10, t, [W, G], inside=[SMALL, SMALL])
    lv.enemy(10, t)
    t = lv.castle(16, -9, [(S, W, SMALL), (W, W, SMALL), (W, G, SMALL)])
    lv.enemy(16, t, LARGE)


def valley_finale(lv):
    lv.ground((-45, -7), (-2, -7), (1, -9), (21, -9), (45, -9))
    lv.wall(2, -9, 3, 4, mats=[S, S, W, W])
    lv.battlement(2, -5, 3, S)
    lv.enemy(3.5, -5)
    for x in (8, 14):
        t = lv.castle(x, -9, [(S, S, MEDIUM), (S, W, SMALL), (W, W, SMALL), (W, G, SMALL)])
        t = lv.tower(x, t, [G], inside=[SMALL])
        lv.enemy(x, t, LARGE)
    lv.wall(10.5, -9, 1, 6, S)
    lv.wall(18, -9, 3, 5, mats=[S, S, S, W, G])
    lv.enemy(19.5, -4, LARGE)


MAP1 = [
    ("Primer tiro", [BEE, BEE, BEE], first_shot),
    ("Torre de madera", [BEE, BEE, BEE], wooden_tower),
    ("Casas de cristal", [BEE, BEE, BEE], glass_houses),
    ("Muro de madera", [BEE, BEE, BEE, BEE], timber_wall),
    ("La abeja", [BEE, BEE, BEE], bee_intro),
    ("Torres gemelas", [BEE, BEE, BEE, BEE], twin_towers),
    ("Piedra", [BEE, BEE, BEE, BEE], stone_keep),
    ("La montaña", [BEE, BEE, BEE], mountain),
    ("El pájaro azul", [BIRD, BIRD, BIRD, BIRD], bird_intro),
    ("Las fosas", [BIRD, BIRD, BIRD, BEE], pits),
    ("Torres en la colina", [BEE, BIRD, BEE, BIRD], hill_towers),
    ("El barril", [BEE, BIRD, BEE], barrels),
    ("Cadena de barriles", [BIRD, BEE, BIRD], tank_chain),
    ("El mono", [MONKEY, MONKEY, MONKEY], monkey_intro),
    ("Fuertes", [BIRD, MONKEY, BEE, BIRD], forts),
    ("Zancos", [MONKEY, MONKEY, MONKEY], stilts_row),
    ("El valle", [MONKEY, BIRD, BEE, BIRD], valley),
    ("La torre alta", [BEE, BIRD, MONKEY, BEE], tall_tower),
    ("El erizo", [HEDGEHOG, HEDGEHOG, HEDGEHOG], hedgehog_intro),
    ("Muro de piedra", [HEDGEHOG, HEDGEHOG, BEE], stone_wall),
    ("El gran salón", [MONKEY, BIRD, HEDGEHOG], grand_hall),
    ("Piedra y cristal", [BIRD, HEDGEHOG, MONKEY], stone_and_glass),
    ("El cerdo", [PIG, PIG, PIG], pig_intro),
    ("Búnkeres", [PIG, PIG, PIG], bunkers),
    ("Cada uno a lo suyo", [BIRD, HEDGEHOG, PIG, BEE], order_matters),
    ("El fuerte del cerdo", [PIG, PIG, PIG, PIG], pig_fortress),
    ("El puente largo", [MONKEY, BIRD, PIG], long_bridge),
    ("Hielo", [BEE, HEDGEHOG, BIRD, MONKEY], ice_first),
    ("Castillos gemelos", [PIG, HEDGEHOG, BIRD], twin_castles),
    ("Polvorín", [BEE, BIRD, MONKEY], powder_store),
    ("El torreón", [HEDGEHOG, PIG, BIRD], high_keep),
    ("Ciudad de cristal", [MONKEY, BEE, BIRD, MONKEY], glass_city),
    ("La escalinata", [PIG, MONKEY, HEDGEHOG], stair_fortress),
    ("Fortaleza en la colina", [HEDGEHOG, BIRD, PIG, MONKEY], hill_fortress),
    ("Tras los picos", [BEE, BEE, BEE, BEE, BIRD], twin_peaks),
    ("Tres torres", [MONKEY, HEDGEHOG, BIRD, PIG, BEE], three_towers),
    ("Ruinas", [BIRD, HEDGEHOG, MONKEY], ruins),
    ("Cobertizos", [MONKEY, BIRD, PIG, HEDGEHOG], sheds),
    ("La gran muralla", [HEDGEHOG, PIG, BIRD, MONKEY], great_wall),
    ("Fortaleza del valle", [PIG, HEDGEHOG, MONKEY, BIRD], valley_fortress),
    ("La ciudadela", [HEDGEHOG, PIG, BIRD, MONKEY, BEE], citadel),
    ("Gran final del valle", [HEDGEHOG, PIG, BIRD, MONKEY, BEE], valley_finale),
]
