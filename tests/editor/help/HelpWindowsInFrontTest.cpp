// The help windows shown again while open come to the front: on a real
// display the window manager makes them the active window, above the others.
// They have no owner, so a click on the window they were shown from brings
// that one in front of them. The user does it all with the mouse, as on a
// desktop, so that the window manager takes each request as the user's own.

#include "editor/help/HelpWindow.h"
#include "editor/help/InstructionListWindow.h"
#include "editor/help/VersionWindow.h"
#include "editor/window/EditorWindow.h"
#include "tests/support/QStringPrinting.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestWindows.h"
#include "tests/support/UserInput.h"
#include "tests/support/WindowManager.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <functional>

using namespace pemo;
using namespace pemo::test;

namespace {

// ヘルプ → (item) in the editor's menu bar, chosen with the mouse.
testing::AssertionResult chooseHelpItem(editor::EditorWindow& editorWindow, const char* item)
{
    auto* menu = editorWindow.menuBar()->findChild<QMenu*>(QStringLiteral("mnuhelpsa"));
    auto* action = menu ? menu->findChild<QAction*>(QLatin1String(item)) : nullptr;
    if (!action)
        return testing::AssertionFailure() << "no menu item " << item;
    return UserInput::chooseFromMenu(editorWindow.menuBar(), menu, action);
}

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

struct ShownWindow
{
    const char* name;
    // What the user does with the mouse to show it; the editor stands in
    // front when it starts, and the help window is open where it needs one.
    std::function<testing::AssertionResult(editor::EditorWindow&)> show;
    std::function<QWidget*()> current;
    bool needsTheHelpWindow = false;

    friend void PrintTo(const ShownWindow& row, std::ostream* os) { *os << row.name; }
};

} // namespace

class HelpWindowsInFront : public testing::TestWithParam<ShownWindow>
{
};

TEST_P(HelpWindowsInFront, ShownAgainItComesInFrontOfTheWindowItIsShownFrom)
{
    const ShownWindow& row = GetParam();
    editor::EditorWindow* editorWindow = editor::EditorWindow::showWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editorWindow));
    ASSERT_TRUE(UserInput::bringToFront(editorWindow)) << "the user clicks the editor's title bar";

    // The window it is shown from: the editor, or the help window for the
    // list.
    QWidget* from = editorWindow;
    if (row.needsTheHelpWindow) {
        ASSERT_TRUE(chooseHelpItem(*editorWindow, "mnudssd"));
        from = editor::HelpWindow::current();
        ASSERT_NE(from, nullptr);
        ASSERT_TRUE(comesInFront(from));
    }
    ASSERT_TRUE(row.show(*editorWindow));
    QWidget* window = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (window = row.current()) != nullptr; }, 3000));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    ASSERT_TRUE(comesInFront(window)) << "a window shown comes in front";
    EXPECT_TRUE(WindowManager::outOfTheTaskBar(window->winId()));
    // It opens over the window it was shown from; the user moves it aside.
    ASSERT_TRUE(UserInput::dragBy(window, {480, 0}));

    ASSERT_TRUE(UserInput::bringToFront(from))
        << "a click on the title bar of the window it was shown from brings that one in front";
    ASSERT_FALSE(WindowManager::inFront(window));

    ASSERT_TRUE(row.show(*editorWindow)) << "the user shows it again";
    EXPECT_TRUE(comesInFront(window)) << "active and on top of the stacking order";
    EXPECT_EQ(row.current(), window) << "the same window";
    EXPECT_EQ(openWindows(row.name), 1);
}

INSTANTIATE_TEST_SUITE_P(
    ByTheirCommands, HelpWindowsInFront,
    testing::Values(
        ShownWindow{"Form10", [](editor::EditorWindow& e) { return chooseHelpItem(e, "mnudssd"); },
                    [] { return static_cast<QWidget*>(editor::HelpWindow::current()); }},
        ShownWindow{"Form6", [](editor::EditorWindow& e) { return chooseHelpItem(e, "mnudsda"); },
                    [] { return static_cast<QWidget*>(editor::VersionWindow::current()); }},
        ShownWindow{"Form11",
                    [](editor::EditorWindow&) {
                        return UserInput::clickOn(editor::HelpWindow::current()->listButton());
                    },
                    [] { return static_cast<QWidget*>(editor::InstructionListWindow::current()); },
                    true}),
    [](const testing::TestParamInfo<ShownWindow>& info) { return info.param.name; });
