#include "commands/menu_state.h"

MenuState menu_state;
