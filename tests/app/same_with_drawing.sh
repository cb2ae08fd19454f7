#!/usr/bin/env bash
# Usage: same_with_drawing.sh PILOT LEVEL [PILOT OPTIONS...]
# A run that draws pictures plays the same game as one that draws nothing: the last lines agree.
pilot=$1
level=$2
shift 2
options=("$@")
pictures=$(mktemp -d)
trap 'rm -rf "$pictures"' EXIT

# The pilot's last line of its own; a sanitizer may write after it.
report() { "$pilot" --level "$level" --seed 2 "${options[@]}" "$@" 2>&1 | grep -E '^(level [0-9]+|menus): ' | tail -n 1; }
blind=$(report)
seeing=$(report --screenshots "$pictures")
if [[ $blind != "$seeing" || ! $blind =~ state ]]; then
    echo "without drawing: $blind"
    echo "with drawing:    $seeing"
    exit 1
fi
if ! compgen -G "$pictures/*.png" >/dev/null; then
    echo "the drawing run wrote no picture"
    exit 1
fi
echo "$blind"
