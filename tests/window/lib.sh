# shellcheck shell=bash
# What the real-window roads share: the built game started in an X window on
# a display of its own (with-xvfb) with a fresh data folder, SDL's software
# renderer and its disk audio driver; screenshots; the mouse through xdotool;
# and the game's save file.
#
# A road sets GAME, OUT, SIZE and ROAD (how its messages begin), sources this
# file, calls own_display "$@" and then begin_road, and fills `centre`
# (Screen:Control -> "x y") from the layout helper before it presses anything.

# The last screenshot is kept beside the others as failed.png.
fail() {
  if [ -n "${work:-}" ] && [ -e "$work/shot.png" ]; then cp "$work/shot.png" "$OUT/failed.png" 2>/dev/null || true; fi
  echo "$ROAD: $*" >&2
  exit 1
}

need_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps installs it)"
  done
}

# On a display of its own, whatever display the caller has: the road runs
# again under with-xvfb.
own_display() {
  if [ -z "${ORVANTA_WINDOW_TEST_DISPLAY:-}" ]; then
    ORVANTA_WINDOW_TEST_DISPLAY=1 exec "$(dirname "$0")/with-xvfb" "${SIZE:?the road sets SIZE}" "$0" "$@"
  fi
}

# The output folder, and a work folder removed (the game stopped) at the end.
begin_road() {
  mkdir -p "$OUT"
  work=$(mktemp -d "${TMPDIR:-/tmp}/orvanta-window-XXXXXX")
  game_pid=""
  trap end_road EXIT
}
end_road() {
  if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  rm -rf "$work"
}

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

shoot() {
  import -window "$window" "$work/shot.png" 2>/dev/null || return 1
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

# True when the audio recorded past byte $2 holds something other than
# silence within $1 seconds (the disk driver writes as the sound plays).
audio_heard() {
  local deadline=$((SECONDS + $1)) from=$2 size
  while ((SECONDS <= deadline)); do
    size=$(stat -c %s "$work/audio.raw" 2>/dev/null || echo 0)
    if ((size > from)) && ! cmp -s -i "$from:0" -n $((size - from)) "$work/audio.raw" /dev/zero; then
      return 0
    fi
    sleep 0.2
  done
  return 1
}

save_file() { echo "$work/home/data/orvanta/save.xml"; }
