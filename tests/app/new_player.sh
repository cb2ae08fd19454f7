#!/usr/bin/env bash
# Usage: new_player.sh GAME
# Plays the real program in a virtual screen by mouse and keys, as a newcomer would: he picks his language and
# settings and starts the first chapter; back for more, he buys a gun, dies in a fight, tries again and goes back
# to the menu. After a restart his language, settings and purchase are still his.
# Places are those of buttons in a 1280x720 window; waits are for what the program logs.
set -uo pipefail
game=$1
work=$(mktemp -d)
profile=$work/profile
log=$work/log
game_pid=
xvfb_pid=
: >"$log"

finish() {
    [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT

fail() {
    echo "new player: $*"
    echo "-- what the program said:"
    grep -v '^ALSA\|^AL lib' "$log" | tail -n 20
    exit 1
}

Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 50); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || fail "the virtual screen did not start"
export DISPLAY=:$(cat "$work/display")

# Does what follows SECONDS, then waits until the log says PATTERN once more than before, for at most SECONDS.
after() {
    local pattern=$1 seconds=$2 before deadline
    shift 2
    before=$(grep -c -- "$pattern" "$log")
    "$@"
    deadline=$((SECONDS + seconds))
    while (($(grep -c -- "$pattern" "$log") <= before)); do
        kill -0 "$game_pid" 2>/dev/null || fail "the program ended while waiting for: $pattern"
        ((SECONDS < deadline)) || fail "gave up waiting for: $pattern"
        sleep 0.2
    done
    sleep 3  # Panels fade in.
}

# The software renderer is kept to two threads, so that the tests beside this one go on.
start() {
    LP_NUM_THREADS=2 LANG=de_DE.UTF-8 "$game" --profile "$profile" --window 1280x720 >"$log" 2>&1 &
    game_pid=$!
}

press() {
    xdotool mousemove "$1" "$2" click 1
    sleep "${3:-2}"
}

key() {
    xdotool key "$1"
    sleep "${2:-0.5}"
}

stored() {
    sqlite3 "$profile/profile.db" "select value from preferences where key = '$1'"
}

# Does what follows until "KEY" reads VALUE, three times at most: a press made while a panel still moves is lost.
until_stored() {
    local key=$1 value=$2
    shift 2
    for _ in 1 2 3; do
        "$@"
        [[ $(stored "$key") == "$value" ]] && return
        sleep 2
    done
    fail "\"$key\" is \"$(stored "$key")\", not \"$value\""
}

expect_stored() {
    local value
    value=$(stored "$1")
    [[ $value == "$2" ]] || fail "\"$1\" is \"$value\", not \"$2\""
}

# Settings, then Music.
switch_music_off() {
    press 352 438
    press 940 225
}

# The shop's Select on the primary and on the pistol list; on the first pass difficulty and graphics follow.
choose_guns() {
    press 1088 572
    press 1088 572
}

# Through the cutscene and the briefing, by the key that the Next button shows.
through_briefing() {
    for _ in $(seq 8); do key Return 2; done
}

# The pause menu's way back to the main menu.
leave_by_pause() {
    key Escape 2
    press 290 582
}

# The main menu's Quit, and Yes; the program must end by itself, having logged no fault. Under load a press can
# land before the question has faded in, so he asks again, three times at most.
quit() {
    for _ in 1 2 3; do
        press 352 598 3
        press 500 456 0.5
        for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break 2; sleep 0.2; done
    done
    kill -0 "$game_pid" 2>/dev/null && fail "Quit did not end the program"
    wait "$game_pid"
    game_pid=
    grep -E '^(error|warning):' "$log" | grep -v 'without sound' && fail "the program logged a fault"
    : >"$log"
}

# A newcomer: the language panel waits, he picks German; he switches the music off and asks for hard soldiers.
after 'scene "Loading"' 30 start
after 'scene "MainMenu"' 30 press 368 356
expect_stored locale 15
until_stored Music 2 switch_music_off
until_stored DifficultLevel 2 press 900 481  # Hard
press 640 628  # OK

# He plays the first chapter until it has begun, pauses and goes back to the menu.
press 330 345  # Play
press 640 643  # The first card
choose_guns
press 640 550 8  # Difficulty, then the device check that the graphics panel makes
after 'scene "SuburbsEnv"' 60 press 640 550
through_briefing
after 'scene "MainMenu"' 60 leave_by_pause
quit

# Back later with the first three chapters behind him and points to spend, he buys the second gun of the list.
for level in 1 2 3; do
    sqlite3 "$profile/profile.db" "insert or replace into preferences values ('Level${level}Completed', 1)"
done
sqlite3 "$profile/profile.db" "update preferences set value = 1000.0 where key = 'Points'"
after 'scene "MainMenu"' 30 start
press 330 345   # Play: the carousel opens on chapter 4
press 640 643
press 1202 300  # The next gun
until_stored W1 1 press 1088 572  # Buy
expect_stored Points 700.0
after 'scene "SuburbsEnv"' 60 choose_guns
through_briefing

# He walks up the street into the enemy's fire and falls, tries again, and leaves by the pause menu.
after 'level 4: lost' 240 xdotool keydown w
xdotool keyup w
after 'scene "SuburbsEnv"' 60 press 770 630  # Retry
through_briefing
after 'scene "MainMenu"' 60 leave_by_pause
quit

# After a restart the menu opens at once in his language, and what he set and bought is as he left it.
after 'scene "MainMenu"' 30 start
press 352 438
press 640 628
quit
expect_stored locale 15
expect_stored Music 2
expect_stored DifficultLevel 2
expect_stored W1 1
expect_stored Points 700.0
echo "new player: all as expected"
