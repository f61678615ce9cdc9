#!/usr/bin/env bash
# Sets up the machine, builds, and starts Quillet (with an optional file).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/setup.sh"
"$here/build.sh" quillet
exec "$here/../build/bin/quillet" "$@"
