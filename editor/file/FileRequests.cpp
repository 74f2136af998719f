#include "editor/file/FileRequests.h"

#include "editor/file/ProgramSlot.h"
#include "editor/window/EditorWindow.h"
#include "platform/Timer.h"

#include <QLineEdit>
#include <algorithm>

namespace pemo::editor {

void FileRequests::ask(Kind kind, int slot)
{
    const Request request{kind, slot};
    if (!busy())
        start(request);
    else if (std::find(m_held.begin(), m_held.end(), request) == m_held.end())
        m_held.push_back(request);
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
