#!/usr/bin/env bash
# Plays a Training battle of each mode in the built game in a real X window,
# chosen page by page from the main menu and played by the mouse as a person
# plays it: drags at three speeds (2, 5 and 20 moves between the press and the
# release) that start in the middle and near each edge of the new-unit slot
# and of the unit's cell, and taps that open a unit's information and close it.
# After every action the window is looked at, against pictures the same run
# took, never against colours:
#   - whenever the energy bar is full, the slot shows its figure as it did
#     when the battle began;
#   - a moved unit is drawn on its new cell and no longer on its old one;
#   - a bought unit stands where it was dropped;
#   - every cell without a unit that holds what it held when the battle began
#     looks as it looked then, and the slot's figure is back in the slot, so
#     nothing held is left in front of the board.
# What the board holds comes from the game's save (written at the start of
# each of the player's turns) through the reader; where to press, from the
# layout helper. The screenshots stay in OUT_DIR.
#
#   battles.sh GAME LAYOUT READER OUT_DIR [ACTIONS]
#
# ACTIONS is how many actions each battle is played for, unless it ends first;
# with DEBUG_LOOKS set every comparison of looks is printed with its value
# (how ALIKE and UNLIKE below were chosen).
set -euo pipefail

GAME=${1:?game} LAYOUT=${2:?layout helper} READER=${3:?save reader} OUT=${4:?output folder}
ACTIONS=${5:-6}
SIZE=540x960
ROAD="window battles"
GRID_X=5 GRID_Y=6
# The modes in the order the mode page offers them, with their numbers.
MODES=(Survival OilCapture Tactics Towns Science)
MODE_NUMBERS=(1 2 3 4 5)
SPEEDS=(2 5 20)
STARTS=(middle top right bottom left)

# How unlike two looks may be and still be the same picture (a unit breathing,
# a plane hovering), and how unlike two fine looks must be to show a unit
# come or gone.
ALIKE=0.16
UNLIKE=0.22

# shellcheck source=tests/window/lib.sh
source "$(dirname "$0")/lib.sh"
need_tools Xvfb xdotool import convert md5sum awk cmp
own_display "$@"
begin_road

# ---- looks: small thumbnails of boxes of the window ----

# look NAME "x y w h" [NAME BOX ...]: 12 x 12 thumbnails of boxes of the
# last screenshot, kept under the names; finer for a name ending in -fine
# (16 x 16), and for whole, the whole window (24 x 40).
look() {
  local args=() name x y w h size
  mkdir -p "$work/look"
  while (($#)); do
    name=$1
    read -r x y w h <<<"$2"
    shift 2
    case $name in
      whole) size='24x40!' ;;
      *-fine) size='16x16!' ;;
      *) size='12x12!' ;;
    esac
    args+=('(' +clone -crop "${w}x${h}+${x}+${y}" +repage -resize "$size" -depth 8 -compress none
      -write "ppm:$work/look/$name.ppm" +delete ')')
  done
  convert "$work/shot.png" -alpha off "${args[@]}" null:
}

# keep NAME AS: remember a look under another name.
keep() { cp "$work/look/$1.ppm" "$work/look/$2.ppm"; }
known() { [ -e "$work/look/$1.ppm" ]; }

