#include <initializer_list>

#include "settings/settings.h"

// Placeholder until the printer tab table is filled in with the printing work:
// every tab starts at 0.
void load_default_tabs() {
    for (int kind : {0, 1, 4, 5, 6, 7})
        for (int form = 1; form <= 40; ++form)
            if (form != 15) settings.tab_table[kind][form] = 0;
}
