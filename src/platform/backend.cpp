#include "platform/backend.h"

Backend* backend = nullptr;

void platform_present() {
    if (backend) backend->present();
}

void (*terminate_hook)() = nullptr;
