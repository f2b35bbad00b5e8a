"""Map 1: levels 1-42 on grass under a clear sky. Small and forgiving at first; the character
types arrive one by one, each on a level its ability solves best, with a tutorial picture:
bee (2), blue bird (6), monkey (12), hedgehog (18), pig (25); the explosive tank comes on 21."""
from kit import BEE, BIRD, HEDGEHOG, LARGE, MEDIUM, MONKEY, PIG, SMALL

W, S, G, I = "wood", "stone", "glass", "ice"


def flat(lv, y=-8):
    lv.ground((-45, y), (45, y))


def raised_sling(lv, y=-8, high=-6):
    lv.ground((-45, high), (-20, high), (-15, y), (45, y))


def hill(lv, base, top, x0, x1):
    """Flat ground at base with a plateau at height top from x0 to x1 (slopes 3 wide)."""
    lv.ground((-45, base), (x0 - 3, base), (x0, top), (x1, top), (x1 + 3, base), (45, base))


def aim(lv):
    flat(lv)
    lv.frame(8.875, -8)
    lv.enemy(8.875, -5.75)
    lv.tutorial = "ui/tutorial_aim"


def bee_intro(lv):
    raised_sling(lv)
    lv.frame(10, -8)
    lv.enemy(10, -5.75)
    lv.enemy(13, -8, MEDIUM)
    lv.tutorial = "ui/tutorial_tap"


def wall(lv):
    flat(lv)
    t = lv.column(6, -8, W, 2)
    lv.enemy(6, t)
    lv.enemy(8, -8, MEDIUM)
    lv.column(10, -8, W, 1)


def two_houses(lv):
    flat(lv)
    lv.house(4, -8, W, W)
    lv.enemy(7.5, -8)
    lv.house(11, -8, W, G)


def pyramid(lv):
    raised_sling(lv)
    t = lv.pyramid(10, -8, W, 3)
    lv.enemy(10, t)
    lv.enemy(13, -8)
    lv.enemy(7, -8)


def bird_intro(lv):
    flat(lv)
    t = lv.fort(8, -8, S, W, MEDIUM)
    lv.tutorial = "ui/tutorial_tap"


def glass_tower(lv):
    flat(lv, -7)
    t = lv.tower(10, -7, [G, G, G], inside=[SMALL, SMALL, None])
    lv.enemy(10, t)


def bridge(lv):
    lv.ground((-45, -7), (2, -7), (4, -9), (16, -9), (18, -7), (45, -7))
    lv.bridge(10, -9, S, W, height=2, guest=MEDIUM, under=SMALL)


def twin_forts(lv):
    flat(lv)
    lv.fort(4, -8, W, W, SMALL)
    t = lv.fort(12, -8, S, W, MEDIUM, height=3)
    lv.enemy(12, t)


def stairs(lv):
    flat(lv)
    lv.stairs(6, -8, W, 3)


def hill_house(lv):
    hill(lv, -9, -6, 6, 16)
    lv.house(9, -6, W, W)
    lv.house(13, -6, G, G, MEDIUM)


def monkey_intro(lv):
    flat(lv)
    for x in (2, 5, 8, 11, 14):
        lv.enemy(x, lv.plank(x, -8, W))
    lv.tutorial = "ui/tutorial_tap"


def glass_hall(lv):
    flat(lv)
    t = lv.hall(9, -8, G, G)
    lv.enemy(8, t)
    lv.enemy(10, t)


def three_huts(lv):
    lv.ground((-45, -8), (0, -8), (2, -7), (6, -7), (8, -6), (12, -6), (14, -5), (45, -5))
    lv.frame(4, -7)
    lv.enemy(4, -4.75)
    lv.frame(10, -6, G)
    lv.enemy(10, -3.75)
    lv.frame(17, -5, S, W)
    lv.enemy(17, -2.75, MEDIUM)


def stone_pyramid(lv):
    flat(lv)
    t = lv.pyramid(10, -8, S, 4, mats=[S, S, W, G])
    lv.enemy(10, t)
    lv.enemy(7, -8)
    lv.enemy(13, -8)


