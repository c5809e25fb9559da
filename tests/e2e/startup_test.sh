#!/usr/bin/env bash
# The real program in a real terminal: start-up, moving, an entry, the bytes a
# one-cell change costs, and quitting with "finished.." as the last words.
source "$(dirname "$0")/lib.sh"
program="$(realpath "$1")"

start_ledgra "$program"
expect_row 0 "client       Form 1040   1  Mult 1"
expect_row 24 "2 Edit        6 Detail 7 Next Form 8 Last Form 9 Compute 10 Delete"
line_before="$(pane | sed -n 1p | cut -c43-46)"
send Down
if ! eventually '[[ "$(pane | sed -n 1p | cut -c43-46)" != "$line_before" ]]'; then
    echo "FAIL: Down did not move the cursor (item $line_before)"
    pane
    exit 1
fi

# Typing a name shows it on the data entry row and, after Enter, on the form.
send "Jane Doe"
wait_for "Jane Doe"
send Enter
if ! eventually "pane | sed -n '5,24p' | grep -q 'Jane Doe'"; then
    echo "FAIL: the entry is not on the form"
    pane
    exit 1
fi

# Ins flips the three-cell indicator: only a few bytes go to the terminal.
out="$E2E_DIR/pipe"
tm pipe-pane -t main -o "cat > $out"
sleep 0.2
send IC
wait_for "Ins"
sleep 0.3
tm pipe-pane -t main
bytes=$(wc -c < "$out")
echo "bytes sent for the Ins indicator: $bytes"
if (( bytes == 0 || bytes > 200 )); then
    echo "FAIL: $bytes bytes for a three-cell change"
    exit 1
fi

# F8 in a terminal: Ctrl-F 8 is the same key.
send / Q
wait_for "Do not quit - the tax file has changes that are not saved"
send Y
wait_for "EXIT-STATUS=0"
last="$(pane | grep -v '^$' | grep -v EXIT-STATUS | tail -1)"
if [[ "$last" != "finished.." ]]; then
    echo "FAIL: last line written was '$last'"
    pane
    exit 1
fi
echo "ok: start-up, movement, entry and quit in tmux"
