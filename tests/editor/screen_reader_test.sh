#!/bin/sh
# The editor as a screen reader sees it, over AT-SPI, in a session bus of its own; skipped (77)
# only where that bus cannot start.
#   screen_reader_test.sh BIN_DIR FORMULA_FILE
command -v dbus-run-session >/dev/null || { echo "skipped: dbus-run-session is missing, no session bus can start"; exit 77; }
dbus-run-session -- true 2>/dev/null || { echo "skipped: the session bus does not start here"; exit 77; }
exec dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/screen_reader_test.py" "$@"
