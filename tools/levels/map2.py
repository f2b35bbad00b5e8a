"""Map 2: levels 43-84 on snow under a cloudy sky. Harder: the sea between islands (43), ice held
frozen over the water until a hit frees it (45), tank chains across the water (47), crevasses
(49), castles of a hundred pieces, and every character's ability asked for again (46, 49, 52,
56, 60, 66, 72). The last levels mix everything, to the final battle on 84 (six characters)."""
from kit import BEE, BIRD, HEDGEHOG, LARGE, MEDIUM, MONKEY, PIG, SMALL

W, S, G, I = "wood", "stone", "glass", "ice"


def shores(lv, *islands, home=(-45, -12, -8)):
    """The slingshot's shore and islands (x0, x1, y) with the sea between them."""
    lv.ground((home[0], home[2]), (home[1], home[2]))
    for x0, x1, y in islands:
        lv.ground((x0, y), (x1, y))


def flat(lv, y=-8):
    lv.ground((-45, y), (45, y))


# --- 43-50: the sea, held ice, the bee and the bird again ---------------------------------

def across(lv):
    shores(lv, (-1, 45, -8))
    t = lv.castle(4, -8, [(S, W, MEDIUM), (W, W, SMALL), (W, G, SMALL)])
    lv.enemy(4, t)
    lv.wall(8, -8, 2, 4, mats=[S, W, W, G])
    lv.enemy(9, -4)
    t = lv.tower(13, -8, [W, W, I, I], inside=[SMALL, SMALL, None, SMALL])
    lv.enemy(13, t)


def islands(lv):
    shores(lv, (-4, 2, -8), (6, 12, -7), (16, 45, -9))
    t = lv.tower(-1, -8, [W, W, G, I], inside=[SMALL, SMALL, None, SMALL])
    lv.enemy(-1, t)
    t = lv.castle(9, -7, [(S, W, SMALL), (W, I, SMALL)])
    t = lv.tower(9, t, [I], inside=[SMALL])
    lv.enemy(9, t)
    t = lv.tower(18.5, -9, [S, W, W, I], inside=[MEDIUM, SMALL, None, SMALL])
    lv.enemy(18.5, t)


def frozen_platforms(lv):
    """Ice held frozen over the sea: it hangs there until something hits it."""
    shores(lv, (6, 45, -8))
    lv.beam(3, -6, I, held=True)
    lv.post(1.125, -5.75, I, held=True)
    lv.post(4.875, -5.75, I, held=True)
    lv.beam(3, -3.75, I, held=True)
    lv.enemy(3, -5.75, MEDIUM)
    lv.enemy(3, -3.5)
    t = lv.tower(8, -8, [W, I, I], inside=[SMALL, SMALL, None])
    lv.enemy(8, t)


def snow_mountain(lv):
    """The bee again: towers behind a mountain no plain shot clears."""
    lv.camera = 15
    shores(lv, (-4, 45, -8))
    lv.shapes[-1] = [(-4, -8), (-1, -8), (4, -0.5), (5, 2), (6, 2), (7, -8), (45, -8)]
    t = lv.tower(-2, -8, [I, I], inside=[SMALL, None])
    lv.enemy(-2, t)
    for x, mats in ((12, [S, I, I, I, I]), (16, [S, S, W, I, I, I])):
        t = lv.tower(x, -8, mats, inside=[SMALL, None, SMALL, None, SMALL, None])
        lv.enemy(x, t, MEDIUM)
    lv.wall(18.5, -8, 2, 4, mats=[S, S, I, I])
    lv.enemy(19.5, -4)


def tank_bridge(lv):
    shores(lv, (-3, 4, -8), (8, 14, -8), (18, 45, -8))
    for x in (0, 11, 20):
        lv.tank(x - 0.55, -8)
        lv.enemy(x + 0.5, -8)
        t = lv.castle(x, -8, [(W, W, None), (W, I, SMALL), (I, I, SMALL)])
        lv.enemy(x, t)
    for x in (6, 16):
        lv.beam(x, -6, I, held=True)
        lv.tank(x, -5.75, held=True)


