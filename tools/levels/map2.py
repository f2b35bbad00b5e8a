"""Map 2: levels 43-84 on snow under a cloudy sky. Harder: mixed materials, water between ground
shapes, explosive tanks set for chain reactions, floating enemies, frozen (held) ice structures
and several ground shapes with hills and valleys."""
from kit import BEE, BIRD, HEDGEHOG, LARGE, MEDIUM, MONKEY, PIG, SMALL

W, S, G, I = "wood", "stone", "glass", "ice"


def shores(lv, *islands, home=(-45, -12, -8)):
    """The slingshot's shore and islands (x0, x1, y) with water between them."""
    lv.ground((home[0], home[2]), (home[1], home[2]))
    for x0, x1, y in islands:
        lv.ground((x0, y), (x1, y))


def across(lv):
    shores(lv, (-2, 45, -8))
    t = lv.fort(6, -8, S, W, MEDIUM)
    lv.enemy(6, t)
    lv.house(12, -8, W, G)


def islands(lv):
    shores(lv, (-4, 4, -8), (8, 14, -7), (18, 45, -9))
    lv.house(0, -8, W, W)
    t = lv.tower(11, -7, [G, W], inside=[SMALL, None])
    lv.enemy(11, t)
    lv.enemy(21, -9, MEDIUM)


def floaters(lv):
    shores(lv, (-3, 45, -8))
    lv.tower(6, -8, [W], inside=[SMALL])
    for x, y in ((4, -3), (7, -2), (10, -3.5), (13, -2.5)):
        lv.floater(x, y)


def frozen(lv):
    shores(lv, (14, 45, -8))
    lv.beam(6, -6, I, held=True)
    lv.post(4.125, -5.75, I, held=True)
    lv.post(7.875, -5.75, I, held=True)
    lv.beam(6, -3.75, I, held=True)
    lv.enemy(6, -5.75, MEDIUM)
    lv.enemy(6, -3.5)
    lv.house(17, -8, I, I)


def chain(lv):
    shores(lv, (-4, 45, -8))
    for i, x in enumerate((0, 3, 6, 9, 12)):
        lv.tank(x, -8)
        lv.enemy(x + 1.5, -8, SMALL if i % 2 else MEDIUM)
    lv.frame(16, -8, W)
    lv.enemy(16, -5.75)


def water_bridge(lv):
    shores(lv, (-5, 5, -8), (7, 45, -8))
    lv.column(4.5, -8, S, 2)
    lv.column(7.5, -8, S, 2)
    t = lv.beam(6, -6, W)
    lv.enemy(6, t, MEDIUM)
    lv.house(12, -8, S, W)
    lv.enemy(1, -8)


def snow_hills(lv):
    lv.ground((-45, -9), (-12, -9), (-9, -9), (0, -9), (3, -6), (9, -6), (12, -9), (14, -9),
              (17, -5), (23, -5), (26, -9), (45, -9))
    lv.house(6, -6, W, S)
    lv.enemy(13, -9)
    t = lv.tower(20, -5, [S, G], inside=[MEDIUM, SMALL])
    lv.enemy(20, t)


def stone_fortress(lv):
    shores(lv, (-2, 45, -9))
    lv.column(3, -9, S, 4)
    t = lv.fort(8, -9, S, S, LARGE, height=2)
    t = lv.fort(8, t, G, G, MEDIUM, height=2)
    lv.enemy(8, t)
    lv.column(13, -9, S, 4)
    lv.enemy(3, -5)
    lv.enemy(13, -5)


def ice_bridge(lv):
    shores(lv, (-4, 2, -8), (10, 45, -8))
    lv.beam(4, -6, I, held=True)
    lv.beam(8, -6, I, held=True)
    lv.enemy(4, -5.75)
    lv.enemy(8, -5.75, MEDIUM)
    lv.tower(14, -8, [W, I], inside=[SMALL, SMALL])


def tank_tower(lv):
    shores(lv, (-3, 45, -8))
    lv.fort(8, -8, W, W, None)
    lv.tank(8, -8)
    lv.keep(8, -5.75, [], G, SMALL, MEDIUM)
    lv.enemy(11, -8)
    lv.enemy(5, -8)


