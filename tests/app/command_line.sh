#!/usr/bin/env bash
# Usage: command_line.sh GAME
# The program answers its flags, and refuses bad ones and a missing display, with the right exit code.
game=$1
failed=0

expect() {
    local code=$1 pattern=$2 output status
    shift 2
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER timeout 20 "$game" "$@" 2>&1)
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
exit $failed
