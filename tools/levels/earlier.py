"""The second edition's designs of the levels listed in EARLIER, where the third edition's
drawing left goblins that no search reached: each with the helpers it calls, suffixed _1 or _2
by the map it came from. map1.py and map2.py list them in their places; the tools frame them
for the slingshot at x -21 and the aiming view as they frame the others.

Seven of them (17, 27, 37, 48, 69, 74, 83) fell to one shot, a tank chain, a spin or a row of
bananas taking every group at once: they now put a group under cover apart from the others (a
bunker on the near ground, behind the last tower, on each side of the hill), build the groups
of stone, keep the tanks by one group only, or queue no monkey or hedgehog, so that each asks
for two shots or more."""
from kit import BEE, BIRD, HEDGEHOG, LARGE, MEDIUM, MONKEY, PIG, SMALL

W, S, G, I = "wood", "stone", "glass", "ice"


def flat_1(lv, y=-8):
    lv.ground((-45, y), (45, y))


def hill_1(lv, base, top, x0, x1, slope=3):
    """Flat ground at base with a plateau at height top from x0 to x1."""
    lv.ground((-45, base), (x0 - slope, base), (x0, top), (x1, top), (x1 + slope, base), (45, base))


def pits_1(lv):
    """Goblins at the bottom of three deep, narrow pits, which the bird's bomb drops straight
    into (plain shots win it too, the solver finds)."""
    lv.ground((-45, -7), (2.4, -7), (2.4, -12.4), (3.6, -12.4), (3.6, -7), (9.4, -7), (9.4, -12.4),
              (10.6, -12.4), (10.6, -7), (16.4, -7), (16.4, -12.4), (17.6, -12.4), (17.6, -7), (45, -7))
    for x in (3, 10, 17):
        lv.enemy(x, -12.4)
    lv.wall(5.5, -7, 2, 3, S)
    lv.wall(12.5, -7, 2, 4, mats=[S, S, W, W])
    t = lv.tower(-1, -7, [W, G], inside=[SMALL, None])
    lv.enemy(-1, t)


def valley_1(lv):
    lv.ground((-45, -6), (-2, -6), (2, -10), (12, -10), (16, -6), (45, -6))
    t = lv.castle(7, -10, [(S, S, MEDIUM), (S, S, SMALL)])
    lv.enemy(7, t)
    lv.bunker(-4, -6, S, G, SMALL)
    t = lv.tower(18.5, -6, [S, S, G], inside=[SMALL, SMALL, None])
    lv.enemy(18.5, t)


def bunkers_1(lv):
    """Goblins in stone bunkers two squares thick: a hit only moves the stone, the pig's
    explosion reaches in."""
    flat_1(lv)
    for x in (2, 9, 16):
        t = lv.bunker(x, -8, S, S, MEDIUM, thick=2, height=2)
        t = lv.tower(x, t, [W, G], inside=[SMALL, None])
        lv.enemy(x, t)


def long_bridge_1(lv):
    lv.ground((-45, -7), (-1, -7), (1, -10), (17, -10), (19, -7), (45, -7))
    lv.bunker(-4, -7, S, S, SMALL)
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


def ruins_1(lv):
    hill_1(lv, -8, -6, 10, 18)
    lv.bunker(-5.5, -8, S, G, SMALL)
    lv.wall(-2, -8, 4, 3, mats=[S, S, W])
    lv.battlement(-2, -5, 4, S)
    lv.enemy(-0.5, -5)
    lv.enemy(1.5, -5)
    t = lv.castle(5, -8, [(S, W, SMALL), (W, G, SMALL)])
    lv.enemy(5, t)
    t = lv.castle(14, -6, [(S, S, MEDIUM), (S, W, SMALL), (W, W, SMALL)])
    lv.enemy(14, t, MEDIUM)


def valley_fortress_1(lv):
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


def shores_2(lv, *islands, home=(-45, -12, -8)):
    """The slingshot's shore and islands (x0, x1, y) with the sea between them."""
    lv.ground((home[0], home[2]), (home[1], home[2]))
    for x0, x1, y in islands:
        lv.ground((x0, y), (x1, y))


