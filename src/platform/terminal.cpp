// The terminal backend: presents the video buffer with ncursesw and decodes the
// terminal's keys into BIOS character and scan codes from one table.
#include <curses.h>
#include <linux/kd.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cwchar>
#include <string>

#include "platform/backend.h"
#include "platform/cp437.h"
#include "platform/keys.h"
#include "platform/video.h"

namespace {

bool started = false;
bool colour = false;
bool wide_colours = false;   // 16 foreground colours available
short pair_of[256];          // curses colour pair for each attribute byte, 0 = none yet
short next_pair = 1;
bool too_small = false;

// CGA colour number -> curses colour number.
const short cga_to_curses[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN, COLOR_CYAN,
                                COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

struct KeyEntry {
    int code;
    BiosKey key;
};

// The keys curses reads from the terminal's description, with their BIOS meaning;
// the modified keys it names (kUP5, kHOM3, ...) are decoded by decode_key_name, and
// sequences the description lacks by decode_key_sequence.
const KeyEntry key_table[] = {
    {KEY_UP, {0, scan_up}},           {KEY_DOWN, {0, scan_down}},
    {KEY_LEFT, {0, scan_left}},       {KEY_RIGHT, {0, scan_right}},
    {KEY_HOME, {0, scan_home}},       {KEY_END, {0, scan_end}},
    {KEY_FIND, {0, scan_home}},       {KEY_SELECT, {0, scan_end}},
    {KEY_PPAGE, {0, scan_pgup}},      {KEY_NPAGE, {0, scan_pgdn}},
    {KEY_IC, {0, scan_ins}},          {KEY_DC, {0, scan_del}},
    {KEY_BACKSPACE, {8, scan_backspace}}, {KEY_ENTER, {13, scan_enter}},
    {KEY_BTAB, {0, scan_tab}},
    // Shifted cursor keys are the cursor keys to the BIOS; the keypad's corners
    // are Home, PgUp, End and PgDn, its centre the 5 key.
    {KEY_SLEFT, {0, scan_left}},      {KEY_SRIGHT, {0, scan_right}},
    {KEY_SR, {0, scan_up}},           {KEY_SF, {0, scan_down}},
    {KEY_SHOME, {0, scan_home}},      {KEY_SEND, {0, scan_end}},
    {KEY_SPREVIOUS, {0, scan_pgup}},  {KEY_SNEXT, {0, scan_pgdn}},
    {KEY_SIC, {0, scan_ins}},         {KEY_SDC, {0, scan_del}},
    {KEY_A1, {0, scan_home}},         {KEY_A3, {0, scan_pgup}},
    {KEY_C1, {0, scan_end}},          {KEY_C3, {0, scan_pgdn}},
    {KEY_B2, {0, 76}},
};

attr_t curses_attr(uint8_t a, short& pair) {
    pair = 0;
    if (!colour) {
        // Monochrome: reverse video for a light background, bold for intensity,
        // underline for the monochrome underline attribute.
        attr_t r = A_NORMAL;
        if ((a & 0x70) == 0x70) r |= A_REVERSE;
        if (a & 0x08) r |= A_BOLD;
        if ((a & 0x77) == 0x01) r |= A_UNDERLINE;
        if (a & 0x80) r |= A_BLINK;
        return r;
    }
    uint8_t key = a & 0x7F;
    int fg = a & 0x0F, bg = (a >> 4) & 0x07;
    attr_t r = A_NORMAL;
    if (!wide_colours && (fg & 8)) r |= A_BOLD;
    if (a & 0x80) r |= A_BLINK;
    if (!pair_of[key] && next_pair < COLOR_PAIRS) {
        short f = cga_to_curses[fg & 7];
        if (wide_colours && (fg & 8)) f = static_cast<short>(f + 8);
        init_pair(next_pair, f, cga_to_curses[bg]);
        pair_of[key] = next_pair++;
    }
    pair = pair_of[key];
    return r;
}

// The cells as last sent to the terminal; only cells that differ are sent again.
VideoCell shown[screen_rows * screen_cols];
bool shown_valid = false;
bool was_too_small = false;

void send_cell(int c, int r, const VideoCell& vc) {
    short pair;
    attr_t a = curses_attr(vc.attr, pair);
    wchar_t wc[2] = {static_cast<wchar_t>(cp437_to_unicode(vc.ch)), 0};
    cchar_t cc;
    setcchar(&cc, wc, a, pair, nullptr);
    mvadd_wch(r, c, &cc);
}

void t_present() {
    if (!started) return;
    int rows, cols;
    getmaxyx(stdscr, rows, cols);
    too_small = rows < screen_rows || cols < screen_cols;
    if (too_small) {
        // Nothing of the worksheet can be shown properly: say what is needed. Keys
        // are refused meanwhile (bios_read_key), all but those that quit.
        erase();
        const char* msg = "Ledgra needs a terminal of at least 80 x 25 - please enlarge it";
        attron(A_REVERSE);
        mvaddnstr(0, 0, msg, cols);
        attroff(A_REVERSE);
        if (rows > 1) mvaddnstr(1, 0, "Until then keys are refused, except / Q Y to quit.", cols);
        refresh();
        was_too_small = true;
        shown_valid = false;
        return;
    }
    if (was_too_small) {
        clearok(stdscr, TRUE);
        was_too_small = false;
    }
    for (int r = 0; r < screen_rows; ++r)
        for (int c = 0; c < screen_cols; ++c) {
            const VideoCell& vc = video_cell(c, r);
            VideoCell& old = shown[r * screen_cols + c];
            if (shown_valid && old.ch == vc.ch && old.attr == vc.attr) continue;
            send_cell(c, r, vc);
            old = vc;
        }
    shown_valid = true;
    move(video.cursor_row, video.cursor_col);
    refresh();
}

void t_shutdown();

volatile std::sig_atomic_t terminate_signal = 0;
int dead_reads = 0;  // reads that failed at once: the terminal has gone away

void on_terminate(int sig) { terminate_signal = sig; }

// Gives back a key read too early, as it was read: a key code (an arrow, a
// function key) goes back as a key code, a character as a character.
void put_back(int rc, wint_t wc) {
    if (rc == KEY_CODE_YES) ungetch(static_cast<int>(wc));
    else if (rc == OK) unget_wch(wc);
}

// Esc alone, Alt with the following key, or a key sequence that the terminal's
// description does not name (TERM=vt100 in a terminal that sends xterm's keys):
// "[" or "O", parameters and a final character, all sent at once. A sequence is
// read to its end and decoded; one that names no key is swallowed whole and
// delivered as a key no reader knows, never typed.
TermInput term_next(void*) {
    wint_t c;
    int r = get_wch(&c);
    if (r == OK) return {TermInput::character, static_cast<uint32_t>(c)};
    if (r == KEY_CODE_YES) return {TermInput::key_code, static_cast<uint32_t>(c)};
    return {};
}

void term_put_back(void*, TermInput in) {
    put_back(in.kind == TermInput::key_code ? KEY_CODE_YES : OK, static_cast<wint_t>(in.value));
}

BiosKey read_after_escape() {
    timeout(25);
    return decode_after_escape(TermSource{term_next, term_put_back, nullptr});
}

void terminate_now() {
    if (terminate_hook) terminate_hook();
    t_shutdown();
    std::_Exit(0);
}

int t_poll_key(BiosKey& key, int timeout_ms) {
    for (;;) {
        if (terminate_signal) terminate_now();
        // A wait without end is made of short waits so that a hang-up or a
        // termination request is noticed.
        int wait = timeout_ms < 0 ? 200 : timeout_ms;
        timeout(wait);
        wint_t wc;
        auto before = std::chrono::steady_clock::now();
        int rc = get_wch(&wc);
        if (rc == ERR) {
            if (terminate_signal) terminate_now();
            auto spent = std::chrono::steady_clock::now() - before;
            if (wait > 0 && spent < std::chrono::milliseconds(wait / 4)) {
                if (++dead_reads > 50) terminate_now();
            } else {
                dead_reads = 0;
            }
            if (timeout_ms < 0) continue;
            return 0;
        }
        dead_reads = 0;
        if (rc == KEY_CODE_YES) {
            int code = static_cast<int>(wc);
            if (code == KEY_RESIZE) {
                shown_valid = false;
                erase();
                t_present();
                if (timeout_ms == 0) return 0;
                continue;
            }
            if (code >= KEY_F(1) && code <= KEY_F(60)) {
                key = function_key(code - KEY_F(0));
                return 1;
            }
            // Any other key is delivered without a code, as a key that no reader
            // knows: the worksheet beeps at it as at every key it refuses.
            key = decode_key_name(keyname(code));
            for (const KeyEntry& e : key_table)
                if (e.code == code) key = e.key;
            return 1;
        }
        if (wc == 27) {
            key = read_after_escape();
            return 1;
        }
        if (wc == 6) {
            // Ctrl-F and a digit stand for a function key (1 to 9, 0 for F10), for
            // terminals that keep function keys for themselves.
            timeout(-1);
            wint_t next;
            int r2 = get_wch(&next);
            if (r2 == OK && next >= '0' && next <= '9') {
                key = key_f(next == '0' ? 10 : static_cast<int>(next - '0'));
                return 1;
            }
            put_back(r2, next);
            continue;
        }
        if (!key_of_character(static_cast<uint32_t>(wc), key)) continue;  // outside the PC's character set
        return 1;
    }
}

void t_tone() {
    if (started) ::beep();
}

int t_has_colour() { return colour ? 1 : 0; }

// On the Linux console the keyboard LEDs tell Caps Lock and Num Lock; elsewhere
// the terminal does not report them.
int t_lock_flags() {
    char leds = 0;
    if (ioctl(STDIN_FILENO, KDGETLED, &leds) != 0) return -1;
    return ((leds & LED_CAP) ? shift_caps : 0) | ((leds & LED_NUM) ? shift_num : 0);
}

void t_suspend() {
    if (!started) return;
    def_prog_mode();
    endwin();
}

void t_resume() {
    if (!started) return;
    reset_prog_mode();
    clearok(stdscr, TRUE);
    shown_valid = false;
    t_present();
}

void t_shutdown() {
    if (!started) return;
    started = false;
    endwin();
}

void on_signal(int sig) {
    t_shutdown();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

int t_screen_hidden() { return too_small ? 1 : 0; }

Backend terminal_impl{t_present, t_poll_key, t_tone,       t_has_colour,   t_suspend,
                      t_resume,  t_shutdown, t_lock_flags, t_screen_hidden};

}  // namespace

Backend* terminal_backend() {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return nullptr;
    std::setlocale(LC_ALL, "");
    if (!std::getenv("ESCDELAY")) set_escdelay(25);
    if (!initscr()) return nullptr;
    started = true;
    std::atexit(t_shutdown);
    for (int s : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE}) std::signal(s, on_signal);
    struct sigaction sa {};
    sa.sa_handler = on_terminate;
    sigemptyset(&sa.sa_mask);
    for (int s : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) sigaction(s, &sa, nullptr);
    raw();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    if (has_colors()) {
        start_color();
        colour = true;
        wide_colours = COLORS >= 16;
    }
    return &terminal_impl;
}
