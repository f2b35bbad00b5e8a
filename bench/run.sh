#!/usr/bin/env bash
# Builds the Release benchmarks in build/ and runs every one of them, then times the start-up
# to the first menu frame, and prints the figures that docs/performance.md quotes.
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
export SDL_AUDIODRIVER=dummy
for n in "${names[@]}"; do
  echo "== bench_$n"
  driver=dummy
  case $n in render|draw) driver=offscreen ;; esac
  SDL_VIDEODRIVER=$driver "$build/bench/bench_$n" --benchmark_out="$out/$n.json" \
    --benchmark_out_format=json
done

# The headline ratios, read back from the results.
python3 - "$out" <<'EOF'
import json, os, sys
def runs(name):
    path = os.path.join(sys.argv[1], name + ".json")
    if not os.path.exists(path):
        return {}
    return {b["name"]: b for b in json.load(open(path))["benchmarks"]}
def first(results, prefix):
    return next((b for name, b in results.items() if name.split("/")[0] == prefix), None)
frame, draw = runs("frame"), runs("draw")
c = first(frame, "BM_CollapseFrame")
if c:
    print(f"collapse of level {c['level']:.0f}: engine {c['engine_ms_per_frame']:.4f} ms a frame, "
          f"bare Box2D {c['bare_box2d_ms_per_frame']:.4f} ms, ratio {c['ratio']:.2f} (goal 1.3)")
for b in frame.values():
    if b["name"].startswith("BM_Allocations"):
        print(f"allocations {b['name'].split(':')[1].split('/')[0]} "
              f"(0 steady, 1 collapse, 2 restart, 3 next level): {b.get('allocations', 'error')} "
              f"in {b.get('frames', 0):.0f} frames (goal 0)")
d = first(draw, "BM_Interleaved")
if d:
    print(f"drawing: engine {d['real_time']:.2f} ms, bare SDL {d['bare_ms']:.2f} ms, ratio "
          f"{d['engine_over_bare']:.2f} (goal 1.3), draw calls {d['draw_calls']:.0f}")
play = first(runs("playspeed"), "BM_PlayEveryLevel")
if play:
    print(f"play speed: {play['times_real_time']:.0f}x real time over {play['levels']:.0f} levels "
          f"(slowest {play['slowest_times_real_time']:.0f}x, level {play['slowest_level']:.0f}; goal 100x)")
EOF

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
