#include "editor/file/FileRequests.h"

#include "editor/file/ProgramSlot.h"
#include "editor/window/EditorWindow.h"
#include "platform/Timer.h"

#include <QLineEdit>

namespace pemo::editor {

void FileRequests::ask(Kind kind, int slot)
{
    const Request request{kind, slot};
    if (!busy())
        start(request);
    else if (!onItsWay(request))
        m_held.push_back(request);
}

bool FileRequests::onItsWay(const Request& request) const
{
    for (auto held = m_held.rbegin(); held != m_held.rend(); ++held) {
        if (*held == request)
            return true;
        if (held->kind != Kind::Save || held->slot == request.slot)
            return false;
    }
    // An open waiting for its tick has read nothing yet; the path is the one
    // it will read.
    return request.kind == Kind::Open && m_window.openerTimer()->interval() != 0 &&
           m_window.programPath()->text() == ProgramSlot::path(request.slot);
}

void FileRequests::startHeld()
{
    if (m_held.empty() || saveRuns() || m_window.openerTimer()->interval() != 0)
        return;
    const Request request = m_held.front();
    m_held.pop_front();
    start(request);
}

bool FileRequests::saveRuns() const
{
    for (int k = 1; k <= 40; ++k) {
        if (m_window.saveTimer(k)->interval() != 0)
            return true;
    }
    return m_window.finisherTimer()->interval() != 0;
}

bool FileRequests::busy() const
{
    // An open waiting for its tick counts too, so that a request given right
    // after it cannot change the path it is about to read.
    return saveRuns() || m_window.openerTimer()->interval() != 0 || !m_held.empty();
}

void FileRequests::start(const Request& request)
{
    if (request.kind == Kind::Save)
        m_window.saveTimer(1)->setInterval(1);
    else
        m_window.openerTimer()->setInterval(1);
    m_window.programPath()->setText(ProgramSlot::path(request.slot));
}

} // namespace pemo::editor
