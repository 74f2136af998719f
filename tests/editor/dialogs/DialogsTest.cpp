#include "editor/dialogs/ConfirmExitDialog.h"
#include "editor/dialogs/ConfirmNewDialog.h"
#include "editor/dialogs/ConfirmOpenDialog.h"
#include "editor/dialogs/WindowSizeDialog.h"
#include "editor/help/HelpWindow.h"
#include "editor/window/EditorCommands.h"
#include "editor/window/RunWindow.h"
#include "platform/Twips.h"
#include "tests/editor/EditorFixture.h"
#include "tests/support/TestWindows.h"

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <functional>
#include <vector>

using namespace pemo;
using namespace pemo::test;
namespace EditorCommands = editor::EditorCommands;

namespace {

struct LoopRun
{
    int stepsRun = 0;           // how many steps ran before the program ended
    bool endedByItself = false; // the toolkit ended it after the last step
};

// Notes the toolkit's request to end the program.
class QuitWatch final : public QObject
{
public:
    QuitWatch() { qApp->installEventFilter(this); }
    bool seen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == qApp && event->type() == QEvent::Quit)
            seen = true;
        return false;
    }
};

// Runs `steps` in the event loop one after the other, each once the events of
// the one before have been delivered, with the toolkit ending the program when
// its last window has closed, as in the real program.
LoopRun runInEventLoop(const std::vector<std::function<void()>>& steps)
{
    QApplication::setQuitOnLastWindowClosed(true);
    const auto restore = qScopeGuard([] { QApplication::setQuitOnLastWindowClosed(false); });
    QuitWatch quit; // also drops whatever is still queued for it when the loop has ended
    LoopRun run;
    int settling = 3; // rounds of events after the last step before the loop is stopped here
    std::function<void()> next = [&] {
        if (quit.seen)
            return;
        if (run.stepsRun < int(steps.size()))
            steps[run.stepsRun++]();
        else if (settling-- == 0) {
            QCoreApplication::exit(1); // the program goes on with no window
            return;
        }
        QMetaObject::invokeMethod(&quit, next, Qt::QueuedConnection);
    };
    QMetaObject::invokeMethod(&quit, next, Qt::QueuedConnection);
    QApplication::exec();
    run.endedByItself = quit.seen;
    return run;
}

struct Control
{
    const char* name;
    const char* text;
    QRect place;
};

// Checks what every dialog shares, then its controls.
void expectDialog(QWidget* dialog, const char* form, const char* caption, QRect client, bool white,
                  const std::vector<Control>& controls)
{
    SCOPED_TRACE(form);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->objectName(), form);
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(caption));
    expectFixedWindow(dialog, Qt::Tool);
    EXPECT_EQ(dialog->geometry(), client);
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(dialog->palette().color(QPalette::Window) == QColor(Qt::white), white);
    for (const Control& control : controls) {
        SCOPED_TRACE(control.name);
        auto* widget = dialog->findChild<QWidget*>(control.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), control.place);
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            EXPECT_EQ(label->text(), QString::fromUtf8(control.text));
            EXPECT_TRUE(label->wordWrap());
            EXPECT_EQ(label->palette().color(QPalette::Window) == QColor(Qt::white), white);
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            EXPECT_EQ(button->text(), QString::fromUtf8(control.text));
            EXPECT_FALSE(button->isDefault());
            EXPECT_FALSE(button->autoDefault());
        }
    }
}

// The buttons the Tab key visits from the focused one, back to it.
std::vector<QWidget*> tabCycle(QWidget* dialog)
{
    QApplication::setActiveWindow(dialog);
    std::vector<QWidget*> cycle{dialog->focusWidget()};
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
        if (dialog->focusWidget() == cycle.front())
            break;
        cycle.push_back(dialog->focusWidget());
    }
    return cycle;
}

} // namespace

using DialogsTest = EditorFixture;

TEST_F(DialogsTest, NewProgramQuestion)
{
    editor();
    auto* dialog = editor::ConfirmNewDialog::showWindow();
    expectDialog(dialog, "Form3", "新規作成", platform::pxRect(3885, 2280, 2775, 1560), true,
                 {{"Label1", "新規作成してもいいですか。", platform::pxRect(360, 120, 2175, 255)},
                  {"Command1", "はい", platform::pxRect(480, 840, 855, 255)},
                  {"Command2", "いいえ", platform::pxRect(1440, 840, 855, 255)}});
    EXPECT_EQ(tabCycle(dialog), (std::vector<QWidget*>{dialog->yesButton(), dialog->noButton()}));
}

