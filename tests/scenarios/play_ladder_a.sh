#!/usr/bin/env bash
# The play bot wins levels 2 to 10 within the level's time, playing through the real input path.
set -u
exec python3 "$(cd "$(dirname "$0")" && pwd)/play_levels.py" "$1" 1,2,3,4,5,6,7,8,9
