// Starts the real programs where there is no graphical display.

#include <QProcess>
#include <gtest/gtest.h>
#include <ostream>

namespace {

struct NoDisplay
{
    const char* what;
    const char* program;
    const char* display; // nullptr: DISPLAY unset
};

void PrintTo(const NoDisplay& c, std::ostream* os)
{
    *os << c.what;
}

class NoDisplayTest : public testing::TestWithParam<NoDisplay>
{
};

} // namespace

TEST_P(NoDisplayTest, TheProgramSaysItNeedsADisplayAndEndsWithStatus1)
{
    const NoDisplay& c = GetParam();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("WAYLAND_DISPLAY");
    environment.remove("DISPLAY");
    if (c.display)
        environment.insert("DISPLAY", c.display);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QString::fromUtf8(c.program), {});
    ASSERT_TRUE(program.waitForStarted());
    ASSERT_TRUE(program.waitForFinished(20000));
    const QString error = QString::fromUtf8(program.readAllStandardError());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "no abort";
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_TRUE(error.contains(QStringLiteral("このプログラムにはグラフィカルな画面が必要です。")))
        << error.toStdString();
    EXPECT_FALSE(error.contains(QStringLiteral("Reinstalling"))) << "in our own words";
    if (c.display) {
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.display))) << error.toStdString();
    }
}

// A display number no server answers: X servers take numbers far below it.
INSTANTIATE_TEST_SUITE_P(
    BothPrograms, NoDisplayTest,
    testing::Values(NoDisplay{"EditorWithoutDisplay", PEMO_EDITOR, nullptr},
                    NoDisplay{"EditorWithAServerThatIsNotThere", PEMO_EDITOR, ":64999"},
                    NoDisplay{"RunnerWithoutDisplay", PEMORUN, nullptr},
                    NoDisplay{"RunnerWithAServerThatIsNotThere", PEMORUN, ":64999"}),
    [](const testing::TestParamInfo<NoDisplay>& info) { return info.param.what; });