# How unlike looks are, A1 B1 [A2 B2 ...], one line each, 0 to 1, the
# difference of a pixel being its three samples' mean difference. By
# LOOK_METRIC:
#   near (the default): the largest difference between a pixel of one and
#     the nearest in colour of the other's pixels around it, either way.
#     Something drawn over a part of a box shows in some pixel, however small
#     the rest of the box keeps it; a figure that hovers a few pixels does not.
#   max: the largest difference of two pixels at the same place, for a
#     picture that stays put but may hide in colours like its own nearby.
#   mean: the mean difference, for how much of a box is covered.
unlike() {
  local files=()
  while (($#)); do
    files+=("$work/look/$1.ppm" "$work/look/$2.ppm")
    shift 2
  done
  awk -v metric="${LOOK_METRIC:-near}" '
       function dist(f, p, g, q,   c, s, d) {
         s = 0
         for (c = 0; c < 3; c++) { d = v[f, p * 3 + c] - v[g, q * 3 + c]; s += d < 0 ? -d : d }
         return s / 3 / 255 }
       function done(   f, g, x, y, dx, dy, X, Y, r, best, d, m, sum) {
         m = 0; sum = 0; r = metric == "near" ? 1 : 0
         for (f = 1; f <= 2; f++) {
           g = 3 - f
           for (y = 0; y < H; y++) for (x = 0; x < W; x++) {
             best = 1
             for (dy = -r; dy <= r; dy++) for (dx = -r; dx <= r; dx++) {
               X = x + dx; Y = y + dy
               if (X < 0 || Y < 0 || X >= W || Y >= H) continue
               d = dist(f, y * W + x, g, Y * W + X)
               if (d < best) best = d }
             sum += best
             if (best > m) m = best } }
         printf "%.4f\n", metric == "mean" ? sum / (2 * W * H) : m }
       FNR == 1 { if (file == 2) done(); file = file % 2 + 1; n = 0 }
       { for (i = 1; i <= NF; i++) {
           n++
           if (n == 2) W = $i; else if (n == 3) H = $i; else if (n > 4) v[file, n - 5] = $i } }
       END { done() }' "${files[@]}"
}
# True when looks A and B are alike within T (default ALIKE).
alike() {
  local d
  d=$(unlike "$1" "$2")
  [ -z "${DEBUG_LOOKS:-}" ] || echo "    look $1 $2 $d ${LOOK_METRIC:-near} (${FUNCNAME[1]})" >&2
  awk -v a="$d" -v b="${3:-$ALIKE}" 'BEGIN { exit !(a < b) }'
}

# Waits until the window stands still: fades over, glides landed, labels gone
# (two screenshots 0.2 s apart alike). At most $1 seconds.
settle() {
  local deadline=$((SECONDS + ${1:-10}))
  shoot && look whole "0 0 540 960" && keep whole was
  while ((SECONDS <= deadline)); do
    sleep 0.2
    shoot || continue
    look whole "0 0 540 960"
    alike whole was 0.05 && return 0
    keep whole was
  done
  return 1
}

# Presses CONTROL, then waits until the window stands still again.
press_on() {
  step_press "$1"
  sleep 0.3
  settle 10 || true
}

# Presses CONTROL until the window shows something else: a screen still
# loading or fading in takes no press. At most $2 tries.
press_until_changed() {
  local control=$1 tries=$2 t deadline
  for ((t = 0; t < tries; t++)); do
    settle 10 || true
    shoot && look whole "0 0 540 960" && keep whole before
    step_press "$control"
    deadline=$((SECONDS + 3))
    while ((SECONDS <= deadline)); do
      if shoot && look whole "0 0 540 960" && ! alike whole before 0.2; then
        settle 10 || true
        return 0
      fi
      sleep 0.2
    done
  done
  fail "pressing $control changed nothing on the screen"
}

keep_shot() { cp "$work/shot.png" "$OUT/$1.png"; }

# ---- where things are ----

declare -A centre=() rect=()
locate() {
  local centres=(MainMenu:Training SelectRace:PlayerPage/Choose SelectRace:EnemyPage/Choose SelectRace:ModePage/Next
    SelectRace:ModePage/Choose SelectRace:DifficultyPage/Prev SelectRace:DifficultyPage/Start Map:Menu Map:Skip
    Dialogs:UnitInfo/Close Dialogs:Question/Close Finish:Menu)
  local rects=(Map:NewUnitSlot Map:Energy/Bar) name x y w h
  for ((x = 0; x < GRID_X; x++)); do
    for ((y = 0; y < GRID_Y; y++)); do rects+=("Map:Cell($x,$y)"); done
  done
  while read -r name x y; do centre[$name]="$x $y"; done < <("$LAYOUT" "$SIZE" "${centres[@]}")
  while read -r name x y w h; do rect[$name]="$x $y $w $h"; done < <("$LAYOUT" --rect "$SIZE" "${rects[@]}")
  ((${#centre[@]} == ${#centres[@]} && ${#rect[@]} == ${#rects[@]})) || fail "the layout helper placed not every control"
}

cell_box() { echo "${rect[Map:Cell($1,$2)]}"; }
# The part of a cell that is looked at: a tenth in from each edge, where a
# neighbour's power plate does not reach.
cell_inside() {
  local x y w h
  read -r x y w h <<<"$(cell_box "$1" "$2")"
  echo "$((x + w / 10)) $((y + h / 10)) $((w - w / 5)) $((h - h / 5))"
}

# A point of a box: its middle, or near one of its edges (a tenth in).
point_of() {
  local x y w h
  read -r x y w h <<<"$1"
  case $2 in
    middle) echo "$((x + w / 2)) $((y + h / 2))" ;;
    top) echo "$((x + w / 2)) $((y + h / 10))" ;;
    bottom) echo "$((x + w / 2)) $((y + h - h / 10))" ;;
    left) echo "$((x + w / 10)) $((y + h / 2))" ;;
    right) echo "$((x + w - w / 10)) $((y + h / 2))" ;;
  esac
}