def two_towers(lv):
    flat(lv, -9)
    t = lv.tower(5, -9, [W, W], inside=[SMALL, None])
    lv.enemy(5, t)
    lv.keep(12, -9, [(S, G, SMALL)], G, SMALL, MEDIUM)


def valley(lv):
    lv.ground((-45, -6), (0, -6), (3, -9), (13, -9), (16, -6), (45, -6))
    lv.enemy(8, -9, MEDIUM)
    lv.enemy(5, -9)
    lv.enemy(11, -9)
    lv.frame(19, -6, W)
    lv.enemy(19, -3.75)


def hedgehog_intro(lv):
    flat(lv)
    for x in (5, 6, 7):
        lv.column(x, -8, S, 3)
    lv.enemy(9, -8, MEDIUM)
    lv.column(11, -8, S, 2)
    lv.tutorial = "ui/tutorial_tap"


def stone_fort(lv):
    flat(lv)
    t = lv.fort(8, -8, S, S, MEDIUM, height=3)
    lv.enemy(8, t, SMALL)
    lv.column(12, -8, S, 2)
    lv.enemy(12, -6)


def stone_row(lv):
    flat(lv)
    for i, x in enumerate((2, 6, 10, 14)):
        lv.enemy(x, -8)
        t = lv.frame(x, -8, S, W if i % 2 else S)


def tank_intro(lv):
    flat(lv)
    lv.tank(7, -8)
    lv.enemy(8.5, -8)
    t = lv.tower(11, -8, [W, W], inside=[SMALL, None])
    lv.enemy(11, t)


def tank_hall(lv):
    flat(lv)
    lv.tank(8.05, -8)
    lv.tank(9.95, -8)
    t = lv.frame(9, -8, W, wide=True)
    lv.enemy(8, t)
    lv.enemy(10, t, MEDIUM)


def mixed_castle(lv):
    hill(lv, -9, -7, 4, 18)
    lv.column(6, -7, S, 3)
    lv.column(16, -7, S, 3)
    t = lv.tower(11, -7, [W, G], inside=[MEDIUM, SMALL])
    lv.enemy(11, t)
    lv.enemy(6, -4)
    lv.enemy(16, -4)


def logs(lv):
    flat(lv)
    lv.column(4, -8, S, 1)
    for x in (5, 6, 7):
        lv.circle(x, -8, W)
    lv.column(8, -8, S, 1)
    lv.beam(6, -7, W)
    lv.enemy(5, -6.75)
    lv.enemy(7, -6.75)
    lv.house(13, -8, W, W, MEDIUM)


def pig_intro(lv):
    flat(lv)
    t = lv.hall(9, -8, W, W, guests=(SMALL, SMALL))
    lv.enemy(8, t)
    lv.enemy(10, t)
    lv.tutorial = "ui/tutorial_tap"


def glass_stairs(lv):
    flat(lv)
    lv.stairs(4, -8, G, 4)
    lv.column(9, -8, S, 4)
    lv.enemy(10.5, -8, MEDIUM)


def twin_bridges(lv):
    lv.ground((-45, -8), (-2, -8), (0, -9), (20, -9), (22, -8), (45, -8))
    lv.bridge(5, -9, W, W, guest=SMALL, under=SMALL)
    lv.bridge(14, -9, S, G, height=3, guest=MEDIUM, under=SMALL)


def big_house(lv):
    flat(lv)
    lv.enemy(8.05, -8)
    lv.enemy(9.95, -8)
    t = lv.frame(9, -8, W, wide=True)
    t = lv.frame(9, t, W)
    lv.tri(8.5, t, S, rising_right=True)
    lv.tri(9.5, t, S)
    lv.enemy(7.5, -5.75)
    lv.enemy(10.5, -5.75)


def watchtower(lv):
    hill(lv, -9, -7, 10, 18)
    lv.keep(14, -7, [(S, W, MEDIUM)], G, SMALL, SMALL)
    lv.house(2, -9, W, W)


