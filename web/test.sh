#!/usr/bin/env bash
# ./test --web: builds the browser version and plays it in headless chromium as a touch phone
# (web/test/browser-test.mjs). Screenshots and the page's console land in build-web/screenshots.
set -euo pipefail
TIRACHINAS_ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$TIRACHINAS_ROOT/cmake/setup.sh"
tirachinas_install_web_packages
out="$TIRACHINAS_ROOT/build-web"
"$TIRACHINAS_ROOT/web/build.sh" "$out" web_page web_test_page
tests="$TIRACHINAS_ROOT/web/test"
if [ ! -f "$tests/node_modules/playwright-core/package.json" ]; then
  (cd "$tests" && npm ci --no-audit --no-fund --loglevel=error)
fi
# The player's page carries no test probe; the test plays the test's page, which is the same with them.
node "$tests/page-exports.mjs" "$out/game/page" "$out/game/test-page"
exec node "$tests/browser-test.mjs" "$out/game/test-page" "$out/screenshots"