def ice_towers_2(lv):
    shores_2(lv, (-3, 45, -9))
    for x, n in ((0, 3), (5, 5), (10, 4), (15, 6)):
        t = lv.tower(x, -9, [S] + [I] * (n - 1), inside=[SMALL, None, SMALL, None, SMALL, None])
        lv.enemy(x, t)
    lv.bunker(19.5, -9, S, G, SMALL)


def ice_bridge_2(lv):
    shores_2(lv, (-4, 1, -8), (13, 45, -8))
    for x in (3, 7, 11):
        lv.beam(x, -7.5, I, held=True)
    for x in (3, 11):
        t = lv.tower(x, -7.25, [I, I, I], inside=[SMALL, SMALL, None])
        lv.enemy(x, t)
    lv.enemy(7, -7.25, MEDIUM)
    t = lv.castle(-1.5, -8, [(S, W, SMALL), (W, I, SMALL)])
    lv.enemy(-1.5, t)
    t = lv.castle(16, -8, [(S, S, MEDIUM), (S, W, SMALL), (W, I, SMALL)])
    lv.enemy(16, t)


def glacier_wall_2(lv):
    """The hedgehog again: goblins behind a wall of ice held frozen, four thick and seven high,
    with stone bunkers behind it."""
    shores_2(lv, (-3, 45, -8))
    lv.wall(0, -8, 4, 8, I, held=True)
    for x in (8, 14):
        t = lv.bunker(x, -8, S, S, SMALL, thick=2, height=1)
        t = lv.tower(x, t, [W, I], inside=[SMALL, None])
        lv.enemy(x, t)
    lv.wall(17, -8, 3, 4, S)
    lv.enemy(18.5, -4, MEDIUM)


def cliff_top_2(lv):
    lv.ground((-45, -6), (-13, -6))
    lv.ground((-3, -9), (6, -9), (9, -4), (20, -4), (45, -4))
    t = lv.castle(1.5, -9, [(S, W, MEDIUM), (W, I, SMALL)])
    lv.enemy(1.5, t)
    t = lv.castle(13, -4, [(S, S, SMALL), (S, W, SMALL), (W, I, SMALL)])
    t = lv.tower(13, t, [I], inside=[SMALL])
    lv.enemy(13, t, MEDIUM)
    lv.wall(17, -4, 2, 3, mats=[S, I, I])
    lv.enemy(18, -1)


def frozen_bunkers_2(lv):
    """The pig again: goblins in bunkers of stone held frozen, two thick."""
    shores_2(lv, (-3, 45, -8))
    for x in (2, 9, 16):
        t = lv.bunker(x, -8, S, S, SMALL, thick=2, height=1, held=True)
        t = lv.tower(x, t, [W, I], inside=[SMALL, None])
        lv.enemy(x, t)


def ice_cages_2(lv):
    shores_2(lv, (-2, 45, -8))
    for x in (1, 7, 13):
        t = lv.bunker(x, -8, I, I, SMALL, thick=1, height=1, held=True)
        t = lv.bunker(x, t, I, I, SMALL, thick=1, height=1, held=True)
        t = lv.tower(x, t, [I], inside=[SMALL])
        lv.enemy(x, t, MEDIUM)
    t = lv.tower(18.5, -8, [S, I, I], inside=[SMALL, SMALL, None])
    lv.enemy(18.5, t)


def frozen_lake_2(lv):
    shores_2(lv, (17, 45, -8))
    for x in (1, 5, 9, 13):
        lv.beam(x, -9, I, held=True)
    for x in (1, 9):
        t = lv.tower(x, -8.75, [I, I, I], inside=[SMALL, SMALL, None])
        lv.enemy(x, t)
    for x in (5, 13):
        lv.enemy(x, -8.75, MEDIUM)
    t = lv.castle(20, -8, [(S, S, MEDIUM), (S, I, SMALL), (I, I, SMALL)])
    lv.enemy(20, t)


