#include "editor/dialogs/ConfirmExitDialog.h"
#include "editor/dialogs/ConfirmNewDialog.h"
#include "editor/dialogs/ConfirmOpenDialog.h"
#include "editor/dialogs/WindowSizeDialog.h"
#include "editor/window/CommandControls.h"
#include "editor/window/EditorCommands.h"
#include "editor/window/RunWindow.h"
#include "tests/editor/EditorFixture.h"
#include "tests/support/QStringPrinting.h"
#include "tests/support/TestWindows.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <string>

using namespace pemo;
using namespace pemo::test;
namespace EditorCommands = editor::EditorCommands;
using execution::ExecutionWindow;

using EditorCommandsTest = EditorFixture;

TEST_F(EditorCommandsTest, RunOpensTheExecutionWindowWithTheLinesAsTypedAndLine1RunsNextTick)
{
    Editor& w = editor();
    tick(); // the start-up check has had its tick
    // Line 1 shows "1" and goes on; the texts reach the window unchanged.
    setLines(w, {QString::number(codeAt(9)), " 41", "abc", ""});
    w.sizeCode()->setText("8");
    EditorCommands::runCommand(w);
    ExecutionWindow* run = editor::RunWindow::current();
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->lineBox(1)->text(), QString::number(codeAt(9)));
    EXPECT_EQ(run->lineBox(2)->text(), " 41");
    EXPECT_EQ(run->lineBox(3)->text(), "abc");
    EXPECT_EQ(run->lineBox(4)->text(), "");
    EXPECT_EQ(run->lineBox(40)->text(), "0");
    EXPECT_EQ(run->sizeField()->text(), "8");
    EXPECT_EQ(run->displayLabel()->text(), QString()) << "nothing runs inside the command";
    tick();
    EXPECT_EQ(run->displayLabel()->text(), "1");
}

TEST_F(EditorCommandsTest, RunAgainOnlyRefreshesTheCopiesAndStartsNothing)
{
    Editor& w = editor();
    setLines(w, {QString::number(codeAt(10)), "8"}); // show "2", then pause
    EditorCommands::runCommand(w);
    ExecutionWindow* run = editor::RunWindow::current();
    tick(5);
    ASSERT_EQ(run->displayLabel()->text(), "2");
    for (int k = 1; k <= 40; ++k)
        ASSERT_EQ(run->lineTimer(k)->interval(), 0) << "paused: " << k;

    setLines(w, {QString::number(codeAt(11)), "8", "99"});
    w.sizeCode()->setText("24");
    EditorCommands::runCommand(w);
    EXPECT_EQ(editor::RunWindow::current(), run) << "the open window comes to the front";
    EXPECT_EQ(run->lineBox(1)->text(), QString::number(codeAt(11)));
    EXPECT_EQ(run->lineBox(3)->text(), "99");
    EXPECT_EQ(run->sizeField()->text(), "24");
    tick(5);
    EXPECT_EQ(run->displayLabel()->text(), "2") << "a paused program stays paused";
    for (int k = 1; k <= 40; ++k)
        EXPECT_EQ(run->lineTimer(k)->interval(), 0) << k;
}

TEST_F(EditorCommandsTest, EditingALineDuringARunReachesTheRunOnlyThroughRun)
{
    Editor& w = editor();
    // Line 1 waits a second before line 2, which shows its character.
    setLines(w, {"33", QString::number(codeAt(12))});
    EditorCommands::runCommand(w);
    ExecutionWindow* run = editor::RunWindow::current();
    tick(2);
    w.lineField(2)->setText(QString::number(codeAt(13)));
    EXPECT_EQ(run->lineBox(2)->text(), QString::number(codeAt(12)));
    EditorCommands::runCommand(w);
    EXPECT_EQ(run->lineBox(2)->text(), QString::number(codeAt(13)));
    tick(1000);
    EXPECT_EQ(run->displayLabel()->text(), QString(QChar(shownCharacter(CodeTable[12]))));
}

TEST_F(EditorCommandsTest, StopClosesTheRunAndDoesNothingWithoutOne)
{
    Editor& w = editor();
    EditorCommands::stopCommand();
    EXPECT_EQ(editor::RunWindow::current(), nullptr);

    setLines(w, {QString::number(codeAt(9)), "8"});
    EditorCommands::runCommand(w);
    tick(3);
    ExecutionWindow* first = editor::RunWindow::current();
    ASSERT_EQ(first->displayLabel()->text(), "1");
    EditorCommands::stopCommand();
    EXPECT_EQ(editor::RunWindow::current(), nullptr);
    EXPECT_EQ(Editor::current(), &w) << "the editor stays";

    EditorCommands::runCommand(w);
    ExecutionWindow* fresh = editor::RunWindow::current();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->displayLabel()->text(), QString()) << "a fresh window in its design state";
    EXPECT_EQ(fresh->lineTimer(1)->interval(), 1);
}

