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

std::function<void()> ProcessEnd::slot(int exitCode)
{
    return [exitCode] {
        try {
            now(exitCode);
        } catch (const ProcessEnded&) {
            // Recorded by a test; stop here, before Qt's dispatch.
        }
    };
}

void ProcessEnd::setHandler(std::function<void(int)> h)
{
    handler() = std::move(h);
}

} // namespace pemo::platform
