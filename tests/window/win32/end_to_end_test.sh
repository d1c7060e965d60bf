#!/usr/bin/env bash
# kestrova.exe under Wine, used as a person would: start it, type an entry
# with the keyboard, press Enter, read the index back from Text5 through the
# clipboard, click "ダート" and see the dirt colour on the screen. Optionally
# saves a picture of the window as it then looks.
#
#   end_to_end_test.sh STATE_DIR KESTROVA_EXE [SCREENSHOT.png]
set -euo pipefail
here="$(dirname "$(realpath "$0")")"
state="$1"
exe="$2"
picture="${3:-}"
# shellcheck source=../../windows/wine-env.sh
source "$here/../../windows/wine-env.sh" "$state"
: "${DISPLAY:?no display: run under the wine_display fixture}"

fail() {
    echo "end-to-end: $*" >&2
    exit 1
}

log="$(mktemp)"
kestrova_wine_env wine "$exe" >"$log" 2>&1 &
program=$!
cleanup() {
    # As a person closes it: Alt+F4, which ends the program.
    if [ -n "${window:-}" ]; then
        xdotool windowactivate --sync "$window" key alt+F4 2>/dev/null || true
    fi
    for _ in $(seq 50); do
        kill -0 "$program" 2>/dev/null || break
        sleep 0.2
    done
    kill "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
    rm -f "$log"
}
trap cleanup EXIT

window=""
for _ in $(seq 150); do
    window="$(xdotool search --name '^Kestrova$' 2>/dev/null | head -n 1)" && [ -n "$window" ] && break
    sleep 0.2
done
[ -n "$window" ] || fail "no window named Kestrova appeared"
xdotool windowactivate --sync "$window" 2>/dev/null || true
sleep 0.5

# Places are taken inside the X window, whose top rows are the menu bar
# that Wine draws; the client area is the 126 pixels below it. (The
# window's position as xdotool reports it is off by the frame under
# openbox.)
eval "$(xdotool getwindowgeometry --shell "$window")"
menu=$((HEIGHT - 126))
click_at() { # client x, client y
    xdotool mousemove --window "$window" "$1" "$(($2 + menu))" click 1
}
pixel() { # client x, client y -> #RRGGBB as the screen shows it
    import -window "$window" -crop "1x1+$1+$(($2 + menu))" -depth 8 txt:- |
        sed -n 's/.*\(#[0-9A-Fa-f]\{6\}\).*/\1/p' | head -n 1
}

# The text of the box with the focus, as a person reads it: select all of
# it and copy (Ctrl+A does nothing in an EDIT under Wine). The clipboard
# first holds a mark, so that the copy is waited for, not slept through.
clipboard() {
    xclip -o -selection clipboard -t UTF8_STRING 2>/dev/null || true
}
focused_text() {
    local mark="end-to-end: nothing copied"
    printf '%s' "$mark" | xclip -i -selection clipboard >/dev/null 2>&1
    xdotool key --delay 80 End shift+Home ctrl+c
    local copied="$mark"
    for _ in $(seq 50); do
        copied="$(clipboard)"
        [ "$copied" != "$mark" ] && break
        sleep 0.1
    done
    # An empty box copies nothing.
    [ "$copied" = "$mark" ] && copied=""
    printf '%s' "$copied"
}

# xdotool types a character that the keymap lacks by binding it to a
# spare key for the moment of the press, and takes the binding back right
# after; a key that Wine looks up only when the program translates it then
# has no character. A person's keymap does not change under their fingers.
# Each character, one argument each, is read back, and typed again should
# it not have arrived; anything else in the box is a fault.
type_japanese() { # character...
    local before="" held="" character attempt
    for character in "$@"; do
        for attempt in $(seq 10); do
            xdotool type --delay 80 "$character"
            held="$(focused_text)"
            xdotool key End
            [ "$held" = "$before$character" ] && break
            [ "$held" = "$before" ] || fail "the box holds '$held' after typing '$before$character'"
            [ "$attempt" = 10 ] && fail "the box holds '$held' after typing '$character' ten times"
            echo "end-to-end: '$character' did not reach the box; typing it again" >&2
        done
        before="$held"
    done
}

# The program is still busy for a moment after its window appears, and a
# Japanese character typed then reached it after xdotool had taken the
# binding back. So an ordinary key goes first, which needs no binding, and
# the box holding it shows that the program has caught up with the keys.
xdotool key x
[ "$(focused_text)" = x ] || fail "the first box does not take what is typed"
xdotool key BackSpace
type_japanese 京 都
xdotool key --delay 80 Tab
type_japanese 良
xdotool key --delay 80 Tab Tab 2 0 0 0 Tab 2 Tab 0 Tab 3 Return

# The program takes the click after the Enter, so Text5 then holds the index.
click_at 312 100
result="$(focused_text)"
[ "$result" = "88.5" ] || fail "Text5 shows '$result', not 88.5"

# The colours come with the repaint after the click: look until they are
# there, for as long as a busy machine may take.
click_at 150 56
for _ in $(seq 50); do
    form="$(pixel 360 110)"
    button="$(pixel 336 45)"
    [ "${form^^}" = "#C0C000" ] && [ "${button^^}" = "#FFFF00" ] && break
    sleep 0.2
done
[ "${form^^}" = "#C0C000" ] || fail "the window shows $form after a click on dirt, not #C0C000"
[ "${button^^}" = "#FFFF00" ] || fail "Command1 shows $button after a click on dirt, not #FFFF00"

if [ -n "$picture" ]; then
    # The window with its menu bar, as Wine draws it.
    xdotool mousemove 0 0
    sleep 0.3
    import -frame -window "$window" "$picture"
fi
echo "end-to-end: 88.5 in Text5, dirt colours after the click"