def ice_towers(lv):
    shores(lv, (-3, 45, -9))
    for x, n in ((0, 3), (5, 5), (10, 4), (15, 6)):
        t = lv.tower(x, -9, [S] + [I] * (n - 1), inside=[SMALL, None, SMALL, None, SMALL, None])
        lv.enemy(x, t)


def crevasses(lv):
    """Goblins down three crevasses in the ice field: only the bird's bomb drops in."""
    lv.ground((-45, -7), (1.4, -7), (1.4, -12.4), (2.6, -12.4), (2.6, -7), (9.4, -7), (9.4, -12.4),
              (10.6, -12.4), (10.6, -7), (17.4, -7), (17.4, -12.4), (18.6, -12.4), (18.6, -7), (45, -7))
    for x in (2, 10, 18):
        lv.enemy(x, -12.4)
    for x0 in (4, 12):
        lv.wall(x0, -7, 3, 3, mats=[S, I, I])
        lv.enemy(x0 + 1.5, -4)
    t = lv.tower(-2.5, -7, [I, I], inside=[SMALL, None])
    lv.enemy(-2.5, t)


def stone_fortress(lv):
    shores(lv, (-2, 45, -9))
    lv.wall(0, -9, 3, 6, S)
    lv.battlement(0, -3, 3, S)
    lv.enemy(1.5, -3)
    for x in (6, 11):
        t = lv.castle(x, -9, [(S, S, MEDIUM), (S, W, SMALL), (S, W, SMALL), (W, I, SMALL)])
        t = lv.tower(x, t, [I], inside=[SMALL])
        lv.enemy(x, t, MEDIUM)
    lv.wall(8, -9, 1, 8, S)
    lv.wall(15, -9, 4, 5, mats=[S, S, S, W, I])
    lv.battlement(15, -4, 4, S)
    lv.enemy(16.5, -4)
    lv.enemy(18.5, -4)


# --- 51-60 -------------------------------------------------------------------------------

def ice_bridge(lv):
    shores(lv, (-4, 1, -8), (13, 45, -8))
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


def ice_stilts(lv):
    """The monkey again: five goblins on stone stilts on five islands."""
    shores(lv, (-4, 0, -8), (4, 9, -8), (13, 45, -8))
    for i, x in enumerate((-2, 5, 8, 15, 20)):
        lv.stilt(x, -8, S, 3 if i % 2 == 0 else 5)


def tank_tower(lv):
    shores(lv, (-3, 45, -8))
    lv.tank(5.45, -8)
    lv.enemy(6.5, -8)
    t = lv.castle(6, -8, [(W, W, None), (S, W, SMALL), (W, I, SMALL), (I, I, SMALL)])
    lv.tank(6, t)
    lv.wall(0, -8, 2, 5, mats=[S, W, W, I, I])
    lv.enemy(1, -3)
    t = lv.tower(12.5, -8, [S, W, I, I], inside=[SMALL, SMALL, SMALL, None])
    lv.enemy(12.5, t)
    lv.tank(16, -8)
    lv.wall(17, -8, 2, 3, I)
    lv.enemy(18, -5)


def sky_camp(lv):
    shores(lv, (-2, 5, -8), (14, 45, -8))
    for x, y in ((9.5, -5), (9.5, -1)):
        lv.beam(x, y, I, held=True)
        lv.enemy(x - 1, y + 0.25)
        lv.enemy(x + 1, y + 0.25)
    t = lv.castle(1.5, -8, [(S, W, MEDIUM), (W, W, SMALL), (W, I, SMALL)])
    lv.enemy(1.5, t)
    t = lv.castle(18, -8, [(S, S, SMALL), (S, W, SMALL), (W, I, SMALL), (I, I, SMALL)])
    lv.enemy(18, t, MEDIUM)


