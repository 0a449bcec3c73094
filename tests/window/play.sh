#!/usr/bin/env bash
# Plays the built game in a real X window as a person would: a virtual X
# display of its own (with-xvfb), a fresh data folder, SDL's software
# renderer and its disk audio driver, the mouse and keys through xdotool,
# screenshots read back by ImageMagick and checked by regions. Where to press comes from the layout
# helper, which builds the same scene at the same window size.
#
#   play.sh GAME LAYOUT OUT_DIR
#
# The road is the list of steps at the bottom, one a line:
#   see SCREEN SECONDS     wait until the window shows SCREEN (see screen_*)
#   shot NAME              keep the last screenshot as OUT_DIR/NAME.png
#   ink CONTROL W H        something is drawn in the W x H box at CONTROL (a new screenshot)
#   press CONTROL          press and release on CONTROL
#   drag FROM TO           press on FROM, move there in steps, release on TO
#   key KEY                press and release a key (xdotool's key names)
#   sound SECONDS          the recorded audio is not silence within SECONDS
#   exits CODE SECONDS     the game ends by itself with CODE within SECONDS
#   saved                  the save file is in the data folder
# A CONTROL is Screen:Object, as the layout helper takes it.
set -euo pipefail

GAME=${1:?game} LAYOUT=${2:?layout helper} OUT=${3:?output folder}
SIZE=540x960

fail() {
  echo "window test: $*" >&2
  exit 1
}

for tool in Xvfb xdotool import convert cmp; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps installs it)"
done
# On a display of its own, whatever display the caller has.
if [ -z "${ORVANTA_WINDOW_TEST_DISPLAY:-}" ]; then
  ORVANTA_WINDOW_TEST_DISPLAY=1 exec "$(dirname "$0")/with-xvfb" "$SIZE" "$0" "$@"
fi

