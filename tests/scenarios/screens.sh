#!/usr/bin/env bash
# The screens a player reads at a glance, at 1280x720 and 2340x1080: the first level's hints,
# caption and kill box, the gun selection over the HUD, the intro's skip, modal panels taking
# the drag, the level-complete card at phone shape, the tutorial's pause and the loading bar,
# and a game service's own message with its line saying what it is, on the start screen.
# WS_SHOTS=DIR keeps the screenshots there.
set -u
exec python3 "$(cd "$(dirname "$0")" && pwd)/screens.py" "$1"
