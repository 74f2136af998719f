#include "runner/RunnerLoader.h"

#include "common/ProgramPicture.h"
#include "execution/ExecutionWindow.h"
#include "execution/PictureDisplay.h"
#include "platform/ProcessEnd.h"
#include "platform/Scheduler.h"
#include "platform/Timer.h"
#include "tests/support/ProgramPictures.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/UnreadableFiles.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>

using namespace pemo;
using execution::ExecutionWindow;
using execution::Variant;
namespace RunnerLoader = runner::RunnerLoader;
using test::TestEnvironment;

namespace {

QImage canvas(int width = 45, int height = 5, QColor fill = Qt::black)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

void putProgram(const QImage& image)
{
    ASSERT_TRUE(picture::savePicture(image, TestEnvironment::get().driveCFile("pemo")).ok());
}

class Runner : public testing::Test
{
protected:
    ExecutionWindow* make()
    {
        m_window = new ExecutionWindow(Variant::Runner);
        return m_window;
    }
    ExecutionWindow* m_window = nullptr;
    TestEnvironment& env = TestEnvironment::get();
};

} // namespace

TEST_F(Runner, LoadsTheProgramThenStartsLine1AtTheFirstTickOfItsTimer)
{
    putProgram(test::programPicture({74, 33, 41, 49}, 8));
    ExecutionWindow* w = make();
    ASSERT_TRUE(RunnerLoader::loadStep(*w));
    EXPECT_EQ(w->lineBox(1)->text(), "74");
    EXPECT_EQ(w->lineBox(4)->text(), "49");
    EXPECT_EQ(w->lineBox(5)->text(), "0");
    EXPECT_EQ(w->sizeField()->text(), "8");
    EXPECT_EQ(w->pictureDisplay()->size(), QSize(45, 5)) << "the picture shows at the corner";
    EXPECT_EQ(w->pictureDisplay()->backColour(), QColor(Qt::black));
    EXPECT_EQ(w->lineTimer(1)->interval(), 0);

    RunnerLoader::attachStartStep(*w);
    env.advance(1);
    EXPECT_EQ(w->startTimer()->interval(), 0) << "the start timer fires once";
    EXPECT_EQ(w->lineTimer(1)->interval(), 1);
    EXPECT_EQ(w->displayLabel()->text(), QString()) << "line 1 runs at the next tick";
    env.advance(1);
    EXPECT_EQ(w->displayLabel()->text(), "1");
    EXPECT_EQ(w->frameGeometry().size(), QSize(500, 300)) << "size 8: 7500 x 4500 twips";
    env.advance(1);
    EXPECT_EQ(w->lineTimer(3)->interval(), 1000);
    env.advance(1000);
    EXPECT_EQ(env.beeps, 1);
    EXPECT_THROW(env.advance(1), platform::ProcessEnded);
    EXPECT_EQ(env.processEnds, QList<int>{0});
}

TEST_F(Runner, TheSecondReadWins)
{
    putProgram(test::programPicture({41}, 16));
    ExecutionWindow* w = make();
    ASSERT_TRUE(RunnerLoader::loadStep(*w));
    EXPECT_EQ(w->lineBox(1)->text(), "41");
    putProgram(test::programPicture({82, 8}, 24)); // the file changes between the two reads
    RunnerLoader::attachStartStep(*w);
    env.advance(1);
    EXPECT_EQ(w->lineBox(1)->text(), "82");
    EXPECT_EQ(w->lineBox(2)->text(), "8");
    EXPECT_EQ(w->sizeField()->text(), "24");
    env.advance(1);
    EXPECT_EQ(w->displayLabel()->text(), "2");
    EXPECT_TRUE(w->windowState() & Qt::WindowMaximized);
    env.advance(10000);
    EXPECT_EQ(w->startTimer()->interval(), 0);
    EXPECT_EQ(env.beeps, 0);
}

