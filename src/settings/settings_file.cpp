// Placeholder until the settings file lands.
#include "settings/settings_file.h"

void save_settings() {}
void load_settings() {}
