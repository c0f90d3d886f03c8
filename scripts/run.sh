#!/usr/bin/env bash
# Sets up, builds and starts Tarvik in the current directory (its data files
# live there).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/setup.sh"
exec "$here/build/tarvik" "$@"