def frozen_tower(lv):
    shores(lv, (-4, 45, -9))
    t = lv.castle(6, -9, [(I, I, SMALL)] * 5, height=1)
    t = lv.tower(6, t, [I, I], inside=[SMALL, SMALL])
    lv.enemy(6, t, MEDIUM)
    lv.wall(-1, -9, 3, 4, mats=[S, S, I, I])
    lv.enemy(0.5, -5, MEDIUM)
    lv.wall(11, -9, 3, 6, mats=[S, S, S, I, I, I])
    lv.enemy(12.5, -3, MEDIUM)
    t = lv.tower(17, -9, [S, I, I], inside=[SMALL, SMALL, SMALL])
    lv.enemy(17, t)


def glacier_wall(lv):
    """The hedgehog again: goblins behind a wall of ice held frozen, four thick and seven high,
    with stone bunkers behind it."""
    shores(lv, (-3, 45, -8))
    lv.wall(0, -8, 4, 8, I, held=True)
    for x in (8, 14):
        t = lv.bunker(x, -8, S, S, SMALL, thick=2, height=1)
        t = lv.tower(x, t, [W, I], inside=[SMALL, None])
        lv.enemy(x, t)
    lv.wall(17, -8, 3, 4, S)
    lv.enemy(18.5, -4, MEDIUM)


def harbour(lv):
    shores(lv, (-3, 3, -9), (7, 11, -8), (15, 45, -9))
    t = lv.castle(0, -9, [(S, W, SMALL), (W, W, SMALL), (W, I, SMALL)])
    lv.enemy(0, t)
    t = lv.tower(9, -8, [W, W, I, I], inside=[SMALL, MEDIUM, SMALL, None])
    lv.enemy(9, t)
    for x in (5, 13):
        lv.beam(x, -8.5, I, held=True)
        lv.enemy(x, -8.25)
    t = lv.castle(18.5, -9, [(S, S, MEDIUM), (S, W, SMALL), (W, W, SMALL), (I, I, SMALL)])
    lv.enemy(18.5, t)


def ice_steps(lv):
    shores(lv, (-2, 45, -8))
    for i in range(5):
        x0 = 0 + 3 * i
        lv.wall(x0, -8, 2, i + 2, mats=[S] + [I] * (i + 1))
        lv.enemy(x0 + 0.5, -6 + i)
        lv.enemy(x0 + 1.5, -6 + i)
    t = lv.tower(17.5, -8, [S, I, I, I], inside=[SMALL, None, SMALL, None])
    lv.enemy(17.5, t)


def cliff_top(lv):
    lv.ground((-45, -6), (-13, -6))
    lv.ground((-3, -9), (6, -9), (9, -4), (20, -4), (45, -4))
    t = lv.castle(1.5, -9, [(S, W, MEDIUM), (W, I, SMALL)])
    lv.enemy(1.5, t)
    t = lv.castle(13, -4, [(S, S, SMALL), (S, W, SMALL), (W, I, SMALL)])
    t = lv.tower(13, t, [I], inside=[SMALL])
    lv.enemy(13, t, MEDIUM)
    lv.wall(17, -4, 2, 3, mats=[S, I, I])
    lv.enemy(18, -1)


def frozen_bunkers(lv):
    """The pig again: goblins in bunkers of stone held frozen, two thick."""
    shores(lv, (-3, 45, -8))
    for x in (2, 9, 16):
        t = lv.bunker(x, -8, S, S, SMALL, thick=2, height=1, held=True)
        t = lv.tower(x, t, [W, I], inside=[SMALL, None])
        lv.enemy(x, t)


# --- 61-70 -------------------------------------------------------------------------------

