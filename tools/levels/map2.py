"""Map 2: levels 43-84 on snow under a cloudy sky. Harder: the sea between islands (43), ice held
frozen over the water until a hit frees it (45), tank chains across the water (47), crevasses
(49), castles of a hundred pieces, and every character's ability asked for again (46, 49, 52,
56, 60, 66, 72). The goblins stand in three or four groups apart, on islands, ledges and ice,
so that the last levels ask for a shot a group. The last levels mix everything, to the final
battle on 84 (six characters).

The slingshot stands at x -21 on its plateau; the pieces stand from x -7 to 20.4, below y 9 right
of x 10.5 (the score panel), as on map 1."""
from kit import BEE, BIRD, HEDGEHOG, LARGE, MEDIUM, MONKEY, PIG, SMALL

W, S, G, I = "wood", "stone", "glass", "ice"


def shores(lv, *islands, home=(-45, -11, -8)):
    """The slingshot's shore and islands (x0, x1, y) with the sea between them."""
    lv.ground((home[0], home[2]), (home[1], home[2]))
    for x0, x1, y in islands:
        lv.ground((x0, y), (x1, y))


def flat(lv, y=-8):
    lv.ground((-45, y), (45, y))


def summit(lv, base, x0, top):
    """Flat ground at base rising to a summit at height top from x0 on: no plain shot comes down
    on it so far and so high, a bee's burst does."""
    lv.ground((-45, base), (x0 - 4, base), (x0 - 1, top - 2), (x0, top), (45, top))


# Three islands that rise away from the slingshot: a group of goblins on each, so that no line a
# shot, a spin or a row of bananas can follow runs from one group to the next.
NEAR, MID, FAR = (-7, 0.5, -8), (4, 10, -1.5), (13.5, 45, 4)


# --- 43-50: the sea, held ice, the bee and the bird again ---------------------------------

def across(lv):
    shores(lv, (-4, 45, -8))
    t = lv.castle(1, -8, [(S, W, MEDIUM), (W, G, SMALL)])
    lv.enemy(1, t)
    lv.wall(5, -8, 2, 4, mats=[S, W, W, G])
    lv.enemy(6, -4)
    t = lv.tower(10, -8, [W, I, I], inside=[SMALL, SMALL, None])
    lv.enemy(10, t)


def islands(lv):
    shores(lv, NEAR, MID)
    t = lv.tower(-3, -8, [W, I], inside=[SMALL, None])
    lv.enemy(-3, t)
    t = lv.castle(7, -1.5, [(S, W, SMALL), (W, I, SMALL)])
    lv.enemy(7, t)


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
    lv.ground((-6, -8), (13, -8), (16, 5), (17, 7), (45, 7))
    lv.enemy(18.4, 7)
    lv.enemy(19.7, 7)
    t = lv.tower(-3, -8, [I, I], inside=[SMALL, None])
    lv.enemy(-3, t)
    t = lv.tower(6, -8, [S, I], inside=[SMALL, None])
    lv.enemy(6, t)


def tank_bridge(lv):
    """Tanks on frozen beams between a low island and a high one."""
    shores(lv, NEAR, FAR)
    lv.tank(-3.55, -8)
    lv.enemy(-2.5, -8)
    t = lv.castle(-3, -8, [(W, W, None), (I, I, SMALL)])
    lv.enemy(-3, t)
    for x, y in ((4, -5), (9, -1)):
        lv.beam(x, y, I, held=True)
        lv.tank(x, y + 0.25, held=True)
    lv.tank(15.45, 4)
    lv.enemy(16.5, 4)
    t = lv.castle(16, 4, [(W, W, None)])
    lv.enemy(16, t)


def ice_towers(lv):
    shores(lv, NEAR, MID, FAR)
    t = lv.tower(-4, -8, [S, I], inside=[SMALL, None])
    lv.enemy(-4, t)
    t = lv.tower(-0.5, -8, [S], inside=[SMALL])
    lv.enemy(-0.5, t)
    t = lv.tower(7, -1.5, [S, I], inside=[SMALL, None])
    lv.enemy(7, t)
    t = lv.tower(17, 4, [I], inside=[SMALL])
    lv.enemy(17, t)


