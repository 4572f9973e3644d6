#!/usr/bin/env bash
# The launch, side by side with a bare window: how long each takes from the start of the process
# to its first frame, and how much memory each holds, in one run on one machine; the launch of a
# saved game, continued on the title, to the first frame of its field; then how the title keeps
# its frame rate, how much of each frame its UI thread sleeps, and how much processor time it
# takes while it waits for the player.
#
#   bench/launch.sh [BUILD] [RUNS]      BUILD defaults to build, RUNS to 5
#
# It runs on the display in DISPLAY, else without one (the offscreen video driver). The floor is
# the bare window's time plus the 500 ms that the boot waits on purpose (the loader's closing
# wait and the data load's pause); the launch may take at most 1.5 times the floor and hold at
# most 100 MB more than the bare window. The exit status is 1 when a limit is broken.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
runs="${2:-5}"
probe="$build/bin/launch_probe"
[[ -x "$probe" ]] || { echo "launch.sh: $probe is missing; build the project first" >&2; exit 2; }

export ALSOFT_DRIVERS="${ALSOFT_DRIVERS:-null}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
[[ -n "${DISPLAY:-}" ]] || export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
# A data folder of its own, so that every start is a first start and no save of the player's is
# touched.
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
export XDG_DATA_HOME="$data/share" XDG_CONFIG_HOME="$data/config"

PAUSES_MS=500
# The saved game that "Continue" loads: a data folder kept from an earlier build.
SAVE="$root/tests/fixtures/saves/first_voyage"

# One start: prints the probe's line.
start() {
  LAUNCH_PROBE_START_NS="$(date +%s%N)" "$probe" "$@" 2>/dev/null | grep '^mode='
}
field() { sed -n "s/.* $1=\([^ ]*\).*/\1/p" <<<"$2"; }
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

bare_ms=() bare_kb=() game_ms=() game_kb=() saved_ms=() field_ms=() cont_ms=()
for ((i = 0; i < runs; ++i)); do
  rm -rf "${data:?}"/*
  line="$(start bare)"
  bare_ms+=("$(field first_frame_ms "$line")") bare_kb+=("$(field peak_rss_kb "$line")")
  rm -rf "${data:?}"/*
  line="$(start game)"
  game_ms+=("$(field title_frame_ms "$line")") game_kb+=("$(field peak_rss_kb "$line")")
  rm -rf "${data:?}"/*
  mkdir -p "$data/share" && cp -r "$SAVE"/. "$data/share/"
  line="$(start continue)"
  saved_ms+=("$(field title_frame_ms "$line")") field_ms+=("$(field field_frame_ms "$line")")
  cont_ms+=("$(field continue_ms "$line")")
done

bm="$(printf '%s\n' "${bare_ms[@]}" | median)"
bk="$(printf '%s\n' "${bare_kb[@]}" | median)"
gm="$(printf '%s\n' "${game_ms[@]}" | median)"
gk="$(printf '%s\n' "${game_kb[@]}" | median)"
sm="$(printf '%s\n' "${saved_ms[@]}" | median)"
fm="$(printf '%s\n' "${field_ms[@]}" | median)"
cm="$(printf '%s\n' "${cont_ms[@]}" | median)"

rm -rf "${data:?}"/*
line="$(start title 5)"
secs="$(field seconds "$line")" frames="$(field frames "$line")" cpu="$(field cpu_ms "$line")"
uicpu="$(field ui_cpu_ms "$line")" busy="$(field busy_ms "$line")" waited="$(field waited_ms "$line")"

awk -v runs="$runs" -v bm="$bm" -v bk="$bk" -v gm="$gm" -v gk="$gk" -v pauses="$PAUSES_MS" \
    -v bms="${bare_ms[*]}" -v gms="${game_ms[*]}" -v sm="$sm" -v fm="$fm" -v cm="$cm" \
    -v fms="${field_ms[*]}" -v cms="${cont_ms[*]}" \
    -v secs="$secs" -v frames="$frames" -v cpu="$cpu" -v uicpu="$uicpu" -v busy="$busy" \
    -v waited="$waited" '
BEGIN {
  floor = bm + pauses; limit = 1.5 * floor; extra = (gk - bk) / 1024
  printf "%-34s %12s %12s\n", "median of " runs " starts", "first frame", "peak memory"
  printf "%-34s %9.0f ms %9.1f MB\n", "bare window", bm, bk / 1024
  printf "%-34s %9.0f ms %9.1f MB\n", "game, launch to the title", gm, gk / 1024
  printf "  each start (ms): bare %s; game %s\n", bms, gms
  printf "floor: %.0f ms + %d ms of pauses = %.0f ms; the launch takes %.2f x the floor (limit 1.5)\n", \
         bm, pauses, floor, gm / floor
  printf "memory over the bare window: %.1f MB (limit 100)\n", extra
  printf "%-34s %9.0f ms\n", "a saved game, launch to the title", sm
  printf "%-34s %9.0f ms (%.0f ms after \"Continue\")\n", "  and to its field after Continue", fm, cm
  printf "  each start (ms): field %s; after Continue %s\n", fms, cms
  fps = frames / secs; cpups = cpu / secs; uips = uicpu / secs; period = 1000 / fps
  printf "title: %d frames in %.2f s = %.1f frames a second\n", frames, secs, fps
  printf "  the UI thread works %.1f ms of each %.0f ms frame in its update and drawing; its processor time %.0f ms a second (%.1f%%)\n", \
         busy / frames, period, uips, uips / 10
  printf "  once the frame is on the screen, the loop sleeps %.1f ms until the next is due (%.0f%% asleep)\n", \
         waited / frames, 100 * waited / (secs * 1000)
  printf "  the whole process, with the drawing threads of the graphics driver: %.0f ms of processor time a second (%.1f%%)\n", \
         cpups, cpups / 10
  bad = 0
  if (fm <= 0) { print "FAILED: a saved game did not reach its field after Continue"; bad = 1 }
  if (gm > limit) { print "OVER: the launch is slower than 1.5 x the floor"; bad = 1 }
  if (extra > 100) { print "OVER: the game holds more than 100 MB over the bare window"; bad = 1 }
  if (fps < 19.5) { print "OVER: the title drops below 20 frames a second"; bad = 1 }
  if (busy > 0.5 * secs * 1000 || waited < frames) { print "OVER: the title does not sleep between its frames"; bad = 1 }
  exit bad
}'