def double_powder(lv):
    shores(lv, (-3, 5, -8), (9, 45, -8))
    for x in (1, 13):
        lv.tank(x - 0.55, -8)
        lv.enemy(x + 0.5, -8)
        t = lv.castle(x, -8, [(W, W, None), (S, W, SMALL), (W, I, SMALL), (I, I, SMALL)])
        lv.tank(x, t)
    lv.beam(7, -7, I, held=True)
    lv.tank(7, -6.75, held=True)
    t = lv.tower(18.5, -8, [S, W, I], inside=[MEDIUM, SMALL, None])
    lv.enemy(18.5, t)


def two_shores(lv):
    shores(lv, (-4, 4, -7), (8, 45, -9))
    t = lv.castle(0, -7, [(S, W, SMALL), (W, W, SMALL), (I, I, SMALL)])
    lv.enemy(0, t)
    for x in (11, 16):
        t = lv.tower(x, -9, [S, S, W, W, I], inside=[MEDIUM, SMALL, None, SMALL, None])
        lv.enemy(x, t)
    lv.wall(13, -9, 1, 6, S)


def ice_cages(lv):
    shores(lv, (-2, 45, -8))
    for x in (1, 7, 13):
        t = lv.bunker(x, -8, I, I, SMALL, thick=1, height=1, held=True)
        t = lv.bunker(x, t, I, I, SMALL, thick=1, height=1, held=True)
        t = lv.tower(x, t, [I], inside=[SMALL])
        lv.enemy(x, t, MEDIUM)
    t = lv.tower(18.5, -8, [S, I, I], inside=[SMALL, SMALL, None])
    lv.enemy(18.5, t)


def logs_and_tanks(lv):
    shores(lv, (-3, 45, -8))
    for x in (0, 6, 12):
        lv.circle(x, -8, W)
        lv.circle(x + 1, -8, W)
        lv.plank(x + 0.5, -7, W)
        lv.tank(x + 0.5, -6.75)
        t = lv.tower(x + 3, -8, [W, W, I, I], inside=[SMALL, SMALL, None, SMALL])
        lv.enemy(x + 3, t)
    lv.wall(17, -8, 3, 5, mats=[S, S, W, I, I])
    lv.enemy(18.5, -3, LARGE)


def hill_forts(lv):
    lv.ground((-45, -9), (-3, -9), (0, -6), (8, -6), (11, -9), (13, -9), (16, -6), (45, -6))
    t = lv.castle(4, -6, [(S, W, MEDIUM), (S, W, SMALL), (W, I, SMALL)])
    lv.enemy(4, t)
    t = lv.castle(19, -6, [(S, S, MEDIUM), (S, W, SMALL), (W, I, SMALL)])
    t = lv.tower(19, t, [I], inside=[SMALL])
    lv.enemy(19, t)
    t = lv.tower(12, -9, [S, W, I], inside=[SMALL, SMALL, None])
    lv.enemy(12, t)


def snow_peak(lv):
    """The bee once more: towers on an island behind a peak across the sea."""
    lv.camera = 15
    lv.ground((-45, -8), (-12, -8))
    lv.ground((-4, -8), (0, -8), (4.5, -0.5), (5.5, 2), (6.5, 2), (7.5, -8), (45, -8))
    for x, mats in ((11.5, [S, I, I, I, I]), (15, [S, S, I, I, I]), (18.5, [S, I, I, I, I, I])):
        t = lv.tower(x, -8, mats, inside=[SMALL, None, SMALL, None, SMALL, None])
        lv.enemy(x, t, MEDIUM)


def frozen_lake(lv):
    shores(lv, (17, 45, -8))
    for x in (1, 5, 9, 13):
        lv.beam(x, -9, I, held=True)
    for x in (1, 9):
        t = lv.tower(x, -8.75, [I, I, I], inside=[SMALL, SMALL, None])
        lv.enemy(x, t)
    for x in (5, 13):
        lv.enemy(x, -8.75, MEDIUM)
    t = lv.castle(20, -8, [(S, S, MEDIUM), (S, I, SMALL), (I, I, SMALL)])
    lv.enemy(20, t)


def ramparts(lv):
    shores(lv, (-3, 45, -8))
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


