"""Map 2: levels 43-84 on snow under a cloudy sky. Harder: the sea between islands (43), ice held
frozen over the water until a hit frees it (45), tank chains across the water (47), crevasses
(49), castles of a hundred pieces, and every character's ability asked for again. The goblins stand in three or four groups apart, on islands, ledges and ice,
so that the last levels ask for a shot a group. The last levels mix everything, to the final
battle on 84 (six characters).

The slingshot stands at x -21 on its plateau; the pieces stand from x -7 to 20.4, below y 9 right
of x 10.5 (the score panel), as on map 1. The levels listed as EARLIER[n] keep their second
edition's design (earlier.py)."""
from earlier import EARLIER
from kit import BEE, BIRD, HEDGEHOG, LARGE, MEDIUM, MONKEY, PIG, SMALL

W, S, G, I = "wood", "stone", "glass", "ice"


def shores(lv, *islands, home=(-45, -11, -8)):
    """The slingshot's shore and islands (x0, x1, y) with the sea between them."""
    lv.ground((home[0], home[2]), (home[1], home[2]))
    for x0, x1, y in islands:
        lv.ground((x0, y), (x1, y))


# Three islands that rise away from the slingshot: a group of goblins on each, so that no line a
# shot, a spin or a row of bananas can follow runs from one group to the next.
NEAR, MID, FAR = (-7, 0.5, -8), (4, 10, -1.5), (13.5, 45, 2)


# --- 43-50: the sea, held ice, the bee and the bird again ---------------------------------

def across(lv):
    shores(lv, (-4, 45, -8))
    t = lv.castle(1, -8, [(W, W, MEDIUM), (W, G, SMALL)])
    lv.enemy(1, t)
    lv.wall(5, -8, 2, 4, mats=[S, W, W, G])
    lv.enemy(6, -4)
    t = lv.tower(10, -8, [W, I, I], inside=[SMALL, SMALL, None])
    lv.enemy(10, t)


def islands(lv):
    shores(lv, NEAR, MID)
    t = lv.tower(-3, -8, [W, I, G, G], inside=[SMALL, None, SMALL, SMALL])
    lv.enemy(-3, t)
    t = lv.castle(7, -1.5, [(W, W, SMALL), (W, I, SMALL), (W, G, SMALL), (W, G, SMALL)])
    lv.enemy(7, t)
    lv.bastion(-7, -8, 3, 3, [S, W, G], guests=1)


def frozen_platforms(lv):
    """Ice held frozen over the sea: it hangs there until something hits it."""
    shores(lv, (4, 45, -8))
    lv.beam(0, -6, I, held=True)
    lv.post(-1.875, -5.75, I, held=True)
    lv.post(1.875, -5.75, I, held=True)
    lv.beam(0, -3.75, I, held=True)
    lv.enemy(0, -5.75, MEDIUM)
    lv.enemy(0, -3.5)
    t = lv.tower(7, -8, [W, I, I], inside=[SMALL, SMALL, None])
    lv.enemy(7, t)


def snow_mountain(lv):
    """The bee again: goblins on a far summit no plain shot comes down on, a tower below."""
    lv.ground((-45, -8), (-11, -8))
    lv.ground((-6, -8), (12.5, -8), (15.5, 5.2), (16.5, 7.2), (45, 7.2))
    lv.enemy(18.3, 7.2)
    lv.enemy(19.7, 7.2)
    t = lv.tower(-3, -8, [I, I, G, G], inside=[SMALL, None, SMALL, SMALL])
    lv.enemy(-3, t)
    t = lv.tower(6, -8, [S, I, G, G], inside=[SMALL, None, SMALL, SMALL])
    lv.enemy(6, t)


def tank_bridge(lv):
    """Tanks on frozen beams between a low island and a high one."""
    shores(lv, NEAR, FAR)
    lv.tank(-3.55, -8)
    lv.enemy(-2.5, -8)
    t = lv.castle(-3, -8, [(W, W, None), (I, I, SMALL), (W, G, SMALL), (W, G, SMALL)])
    lv.enemy(-3, t)
    for x, y in ((4, -5), (9, -1)):
        lv.beam(x, y, I, held=True)
        lv.tank(x, y + 0.25, held=True)
    lv.tank(15.45, 2)
    lv.enemy(16.5, 2)
    t = lv.castle(16, 2, [(W, W, None)])
    lv.enemy(16, t)


