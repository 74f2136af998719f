#!/usr/bin/env bash
# Drives the real pemo2.0 on a display with the keyboard alone: types a
# program, saves it to slot 1, changes a line and saves to slot 2, starts a
# new program, opens slot 2, copies an opened line into line 40 through the
# clipboard and saves to slot 1 again, checking the files' pixels; then closes
# the editor window while a dialog is open, and the dialog last.
# Usage: keyboard-test.sh path/to/pemo2.0   (run under run-under-xvfb.sh)
set -euo pipefail

editor="$1"
drive="$(mktemp -d)"
export PEMO_DRIVE_C="$drive"
slot1="$drive/pemoデータ"
slot2="$drive/pemoデータ2"

"$editor" &
pid=$!
cleanup() { kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -rf "$drive"; }
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# The ids of the editor's visible windows titled like $1 (a search can fail
# while a window is going away; that counts as none found).
find_windows() { xdotool search --all --onlyvisible --pid "$pid" --name "$1" 2>/dev/null || true; }

# The id of the editor's visible window titled like $1, waited for.
window() {
  local id
  for _ in $(seq 1 400); do
    id="$(find_windows "$1" | head -n1)"
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.05
  done
  return 1
}

# The id of the editor's visible window titled like $1 other than $2, waited
# for: the window shown after window $2 has gone.
another_window() {
  local id
  for _ in $(seq 1 400); do
    id="$(find_windows "$1" | grep -vx "$2" | head -n1)" || true
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.05
  done
  return 1
}

# Waits until window $1 has the keyboard: the window manager has made it the
# active window and the X server sends it the keys. A user waits for that
# before typing; keys typed before it go elsewhere or nowhere, the more so
# while the window manager is slow.
focused() {
  for _ in $(seq 1 400); do
    if [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] &&
       [ "$(xdotool getwindowfocus -f 2>/dev/null)" = "$1" ]; then
      return 0
    fi
    sleep 0.05
  done
  fail "window $1 does not get the keyboard"
}

# Waits until no visible window of the editor is titled like $1.
gone() {
  for _ in $(seq 1 200); do
    [ -z "$(find_windows "$1")" ] && return 0
    sleep 0.05
  done
  fail "window '$1' stays open"
}

key() { xdotool key --delay 15 "$@"; }
tabs() { xdotool key --delay 15 --repeat "$1" Tab; }
backtabs() { xdotool key --delay 15 --repeat "$1" shift+Tab; }
type_text() { xdotool type --delay 15 "$1"; }

# A file's modification time, 0 when there is none.
stamp() { stat -c %Y.%N "$1" 2>/dev/null || echo 0; }

wait_for_write() {
  local file="$1" before="$2"
  for _ in $(seq 1 200); do
    [ "$(stamp "$file")" != "$before" ] && [ -s "$file" ] && return 0
    sleep 0.05
  done
  fail "$file was not written"
}

# Answers "保存しました。" with Enter, once the file has been written.
confirm_saved() {
  local file="$1" before="$2"
  local box
  box="$(window '^velquarro pemo2\.0$')" || fail "no message after the save"
  [ -n "$box" ] || fail "no message after the save"
  wait_for_write "$file" "$before"
  focused "$box"
  key Return
  gone '^velquarro pemo2\.0$'
  focused "$main"
}

# The colour value R + 256·G + 65536·B of pixel (x, 1) of a 24-bit bitmap.
pixel() {
  local file="$1" x="$2"
  local offset width height stride row
  offset=$(od -An -tu4 -j10 -N4 "$file" | tr -d ' ')
  width=$(od -An -td4 -j18 -N4 "$file" | tr -d ' ')
  height=$(od -An -td4 -j22 -N4 "$file" | tr -d ' ')
  [ "$(od -An -tu2 -j28 -N2 "$file" | tr -d ' ')" = 24 ] || fail "$file is no 24-bit bitmap"
  stride=$(( (width * 3 + 3) / 4 * 4 ))
  row=$(( height > 0 ? height - 1 - 1 : 1 ))   # rows are stored bottom-up
  read -r b g r < <(od -An -tu1 -j$((offset + row * stride + 3 * x)) -N3 "$file")
  echo $(( r + 256 * g + 65536 * b ))
}