def tank_pyramid(lv):
    flat(lv)
    t = lv.pyramid(10, -8, W, 3)
    lv.tank(10, t)
    lv.enemy(8, -8)
    lv.enemy(12, -8)
    lv.enemy(6.5, -8, MEDIUM)


def long_bridge(lv):
    lv.ground((-45, -7), (0, -7), (2, -9), (18, -9), (20, -7), (45, -7))
    for x in (5, 9, 13):
        lv.column(x - 1.5, -9, S, 2)
        lv.column(x + 1.5, -9, S, 2)
        lv.beam(x, -7, W if x != 9 else G)
    lv.enemy(5, -6.75)
    lv.enemy(13, -6.75, MEDIUM)
    lv.enemy(9, -9)
    lv.enemy(13, -9)


def keep(lv):
    flat(lv)
    t = lv.fort(9, -8, S, S, LARGE)
    t = lv.fort(9, t, W, W, MEDIUM)
    lv.enemy(9, t)


def glass_city(lv):
    flat(lv, -7)
    lv.house(2, -7, G, G)
    lv.house(6, -7, G, W, MEDIUM)
    t = lv.tower(11, -7, [G, G], inside=[SMALL, SMALL])
    lv.enemy(11, t)


def fortress_hill(lv):
    hill(lv, -9, -6, 4, 20)
    lv.column(6, -6, S, 2)
    t = lv.fort(11, -6, S, W, MEDIUM)
    lv.enemy(11, t)
    t = lv.tower(17, -6, [W, W], inside=[SMALL, SMALL])
    lv.enemy(17, t, MEDIUM)


def barracks(lv):
    flat(lv)
    for x in (3, 8, 13):
        lv.enemy(x, lv.tank(x, -8))
    for x in (5.5, 10.5):
        lv.enemy(x, -8)
    lv.enemy(15.5, -8, MEDIUM)


def towers_three(lv):
    flat(lv)
    for x, mats in ((3, [W]), (8, [W, G]), (13, [S, W, G])):
        t = lv.tower(x, -8, mats, inside=[SMALL] + [None] * 2)
        lv.enemy(x, t)


def ruins(lv):
    lv.ground((-45, -8), (0, -8), (2, -6), (8, -6), (10, -8), (12, -8), (14, -6), (20, -6),
              (22, -8), (45, -8))
    lv.fort(5, -6, S, W, SMALL)
    lv.enemy(11, -8, MEDIUM)
    t = lv.fort(17, -6, W, G, SMALL, height=3)
    lv.enemy(17, t)


def ice_palace(lv):
    flat(lv)
    t = lv.hall(8, -8, I, I)
    t = lv.hall(8, t, I, I)
    lv.enemy(8, t, MEDIUM)
    lv.enemy(12, -8)


def pig_crowd(lv):
    flat(lv)
    for x in (6, 7, 8, 9, 10):
        lv.square(x, -8, W)
    lv.beam(8, -7, W)
    for x in (6.5, 8, 9.5):
        lv.enemy(x, -6.75)
    lv.enemy(12, -8, MEDIUM)


def tall_tower(lv):
    flat(lv, -9)
    t = lv.fort(10, -9, S, S, MEDIUM, height=3)
    lv.keep(10, t, [], G, SMALL, SMALL)
    lv.enemy(14, lv.column(14, -9, W, 2))


def sheds(lv):
    flat(lv)
    lv.house(1, -8, W, W)
    lv.tank(4, -8)
    lv.house(7, -8, S, S, MEDIUM)
    lv.tank(10, -8)
    lv.house(13, -8, G, G)


def double_hill(lv):
    lv.ground((-45, -9), (0, -9), (2, -7), (8, -7), (10, -9), (12, -9), (14, -5), (22, -5),
              (24, -9), (45, -9))
    t = lv.pyramid(5, -7, W, 3, mats=[W, W, G])
    lv.enemy(5, t)
    lv.enemy(11, -9)
    t = lv.hall(18, -5, S, W, guests=(SMALL, MEDIUM))
    lv.enemy(18, t, MEDIUM)


