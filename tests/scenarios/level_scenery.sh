#!/usr/bin/env bash
# Scenery scene, ambient light, sky and fog of a jungle, a desert and a snow level; level 0
# enables the spawner at start, the others when play begins.
set -u
GAME="$1"
HERE="$(cd "$(dirname "$0")" && pwd)"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
"$GAME" --headless --data-dir "$T/data" --scenario "$HERE/level_scenery.json" --dump-state "$T/out.json" \
  || { echo "FAIL: scenario exited $?"; exit 1; }
python3 - "$T/out.json" <<'P' || { echo "FAIL: level_scenery"; exit 1; }
import json, sys
d = json.load(open(sys.argv[1]))
s = {x["label"]: x for x in d["snapshots"]}
def close(a, b): return a is not None and all(abs(x - y) < 1e-4 for x, y in zip(a, b))

j = s["jungle0"]
assert j["scenes"] == ["FowlField", "Jungle_Mode"], j["scenes"]
lj = j["level"]
assert close(lj["ambient"], [1, 218 / 255, 124 / 255, 0]) and lj["skybox"] != "DesertSky" and lj["fog"]["enabled"] is False
assert lj["spawner_enabled"] is True

de = s["desert3"]
assert de["scenes"] == ["FowlField", "Desert_Mode"], de["scenes"]
ld = de["level"]
assert close(ld["ambient"], [116 / 255, 115 / 255, 108 / 255, 0]) and ld["skybox"] == "DesertSky", ld
assert ld["fog"]["enabled"] is False and ld["spawner_enabled"] is False

sn = s["snow8"]
assert sn["scenes"] == ["Winter_Mode_Scripts", "Winter_Mode"], sn["scenes"]
ls = sn["level"]
fog = ls["fog"]
# Snow keeps the light and sky its hunting scene brings.
assert not close(ls["ambient"], lj["ambient"]) and not close(ls["ambient"], ld["ambient"])
assert ls["skybox"] not in ("DesertSky", ""), ls["skybox"]
assert fog["enabled"] and fog["mode"] == "linear" and abs(fog["start"] - 90.3) < 1e-4 and fog["end"] == 868
assert fog["halo"] == 0.5 and close(fog["color"], [183 / 255, 186 / 255, 193 / 255, 1])
assert ls["spawner_enabled"] is False
sp = s["snow8_playing"]
assert sp["level"]["isStart"] is True and sp["level"]["spawner_enabled"] is True and sp["level"]["fog"] == fog
P
echo "level_scenery ok"