def sky_fort(lv):
    shores(lv, (-2, 4, -9), (15, 45, -9))
    lv.beam(9.5, -6, I, held=True)
    lv.beam(9.5, -2, I, held=True)
    t = lv.castle(9.5, -5.75, [(I, I, SMALL)], height=1)
    lv.enemy(9.5, t)
    lv.enemy(8.5, -1.75)
    lv.enemy(10.5, -1.75)
    t = lv.castle(1, -9, [(S, W, MEDIUM), (W, I, SMALL), (I, I, SMALL)])
    lv.enemy(1, t)
    t = lv.castle(18.5, -9, [(S, S, SMALL), (S, W, SMALL), (W, I, SMALL), (I, I, SMALL)])
    lv.enemy(18.5, t, MEDIUM)


def tanks_and_water(lv):
    shores(lv, (-3, 3, -8), (7, 13, -8), (17, 45, -8))
    for x in (0, 10, 20):
        lv.tank(x - 0.55, -8)
        lv.enemy(x + 0.5, -8)
        t = lv.castle(x, -8, [(W, W, None), (W, I, SMALL), (I, I, SMALL), (I, I, SMALL)])
        lv.tank(x, t)
    for x in (5, 15):
        lv.beam(x, -6.5, I, held=True)
        lv.tank(x - 1, -6.25, held=True)
        lv.enemy(x + 1, -6.25)


# --- 71-84: castles and the final battle ---------------------------------------------------

def snow_castle(lv):
    lv.ground((-45, -9), (1, -9), (4, -7), (20, -7), (22, -9), (45, -9))
    lv.wall(5, -7, 2, 7, S)
    lv.wall(17, -7, 2, 7, S)
    lv.battlement(5, 0, 2, S)
    lv.battlement(17, 0, 2, S)
    lv.enemy(6.5, 0)
    lv.enemy(18.5, 0)
    for x in (9, 13):
        t = lv.castle(x, -7, [(S, S, MEDIUM), (S, W, SMALL), (W, W, SMALL), (I, I, SMALL)])
        lv.enemy(x, t, MEDIUM)
    t = lv.tower(-2, -9, [S, I], inside=[SMALL, None])
    lv.enemy(-2, t)


def ice_wall(lv):
    """The hedgehog once more: a castle behind a wall of frozen ice and stone."""
    shores(lv, (-3, 45, -8))
    lv.wall(1, -8, 3, 8, mats=[S, S, I, I, I, I, I, I], held=True)
    for x in (8, 14):
        t = lv.bunker(x, -8, S, S, MEDIUM, thick=2, height=2)
        t = lv.bunker(x, t, S, S, SMALL, thick=1, height=1)
        lv.enemy(x, t)
    lv.wall(17, -8, 3, 8, S)
    lv.enemy(18.5, 0, MEDIUM)


def floating_ice(lv):
    shores(lv, (-4, 2, -8), (18, 45, -8))
    for x, y in ((6, -7), (10, -5), (14, -7)):
        lv.beam(x, y, I, held=True)
        t = lv.tower(x, y + 0.25, [I, I, I], inside=[SMALL, SMALL, None])
        lv.enemy(x, t)
    t = lv.castle(-1, -8, [(S, W, SMALL), (W, I, SMALL)])
    lv.enemy(-1, t)
    t = lv.castle(20.5, -8, [(S, S, MEDIUM), (S, I, SMALL), (I, I, SMALL)])
    lv.enemy(20.5, t)


def the_bunker(lv):
    shores(lv, (-3, 45, -8))
    t = lv.bunker(4, -8, S, S, MEDIUM, thick=2, height=2)
    t = lv.bunker(4, t, S, S, SMALL, thick=1, height=1)
    lv.enemy(4, t)
    lv.tank(8.2, -8)
    lv.tank(9.4, -8)
    t = lv.bunker(14, -8, S, S, MEDIUM, thick=2, height=2)
    t = lv.bunker(14, t, S, S, SMALL, thick=1, height=1)
    lv.enemy(14, t, LARGE)


