#include "editor/window/RunWindow.h"
#include "platform/Scheduler.h"
#include "platform/Timer.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace pemo;
using execution::ExecutionWindow;

TEST(RunWindow, ShowingAgainBringsTheOpenWindowAndClosingEndsIt)
{
    ExecutionWindow& first = *editor::RunWindow::showWindow();
    first.displayLabel()->setText("A");
    EXPECT_EQ(editor::RunWindow::showWindow(), &first);
    EXPECT_EQ(editor::RunWindow::current(), &first);

    editor::RunWindow::closeWindow();
    EXPECT_EQ(editor::RunWindow::current(), nullptr);
    EXPECT_EQ(platform::Scheduler::instance().armedCount(), 0);
    editor::RunWindow::closeWindow(); // nothing open: nothing happens

    ExecutionWindow& fresh = *editor::RunWindow::showWindow();
    EXPECT_NE(&fresh, &first);
    EXPECT_EQ(fresh.displayLabel()->text(), QString());
    EXPECT_EQ(fresh.lineTimer(1)->interval(), 1);
}