expect_pixel() {
  local file="$1" x="$2" want="$3" got
  got="$(pixel "$file" "$x")"
  [ "$got" = "$want" ] || fail "pixel ($x, 1) of $(basename "$file") is $got, not $want"
}

# --- start: the editor window comes after the splash --------------------------------------
main="$(window '^VELQUARRO   PEMO2\.0$')" || fail "no editor window"
[ -n "$main" ] || fail "no editor window"
sleep 0.5   # the colour-mode check has its first tick
xdotool windowactivate --sync "$main"
focused "$main"

# --- type a program: the focus is on line 1 ----------------------------------------------
key ctrl+a
type_text 74          # line 1
tabs 1; type_text 8508    # line 2 (Tab selects the line's text)
tabs 1; type_text 27433   # line 3
tabs 1; type_text 19078   # line 4
tabs 36; type_text 8      # line 40
tabs 2                    # Command1, Command2: save
before="$(stamp "$slot1")"
key space
confirm_saved "$slot1" "$before"

expect_pixel "$slot1" 1 74
expect_pixel "$slot1" 2 8508
expect_pixel "$slot1" 3 27433
expect_pixel "$slot1" 4 19078
expect_pixel "$slot1" 5 0
expect_pixel "$slot1" 40 8
expect_pixel "$slot1" 41 16

# --- line 3 becomes 4137, saved to slot 2 -------------------------------------------------
tabs 9; type_text 4137    # Command3..Command8, lines 1, 2, 3
tabs 44                   # lines 4..40, Command1..Command7: save 2
before="$(stamp "$slot2")"
key space
confirm_saved "$slot2" "$before"
expect_pixel "$slot2" 3 4137
expect_pixel "$slot2" 1 74
cp "$slot1" "$drive/first"

# --- a new program ------------------------------------------------------------------------
backtabs 6                # Command6 .. Command1: new
key space
question="$(window '^新規作成$')" || fail "no new-program question"
focused "$question"
key space                 # "はい" has the focus
gone '^新規作成$'
sleep 0.5
main="$(another_window '^VELQUARRO   PEMO2\.0$' "$main")" || fail "no fresh editor window"
xdotool windowactivate --sync "$main"
focused "$main"

# --- open slot 2: back from line 1 to Command6 --------------------------------------------
backtabs 3                # Command8, Command7, Command6: open 2
key space
question="$(window '^確認$')" || fail "no open question"
focused "$question"
tabs 1                    # from "いいえ" to "はい"
key space
gone '^確認$'
focused "$main"
sleep 0.3                 # the opener has its tick

# --- copy the opened line 3 into line 40 and save to slot 1 -------------------------------
tabs 5                    # Command7, Command8, lines 1, 2, 3
key ctrl+c
tabs 37                   # line 40
key ctrl+v
tabs 2                    # Command1, Command2: save
before="$(stamp "$slot1")"
key space
confirm_saved "$slot1" "$before"

expect_pixel "$slot1" 40 4137   # line 3 came back from slot 2 into its field
expect_pixel "$slot1" 3 4137
expect_pixel "$slot1" 1 74
expect_pixel "$slot1" 2 8508
expect_pixel "$slot1" 41 16
# Apart from line 40 the new file is slot 2's picture, byte for byte.
diffs=$({ cmp -l "$slot1" "$slot2" || true; } | wc -l)
[ "$diffs" -ge 1 ] && [ "$diffs" -le 3 ] || fail "slot 1 and slot 2 differ in $diffs bytes"
cmp -s "$drive/first" "$slot1" && fail "slot 1 was not written again"

kill -0 "$pid" 2>/dev/null || fail "the editor has ended"

# --- the program ends with its last window, not with the editor window ---------------------
backtabs 1                # from Command2 back to Command1: new
key space                 # the new-program question stays open
question="$(window '^新規作成$')" || fail "no new-program question"
xdotool windowactivate --sync "$main"
focused "$main"
key alt+F4                # the window manager closes the editor window
gone '^VELQUARRO   PEMO2\.0$'
sleep 0.3
kill -0 "$pid" 2>/dev/null || fail "the program ended while a dialog was open"
xdotool windowactivate --sync "$question"
focused "$question"
key alt+F4
for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
kill -0 "$pid" 2>/dev/null && fail "the program goes on with no window"
wait "$pid" || true
echo "PASS: typed, saved to both slots, renewed, opened slot 2, saved it again, ended with its last window"