def crevasses(lv):
    """Goblins down three crevasses, each in a step of ice higher than the last: only the bird's
    bomb drops in."""
    lv.ground((-45, -7), (-3.2, -7), (-3.2, -12.4), (-0.8, -12.4), (-0.8, -7), (3, -7), (5, -2),
              (6.3, -2), (6.3, -7.4), (8.7, -7.4), (8.7, -2), (12, -2), (14, 3), (15.3, 3),
              (15.3, -2.4), (17.7, -2.4), (17.7, 3), (45, 3))
    for x, y in ((-2, -12.4), (7.5, -7.4), (16.5, -2.4)):
        lv.enemy(x, y)
    lv.wall(0.5, -7, 2, 2, mats=[S, I])
    lv.enemy(1.5, -5)
    lv.wall(9.5, -2, 2, 2, mats=[S, I])
    lv.enemy(10.5, 0)


def stone_fortress(lv):
    """A fortress of a hundred pieces across three islands."""
    shores(lv, NEAR, MID, FAR)
    lv.wall(-7, -8, 3, 2, S)
    lv.battlement(-7, -6, 3, S)
    lv.enemy(-5.5, -6)
    t = lv.castle(-1.5, -8, [(S, S, MEDIUM), (S, W, SMALL)])
    lv.enemy(-1.5, t)
    t = lv.castle(7, -1.5, [(S, S, MEDIUM)])
    lv.wall(5, t, 4, 1, S)
    lv.enemy(7, t + 1)
    lv.wall(14, 4, 6, 1, S)
    lv.battlement(14, 5, 6, S)
    for x in (15.5, 17.5):
        lv.enemy(x, 5)


# --- 51-60 -------------------------------------------------------------------------------

def ice_bridge(lv):
    shores(lv, NEAR, FAR)
    for x, y in ((4, -4.5), (9, -1)):
        lv.beam(x, y, I, held=True)
        lv.enemy(x, y + 0.25, MEDIUM)
    t = lv.castle(-3, -8, [(S, W, SMALL), (W, I, SMALL)])
    lv.enemy(-3, t)
    t = lv.castle(17, 4, [(S, I, SMALL)])
    lv.enemy(17, t)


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
    t = lv.castle(-3, -8, [(W, W, None), (S, I, SMALL)])
    lv.tank(-3, t)
    t = lv.tower(7, -1.5, [S, I], inside=[SMALL, None])
    lv.enemy(7, t)
    lv.tank(15, 4)
    lv.wall(16.5, 4, 2, 2, I)
    lv.enemy(17.5, 6)


def sky_camp(lv):
    """Goblins on frozen beams in the sky, each higher and farther."""
    shores(lv, NEAR, (15, 45, -3))
    for x, y in ((4, -3.5), (10, 1.5)):
        lv.beam(x, y, I, held=True)
        lv.enemy(x - 1, y + 0.25)
        lv.enemy(x + 1, y + 0.25)
    t = lv.castle(-3.5, -8, [(S, W, MEDIUM), (W, I, SMALL)])
    lv.enemy(-3.5, t)
    t = lv.castle(18, -3, [(S, S, SMALL), (I, I, SMALL)])
    lv.enemy(18, t, MEDIUM)


def frozen_tower(lv):
    shores(lv, NEAR, MID, FAR)
    t = lv.castle(7, -1.5, [(I, I, SMALL)], height=1)
    t = lv.tower(7, t, [I], inside=[SMALL])
    lv.enemy(7, t, MEDIUM)
    lv.wall(-6, -8, 3, 3, mats=[S, S, I])
    lv.enemy(-4.5, -5, MEDIUM)
    t = lv.tower(17, 4, [S], inside=[SMALL])
    lv.enemy(17, t)


