#!/usr/bin/env bash
# Builds the Release benchmarks in build/ and runs every one of them, then times the start-up
# to the first menu frame, and prints the figures that docs/performance.md quotes, with the
# date and the machine.
#   bench/run.sh            everything
#   bench/run.sh frame draw only the named benchmarks (bench_<name>), no start-up timing
# Drawing benchmarks use SDL's offscreen OpenGL driver (Mesa); the others run headless.
# BENCH_JOBS sets the build's parallel jobs (default: all cores).
set -euo pipefail
TIRACHINAS_ROOT=$(cd "$(dirname "$0")/.." && pwd)
root=$TIRACHINAS_ROOT
source "$root/cmake/setup.sh"
build="$root/build"
out="$build/bench-results"
tirachinas_install_packages hyperfine
tirachinas_configure "$build" -DTIRACHINAS_BENCH=ON
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for src in "$root"/bench/*.cpp; do names+=("$(basename "$src" .cpp)"); done
fi
targets=()
for n in "${names[@]}"; do targets+=("bench_$n"); done
cmake --build "$build" -j "${BENCH_JOBS:-$(tirachinas_jobs)}" --target "${targets[@]}" tirachinas
mkdir -p "$out"
echo "== $(date -u '+%Y-%m-%d %H:%M UTC'); $(nproc) cores of $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'); load $(cut -d' ' -f1-3 /proc/loadavg)"
export SDL_AUDIODRIVER=dummy
export BENCH_PLAYSPEED_LEVELS="$out/playspeed-levels.json"
for n in "${names[@]}"; do
  echo "== bench_$n"
  driver=dummy
  case $n in render|draw) driver=offscreen ;; esac
  SDL_VIDEODRIVER=$driver "$build/bench/bench_$n" --benchmark_out="$out/$n.json" \
    --benchmark_out_format=json
done

# The headline figures, read back from the results.
python3 - "$out" <<'PY'
import json, os, sys
def runs(name):
    path = os.path.join(sys.argv[1], name + ".json")
    if not os.path.exists(path):
        return {}
    return {b["name"]: b for b in json.load(open(path))["benchmarks"]}
def first(results, prefix):
    return next((b for name, b in results.items() if name.split("/")[0] == prefix), None)
def work(b):
    return (f"awake bodies engine/bare {b['awake_engine_over_bare']:.3f}, "
            f"touching contacts {b.get('contacts_engine_over_bare', 0):.3f}")
frame, draw, physics = runs("frame"), runs("draw"), runs("physics")
c = first(frame, "BM_CollapseFrame")
if c:
    print(f"collapse of level {c['level']:.0f} ({c['pieces']:.0f} pieces, {c['bodies']:.0f} bodies): "
          f"engine {c['engine_ms_per_frame']:.4f} ms a frame, bare Box2D {c['bare_box2d_ms_per_frame']:.4f} ms, "
          f"ratio {c['ratio']:.3f} (goal 1.3); {work(c)}")
for b in frame.values():
    if b["name"].startswith("BM_Allocations"):
        print(f"allocations {b['name'].split(':')[1].split('/')[0]} "
              f"(0 steady, 1 collapse, 2 restart, 3 next level, 4 a shot with input, 5 the pig's blast and the blue bird's bombs, both drawn; level {b.get('level', 0):.0f}): "
              f"game {b.get('allocations', 'error')} ({b.get('bytes', 0):.0f} bytes), "
              f"Box2D {b.get('box2d_allocations', 'error')} ({b.get('box2d_bytes', 0):.0f} bytes), "
              f"SDL and its libraries {b.get('platform_allocations', 0):.0f} "
              f"in {b.get('frames', 0):.0f} frames (goal 0 for the game)")
for b in runs("scaling").values():
    print(f"wall of {b['blocks']:.0f} blocks hit: engine {b['engine_ms_per_frame']:.4f} ms a frame, "
          f"bare Box2D {b['bare_box2d_ms_per_frame']:.4f} ms, ratio {b['ratio']:.3f} (goal 1.15), "
          f"engine's own {b['extra_ms_per_frame']:.4f} ms; Box2D allocations a step "
          f"{b.get('box2d_allocations_per_step', 0):.2f}; {work(b)}")
p = first(physics, "BM_PyramidFall")
if p:
    print(f"pyramid of 300 falling: engine {p['engine_us_per_step']:.1f} us a step, bare Box2D "
          f"{p['bare_box2d_us_per_step']:.1f} us, ratio {p['engine_over_bare']:.3f}")
p = first(physics, "BM_SettledStep")
if p:
    print(f"pyramid of 300 asleep: engine {p['engine_us_per_step']:.2f} us a step, bare Box2D "
          f"{p['bare_box2d_us_per_step']:.2f} us, ratio {p['engine_over_bare']:.3f} (goal 1.2)")
d = first(draw, "BM_Interleaved")
if d:
    print(f"drawing level {d['level']:.0f}: engine {d['real_time']:.2f} ms (CPU {d['engine_cpu_ms']:.2f}), "
          f"replayed SDL calls {d['bare_ms']:.2f} ms (CPU {d['bare_cpu_ms']:.2f}), ratio wall "
          f"{d['engine_over_bare']:.3f}, CPU {d['cpu_engine_over_bare']:.3f} (goal 1.3); engine's own "
          f"{d['engine_extra_ms']:.3f} ms; draw calls {d['draw_calls']:.0f} engine, "
          f"{d['bare_draw_calls']:.0f} replayed")
for b in runs("layout").values():
    if "allocs_per_restart" in b:
        print(f"bench_layout restart: {b['allocs_first_restart']:.0f} allocations on the first, "
              f"{b['allocs_per_restart']:.2f} a restart (Box2D {b['box2d_allocs_per_restart']:.2f})")
play = first(runs("playspeed"), "BM_PlayEveryLevelToItsWin")
if play:
    print(f"play speed to each win: {play['times_real_time']:.0f}x real time over {play['wins']:.0f} "
          f"won replays of {play['levels']:.0f} levels (slowest {play['slowest_times_real_time']:.0f}x, "
          f"level {play['slowest_level']:.0f}; {play['levels_below_100x']:.0f} levels below 100x); "
          f"opening a level {play['open_ms_per_level']:.0f} ms; by the thread's CPU time "
          f"{play['cpu_times_real_time']:.0f}x, slowest {play['cpu_slowest_times_real_time']:.0f}x "
          f"(level {play['cpu_slowest_level']:.0f})")
PY

# Each level as a whole process, start-up included, up to the frame of its win (the time the
# play-speed benchmark found): hyperfine, three runs each, against the game time it plays.
levels="$out/playspeed-levels.json"
if [ -f "$levels" ] && [[ " ${names[*]} " == *" playspeed "* ]]; then
  echo "== whole process to each win"
  python3 - "$root" "$build" "$levels" "$out" <<'PY'
import json, os, subprocess, sys, tempfile
root, build, levels_file, out = sys.argv[1:5]
rows = []
for p in json.load(open(levels_file)):
    if not p["won"]:
        continue
    n = p["level"]
    replay = os.path.join(root, "assets", "levels", f"{n:03d}.replay.json")
    seed = json.load(open(replay)).get("seed", 7)
    data = tempfile.mkdtemp()
    result = os.path.join(out, "whole.json")
    cmd = (f"{build}/src/tirachinas --headless --level {n} --seed {seed} --script {replay} "
           f"--seconds {p['game_seconds']:.6f} --data-dir {data}")
    subprocess.run(["hyperfine", "-N", "--warmup", "1", "--runs", "3", "--export-json", result, cmd],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   env=dict(os.environ, SDL_VIDEODRIVER="dummy"))
    mean = json.load(open(result))["results"][0]["mean"]
    rows.append((p["game_seconds"] / mean, n, p["game_seconds"], mean))
rows.sort()
print(f"whole process to the win: slowest {rows[0][0]:.0f}x (level {rows[0][1]}), "
      f"{sum(1 for r in rows if r[0] < 100)} of {len(rows)} levels below 100x (goal: none)")
for speed, n, game, mean in rows[:8]:
    print(f"  level {n}: {game:.2f} s of play in {mean * 1e3:.0f} ms, {speed:.0f}x")
PY
fi

# Start-up against a bare SDL program doing only what the game must before its first frame
# (bench/bare/start.cpp), in the same hyperfine run: headless, then in a window under Xvfb (when
# xvfb-run is there), with each one's peak memory.
if [ $# -eq 0 ]; then
  cmake --build "$build" -j "${BENCH_JOBS:-$(tirachinas_jobs)}" --target bench_bare_start > /dev/null
  data=$(mktemp -d)
  game="$build/src/tirachinas --frames 1 --data-dir $data"
  bare="$build/bench/bench_bare_start"
  echo "== start-up to the first menu frame, headless"
  SDL_VIDEODRIVER=dummy hyperfine -N --warmup 3 --runs 30 "$bare --headless" "$game --headless"
  if command -v xvfb-run > /dev/null; then
    echo "== start-up to the first menu frame, in a 1280x720 window (Xvfb, Mesa)"
    xvfb-run -a -s '-screen 0 1280x720x24' bash -c "
      hyperfine -N --warmup 3 --runs 20 '$bare' '$game'
      /usr/bin/time -f 'bare SDL window: peak %M KB' $bare
      /usr/bin/time -f 'game window: peak %M KB' $game"
  fi
  rm -rf "$data"
fi
