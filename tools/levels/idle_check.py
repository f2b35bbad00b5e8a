#!/usr/bin/env python3
"""Opens levels in the real game, headless, leaves them alone and reports every block, enemy and
tank that moved more than 0.1 units, broke or was lost between 4 s (everything is in play) and 18 s
($IDLE_SECONDS to wait longer).
Usage: python3 tools/levels/idle_check.py [GAME] [FIRST [LAST]]
(GAME defaults to build/src/tirachinas; levels 1..84)."""
import concurrent.futures
import json
import math
import os
import pathlib
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
END = float(os.environ.get("IDLE_SECONDS", "18"))
# The content the game reads: $TIRACHINAS_ASSETS names another copy.
ASSETS = pathlib.Path(os.environ.get("TIRACHINAS_ASSETS") or ROOT / "assets")
PIECES = {"bloque": "posicionRespawn", "enemigo": "Enemigos", "tanque": None}


def pieces(dump):
    out = []
    for o in json.loads(pathlib.Path(dump).read_text())["objects"]:
        if o["name"] in PIECES:
            out.append((o["name"], o["activeInHierarchy"], o["position"][:2], o["parent"]))
    return out


def in_play(dump):
    """The pieces the game still has in play (its dump's view section): a broken block leaves it
    while its object stays where it was."""
    view = json.loads(pathlib.Path(dump).read_text()).get("view", {})
    return {(p["kind"], p["index"]) for p in view.get("pieces", [])}


def run(game, n):
    with tempfile.TemporaryDirectory() as tmp:
        a, b = f"{tmp}/a.json", f"{tmp}/b.json"
        script = [{"at": 4.0, "type": "dump", "file": a}, {"at": END, "type": "dump", "file": b},
                  {"at": END, "type": "quit"}]
        pathlib.Path(f"{tmp}/s.json").write_text(json.dumps(script))
        subprocess.run([game, "--headless", "--level", str(n), "--script", f"{tmp}/s.json",
                        "--data-dir", tmp], check=True, capture_output=True)
        level = json.loads((ASSETS / "levels" / f"{n:03d}.json").read_text())
        laid = {(kind, i) for kind, field in (("block", "posicionesBloques"), ("enemy", "posicionesEnemigos"),
                                               ("tank", "posicionesTanques")) for i in range(len(level[field]))}
        faults = [f"{kind} {i} broke or left play before 4 s" for kind, i in sorted(laid - in_play(a))]
        faults += [f"{kind} {i} broke or left play" for kind, i in sorted(in_play(a) - in_play(b))]
        for i, (p, q) in enumerate(zip(pieces(a), pieces(b))):
            if not p[1]:
                continue
            d = math.dist(p[2], q[2])
            if not q[1] or q[3] != p[3] or d > 0.1:
                faults.append(f"{p[0]} {i} at ({p[2][0]:.2f}, {p[2][1]:.2f}) moved {d:.3f}")
        return n, faults


def main():
    args = sys.argv[1:]
    game = args.pop(0) if args and not args[0].isdigit() else str(ROOT / "build/src/tirachinas")
    first = int(args[0]) if args else 1
    last = int(args[1]) if len(args) > 1 else (first if args else 84)
    bad = 0
    with concurrent.futures.ThreadPoolExecutor(6) as pool:
        for n, faults in pool.map(lambda k: run(game, k), range(first, last + 1)):
            for f in faults:
                print(f"level {n}: {f}")
            bad += bool(faults)
    print(f"{bad} of {last - first + 1} levels moved")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
