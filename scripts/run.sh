#!/usr/bin/env bash
# Sets up the machine, builds the three programs (quillet, shuttle, calctext
# in build/bin/), and starts Quillet (with an optional file).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/setup.sh"
"$here/build.sh" quillet shuttle calctext
exec "$here/../build/bin/quillet" "$@"