def glacier_wall(lv):
    """The hedgehog again: goblins behind a wall of ice held frozen, three thick, and in a stone
    bunker up on the far island."""
    shores(lv, NEAR, FAR)
    lv.wall(-7, -8, 3, 5, I, held=True)
    t = lv.bunker(-1.5, -8, S, S, SMALL, thick=1, height=1)
    lv.enemy(-1.5, t)
    t = lv.bunker(17, 4, S, S, SMALL, thick=2, height=1)


def harbour(lv):
    shores(lv, NEAR, MID, FAR)
    t = lv.castle(-4, -8, [(S, W, SMALL), (W, I, SMALL)])
    lv.enemy(-4, t)
    t = lv.tower(7, -1.5, [W, I], inside=[SMALL, MEDIUM])
    lv.enemy(7, t)
    lv.beam(1.5, -8.5, I, held=True)
    lv.enemy(1.5, -8.25)
    t = lv.castle(17, 4, [(S, S, MEDIUM)])
    lv.enemy(17, t)


def ice_steps(lv):
    """Stairs of ice on the near island, goblins on every step, and towers up the islands."""
    shores(lv, NEAR, MID, FAR)
    for i in range(3):
        x0 = -7 + 2.5 * i
        lv.wall(x0, -8, 2, i + 1, mats=[S] + [I] * i)
        lv.enemy(x0 + 1, -7 + i)
    t = lv.tower(7, -1.5, [S, I], inside=[SMALL, None])
    lv.enemy(7, t)
    t = lv.tower(17, 4, [I], inside=[SMALL])
    lv.enemy(17, t)


def cliff_top(lv):
    lv.ground((-45, -6.5), (-12, -6.5))
    lv.ground((-7, -10), (1, -10), (3, -1.5), (9, -1.5), (11, 4), (45, 4))
    t = lv.castle(-3, -10, [(S, W, MEDIUM), (W, I, SMALL)])
    lv.enemy(-3, t)
    t = lv.castle(6, -1.5, [(S, S, SMALL)])
    lv.enemy(6, t, MEDIUM)
    lv.wall(15, 4, 2, 2, mats=[S, I])
    lv.enemy(16, 6)


def frozen_bunkers(lv):
    """The pig again: goblins in bunkers of stone held frozen, two thick, on three islands."""
    shores(lv, NEAR, MID, FAR)
    for x, y in ((-3, -8), (7, -1.5), (17, 4)):
        lv.bunker(x, y, S, S, SMALL, thick=2, height=1, held=True)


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
    t = lv.tower(17, 4, [S], inside=[MEDIUM])
    lv.enemy(17, t)


def two_shores(lv):
    shores(lv, NEAR, (9, 45, 0))
    t = lv.castle(-3, -8, [(S, W, SMALL), (I, I, SMALL)])
    lv.enemy(-3, t)
    for x in (12, 17.5):
        t = lv.tower(x, 0, [S, I], inside=[MEDIUM, None])
        lv.enemy(x, t)
    lv.wall(14.5, 0, 1, 4, S)


def ice_cages(lv):
    shores(lv, NEAR, MID, FAR)
    for x, y in ((-3, -8), (7, -1.5), (17, 4)):
        t = lv.bunker(x, y, I, I, SMALL, thick=1, height=1, held=True)
        lv.enemy(x, t, MEDIUM)


def logs_and_tanks(lv):
    shores(lv, NEAR, MID, FAR)
    for x, y in ((-6, -8), (5, -1.5)):
        lv.circle(x, y, W)
        lv.circle(x + 1, y, W)
        lv.plank(x + 0.5, y + 1, W)
        lv.tank(x + 0.5, y + 1.25)
        t = lv.tower(x + 3, y, [W], inside=[SMALL])
        lv.enemy(x + 3, t)
    lv.wall(16, 4, 3, 2, mats=[S, I])
    lv.enemy(17.5, 6, LARGE)