def three_islands(lv):
    shores(lv, (-4, 2, -9), (6, 12, -8), (16, 45, -7))
    t = lv.castle(-1, -9, [(S, W, SMALL), (W, I, SMALL), (I, I, SMALL)])
    lv.enemy(-1, t)
    t = lv.castle(9, -8, [(S, S, MEDIUM), (S, W, SMALL), (W, I, SMALL)])
    t = lv.tower(9, t, [I], inside=[SMALL])
    lv.enemy(9, t)
    t = lv.castle(19, -7, [(S, S, MEDIUM), (S, W, SMALL), (W, W, SMALL), (I, I, SMALL)])
    lv.enemy(19, t, LARGE)


def chain_castle(lv):
    shores(lv, (-3, 45, -8))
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


def ice_valley(lv):
    lv.ground((-45, -6), (-6, -6), (-2, -10), (14, -10), (18, -6), (45, -6))
    for x in (1.5, 10.5):
        t = lv.castle(x, -10, [(S, S, MEDIUM), (S, I, SMALL), (I, I, SMALL), (I, I, SMALL)])
        t = lv.tower(x, t, [I], inside=[SMALL])
        lv.enemy(x, t)
    lv.wall(5, -10, 2, 6, mats=[S, S, I, I, I, I])
    lv.enemy(6, -4, LARGE)
    t = lv.tower(20, -6, [S, I, I], inside=[SMALL, SMALL, None])
    lv.enemy(20, t)


def towers_on_water(lv):
    shores(lv, (-3, 3, -9), (7, 12, -8), (16, 45, -7))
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


def armoury(lv):
    shores(lv, (-3, 45, -8))
    for x in (0, 8.5, 17):
        lv.tank(x - 0.55, -8)
        lv.enemy(x + 0.5, -8)
        t = lv.bunker(x, -8, S, S, None, thick=2, height=1)
        t = lv.castle(x, t, [(S, W, SMALL), (W, I, SMALL), (I, I, SMALL)])
        lv.tank(x, t)
    for x0 in (3, 11.5):
        lv.wall(x0, -8, 2, 4, mats=[S, S, I, I])
        lv.enemy(x0 + 1, -4, MEDIUM)


def storm(lv):
    shores(lv, (-4, 2, -8), (6, 11, -7), (15, 45, -9))
    t = lv.castle(-1, -8, [(S, S, SMALL), (S, I, SMALL), (I, I, SMALL)])
    lv.enemy(-1, t)
    t = lv.bunker(8.5, -7, S, S, MEDIUM, thick=1, height=2)
    t = lv.castle(8.5, t, [(S, I, SMALL), (I, I, SMALL)])
    lv.enemy(8.5, t, MEDIUM)
    t = lv.castle(17, -9, [(S, S, MEDIUM), (S, S, SMALL), (S, I, SMALL), (I, I, SMALL)])
    lv.enemy(17, t, MEDIUM)
    lv.stilt(20.2, -9, S, 8, SMALL)


def ice_temple(lv):
    lv.ground((-45, -9), (-2, -9), (11, -9), (12.5, -6), (20, -6), (45, -6))
    lv.wall(-1, -9, 10, 2, S)
    lv.wall(0, -7, 8, 2, S)
    lv.wall(1, -5, 6, 2, mats=[S, I])
    lv.wall(2, -3, 4, 2, I)
    for x in (-0.5, 8.5):
        lv.enemy(x, -7)
    for x in (0.5, 7.5):
        lv.enemy(x, -5)
    for x in (1.5, 6.5):
        lv.enemy(x, -3)
    lv.enemy(4, -1, LARGE)
    t = lv.castle(15, -6, [(S, S, MEDIUM), (S, I, SMALL), (I, I, SMALL)])
    t = lv.tower(15, t, [I], inside=[SMALL])
    lv.enemy(15, t, MEDIUM)
    lv.stilt(19.5, -6, S, 6, MEDIUM)
    lv.beam(10, 4, I, held=True)
    lv.enemy(9, 4.25)
    lv.enemy(11, 4.25)


