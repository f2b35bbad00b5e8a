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
              f"(0 steady, 1 collapse, 2 restart, 3 next level, 4 a shot with input, drawn; level {b.get('level', 0):.0f}): "
              f"game {b.get('allocations', 'error')} ({b.get('bytes', 0):.0f} bytes), "
              f"Box2D {b.get('box2d_allocations', 'error')} ({b.get('box2d_bytes', 0):.0f} bytes) "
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
play = first(runs("playspeed"), "BM_PlayEveryLevel")
if play:
    print(f"play speed: {play['times_real_time']:.0f}x real time over {play['levels']:.0f} levels, "
          f"{play['replays']:.0f} replays (slowest {play['slowest_times_real_time']:.0f}x, level "
          f"{play['slowest_level']:.0f}; goal 100x); opening a level {play['open_ms_per_level']:.0f} ms")
PY

if [ $# -eq 0 ]; then
  echo "== start-up to the first menu frame"
  data=$(mktemp -d)
  game=("$build/src/tirachinas" --headless --frames 1 --data-dir "$data")
  if command -v hyperfine > /dev/null; then
    SDL_VIDEODRIVER=dummy hyperfine -N --warmup 3 --runs 30 "${game[*]}"
  else
    start=$(date +%s%N)
    for _ in $(seq 30); do SDL_VIDEODRIVER=dummy "${game[@]}"; done
    echo "mean $(( ($(date +%s%N) - start) / 30000000 )) ms over 30 runs (no hyperfine here)"
  fi
  rm -rf "$data"
fi