def final1(lv):
    """Two big goblins behind stone: the last test of map 1."""
    hill(lv, -9, -7, 2, 20)
    lv.column(4, -7, S, 3)
    lv.keep(9, -7, [(S, W, MEDIUM)], G)
    lv.tank(12, -7)
    t = lv.fort(16, -7, S, W, LARGE, height=2)
    lv.house(16, t, W, G, None)


# (name, queue, design); the name makes the caption "Nivel n: name".
MAP1 = [
    ("Primer tiro", [BEE] * 3, aim),
    ("La abeja", [BEE] * 3, bee_intro),
    ("El muro", [BEE] * 3, wall),
    ("Dos casas", [BEE] * 4, two_houses),
    ("La pirámide", [BEE] * 3, pyramid),
    ("El pájaro azul", [BIRD] * 3, bird_intro),
    ("Torre de cristal", [BIRD, BIRD, BEE], glass_tower),
    ("El puente", [BEE, BIRD, BEE, BIRD], bridge),
    ("Dos fuertes", [BIRD] * 3 + [BEE], twin_forts),
    ("La escalera", [BEE, BEE, BIRD], stairs),
    ("Casas en la colina", [BIRD, BEE, BIRD, BEE], hill_house),
    ("El mono", [MONKEY] * 3, monkey_intro),
    ("Salón de cristal", [MONKEY, BIRD, MONKEY], glass_hall),
    ("Tres cabañas", [MONKEY, BEE, MONKEY, BIRD], three_huts),
    ("Pirámide de piedra", [BIRD, MONKEY, BEE], stone_pyramid),
    ("Torres gemelas", [MONKEY, MONKEY, BIRD, BEE], two_towers),
    ("El valle", [MONKEY, BIRD, BEE], valley),
    ("El erizo", [HEDGEHOG] * 3, hedgehog_intro),
    ("Fuerte de piedra", [HEDGEHOG, BEE, BIRD], stone_fort),
    ("Pórticos", [HEDGEHOG, MONKEY, HEDGEHOG, MONKEY], stone_row),
    ("El barril", [BEE] * 3, tank_intro),
    ("Barriles en el salón", [BIRD, BEE, MONKEY], tank_hall),
    ("Castillo en el cerro", [HEDGEHOG, BIRD, MONKEY, BEE], mixed_castle),
    ("Troncos", [MONKEY, HEDGEHOG, BIRD], logs),
    ("El cerdo", [PIG] * 3, pig_intro),
    ("Escalera de cristal", [PIG, MONKEY, HEDGEHOG], glass_stairs),
    ("Dos puentes", [BIRD, PIG, MONKEY, BEE], twin_bridges),
    ("La casa grande", [PIG, BIRD, MONKEY], big_house),
    ("La atalaya", [HEDGEHOG, BEE, PIG, BIRD], watchtower),
    ("Pirámide explosiva", [BEE, BIRD, MONKEY], tank_pyramid),
    ("Puente largo", [MONKEY, BIRD, HEDGEHOG, BEE], long_bridge),
    ("El torreón", [HEDGEHOG, PIG, BIRD], keep),
    ("Ciudad de cristal", [MONKEY, PIG, BEE, BIRD], glass_city),
    ("Fortaleza en la colina", [HEDGEHOG, BIRD, PIG, MONKEY], fortress_hill),
    ("Polvorín", [BEE, BIRD, MONKEY], barracks),
    ("Tres torres", [MONKEY, HEDGEHOG, BIRD, PIG], towers_three),
    ("Ruinas", [BIRD, HEDGEHOG, MONKEY, PIG], ruins),
    ("Palacio de hielo", [PIG, HEDGEHOG, BIRD], ice_palace),
    ("Montón de cerdos", [PIG, MONKEY, BEE], pig_crowd),
    ("La torre alta", [HEDGEHOG, BIRD, BEE, PIG], tall_tower),
    ("Cobertizos", [MONKEY, BIRD, PIG, HEDGEHOG], sheds),
    ("Gran final del valle", [HEDGEHOG, PIG, BIRD, MONKEY], final1),
]
