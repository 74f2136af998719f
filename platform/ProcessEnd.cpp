#include "platform/ProcessEnd.h"

#include "platform/Scheduler.h"

#include <cstdio>
#include <cstdlib>

namespace pemo::platform {

namespace {
std::function<void(int)>& handler()
{
    static std::function<void(int)> h;
    return h;
}
} // namespace

void ProcessEnd::now(int exitCode)
{
    Scheduler::instance().disarmAll();
    if (handler()) {
        handler()(exitCode);
        throw ProcessEnded{exitCode};
    }
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

void ProcessEnd::setHandler(std::function<void(int)> h)
{
    handler() = std::move(h);
}

} // namespace pemo::platform