def sky_camp(lv):
    shores(lv, (-2, 6, -8), (12, 45, -8))
    lv.house(2, -8, W, W)
    for x, y in ((8, -4), (9.5, -1), (11, -5)):
        lv.floater(x, y, MEDIUM if x == 9.5 else SMALL)
    lv.fort(16, -8, S, W, SMALL)


def frozen_tower(lv):
    shores(lv, (-4, 45, -9))
    t = lv.tower(6, -9, [I, I, I], inside=[SMALL, MEDIUM, SMALL])
    lv.enemy(6, t)
    for b in lv.blocks:
        b["isKinematic"] = True
    lv.tank(9, -9)
    lv.enemy(11, -9)


def glacier(lv):
    lv.ground((-45, -8), (-12, -8))
    lv.ground((-2, -9), (4, -9), (6, -7), (14, -7), (16, -9), (22, -9))
    lv.column(8.5, -7, I, 3)
    lv.column(11.5, -7, I, 3)
    lv.beam(10, -4, I)
    lv.enemy(10, -7, LARGE)
    lv.enemy(10, -3.75)
    lv.enemy(1, -9)


def tank_rows(lv):
    shores(lv, (-3, 45, -8))
    for x in (3, 4.8, 6.6):
        lv.tank(x, -8)
    lv.beam(4.8, -7, W)
    lv.enemy(3.8, -6.75)
    lv.enemy(5.8, -6.75)
    for x in (12, 13.8):
        lv.tank(x, -8)
    lv.plank(12.9, -7, G)
    lv.enemy(12.9, -6.75, MEDIUM)


def harbour(lv):
    shores(lv, (-3, 3, -9), (7, 11, -9), (15, 45, -9))
    lv.enemy(0, -9, MEDIUM)
    lv.frame(9, -9, S, W)
    lv.enemy(9, -9)
    lv.enemy(9, -6.75)
    lv.house(18, -9, W, I, MEDIUM)


def steps_of_ice(lv):
    shores(lv, (-2, 45, -8))
    lv.stairs(3, -8, I, 4)
    lv.stairs(9, -8, S, 3, down=True)


def cliff(lv):
    lv.ground((-45, -6), (-12, -6))
    lv.ground((-4, -9), (6, -9), (8, -5), (18, -5), (20, -9), (45, -9))
    lv.enemy(2, -9, MEDIUM)
    t = lv.hall(12, -5, S, W, guests=(SMALL, SMALL))
    lv.enemy(11, t)
    lv.enemy(13, t)
    lv.enemy(22, -9)


def ice_cage(lv):
    shores(lv, (-2, 45, -8))
    for x in (4, 8):
        lv.column(x - 1.5, -8, I, 3, held=True)
        lv.column(x + 1.5, -8, I, 3, held=True)
        lv.enemy(x, -8, LARGE)
        lv.beam(x, -5, I, held=True)
    lv.floater(6, -1)


def powder_keg(lv):
    shores(lv, (-3, 45, -8))
    t = lv.fort(8, -8, W, W, None)
    lv.tank(7.5, -8)
    lv.tank(8.5, -8)
    t = lv.fort(8, t, W, G, MEDIUM)
    lv.enemy(8, t)
    lv.enemy(12, -8)
    lv.enemy(4, -8)


def two_shores(lv):
    shores(lv, (-6, 2, -7), (6, 45, -9))
    t = lv.pyramid(-2, -7, S, 3, mats=[S, W, G])
    lv.enemy(-2, t)
    lv.keep(10, -9, [(S, W, MEDIUM)], G, SMALL, SMALL)


def balloons(lv):
    shores(lv, (-2, 45, -8))
    for x in (2, 5, 8, 11, 14, 17):
        lv.floater(x, -3 + (x % 3))
    lv.house(20, -8, G, G)


def logs_and_tanks(lv):
    shores(lv, (-3, 45, -8))
    lv.column(1, -8, S, 1)
    for x in (2, 3, 4):
        lv.circle(x, -8, W)
    lv.column(5, -8, S, 1)
    lv.beam(3, -7, W)
    lv.tank(3, -6.75)
    lv.enemy(1.5, -6.75)
    lv.enemy(4.5, -6.75)
    lv.house(10, -8, S, S, MEDIUM)


