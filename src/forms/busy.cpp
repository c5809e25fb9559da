#include "forms/busy.h"

#include "platform/backend.h"
#include "screen/video_text.h"
#include "settings/settings.h"

void show_busy() {
    int saved = get_cursor();
    set_cursor(75, 0);
    put_text(" Wait", colour(slot_blink) | 0x80);
    set_cursor(saved & 0xFF, saved >> 8);
    platform_present();
}

void clear_busy() {
    int saved = get_cursor();
    set_cursor(75, 0);
    put_blanks(5, colour(slot_data));
    set_cursor(saved & 0xFF, saved >> 8);
}