# ---- the mouse ----

# gesture FROM TO MOVES: pressed at FROM ("x y"), MOVES moves to TO and the
# release right after the last: a flick over a few frames for 2 and 5 moves,
# a slow drag for 20.
gesture() {
  local x0 y0 x1 y1 moves=$3 pause i chain=()
  read -r x0 y0 <<<"$1"
  read -r x1 y1 <<<"$2"
  case $moves in
    2) pause=0.03 ;;
    5) pause=0.015 ;;
    *) pause=0.03 ;;
  esac
  chain=(mousemove --window "$window" "$x0" "$y0" sleep 0.1 mousedown 1)
  for ((i = 1; i <= moves; i++)); do
    chain+=(sleep "$pause" mousemove --window "$window" $((x0 + (x1 - x0) * i / moves)) $((y0 + (y1 - y0) * i / moves)))
  done
  chain+=(mouseup 1)
  xdotool "${chain[@]}"
}

tap() {
  local x y
  read -r x y <<<"$1"
  xdotool mousemove --window "$window" "$x" "$y" sleep 0.1 mousedown 1 sleep 0.05 mouseup 1
}

# The mouse off the board, resting where pressing would do nothing.
mouse_aside() { xdotool mousemove --window "$window" 270 950; }

# ---- the saved battle ----

# read_board [N]: the battle, each cell's word and, with N, the road's Nth
# action (in `action`).
declare -A word=()
battle_state=0 battle_mode=0 energy=0 energy_max=0 new_units=0 sciences=0 action=""
read_board() {
  local out kind rest x y w
  out=$("$READER" "$(save_file)" board ${1:+"$1"}) || fail "the save file does not read back"
  action=""
  while read -r kind rest; do
    case $kind in
      battle) read -r battle_state battle_mode energy energy_max new_units sciences <<<"$rest" ;;
      cell)
        read -r x y w <<<"$rest"
        word[$x,$y]=$w
        ;;
      *) action="$kind $rest" ;;
    esac
  done <<<"$out"
}

saved_sum() {
  if [ -e "$(save_file)" ]; then md5sum <"$(save_file)"; else echo none; fi
}

# Waits at most $2 seconds until the game has saved over the file whose
# checksum was $1: the opponent's turn is over and the player's has begun, or
# the battle is over.
next_save() {
  local before=$1 deadline=$((SECONDS + $2))
  while ((SECONDS <= deadline)); do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended during the battle: $(cat "$work/game.log")"
    [ "$(saved_sum)" != "$before" ] && return 0
    sleep 0.2
  done
  return 1
}

# ---- what every turn must look like ----

# Looks at every cell, the slot and the energy bar of the last screenshot.
look_at_board() {
  local args=() x y
  for ((x = 0; x < GRID_X; x++)); do
    for ((y = 0; y < GRID_Y; y++)); do args+=("cell-$x-$y" "$(cell_inside "$x" "$y")"); done
  done
  args+=(slot-fine "${rect[Map:NewUnitSlot]}" bar "${rect[Map:Energy/Bar]}")
  look "${args[@]}"
}