def hill_forts(lv):
    lv.ground((-45, -9), (-9, -9), (-8, -9), (0, -9), (2, -7), (8, -7), (10, -9), (12, -9),
              (14, -6), (22, -6), (24, -9), (45, -9))
    lv.fort(5, -7, S, W, MEDIUM)
    lv.enemy(11, -9)
    t = lv.fort(18, -6, S, S, LARGE)
    lv.house(18, t, W, G)


def glass_market(lv):
    shores(lv, (-4, 45, -8))
    for x in (0, 4.5, 9):
        t = lv.hall(x, -8, G, G, guests=(SMALL, None) if x else (None, SMALL))
    lv.enemy(4.5, t, MEDIUM)
    lv.enemy(9, t)


def frozen_lake(lv):
    shores(lv, (16, 45, -8))
    lv.beam(4, -9, I, held=True)
    lv.beam(8, -9, I, held=True)
    lv.beam(12, -9, I, held=True)
    lv.enemy(4, -8.75)
    lv.enemy(8, -8.75, MEDIUM)
    lv.tank(12, -8.75)
    lv.enemy(12, -7.75)
    lv.house(19, -8, W, I)


def ramparts(lv):
    shores(lv, (-3, 45, -8))
    for x in (2, 6, 10, 14):
        t = lv.column(x, -8, S if x % 4 else W, 3)
        lv.enemy(x, t)
    lv.enemy(4, -8, MEDIUM)
    lv.enemy(12, -8, MEDIUM)


def sky_fort(lv):
    shores(lv, (-2, 45, -9))
    lv.beam(8, -4, S, held=True)
    t = lv.frame(8, -3.75, W, wide=True, middle=True)
    lv.enemy(7.05, -3.75)
    lv.enemy(8.95, -3.75)
    lv.enemy(8, t, MEDIUM)
    lv.tank(8, -9)
    lv.enemy(4, -9)
    lv.enemy(12, -9)


def tank_chain_gap(lv):
    shores(lv, (-3, 5, -8), (9, 45, -8))
    for x in (1, 3.5):
        lv.tank(x, -8)
    lv.enemy(2.25, -8)
    lv.enemy(-1.5, -8)
    for x in (10, 12.5):
        lv.tank(x, -8)
    lv.enemy(11.25, -8, MEDIUM)
    lv.frame(16, -8, S, W)
    lv.enemy(16, -5.75)


def snow_castle(lv):
    lv.ground((-45, -9), (-12, -9), (-9, -9), (2, -9), (4, -7), (20, -7), (22, -9), (45, -9))
    lv.column(6, -7, S, 3)
    lv.column(18, -7, S, 3)
    lv.keep(12, -7, [(S, W, LARGE)], W, SMALL, SMALL)
    lv.enemy(6, -4)
    lv.enemy(18, -4)


def pillars(lv):
    shores(lv, (-3, 45, -8))
    for x in (2, 6, 10):
        lv.pillar(x - 0.875, -8, W)
        lv.pillar(x + 0.875, -8, W)
        lv.plank(x, -4, G)
        lv.enemy(x, -3.75)
        lv.enemy(x, -8)


def floating_ice(lv):
    shores(lv, (-4, 2, -8), (18, 45, -8))
    for x, y in ((6, -6), (10, -4), (14, -7)):
        lv.plank(x, y, I, held=True)
        lv.enemy(x, y + 0.25, SMALL)
    lv.floater(10, -0.5, MEDIUM)
    lv.house(21, -8, W, W)


def bunker(lv):
    shores(lv, (-3, 45, -8))
    lv.enemy(8, -8, LARGE)
    lv.column(6, -8, S, 2)
    lv.column(10, -8, S, 2)
    lv.beam(8, -6, S)
    lv.column(6.5, -5.75, S, 1)
    lv.column(9.5, -5.75, S, 1)
    lv.beam(8, -4.75, S)
    lv.enemy(8, -4.5)
    lv.tank(12, -8)
    lv.tank(4, -8)


def three_islands(lv):
    shores(lv, (-5, 1, -9), (5, 11, -8), (15, 45, -7))
    t = lv.pyramid(-2, -9, W, 2)
    lv.enemy(-2, t)
    lv.house(8, -8, S, G, MEDIUM)
    t = lv.tower(18, -7, [I, I], inside=[SMALL, SMALL])
    lv.enemy(18, t)