TEST_F(DialogsTest, ExitQuestion)
{
    editor();
    auto* dialog = editor::ConfirmExitDialog::showWindow();
    expectDialog(dialog, "Form4", "終了", platform::pxRect(3885, 2280, 2220, 1290), true,
                 {{"Label1", "PEMO2.0を終了しますか？", platform::pxRect(120, 120, 3255, 375)},
                  {"Command1", "はい", platform::pxRect(240, 840, 735, 255)},
                  {"Command2", "いいえ", platform::pxRect(1080, 840, 735, 255)}});
    EXPECT_EQ(tabCycle(dialog), (std::vector<QWidget*>{dialog->yesButton(), dialog->noButton()}));
}

TEST_F(DialogsTest, SizeDialog)
{
    editor();
    auto* dialog = editor::WindowSizeDialog::showWindow();
    expectDialog(
        dialog, "Form8", "フォームの大きさ", platform::pxRect(3885, 2460, 4005, 3015), false,
        {{"Label1", "実行時のフォームの大きさを設定します。以下の３種類から選んでください。",
          platform::pxRect(120, 0, 3735, 735)},
         {"Command1", "7500×4500", platform::pxRect(840, 960, 2175, 495)},
         {"Command2", "8500×6500", platform::pxRect(840, 1560, 2175, 495)},
         {"Command3", "最大", platform::pxRect(840, 2160, 2175, 495)}});
    EXPECT_EQ(dialog->sizeButton(1)->text().at(4), QChar(0x00D7)) << "the multiplication sign";
    EXPECT_EQ(tabCycle(dialog), (std::vector<QWidget*>{dialog->sizeButton(1), dialog->sizeButton(2),
                                                       dialog->sizeButton(3)}));
}

TEST_F(DialogsTest, OpenQuestionBeepsAtLoadAndOpensWithTheFocusOnNo)
{
    editor();
    EditorCommands::openCommand(1);
    auto* dialog = editor::ConfirmOpenDialog::current();
    expectDialog(dialog, "Form9", "確認", platform::pxRect(3885, 2280, 4080, 1620), true,
                 {{"Label1", "エディタ上のデータが削除されます。よろしいですか？",
                   platform::pxRect(240, 120, 3615, 495)},
                  {"Command2", "はい", platform::pxRect(480, 840, 1095, 495)},
                  {"Command1", "いいえ", platform::pxRect(2160, 840, 1095, 495)},
                  {"Text1", "", platform::pxRect(3480, 960, 375, 270)}});
    EXPECT_EQ(beeps(), 1);
    EXPECT_FALSE(dialog->slotField()->isVisible());
    EXPECT_EQ(tabCycle(dialog), (std::vector<QWidget*>{dialog->noButton(), dialog->yesButton()}));
}

TEST_F(DialogsTest, OpenQuestionCreatedAloneHoldsText1AndBeeps)
{
    auto* dialog = new editor::ConfirmOpenDialog;
    EXPECT_EQ(dialog->slotField()->text(), "Text1");
    EXPECT_EQ(beeps(), 1);
    dialog->close();
}

TEST_F(DialogsTest, NoAndTheCloseBoxChangeNothing)
{
    Editor& w = editor();
    tick();
    w.lineField(2)->setText("74");
    w.sizeCode()->setText("8");
    auto answerNo = [](QWidget* dialog, QPushButton* no) {
        if (no)
            no->click();
        else
            dialog->close();
    };
    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox);
        auto* fresh = editor::ConfirmNewDialog::showWindow();
        answerNo(fresh, closeBox ? nullptr : fresh->noButton());
        auto* exit = editor::ConfirmExitDialog::showWindow();
        answerNo(exit, closeBox ? nullptr : exit->noButton());
        EditorCommands::openCommand(2);
        auto* open = editor::ConfirmOpenDialog::current();
        answerNo(open, closeBox ? nullptr : open->noButton());
        editor::WindowSizeDialog::showWindow()->close();
        tick(5);
        EXPECT_EQ(editor::ConfirmNewDialog::current(), nullptr);
        EXPECT_EQ(editor::ConfirmExitDialog::current(), nullptr);
        EXPECT_EQ(editor::ConfirmOpenDialog::current(), nullptr);
        EXPECT_EQ(editor::WindowSizeDialog::current(), nullptr);
    }
    EXPECT_EQ(Editor::current(), &w);
    EXPECT_EQ(w.lineField(2)->text(), "74");
    EXPECT_EQ(w.sizeCode()->text(), "8");
    EXPECT_EQ(w.programPath()->text(), QStringLiteral("c:\\pemoデータ"));
    EXPECT_EQ(w.openerTimer()->interval(), 0);
    EXPECT_TRUE(notices().isEmpty());
    EXPECT_TRUE(TestEnvironment::get().processEnds.isEmpty());
}