# The name a cell's look is kept under for what it holds now.
held_look() { echo "held-$1-$2-$(echo "${word[$1,$2]}" | tr '/' '_')"; }

# The board as the save has it, against the looks the battle began with:
# every cell with no unit that holds what it held then looks as it looked
# then, so nothing held is left over the board; the slot shows its figure
# as at the start whenever the energy is full, and as after the first
# purchase while it is not. A look unlike its kept one is looked at again
# for a while: a bonus bumps now and then, and the labels of a fight rise
# and fade over the cells for five seconds; what is left over the board
# stays. The cells are looked at a tenth in from their edges, where their
# neighbours' power plates do not reach.
check_turn() {
  local what=$1 x y name try failed=""
  local cells=() cells_are=() hud=() hud_is=()
  settle 10 || true
  shoot
  look_at_board
  for ((x = 0; x < GRID_X; x++)); do
    for ((y = 0; y < GRID_Y; y++)); do
      name=$(held_look "$x" "$y")
      if [[ ${word[$x,$y]} == -* ]] && known "$name"; then
        cells+=("cell-$x-$y" "$name")
        cells_are+=("($x,$y) holding ${word[$x,$y]}")
      fi
    done
  done
  if ((new_units && energy >= energy_max)); then
    hud+=(slot-fine slot-full-fine bar bar-full)
    hud_is+=("the slot with the energy full (its figure as at the start)" "the energy bar full")
  elif ((new_units)) && known slot-spent-fine; then
    hud+=(slot-fine slot-spent-fine)
    hud_is+=("the slot with the energy short (its figure as after the first purchase)")
  fi
  for ((try = 1; try <= 20; try++)); do
    failed=""
    unlike_of cells cells_are near
    unlike_of hud hud_is max
    [ -n "$failed" ] || break
    ((try < 20)) || break
    sleep 0.3
    shoot
    look_at_board
  done
  if [ -n "$failed" ]; then
    keep_shot "$what-wrong"
    fail "after $what:$failed the screenshot is $OUT/$what-wrong.png"
  fi
  if ((new_units && energy < energy_max)) && ! known slot-spent-fine; then keep slot-fine slot-spent-fine; fi
}

