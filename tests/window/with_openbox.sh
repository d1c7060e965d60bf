#!/bin/sh
# Runs a command on the X display of xvfb-run with openbox managing its
# windows, as on a desktop; the window manager ends with the command.
set -eu
openbox >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null || true' EXIT
tries=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
  tries=$((tries + 1))
  if [ "$tries" -ge 100 ]; then
    echo "openbox did not take the display" >&2
    exit 1
  fi
  sleep 0.1
done
"$@"
