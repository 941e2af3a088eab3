#!/usr/bin/env bash
# Starts quillmark on a client file under a real X server with the desktop
# accessibility bus, and reads the monthly support amount the way a screen
# reader does, and that every choice list is read by its label and tells
# the entry it shows (its text, value and selected entry). The expected
# figure comes from the command line's pass.
#   support_amount_a11y.sh QUILLMARK QUILLMARK_CLI DATA_DIR CASE_FILE
set -euo pipefail
if [[ "${1:-}" != --inner ]]; then
    exec dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --inner "$@"
fi
shift
program=$1 cli=$2 data=$3 case_file=$4
here=$(cd "$(dirname "$0")" && pwd)

expected=$("$cli" calc "$case_file" --data "$data" --json | /usr/bin/python3 -c \
    'import json,sys; print(json.load(sys.stdin)["case"]["display"])')
[[ "$expected" == \$* ]] || expected="\$$expected"

work=$(mktemp -d)
trap 'kill "${pid:-0}" 2>/dev/null || true; /usr/bin/rm -rf "$work"' EXIT
cp -r "$data"/. "$work"/

/usr/libexec/at-spi-bus-launcher --launch-immediately &
sleep 1
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 QT_QPA_PLATFORM=xcb
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/share" XDG_STATE_HOME="$work/state"
(cd "$work" && exec "$program" "$case_file") &
pid=$!
/usr/bin/python3 "$here/find_support_amount.py" "$expected"
/usr/bin/python3 "$here/find_unnamed_lists.py"
/usr/bin/python3 "$here/find_silent_lists.py" "Number of Children for Support" "2"