def chain_castle(lv):
    shores(lv, (-3, 45, -8))
    lv.tank(2, -8)
    t = lv.tower(5, -8, [W, W], inside=[SMALL, None])
    lv.tank(5, t)
    lv.tank(8, -8)
    t = lv.tower(11, -8, [G, G], inside=[MEDIUM, SMALL])
    lv.enemy(11, t)
    lv.tank(14, -8)
    lv.enemy(16, -8)


def valley_of_ice(lv):
    lv.ground((-45, -6), (-9, -6), (-6, -9), (10, -9), (14, -6), (45, -6))
    for x in (-3, 1, 5):
        t = lv.frame(x, -9, I)
        lv.enemy(x, -9)
    lv.enemy(1, t, MEDIUM)
    t = lv.fort(18, -6, S, W, SMALL)
    lv.enemy(18, t)


def towers_on_water(lv):
    shores(lv, (0, 3, -9), (6, 9, -9), (12, 15, -9), (18, 45, -9))
    for x, m in ((1.5, W), (7.5, G), (13.5, S)):
        t = lv.tower(x, -9, [m, m], inside=[SMALL, None])
        lv.enemy(x, t)
    lv.enemy(21, -9, LARGE)


def armoury(lv):
    shores(lv, (-3, 45, -8))
    t = lv.hall(6, -8, S, S, guests=(MEDIUM, MEDIUM))
    t = lv.hall(6, t, W, W, guests=(SMALL, SMALL))
    lv.tank(6, t)
    lv.tank(10, -8)
    t = lv.fort(14, -8, S, G, LARGE)
    lv.enemy(14, t)


def storm(lv):
    shores(lv, (-3, 45, -8))
    t = lv.tower(4, -8, [S, S], inside=[MEDIUM, None])
    lv.enemy(4, t)
    for x, y, s in ((9, -5, SMALL), (12, -2, MEDIUM), (15, -6, SMALL), (18, -3, LARGE)):
        lv.floater(x, y, s)


def ice_temple(lv):
    shores(lv, (-4, 45, -9))
    t = lv.pyramid(8, -9, S, 5, mats=[S, S, I, I, G])
    lv.enemy(8, t, MEDIUM)
    lv.enemy(4.5, -9)
    lv.enemy(11.5, -9)


def long_crossing(lv):
    shores(lv, (-6, -1, -8), (2, 9, -8), (11, 45, -8))
    lv.column(-1.5, -8, S, 2)
    lv.column(2.5, -8, S, 2)
    lv.enemy(0.5, lv.beam(0.5, -6, W))
    lv.enemy(-4, -8)
    lv.house(5, -8, W, W, MEDIUM)
    lv.column(8.5, -8, S, 2)
    lv.column(11.5, -8, S, 2)
    lv.enemy(10, lv.beam(10, -6, G), MEDIUM)
    lv.floater(5, -2)
    t = lv.tower(16, -8, [S, G], inside=[SMALL, SMALL])
    lv.enemy(16, t)


def king_hill(lv):
    lv.ground((-45, -8), (-12, -8), (-8, -9), (0, -9), (4, -4), (12, -4), (16, -9), (45, -9))
    t = lv.fort(8, -4, S, S, LARGE)
    t = lv.fort(8, t, W, G, MEDIUM)
    lv.enemy(8, t)
    lv.enemy(-4, -9, MEDIUM)
    lv.tank(18, -9)
    lv.enemy(19.5, -9)


def finale(lv):
    shores(lv, (-4, 4, -9), (8, 45, -8))
    lv.tank(-2, -9)
    lv.enemy(-0.5, -9)
    t = lv.tower(2, -9, [I], inside=[SMALL])
    for b in lv.blocks:
        b["isKinematic"] = True
    lv.keep(12, -8, [(S, S, LARGE)], W, MEDIUM, MEDIUM)
    lv.tank(16, -8)
    lv.house(19, -8, S, W, MEDIUM)
    lv.floater(6, -3)
    lv.floater(16, -1)


