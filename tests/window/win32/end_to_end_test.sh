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

# Wine drops the first Japanese character after start unless an ordinary
# key comes first; Japanese needs a slow typist.
xdotool key --delay 80 x BackSpace
xdotool type --delay 80 '京都'
xdotool key --delay 80 Tab
xdotool type --delay 80 '良'
xdotool key --delay 80 Tab Tab 2 0 0 0 Tab 2 Tab 0 Tab 3 Return
sleep 0.5

# Text5 as a person reads it: select all of it and copy. Ctrl+A does
# nothing in an EDIT under Wine.
click_at 312 100
xdotool key --delay 80 Home shift+End ctrl+c
sleep 0.5
result="$(xclip -o -selection clipboard -t UTF8_STRING 2>/dev/null || true)"
[ "$result" = "88.5" ] || fail "Text5 shows '$result', not 88.5"

click_at 150 56
sleep 0.5
form="$(pixel 360 110)"
button="$(pixel 336 45)"
[ "${form^^}" = "#C0C000" ] || fail "the window shows $form after a click on dirt, not #C0C000"
[ "${button^^}" = "#FFFF00" ] || fail "Command1 shows $button after a click on dirt, not #FFFF00"

if [ -n "$picture" ]; then
    # The window with its menu bar, as Wine draws it.
    xdotool mousemove 0 0
    sleep 0.3
    import -frame -window "$window" "$picture"
fi
echo "end-to-end: 88.5 in Text5, dirt colours after the click"
