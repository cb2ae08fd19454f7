#!/usr/bin/env bash
# Usage: layers.sh CHECKER
# The layer check refuses what points up, reaches into another module or leaks a library, and lets the rest
# through.
checker=$1
failed=0

expect() {
    local code=$1 layer=$2 header=$3 tree
    tree=$(mktemp -d)
    mkdir -p "$tree/$layer"
    echo "#include $header" >"$tree/$layer/file.cpp"
    "$checker" "$tree" >/dev/null
    (($? == code)) || { echo "$layer including $header: expected exit $code" && failed=1; }
    rm -r "$tree"
}

expect 0 game '"engine/scene/object.h"'
expect 0 game '<string_view>'
expect 0 content/loader '<toml++/toml.h>'
expect 1 content/frontend '<toml++/toml.h>'
expect 1 engine '"game/common/layers.h"'
expect 1 game '"content/game_scenes.h"'
expect 1 game '"engine/../content/game_scenes.h"'
expect 1 game '<SDL.h>'
expect 0 engine/audio '"engine/audio/detail/soundscape.h"'
expect 1 engine/speech '"engine/audio/detail/soundscape.h"'
expect 1 game '"engine/physics/internal/pair_keys.h"'
exit $failed
