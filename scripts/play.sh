#!/usr/bin/env bash
# Starts the game in a window, or explains how to run it without one when there is no display.
bin="$1"; shift
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset), so the window cannot open."
  echo "Run the game without a window instead:"
  echo "  $bin --headless --ride Endless --seconds 60 --seed 1 --autopilot"
  echo "  $bin --headless --frames 600 --stats"
  echo "render frames off screen and save one:  $bin --frames 300 --screenshot /tmp/lanesplit.png"
  echo "or start a virtual display first:  Xvfb :99 & DISPLAY=:99 make play"
  exit 0
fi
exec "$bin" "$@"