def crevasses(lv):
    """Goblins down three crevasses, each in a step of ice higher than the last: only the bird's
    bomb drops in."""
    lv.ground((-45, -7), (-3.5, -7), (-3.5, -12), (-0.5, -12), (-0.5, -7), (3, -7), (5, -2),
              (6, -2), (6, -7), (9, -7), (9, -2), (12, -2), (14, 3), (15, 3), (15, -2), (18, -2),
              (18, 3), (45, 3))
    for x, y in ((-2, -12), (7.5, -7), (16.5, -2)):
        lv.enemy(x, y, MEDIUM)
    lv.wall(0.5, -7, 2, 2, mats=[S, I])
    lv.enemy(1.5, -5)
    lv.wall(9.5, -2, 2, 2, mats=[S, I])
    lv.enemy(10.5, 0)


def stone_fortress(lv):
    """A fortress of a hundred pieces across three islands."""
    shores(lv, NEAR, MID, FAR)
    lv.bastion(-7, -8, 3, 10, [S] * 6 + [W] * 2 + [I] * 2, guests=1)
    t = lv.castle(-1.5, -8, [(W, S, MEDIUM), (W, W, SMALL), (W, G, SMALL), (W, G, SMALL)])
    lv.enemy(-1.5, t)
    t = lv.castle(7, -1.5, [(W, S, MEDIUM), (W, G, SMALL), (W, G, SMALL)])
    lv.wall(5, t, 4, 1, S)
    lv.enemy(7, t + 1)
    lv.wall(14, 2, 6, 1, S)
    lv.battlement(14, 3, 6, S)
    for x in (15.5, 17.5):
        lv.enemy(x, 3)


# --- 51-60 -------------------------------------------------------------------------------


def ice_stilts(lv):
    """The monkey again: goblins on stone stilts on two islands, one higher than the other."""
    shores(lv, NEAR, (7, 45, -1.5))
    for x in (-6, -2.5, 0):
        lv.stilt(x, -8, S, 2)
    for x in (9, 12.5, 16, 19.5):
        lv.stilt(x, -1.5, S, 2)


def tank_tower(lv):
    shores(lv, NEAR, MID, FAR)
    lv.tank(-3.55, -8)
    lv.enemy(-2.5, -8)
    t = lv.castle(-3, -8, [(W, W, None), (W, I, SMALL), (W, G, SMALL), (W, G, SMALL)])
    lv.tank(-3, t)
    t = lv.tower(7, -1.5, [S, I, G, G], inside=[SMALL, None, SMALL, SMALL])
    lv.enemy(7, t)
    lv.tank(15, 2)
    lv.wall(16.5, 2, 2, 2, I)
    lv.enemy(17.5, 4)


def sky_camp(lv):
    """Goblins on frozen beams in the sky, each higher and farther."""
    shores(lv, NEAR, (15, 45, -3))
    for x, y in ((4, -3.5), (10, 1.5)):
        lv.beam(x, y, I, held=True)
        lv.enemy(x - 1, y + 0.25)
        lv.enemy(x + 1, y + 0.25)
    t = lv.castle(-3.5, -8, [(W, W, MEDIUM), (W, I, SMALL), (W, G, SMALL), (W, G, SMALL)])
    lv.enemy(-3.5, t)
    t = lv.castle(18, -3, [(W, S, SMALL), (I, I, SMALL), (W, G, SMALL), (W, G, SMALL)])
    lv.enemy(18, t, MEDIUM)


def frozen_tower(lv):
    shores(lv, NEAR, MID, FAR)
    t = lv.castle(7, -1.5, [(I, I, SMALL), (W, G, SMALL), (W, G, SMALL)], height=1)
    t = lv.tower(7, t, [I], inside=[SMALL])
    lv.enemy(7, t, MEDIUM)
    lv.wall(-6, -8, 3, 3, mats=[S, S, I])
    lv.enemy(-4.5, -5, MEDIUM)
    t = lv.tower(17, 2, [S], inside=[SMALL])
    lv.enemy(17, t)


