#!/usr/bin/env bash
# The play bot wins every one of the 25 winter levels before its countdown runs out, playing
# through the real input path.
set -u
exec python3 "$(cd "$(dirname "$0")" && pwd)/play_winter.py" "$1" 0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24
