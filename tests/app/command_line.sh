#!/usr/bin/env bash
# Usage: command_line.sh GAME
# The program answers its flags, and refuses bad ones, a missing display and a window larger than the graphics
# driver can draw, with the right exit code; and it ends soon after it is told to.
game=$1
failed=0
driver=  # With "offscreen", a display that has OpenGL and needs no screen.
wait=20
# Under the address sanitizer: what the GL driver keeps until the process ends is not ours, and the unit tests
# look for our leaks.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0

expect() {
    local code=$1 pattern=$2 output status
    shift 2
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR SDL_VIDEODRIVER=$driver timeout $wait "$game" "$@" 2>&1)
    status=$?
    if ((status != code)) || [[ ! $output =~ $pattern ]]; then
        echo "breakwater $*: expected exit $code and /$pattern/, got exit $status and: $output"
        failed=1
    fi
}

expect 0 '--profile DIR.*--window WxH.*--fullscreen' --help
expect 0 '^Breakwater [0-9]+\.[0-9]+' --version
expect 2 '--nonsense.*Usage' --nonsense
for size in 1280 1280x x720 1280x720p 10x10 -800x600 99999999999x600; do
    expect 2 'such as 1280x720.*Usage' "--window=$size"
done
expect 1 '^There is no display[^'$'\n'']*$' --window 800x600

# Refused at once, before a picture of that size is drawn or held; it would take minutes and gigabytes.
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
driver=offscreen wait=5
expect 1 '^The graphics driver cannot draw a picture of this size\.$' --profile "$profile" --window 16384x16384

# Told to end in its menu, it ends within seconds and reports no failure; a sanitized build on a busy machine
# takes the longest.
log=$profile/log
SDL_VIDEODRIVER=offscreen "$game" --profile "$profile" >"$log" 2>&1 &
pid=$!
for _ in $(seq 150); do grep -q 'scene "MainMenu"' "$log" && break; sleep 0.2; done
kill -TERM "$pid"
for _ in $(seq 75); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
if kill -0 "$pid" 2>/dev/null; then
    echo "breakwater: still running 15 s after SIGTERM"
    kill -KILL "$pid"
    failed=1
elif ! wait "$pid"; then
    echo "breakwater: ended by SIGTERM with a failure: $(tail -n 5 "$log")"
    failed=1
fi
exit $failed