def hill_forts(lv):
    lv.ground((-45, -8), (2, -8), (4, -1.5), (9, -1.5), (11, 4), (45, 4))
    t = lv.castle(-3, -8, [(S, W, MEDIUM), (W, I, SMALL)])
    lv.enemy(-3, t)
    t = lv.castle(6.5, -1.5, [(S, S, MEDIUM)])
    lv.enemy(6.5, t)
    t = lv.castle(16, 4, [(W, I, SMALL)], height=1)
    lv.enemy(16, t)


def snow_peak(lv):
    """The bee once more: goblins on a summit across the sea, towers on the islands below."""
    lv.ground((-45, -8), (-11, -8))
    lv.ground((-7, -8), (1, -8))
    lv.ground((4, -1.5), (10, -1.5), (13, -1.5), (16, 5), (17, 7), (45, 7))
    lv.enemy(18.4, 7)
    lv.enemy(19.7, 7)
    t = lv.tower(-3, -8, [S, I], inside=[SMALL, None])
    lv.enemy(-3, t, MEDIUM)
    t = lv.tower(7, -1.5, [S, I], inside=[SMALL, None])
    lv.enemy(7, t)


def frozen_lake(lv):
    """Goblins on frozen beams over a lake, and on the far shore up high."""
    shores(lv, FAR)
    for x in (-5, -1):
        lv.beam(x, -9, I, held=True)
    t = lv.tower(-5, -8.75, [I], inside=[SMALL])
    lv.enemy(-5, t)
    lv.enemy(-1, -8.75, MEDIUM)
    for x in (5, 9):
        lv.beam(x, -2.5, I, held=True)
    lv.enemy(5, -2.25)
    lv.enemy(9, -2.25, MEDIUM)
    t = lv.castle(17, 4, [(S, I, SMALL)])
    lv.enemy(17, t)


def ramparts(lv):
    shores(lv, NEAR, MID, FAR)
    lv.wall(-7, -8, 2, 2, S)
    lv.battlement(-7, -6, 2, S)
    lv.enemy(-5.5, -6)
    t = lv.castle(-2, -8, [(W, W, SMALL)], height=1)
    lv.enemy(-2, t, MEDIUM)
    lv.wall(5, -1.5, 2, 2, S)
    lv.battlement(5, 0.5, 2, S)
    lv.enemy(6.5, 0.5)
    lv.wall(15, 4, 2, 2, S)
    lv.battlement(15, 6, 2, S)
    lv.enemy(16.5, 6)


def sky_fort(lv):
    """A fort on frozen beams in the sky between two shores."""
    shores(lv, NEAR, FAR)
    lv.beam(7, -2, I, held=True)
    t = lv.castle(7, -1.75, [(I, I, SMALL)], height=1)
    lv.enemy(7, t)
    t = lv.castle(-3.5, -8, [(S, W, MEDIUM), (I, I, SMALL)])
    lv.enemy(-3.5, t)
    t = lv.castle(17, 4, [(S, I, SMALL)])
    lv.enemy(17, t, MEDIUM)


def tanks_and_water(lv):
    shores(lv, NEAR, MID, FAR)
    for x, y in ((-3, -8), (7, -1.5), (17, 4)):
        lv.tank(x - 0.55, y)
        lv.enemy(x + 0.5, y)
        t = lv.castle(x, y, [(W, I, None)])
        lv.tank(x, t)


# --- 71-84: castles and the final battle ---------------------------------------------------

def snow_castle(lv):
    lv.ground((-45, -8), (2, -8), (4, -1.5), (9.5, -1.5), (11.5, 4), (45, 4))
    lv.wall(-7, -8, 2, 3, S)
    lv.battlement(-7, -5, 2, S)
    lv.enemy(-5.5, -5)
    t = lv.castle(-1.5, -8, [(S, S, MEDIUM)])
    lv.enemy(-1.5, t, MEDIUM)
    t = lv.castle(6.5, -1.5, [(S, W, MEDIUM)])
    lv.enemy(6.5, t, MEDIUM)
    lv.wall(15, 4, 2, 2, S)
    lv.battlement(15, 6, 2, S)
    lv.enemy(16.5, 6)


