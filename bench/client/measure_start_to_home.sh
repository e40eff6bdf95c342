#!/bin/sh
# Start-to-Home time of the game on its embedded backend: the headless game runs a script that
# waits for Home and ends there, on a new device (guest login by tap) and on a returning one
# (automatic login). Prints the wall-clock milliseconds of each run and the median.
#
#   bench/client/measure_start_to_home.sh [path/to/halvane] [runs]
#
# The headless front end steps frames as fast as it can, so the loading screen's designed pause
# of 0.5 s of game time takes a few milliseconds here; a windowed start adds that half second.
set -eu
game=${1:-build/release/apps/halvane/halvane}
runs=${2:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'wait-state Login 10\ntap btnLoginAsGuest\nwait-state Home 20\n' > "$work/first.script"
printf 'wait-state Home 20\n' > "$work/again.script"

now_ms() { date +%s%3N; }
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

for kind in first again; do
    : > "$work/$kind.times"
    i=0
    while [ "$i" -lt "$runs" ]; do
        i=$((i + 1))
        if [ "$kind" = first ]; then
            rm -rf "$work/data"
        fi
        mkdir -p "$work/data"
        start=$(now_ms)
        XDG_DATA_HOME="$work/data" LC_ALL=C.UTF-8 "$game" --headless --seed 1 --script "$work/$kind.script" \
            > "$work/log" 2>&1 || { cat "$work/log"; exit 1; }
        end=$(now_ms)
        echo $((end - start)) >> "$work/$kind.times"
    done
    label=$([ "$kind" = first ] && echo "new device, guest login by tap" || echo "returning device, automatic login")
    echo "$label: $(tr '\n' ' ' < "$work/$kind.times")ms; median $(median < "$work/$kind.times") ms"
done
