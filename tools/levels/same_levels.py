#!/usr/bin/env python3
"""Whether the level tools still write the shipped levels: runs make_levels.py into a temporary
folder and compares each level file with assets/levels, naming every file that differs (with the
first lines that do), that the tools no longer write, or that they write and the game lacks.
Exit code 1 when any does. CTest runs it as make_levels_writes_the_shipped_levels."""
import difflib
import pathlib
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
SHIPPED = HERE.parents[1] / "assets" / "levels"


def level_files(folder):
    return {p.name: p for p in folder.glob("[0-9][0-9][0-9].json")}


def differences(shipped, made):
    faults = [f"{SHIPPED / n}: make_levels.py no longer writes it" for n in sorted(shipped.keys() - made.keys())]
    faults += [f"{n}: make_levels.py writes it, {SHIPPED} lacks it" for n in sorted(made.keys() - shipped.keys())]
    for name in sorted(shipped.keys() & made.keys()):
        old, new = shipped[name].read_text().splitlines(), made[name].read_text().splitlines()
        if old != new:
            diff = difflib.unified_diff(old, new, str(shipped[name]), "what make_levels.py writes",
                                        n=1, lineterm="")
            faults.append("\n".join(list(diff)[:14]))
    return faults


def main():
    with tempfile.TemporaryDirectory() as out:
        run = subprocess.run([sys.executable, str(HERE / "make_levels.py"), "--out", out],
                             capture_output=True, text=True)
        if run.returncode != 0:
            print(run.stdout + run.stderr + "make_levels.py failed")
            return 1
        shipped = level_files(SHIPPED)
        faults = differences(shipped, level_files(pathlib.Path(out)))
    print("\n".join(faults) if faults else f"make_levels.py writes the {len(shipped)} shipped levels")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
