#include "platform/FileSizeSignal.h"
#include "platform/InterfaceFont.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

class ResetBetweenTests final : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo&) override
    {
        pemo::test::TestEnvironment::get().reset();
    }
    void OnTestEnd(const testing::TestInfo&) override { pemo::test::closeAllWindows(); }
};

} // namespace

int main(int argc, char** argv)
{
    // As in both programs: a write past a file-size limit fails instead of
    // ending the process.
    pemo::platform::FileSizeSignal::failWritesInsteadOfEnding();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    pemo::platform::InterfaceFont::install();
    testing::InitGoogleTest(&argc, argv);
    pemo::test::TestEnvironment::get();
    testing::UnitTest::GetInstance()->listeners().Append(new ResetBetweenTests);
    return RUN_ALL_TESTS();
}
