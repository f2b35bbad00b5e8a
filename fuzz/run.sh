#!/usr/bin/env bash
# Runs one fuzz target for longer than its smoke test:
#   fuzz/run.sh <target> <seconds> [libFuzzer flags...]
# Targets: save_file settings script catalogue level (or "all", one after the other).
# Builds the fuzz targets of build-sanitize/ (clang) first. New interesting inputs go to build-sanitize/fuzz/long/<target>/new,
# a crash or hang input to build-sanitize/fuzz/long/<target>/ (crash-*, timeout-*, oom-*); put a fixed
# one in fuzz/corpus/<target>/ with a name that says what it is.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -lt 2 ]; then
  sed -n '2,7p' "$0" | sed 's/^# \{0,1\}//'
  exit 2
fi
target=$1 seconds=$2
shift 2
targets=(save_file settings script catalogue level)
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
    -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$work/" "$@" \
    new "$root/fuzz/corpus/$t")
done
