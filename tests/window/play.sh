#!/usr/bin/env bash
# Plays the built game in a real X window as a person would: a virtual X
# display of its own (with-xvfb), a fresh data folder, SDL's software
# renderer and its disk audio driver, the mouse and keys through xdotool,
# screenshots read back by ImageMagick and checked by regions. Where to press comes from the layout
# helper, which builds the same scene at the same window size; what the board holds comes from the
# game's own save, which it writes at the start of each of the player's turns, through the reader.
#
#   play.sh GAME LAYOUT READER OUT_DIR
#
# The road is the list of steps at the bottom, one a line:
#   see SCREEN SECONDS     wait until the window shows SCREEN (see screen_*)
#   shot NAME              keep the last screenshot as OUT_DIR/NAME.png
#   ink CONTROL W H        something is drawn in the W x H box at CONTROL (a new screenshot)
#   press CONTROL          press and release on CONTROL
#   drag FROM TO           press on FROM, move there in steps, release on TO
#   tutorial SECONDS       play the tutorial battle to its win by drags and presses
#   key KEY                press and release a key (xdotool's key names)
#   sound SECONDS          the audio recorded since the last win (or the start) is not silence
#                          within SECONDS
#   keep CONTROL W H       remember the W x H box at CONTROL (a new screenshot)
#   changed CONTROL W H    the box at CONTROL looks other than when kept
#   exits CODE SECONDS     the game ends by itself with CODE within SECONDS
#   second                 a second copy started on the same data folder says in one line that the
#                          game is already running and exits with 1; the first plays on
#   saved                  the save file is in the data folder
#   trained                the save file reads back with the tutorial done
# A CONTROL is Screen:Object, as the layout helper takes it.
set -euo pipefail

GAME=${1:?game} LAYOUT=${2:?layout helper} READER=${3:?save reader} OUT=${4:?output folder}
SIZE=540x960
ROAD="window test"
# The board's columns and rows.
GRID_X=5 GRID_Y=6

# shellcheck source=tests/window/lib.sh
source "$(dirname "$0")/lib.sh"
need_tools Xvfb xdotool import convert compare cmp md5sum
own_display "$@"
begin_road

