#!/usr/bin/env python3
"""Fills assets/levels/006.json ... 084.json with PLACEHOLDER levels until the real level set
is authored: each is a copy of one of the five hand-made levels 001-005, with the whole
structure shifted right by 0, 1.5, 3 or 4.5 units (the ground under it is flat, so every piece
still rests exactly where it did), a character queue that brings in the hedgehog and the pig,
snow ground on the second map, no tutorial picture, and its own caption. Only the last level
sets ultimoNivel. Run from anywhere: python3 tools/levels/make_placeholders.py
"""
import json
import pathlib
import re

LEVELS = pathlib.Path(__file__).resolve().parents[2] / "assets" / "levels"
AUTHORED = 5
TOTAL = 84          # two maps of 42, as the catalogue's botones list them
PER_MAP = 42


def dump(obj):
    text = json.dumps(obj, indent=2, ensure_ascii=False)
    # Short number lists (vectors) stay on one line.
    return re.sub(r"\[\s+([-0-9.,\s]+?)\s+\]",
                  lambda m: "[" + re.sub(r"\s+", " ", m.group(1)) + "]", text) + "\n"


def shifted(level, dx):
    for b in level["posicionesBloques"]:
        b["posicionesBloques"][0] += dx
    for e in level["posicionesEnemigos"]:
        e["posicionesEnemigos"][0] += dx
    for t in level["posicionesTanques"]:
        t["posicionesTanques"][0] += dx
    return level


def placeholder(n, bases):
    level = json.loads(json.dumps(bases[(n - 1) % AUTHORED]))
    shifted(level, ((n - AUTHORED - 1) % 4) * 1.5)
    queue = level["tipoDePersonajes"]
    queue[-1]["tipoDePersonaje"] = n % 5
    if n % 3 == 0 and len(queue) < 6:
        queue.append({"tipoDePersonaje": (n + 2) % 5})
    if n > PER_MAP:
        for s in level["posicionesSpriteShapes"]:
            s["spriteShapeRender"] = {"fill": "scenery/ground_fill_snow",
                                      "edge": "scenery/ground_edge_snow"}
    level["nivelMapa"] = f"Mapa {(n - 1) // PER_MAP + 1} - Nivel {(n - 1) % PER_MAP + 1}"
    level["spriteTutorial"] = ""
    level["ultimoNivel"] = n == TOTAL
    return level


def main():
    bases = [json.loads((LEVELS / f"{i:03d}.json").read_text()) for i in range(1, AUTHORED + 1)]
    for n in range(AUTHORED + 1, TOTAL + 1):
        (LEVELS / f"{n:03d}.json").write_text(dump(placeholder(n, bases)))
    print(f"wrote placeholder levels {AUTHORED + 1:03d}-{TOTAL:03d} in {LEVELS}")


if __name__ == "__main__":
    main()
