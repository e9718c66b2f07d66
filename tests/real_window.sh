#!/usr/bin/env bash
# Plays an installed copy of the program with real clicks, and watches the screen and the sound.
# Usage: scripts/on-desktop tests/real_window.sh BUILD_FOLDER
set -euo pipefail

scratch=$(mktemp -d)
trap 'jobs -p | xargs -r kill -KILL; rm -rf "$scratch"' EXIT
cmake --install "$1" --prefix "$scratch/installed" >/dev/null
folder="$scratch/морской бой"
mv "$scratch/installed" "$folder"
cd /

unset WAYLAND_DISPLAY XDG_SESSION_TYPE
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$scratch/sound.raw"

# Windows are told apart by their size; the prompts' size depends on the font.
menu=368x242 placement=388x598 battle=798x598 end_box=387x76 record_view=227x312 prompt='2??x[6-9]?'
error_report='[3-5]??x1??'
placement_grid=1 left_grid=8 right_grid=408
fleet=(0 2 4 6 32 34 36 38 64 66)
blue=0000ff black=000000

fail() {
  echo "FAILED: $*" >&2
  cat "$scratch/stderr" >&2
  exit 1
}

await() {
  local deadline=$((SECONDS + 30))
  until "$@"; do
    ((SECONDS < deadline)) || fail "waited in vain for: $*"
    sleep 0.01
  done
}

start() {
  # A script's background jobs would ignore SIGINT.
  env --default-signal=INT "$@" "$folder/vartuna" 2>"$scratch/stderr" &
  program=$!
  await in_front "$menu"
}

# Opening a pipe that nobody reads never returns.
start_with_stuck_sound() {
  start SDL_DISKAUDIOFILE="$scratch/stuck"
  await grep -q libSDL2 "/proc/$program/maps"
}

has_ended() { ! kill -0 "$program" 2>/dev/null; }

expect_status() {
  local status=0
  await has_ended
  wait "$program" || status=$?
  ((status == $1)) || fail "exit status $status instead of $1"
}

expect_no_display() {
  env "$@" "$folder/vartuna" 2>"$scratch/stderr" &
  program=$!
  expect_status 1
  (($(wc -l <"$scratch/stderr") == 1)) || fail "more than one line"
}

# Also notes where that window is, for the clicks and looks that follow.
in_front() {
  local WIDTH=0 HEIGHT=0
  eval "$(xdotool getactivewindow getwindowgeometry --shell 2>/dev/null)"
  # shellcheck disable=SC2053  # The size is a pattern.
  [[ ${WIDTH}x$HEIGHT == $1 ]]
}

click() { xdotool mousemove --window "$WINDOW" "$1" "$2" click --delay 0 1; }
cell_x() { echo $(($1 + 48 * ($2 % 8) + 16)); }
cell_y() { echo $((32 + 40 * ($1 / 8) + 22)); }
click_cell() { click "$(cell_x "$1" "$2")" "$(cell_y "$2")"; }

# The colours of a short row of pixels. The file's header and colour map come before the pixels.
read -r screen_width screen_height < <(xdotool getdisplaygeometry)
first_pixel=$(($(stat -c %s "$SCREEN_FILE") - 4 * screen_width * screen_height))
colours() {
  local offset=$((first_pixel + 4 * ((Y + $2) * screen_width + X + $1)))
  od -An -v -tx4 -w4 -j "$offset" -N $((4 * $3)) "$SCREEN_FILE" | cut -c4-
}
cell_colours() { colours "$(cell_x "$1" "$2")" "$(cell_y "$2")" 16 | sort -u; }
shows_water() { [[ $(cell_colours "$@") == "$blue" ]]; }
shows_hole() { [[ $(cell_colours "$@") == "$black" ]]; }
shows_ship() { ! shows_water "$@" && ! shows_hole "$@"; }
differs() { [[ $(cell_colours "$2" "$3") != "$1" ]]; }
second_turn() { [[ $(colours 456 15 225) == *$blue* ]]; }

expect_burning() {
  await shows_ship "$@"
  for _ in 1 2 3 4 5; do await differs "$(cell_colours "$@")" "$@"; done
}

# Whether a stretch from the middle of that file has come out, sample for sample.
hex() { od -An -v -tx2 "$@" | tr -d '\n'; }
heard() {
  local middle=$((2 * ($(stat -c %s "$folder/$1") / 4)))
  grep -qF "$(hex -j "$middle" -N 64 "$folder/$1")" <(hex "$SDL_DISKAUDIOFILE")
}

# With the prompt in front.
place_fleet() {
  await in_front "$prompt"
  xdotool key Return
  await in_front "$placement"
  await shows_water $placement_grid 0
  for cell in "${fleet[@]}"; do click_cell $placement_grid "$cell"; done
  for cell in "${fleet[@]}"; do await shows_ship $placement_grid "$cell"; done
}

echo "The record view closes by its button alone"
start
click 184 152
await in_front "$record_view"
wmctrl -c :ACTIVE:
xdotool key Escape
click 113 292
await in_front "$menu"
[[ -f $folder/record.rcd ]] || fail "the records are not in the program's folder"

echo "Two people place their fleets"
click 184 120
place_fleet
await heard click.wav
click 200 14
place_fleet
click 200 14
await in_front "$battle"
await shows_water $right_grid 111

echo "They fight, with sounds and flames"
click_cell $left_grid 34
expect_burning $left_grid 34
await shows_hole $left_grid 43
await heard boom.wav
click_cell $left_grid 99
await second_turn
await heard strel.wav
for cell in "${fleet[@]}"; do click_cell $right_grid "$cell"; done

echo "The end box reveals the ships, and the way out is clean"
battle_corner=("$X" "$Y")
await in_front "$end_box"
X=${battle_corner[0]} Y=${battle_corner[1]} expect_burning $right_grid 0
click 193 60
await in_front "$battle"
await shows_ship $left_grid 66
click 400 15
await in_front "$menu"
click 184 184
expect_status 0

echo "A broken sound file is silence, and the window manager can end the program"
echo "RIFF, and nothing more" >"$folder/click.wav"
start
click 184 120
place_fleet
wmctrl -c :ACTIVE:
expect_status 0

echo "Signals end the program, with a sound device and without"
for signal in INT TERM; do
  rm "$SDL_DISKAUDIOFILE"
  start
  await test -s "$SDL_DISKAUDIOFILE"
  kill -s "$signal" "$program"
  expect_status $((128 + $(kill -l "$signal")))
done
start SDL_AUDIODRIVER=none
click 184 120
place_fleet
kill "$program"
expect_status 143

echo "A stuck sound device does not hold up the way out"
mkfifo "$scratch/stuck"
start_with_stuck_sound
click 184 184
expect_status 0
rm "$folder/record.rcd"
mkdir "$folder/record.rcd"
start_with_stuck_sound
click 184 152
await in_front "$error_report"
xdotool key Return
expect_status 1

echo "X11 comes before Wayland"
# Any socket passes for a compositor until it is spoken to.
start -u QT_QPA_PLATFORM WAYLAND_DISPLAY="/tmp/.X11-unix/X${DISPLAY#:}"
click 184 184
expect_status 0

echo "No display is one line, not a crash"
expect_no_display -u DISPLAY -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR
expect_no_display -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=none
expect_no_display QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=none # The player's choice holds.
