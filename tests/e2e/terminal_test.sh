#!/usr/bin/env bash
# The real program against a real terminal: keys that follow Esc at once, Alt and
# Ctrl-F combinations, a window made too small (keys refused) and enlarged again, and the
# recovery file on a termination request and on a hang-up.
source "$(dirname "$0")/lib.sh"
program="$(realpath "$1")"

fail() {
    echo "FAIL: $1"
    pane
    exit 1
}
heading() { pane | sed -n 1p; }
program_pid() { pgrep -P "$(tm list-panes -t main:0 -F '#{pane_pid}')" | head -1; }

start_ledgra "$program"
item="$(heading | cut -c38-45)"

# Esc and an arrow key in one burst: the arrow still moves.
send Escape Down
eventually '[[ "$(heading | cut -c38-45)" != "$item" ]]' || fail "the Down after Esc was lost"

# Alt plus a letter is one key (it beeps on the worksheet), not Esc and a letter.
tm new-window -d -t main:1 "sleep 30"
tm select-window -t main:1
tm send-keys -t main:0 M-f
bell() { [[ "$(tm display-message -p -t main:0 '#{window_bell_flag}')" == 1 ]]; }
eventually bell || fail "Alt-f did not beep"
tm select-window -t main:0
sleep 0.2
[[ "$(pane | sed -n 2p)" != *f* ]] || fail "Alt-f started an entry"

# Alt with a digit and the function keys with Shift, Ctrl or Alt are keys of their
# own as well: each beeps on the worksheet and none starts an entry.
for k in M-1 S-F1 C-F3 M-F5; do
    tm select-window -t main:1
    tm send-keys -t main:0 "$k"
    eventually bell || fail "$k did not beep"
    tm select-window -t main:0
    sleep 0.2
done
[[ "$(pane | sed -n 2p)" != *1* ]] || fail "Alt-1 started an entry"

# An entry, deleted with Ctrl-F 0 (F10), then typed again.
send "Doe" Enter
wait_for "Doe"
send C-f 0
eventually "! pane | sed -n '5,24p' | grep -q Doe" || fail "Ctrl-F 0 did not delete the entry"
send "Roe" Enter
wait_for "Roe"

# Too small a window shows the notice, and keys typed blind are refused with a
# beep; enlarged again, the whole worksheet, with the return as it was.
before="$(pane | sed -n '2,24p')"
tm resize-window -t main -x 70 -y 20
eventually 'pane | grep -q "needs a terminal of at least 80 x 25"' || fail "no notice in a 70 x 20 window"
tm select-window -t main:1
tm send-keys -t main:0 Acme Enter Down "Zed" Enter
eventually bell || fail "keys typed while the notice showed did not beep"
tm select-window -t main:0
sleep 0.2
tm resize-window -t main -x 80 -y 25
eventually '! pane | grep -q "needs a terminal"' || fail "the notice stayed after enlarging"
eventually "pane | sed -n '5,24p' | grep -q Roe" || fail "the worksheet was not repainted"
[[ "$(pane | sed -n '2,24p')" == "$before" ]] || fail "keys typed while the notice showed changed the worksheet"
expect_row 24 "2 Edit        6 Detail 7 Next Form 8 Last Form 9 Compute 10 Delete"

# A termination request: the terminal is given back and the return is saved.
kill -TERM "$(program_pid)"
wait_for "EXIT-STATUS=0"
[[ "$(pane | grep -v '^$' | head -1)" == "EXIT-STATUS=0" ]] || fail "the worksheet was left on the terminal"
grep -q "Roe" "$E2E_DIR/client.rec" || fail "no recovery file after SIGTERM"
! grep -q "Acme\|Zed" "$E2E_DIR/client.rec" || fail "keys typed blind reached the return"

# A hang-up does the same.
rm -f "$E2E_DIR/client.rec"
tm kill-session -t main
start_ledgra "$program"
send Down "Hup" Enter
wait_for "Hup"
kill -HUP "$(program_pid)"
wait_for "EXIT-STATUS=0"
grep -q "Hup" "$E2E_DIR/client.rec" || fail "no recovery file after SIGHUP"
echo "ok: keys after Esc, Alt and Ctrl-F keys, resizing, SIGTERM and SIGHUP in tmux"