def harbour(lv):
    shores(lv, NEAR, MID, FAR)
    t = lv.castle(-4, -8, [(W, W, SMALL), (W, I, SMALL), (W, G, SMALL), (W, G, SMALL)])
    lv.enemy(-4, t)
    t = lv.tower(7, -1.5, [W, I, G, G], inside=[SMALL, MEDIUM, SMALL, SMALL])
    lv.enemy(7, t)
    lv.beam(1.5, -8.5, I, held=True)
    lv.enemy(1.5, -8.25)
    t = lv.castle(17, 2, [(W, S, MEDIUM)])
    lv.enemy(17, t)


def ice_steps(lv):
    """Stairs of ice on the near island, goblins on every step, and towers up the islands."""
    shores(lv, NEAR, MID, FAR)
    for i in range(3):
        x0 = -7 + 2.5 * i
        lv.wall(x0, -8, 2, i + 1, mats=[S] + [I] * i)
        lv.enemy(x0 + 1, -7 + i)
    t = lv.tower(7, -1.5, [S, I, G, G], inside=[SMALL, None, SMALL, SMALL])
    lv.enemy(7, t)
    t = lv.tower(17, 2, [I], inside=[SMALL])
    lv.enemy(17, t)


# --- 61-70 -------------------------------------------------------------------------------

def double_powder(lv):
    shores(lv, NEAR, MID, FAR)
    for x, y in ((-3, -8), (7, -1.5)):
        lv.tank(x - 0.55, y)
        lv.enemy(x + 0.5, y)
        t = lv.castle(x, y, [(W, W, None)])
        lv.tank(x, t)
    lv.beam(10.25, 2, I, held=True)
    lv.tank(10.25, 2.25, held=True)
    t = lv.tower(17, 2, [S], inside=[MEDIUM])
    lv.enemy(17, t)


def two_shores(lv):
    shores(lv, NEAR, (9, 45, 0))
    t = lv.castle(-3, -8, [(W, W, SMALL), (I, I, SMALL), (W, G, SMALL), (W, G, SMALL)])
    lv.enemy(-3, t)
    for x in (12, 17.5):
        t = lv.tower(x, 0, [S, I], inside=[MEDIUM, None])
        lv.enemy(x, t)
    lv.wall(14.5, 0, 1, 4, S)


def logs_and_tanks(lv):
    shores(lv, NEAR, MID, FAR)
    lv.circle(-6, -8, W)
    lv.circle(-5, -8, W)
    lv.plank(-5.5, -7, W)
    lv.tank(-5.5, -6.75)
    t = lv.tower(-3, -8, [W, G], inside=[SMALL, SMALL])
    lv.enemy(-3, t)
    lv.circle(5, -1.5, W)
    lv.circle(6, -1.5, W)
    lv.plank(5.5, -0.5, W)
    lv.enemy(5.5, -0.25)
    t = lv.tower(8, -1.5, [W], inside=[SMALL])
    lv.enemy(8, t)
    lv.wall(16, 2, 3, 2, mats=[S, I])
    lv.enemy(17.5, 4, LARGE)


def hill_forts(lv):
    lv.ground((-45, -8), (2, -8), (4, -1.5), (9, -1.5), (11, 2), (45, 2))
    t = lv.castle(-3, -8, [(W, W, MEDIUM), (W, I, SMALL), (W, G, SMALL), (W, G, SMALL)])
    lv.enemy(-3, t)
    t = lv.castle(6.5, -1.5, [(W, S, MEDIUM), (W, G, SMALL), (W, G, SMALL)])
    lv.enemy(6.5, t)
    t = lv.castle(16, 2, [(W, I, SMALL)], height=1)
    lv.enemy(16, t)


def snow_peak(lv):
    """The bee once more: goblins on a summit across the sea, towers on the islands below."""
    lv.ground((-45, -8), (-11, -8))
    lv.ground((-7, -8), (1, -8))
    lv.ground((4, -1.5), (10, -1.5), (12.5, -1.5), (15.5, 5.2), (16.5, 7.2), (45, 7.2))
    lv.summit_towers([S, I, G, G], [S, I, G, G])


def tanks_and_water(lv):
    shores(lv, NEAR, MID, FAR)
    lv.powder_castles(W, I)


# --- 71-84: castles and the final battle ---------------------------------------------------