def ramparts_2(lv):
    shores_2(lv, (-3, 45, -8))
    lv.wall(0, -8, 2, 6, S)
    lv.wall(6, -8, 2, 7, S)
    lv.wall(12, -8, 2, 8, S)
    lv.battlement(0, -2, 2, S)
    lv.battlement(6, -1, 2, S)
    lv.battlement(12, 0, 2, S)
    for x, h in ((1.5, -2), (7.5, -1), (13.5, 0)):
        lv.enemy(x, h)
    for x in (4, 10):
        t = lv.castle(x, -8, [(W, W, SMALL)] * 3, height=1)
        lv.enemy(x, t, MEDIUM)
    t = lv.tower(17.5, -8, [S, W, I, I], inside=[SMALL, SMALL, None, SMALL])
    lv.enemy(17.5, t)


def sky_fort_2(lv):
    shores_2(lv, (-2, 4, -9), (15, 45, -9))
    lv.beam(9.5, -6, I, held=True)
    lv.beam(9.5, -2, I, held=True)
    t = lv.castle(9.5, -5.75, [(I, I, SMALL)], height=1)
    lv.enemy(9.5, t)
    lv.enemy(8.5, -1.75)
    lv.enemy(10.5, -1.75)
    t = lv.castle(1, -9, [(S, S, MEDIUM), (S, S, SMALL), (S, I, SMALL)])
    lv.enemy(1, t)
    t = lv.castle(18.5, -9, [(S, S, SMALL), (S, W, SMALL), (W, I, SMALL), (I, I, SMALL)])
    lv.enemy(18.5, t, MEDIUM)


def ice_wall_2(lv):
    """The hedgehog once more: a castle behind a wall of frozen ice and stone."""
    shores_2(lv, (-3, 45, -8))
    lv.wall(1, -8, 3, 8, mats=[S, S, I, I, I, I, I, I], held=True)
    for x in (8, 14):
        t = lv.bunker(x, -8, S, S, MEDIUM, thick=2, height=2)
        t = lv.bunker(x, t, S, S, SMALL, thick=1, height=1)
        lv.enemy(x, t)
    lv.wall(17, -8, 3, 8, S)
    lv.enemy(18.5, 0, MEDIUM)


def the_bunker_2(lv):
    shores_2(lv, (-3, 45, -8))
    t = lv.bunker(4, -8, S, S, MEDIUM, thick=2, height=2)
    t = lv.bunker(4, t, S, S, SMALL, thick=1, height=1)
    lv.enemy(4, t)
    lv.tank(17.6, -8)
    lv.tank(18.8, -8)
    t = lv.bunker(14, -8, S, S, MEDIUM, thick=2, height=2)
    t = lv.bunker(14, t, S, S, SMALL, thick=1, height=1)
    lv.enemy(14, t, LARGE)


def three_islands_2(lv):
    shores_2(lv, (-4, 2, -9), (6, 12, -8), (16, 45, -7))
    t = lv.castle(-1, -9, [(S, W, SMALL), (W, I, SMALL), (I, I, SMALL)])
    lv.enemy(-1, t)
    t = lv.castle(9, -8, [(S, S, MEDIUM), (S, W, SMALL), (W, I, SMALL)])
    t = lv.tower(9, t, [I], inside=[SMALL])
    lv.enemy(9, t)
    t = lv.castle(19, -7, [(S, S, MEDIUM), (S, W, SMALL), (W, W, SMALL), (I, I, SMALL)])
    lv.enemy(19, t, LARGE)


def chain_castle_2(lv):
    shores_2(lv, (-3, 45, -8))
    for x in (0, 7, 14):
        lv.tank(x - 0.55, -8)
        lv.enemy(x + 0.5, -8)
        t = lv.castle(x, -8, [(S, W, None), (S, W, SMALL), (W, I, SMALL), (I, I, SMALL)])
        lv.tank(x, t)
    for x0 in (2.5, 9.5):
        lv.wall(x0, -8, 2, 6, mats=[S, S, W, W, I, I])
        lv.enemy(x0 + 1, -2)
    lv.wall(17, -8, 3, 4, S)
    lv.enemy(18.5, -4, MEDIUM)