# (name, queue, design); the name makes the caption "Nivel n: name".
MAP2 = [
    ("Al otro lado", [BIRD, BEE, MONKEY], across),
    ("Islas", [MONKEY, BEE, BIRD, HEDGEHOG], islands),
    ("Flotantes", [MONKEY, MONKEY, BEE], floaters),
    ("Hielo eterno", [HEDGEHOG, BIRD, BEE], frozen),
    ("Cadena de barriles", [BEE, BIRD, MONKEY], chain),
    ("Puente sobre el agua", [BIRD, PIG, BEE, MONKEY], water_bridge),
    ("Colinas nevadas", [HEDGEHOG, BIRD, BEE, MONKEY], snow_hills),
    ("Fortaleza de piedra", [HEDGEHOG, PIG, BIRD, HEDGEHOG], stone_fortress),
    ("Puente de hielo", [MONKEY, BIRD, HEDGEHOG], ice_bridge),
    ("Torre sobre barril", [BEE, BIRD, PIG], tank_tower),
    ("Campamento en el cielo", [MONKEY, BIRD, BEE, PIG], sky_camp),
    ("Torre congelada", [HEDGEHOG, PIG, BEE], frozen_tower),
    ("Glaciar", [PIG, BIRD, HEDGEHOG, MONKEY], glacier),
    ("Filas de barriles", [BEE, MONKEY, BIRD], tank_rows),
    ("El puerto", [MONKEY, BIRD, PIG, BEE], harbour),
    ("Escalones de hielo", [MONKEY, HEDGEHOG, BEE, PIG], steps_of_ice),
    ("El acantilado", [BIRD, PIG, MONKEY, HEDGEHOG], cliff),
    ("Jaulas de hielo", [HEDGEHOG, HEDGEHOG, BIRD, MONKEY], ice_cage),
    ("Polvorín doble", [BIRD, BEE, PIG], powder_keg),
    ("Dos orillas", [MONKEY, HEDGEHOG, BIRD, PIG], two_shores),
    ("Globos", [MONKEY, MONKEY, BEE, BIRD], balloons),
    ("Troncos y barriles", [PIG, BEE, MONKEY], logs_and_tanks),
    ("Fuertes en las colinas", [HEDGEHOG, BIRD, PIG, MONKEY, BEE], hill_forts),
    ("Mercado de cristal", [MONKEY, PIG, BIRD], glass_market),
    ("Lago helado", [BIRD, HEDGEHOG, MONKEY, PIG], frozen_lake),
    ("Murallas", [HEDGEHOG, MONKEY, PIG, BIRD], ramparts),
    ("Fuerte en el aire", [BIRD, PIG, BEE, HEDGEHOG], sky_fort),
    ("Barriles y agua", [BEE, MONKEY, PIG], tank_chain_gap),
    ("Castillo de nieve", [HEDGEHOG, BIRD, PIG, MONKEY, BEE], snow_castle),
    ("Pilares", [MONKEY, BIRD, HEDGEHOG, BEE], pillars),
    ("Hielo flotante", [MONKEY, BIRD, BEE, PIG], floating_ice),
    ("El búnker", [HEDGEHOG, PIG, BIRD, HEDGEHOG], bunker),
    ("Tres islas", [MONKEY, BIRD, HEDGEHOG, PIG, BEE], three_islands),
    ("Castillo en cadena", [BEE, BIRD, PIG, MONKEY], chain_castle),
    ("Valle de hielo", [BIRD, MONKEY, PIG, HEDGEHOG], valley_of_ice),
    ("Torres en el agua", [HEDGEHOG, BIRD, MONKEY, PIG, BEE], towers_on_water),
    ("El arsenal", [PIG, HEDGEHOG, BIRD, MONKEY], armoury),
    ("Tormenta", [MONKEY, BIRD, BEE, PIG, MONKEY], storm),
    ("Templo de hielo", [HEDGEHOG, PIG, BIRD, MONKEY], ice_temple),
    ("La gran travesía", [MONKEY, BIRD, HEDGEHOG, PIG, BEE], long_crossing),
    ("El rey de la colina", [HEDGEHOG, PIG, BIRD, MONKEY, BEE], king_hill),
    ("La batalla final", [HEDGEHOG, PIG, BIRD, MONKEY, BEE, PIG], finale),
]
