#include "editor/dialogs/ConfirmExitDialog.h"
#include "editor/dialogs/ConfirmNewDialog.h"
#include "editor/dialogs/ConfirmOpenDialog.h"
#include "editor/dialogs/WindowSizeDialog.h"
#include "editor/window/CommandControls.h"
#include "editor/window/EditorCommands.h"
#include "execution/ExecutionWindow.h"
#include "platform/Windows.h"
#include "tests/editor/EditorFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <functional>

using namespace pemo;
using namespace pemo::test;
using editor::EditorCommands;
using execution::ExecutionWindow;

namespace {

QWidget* openWindow(const char* name)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(name) && window->isVisible() &&
            !platform::isClosed(window))
            return window;
    return nullptr;
}

int openWindows(const char* name)
{
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(name) && !platform::isClosed(window))
            ++count;
    return count;
}

} // namespace

using EditorCommandsTest = EditorFixture;

TEST_F(EditorCommandsTest, RunOpensTheExecutionWindowWithTheLinesAsTypedAndLine1RunsNextTick)
{
    Editor& w = editor();
    tick(); // the start-up check has had its tick
    // Line 1 shows "1" and goes on; the texts reach the window unchanged.
    setLines(w, {QString::number(codeAt(9)), " 41", "abc", ""});
    w.sizeCode()->setText("8");
    EditorCommands::runCommand(w);
    ExecutionWindow* run = ExecutionWindow::editorWindow();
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
    ExecutionWindow* run = ExecutionWindow::editorWindow();
    tick(5);
    ASSERT_EQ(run->displayLabel()->text(), "2");
    for (int k = 1; k <= 40; ++k)
        ASSERT_EQ(run->lineTimer(k)->interval(), 0) << "paused: " << k;

    setLines(w, {QString::number(codeAt(11)), "8", "99"});
    w.sizeCode()->setText("24");
    EditorCommands::runCommand(w);
    EXPECT_EQ(ExecutionWindow::editorWindow(), run) << "the open window comes to the front";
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
    ExecutionWindow* run = ExecutionWindow::editorWindow();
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
    EXPECT_EQ(ExecutionWindow::editorWindow(), nullptr);

    setLines(w, {QString::number(codeAt(9)), "8"});
    EditorCommands::runCommand(w);
    tick(3);
    ExecutionWindow* first = ExecutionWindow::editorWindow();
    ASSERT_EQ(first->displayLabel()->text(), "1");
    EditorCommands::stopCommand();
    EXPECT_EQ(ExecutionWindow::editorWindow(), nullptr);
    EXPECT_EQ(Editor::current(), &w) << "the editor stays";

    EditorCommands::runCommand(w);
    ExecutionWindow* fresh = ExecutionWindow::editorWindow();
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

// A toolbar button and the menu item of its command run the same code: each
// pair is given once by button and once by menu item in a fresh editor, and
// must leave the same trace.
struct CommandPair
{
    int button; // 0: none
    const char* item;
    std::function<QString(EditorFixture::Editor&)> trace;
    std::function<void(EditorFixture::Editor&)> prepare = nullptr;
};

class ButtonAndMenuItem : public EditorFixture, public testing::WithParamInterface<CommandPair>
{
};

TEST_P(ButtonAndMenuItem, RunTheSameCommand)
{
    const CommandPair& pair = GetParam();
    auto give = [&](bool byButton) {
        TestEnvironment::get().reset();
        Editor& w = editor();
        w.lineField(1)->setText(QString::number(codeAt(20)));
        if (pair.prepare)
            pair.prepare(w);
        if (byButton) {
            w.commandButton(pair.button)->click();
        } else {
            QAction* item = w.findChild<QAction*>(QLatin1String(pair.item));
            EXPECT_NE(item, nullptr);
            if (item)
                item->trigger();
        }
        const QString trace = pair.trace(w) + QStringLiteral(" beeps=%1").arg(beeps());
        return trace;
    };
    const QString byButton = give(true);
    const QString byItem = give(false);
    EXPECT_EQ(byButton, byItem);
    EXPECT_FALSE(byButton.isEmpty());
}

namespace {

QString windowsShown()
{
    QStringList names;
    for (const char* name : {"Form3", "Form4", "Form5", "Form6", "Form8", "Form9", "Form10"})
        if (openWindow(name))
            names << QLatin1String(name);
    return names.join(',');
}

} // namespace

INSTANTIATE_TEST_SUITE_P(
    EveryCommand, ButtonAndMenuItem,
    testing::Values(
        CommandPair{1, "sinki", [](auto&) { return windowsShown(); }},
        CommandPair{2, "hozon",
                    [](auto& w) {
                        return w.programPath()->text() +
                               QStringLiteral(" armed=%1").arg(w.saveTimer(1)->interval());
                    }},
        CommandPair{7, "mnuhozon",
                    [](auto& w) {
                        return w.programPath()->text() +
                               QStringLiteral(" armed=%1").arg(w.saveTimer(1)->interval());
                    }},
        CommandPair{3, "hiraku",
                    [](auto&) {
                        return windowsShown() +
                               " slot=" + editor::ConfirmOpenDialog::current()->slotField()->text();
                    }},
        CommandPair{6, "mnuhiraku2",
                    [](auto&) {
                        return windowsShown() +
                               " slot=" + editor::ConfirmOpenDialog::current()->slotField()->text();
                    }},
        CommandPair{4, "mnuzikouda",
                    [](auto&) {
                        return windowsShown() +
                               " line1=" + ExecutionWindow::editorWindow()->lineBox(1)->text();
                    }},
        CommandPair{5, "mnuteisi",
                    [](auto&) {
                        return windowsShown() +
                               (ExecutionWindow::editorWindow() ? " running" : " stopped");
                    },
                    [](auto& w) { EditorCommands::runCommand(w); }},
        CommandPair{8, "mnudssd", [](auto&) { return windowsShown(); }}));

TEST_F(EditorCommandsTest, ExitVersionAndSizeHaveMenuItemsOnly)
{
    Editor& w = editor();
    w.findChild<QAction*>("syuuryou")->trigger();
    EXPECT_NE(openWindow("Form4"), nullptr);
    w.findChild<QAction*>("mnuookisa")->trigger();
    EXPECT_NE(openWindow("Form8"), nullptr);
    w.findChild<QAction*>("mnudsda")->trigger();
    EXPECT_NE(openWindow("Form6"), nullptr);
}

TEST_F(EditorCommandsTest, ClosingTheEditorLeavesARunningProgramRunning)
{
    Editor& w = editor();
    // Show "1", wait a second, show "2", pause.
    setLines(w, {QString::number(codeAt(9)), "33", QString::number(codeAt(10)), "8"});
    EditorCommands::runCommand(w);
    tick(3);
    w.close();
    EXPECT_EQ(Editor::current(), nullptr);
    ExecutionWindow* run = ExecutionWindow::editorWindow();
    ASSERT_NE(run, nullptr);
    tick(1000);
    EXPECT_EQ(run->displayLabel()->text(), "2");
}
