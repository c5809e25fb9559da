#!/usr/bin/env bash
# The real program in a real terminal prints the current form to a file: both
# pages of Form 1040 with their prompts and re-print questions, in overlay mode
# (no form program prints values yet: the vertical tab, then a form feed per page).
source "$(dirname "$0")/lib.sh"
program="$(realpath "$1")"
out="$E2E_DIR/forms.prn"

start_ledgra "env LEDGRA_PRINTER=$out $program"
send / P
wait_for "Return  Form  Schedules"
send F
wait_for "Form 1040     page 1 mult 1 Positioned ? Press any key (A to align, Esc to quit)"
send Space
wait_for "Do you wish to re-print this form ? y/n"
send n
wait_for "Form 1040     page 2 mult 1 Positioned ?"
send Space
wait_for "Do you wish to re-print this form ? y/n"
send n
wait_for "Print the current tax form."
# The job ended with the command: the file holds every byte.
expected="$E2E_DIR/expected.prn"
printf '\r\n\n    \014\r    \014\r' > "$expected"
if ! cmp -s "$out" "$expected"; then
    echo "FAIL: printed bytes differ"
    od -c "$out"
    exit 1
fi
# Quit of the Print menu, then Quit of the program.
send Q
eventually '! pane | grep -q "Print the current tax form."'
send / Q
wait_for "Do not quit - return to edit mode"
send Y
wait_for "EXIT-STATUS=0"
echo "ok: the current form printed to a file in tmux"