def ice_wall(lv):
    """The hedgehog once more: a castle behind a wall of frozen ice and stone."""
    shores(lv, NEAR, MID, FAR)
    lv.wall(-7, -8, 3, 5, mats=[S, S, I, I, I], held=True)
    t = lv.bunker(-1.5, -8, S, S, SMALL, thick=1, height=1)
    t = lv.bunker(7, -1.5, S, S, MEDIUM, thick=2, height=2)
    t = lv.bunker(17, 4, S, S, SMALL, thick=1, height=1)


def floating_ice(lv):
    shores(lv, NEAR, FAR)
    for x, y in ((4.5, -4), (10, 0.5)):
        lv.beam(x, y, I, held=True)
        t = lv.tower(x, y + 0.25, [I], inside=[SMALL])
        lv.enemy(x, t)
    t = lv.castle(-3.5, -8, [(S, W, SMALL), (W, I, SMALL)])
    lv.enemy(-3.5, t)
    t = lv.castle(17, 4, [(S, I, SMALL)])
    lv.enemy(17, t)


def the_bunker(lv):
    shores(lv, NEAR, MID, FAR)
    t = lv.bunker(-3, -8, S, S, MEDIUM, thick=2, height=2)
    t = lv.bunker(-3, t, S, S, SMALL, thick=1, height=1)
    lv.enemy(-3, t)
    lv.tank(5.4, -1.5)
    t = lv.bunker(8, -1.5, S, S, MEDIUM, thick=1, height=2)
    t = lv.bunker(17, 4, S, S, SMALL, thick=1, height=1)


def three_islands(lv):
    shores(lv, NEAR, MID, FAR)
    t = lv.castle(-3, -8, [(S, W, SMALL), (I, I, SMALL)])
    lv.enemy(-3, t)
    t = lv.castle(7, -1.5, [(S, S, MEDIUM)])
    lv.enemy(7, t)
    t = lv.castle(17, 4, [(S, I, MEDIUM)])
    lv.enemy(17, t, LARGE)


def chain_castle(lv):
    shores(lv, NEAR, MID, FAR)
    for x, y in ((-4.5, -8), (7, -1.5)):
        lv.tank(x - 0.55, y)
        lv.enemy(x + 0.5, y)
        t = lv.castle(x, y, [(S, W, None), (I, I, SMALL)])
        lv.tank(x, t)
    lv.wall(-1, -8, 1, 3, mats=[S, S, I])
    lv.enemy(-0.5, -5)
    lv.tank(15, 4)
    lv.wall(16.5, 4, 3, 2, S)
    lv.enemy(18, 6, MEDIUM)


def ice_valley(lv):
    lv.ground((-45, -6.5), (-9, -6.5), (-7, -11), (1, -11), (3, -1.5), (9, -1.5), (11, 4),
              (45, 4))
    t = lv.castle(-3, -11, [(S, S, MEDIUM), (I, I, SMALL)])
    lv.enemy(-3, t)
    t = lv.tower(6, -1.5, [S, I], inside=[SMALL, None])
    lv.enemy(6, t)
    lv.wall(15, 4, 2, 2, mats=[S, I])
    lv.enemy(16, 6, LARGE)


def towers_on_water(lv):
    shores(lv, NEAR, MID, FAR)
    t = lv.bunker(-3, -8, S, S, MEDIUM, thick=1, height=2)
    t = lv.castle(-3, t, [(I, I, SMALL)])
    lv.enemy(-3, t, MEDIUM)
    lv.stilt(7, -1.5, S, 2, LARGE)
    t = lv.bunker(17, 4, S, S, MEDIUM, thick=1, height=2)
    lv.beam(10.25, 0.5, I, held=True)
    lv.enemy(10.25, 0.75)