def great_crossing(lv):
    shores(lv, (-3, 1, -8), (5, 10, -8), (14, 45, -8))
    t = lv.castle(-1, -8, [(S, S, SMALL), (S, S, SMALL), (S, W, SMALL), (I, I, SMALL)])
    lv.enemy(-1, t)
    t = lv.castle(7.5, -8, [(S, S, MEDIUM), (S, S, SMALL), (S, W, SMALL), (I, I, SMALL)])
    lv.enemy(7.5, t, MEDIUM)
    t = lv.bunker(17, -8, S, S, MEDIUM, thick=2, height=2)
    t = lv.castle(17, t, [(S, W, SMALL), (I, I, SMALL)])
    lv.enemy(17, t, LARGE)
    for x in (3, 12):
        lv.beam(x, -3, I, held=True)
        lv.enemy(x - 1, -2.75)
        lv.enemy(x + 1, -2.75)


def king_of_the_hill(lv):
    lv.ground((-45, -9), (0, -9), (4, -5), (13, -5), (17, -9), (45, -9))
    t = lv.castle(8.5, -5, [(S, S, MEDIUM), (S, S, SMALL), (S, W, SMALL), (W, I, SMALL), (I, I, SMALL)])
    t = lv.tower(8.5, t, [I], inside=[SMALL])
    lv.enemy(8.5, t, LARGE)
    lv.wall(4.5, -5, 2, 6, mats=[S, S, S, I, I, I])
    lv.enemy(5.5, 1)
    lv.wall(11.5, -5, 1, 6, mats=[S, S, S, I, I, I])
    lv.enemy(12, 1)
    lv.stilt(-3, -9, S, 6, MEDIUM)
    lv.tank(18, -9)
    lv.stilt(20, -9, S, 7, MEDIUM)


def final_battle(lv):
    shores(lv, (-4, 5, -8), (8, 13, -7), (16, 45, -8))
    lv.wall(-3.5, -8, 3, 8, mats=[S, S, S, S, W, W, I, I])
    lv.battlement(-3.5, 0, 3, S)
    lv.enemy(-2, 0)
    t = lv.castle(2.5, -8, [(S, S, MEDIUM), (S, S, SMALL), (S, W, SMALL), (W, I, SMALL), (I, I, SMALL)])
    t = lv.tower(2.5, t, [I, I], inside=[SMALL, SMALL])
    lv.enemy(2.5, t, LARGE)
    lv.tank(9.45, -7)
    lv.enemy(10.5, -7)
    t = lv.castle(10, -7, [(S, S, None), (S, W, SMALL), (S, W, SMALL), (W, I, SMALL), (I, I, SMALL)])
    t = lv.tower(10, t, [I], inside=[SMALL])
    lv.enemy(10, t)
    lv.wall(12, -7, 1, 9, mats=[S] * 5 + [I] * 4)
    lv.wall(16, -8, 1, 9, mats=[S] * 5 + [I] * 4)
    lv.tank(18.45, -8)
    lv.enemy(19.5, -8)
    t = lv.castle(19, -8, [(S, S, None), (S, S, SMALL), (S, W, SMALL), (W, I, SMALL), (I, I, SMALL)])
    t = lv.tower(19, t, [I], inside=[SMALL])
    lv.enemy(19, t, MEDIUM)


