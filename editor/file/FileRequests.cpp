#include "editor/file/FileRequests.h"

#include "editor/file/ProgramSlot.h"
#include "editor/window/EditorWindow.h"
#include "platform/Timer.h"

#include <QLineEdit>

namespace pemo::editor {

void FileRequests::save(int slot)
{
    const Request request{true, slot};
    if (busy())
        m_held.push_back(request);
    else
        start(request);
}

void FileRequests::open(int slot)
{
    const Request request{false, slot};
    if (busy())
        m_held.push_back(request);
    else
        start(request);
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
    if (request.isSave)
        m_window.saveTimer(1)->setInterval(1);
    else
        m_window.openerTimer()->setInterval(1);
    m_window.programPath()->setText(ProgramSlot::path(request.slot));
}

} // namespace pemo::editor