def snow_castle(lv):
    lv.ground((-45, -8), (2, -8), (4, -1.5), (9.5, -1.5), (11.5, 2), (45, 2))
    lv.bastion(-7, -8, 3, 9, [S] * 6 + [W] * 3, guests=1)
    t = lv.castle(-1.5, -8, [(W, S, MEDIUM), (W, G, SMALL), (W, G, SMALL)])
    lv.enemy(-1.5, t, MEDIUM)
    t = lv.castle(6.5, -1.5, [(W, W, MEDIUM), (W, G, SMALL), (W, G, SMALL)])
    lv.enemy(6.5, t, MEDIUM)
    lv.wall(15, 2, 2, 2, S)
    lv.battlement(15, 4, 2, S)
    lv.enemy(16.5, 4)


def floating_ice(lv):
    shores(lv, NEAR, FAR)
    for x, y in ((4.5, -4), (10, 0.5)):
        lv.beam(x, y, I, held=True)
        t = lv.tower(x, y + 0.25, [I], inside=[SMALL])
        lv.enemy(x, t)
    t = lv.castle(-3.5, -8, [(W, W, SMALL), (W, I, SMALL), (W, G, SMALL), (W, G, SMALL)])
    lv.enemy(-3.5, t)
    t = lv.castle(17, 2, [(W, I, SMALL)])
    lv.enemy(17, t)


def ice_valley(lv):
    lv.ground((-45, -6.5), (-9, -6.5), (-7, -11), (1, -11), (3, -1.5), (9, -1.5), (11, 2),
              (45, 2))
    t = lv.castle(-3, -11, [(W, S, MEDIUM), (I, I, SMALL), (W, G, SMALL), (W, G, SMALL)])
    lv.enemy(-3, t)
    t = lv.tower(6, -1.5, [S, I, G, G], inside=[SMALL, None, SMALL, SMALL])
    lv.enemy(6, t)
    lv.wall(15, 2, 2, 2, mats=[S, I])
    lv.enemy(16, 4, LARGE)


def armoury(lv):
    shores(lv, NEAR, MID, FAR)
    lv.bastion(-7, -8, 6, 8, [S] * 5 + [W, I, I], guests=3)
    for x, y in ((7, -1.5), (17, 2)):
        lv.tank(x - 0.55, y)
        lv.enemy(x + 0.5, y)
        t = lv.bunker(x, y, S, S, None, thick=2, height=1)
        lv.tank(x, t)


def storm(lv):
    shores(lv, NEAR, MID, FAR)
    t = lv.castle(-3.5, -8, [(W, S, SMALL), (I, I, SMALL), (W, G, SMALL), (W, G, SMALL)])
    lv.enemy(-3.5, t)
    t = lv.bunker(7, -1.5, S, S, MEDIUM, thick=1, height=2)
    lv.enemy(7, t)
    t = lv.castle(16.5, 2, [(W, I, SMALL)])
    lv.enemy(16.5, t, MEDIUM)
    lv.stilt(0, -8, S, 2, SMALL)


def ice_temple(lv):
    lv.ground((-45, -8), (2, -8), (4, -1.5), (9.5, -1.5), (11.5, 2), (45, 2))
    lv.wall(-7, -8, 8, 3, mats=[S, S, S])
    lv.wall(-6, -5, 6, 3, mats=[S, S, I])
    lv.wall(-5, -2, 4, 3, mats=[S, I, I])
    lv.wall(-4, 1, 2, 3, I)
    for x in (-6.5, 0.5):
        lv.enemy(x, -5)
    for x in (-5.5, -0.5):
        lv.enemy(x, -2)
    for x in (-4.5, -1.5):
        lv.enemy(x, 1)
    lv.enemy(-3, 4, LARGE)
    t = lv.castle(6.5, -1.5, [(W, I, MEDIUM), (W, G, SMALL), (W, G, SMALL)])
    lv.enemy(6.5, t, MEDIUM)
    lv.stilt(15, 2, S, 2, MEDIUM)
    lv.stilt(18.5, 2, S, 1, SMALL)


