#include "editor/EditorHooks.h"

#include "editor/EditorWindow.h"
#include "platform/FormSlot.h"
#include "platform/Timer.h"
#include "platform/Windows.h"

#include <QWidget>

namespace pemo::editor {

namespace {

// A plain secondary window with its caption; its controls come with it.
class PlainToolWindow final : public QWidget
{
public:
    explicit PlainToolWindow(const QString& name, const QString& caption)
    {
        setObjectName(name);
        setWindowTitle(caption);
        platform::makeFixedToolWindow(this);
        platform::endWithClose(this);
    }
};

} // namespace

void startEditor()
{
    auto* splash = new QWidget;
    splash->setObjectName(QStringLiteral("Form1"));
    splash->setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    platform::endWithClose(splash);
    platform::placeFixedWindow(splash, 3660, 2190, 4410, 3045);
    auto* timer = new platform::Timer(splash, QStringLiteral("Timer1"), 1500);
    timer->setHandler([splash] {
        EditorWindow::showWindow();
        splash->close();
    });
    splash->show();
}

void showColourModeCheck()
{
    static platform::FormSlot<PlainToolWindow> slot;
    slot.show(QStringLiteral("Form7"), QString::fromUtf8("作動環境の確認"));
}

void showHelpWindow()
{
    static platform::FormSlot<PlainToolWindow> slot;
    slot.show(QStringLiteral("Form10"), QString::fromUtf8("ヘルプ"));
}

void showVersionWindow()
{
    static platform::FormSlot<PlainToolWindow> slot;
    slot.show(QStringLiteral("Form6"), QString::fromUtf8("バージョン情報"));
}

} // namespace pemo::editor