TEST_F(DialogsTest, YesToNewGivesAFreshEditorAndTheColourCheckAgain)
{
    Editor& old = editor();
    tick();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == "Form7")
            window->close();
    old.lineField(7)->setText("74");
    old.sizeCode()->setText("24");
    old.canvas()->setPixel(3, 1, qRgb(1, 2, 3));

    editor::ConfirmNewDialog::showWindow()->yesButton()->click();
    EXPECT_EQ(editor::ConfirmNewDialog::current(), nullptr);
    Editor* fresh = Editor::current();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, &old);
    EXPECT_TRUE(fresh->isVisible());
    for (int k = 1; k <= 40; ++k)
        EXPECT_EQ(fresh->lineField(k)->text(), "0");
    EXPECT_EQ(fresh->sizeCode()->text(), "16");
    EXPECT_EQ(fresh->columnCounter()->text(), "1");
    EXPECT_EQ(fresh->programPath()->text(), QStringLiteral("c:\\pemoデータ"));
    EXPECT_EQ(canvasValue(*fresh, 3), 0);
    EXPECT_EQ(fresh->startTimer()->interval(), 1);
    tick();
    bool colourCheck = false;
    for (QWidget* window : QApplication::topLevelWidgets())
        colourCheck |= window->objectName() == "Form7" && window->isVisible();
    EXPECT_TRUE(colourCheck) << "the colour-mode check runs again";
}

TEST_F(DialogsTest, YesToNewLeavesARunningProgramRunning)
{
    Editor& w = editor();
    // Show "1", wait a second, show "2", pause.
    setLines(w, {QString::number(codeAt(9)), "33", QString::number(codeAt(10)), "8"});
    EditorCommands::runCommand(w);
    tick(3);
    editor::ConfirmNewDialog::showWindow()->yesButton()->click();
    auto* run = editor::RunWindow::current();
    ASSERT_NE(run, nullptr);
    tick(1000);
    EXPECT_EQ(run->displayLabel()->text(), "2");
}

TEST_F(DialogsTest, YesToExitEndsTheProgramAtOnce)
{
    Editor& w = editor();
    save(w, 1);
    tick(10);
    auto* dialog = editor::ConfirmExitDialog::showWindow();
    dialog->yesButton()->click(); // Qt's dispatch of the click sees no exception
    EXPECT_EQ(TestEnvironment::get().processEnds, QList<int>{0});
    EXPECT_EQ(platform::Scheduler::instance().armedCount(), 0) << "no further handler runs";
    tick(100);
    EXPECT_FALSE(QFile::exists(slotFile(1))) << "a save under way writes nothing";
    EXPECT_TRUE(notices().isEmpty());
}

TEST_F(DialogsTest, EachSizeButtonWritesItsCodeTellsAndClosesAfterTheMessage)
{
    const struct
    {
        int button;
        const char* code;
        const char* message;
    } rows[] = {{1, "8", "7500×4500に設定しました。"},
                {2, "16", "8500×6500に設定しました。"},
                {3, "24", "最大に設定しました。"}};
    Editor& w = editor();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.button);
        w.sizeCode()->setText("0");
        notices().clear();
        auto* dialog = editor::WindowSizeDialog::showWindow();
        bool openDuringMessage = false;
        QString codeDuringMessage;
        TestEnvironment::get().whileNoticeOpen = [&](const QString&) {
            openDuringMessage = editor::WindowSizeDialog::current() == dialog;
            codeDuringMessage = w.sizeCode()->text();
        };
        dialog->sizeButton(row.button)->click();
        EXPECT_EQ(notices(), QStringList{QString::fromUtf8(row.message)});
        EXPECT_TRUE(openDuringMessage) << "the dialog stays while its message shows";
        EXPECT_EQ(codeDuringMessage, row.code) << "the code is written before the message";
        EXPECT_EQ(editor::WindowSizeDialog::current(), nullptr);
        EXPECT_EQ(w.sizeCode()->text(), row.code);
    }
}

TEST_F(DialogsTest, ASaveGoesOnBehindASizeMessage)
{
    Editor& w = editor();
    save(w, 1);
    TestEnvironment::get().whileNoticeOpen = [](const QString& text) {
        if (text.contains(QStringLiteral("に設定しました")))
            tick(45);
    };
    editor::WindowSizeDialog::showWindow()->sizeButton(3)->click();
    EXPECT_TRUE(QFile::exists(slotFile(1)));
    EXPECT_EQ(slotPicture(1).pixel(41, 1), qRgb(24, 0, 0))
        << "the size written before the message is in the file";
}

