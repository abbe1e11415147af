#!/usr/bin/env bash
# Takes the README's pictures of the board: a full world of each of the seven worlds, worlds 6 and 7 of
# the culture and war branches, and the creature shop, in the window at 540x960, then scales them to half.
# Each picture starts from a seeded "state.json": every level known, 18 creatures in each world, two
# eggs and a skin in the first world. Needs the release build (or another binary in $VELLICOR) and
# xvfb-run; ImageMagick's convert for the scaling (without it the pictures stay full size).
#   scripts/board-shots.sh [OUT_DIR [NAME...]]     (default docs/ and every picture)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(realpath -m "${1:-$root/docs}")"
game="${VELLICOR:-$root/build/release/vellicor}"
[[ -x "$game" ]] || { echo "build the release preset first: cmake --build --preset release --target vellicor" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

seed() {  # seed DIR BRANCH
    mkdir -p "$1"
    echo '{"accept":true,"needRequest":false,"accepting":true}' >"$1/policy.json"
    python3 - "$1/state.json" "$2" <<'PY'
import json, sys
path, branch = sys.argv[1], int(sys.argv[2])
levels, worlds, slots, per = 42, 7, 20, 6
def empty_world():
    return {"creaturesNum": 0, "creaturesArray": [{"level": -1, "id": 0} for _ in range(slots)]}
rows = {b: [empty_world() for _ in range(worlds)] for b in range(3)}
def put(b, w, s, level):
    row = rows[b][w]
    row["creaturesArray"][s] = {"level": level, "id": s}
    row["creaturesNum"] += 1
for w in range(worlds):
    # 18 creatures: three of each of the world's six levels; the first world has two eggs among them.
    for s in range(18):
        level = w * per + 1 + s % per
        if w == 0 and s in (16, 17):
            level = 0
        for b in ([0, 1, 2] if w >= 5 else [0]):
            put(b, w, s, level)
known = [True] * (levels + 1)
state = {
    "tutorialStep": 7, "firstEggClicked": True, "secondEggClicked": True, "mergedFirstTime": True,
    "maxCreaturesNum": 20, "evoMaxLevel": levels, "evoMaxLevelAllTime": levels, "worldUnlocked": 6,
    "currentBranch": branch, "level30mergedTimes": 2, "branchTutorialShowed": True,
    "spawnTimeLeft": 600.0, "coins": 1e15, "gems": 50, "shuttle": {"isActive": True},
    "worldData": rows[0], "worldDataCulture": rows[1], "worldDataWar": rows[2],
    "creaturesInvent": known, "creaturesInventCulture": known, "creaturesInventWar": known,
    "creaturesInventAllTime": known, "creaturesInventCultureAllTime": known,
    "creaturesInventWarAllTime": known, "creaturesUnlocked": [True] * (levels + 1),
    "skins": {"items": [{"branch": 0, "evoLevel": 3, "value": 1, "visible": True}]},
}
json.dump(state, open(path, "w"))
PY
}

shoot() {  # shoot NAME BRANCH SCRIPT_LINES
    local dir="$work/$1"
    seed "$dir" "$2"
    # The loader waits for its storages (5 s at most), then offers the Play button.
    printf 'seconds 6\nclick SceneLoader/Canvas/PlayButtons/PlayButton\nseconds 3\n%b\nseconds 20\nshot %s\nquit\n' \
        "$3" "$dir/shot.png" >"$dir/script"
    SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 800x1200x24" "$game" --data-dir "$dir" --seed 7 \
        --clock 2026-03-01T10:00:00Z --script "$dir/script" >"$dir/out.log" 2>&1 ||
        { echo "$1 failed (its files are in $dir):" >&2; grep -E '^error' "$dir/out.log" >&2; trap - EXIT; exit 1; }
    if command -v convert >/dev/null; then
        convert "$dir/shot.png" -resize 50% -colors 256 "PNG8:$out/$1.png"
    else
        cp "$dir/shot.png" "$out/$1.png"
    fi
    echo "$out/$1.png"
}

wanted() { [[ ${#names[@]} -eq 0 || " ${names[*]} " == *" $1 "* ]]; }
names=("${@:2}")
for w in 0 1 2 3 4 5 6; do
    wanted "world_$w" && shoot "world_$w" 0 "click HUD/WorldSelector/World_$w\nseconds 2"
done
wanted branch_culture && shoot branch_culture 0 "click HUD/WorldSelector/World_5\nseconds 2\nclick HUD/BranchSwitcher/Culture\nseconds 2"
wanted branch_war && shoot branch_war 0 "click HUD/WorldSelector/World_6\nseconds 2\nclick HUD/BranchSwitcher/War\nseconds 2"
wanted shop && shoot shop 0 "click HUD/BottomPanel/ButtonShop\nseconds 1"
:
