#!/usr/bin/env bash
# The real program in a real terminal: the menu, leaving for the command shell and
# coming back to the same worksheet, then Quit with its confirmation.
source "$(dirname "$0")/lib.sh"
program="$(realpath "$1")"

start_ledgra "env SHELL=/bin/sh $program"
first="$(pane | sed -n 1p | cut -c1-58)"
send Down
eventually '[[ "$(pane | sed -n 1p | cut -c1-58)" != "$first" ]]'
heading="$(pane | sed -n 1p | cut -c1-58)"
send /
wait_for "File  Edit  Schedule  Multiple"
send O
wait_for "Type EXIT to return to Ledgra"
send "echo shell-says-\$((40 + 2))" Enter
wait_for "shell-says-42"
send "exit" Enter
wait_for "Form 1040"
wait_for "Go to the operating system to perform DOS commands"
send Escape
if ! eventually '[[ "$(pane | sed -n 1p | cut -c1-58)" == "$heading" ]] && ! pane | grep -q "Go to the operating"'; then
    echo "FAIL: the worksheet came back elsewhere:"
    pane
    exit 1
fi
send / Q
wait_for "Do not quit - return to edit mode"
send Y
wait_for "EXIT-STATUS=0"
wait_for "finished.."
echo "ok: command shell hand-over and Quit in tmux"
