#!/usr/bin/env bash
# The keys as tmux sends them (xterm's sequences) with a terminal description that
# names them (tmux-256color) and one that lacks most of them (vt100): each moves,
# travels or beeps as the PC key would, and no part of a sequence is ever typed.
source "$(dirname "$0")/lib.sh"
program="$(realpath "$1")"

fail() {
    echo "FAIL ($LEDGRA_TERM): $1"
    pane
    exit 1
}
item() { pane | sed -n 1p | sed -E 's/.*Item +([0-9]+).*/\1/'; }
entry_row() { pane | sed -n 2p; }
bell() { [[ "$(tm display-message -p -t main:0 '#{window_bell_flag}')" == 1 ]]; }

# Sends one key while another window is current, so that a beep sets the bell flag.
beeps() {
    tm select-window -t main:1
    tm send-keys -t main:0 "$@"
    eventually bell || fail "$* did not beep"
    tm select-window -t main:0
    sleep 0.1
}

for LEDGRA_TERM in vt100 tmux-256color; do
    export LEDGRA_TERM
    start_ledgra "$program"
    tm new-window -d -t main:1 "sleep 30"
    # Form 1040 starts on line 3; the window's last field is line 66.
    [[ "$(item)" == 3 ]] || fail "the first field is not line 3"

    send PgDn
    eventually '[[ "$(item)" -gt 20 ]]' || fail "PgDn did not move"
    send PgUp
    eventually '[[ "$(item)" -lt 20 ]]' || fail "PgUp did not move back"
    send C-End
    eventually '[[ "$(item)" -gt 190 ]]' || fail "Ctrl-End did not go to the end of the form"
    send C-Home
    eventually '[[ "$(item)" == 3 ]]' || fail "Ctrl-Home did not go to the first field"
    send End
    eventually '[[ "$(item)" == 66 ]]' || fail "End did not go to the window's last field"
    send Home
    eventually '[[ "$(item)" == 3 ]]' || fail "Home did not go to the window's first field"

    # Keys with no meaning on the worksheet beep; a sequence no key sends is
    # swallowed whole (it beeps too); none of them types anything.
    # F6 on line 3 does nothing; on line 86 (wages, from W-2s) it opens the list.
    send F6
    sleep 0.2
    [[ "$(item)" == 3 && "$(entry_row)" != *'['* ]] || fail "F6 on line 3 did something"
    for i in $(seq 1 40); do
        [[ "$(item)" == 86 ]] && break
        send Down
        sleep 0.05
    done
    [[ "$(item)" == 86 ]] || fail "Down never reached line 86"
    send F6
    wait_for "Line 7 - Wages"
    send F6
    eventually '[[ "$(item)" == 86 ]] && pane | grep -q "Wages, salaries"' || fail "F6 did not close the list"
    send C-Home
    eventually '[[ "$(item)" == 3 ]]' || fail "Ctrl-Home did not go back to line 3"
    beeps S-F1
    beeps C-Up
    beeps -l $'\033[99~'
    beeps -l $'\033[27;5;9~'
    [[ "$(entry_row)" != *'['* && "$(entry_row)" != *'~'* ]] || fail "a sequence was typed"

    send "Doe" Enter
    eventually "pane | sed -n 2p | grep -q '^3  Doe *$'" || fail "the entry after the keys is not Doe"
    tm kill-session -t main
done
echo "ok: key sequences with TERM=vt100 and TERM=tmux-256color"
