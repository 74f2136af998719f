// Drives the real pemo2.0 on a display from outside, as a person would: a
// save the system refuses is told, and the editor goes on with the program.

#include "common/ProgramPicture.h"
#include "platform/Notices.h"
#include "tests/support/FolderSnapshot.h"
#include "tests/support/ProgramPictures.h"
#include "tests/support/QStringPrinting.h"
#include "tests/support/RealPrograms.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace pemo;
using namespace pemo::test;

namespace {

const QString EditorTitle = QStringLiteral("^VELQUARRO   PEMO2\\.0$");
const QString NoticeTitle = QStringLiteral("^velquarro pemo2\\.0$");

// How a notice with this text looks: the size of its window and its text
// as drawn, at the place it takes in the window. Made by this process's own
// notice, the one both programs show.
struct NoticeLook
{
    QSize size;
    QPoint textAt;
    QImage text;
};

NoticeLook lookOfNotice(const QString& text)
{
    platform::Notices::setHandler({});
    const auto recordAgain = qScopeGuard([] { TestEnvironment::get().recordNotices(); });
    NoticeLook look;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (auto* label = box->findChild<QLabel*>("qt_msgbox_label"))
            look = {box->size(), label->mapTo(box, QPoint(0, 0)), label->grab().toImage()};
        box->accept();
    });
    watch.start();
    platform::Notices::inform(text);
    return look;
}

// True when the window with this X id shows the notice `look` is of.
bool shows(const QString& window, const NoticeLook& look)
{
    const QImage shot =
        QGuiApplication::primaryScreen()->grabWindow(window.toULongLong()).toImage();
    if (shot.size() != look.size || look.text.isNull())
        return false;
    for (int y = 0; y < look.text.height(); ++y)
        for (int x = 0; x < look.text.width(); ++x)
            if (QColor(shot.pixel(look.textAt + QPoint(x, y))).rgb() !=
                QColor(look.text.pixel(x, y)).rgb())
                return false;
    return true;
}

class EditorProcess : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_drive.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("PEMO_DRIVE_C", m_drive.path());
        m_editor.setProcessEnvironment(environment);
        m_editor.setProgram(QStringLiteral(PEMO_EDITOR));
        startAsFromAShell(m_editor);
    }
    void TearDown() override
    {
        if (m_editor.state() != QProcess::NotRunning) {
            m_editor.kill();
            m_editor.waitForFinished();
        }
    }

    qint64 pid() const { return m_editor.processId(); }

    // Waits (real time, bounded) until the editor shows `count` windows
    // titled like `title`; returns them, or fewer when it did not.
    QStringList waitForWindows(const QString& title, int count = 1)
    {
        QElapsedTimer clock;
        clock.start();
        QStringList found;
        while (clock.elapsed() < 10000 && m_editor.state() == QProcess::Running) {
            found = windowsOf(pid(), title);
            if (found.size() >= count)
                return found;
            m_editor.waitForFinished(50); // and sees the editor end, if it does
        }
        return found;
    }

    // Answers the notice in window `id` with Return, as a person would.
    static void answer(const QString& id)
    {
        xdotool({"windowactivate", "--sync", id});
        xdotool({"key", "Return"});
    }

    // How the editor ended, for a failure message.
    QString howItEnded()
    {
        if (m_editor.state() != QProcess::NotRunning && !m_editor.waitForFinished(100))
            return QStringLiteral("it is still running");
        return m_editor.exitStatus() == QProcess::CrashExit
                   ? QStringLiteral("it was ended by a signal")
                   : QStringLiteral("it ended with status %1").arg(m_editor.exitCode());
    }

    QTemporaryDir m_drive;
    QProcess m_editor;
};

} // namespace