MAP2 = [
    ("Al otro lado", [BIRD, BEE, MONKEY], across),
    ("Islas", [MONKEY, BEE, BIRD, HEDGEHOG], islands),
    ("Hielo eterno", [HEDGEHOG, BIRD, BEE], frozen_platforms),
    ("La montaña nevada", [BEE, BEE, BIRD, BEE], snow_mountain),
    ("Puente de barriles", [BEE, BIRD, MONKEY], tank_bridge),
    ("Torres de hielo", [PIG, BIRD, MONKEY, BEE], ice_towers),
    ("Las grietas", [BIRD, BIRD, BIRD, MONKEY], crevasses),
    ("Fortaleza de piedra", [HEDGEHOG, PIG, BIRD, HEDGEHOG, MONKEY], stone_fortress),
    ("Puente de hielo", [MONKEY, BIRD, HEDGEHOG, BEE], ice_bridge),
    ("Zancos en el mar", [MONKEY, MONKEY, BEE], ice_stilts),
    ("Torre sobre barriles", [BEE, BIRD, PIG, MONKEY], tank_tower),
    ("Campamento en el cielo", [MONKEY, BIRD, BEE, PIG], sky_camp),
    ("Torre congelada", [HEDGEHOG, PIG, BEE], frozen_tower),
    ("El glaciar", [HEDGEHOG, HEDGEHOG, BIRD], glacier_wall),
    ("El puerto", [MONKEY, BIRD, PIG, BEE], harbour),
    ("Escalones de hielo", [MONKEY, HEDGEHOG, BEE], ice_steps),
    ("El acantilado", [BIRD, PIG, MONKEY, HEDGEHOG], cliff_top),
    ("Búnkeres de hielo", [PIG, PIG, BIRD], frozen_bunkers),
    ("Polvorín doble", [BIRD, BEE, PIG, MONKEY], double_powder),
    ("Dos orillas", [MONKEY, HEDGEHOG, BIRD, PIG], two_shores),
    ("Jaulas de hielo", [HEDGEHOG, PIG, MONKEY], ice_cages),
    ("Troncos y barriles", [PIG, BEE, MONKEY, BIRD], logs_and_tanks),
    ("Fuertes en las colinas", [HEDGEHOG, BIRD, PIG, MONKEY, BEE], hill_forts),
    ("El pico nevado", [BEE, BEE, BEE, BEE, BIRD], snow_peak),
    ("Lago helado", [BIRD, PIG, HEDGEHOG], frozen_lake),
    ("Murallas", [HEDGEHOG, MONKEY, PIG, BIRD, BEE], ramparts),
    ("Fuerte en el aire", [BIRD, PIG, BEE, HEDGEHOG], sky_fort),
    ("Barriles y agua", [BEE, MONKEY, PIG, BIRD], tanks_and_water),
    ("Castillo de nieve", [HEDGEHOG, BIRD, PIG, MONKEY, BEE], snow_castle),
    ("Muro de hielo", [HEDGEHOG, HEDGEHOG, PIG, BIRD], ice_wall),
    ("Hielo flotante", [MONKEY, BIRD, BEE, PIG, HEDGEHOG], floating_ice),
    ("El búnker", [HEDGEHOG, PIG, BIRD, PIG], the_bunker),
    ("Tres islas", [MONKEY, BIRD, HEDGEHOG], three_islands),
    ("Castillo en cadena", [BEE, BIRD, PIG, MONKEY], chain_castle),
    ("Valle de hielo", [BIRD, MONKEY, PIG, HEDGEHOG], ice_valley),
    ("Torres en el agua", [HEDGEHOG, BIRD, MONKEY, PIG, BEE], towers_on_water),
    ("El arsenal", [PIG, HEDGEHOG, BIRD, MONKEY, BEE], armoury),
    ("Tormenta", [MONKEY, BIRD, BEE, PIG, MONKEY], storm),
    ("Templo de hielo", [PIG, BIRD, BEE, BIRD, PIG], ice_temple),
    ("La gran travesía", [MONKEY, BIRD, HEDGEHOG, PIG, BEE], great_crossing),
    ("El rey de la colina", [HEDGEHOG, PIG, BIRD, MONKEY, BEE], king_of_the_hill),
    ("La batalla final", [HEDGEHOG, PIG, BIRD, MONKEY, BEE, PIG], final_battle),
]
