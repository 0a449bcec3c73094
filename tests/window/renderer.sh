#!/usr/bin/env bash
# The game's first line says which renderer draws and why. On a virtual X
# display there is no GPU driver: whatever OpenGL it offers is a software
# rasteriser (or there is none), so the game draws with SDL's software
# renderer by itself; SDL_RENDER_DRIVER still decides when it is set.
#
#   renderer.sh GAME
set -euo pipefail

GAME=${1:?game}
if [ -z "${ORVANTA_RENDERER_TEST_DISPLAY:-}" ]; then
  ORVANTA_RENDERER_TEST_DISPLAY=1 exec "$(dirname "$0")/with-xvfb" 540x960 "$0" "$@"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/orvanta-renderer-XXXXXX")
game_pid=""
cleanup() {
  if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The first line the game says with SDL_RENDER_DRIVER set to $1 (none when
# empty); beside it in $work/gl whether the game loaded an OpenGL driver then.
first_line() {
  local asked=$1 line=""
  rm -rf "$work/home" && mkdir -p "$work/home"
  if [ -n "$asked" ]; then export SDL_RENDER_DRIVER=$asked; else unset SDL_RENDER_DRIVER; fi
  HOME="$work/home" XDG_DATA_HOME="$work/home/data" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
    "$GAME" >"$work/game.log" 2>&1 &
  game_pid=$!
  for _ in $(seq 200); do
    line=$(head -1 "$work/game.log")
    [ -n "$line" ] && break
    sleep 0.1
  done
  grep -cE '_dri\.so|libgallium|libLLVM' "/proc/$game_pid/maps" >"$work/gl" || true
  kill "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
  echo "$line"
}

fail() {
  echo "renderer test: $*" >&2
  exit 1
}

said=$(first_line "")
echo "renderer test: by itself: $said"
[[ $said == "renderer: software ("*"rasteriser"*")" || $said == "renderer: software (no accelerated renderer"*")" ]] ||
  fail "without a GPU driver the game should draw in software and say why, not: $said"
# It learns what OpenGL would be without loading it: a driver loaded only to
# be found a software rasteriser stays in the game's memory for good.
[ "$(cat "$work/gl")" = 0 ] || fail "the game loaded an OpenGL driver it does not draw with"

said=$(first_line software)
echo "renderer test: asked for software: $said"
[[ $said == "renderer: software (SDL_RENDER_DRIVER asks for it)" ]] || fail "asked for software: $said"
