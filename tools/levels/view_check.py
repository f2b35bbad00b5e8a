#!/usr/bin/env python3
"""Opens levels in the real game, headless, on screens of three shapes, loads the first character
(bar button 1 tapped at 3.0 s) and reads the aiming view from the state dump at 5.0 s (its "view"
section, docs/state-dump.md): whether every enemy and tank is wholly on the screen and clear of
the HUD (score panel, pause button, level caption, character bar), how many pieces are on the
screen, and how far the slingshot stands from the bar's buttons. The same judgement as
tests/e2e/view/AimingViewTest.cpp, for the design loop and the measures in docs/level-design.md.
Usage: python3 tools/levels/view_check.py [--game GAME] [--json FILE] [FIRST [LAST]]
(GAME defaults to build/src/tirachinas; levels 1..84)."""
import argparse
import concurrent.futures
import json
import pathlib
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
SCREENS = [("16:9", 1280, 720, True), ("19.5:9", 1560, 720, True), ("4:3", 960, 720, False)]
TAP_AT, VIEW_AT = 3.0, 5.0
PIECES_SHOWN = 0.95
SLING_BAR_GAP = 24  # pixels: the chosen button rises 20, and stays clear of the slingshot


def view(game, level, width, height):
    with tempfile.TemporaryDirectory() as tmp:
        dump = f"{tmp}/view.json"
        script = [{"at": TAP_AT, "type": "tap", "target": "BotonPersonaje1"},
                  {"at": VIEW_AT, "type": "dump", "file": dump}, {"at": VIEW_AT, "type": "quit"}]
        pathlib.Path(f"{tmp}/s.json").write_text(json.dumps(script))
        subprocess.run([game, "--headless", "--level", str(level), "--size", f"{width}x{height}",
                        "--script", f"{tmp}/s.json", "--data-dir", tmp], check=True,
                       capture_output=True)
        return json.loads(pathlib.Path(dump).read_text())["view"]


def box(r):
    return r[0], r[1], r[0] + r[2], r[1] + r[3]


def inside(a, b):
    return a[0] >= b[0] and a[1] >= b[1] and a[2] <= b[2] and a[3] <= b[3]


def meets(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def gap(a, b):
    dx = max(0, b[0] - a[2], a[0] - b[2])
    dy = max(0, b[1] - a[3], a[1] - b[3])
    return (dx * dx + dy * dy) ** 0.5


def judge(v):
    """The figures and faults of one aiming view."""
    screen = (0, 0, v["screen"][0], v["screen"][1])
    hud = {name: box(r) for name, r in v["hud"].items()}
    out = {"targets": 0, "clear": 0, "pieces": 0, "shown": 0, "faults": []}
    for p in v["pieces"]:
        b = box(p["rect"])
        shown = inside(b, screen)
        out["pieces"] += 1
        out["shown"] += shown
        if p["kind"] == "block":
            continue
        out["targets"] += 1
        under = [n for n, h in hud.items() if meets(b, h)]
        what = f"{p['kind']} {p['index']}"
        if not shown:
            out["faults"].append(f"{what} is not wholly on the screen")
        if under:
            out["faults"].append(f"{what} lies under {', '.join(under)}")
        out["clear"] += shown and not under
    if out["shown"] < PIECES_SHOWN * out["pieces"]:
        out["faults"].append(f"{out['shown']} of {out['pieces']} pieces on the screen")
    sling = box(v["slingshot"])
    bar = [h for n, h in hud.items() if n.startswith("BotonPersonaje")]
    out["barGap"] = min((gap(sling, h) for h in bar), default=None)
    if out["barGap"] is not None and out["barGap"] < SLING_BAR_GAP:
        out["faults"].append(f"the slingshot stands {out['barGap']:.0f} px from the character bar")
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--game", default=str(ROOT / "build/src/tirachinas"))
    ap.add_argument("--json")
    ap.add_argument("range", nargs="*", type=int)
    a = ap.parse_args()
    first = a.range[0] if a.range else 1
    last = a.range[1] if len(a.range) > 1 else (first if a.range else 84)
    levels = range(first, last + 1)
    jobs = [(n, s) for n in levels for s in SCREENS]
    with concurrent.futures.ThreadPoolExecutor(6) as pool:
        views = list(pool.map(lambda job: view(a.game, job[0], job[1][1], job[1][2]), jobs))
    results = {}
    for (n, (shape, _, _, held)), v in zip(jobs, views):
        j = judge(v)
        results.setdefault(shape, {})[n] = j
        if held:
            for f in j["faults"]:
                print(f"level {n} at {shape}: {f}")
    for shape, _, _, held in SCREENS:
        rs = results[shape].values()
        framed = sum(not r["faults"] for r in rs)
        print(f"{shape}{'' if held else ' (measured only)'}: {framed} of {len(rs)} levels framed; "
              f"{sum(r['clear'] for r in rs)} of {sum(r['targets'] for r in rs)} enemies and tanks "
              f"clear; least share of pieces shown "
              f"{min(r['shown'] / r['pieces'] for r in rs):.2f}; slingshot to bar at least "
              f"{min(r['barGap'] for r in rs if r['barGap'] is not None):.0f} px")
    if a.json:
        pathlib.Path(a.json).write_text(json.dumps(results, indent=1) + "\n")
    bad = sum(bool(results[s][n]["faults"]) for s, _, _, held in SCREENS if held for n in levels)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
