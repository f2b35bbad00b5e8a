#!/usr/bin/env python3
"""Writes the 84 levels of Tirachinas (assets/levels/001.json ... 084.json) from the designs
below, then checks that every free piece rests exactly on the ground or on another piece with no
overlap. Map 1 (levels 1-42) teaches the game on grass; map 2 (43-84) is harder, on snow.
Run from anywhere: python3 tools/levels/make_levels.py [--check | --table | --goals [--markdown] |
--reports | --out DIR]
--out writes the levels into DIR instead of assets/levels (a copy of the assets, say; the test
tools/levels/same_levels.py compares them with the shipped ones);
--table prints the measures of every level (with the solver's report, tools/solver/results.json,
and the plain grid's, tools/solver/grid.json) as a Markdown table; --goals prints how the set
stands against its goals (with the aiming view's measures, tools/levels/view.json), exit code 1
when one is not met; --reports checks that the three reports follow the levels as they are (CTest
level_reports_follow_the_levels).
"""
import pathlib
import sys

from kit import SCREENS, Level, aiming_view, dump
from check import check_level, hanging_blocks
import measures
from map1 import MAP1
from map2 import MAP2
from rules import PER_MAP

LEVELS = pathlib.Path(__file__).resolve().parents[2] / "assets" / "levels"


def build(n):
    design = (MAP1 if n <= PER_MAP else MAP2)[(n - 1) % PER_MAP]
    name, queue, make = design
    local = (n - 1) % PER_MAP + 1
    caption = f"Mapa {(n - 1) // PER_MAP + 1} - Nivel {local}"
    lv = Level(n, caption, queue, snow=n > PER_MAP)
    make(lv)
    lv.raise_home()
    lv.fit_view(aiming_view(15, SCREENS["16:9"])[1] - 0.3)
    return lv


def level_json(n):
    """The level's file: held blocks that rest on nothing are drawn standing on ice pillars."""
    lv = build(n)
    data = lv.to_json(last=n == 2 * PER_MAP)
    for i in hanging_blocks(lv, data):
        data["posicionesBloques"][i]["colgado"] = True
    return lv, data


def measured():
    datas = [level_json(n)[1] for n in range(1, 2 * PER_MAP + 1)]
    return measures.rows(datas, measures.solver_report(), measures.grid_report(),
                         measures.view_report())


def main():
    if "--table" in sys.argv:
        print(measures.table(measured(), [d[0] for d in MAP1 + MAP2]))
        return 0
    if "--reports" in sys.argv:
        faults = measures.report_faults(measured(), measures.solver_report())
        print("\n".join(faults) if faults else "the reports follow the levels")
        return 1 if faults else 0
    if "--goals" in sys.argv:
        rs = measured()
        print(measures.goals_table(rs) if "--markdown" in sys.argv else measures.goals_text(rs))
        return 0 if all(met for _, _, met in measures.goals(rs)) else 1
    write = "--check" not in sys.argv
    folder = pathlib.Path(sys.argv[sys.argv.index("--out") + 1]) if "--out" in sys.argv else LEVELS
    faults = []
    assert len(MAP1) == PER_MAP and len(MAP2) == PER_MAP, (len(MAP1), len(MAP2))
    for n in range(1, 2 * PER_MAP + 1):
        lv, data = level_json(n)
        faults += [f"level {n}: {f}" for f in check_level(lv, data)]
        if write:
            (folder / f"{n:03d}.json").write_text(dump(data))
    print("\n".join(faults) if faults else "all 84 levels rest exactly")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
