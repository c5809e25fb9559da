// Ledgra: a 1987 US federal income tax return on an 80 x 25 text screen.
#include <cstdio>

#include "platform/backend.h"
#include "shell/program.h"

int main() {
    backend = terminal_backend();
    if (!backend) {
        std::fputs("ledgra: needs an interactive terminal\n", stderr);
        return 0;
    }
    int status = program_main();
    platform_present();
    backend->shutdown();
    std::puts("finished..");
    return status;
}
