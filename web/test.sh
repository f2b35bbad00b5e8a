#!/usr/bin/env bash
# ./test --web: builds the browser version and plays it in headless chromium as a touch phone
# (web/test/browser-test.mjs). Screenshots and the page's console land in build-web/screenshots.
set -euo pipefail
TIRACHINAS_ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$TIRACHINAS_ROOT/cmake/setup.sh"
tirachinas_install_web_packages
out="$TIRACHINAS_ROOT/build-web"
"$TIRACHINAS_ROOT/web/build.sh" "$out"
tests="$TIRACHINAS_ROOT/web/test"
if [ ! -f "$tests/node_modules/playwright-core/package.json" ]; then
  (cd "$tests" && npm ci --no-audit --no-fund --loglevel=error)
fi
exec node "$tests/browser-test.mjs" "$out/game/page" "$out/screenshots"
