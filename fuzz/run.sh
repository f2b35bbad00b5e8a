#!/usr/bin/env bash
# Runs one fuzz target for longer than its smoke test:
#   fuzz/run.sh <target> <seconds> [libFuzzer flags...]
# Targets: save_file settings progress_copy script catalogue level play level_play
# catalogue_play (or "all", in turn).
# Builds the fuzz targets of build-sanitize/ (clang) first. New interesting inputs go to
# build-sanitize/fuzz/long/<target>/new, a crash or hang input beside it (crash-*, timeout-*,
# oom-*); put a fixed one in fuzz/corpus/<target>/ with a name that says what it is.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -lt 2 ]; then
  sed -n '2,8p' "$0" | sed 's/^# \{0,1\}//'
  exit 2
fi
target=$1 seconds=$2
shift 2
targets=(save_file settings progress_copy script catalogue level play level_play catalogue_play)
# The longest input of each target, as its smoke test has it (fuzz/CMakeLists.txt).
max_len() {
  sed -n "s/^set(FUZZ_MAX_LEN_$1 \([0-9]*\))$/\1/p" "$root/fuzz/CMakeLists.txt"
}
[ "$target" = all ] || targets=("$target")
# Several runs may start at once: one builds, the others wait for it.
mkdir -p "$root/build-sanitize"
flock "$root/build-sanitize/.build-lock" "$root/test" --fuzz --build-only
for t in "${targets[@]}"; do
  bin="$root/build-sanitize/fuzz/fuzz_$t"
  [ -x "$bin" ] || { echo "no fuzz target $t" >&2; exit 2; }
  work="$root/build-sanitize/fuzz/long/$t"
  mkdir -p "$work/new"
  echo "== fuzz_$t for $seconds s"
  (cd "$work" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$bin" -max_total_time="$seconds" \
    -timeout=10 -max_len="$(max_len "$t")" -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$work/" "$@" \
    new "$root/fuzz/corpus/$t")
done
