// Screenshots of the editor window, its dialogs and a message on a real
// display, saved for a person to compare with the layout.

#include "editor/dialogs/ConfirmExitDialog.h"
#include "editor/dialogs/ConfirmNewDialog.h"
#include "editor/dialogs/ConfirmOpenDialog.h"
#include "editor/dialogs/WindowSizeDialog.h"
#include "editor/window/EditorCommands.h"
#include "platform/Notices.h"
#include "tests/editor/EditorFixture.h"
#include "tests/support/Screenshots.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

using namespace pemo;
using namespace pemo::test;

using EditorScreens = EditorFixture;

namespace {

// Where a widget's client area lies in a screenshot of its framed window.
QPoint clientOffset(QWidget* window)
{
    return window->mapToGlobal(QPoint(0, 0)) - window->frameGeometry().topLeft();
}

} // namespace

TEST_F(EditorScreens, EditorWindow)
{
    Editor& w = editor();
    setLines(w, {"8", "27433", "abc"});
    const QImage shot = grabOnScreen(&w);
    ASSERT_FALSE(shot.isNull());
    saveScreenshot(shot, "editor-window");

    const QPoint client = w.centralWidget()->mapTo(&w, QPoint(0, 0)) + clientOffset(&w);
    // Between the two columns the window is white; the toolbar pictures show.
    const QRect gap(client + QPoint(136, 60), QSize(10, 200));
    EXPECT_EQ(shareNotOf(shot, gap, Qt::white), 0.0);
    const QRect stop = w.commandButton(5)->geometry().translated(client).adjusted(4, 4, -4, -4);
    int red = 0;
    for (int y = stop.top(); y <= stop.bottom(); ++y)
        for (int x = stop.left(); x <= stop.right(); ++x)
            red += QColor(shot.pixel(x, y)) == QColor(Qt::red);
    EXPECT_GT(red, 100) << "the stop sign is red";
    // The state controls never show: below the last row nothing but white.
    const QRect below(client + QPoint(0, 372), QSize(296, 7));
    EXPECT_EQ(shareNotOf(shot, below, Qt::white), 0.0);
}

TEST_F(EditorScreens, Dialogs)
{
    editor();
    // They share a place on the screen, so each is shown alone.
    const struct
    {
        const char* name;
        std::function<QWidget*()> show;
    } dialogs[] = {
        {"dialog-new-Form3", [] { return editor::ConfirmNewDialog::showDialog(); }},
        {"dialog-exit-Form4", [] { return editor::ConfirmExitDialog::showDialog(); }},
        {"dialog-size-Form8", [] { return editor::WindowSizeDialog::showDialog(); }},
        {"dialog-open-Form9", [] { return editor::ConfirmOpenDialog::showForSlot("1"); }},
    };
    for (const auto& entry : dialogs) {
        const struct
        {
            const char* name;
            QWidget* window;
        } dialog{entry.name, entry.show()};
        SCOPED_TRACE(dialog.name);
        const QImage shot = grabOnScreen(dialog.window);
        ASSERT_FALSE(shot.isNull());
        saveScreenshot(shot, dialog.name);
        const QPoint client = clientOffset(dialog.window);
        auto* button = dialog.window->findChild<QPushButton*>("Command1");
        const QRect face = button->geometry().translated(client);
        EXPECT_GT(shareNotOf(shot, face, Qt::white), 0.5) << "the button shows";
        dialog.window->close();
    }
}

TEST_F(EditorScreens, SavedMessage)
{
    editor();
    platform::Notices::setHandler({});
    QImage shot;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        shot = grabOnScreen(box);
        box->accept();
    });
    platform::Notices::inform(QStringLiteral("保存しました。"));
    // Give the test environment's recording back.
    platform::Notices::setHandler([](const QString& text) {
        TestEnvironment& environment = TestEnvironment::get();
        environment.notices << text;
        if (environment.whileNoticeOpen)
            environment.whileNoticeOpen(text);
    });
    ASSERT_FALSE(shot.isNull());
    saveScreenshot(shot, "message-saved");
    EXPECT_GT(shot.width(), 100);
}
