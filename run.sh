#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game, e.g.
#   ./run.sh --headless --script -
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target vellicor
exec build/release/vellicor "$@"
