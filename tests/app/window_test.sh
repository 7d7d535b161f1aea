#!/usr/bin/env bash
# Usage: xvfb-run window_test.sh PROGRAM CASE
# Plays the real program in a real window, with the mouse and the keyboard, and reads the effect from its files.
set -euo pipefail
program=$1
scratch=$(mktemp -d)
export XDG_DATA_HOME=$scratch ALSOFT_DRIVERS=none LP_NUM_THREADS=2
data=$scratch/bluelight
game=
trap '[ -z "$game" ] || kill -9 "$game" 2>/dev/null || true; rm -rf "$scratch"' EXIT

fail() {
  echo "FAILED: $*"
  cat "$scratch/log"
  exit 1
}

launch() {
  local options=("$@")
  [ $# -gt 0 ] || options=(--size 640x360)
  "$program" "${options[@]}" >"$scratch/log" 2>&1 &
  game=$!
  window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Bluelight$') || fail "no window opened"
  xdotool windowfocus --sync "$window"
}

# until_true WHAT CHECK ACTION...: does what a player would, again and again, until the check holds.
until_true() {
  local what=$1 check=$2 deadline=$((SECONDS + 240))
  shift 2
  until eval "$check"; do
    [ $SECONDS -lt $deadline ] || fail "$what never happened"
    kill -0 "$game" 2>/dev/null || fail "the program ended before $what"
    "$@"
    sleep 0.4
  done
}

saved() { grep -qs "$1" "$data/preferences.json"; }
reported() { grep -qs "$1" "$data/analytics.jsonl"; }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

continue_and_accept() {
  xdotool key Return
  click 500 310
}

case_play() {
  launch
  # The dialog's button only lies under this click in the resized window.
  xdotool windowsize --sync "$window" 800 450
  until_true "the consent" "saved '\"consent_choice\": 1'" continue_and_accept
  until_true "entering the headquarters" "reported policestation" xdotool key Return
  kill -TERM "$game"
  wait "$game" || fail "SIGTERM was not a clean quit"
  game=
  saved ZAVAdvertData || fail "quitting did not save"
  grep -q '^warning: there is no sound device' "$scratch/log" || fail "the missing sound device was not mentioned"
  ! grep -q '^error' "$scratch/log" || fail "an error was logged"
}

# On the welcome screen nothing saves but a pause.
case_focus() {
  launch
  local desktop
  desktop=$(xdotool search --maxdepth 0 --name '')
  until_true "the services' start" "grep -q 'ZAV Init' '$scratch/log'" true
  ! saved ZAVAdvertData || fail "it saved before losing the focus"
  xdotool windowfocus "$desktop"
  until_true "the save on a pause" "saved ZAVAdvertData" true
}

# Each launch saves as it enters the world and whenever it is paused, and is killed somewhere among those saves.
case_kill() {
  local earned=('"coins": 1234' '"stars": 7' '"vehicle-101": 1') key round
  mkdir -p "$data"
  (IFS=,; echo "{\"consent_choice\": 1, \"police-tuto\": 9, ${earned[*]}}") >"$data/preferences.json"
  for round in $(seq "${KILLS:-3}"); do
    rm -f "$data/analytics.jsonl"
    launch
    until_true "entering the world" "reported freeflight" xdotool key Return
    for _ in $(seq $((RANDOM % 4))); do xdotool keydown w sleep 0.3 keyup w key Escape sleep 0.2 key Escape; done
    sleep "0.$((RANDOM % 100))"
    kill -9 "$game"
    wait "$game" 2>/dev/null || true
    game=
    for key in "${earned[@]}"; do saved "$key" || fail "kill $round lost $key"; done
    ! grep -q damaged "$scratch/log" || fail "kill $((round - 1)) damaged the saved game"
  done
  saved firebase_user_id || fail "the game never saved"
}

# Even a desktop without a window manager is filled, and a missing sound card is only our own warning.
case_fullscreen() {
  ALSOFT_DRIVERS=alsa launch --fullscreen
  local desktop
  desktop=$(xdotool getdisplaygeometry | tr ' ' x)
  until_true "filling the desktop" '[ "$(xdotool getwindowgeometry --shell "$window" | grep -E "^(WIDTH|HEIGHT)=" |
    cut -d= -f2 | paste -sd x)" = "$desktop" ]' true
  until_true "the services' start" "grep -q 'ZAV Init' '$scratch/log'" true
  ! grep -q '^ALSA\|^AL lib' "$scratch/log" || fail "the sound libraries spoke for themselves"
}

case_options() {
  : >"$scratch/log"
  "$program" --version | grep -q '^Bluelight [0-9]' || fail "--version"
  "$program" --help | grep -q -- --data-dir || fail "--help"
  ! "$program" --size 12 2>/dev/null || fail "a bad size was taken"
  local runtime
  for runtime in XDG_RUNTIME_DIR="$scratch" "-u XDG_RUNTIME_DIR"; do
    # shellcheck disable=SC2086
    ! env -u DISPLAY -u WAYLAND_DISPLAY $runtime "$program" 2>"$scratch/log" || fail "it ran without a display"
    [ "$(cat "$scratch/log")" = "error: there is no display to open a window on" ] || fail "no display needs one clear line"
  done
}

"case_$2"