TEST_F(Runner, DecodesWhatEverPixelsThePictureHolds)
{
    const struct
    {
        const char* what;
        QImage image;
        QString line1, line40, size;
    } cases[] = {
        {"black", canvas(), "0", "0", "0"},
        {"white", canvas(45, 5, Qt::white), "16777215", "16777215", "16777215"},
        {"a blue part", canvas(45, 5, QColor(8, 0, 1)), "65544", "65544", "65544"},
        {"41 pixels wide", canvas(41, 2), "0", "0", "-1"},
        {"one pixel high", canvas(45, 1), "-1", "-1", "-1"},
        {"one pixel wide", canvas(1, 5), "-1", "-1", "-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        putProgram(c.image);
        ExecutionWindow* w = make();
        ASSERT_TRUE(RunnerLoader::loadStep(*w));
        EXPECT_EQ(w->lineBox(1)->text(), c.line1);
        EXPECT_EQ(w->lineBox(40)->text(), c.line40);
        EXPECT_EQ(w->sizeField()->text(), c.size);
        delete w;
    }
}

// ImageMagick and GraphicsMagick save a program picture as RLE8 with each
// row's padding coded as pixels: at the editor's width of 45 the rows' runs go
// past their end. Both reads of the runner take the program from it.
TEST_F(Runner, RunsAProgramThatOtherToolsSavedAsRle8)
{
    const QImage picture = test::programPicture({74, 33, 8508}, 8);
    test::writeFile(env.driveCFile("pemo"), test::rle8AsTheToolsWrite(test::indexedCopy(picture)));
    ExecutionWindow* w = make();
    ASSERT_TRUE(RunnerLoader::loadStep(*w)) << env.notices.value(0).toStdString();
    EXPECT_EQ(w->lineBox(3)->text(), "8508");
    EXPECT_EQ(w->pictureDisplay()->size(), QSize(45, 5));
    RunnerLoader::attachStartStep(*w);
    env.advance(1);
    EXPECT_EQ(w->lineBox(1)->text(), "74");
    EXPECT_EQ(w->lineBox(2)->text(), "33");
    EXPECT_EQ(w->lineBox(3)->text(), "8508");
    EXPECT_EQ(w->lineBox(4)->text(), "0");
    EXPECT_EQ(w->sizeField()->text(), "8");
    env.advance(1);
    EXPECT_EQ(w->displayLabel()->text(), "1");
    EXPECT_EQ(w->frameGeometry().size(), QSize(500, 300)) << "size 8: 7500 x 4500 twips";
}

TEST_F(Runner, AProgramOfNoCodesHaltsAtLine1AndKeepsTheDesignSize)
{
    putProgram(canvas(1, 1));
    ExecutionWindow* w = make();
    ASSERT_TRUE(RunnerLoader::loadStep(*w));
    RunnerLoader::attachStartStep(*w);
    const QSize design = w->frameGeometry().size();
    env.advance(2);
    EXPECT_EQ(w->frameGeometry().size(), design);
    EXPECT_EQ(platform::Scheduler::instance().armedCount(), 0) << "halted: nothing armed";
    EXPECT_TRUE(env.processEnds.isEmpty()) << "a halted run ends neither window nor runner";
}

// Whatever stands at "c:\pemo" in place of a program picture, the start-up
// neither waits on it nor reads it without end: it tells the user which file
// it was and why, and the window must not be shown.
TEST_F(Runner, AMissingOrUnreadableProgramIsToldAndRunsNoLine)
{
    for (const test::UnreadableFile& row : test::unreadableFiles()) {
        SCOPED_TRACE(row.what);
        env.reset();
        row.make(env.driveCFile("pemo"));
        ExecutionWindow* w = make();
        EXPECT_FALSE(RunnerLoader::loadStep(*w));
        ASSERT_EQ(env.notices.size(), 1);
        const QString told = env.notices[0];
        EXPECT_TRUE(told.startsWith(QStringLiteral("プログラムを実行できません。\n")))
            << told.toStdString();
        EXPECT_TRUE(told.contains(QString::fromUtf8(row.reason))) << told.toStdString();
        EXPECT_TRUE(told.contains(QStringLiteral("プログラム: c:\\pemo\n"))) << told.toStdString();
        EXPECT_TRUE(told.contains(env.driveCFile("pemo"))) << told.toStdString();
        EXPECT_EQ(w->lineBox(1)->text(), "0");
        EXPECT_EQ(w->sizeField()->text(), "16");
        delete w;
    }
}

TEST_F(Runner, AProgramGoneBeforeTheSecondReadEndsTheRunner)
{
    putProgram(test::programPicture({41}, 16));
    ExecutionWindow* w = make();
    ASSERT_TRUE(RunnerLoader::loadStep(*w));
    QFile::remove(env.driveCFile("pemo"));
    RunnerLoader::attachStartStep(*w);
    EXPECT_THROW(env.advance(1), platform::ProcessEnded);
    EXPECT_EQ(env.processEnds, QList<int>{RunnerLoader::UnreadableProgram});
    EXPECT_EQ(env.notices.size(), 1);
    env.advance(100);
    EXPECT_EQ(env.beeps, 0) << "no line ran";
}

// The runner ends after its notice about an unreadable program; while the
// notice waits, no timer of it is armed, so it spends no time at all.
TEST_F(Runner, NoTimerTicksWhileTheNoticeOfAFailedStartWaits)
{
    for (const bool firstRead : {true, false}) {
        SCOPED_TRACE(firstRead ? "the load step's read" : "the start step's read");
        env.reset();
        int armedWhileTold = -1;
        bool somethingDue = true;
        env.whileNoticeOpen = [&](const QString&) {
            armedWhileTold = platform::Scheduler::instance().armedCount();
            somethingDue = platform::Scheduler::instance().nextDue().has_value();
        };
        if (!firstRead)
            putProgram(test::programPicture({41}, 16));
        ExecutionWindow* w = make();
        ASSERT_EQ(w->startTimer()->interval(), 1) << "Timer41 is armed from the start";
        if (firstRead) {
            EXPECT_FALSE(RunnerLoader::loadStep(*w));
        } else {
            ASSERT_TRUE(RunnerLoader::loadStep(*w));
            QFile::remove(env.driveCFile("pemo"));
            RunnerLoader::attachStartStep(*w);
            EXPECT_THROW(env.advance(1), platform::ProcessEnded);
        }
        ASSERT_EQ(env.notices.size(), 1);
        EXPECT_EQ(armedWhileTold, 0);
        EXPECT_FALSE(somethingDue);
        delete w;
    }
}
