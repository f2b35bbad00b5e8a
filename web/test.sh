#!/usr/bin/env bash
# ./test --web: builds the browser version and plays it in headless chromium as a touch phone
# (web/test/browser-test.mjs). Screenshots and the page's console land in build-web/screenshots.
set -euo pipefail
TIRACHINAS_ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$TIRACHINAS_ROOT/cmake/setup.sh"
tirachinas_install_web_packages
out="$TIRACHINAS_ROOT/build-web"
"$TIRACHINAS_ROOT/web/build.sh" "$out" web_page web_test_page replay_check
# The page's demonstrations play the replays proven on the desktop: each must win in the browser's
# build with the desktop's score. Node plays them, six parts at once (emscripten's node code must
# not see node's own fetch).
report="$out/replays-in-the-browser.txt"
if ! printf '%s\n' "1 14" "15 28" "29 42" "43 56" "57 70" "71 999" |
    xargs -P 6 -L 1 node --no-experimental-fetch "$out/game/web/replay_check.js" \
      "$TIRACHINAS_ROOT/assets" >"$report"; then
  grep -v '^ok' "$report"
  echo "replays in the browser's build: not all win as on the desktop (see $report)"
  exit 1
fi
echo "replays in the browser's build: $(grep -c '^ok' "$report") win as on the desktop"
tests="$TIRACHINAS_ROOT/web/test"
if [ ! -f "$tests/node_modules/playwright-core/package.json" ]; then
  (cd "$tests" && npm ci --no-audit --no-fund --loglevel=error)
fi
# The player's page carries no test probe; the test plays the test's page, which is the same with them.
node "$tests/page-exports.mjs" "$out/game/page" "$out/game/test-page"
exec node "$tests/browser-test.mjs" "$out/game/test-page" "$out/screenshots"
