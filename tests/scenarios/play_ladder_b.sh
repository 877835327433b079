#!/usr/bin/env bash
# The play bot wins levels 11 to 20 within the level's time, playing through the real input path.
set -u
exec python3 "$(cd "$(dirname "$0")" && pwd)/play_levels.py" "$1" 10,11,12,13,14,15,16,17,18,19
