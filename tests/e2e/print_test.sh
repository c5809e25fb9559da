#!/usr/bin/env bash
# The real program in a real terminal prints the current form to a file: both
# pages of Form 1040 with their prompts and re-print questions, in overlay mode:
# the vertical tab, the page's lines with the typed value at its column, and a
# form feed after each page.
source "$(dirname "$0")/lib.sh"
program="$(realpath "$1")"
out="$E2E_DIR/forms.prn"

start_ledgra "env LEDGRA_PRINTER=$out $program"
# The first field of Form 1040 (line 3, after a 61-column label).
send SMITH Enter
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
start=$(head -c 4 "$out" | od -An -c | tr -s ' ')
end=$(tail -c 2 "$out" | od -An -c | tr -s ' ')
feeds=$(tr -cd '\014' < "$out" | wc -c)
line3=$(printf '    %61sSMITH   %11s\r' '' '')
if [ "$start" != " \r \n \n \r" ] || [ "$end" != " \f \r" ] || [ "$feeds" != 2 ] ||
   ! grep -qF "$line3" "$out"; then
    echo "FAIL: printed bytes differ (start '$start', end '$end', $feeds form feeds)"
    od -c "$out" | head -40
    exit 1
fi
# Quit of the Print menu, then Quit of the program.
send Q
eventually '! pane | grep -q "Print the current tax form."'
send / Q
wait_for "Do not quit - the tax file has changes that are not saved"
send Y
wait_for "EXIT-STATUS=0"
echo "ok: the current form printed to a file in tmux"