def armoury(lv):
    shores(lv, NEAR, MID, FAR)
    for x, y in ((-4, -8), (7, -1.5), (17, 4)):
        lv.tank(x - 0.55, y)
        lv.enemy(x + 0.5, y)
        t = lv.bunker(x, y, S, S, None, thick=2, height=1)
        lv.tank(x, t)
    lv.wall(-0.5, -8, 1, 3, mats=[S, S, I])
    lv.enemy(0, -5, MEDIUM)


def storm(lv):
    shores(lv, NEAR, MID, FAR)
    t = lv.castle(-3.5, -8, [(S, S, SMALL), (I, I, SMALL)])
    lv.enemy(-3.5, t)
    t = lv.bunker(7, -1.5, S, S, MEDIUM, thick=1, height=2)
    lv.enemy(7, t)
    t = lv.castle(16.5, 4, [(S, I, SMALL)])
    lv.enemy(16.5, t, MEDIUM)
    lv.stilt(0, -8, S, 2, SMALL)


def ice_temple(lv):
    lv.ground((-45, -8), (2, -8), (4, -1.5), (9.5, -1.5), (11.5, 4), (45, 4))
    lv.wall(-7, -8, 6, 1, S)
    lv.wall(-6, -7, 4, 1, S)
    lv.wall(-5, -6, 2, 1, I)
    for x in (-6.5, -1.5):
        lv.enemy(x, -7)
    for x in (-5.5, -2.5):
        lv.enemy(x, -6)
    lv.enemy(-4, -5, LARGE)
    t = lv.castle(6.5, -1.5, [(S, I, MEDIUM)])
    lv.enemy(6.5, t, MEDIUM)
    lv.stilt(15, 4, S, 2, MEDIUM)
    lv.stilt(18.5, 4, S, 1, SMALL)


def great_crossing(lv):
    shores(lv, NEAR, MID, FAR)
    t = lv.castle(-4, -8, [(S, S, SMALL), (I, I, SMALL)])
    lv.enemy(-4, t)
    t = lv.castle(7, -1.5, [(S, S, MEDIUM)])
    lv.enemy(7, t, MEDIUM)
    t = lv.bunker(17, 4, S, S, MEDIUM, thick=1, height=2)
    for x, y in ((1.5, -5), (10.25, 2)):
        lv.beam(x, y, I, held=True)
        lv.enemy(x, y + 0.25)


def king_of_the_hill(lv):
    lv.ground((-45, -8), (2, -8), (4, -1.5), (9.5, -1.5), (11.5, 4), (45, 4))
    t = lv.castle(17, 4, [(S, S, MEDIUM)])
    lv.enemy(17, t, LARGE)
    lv.stilt(7, -1.5, S, 3, MEDIUM)
    lv.stilt(-6, -8, S, 3, MEDIUM)
    lv.tank(-3, -8)
    t = lv.tower(-1, -8, [S], inside=[SMALL])
    lv.enemy(-1, t)


def final_battle(lv):
    shores(lv, NEAR, MID, FAR)
    lv.wall(-7, -8, 3, 2, mats=[S, I])
    lv.battlement(-7, -6, 3, S)
    lv.enemy(-5.5, -6)
    t = lv.castle(-1.5, -8, [(S, S, MEDIUM)])
    lv.enemy(-1.5, t, LARGE)
    lv.tank(5.45, -1.5)
    lv.enemy(6.5, -1.5)
    t = lv.castle(6, -1.5, [(S, S, None)])
    lv.enemy(6, t)
    lv.tank(15.45, 4)
    lv.enemy(16.5, 4)
    t = lv.castle(16, 4, [(S, S, None)])
    lv.enemy(16, t, MEDIUM)


