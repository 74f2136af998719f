#include "platform/FileSizeSignal.h"

#include <csignal>

namespace pemo::platform {

void FileSizeSignal::failWritesInsteadOfEnding()
{
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, nullptr);
}

} // namespace pemo::platform
