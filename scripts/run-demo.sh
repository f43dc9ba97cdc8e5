#!/usr/bin/env bash
# Builds numohost and runs its built-in demonstration session. Extra arguments go to numohost.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default > /dev/null
cmake --build --preset default --target numohost -j "$(nproc)"
exec build/default/bin/numohost "$@"
