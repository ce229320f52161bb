#!/bin/sh
# Plays the Arena in a korvane window with real keys, as a player at the keyboard would, on the X display it is
# given (run it under xvfb-run): holds SpaceBar throughout, holds I until the cheat's message shows, holds D
# until the game clock shows the next second, taps W and A, and presses Escape two seconds of game time later. It
# waits for what it needs (the window, a printed line), never for a fixed time, so a slow machine only makes it
# slower.
#
# Usage: PlayArenaWithKeys.sh KORVANE SHOT.png DUMP.json
# Prints what korvane printed and exits with korvane's status, or with 90 and a message on standard error when
# korvane or what it should print did not come.
set -u
Korvane=$1
Shot=$2
Dump=$3
Out=$(mktemp)
Err=$(mktemp)
# Generous: a loaded machine may take long to start a window, and then run its frames slowly.
WaitTenths=1800

"$Korvane" --window --screenshot "$Shot" --dump "$Dump" >"$Out" 2>"$Err" &
Pid=$!

Finish()
{
	cat "$Out"
	cat "$Err" >&2
	rm -f "$Out" "$Err"
}

GiveUp()
{
	echo "PlayArenaWithKeys: $1" >&2
	kill "$Pid" 2>/dev/null
	wait "$Pid"
	xdotool keyup d space i 2>/dev/null
	Finish
	exit 90
}

# Waits for korvane to print a line matching the pattern (a basic regular expression).
WaitForLine()
{
	Tenths=0
	until grep -q -- "$1" "$Out"; do
		kill -0 "$Pid" 2>/dev/null || GiveUp "korvane ended before printing '$1'"
		Tenths=$((Tenths + 1))
		[ "$Tenths" -le "$WaitTenths" ] || GiveUp "korvane did not print '$1' in time"
		sleep 0.1
	done
}

Window=$(timeout $((WaitTenths / 10)) xdotool search --sync --onlyvisible --name '^Korvane$' | head -n 1)
[ -n "$Window" ] || GiveUp "no korvane window showed"
# No window manager gives it the keyboard: it is given directly, and the pointer put over it as well.
xdotool mousemove --window "$Window" 10 10
timeout $((WaitTenths / 10)) xdotool windowfocus --sync "$Window" || GiveUp "the window could not be focused"

# The ship fires a bullet every half second and each flies about 0.65 s before it leaves the top of the play
# area: kept near the bottom, the ship always has one in flight, and near the right edge, beyond the band where
# enemies come down, none is stopped early.
xdotool keydown d space i
WaitForLine 'Screen: \[CHEAT\] INVINCIBILITY ON'
xdotool keyup i
CheatSecond=$(grep -m 1 'Screen: \[CHEAT\] INVINCIBILITY ON' "$Out" | sed 's/^\[ *\([0-9]*\)\..*/\1/')
WaitForLine "Screen: Time: 00:$(printf '%02d' $((CheatSecond + 1)))"
xdotool keyup d
# Taps move the ship for a frame or two (at most a tenth of a second of game time each): W a little up, A a
# little back from the edge, whose line would hide it.
xdotool key w a
# Two clock lines later every key above has been through a frame.
WaitForLine "Screen: Time: 00:$(printf '%02d' $((CheatSecond + 3)))"
xdotool key Escape
wait "$Pid"
Status=$?
xdotool keyup space
Finish
exit "$Status"
