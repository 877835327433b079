#!/usr/bin/env bash
# The play bot wins level 0 from a fresh store within the level's time, playing through the real input path.
set -u
exec python3 "$(cd "$(dirname "$0")" && pwd)/play_levels.py" "$1" 0
