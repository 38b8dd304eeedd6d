#!/usr/bin/env bash
# Plays the desktop game in a real window with mouse and keys. Run under xvfb-run: window.sh GAME PLAYTEST
set -euo pipefail
game=$1
playtest=$2
data=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill -9 "$pid" 2>/dev/null; rm -rf "$data"' EXIT

fail() { echo "FAILED: $*"; cat "$data/log"; exit 1; }

# eventually WHAT COMMAND...: repeats the command until it succeeds.
eventually() {
    for _ in $(seq 600); do
        if "${@:2}"; then return; fi
        sleep 0.2
    done
    fail "$1"
}

find_window() { window=$(xdotool search --onlyvisible --name '^Fenwisp$' 2>/dev/null); }
logged() { grep -q "$1" "$data/log"; }
has_ended() { ! kill -0 "$pid" 2>/dev/null; }
runs_race() { tr '\0' ' ' <"/proc/$pid/cmdline" | grep -q -- --game=race; }

# The window is 400 x 480, so the game is drawn at half size between bars of 65 pixels.
start() {
    env --default-signal SDL_AUDIODRIVER=none "$game" --data-dir "$data" --size 400x480 "$@" 2>"$data/log" &
    pid=$!
    eventually "a window opens" find_window
    xdotool windowfocus --sync "$window"
}
click() { xdotool mousemove --window "$window" $((65 + $1 / 2)) $((480 - $2 / 2)) click 1; }
press() { xdotool key "$1"; }

# The colour that the window shows at a point of the design area.
colour() {
    xwd -silent -id "$window" | tail -c $((400 * 480 * 4)) >"$data/pixels"
    od -An -tx1 -N3 -j $((4 * (400 * (480 - $2 / 2) + 65 + $1 / 2))) "$data/pixels" | tr -d ' '
}
differs() { [ "$(colour "$1" "$2")" != "$3" ]; }
until_logged() { "${@:2}"; logged "$1"; }
stops_cleanly() { eventually "$1" has_ended; wait "$pid" || fail "$1: exit code $?"; pid=; }

echo "A click opens the store and buys; closing the terminal saves"
start --scene LevelLayer
eventually "the level grid is drawn" differs 270 250 000000
sky=$(colour 100 600)
opens_store() { click 100 860; differs 100 600 "$sky"; }
eventually "the store opens" opens_store
buys() { click 380 618; sleep 0.5; ! grep -q 'num 300' "$data/defaults.txt"; }
eventually "a prop is bought" buys
kill -HUP "$pid"
stops_cleanly "SIGHUP ends the game"
coins=$(cut -d' ' -f2 "$data/defaults.txt")
"$playtest" --data-dir "$data" --scene RoomLayer </dev/null 2>/dev/null
[ "$coins" -lt 300 ] && grep -qx "num $coins" "$data/defaults.txt" || fail "the purchase was not saved"

echo "F1 is the menu key, and Esc on the title quits"
start --scene StartLayer
eventually "F1 arrives" until_logged "clicked menu button" press F1
press Escape
stops_cleanly "Esc ends the game"

echo "SIGINT ends the game while its about box is open"
start --scene StartLayer
eventually "the about button is pressed" until_logged '^about$' click 502 38
kill -INT "$pid"
stops_cleanly "SIGINT ends the game"

echo "More games leads to the race game"
start --scene StartLayer
eventually "F1 arrives" until_logged "clicked menu button" press F1
# The title takes a click once its entry has ended, which comes later on a busy machine: click until it does.
clicks_into_race() { runs_race || { click 45 50 2>/dev/null; sleep 0.5; runs_race; }; }
eventually "the race game starts" clicks_into_race
eventually "its window opens" find_window
eventually "it is drawn" differs 270 480 000000
kill -TERM "$pid"
stops_cleanly "SIGTERM ends the game"
