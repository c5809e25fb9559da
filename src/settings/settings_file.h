// The settings file taxconfg.cfg in the start-up directory.
#pragma once

void save_settings();
void load_settings();
