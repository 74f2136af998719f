#include "editor/help/HelpWindow.h"
#include "editor/help/VersionWindow.h"
#include "editor/startup/ColourModeDialog.h"
#include "editor/startup/DisplayFormat.h"
#include "editor/window/EditorWindow.h"
#include "editor/window/RunWindow.h"
#include "platform/Scheduler.h"
#include "platform/Timer.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestWindows.h"

#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

using namespace pemo;
using namespace pemo::test;

namespace {

// A window of which the program has at most one: showing it while it is open
// brings that one, with everything in it as it was; once it has closed, it is
// made anew in its design state.
struct OneWindowRow
{
    const char* form;
    std::function<QWidget*()> show;
    std::function<QWidget*()> current;
    std::function<void(QWidget*)> change;     // a change that showing again keeps
    std::function<void(QWidget*)> expectKept; // checks it after the second show
    std::function<void(QWidget*)> expectFresh = [](QWidget*) {}; // the window made anew
    std::function<void()> expectAfterClose = [] {};
};

void PrintTo(const OneWindowRow& row, std::ostream* out)
{
    *out << row.form;
}

class OneWindow : public testing::TestWithParam<OneWindowRow>
{
protected:
    void TearDown() override { editor::DisplayFormat::setOverride(std::nullopt); }
};

void expectNothingTold()
{
    EXPECT_EQ(TestEnvironment::get().beeps, 0) << "the command beeps, not the window";
    EXPECT_TRUE(TestEnvironment::get().notices.isEmpty());
}

} // namespace

TEST_P(OneWindow, ShownAgainItIsTheSameWindowAndClosedItIsMadeAnew)
{
    const OneWindowRow& row = GetParam();
    QWidget* first = row.show();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->objectName(), row.form);
    row.change(first);

    EXPECT_EQ(row.show(), first);
    EXPECT_EQ(row.current(), first);
    EXPECT_EQ(openWindows(row.form), 1);
    row.expectKept(first);

    first->close();
    EXPECT_EQ(row.current(), nullptr);
    row.expectAfterClose();
    deliverPostedEvents();

    QWidget* fresh = row.show();
    ASSERT_NE(fresh, nullptr) << "a closed window is made anew";
    EXPECT_EQ(row.current(), fresh);
    EXPECT_EQ(openWindows(row.form), 1);
    row.expectFresh(fresh);
}

INSTANTIATE_TEST_SUITE_P(
    EditorWindows, OneWindow,
    testing::Values(
        OneWindowRow{
            "Form2", [] { return editor::EditorWindow::showWindow(); },
            [] { return editor::EditorWindow::current(); },
            [](QWidget* w) { static_cast<editor::EditorWindow*>(w)->lineField(3)->setText("74"); },
            [](QWidget* w) {
                EXPECT_EQ(static_cast<editor::EditorWindow*>(w)->lineField(3)->text(), "74");
            },
            [](QWidget* w) {
                EXPECT_EQ(static_cast<editor::EditorWindow*>(w)->lineField(3)->text(), "0");
            }},
        OneWindowRow{
            "Form5", [] { return editor::RunWindow::showWindow(); },
            [] { return editor::RunWindow::current(); },
            [](QWidget* w) {
                static_cast<execution::ExecutionWindow*>(w)->displayLabel()->setText("A");
            },
            [](QWidget* w) {
                EXPECT_EQ(static_cast<execution::ExecutionWindow*>(w)->displayLabel()->text(), "A");
            },
            [](QWidget* w) {
                auto* run = static_cast<execution::ExecutionWindow*>(w);
                EXPECT_EQ(run->displayLabel()->text(), QString());
                EXPECT_EQ(run->lineTimer(1)->interval(), 1);
            },
            [] {
                EXPECT_EQ(platform::Scheduler::instance().armedCount(), 0);
                editor::RunWindow::closeWindow(); // nothing open: nothing happens
            }},
        OneWindowRow{"Form6", [] { return editor::VersionWindow::showWindow(); },
                     [] { return editor::VersionWindow::current(); }, [](QWidget*) {},
                     [](QWidget*) { expectNothingTold(); }},
        OneWindowRow{"Form7",
                     [] {
                         // On a palette display the check fails and the dialog stays.
                         editor::DisplayFormat::setOverride(editor::DisplayFormat::forDepth(8));
                         return editor::ColourModeDialog::showWindow();
                     },
                     [] { return editor::ColourModeDialog::current(); },
                     [](QWidget* w) {
                         tick(2);
                         static_cast<editor::ColourModeDialog*>(w)->warning()->setVisible(false);
                     },
                     [](QWidget* w) {
                         auto* dialog = static_cast<editor::ColourModeDialog*>(w);
                         EXPECT_FALSE(dialog->warning()->isVisible()) << "nothing of it is reset";
                         EXPECT_EQ(dialog->checkTimer()->interval(), 1);
                     }},
        OneWindowRow{"Form10", [] { return editor::HelpWindow::showWindow(); },
                     [] { return editor::HelpWindow::current(); }, [](QWidget*) {},
                     [](QWidget*) { expectNothingTold(); }}),
    [](const testing::TestParamInfo<OneWindowRow>& info) { return info.param.form; });