# ---- what the window shows ----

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
  # The day sky of the menu's backdrop, without a green button at the bottom.
  holds "$(region "0 0 540 120")" 'b > 0.6 && r < 0.6' && ! screen_Career && ! screen_CareerResult
}
# A 20 x 20 box of the green of a big button, at DX from CONTROL's centre.
green_beside() {
  local at=${centre[$1]:?no centre for $1}
  holds "$(region "$((${at% *} + $2 - 10)) $((${at#* } - 10)) 20 20")" 'g > 0.5 && g > r + 0.2 && g > b + 0.1'
}
# The career's one green button in the middle; the result's is off to the right.
screen_Career() {
  green_beside Career:StartMission -90 && ! green_beside FinishScreenCareer:Next 95
}
screen_CareerResult() {
  green_beside FinishScreenCareer:Next 95 && ! green_beside Career:StartMission -90
}
screen_Map() {
  # The grass of the board under the dark band of the battle's HUD.
  holds "$(region "$(control_box 'Map:Cell(2,2)' 300 60)")" 'g > r && g > b && g > 0.35' &&
    holds "$(region "0 0 540 30")" 'r + g + b < 1.2'
}
# The turn button's blue skip arrow (red while the turn cannot be skipped).
screen_SkipOffered() {
  holds "$(region "$(control_box Map:Skip 60 60)")" 'b > r + 0.2'
}
# A dialog's dark panel over the board.
screen_UnitInfo() {
  holds "$(region "$(control_box 'Map:Cell(2,2)' 300 40)")" 'b > g && r + g + b < 1.2'
}
# The task's message by its close button, the white cross on blue, whose
# panel is see-through while units stand in the board's upper half.
screen_TutorialMessage() {
  holds "$(region "$(control_box Dialogs:TutorialMessage/Close 24 24)")" 'b > r + 0.05 && d > 0.25'
}

# ---- the steps ----

# True when the window shows SCREEN within SECONDS.
seen() {
  local screen=$1 seconds=$2 deadline
  deadline=$((SECONDS + seconds))
  while ((SECONDS <= deadline)); do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended while waiting for $screen: $(cat "$work/game.log")"
    if shoot && "screen_$screen"; then return 0; fi
    sleep 0.2
  done
  return 1
}

# True when the window no longer shows SCREEN within SECONDS.
gone() {
  local screen=$1 deadline=$((SECONDS + $2))
  while ((SECONDS <= deadline)); do
    shoot && ! "screen_$screen" && return 0
    sleep 0.2
  done
  return 1
}

step_see() {
  local screen=$1 seconds=$2
  seen "$screen" "$seconds" && return 0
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
# holds something other than zeros past where the last win began.
audio_from=0
step_sound() {
  audio_heard "$1" "$audio_from" ||
    fail "the recorded audio is silence after $1 s (bytes $audio_from on, all zeros)"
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

step_second() {
  local said status=0
  said=$(HOME="$work/home" XDG_DATA_HOME="$work/home/data" SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software \
    SDL_AUDIODRIVER=dummy timeout 20 "$GAME" 2>&1) || status=$?
  ((status == 1)) || fail "a second copy ended with $status, not 1: $said"
  [[ $said == "orvanta: the game is already running"* && $said != *$'\n'* ]] ||
    fail "a second copy did not say in one line that the game is running: $said"
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended when a second copy started: $(cat "$work/game.log")"
}

step_saved() {
  [ -s "$(save_file)" ] || fail "no save file in the data folder"
}

step_trained() {
  local answer
  answer=$("$READER" "$(save_file)" trained) || fail "the save file does not read back"
  [ "$answer" = "IsTrainFinished 1" ] || fail "the save file reads back with the tutorial not done ($answer)"
}

step_keep() {
  local deadline=$((SECONDS + 5))
  until shoot; do ((SECONDS <= deadline)) || fail "no screenshot"; sleep 0.2; done
  convert "$work/shot.png" -crop "$(control_box "$1" "$2" "$3" | awk '{ print $3 "x" $4 "+" $1 "+" $2 }')" +repage \
    "$work/kept.png"
}

step_changed() {
  local deadline=$((SECONDS + 5)) box differing=0
  box=$(control_box "$1" "$2" "$3" | awk '{ print $3 "x" $4 "+" $1 "+" $2 }')
  while ((SECONDS <= deadline)); do
    if shoot; then
      convert "$work/shot.png" -crop "$box" +repage "$work/now.png"
      differing=$(compare -metric AE -fuzz 10% "$work/kept.png" "$work/now.png" null: 2>&1 || true)
      ((${differing%.*} > ${2} * ${3} / 50)) && return 0
    fi
    sleep 0.2
  done
  fail "the box at $1 still looks as it did ($differing pixels differ)"
}

# ---- the tutorial, played from the saved board ----

# Waits at most $2 seconds until the game has saved over the file whose
# checksum was $1: the opponent's turn is over and the player's has begun.
next_turn() {
  local before=$1 deadline=$((SECONDS + $2))
  while ((SECONDS <= deadline)); do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended during the tutorial: $(cat "$work/game.log")"
    [ "$(md5sum <"$(save_file)")" != "$before" ] && return 0
    sleep 0.2
  done
  return 1
}

# The task's message lies over the board's top row: it is closed first.
uncover_top_row() {
  local row
  for row in "$@"; do
    if ((row == GRID_Y - 1)) && shoot && screen_TutorialMessage; then
      step_press Dialogs:TutorialMessage/Close
      return
    fi
  done
}

# Each turn's action comes from the reader, for the step the game is at: a
# step is done when the game saves after its action (the player's next turn
# begins), however late; an action the game did not take is tried again.
step_tutorial() {
  local seconds=$1 deadline step=0 action verb x0 y0 x1 y1 acted_on="" now
  deadline=$((SECONDS + seconds))
  while ((SECONDS <= deadline)); do
    now=$(md5sum <"$(save_file)")
    if [ -n "$acted_on" ] && [ "$now" != "$acted_on" ] && ((step < 9)); then step=$((step + 1)); fi
    acted_on=""
    action=$("$READER" "$(save_file)" next "$step") || fail "the save file does not read back in step $step"
    echo "window test:   step $step$( ((step == 9)) && echo ' or 10'): $action"
    read -r verb x0 y0 x1 y1 <<<"$action"
    case $verb in
      done)
        audio_from=$(stat -c %s "$work/audio.raw" 2>/dev/null || echo 0)
        return 0
        ;;
      new) step_drag Map:NewUnitSlot "Map:Cell($x0,$y0)" ;;
      drag)
        uncover_top_row "$y0" "$y1"
        step_drag "Map:Cell($x0,$y0)" "Map:Cell($x1,$y1)"
        ;;
      tap)
        # The unit's information opens on a tap and counts when it is closed;
        # the turn goes on.
        uncover_top_row "$y0"
        step_press "Map:Cell($x0,$y0)"
        if seen UnitInfo 5; then
          step_press Dialogs:UnitInfo/Close
          gone UnitInfo 5 && step=3
        fi
        continue
        ;;
      skip)
        # The turn button offers the skip once the step allows it.
        seen SkipOffered 5 || continue
        step_press Map:Skip
        ;;
      *) fail "step $step offers nothing to do on the saved board ($action)" ;;
    esac
    acted_on=$now
    next_turn "$now" 12 || true
    sleep 0.3
  done
  cp "$work/shot.png" "$OUT/tutorial-not-won.png" 2>/dev/null || true
  fail "the tutorial was not won within $seconds s (at step $step; the last screenshot is $OUT/tutorial-not-won.png)"
}

play() {
  local steps controls=() line verb args word name x y
  steps=$(cat)
  while read -r verb args; do
    for word in $args; do [[ $word == *:* ]] && controls+=("$word"); done
  done <<<"$steps"
  # What the looks of the screens and the tutorial's moves need.
  controls+=(Career:StartMission FinishScreenCareer:Next Map:NewUnitSlot Map:Skip Dialogs:UnitInfo/Close Dialogs:TutorialMessage/Close)
  for ((x = 0; x < GRID_X; x++)); do
    for ((y = 0; y < GRID_Y; y++)); do controls+=("Map:Cell($x,$y)"); done
  done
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
second
press MainMenu:Career
see Career 10
shot career
press Career:StartMission
see Map 20
see TutorialMessage 10
shot tutorial
tutorial 150
sound 5
see CareerResult 30
shot career-result
press FinishScreenCareer:Menu
see MainMenu 10
keep MainMenu:Language 120 40
press MainMenu:LangNext
changed MainMenu:Language 120 40
shot main-menu-russian
key Escape
exits 0 10
trained
STEPS