TEST_F(DialogsTest, YesToOpenArmsTheOpenerAndSetsThePathOfTheSlot)
{
    Editor& w = editor();
    putSlotPicture(2, programPicture({74, 4137}));
    EditorCommands::openCommand(2);
    auto* dialog = editor::ConfirmOpenDialog::current();
    dialog->yesButton()->click();
    EXPECT_EQ(editor::ConfirmOpenDialog::current(), nullptr);
    EXPECT_EQ(w.programPath()->text(), QStringLiteral("c:\\pemoデータ2"));
    EXPECT_EQ(w.openerTimer()->interval(), 1);
    EXPECT_EQ(w.lineField(1)->text(), "0") << "nothing is read inside the click";
    tick();
    EXPECT_EQ(w.lineField(1)->text(), "74");
    EXPECT_EQ(w.lineField(2)->text(), "4137");
    EXPECT_EQ(w.openerTimer()->interval(), 0) << "the opener runs once";
    EXPECT_EQ(w.programPath()->text(), QStringLiteral("c:\\pemoデータ2"));
}

TEST_F(DialogsTest, YesWithASlotFieldOtherThan1Or2DoesNothing)
{
    Editor& w = editor();
    for (const char* text : {"Text1", "3", "", "1.5"}) {
        SCOPED_TRACE(text);
        EditorCommands::openCommand(1);
        auto* dialog = editor::ConfirmOpenDialog::current();
        dialog->slotField()->setText(text);
        dialog->yesButton()->click();
        EXPECT_EQ(editor::ConfirmOpenDialog::current(), dialog) << "the dialog stays open";
        EXPECT_EQ(w.openerTimer()->interval(), 0);
    }
    auto* dialog = editor::ConfirmOpenDialog::current();
    dialog->slotField()->setText(" 02 ");
    dialog->yesButton()->click();
    EXPECT_EQ(w.programPath()->text(), QStringLiteral("c:\\pemoデータ2")) << "read as a number";
    EXPECT_EQ(editor::ConfirmOpenDialog::current(), nullptr);
}

TEST_F(DialogsTest, NoAfterASaveToSlot2KeepsSlot2sPath)
{
    Editor& w = editor();
    save(w, 2);
    tick(45);
    EditorCommands::openCommand(1);
    editor::ConfirmOpenDialog::current()->noButton()->click();
    EXPECT_EQ(w.programPath()->text(), QStringLiteral("c:\\pemoデータ2"));
}

TEST_F(DialogsTest, ButtonsThatWriteIntoAClosedEditorDropTheWrite)
{
    Editor& w = editor();
    putSlotPicture(1, programPicture({74}));
    EditorCommands::openCommand(1);
    auto* open = editor::ConfirmOpenDialog::current();
    auto* size = editor::WindowSizeDialog::showWindow();
    w.close();
    ASSERT_EQ(Editor::current(), nullptr);

    size->sizeButton(1)->click();
    EXPECT_EQ(notices(), QStringList{QStringLiteral("7500×4500に設定しました。")});
    EXPECT_EQ(editor::WindowSizeDialog::current(), nullptr);
    open->yesButton()->click();
    EXPECT_EQ(editor::ConfirmOpenDialog::current(), nullptr);
    tick(5);
    EXPECT_EQ(Editor::current(), nullptr) << "no editor comes back";
    EXPECT_EQ(platform::Scheduler::instance().armedCount(), 0);
}

TEST_F(DialogsTest, TheProgramLastsWhileAnyWindowIsOpenDialogsIncluded)
{
    const struct
    {
        const char* what;
        std::vector<std::function<void()>> steps; // the program ends after the last
    } cases[] = {
        {"the editor closed while the open question is open, then the question",
         {[] { EditorCommands::openCommand(1); },
          [] { Editor::current()->close(); }, // the open question is a window too
          [] { editor::ConfirmOpenDialog::current()->noButton()->click(); }}},
        {"a new program: the editor closed and a fresh one shown, then that one closed",
         {[] { EditorCommands::newCommand(); },
          [] { editor::ConfirmNewDialog::current()->yesButton()->click(); },
          [] { Editor::current()->close(); }}},
        {"a help window open when the editor closes",
         {[] { EditorCommands::helpCommand(); }, [] { Editor::current()->close(); },
          [] { editor::HelpWindow::current()->close(); }}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        editor();
        const LoopRun run = runInEventLoop(c.steps);
        EXPECT_EQ(run.stepsRun, int(c.steps.size())) << "the program ended too soon";
        EXPECT_TRUE(run.endedByItself) << "the program went on with no window";
        test::closeAllWindows();
    }
}
