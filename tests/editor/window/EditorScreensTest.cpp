// Screenshots of the editor window, its dialogs and a message on a real
// display, saved for a person to compare with the layout.

#include "editor/dialogs/ConfirmExitDialog.h"
#include "editor/dialogs/ConfirmNewDialog.h"
#include "editor/dialogs/ConfirmOpenDialog.h"
#include "editor/dialogs/WindowSizeDialog.h"
#include "editor/window/EditorCommands.h"
#include "platform/Notices.h"
#include "tests/editor/EditorFixture.h"
#include "tests/support/QStringPrinting.h"
#include "tests/support/Screenshots.h"
#include "tests/support/WindowManager.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <functional>

using namespace pemo;
using namespace pemo::test;

using EditorScreens = EditorFixture;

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
        {"dialog-new-Form3", [] { return editor::ConfirmNewDialog::showWindow(); }},
        {"dialog-exit-Form4", [] { return editor::ConfirmExitDialog::showWindow(); }},
        {"dialog-size-Form8", [] { return editor::WindowSizeDialog::showWindow(); }},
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

// The message a real save ends with, as the user sees it: the save chain
// runs to its end and its notice is caught on the screen.
TEST_F(EditorScreens, ASaveEndsWithTheSavedMessage)
{
    Editor& w = editor();
    tick(); // the start-up check
    w.lineField(40)->setText("27433");
    platform::Notices::setHandler({});
    const auto recordNoticesAgain = qScopeGuard([] { TestEnvironment::get().recordNotices(); });

    struct
    {
        int count = 0;
        QString text, title, titleBar, fileWhenShown;
        QMessageBox::Icon icon = QMessageBox::Information;
        QStringList buttons;
        int textPixelsOff = -1, okPixelsOff = -1;
        QImage shot;
    } boxes;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box->property("seen").toBool())
            return;
        box->setProperty("seen", true); // grabbing it runs this timer again
        if (++boxes.count > 1) {
            box->accept();
            return;
        }
        boxes.fileWhenShown = slotBytes(1).isEmpty() ? "not written" : "written";
        boxes.shot = grabOnScreen(box);
        boxes.text = box->text();
        boxes.title = box->windowTitle();
        boxes.titleBar = WindowManager::name(box);
        boxes.icon = box->icon();
        for (QAbstractButton* button : box->buttons())
            boxes.buttons << button->text() + (button->icon().isNull() ? "" : " with a picture");
        const QPoint client = clientOffset(box);
        if (auto* label = box->findChild<QLabel*>("qt_msgbox_label"))
            boxes.textPixelsOff = pixelsDiffering(
                boxes.shot, client + label->mapTo(box, QPoint(0, 0)), label->grab().toImage());
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            boxes.okPixelsOff = pixelsDiffering(boxes.shot, client + ok->mapTo(box, QPoint(0, 0)),
                                                ok->grab().toImage());
        box->accept();
    });
    watch.start();
    save(w, 1);
    tick(100);
    watch.stop();

    ASSERT_EQ(boxes.count, 1) << "one message for one save";
    ASSERT_FALSE(boxes.shot.isNull()) << "the message shows on the screen";
    saveScreenshot(boxes.shot, "message-saved");
    EXPECT_EQ(boxes.text, QStringLiteral("保存しました。"));
    EXPECT_EQ(boxes.title, QStringLiteral("velquarro pemo2.0"));
    EXPECT_EQ(boxes.titleBar, QStringLiteral("velquarro pemo2.0")) << "what the title bar shows";
    EXPECT_EQ(boxes.icon, QMessageBox::NoIcon);
    EXPECT_EQ(boxes.buttons, QStringList{"OK"});
    EXPECT_EQ(boxes.textPixelsOff, 0) << "the text shows on the screen";
    EXPECT_EQ(boxes.okPixelsOff, 0) << "the OK button shows on the screen";
    EXPECT_EQ(boxes.fileWhenShown, "not written") << "the message comes before the file";
    EXPECT_EQ(picture::colourValue(slotPicture(1), 40, 1), 27433) << "then the save is written";
}
