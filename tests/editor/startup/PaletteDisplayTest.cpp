// Starts the real pemo2.0 on an 8-bit (palette) X display, on which Qt 6
// paints no window.

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <gtest/gtest.h>

TEST(PaletteDisplay, TheEditorGivesTheColourModeWarningOnStderrAndEndsBeforeAnyWindow)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->depth(), 8) << "an 8-bit display";
    QProcess editor;
    editor.start(QStringLiteral(PEMO_EDITOR), {});
    ASSERT_TRUE(editor.waitForStarted());
    ASSERT_TRUE(editor.waitForFinished(20000)) << "it ends by itself";
    const QString error = QString::fromUtf8(editor.readAllStandardError());
    EXPECT_EQ(editor.exitStatus(), QProcess::NormalExit) << "no crash";
    EXPECT_NE(editor.exitCode(), 0);
    EXPECT_TRUE(error.contains(QStringLiteral(
        "このカラーモードでは、正しく作動しません。色の設定を、フルにしてください。")))
        << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("8 ビット"))) << "the display's depth";
    // Every window Qt tried to paint here would have left this complaint.
    EXPECT_FALSE(error.contains(QStringLiteral("QPainter"))) << error.toStdString();
}