def great_crossing(lv):
    shores(lv, NEAR, MID, FAR)
    t = lv.castle(-4, -8, [(W, S, SMALL), (I, I, SMALL)])
    lv.enemy(-4, t)
    t = lv.castle(7, -1.5, [(W, S, MEDIUM)])
    lv.enemy(7, t, MEDIUM)
    t = lv.bunker(17, 2, S, S, MEDIUM, thick=1, height=2)
    for x, y in ((0.5, -5), (10.25, 2)):
        lv.beam(x, y, I, held=True)
        lv.enemy(x, y + 0.25)


def final_battle(lv):
    """The last battle: a bastion of eighty blocks on the near shore, two castles up the islands."""
    shores(lv, NEAR, MID, FAR)
    lv.bastion(-7, -8, 6, 14, [S] * 8 + [W] * 3 + [I] * 3, guests=3)
    lv.tank(-0.45, -8)
    t = lv.castle(6.5, -1.5, [(W, S, SMALL), (W, W, SMALL), (I, I, SMALL)], height=1)
    lv.enemy(6.5, t)
    lv.wall(9, -1.5, 1, 3, mats=[S, W, I])
    lv.enemy(9.5, 1.5)
    lv.tank(15.45, 2)
    lv.enemy(16.5, 2)
    t = lv.castle(16, 2, [(W, S, None), (I, I, SMALL)], height=1)
    lv.enemy(16, t, MEDIUM)
    lv.wall(18.5, 2, 2, 2, mats=[S, I])
    lv.enemy(19.5, 4)


MAP2 = [
    ("Al otro lado", [BEE, BIRD, MONKEY], across),
    ("Islas", [BIRD, PIG, BIRD], islands),
    ("Hielo eterno", [HEDGEHOG, BIRD, BEE], frozen_platforms),
    ("La montaña nevada", [BEE, BEE, BIRD], snow_mountain),
    ("Puente de barriles", [BIRD, PIG, BIRD, PIG], tank_bridge),
    EARLIER[48],
    ("Las grietas", [BIRD, BIRD, BIRD, MONKEY, BIRD, MONKEY], crevasses),
    ("Fortaleza de piedra", [PIG, BIRD, PIG, BIRD, MONKEY], stone_fortress),
    EARLIER[51],
    ("Zancos en el mar", [MONKEY, MONKEY, BIRD], ice_stilts),
    ("Torre sobre barriles", [BIRD, PIG, BIRD], tank_tower),
    ("Campamento en el cielo", [BIRD, PIG, BIRD], sky_camp),
    ("Torre congelada", [HEDGEHOG, PIG, BEE, BIRD], frozen_tower),
    EARLIER[56],
    ("El puerto", [BIRD, PIG, BIRD, PIG], harbour),
    ("Escalones de hielo", [BIRD, PIG, BIRD], ice_steps),
    EARLIER[59],
    EARLIER[60],
    ("Polvorín doble", [BIRD, PIG, BIRD, PIG], double_powder),
    ("Dos orillas", [BIRD, PIG, BIRD, HEDGEHOG], two_shores),
    EARLIER[63],
    ("Troncos y barriles", [PIG, BIRD, PIG], logs_and_tanks),
    ("Fuertes en las colinas", [PIG, BIRD, PIG, BIRD, MONKEY], hill_forts),
    ("El pico nevado", [BEE, BEE, BEE], snow_peak),
    EARLIER[67],
    EARLIER[68],
    EARLIER[69],
    ("Barriles y agua", [BIRD, PIG, BIRD, PIG, MONKEY], tanks_and_water),
    ("Castillo de nieve", [PIG, BIRD, PIG, BIRD, BEE], snow_castle),
    EARLIER[72],
    ("Hielo flotante", [BIRD, PIG, BIRD, PIG, MONKEY], floating_ice),
    EARLIER[74],
    EARLIER[75],
    EARLIER[76],
    ("Valle de hielo", [BIRD, PIG, BIRD], ice_valley),
    EARLIER[78],
    ("El arsenal", [PIG, BIRD, PIG, BIRD, MONKEY], armoury),
    ("Tormenta", [BIRD, PIG, BIRD, PIG, HEDGEHOG], storm),
    ("Templo de hielo", [PIG, BIRD, BEE], ice_temple),
    ("La gran travesía", [BIRD, PIG, BIRD, PIG, MONKEY], great_crossing),
    EARLIER[83],
    ("La batalla final", [PIG, BIRD, PIG, BIRD, PIG, MONKEY], final_battle),
]
