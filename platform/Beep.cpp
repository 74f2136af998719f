#include "platform/Beep.h"

#include <QApplication>
#include <canberra.h>

namespace pemo::platform {

namespace {

std::function<void()>& handler()
{
    static std::function<void()> h;
    return h;
}

ca_context* soundContext()
{
    static ca_context* context = [] {
        ca_context* c = nullptr;
        if (ca_context_create(&c) != CA_SUCCESS)
            return static_cast<ca_context*>(nullptr);
        ca_context_change_props(c, CA_PROP_APPLICATION_NAME, "pemo", nullptr);
        return c;
    }();
    return context;
}

} // namespace

void Beep::sound()
{
    if (handler()) {
        handler()();
        return;
    }
    // The theme's "bell-window-system" falls back to its plain bell.
    ca_context* context = soundContext();
    if (context && ca_context_play(context, 0, CA_PROP_EVENT_ID, "bell-window-system",
                                   CA_PROP_EVENT_DESCRIPTION, "pemo beep", nullptr) == CA_SUCCESS)
        return;
    QApplication::beep();
}

void Beep::setHandler(std::function<void()> h)
{
    handler() = std::move(h);
}

} // namespace pemo::platform
