// The help windows shown again while open come to the front: on a real
// display the window manager makes them the active window, above the others.

#include "editor/help/HelpWindow.h"
#include "editor/help/InstructionListWindow.h"
#include "editor/help/VersionWindow.h"
#include "editor/window/EditorCommands.h"
#include "editor/window/EditorWindow.h"
#include "tests/support/QStringPrinting.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestWindows.h"
#include "tests/support/WindowManager.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <functional>

using namespace pemo;
using namespace pemo::test;
namespace EditorCommands = editor::EditorCommands;

namespace {

struct ShownWindow
{
    const char* name;
    std::function<void()> firstShow; // opens what the command needs
    std::function<QWidget*()> command;

    friend void PrintTo(const ShownWindow& row, std::ostream* os) { *os << row.name; }
};

// Waits until the window manager has `window` active and on top of its
// stacking order, and the program has been told that it has the focus.
bool comesInFront(const QWidget* window)
{
    return QTest::qWaitFor(
        [window] {
            return WindowManager::inFront(window) &&
                   QGuiApplication::focusWindow() == window->windowHandle();
        },
        3000);
}

} // namespace

class HelpWindowsInFront : public testing::TestWithParam<ShownWindow>
{
};

TEST_P(HelpWindowsInFront, ShownAgainItComesInFrontOfTheEditor)
{
    const ShownWindow& row = GetParam();
    editor::EditorWindow* editorWindow = editor::EditorWindow::showWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editorWindow));
    row.firstShow();
    QWidget* window = row.command();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    ASSERT_TRUE(comesInFront(window)) << "a window shown comes in front";

    ASSERT_TRUE(WindowManager::activate(editorWindow)) << "the user clicks the editor window";
    ASSERT_FALSE(WindowManager::inFront(window));

    EXPECT_EQ(row.command(), window) << "the same window";
    EXPECT_EQ(openWindows(row.name), 1);
    EXPECT_TRUE(comesInFront(window)) << "active and on top of the stacking order";
}

INSTANTIATE_TEST_SUITE_P(
    ByTheirCommands, HelpWindowsInFront,
    testing::Values(ShownWindow{"Form10", [] {},
                                [] {
                                    EditorCommands::helpCommand();
                                    return static_cast<QWidget*>(editor::HelpWindow::current());
                                }},
                    ShownWindow{"Form6", [] {},
                                [] {
                                    EditorCommands::versionCommand();
                                    return static_cast<QWidget*>(editor::VersionWindow::current());
                                }},
                    ShownWindow{"Form11", [] { EditorCommands::helpCommand(); },
                                [] {
                                    editor::HelpWindow::current()->listButton()->click();
                                    return static_cast<QWidget*>(
                                        editor::InstructionListWindow::current());
                                }}),
    [](const testing::TestParamInfo<ShownWindow>& info) { return info.param.name; });