# unlike_of PAIRS WHAT METRIC: the pairs of looks (an array's name) that are
# alike stay out of it, with what they show (another array's name); for the
# others, `failed` says what looks other than before.
unlike_of() {
  local -n pairs_of=$1 what_of=$2
  local left=() left_is=() i=0 d
  ((${#pairs_of[@]})) || return 0
  while read -r d; do
    [ -z "${DEBUG_LOOKS:-}" ] || echo "    look ${what_of[i]} $d $3" >&2
    if ! awk -v a="$d" -v b="$ALIKE" 'BEGIN { exit !(a < b) }'; then
      failed+=" ${what_of[i]} looks other than before ($d);"
      left+=("${pairs_of[2 * i]}" "${pairs_of[2 * i + 1]}")
      left_is+=("${what_of[i]}")
    fi
    i=$((i + 1))
  done < <(LOOK_METRIC=$3 unlike "${pairs_of[@]}")
  pairs_of=("${left[@]}")
  what_of=("${left_is[@]}")
}

# ---- a battle ----

modes_page_at=0 # the mode the mode page shows: it keeps the last one chosen

choose_battle() {
  local k=$1 i
  press_until_changed MainMenu:Training 20
  press_on SelectRace:PlayerPage/Choose
  press_on SelectRace:EnemyPage/Choose
  for ((i = modes_page_at; i < k; i++)); do
    step_press SelectRace:ModePage/Next
  done
  modes_page_at=$k
  press_on SelectRace:ModePage/Choose
  # Easy: the arrow back is gone once there.
  step_press SelectRace:DifficultyPage/Prev
  local before
  before=$(saved_sum)
  step_press SelectRace:DifficultyPage/Start
  next_save "$before" 20 || fail "no battle began after Start"
  read_board 1
  ((battle_mode == MODE_NUMBERS[k])) || fail "the battle chosen as ${MODES[k]} is of mode $battle_mode"
  ((battle_state == 1)) || fail "the new ${MODES[k]} battle is not the player's to play (state $battle_state)"
}

# The pictures the battle's checks compare with, taken before any gesture:
# the cells as they hold what they hold, the slot and the bar with the
# energy full. A cell is kept at rest: once two looks 0.3 s apart are alike
# (a bonus bumps for half a second in every two).
first_looks() {
  local x y at try left=()
  mouse_aside
  settle 10 || true
  shoot
  look_at_board
  keep slot-fine slot-full-fine
  keep bar bar-full
  for ((x = 0; x < GRID_X; x++)); do
    for ((y = 0; y < GRID_Y; y++)); do
      keep "cell-$x-$y" "was-$x-$y"
      left+=("$x $y")
    done
  done
  for ((try = 1; try <= 8 && ${#left[@]}; try++)); do
    sleep 0.3
    shoot
    look_at_board
    local pairs=() moving=() d i=0
    for at in "${left[@]}"; do
      read -r x y <<<"$at"
      pairs+=("cell-$x-$y" "was-$x-$y")
    done
    while read -r d; do
      read -r x y <<<"${left[i]}"
      if awk -v a="$d" 'BEGIN { exit !(a < 0.05) }' || ((try == 8)); then
        keep "cell-$x-$y" "$(held_look "$x" "$y")"
      else
        keep "cell-$x-$y" "was-$x-$y"
        moving+=("${left[i]}")
      fi
      i=$((i + 1))
    done < <(unlike "${pairs[@]}")
    left=("${moving[@]}")
  done
}

# A tap on one of the player's units: its information opens over the board,
# and the close button takes it away.
read_about_a_unit() {
  local name=$1 x y at=""
  for ((y = 0; y < GRID_Y; y++)); do
    for ((x = 0; x < GRID_X; x++)); do
      if [ -z "$at" ] && [[ ${word[$x,$y]} == h* ]]; then at="$x $y"; fi
    done
  done
  [ -n "$at" ] || return 0
  read -r x y <<<"$at"
  shoot
  look whole "0 0 540 960" && keep whole board-before
  tap "$(point_of "$(cell_box "$x" "$y")" middle)"
  local deadline=$((SECONDS + 4)) opened=0
  while ((SECONDS <= deadline)); do
    sleep 0.2
    shoot && look whole "0 0 540 960"
    if ! LOOK_METRIC=mean alike board-before whole 0.05; then opened=1; break; fi
  done
  ((opened)) || { keep_shot "$name-no-info"; fail "a tap on the unit at ($x,$y) opened nothing"; }
  settle 5 || true
  keep_shot "$name-info"
  step_press Dialogs:UnitInfo/Close
  mouse_aside
  deadline=$((SECONDS + 4))
  while ((SECONDS <= deadline)); do
    sleep 0.2
    shoot && look whole "0 0 540 960"
    if LOOK_METRIC=mean alike board-before whole 0.02; then
      # Its fade over: a dialog fading out still takes the presses on it.
      settle 5 || true
      return 0
    fi
  done
  keep_shot "$name-info-not-closed"
  fail "the unit's information did not close"
}

# The opponent's new science is told by a question over the board: closed.
close_news() {
  local before=$1
  ((sciences > before)) || return 0
  step_press Dialogs:Question/Close
  sleep 0.5
}

# Drags so far, from the slot and of units: each next one takes the next
# speed and the next place to start from, so that every speed starts from
# every place in the course of the road.
slot_drags=0 unit_drags=0

play_battle() {
  local k=$1 mode=${MODES[$1]} n verb x0 y0 x1 y1 kind name
  echo "$ROAD: a ${mode} battle"
  choose_battle "$k"
  rm -f "$work"/look/held-*.ppm "$work"/look/slot-*.ppm
  first_looks
  keep_shot "$mode-0-start"
  for ((n = 1; n <= ACTIONS; n++)); do
    ((battle_state == 1)) || break
    name="$mode-$n"
    if ((n % 3 == 1)); then read_about_a_unit "$name"; fi
    read -r verb x0 y0 x1 y1 kind <<<"$action"
    local speed start from to before_sum moved=0
    before_sum=$(saved_sum)
    shoot
    case $verb in
      new)
        speed=${SPEEDS[slot_drags % 3]} start=${STARTS[slot_drags % 5]}
        slot_drags=$((slot_drags + 1))
        from=$(point_of "${rect[Map:NewUnitSlot]}" "$start")
        to=$(point_of "$(cell_box "$x0" "$y0")" middle)
        name+="-new-unit-$speed-moves-from-the-slots-$start"
        look target-before-fine "$(cell_inside "$x0" "$y0")"
        ;;
      drag)
        speed=${SPEEDS[unit_drags % 3]} start=${STARTS[unit_drags % 5]}
        unit_drags=$((unit_drags + 1))
        from=$(point_of "$(cell_box "$x0" "$y0")" "$start")
        to=$(point_of "$(cell_box "$x1" "$y1")" middle)
        name+="-$kind-$speed-moves-from-the-cells-$start"
        look source-before-fine "$(cell_inside "$x0" "$y0")" target-before-fine "$(cell_inside "$x1" "$y1")"
        [ "$kind" = Move ] && moved=1
        ;;
      skip)
        name+="-skip"
        ;;
      *) fail "the reader offers nothing to do in the $mode battle ($verb)" ;;
    esac
    echo "$ROAD:   $name (at ${SECONDS} s)"
    local before_sciences=$sciences
    if [ "$verb" = skip ]; then
      step_press Map:Skip
    else
      gesture "$from" "$to" "$speed"
      mouse_aside
    fi
    if ((moved)); then
      # As soon as the game has had the release, before the opponent moves:
      # the unit stands on its new cell, not on its old one.
      local deadline=$((SECONDS + 2)) gone=0 come=0
      while ((SECONDS <= deadline)); do
        shoot
        look source-now-fine "$(cell_inside "$x0" "$y0")" target-now-fine "$(cell_inside "$x1" "$y1")"
        gone=0 come=0
        alike source-before-fine source-now-fine "$UNLIKE" || gone=1
        alike target-before-fine target-now-fine "$UNLIKE" || come=1
        ((gone && come)) && break
      done
      keep_shot "$name-dropped"
      ((gone)) || fail "after $name the unit is still drawn on ($x0,$y0) (the screenshot is $OUT/$name-dropped.png)"
      ((come)) || fail "after $name nothing is drawn on ($x1,$y1) (the screenshot is $OUT/$name-dropped.png)"
    fi
    if ! next_save "$before_sum" 30; then
      shoot && keep_shot "$name-not-taken"
      fail "$name was not taken: no turn followed (the screenshot is $OUT/$name-not-taken.png)"
    fi
    read_board $((n + 1))
    ((battle_state == 1)) || break
    close_news "$before_sciences"
    check_turn "$name"
    keep_shot "$name"
    if [ "$verb" = new ] && [[ ${word[$x0,$y0]} == h0* ]]; then
      look target-now-fine "$(cell_inside "$x0" "$y0")"
      alike target-before-fine target-now-fine "$UNLIKE" &&
        fail "after $name the bought unit is not drawn on ($x0,$y0) (the screenshot is $OUT/$name.png)"
    fi
  done
  if ((battle_state == 1)); then
    press_on Map:Menu
  else
    echo "$ROAD:   the battle is over"
    sleep 2.5
    press_until_changed Finish:Menu 5
  fi
}

locate
start_game
# The loading screen first: the music begins when the menu opens.
audio_heard 60 0 || fail "no music within 60 s: the menu never opened"
settle 10 || true
for ((k = 0; k < ${#MODES[@]}; k++)); do play_battle "$k"; done
kill "$game_pid" 2>/dev/null || true
wait "$game_pid" 2>/dev/null || true
game_pid=""
echo "$ROAD: ${#MODES[@]} battles played"