def towers_on_water_2(lv):
    shores_2(lv, (-3, 3, -9), (7, 12, -8), (16, 45, -7))
    t = lv.bunker(0, -9, S, S, MEDIUM, thick=1, height=2)
    t = lv.castle(0, t, [(S, I, SMALL), (I, I, SMALL)])
    lv.enemy(0, t, MEDIUM)
    lv.stilt(9.5, -8, S, 7, LARGE)
    t = lv.bunker(18.5, -7, S, S, MEDIUM, thick=1, height=2)
    t = lv.castle(18.5, t, [(S, S, SMALL), (S, I, SMALL), (I, I, SMALL)])
    lv.enemy(18.5, t, LARGE)
    for x in (5, 14):
        lv.beam(x, -3, I, held=True)
        lv.enemy(x, -2.75)


def king_of_the_hill_2(lv):
    lv.ground((-45, -9), (0, -9), (4, -5), (13, -5), (17, -9), (45, -9))
    t = lv.castle(8.5, -5, [(S, S, MEDIUM), (S, S, SMALL), (S, W, SMALL), (W, I, SMALL), (I, I, SMALL)])
    t = lv.tower(8.5, t, [I], inside=[SMALL])
    lv.enemy(8.5, t, LARGE)
    lv.wall(4.5, -5, 2, 6, mats=[S, S, S, I, I, I])
    lv.enemy(5.5, 1)
    lv.wall(11.5, -5, 1, 6, mats=[S, S, S, I, I, I])
    lv.enemy(12, 1)
    lv.bunker(-3, -9, S, I, MEDIUM, height=2)
    lv.bunker(19.5, -9, S, I, MEDIUM, height=2)


EARLIER = {
    10: ("Las fosas", [BIRD, BIRD, BIRD, BEE], pits_1),
    17: ("El valle", [BIRD, BEE, BIRD, BIRD], valley_1),
    24: ("Búnkeres", [PIG, PIG, PIG], bunkers_1),
    27: ("El puente largo", [BIRD, PIG, BIRD], long_bridge_1),
    37: ("Ruinas", [BIRD, HEDGEHOG, MONKEY], ruins_1),
    40: ("Fortaleza del valle", [PIG, HEDGEHOG, MONKEY], valley_fortress_1),
    48: ("Torres de hielo", [PIG, BIRD, BEE, BIRD], ice_towers_2),
    51: ("Puente de hielo", [MONKEY, BIRD, HEDGEHOG], ice_bridge_2),
    56: ("El glaciar", [HEDGEHOG, HEDGEHOG, BIRD], glacier_wall_2),
    59: ("El acantilado", [BIRD, PIG, MONKEY], cliff_top_2),
    60: ("Búnkeres de hielo", [PIG, PIG, BIRD], frozen_bunkers_2),
    63: ("Jaulas de hielo", [HEDGEHOG, PIG, MONKEY], ice_cages_2),
    67: ("Lago helado", [BIRD, PIG, HEDGEHOG], frozen_lake_2),
    68: ("Murallas", [HEDGEHOG, MONKEY, PIG, BIRD, BEE], ramparts_2),
    69: ("Fuerte en el aire", [BIRD, PIG, BEE, HEDGEHOG], sky_fort_2),
    72: ("Muro de hielo", [HEDGEHOG, HEDGEHOG, PIG, BIRD], ice_wall_2),
    74: ("El búnker", [BIRD, PIG, BIRD, PIG], the_bunker_2),
    75: ("Tres islas", [MONKEY, BIRD, HEDGEHOG], three_islands_2),
    76: ("Castillo en cadena", [BEE, BIRD, PIG, MONKEY], chain_castle_2),
    78: ("Torres en el agua", [HEDGEHOG, BIRD, MONKEY, PIG, BEE], towers_on_water_2),
    83: ("El rey de la colina", [HEDGEHOG, PIG, BIRD, MONKEY, BEE], king_of_the_hill_2),
}