TEST_F(EditorCommandsTest, SaveArmsTheChainAndSetsThePathAtOnce)
{
    Editor& w = editor();
    EditorCommands::saveCommand(w, 2);
    EXPECT_EQ(w.programPath()->text(), QStringLiteral("c:\\pemoデータ2"));
    EXPECT_EQ(armedSaveTimers(w), std::vector<int>{1});
    EXPECT_EQ(w.saveTimer(1)->interval(), 1);
    EXPECT_EQ(w.columnCounter()->text(), "1") << "the command leaves the counter alone";
    EXPECT_TRUE(notices().isEmpty());
}

TEST_F(EditorCommandsTest, OpenAsksFirstAndTwoOpensMakeOneDialogAndOneBeep)
{
    editor();
    EditorCommands::openCommand(1);
    auto* dialog = editor::ConfirmOpenDialog::current();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->slotField()->text(), "1");
    EXPECT_EQ(beeps(), 1);

    EditorCommands::openCommand(2);
    EXPECT_EQ(editor::ConfirmOpenDialog::current(), dialog);
    EXPECT_EQ(openWindows("Form9"), 1);
    EXPECT_EQ(dialog->slotField()->text(), "2") << "the dialog answers for the last command";
    EXPECT_EQ(beeps(), 1) << "it beeps when it is created, not when it comes to the front";
}

