#include "editor/file/SaveChainEnd.h"

#include "editor/file/LineEncodeStep.h"
#include "editor/window/EditorWindow.h"
#include "platform/Notices.h"
#include "platform/Timer.h"

#include <QLineEdit>

namespace pemo::editor {

void SaveChainEnd::run(EditorWindow& window)
{
    LineEncodeStep::encode(window, 40);
    window.saveTimer(40)->setInterval(0);
    window.columnCounter()->setText(QStringLiteral("1"));
    window.finisherTimer()->setInterval(1);
    // The window may be gone when the message has been closed: nothing of it
    // is touched after this.
    platform::Notices::inform(QStringLiteral("保存しました。"));
}

} // namespace pemo::editor
