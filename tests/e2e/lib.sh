# Helpers for end-to-end tests: the real program in tmux at 80 x 25.
# Usage: source lib.sh; start_ledgra PROGRAM; send KEYS...; wait_for TEXT; pane
set -u
E2E_SOCKET="ledgra-e2e-$$"
E2E_DIR="$(mktemp -d /tmp/ledgra-e2e-XXXXXX)"

tm() { tmux -L "$E2E_SOCKET" "$@"; }

cleanup() {
    tm kill-server >/dev/null 2>&1 || true
    rm -rf "$E2E_DIR"
}
trap cleanup EXIT

# The terminal type is LEDGRA_TERM when set, else tmux-256color.
start_ledgra() {
    local program="$1"
    tm -f /dev/null new-session -d -s main -x 80 -y 25 -c "$E2E_DIR" \
        "TERM=${LEDGRA_TERM:-tmux-256color} $program; echo EXIT-STATUS=\$?; sleep 30"
    wait_for "Form 1040"
}

send() { tm send-keys -t main "$@"; }

pane() { tm capture-pane -p -t main; }

# Waits up to 15 seconds (a loaded machine is slow) for TEXT to appear on the pane.
wait_for() {
    local text="$1" i
    for i in $(seq 1 150); do
        if pane | grep -qF -- "$text"; then return 0; fi
        sleep 0.1
    done
    echo "FAIL: timed out waiting for: $text"
    pane
    exit 1
}

expect_row() {
    local row="$1" text="$2"
    local got
    got="$(pane | sed -n "$((row + 1))p")"
    if [[ "$got" != *"$text"* ]]; then
        echo "FAIL: row $row: expected '$text', got '$got'"
        pane
        exit 1
    fi
}

# Polls a condition (a command line) for up to 15 seconds; fails when it never holds.
eventually() {
    local cond="$1" i
    for i in $(seq 1 150); do
        if eval "$cond"; then return 0; fi
        sleep 0.1
    done
    return 1
}
