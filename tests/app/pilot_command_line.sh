#!/usr/bin/env bash
# Usage: pilot_command_line.sh PILOT
# The pilot refuses a number that it cannot use as it stands, with its usage and exit code 2, before it plays.
pilot=$1
failed=0

refuse() {
    local output status
    output=$(timeout 20 "$pilot" "$@" 2>&1)
    status=$?
    if ((status != 2)) || [[ ! $output =~ Usage ]]; then
        echo "breakwater-pilot $*: expected its usage and exit 2, got exit $status and: $output"
        failed=1
    fi
}

for seconds in nan inf -nan 0 -3 1e39 60s; do
    refuse --monkey --level 2 --seconds "$seconds"
    refuse --level 2 --limit "$seconds"
done
for seed in -1 18446744073709551616 1e23 0x10 ""; do
    refuse --level 2 --seed "$seed"
done
exit $failed
