#!/usr/bin/env python3
"""Takes the same game screens every time, so a change of the look can be judged side by side.

    tools/art/screens.py GAME OUT [--assets DIR] [--only NAME,...] [--sizes WxH,...]

GAME is a built `tirachinas`; OUT receives NAME-WxH.png for every screen below at 1280x720 (16:9)
and 2340x1080 (19.5:9), or at the --sizes given (the web page's manifest takes its screenshots at
a phone's 1688x780: `--only play,tally --sizes 1688x780`, into web/page/screens). Each screen is a headless run of a level with a fixed seed: the level's
recorded replay (or a shot of its own) and a screenshot at a moment chosen to show one thing.
With ImageMagick (`montage`) on the PATH, `pairs.sh` beside this file puts two such folders side
by side for docs/art.md.
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile

SIZES = ["1280x720", "2340x1080"]


def tap_character(at):
    return {"at": at, "type": "tap_character"}


def shot(at, pull, character=1, hold=0.5):
    return {"at": at, "type": "shoot", "character": character, "pull": pull, "hold": hold}


def tap(at, target):
    return {"at": at, "type": "tap", "target": target}


# A restart from the pause panel: the level lies out again and block points count from then on.
RESTART = [tap(5.0, "BotonPausa"), tap(5.4, "BotonPausaReiniciar")]


# name: (level or None for the menu, use the level's replay, extra events, screenshot time)
SCREENS = {
    "play": (7, True, [], 6.95),
    "ability-bee": (5, True, [], 7.40),
    "ability-bird": (9, True, [tap_character(7.3)], 7.45),
    "ability-monkey": (12, False, [shot(6.0083, [-2.9836, 0.3136]), tap_character(6.925)], 7.10),
    "ability-hedgehog": (18, True, [tap_character(6.9)], 7.30),
    "ability-pig": (25, True, [tap_character(7.0)], 7.25),
    "explosion-tank": (21, True, [], 8.95),
    "explosion-bomb": (9, True, [tap_character(7.3)], 7.72),
    "explosion-enemy": (1, True, [], 9.75),
    "explosion-retire": (4, False, [shot(6.0083, [-1.6, -1.2])], 18.95),
    "tally": (1, True, [{"at": 11.0, "type": "tap", "target": "BotonContinuar"}], 12.2),
    "map2-opening": (43, False, [], 0.4),
    "map2-play": (43, False, [shot(6.0083, [-2.9, -0.6])], 7.0),
    "shop": (None, False, [{"at": 2.5, "type": "tap", "target": "BotonTienda"},
                           {"at": 3.2, "type": "tap", "target": "BotonMejoraPotencia"}], 3.3),
    # The aiming view once a character is loaded: the slingshot at rest and pulled back, the
    # dots on the winter map, held blocks, points won together, the menu's counters.
    "sling-rest": (23, False, [tap(5.0, "BotonPersonaje1")], 5.6),
    "sling-rest-map2": (43, False, [tap(5.0, "BotonPersonaje1")], 5.6),
    "sling-pull": (23, False, [shot(5.0, [-2.6, -1.2], hold=2.0)], 7.05),
    "dots-map2": (43, False, [shot(5.0, [-2.8, -0.9], hold=2.0)], 7.05),
    "held-blocks": (54, False, [tap(5.0, "BotonPersonaje1")], 5.6),
    "points-restart": (43, False, RESTART + [shot(11.0083, [-2.8007, -1.0751])], 15.0),
    "menu-levels": (None, False, [tap(2.5, "BotonPrincipal"), tap(3.0, "BotonMapa1")], 4.0),
    "shop-refused": (None, False, [tap(2.5, "BotonTienda"), tap(3.2, "BotonMejoraPotencia")], 3.35),
}


def events_of(name, assets):
    level, with_replay, extra, at = SCREENS[name]
    events = []
    if with_replay:
        path = os.path.join(assets, "levels", f"{level:03d}.replay.json")
        with open(path) as f:
            events = json.load(f)["events"]
    events = events + extra
    return level, sorted(events, key=lambda e: e["at"]), at


def take(game, assets, out, name, size, work):
    level, events, at = events_of(name, assets)
    png = os.path.join(out, f"{name}-{size}.png")
    events = events + [{"at": at, "type": "screenshot", "file": png},
                       {"at": at + 0.05, "type": "quit"}]
    script = os.path.join(work, f"{name}-{size}.json")
    with open(script, "w") as f:
        json.dump(events, f)
    cmd = [game, "--headless", "--seed", "7", "--size", size, "--script", script,
           "--data-dir", os.path.join(work, f"data-{name}-{size}")]
    if level is not None:
        cmd += ["--level", str(level)]
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy",
               TIRACHINAS_ASSETS=assets)
    run = subprocess.run(cmd, env=env, capture_output=True, text=True)
    if run.returncode != 0 or not os.path.exists(png):
        sys.exit(f"{name} at {size}: the game exited with {run.returncode}\n{run.stderr}")
    return png


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("game")
    parser.add_argument("out")
    parser.add_argument("--assets", default=os.path.join(here, "..", "..", "assets"))
    parser.add_argument("--only", default="")
    parser.add_argument("--sizes", default=",".join(SIZES))
    args = parser.parse_args()
    names = [n for n in args.only.split(",") if n] or list(SCREENS)
    for n in names:
        if n not in SCREENS:
            sys.exit(f"no screen named {n}; there are: {', '.join(SCREENS)}")
    os.makedirs(args.out, exist_ok=True)
    assets = os.path.abspath(args.assets)
    with tempfile.TemporaryDirectory() as work:
        for name in names:
            for size in args.sizes.split(","):
                print(take(os.path.abspath(args.game), assets, args.out, name, size, work))


if __name__ == "__main__":
    main()
