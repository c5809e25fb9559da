#!/usr/bin/env bash
# The real program in a real terminal: start-up, the worksheet, moving, quitting.
source "$(dirname "$0")/lib.sh"
program="$(realpath "$1")"

start_ledgra "$program"
expect_row 0 "client       Form 1040   1  Mult 1"
expect_row 24 "2 Edit        6 Detail 7 Next Form 8 Last Form 9 Compute 10 Delete"
line_before="$(pane | sed -n 1p | cut -c43-46)"
send Down
sleep 0.3
line_after="$(pane | sed -n 1p | cut -c43-46)"
if [[ "$line_before" == "$line_after" ]]; then
    echo "FAIL: Down did not move the cursor (item $line_before)"
    pane
    exit 1
fi
echo "ok: start-up and cursor movement in tmux"