MAP2 = [
    ("Al otro lado", [BIRD, BEE, MONKEY], across),
    ("Islas", [MONKEY, BEE, BIRD, HEDGEHOG], islands),
    ("Hielo eterno", [HEDGEHOG, BIRD, BEE], frozen_platforms),
    ("La montaña nevada", [BEE, BEE, BIRD, BEE], snow_mountain),
    ("Puente de barriles", [BEE, BIRD, MONKEY, BEE], tank_bridge),
    ("Torres de hielo", [PIG, BIRD, MONKEY, BEE], ice_towers),
    ("Las grietas", [BIRD, BIRD, BIRD, MONKEY], crevasses),
    ("Fortaleza de piedra", [HEDGEHOG, PIG, BIRD, HEDGEHOG, MONKEY], stone_fortress),
    ("Puente de hielo", [MONKEY, BIRD, HEDGEHOG, BEE], ice_bridge),
    ("Zancos en el mar", [MONKEY, MONKEY, BEE], ice_stilts),
    ("Torre sobre barriles", [BEE, BIRD, PIG, MONKEY], tank_tower),
    ("Campamento en el cielo", [MONKEY, BIRD, BEE, PIG], sky_camp),
    ("Torre congelada", [HEDGEHOG, PIG, BEE, BIRD], frozen_tower),
    ("El glaciar", [HEDGEHOG, HEDGEHOG, BIRD], glacier_wall),
    ("El puerto", [MONKEY, BIRD, PIG, BEE], harbour),
    ("Escalones de hielo", [MONKEY, HEDGEHOG, BEE, BIRD], ice_steps),
    ("El acantilado", [BIRD, PIG, MONKEY, HEDGEHOG], cliff_top),
    ("Búnkeres de hielo", [PIG, PIG, PIG, BIRD], frozen_bunkers),
    ("Polvorín doble", [BIRD, BEE, PIG, MONKEY], double_powder),
    ("Dos orillas", [MONKEY, HEDGEHOG, BIRD, PIG], two_shores),
    ("Jaulas de hielo", [HEDGEHOG, PIG, MONKEY, BIRD], ice_cages),
    ("Troncos y barriles", [PIG, BEE, MONKEY, BIRD], logs_and_tanks),
    ("Fuertes en las colinas", [HEDGEHOG, BIRD, PIG, MONKEY, BEE], hill_forts),
    ("El pico nevado", [BEE, BEE, BEE, BEE, BIRD], snow_peak),
    ("Lago helado", [BIRD, PIG, HEDGEHOG, MONKEY], frozen_lake),
    ("Murallas", [HEDGEHOG, MONKEY, PIG, BIRD, BEE], ramparts),
    ("Fuerte en el aire", [BIRD, PIG, BEE, HEDGEHOG], sky_fort),
    ("Barriles y agua", [BEE, MONKEY, PIG, BIRD, BEE], tanks_and_water),
    ("Castillo de nieve", [HEDGEHOG, BIRD, PIG, MONKEY, BEE], snow_castle),
    ("Muro de hielo", [HEDGEHOG, HEDGEHOG, PIG, BIRD], ice_wall),
    ("Hielo flotante", [MONKEY, BIRD, BEE, PIG, HEDGEHOG], floating_ice),
    ("El búnker", [HEDGEHOG, PIG, BIRD, PIG], the_bunker),
    ("Tres islas", [MONKEY, BIRD, HEDGEHOG, BEE], three_islands),
    ("Castillo en cadena", [BEE, BIRD, PIG, MONKEY, HEDGEHOG], chain_castle),
    ("Valle de hielo", [BIRD, MONKEY, PIG, HEDGEHOG, BEE], ice_valley),
    ("Torres en el agua", [HEDGEHOG, BIRD, MONKEY, PIG, BEE], towers_on_water),
    ("El arsenal", [PIG, HEDGEHOG, BIRD, MONKEY, BEE], armoury),
    ("Tormenta", [MONKEY, BIRD, BEE, PIG, MONKEY], storm),
    ("Templo de hielo", [PIG, BIRD, BEE, BIRD, PIG], ice_temple),
    ("La gran travesía", [MONKEY, BIRD, HEDGEHOG, PIG, BEE], great_crossing),
    ("El rey de la colina", [HEDGEHOG, PIG, BIRD, MONKEY, BEE], king_of_the_hill),
    ("La batalla final", [HEDGEHOG, PIG, BIRD, MONKEY, BEE, PIG], final_battle),
]
