#!/usr/bin/env bash
# Usage: campaign_on_disk.sh PILOT small|full-at-start
# The pilot plays the whole campaign onto a profile on disk, and every level completed is found stored there.
#   small          Every file may hold 1 MB, as on a disk with that much room; the profile's log stays a few pages
#                  throughout.
#   full-at-start  Nothing can be written when the game starts; room comes back after the third level.
# A limit on file sizes stands for the disk, so that the test needs no rights to make one.
set -uo pipefail
pilot=$1 mode=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
profile=$work/profile
trap '' XFSZ  # A write beyond the limit fails, as on a full disk, instead of ending the program.

case $mode in
    small)
        prlimit --fsize=$((1 << 20)) "$pilot" --campaign --profile "$profile" >"$work/out" 2>&1 &
        pid=$!
        largest_log=0  # While it plays: at the end the log is folded away.
        while kill -0 "$pid" 2>/dev/null; do
            log=$(stat -c %s "$profile/profile.db-wal" 2>/dev/null || echo 0)
            ((log > largest_log)) && largest_log=$log
            sleep 0.1
        done
        wait "$pid"
        status=$?
        ;;
    full-at-start)
        coproc play { exec prlimit --fsize=0:unlimited "$pilot" --campaign --profile "$profile" 2>&1; }
        pid=$play_PID
        while IFS= read -r line <&"${play[0]}"; do
            echo "$line" >>"$work/out"
            [[ $line == "level 3: complete with"* ]] && prlimit --pid "$pid" --fsize=unlimited
        done
        wait "$pid"
        status=$?
        ;;
    *) echo "unknown mode $mode" && exit 2 ;;
esac

if ((status != 0)) || ! grep -q '^campaign: 31 of 31 complete, 0 errors' "$work/out"; then
    echo "the campaign did not complete (exit $status):"
    tail -n 20 "$work/out"
    exit 1
fi
stored=$(sqlite3 "file:$profile/profile.db?mode=ro" \
    "SELECT count(*) FROM preferences WHERE key GLOB 'Level*Completed' AND value = 1")
if [[ $stored != 31 ]]; then
    echo "$mode: ${stored:-no} levels of 31 are stored in the profile"
    exit 1
fi
if [[ $mode == small ]]; then
    echo "small: the profile's log held at most $largest_log bytes"
    if ((largest_log > 8 * 4096)); then
        echo "the profile's log has grown to $largest_log bytes"
        exit 1
    fi
fi
grep '^campaign: ' "$work/out"
echo "$mode: 31 of 31 levels stored"
