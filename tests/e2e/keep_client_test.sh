#!/usr/bin/env bash
# A client's file survives a restart: settings saved while "smith" was loaded,
# the program ended and started again (empty return, heading "smith"), then Save
# asks before it replaces smith's file, and the file stays as it was on the disk
# when the answer is no or any other key. A hang-up in the Save prompt leaves the
# change in the recovery file.
source "$(dirname "$0")/lib.sh"
program="$(realpath "$1")"

fail() {
    echo "FAIL: $1"
    pane
    exit 1
}

start_ledgra "$program"
send "Smith" Enter
wait_for "Smith"
# The offered path is replaced by typing: the first key typed starts a new entry.
send / F S
send "smith" Enter
eventually '[[ -s "$E2E_DIR/smith" ]]' || fail "smith was not saved"
send / W D U
eventually '[[ -f "$E2E_DIR/taxconfg.cfg" ]]' || fail "no settings file"
send Escape Escape
send / Q
wait_for "Do not quit - return to edit mode"
send Y
wait_for "EXIT-STATUS=0"
cp "$E2E_DIR/smith" "$E2E_DIR/smith.before"

tm kill-session -t main
start_ledgra "$program"
expect_row 0 "smith        Form 1040"
pane | sed -n '5,24p' | grep -q Smith && fail "the return was not empty at start-up"

for answer in n x Enter; do
    send / F S Enter
    wait_for "smith exists. Replace it ? y/n"
    send "$answer"
    eventually '! pane | grep -q "Replace it"' || fail "the question stayed after '$answer'"
    cmp -s "$E2E_DIR/smith" "$E2E_DIR/smith.before" || fail "smith changed on the disk after '$answer'"
done
# A change, then the terminal goes away while the Save prompt waits: the change
# goes to the recovery file beside the client's file, which stays as it was.
program_pid() { pgrep -P "$(tm list-panes -t main:0 -F '#{pane_pid}')" | head -1; }
send "Jones" Enter
eventually "pane | sed -n 1p | grep -q '^smith       \\*'" || fail "no unsaved-changes marker"
send / F S
wait_for "Enter name of file to save."
kill -HUP "$(program_pid)"
wait_for "EXIT-STATUS=0"
grep -q "Jones" "$E2E_DIR/smith.rec" || fail "no recovery file after a hang-up in the Save prompt"
cmp -s "$E2E_DIR/smith" "$E2E_DIR/smith.before" || fail "smith changed on the disk"
echo "ok: restart with saved settings, then Save keeps the client's file; hang-up in a prompt"