// A save the system refuses, through the real editor's toolbar: "保存しました。"
// and then the notice that the program was not saved; the slot's earlier
// file stays byte for byte, and the editor, with the program on its screen,
// goes on.
TEST_F(EditorProcess, ASaveTheSystemRefusesIsToldAndTheEditorGoesOn)
{
    const QString slot = m_drive.filePath(QStringLiteral("pemoデータ"));
    const struct
    {
        const char* what;
        std::function<void()> prepare;                // before the editor starts
        std::function<void(qint64 pid)> whileRunning; // once its window shows
        QString reason;                               // the notice's lines after the first
    } rows[] = {
        {"a file-size limit below the new file's size",
         [&] {
             ASSERT_TRUE(picture::savePicture(programPicture({74, 8}), slot).ok());
         },
         [](qint64 pid) {
             // Set on the running editor, as prlimit --fsize does.
             rlimit limit = {};
             ASSERT_EQ(::prlimit(pid_t(pid), RLIMIT_FSIZE, nullptr, &limit), 0);
             limit.rlim_cur = 100; // room for the header, not for the pixels
             ASSERT_EQ(::prlimit(pid_t(pid), RLIMIT_FSIZE, &limit, nullptr), 0);
         },
         QStringLiteral("ファイルに書き込めません。保存先にあったファイルは元のままです。\n"
                        "保存先: c:\\pemoデータ\nファイル: %1\n（ファイルが大きすぎます）")
             .arg(slot)},
        {"a slot linked to a FIFO",
         [&] {
             const QString fifo = m_drive.filePath("fifo");
             ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
             ASSERT_TRUE(QFile::link(fifo, slot));
         },
         [](qint64) {},
         QStringLiteral("ファイルに書き込めません。ふつうのファイルではありません"
                        "（フォルダや特殊なファイルです）。保存先にあるものは元のままです。\n"
                        "保存先: c:\\pemoデータ\nファイル: %1")
             .arg(slot)},
    };
    const NoticeLook saved = lookOfNotice(QStringLiteral("保存しました。"));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(QDir(m_drive.path()).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(m_drive.path()));
        row.prepare();
        const std::map<QString, QString> earlier = snapshot(m_drive.path());
        const NoticeLook failed =
            lookOfNotice(QStringLiteral("プログラムは保存されませんでした。\n") + row.reason);

        m_editor.start();
        ASSERT_TRUE(m_editor.waitForStarted());
        const QStringList editor = waitForWindows(EditorTitle);
        ASSERT_EQ(editor.size(), 1) << "the editor's window shows; " << howItEnded().toStdString();
        QThread::msleep(500); // the colour-mode check has its first tick
        row.whileRunning(pid());

        // From line 1 back over Command8 .. Command2, "保存".
        xdotool({"windowactivate", "--sync", editor.front()});
        xdotool({"key", "--delay", "15", "--repeat", "7", "shift+Tab"});
        xdotool({"key", "space"});

        // The save is written while "保存しました。" waits, and its failure is
        // told over it.
        const QStringList notices = waitForWindows(NoticeTitle, 2);
        ASSERT_EQ(notices.size(), 2) << "both notices show; " << howItEnded().toStdString();
        QThread::msleep(300); // they are painted
        const auto told = std::find_if(notices.begin(), notices.end(),
                                       [&](const QString& id) { return shows(id, failed); });
        ASSERT_NE(told, notices.end()) << "the notice that the program was not saved shows";
        const QString toldFailure = *told;
        answer(toldFailure);
        const QStringList left = waitForWindows(NoticeTitle);
        ASSERT_EQ(left.size(), 1) << howItEnded().toStdString();
        EXPECT_NE(left.front(), toldFailure);
        EXPECT_TRUE(shows(left.front(), saved)) << "under it, \"保存しました。\"";
        answer(left.front());

        EXPECT_FALSE(m_editor.waitForFinished(300))
            << "the editor goes on; " << howItEnded().toStdString();
        EXPECT_EQ(windowsOf(pid(), NoticeTitle), QStringList()) << "no notice is left";
        EXPECT_EQ(windowsOf(pid(), EditorTitle), editor) << "the editor's window stays";
        EXPECT_EQ(snapshot(m_drive.path()), earlier) << "the drive folder is as it was";
        m_editor.kill();
        m_editor.waitForFinished();
    }
}