TEST_F(EditorCommandsTest, NewExitAndSizeShowTheirDialogsAndChangeNothing)
{
    Editor& w = editor();
    w.lineField(4)->setText("74");
    const struct
    {
        const char* form;
        std::function<void()> command;
    } rows[] = {
        {"Form3", [] { EditorCommands::newCommand(); }},
        {"Form4", [] { EditorCommands::exitCommand(); }},
        {"Form8", [] { EditorCommands::windowSizeCommand(); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.form);
        row.command();
        EXPECT_NE(openWindow(row.form), nullptr);
        row.command();
        EXPECT_EQ(openWindows(row.form), 1) << "shown again, it only comes to the front";
    }
    EXPECT_EQ(Editor::current(), &w);
    EXPECT_EQ(w.lineField(4)->text(), "74");
    EXPECT_EQ(w.sizeCode()->text(), "16");
    EXPECT_EQ(beeps(), 0);
    EXPECT_TRUE(TestEnvironment::get().processEnds.isEmpty());
}

TEST_F(EditorCommandsTest, HelpBeepsEveryTimeVersionNever)
{
    editor();
    EditorCommands::helpCommand();
    EditorCommands::helpCommand();
    EXPECT_EQ(openWindows("Form10"), 1);
    EXPECT_EQ(beeps(), 2);
    EditorCommands::versionCommand();
    EXPECT_NE(openWindow("Form6"), nullptr);
    EXPECT_EQ(beeps(), 2);
}

// Every toolbar button and menu item, pressed in the same editor, against
// what its command must do. The editor has a run open with copies that the
// run command would refresh, a program typed that neither slot holds, and
// the two slots hold programs of their own; the program path points at
// neither slot, so a press that sets it shows which slot it chose. A save is
// followed to its file and an open through its "はい" to the lines it loads.
struct ControlRow
{
    const char* control; // CommandN or a menu item's name
    std::string effect;

    friend void PrintTo(const ControlRow& row, std::ostream* os) { *os << row.control; }
};

class EveryControl : public EditorFixture, public testing::WithParamInterface<ControlRow>
{
protected:
    static constexpr int Typed = 20, InSlot1 = 30, InSlot2 = 31; // code table places

    // Which program line 1 holds: the typed one or a slot's.
    static QString programOf(const QString& line1)
    {
        if (line1 == QString::number(codeAt(Typed)))
            return QStringLiteral("typed");
        if (line1 == QString::number(codeAt(InSlot1)))
            return QStringLiteral("slot1's");
        if (line1 == QString::number(codeAt(InSlot2)))
            return QStringLiteral("slot2's");
        return line1;
    }

    static QString slotHolds(int slot)
    {
        return programOf(QString::number(picture::colourValue(slotPicture(slot), 1, 1)));
    }

    static QString windowsShown()
    {
        QStringList names;
        for (const char* name : {"Form3", "Form4", "Form5", "Form6", "Form8", "Form9", "Form10"})
            if (openWindow(name))
                names << QLatin1String(name);
        return names.join(',');
    }

    static void press(Editor& w, const QString& control)
    {
        for (int number = 1; number <= 8; ++number)
            if (control == QStringLiteral("Command%1").arg(number)) {
                ASSERT_EQ(w.commandButton(number)->objectName(), control);
                w.commandButton(number)->click();
                return;
            }
        QAction* item = w.findChild<QAction*>(control);
        ASSERT_NE(item, nullptr) << control.toStdString();
        item->trigger();
    }
};

TEST_P(EveryControl, DoesWhatItsCommandDoes)
{
    const QString control = QLatin1String(GetParam().control);
    putSlotPicture(1, programPicture({codeAt(InSlot1)}));
    putSlotPicture(2, programPicture({codeAt(InSlot2)}));
    Editor& w = editor();
    tick(); // the start-up check
    w.lineField(1)->setText(QString::number(codeAt(Typed)));
    EditorCommands::runCommand(w);
    tick(3);
    w.lineField(3)->setText("99");
    w.programPath()->setText("c:\\elsewhere");
    const int beepsBefore = beeps();

    press(w, control);
    ExecutionWindow* run = editor::RunWindow::current();
    QStringList effect;
    effect << "shows " + windowsShown();
    effect << "path " + w.programPath()->text();
    effect << QStringLiteral("beeps %1").arg(beeps() - beepsBefore);
    effect << (run ? "run line 3 " + run->lineBox(3)->text() : QStringLiteral("no run"));
    if (editor::ConfirmOpenDialog* dialog = editor::ConfirmOpenDialog::current()) {
        effect << "asks for slot " + dialog->slotField()->text();
        dialog->yesButton()->click();
        effect << "then path " + w.programPath()->text();
        tick();
        effect << "loads " + programOf(w.lineField(1)->text());
    }
    tick(100); // a save chain and its file write
    effect << "slot1 " + slotHolds(1) << "slot2 " + slotHolds(2);
    effect << "told " + notices().join(',');
    EXPECT_EQ(effect.join(" | "), QString::fromStdString(GetParam().effect));
}

namespace {

using std::string;

// A press that only shows a window: nothing else changes.
string shows(const string& windows, const string& beeps = "0")
{
    return "shows " + windows + " | path c:\\elsewhere | beeps " + beeps +
           " | run line 3 0 | slot1 slot1's | slot2 slot2's | told ";
}

string saves(const string& path, const string& slot1, const string& slot2)
{
    return "shows Form5 | path " + path + " | beeps 0 | run line 3 0 | slot1 " + slot1 +
           " | slot2 " + slot2 + " | told 保存しました。";
}

string opens(const string& slot, const string& path, const string& program)
{
    return "shows Form5,Form9 | path c:\\elsewhere | beeps 1 | run line 3 0 | asks for slot " +
           slot + " | then path " + path + " | loads " + program +
           " | slot1 slot1's | slot2 slot2's | told ";
}

string runs(const string& run)
{
    return "shows " + string(run.empty() ? "" : "Form5") + " | path c:\\elsewhere | beeps 0 | " +
           (run.empty() ? "no run" : run) + " | slot1 slot1's | slot2 slot2's | told ";
}

} // namespace

INSTANTIATE_TEST_SUITE_P(
    ToolbarAndMenus, EveryControl,
    testing::Values(
        // NewCommand
        ControlRow{"Command1", shows("Form3,Form5")}, ControlRow{"sinki", shows("Form3,Form5")},
        // SaveCommand, slot 1 and slot 2
        ControlRow{"Command2", saves("c:\\pemoデータ", "typed", "slot2's")},
        ControlRow{"hozon", saves("c:\\pemoデータ", "typed", "slot2's")},
        ControlRow{"Command7", saves("c:\\pemoデータ2", "slot1's", "typed")},
        ControlRow{"mnuhozon", saves("c:\\pemoデータ2", "slot1's", "typed")},
        // OpenCommand, slot 1 and slot 2
        ControlRow{"Command3", opens("1", "c:\\pemoデータ", "slot1's")},
        ControlRow{"hiraku", opens("1", "c:\\pemoデータ", "slot1's")},
        ControlRow{"Command6", opens("2", "c:\\pemoデータ2", "slot2's")},
        ControlRow{"mnuhiraku2", opens("2", "c:\\pemoデータ2", "slot2's")},
        // ExitCommand
        ControlRow{"syuuryou", shows("Form4,Form5")},
        // RunCommand: the open run takes the lines as they are now
        ControlRow{"Command4", runs("run line 3 99")},
        ControlRow{"mnuzikouda", runs("run line 3 99")},
        // StopCommand
        ControlRow{"Command5", runs("")}, ControlRow{"mnuteisi", runs("")},
        // WindowSizeCommand, VersionCommand, HelpCommand
        ControlRow{"mnuookisa", shows("Form5,Form8")}, ControlRow{"mnudsda", shows("Form5,Form6")},
        ControlRow{"Command8", shows("Form5,Form10", "1")},
        ControlRow{"mnudssd", shows("Form5,Form10", "1")}),
    [](const testing::TestParamInfo<ControlRow>& info) { return info.param.control; });

TEST_F(EditorCommandsTest, ClosingTheEditorLeavesARunningProgramRunning)
{
    Editor& w = editor();
    // Show "1", wait a second, show "2", pause.
    setLines(w, {QString::number(codeAt(9)), "33", QString::number(codeAt(10)), "8"});
    EditorCommands::runCommand(w);
    tick(3);
    w.close();
    EXPECT_EQ(Editor::current(), nullptr);
    ExecutionWindow* run = editor::RunWindow::current();
    ASSERT_NE(run, nullptr);
    tick(1000);
    EXPECT_EQ(run->displayLabel()->text(), "2");
}