mkdir -p "$OUT"
work=$(mktemp -d "${TMPDIR:-/tmp}/orvanta-window-XXXXXX")
game_pid=""
cleanup() {
  if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# ---- the game ----

start_game() {
  mkdir -p "$work/home"
  HOME="$work/home" XDG_DATA_HOME="$work/home/data" \
    SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software \
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/audio.raw" \
    "$GAME" >"$work/game.log" 2>&1 &
  game_pid=$!
  window=$(timeout 20 xdotool search --sync --name '^ORVANTA$' | head -1) || true
  [ -n "$window" ] || fail "the game opened no window: $(cat "$work/game.log")"
}

# ---- what the window shows ----

shoot() {
  import -window "$window" "$work/shot.png" 2>/dev/null || return 1
}

# "r g b deviation" of a box ("x y w h") of the last screenshot, each 0..1.
region() {
  local x y w h
  read -r x y w h <<<"$1"
  convert "$work/shot.png" -crop "${w}x${h}+${x}+${y}" +repage \
    -format '%[fx:mean.r] %[fx:mean.g] %[fx:mean.b] %[fx:standard_deviation]' info:
}

# The box of W x H centred on a control.
control_box() {
  local at=${centre[$1]:?no centre for $1} w=$2 h=$3
  echo "$((${at% *} - w / 2)) $((${at#* } - h / 2)) $w $h"
}

# Is the expression true for the values r g b d of a region?
holds() {
  local values=$1 test=$2
  awk -v v="$values" "BEGIN { split(v, a, \" \"); r = a[1]; g = a[2]; b = a[3]; d = a[4]; exit !($test) }"
}

# The screens as the window shows them: each true when the last screenshot is it.
screen_Loading() {
  # Not black, under a night sky.
  holds "$(region "0 0 540 960")" 'r + g + b > 0.3' &&
    holds "$(region "0 0 540 40")" 'b < 0.4'
}
screen_MainMenu() {
  # The day sky of the menu's backdrop.
  holds "$(region "0 0 540 120")" 'b > 0.6 && r < 0.6'
}

# ---- the steps ----

step_see() {
  local screen=$1 seconds=$2 deadline
  deadline=$((SECONDS + seconds))
  while ((SECONDS <= deadline)); do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended while waiting for $screen: $(cat "$work/game.log")"
    if shoot && "screen_$screen"; then return 0; fi
    sleep 0.2
  done
  cp "$work/shot.png" "$OUT/not-$screen.png" 2>/dev/null || true
  fail "no $screen screen within $seconds s (the last screenshot is $OUT/not-$screen.png)"
}

step_shot() { cp "$work/shot.png" "$OUT/$1.png"; }

# Pictures fade in, so the box is looked at again for a while.
step_ink() {
  local values="" deadline=$((SECONDS + 5))
  while ((SECONDS <= deadline)); do
    shoot && values=$(region "$(control_box "$1" "$2" "$3")") && holds "$values" 'd > 0.12' && return 0
    sleep 0.2
  done
  fail "nothing drawn at $1 (r g b deviation: $values)"
}

point_at() {
  local at=${centre[$1]:?no centre for $1}
  xdotool mousemove --window "$window" "${at% *}" "${at#* }"
}

step_press() {
  point_at "$1"
  sleep 0.1
  xdotool mousedown 1
  sleep 0.1
  xdotool mouseup 1
  sleep 0.2
}

step_drag() {
  local from=${centre[$1]:?no centre for $1} to=${centre[$2]:?no centre for $2}
  local x0=${from% *} y0=${from#* } x1=${to% *} y1=${to#* } i
  point_at "$1"
  sleep 0.1
  xdotool mousedown 1
  for i in $(seq 1 10); do
    sleep 0.05
    xdotool mousemove --window "$window" $((x0 + (x1 - x0) * i / 10)) $((y0 + (y1 - y0) * i / 10))
  done
  sleep 0.1
  xdotool mouseup 1
  sleep 0.2
}

step_key() {
  xdotool windowfocus "$window" 2>/dev/null || true
  xdotool key "$1"
  sleep 0.2
}

# The disk driver writes as the sound plays, so the file is read until it
# holds something other than zeros.
step_sound() {
  local seconds=$1 deadline size=0
  deadline=$((SECONDS + seconds))
  while ((SECONDS <= deadline)); do
    size=$(stat -c %s "$work/audio.raw" 2>/dev/null || echo 0)
    if ((size > 0)) && ! cmp -s -n "$size" "$work/audio.raw" /dev/zero; then return 0; fi
    sleep 0.2
  done
  fail "the recorded audio is silence after $seconds s ($size bytes, all zeros)"
}

step_exits() {
  local code=$1 seconds=$2 deadline status=0
  deadline=$((SECONDS + seconds))
  while kill -0 "$game_pid" 2>/dev/null; do
    ((SECONDS <= deadline)) || fail "the game was still running $seconds s later"
    sleep 0.1
  done
  wait "$game_pid" || status=$?
  game_pid=""
  ((status == code)) || fail "the game ended with $status, not $code: $(cat "$work/game.log")"
}

step_saved() {
  [ -s "$work/home/data/orvanta/save.xml" ] || fail "no save file in the data folder"
}

play() {
  local steps controls=() line verb args word name x y
  steps=$(cat)
  while read -r verb args; do
    for word in $args; do [[ $word == *:* ]] && controls+=("$word"); done
  done <<<"$steps"
  declare -gA centre=()
  if ((${#controls[@]})); then
    local where
    where=$("$LAYOUT" "$SIZE" "${controls[@]}") || fail "the layout helper could not place ${controls[*]}"
    while read -r name x y; do centre[$name]="$x $y"; done <<<"$where"
  fi
  start_game
  while read -r line; do
    [ -n "$line" ] || continue
    read -r verb args <<<"$line"
    echo "window test: $line"
    # shellcheck disable=SC2086
    "step_$verb" $args
  done <<<"$steps"
}

play <<'STEPS'
see Loading 20
ink Loading:Logo 400 120
shot loading
see MainMenu 60
shot main-menu
sound 5
key Escape
exits 0 10
STEPS
