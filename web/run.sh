#!/usr/bin/env bash
# ./run --web [PORT]: builds the browser version and serves it on http://127.0.0.1:PORT
# (8080 unless given) until Ctrl+C.
set -euo pipefail
TIRACHINAS_ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$TIRACHINAS_ROOT/cmake/setup.sh"
tirachinas_install_web_packages
out="$TIRACHINAS_ROOT/build-web"
"$TIRACHINAS_ROOT/web/build.sh" "$out"
exec node "$TIRACHINAS_ROOT/web/serve.mjs" "$out/game/page" "${1:-8080}"
