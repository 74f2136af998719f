// Drives the real pemo2.0 on a display from outside, as a person would: a
// save the system refuses is told, and the editor goes on with the program;
// a program opened from a slot runs in the size it was saved with.

#include "common/ProgramPicture.h"
#include "platform/Notices.h"
#include "platform/Twips.h"
#include "tests/support/FolderSnapshot.h"
#include "tests/support/ProgramPictures.h"
#include "tests/support/QStringPrinting.h"
#include "tests/support/RealPrograms.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/WindowManager.h"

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
#include <vector>

using namespace pemo;
using namespace pemo::test;

namespace {

const QString EditorTitle = QStringLiteral("^VELQUARRO   PEMO2\\.0$");
const QString NoticeTitle = QStringLiteral("^velquarro pemo2\\.0$");
const QString OpenQuestionTitle = QStringLiteral("^確認$");
const QString RunWindowTitle = QStringLiteral("^pemo2,0   プログラム実行画面$");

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

    // A click at `at` on the screen. (Not mousemove --sync: xdotool waits for
    // a move that never comes when the pointer already stands there.)
    static void click(QPoint at)
    {
        xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "sleep", "0.2",
                 "click", "1"});
    }

    // A click in the middle of the control at `twips` in the client area of
    // the window `id`.
    static void clickControl(const QString& id, const platform::TwipsRect& twips, int top = 0)
    {
        const QRect client = WindowManager::clientArea(id.toULongLong());
        click(client.topLeft() + QPoint(0, top) + platform::pxRect(twips).center());
    }

    // A click on toolbar button `left` (in twips) of the editor's window: the
    // toolbar lies under the menu bar, at the top of the 5685 twips of the
    // window's own client area.
    static void clickToolbarButton(const QString& editor, int left)
    {
        const QRect client = WindowManager::clientArea(editor.toULongLong());
        const int menuBar = client.height() - platform::px(5685);
        clickControl(editor, {left, 0, 495, 495}, menuBar);
    }

    // Opens slot 1 (left 1560, "開く") or slot 2 (2040, "開く2") from the
    // toolbar and answers "はい".
    void openSlot(const QString& editor, int buttonLeft)
    {
        clickToolbarButton(editor, buttonLeft);
        const QStringList question = waitForWindows(OpenQuestionTitle);
        ASSERT_EQ(question.size(), 1) << "the open question shows; " << howItEnded().toStdString();
        QThread::msleep(200); // it is drawn, then "はい"
        clickControl(question.front(), {480, 840, 1095, 495});
        QElapsedTimer clock;
        clock.start();
        while (!windowsOf(pid(), OpenQuestionTitle).isEmpty() && clock.elapsed() < 5000)
            QThread::msleep(50);
        ASSERT_EQ(windowsOf(pid(), OpenQuestionTitle), QStringList()) << "it closes";
        QThread::msleep(200); // the opener reads the slot at the next tick
    }

    // "実行" on the toolbar; returns the execution window's id.
    QString giveRunCommand(const QString& editor)
    {
        clickToolbarButton(editor, 2640);
        return waitForWindows(RunWindowTitle).value(0);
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

namespace {

// The execution window as the window manager holds it.
struct RunWindowOnScreen
{
    bool maximised = false;
    QSize outer;
    WindowManager::SizeHints hints;
};

RunWindowOnScreen runWindowOnScreen(const QString& id)
{
    const quint64 window = id.toULongLong();
    return {WindowManager::maximised(window), WindowManager::outerSize(window),
            WindowManager::sizeHints(window)};
}

testing::Message describe(const RunWindowOnScreen& w)
{
    return testing::Message() << "maximised " << w.maximised << ", outer " << w.outer.width()
                              << " x " << w.outer.height() << ", hints " << w.hints.minimum.width()
                              << " x " << w.hints.minimum.height() << " to "
                              << w.hints.maximum.width() << " x " << w.hints.maximum.height()
                              << (w.hints.maximisable ? ", maximisable" : "");
}

} // namespace

// A program saved with size 24, opened from its slot and run as a user does
// it, with clicks on the toolbar and on the open question: the execution
// window is maximised from the first pass of line 1, and stays so while a
// looping program goes on. The window manager answers at its own time, so
// each case runs twice, in a fresh editor.
TEST_F(EditorProcess, ASize24ProgramOpenedFromASlotRunsMaximised)
{
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    const auto large = [&](const RunWindowOnScreen& w) {
        return w.maximised && w.outer.width() >= screen.width() * 9 / 10;
    };
    const struct
    {
        const char* what;
        std::vector<int> program;
    } rows[] = {
        {"looping", std::vector<int>(40, 36)}, // no code, above 35: on to the next line
        {"halting", {0}},
    };
    for (const auto& row : rows) {
        for (int attempt = 1; attempt <= 2; ++attempt) {
            SCOPED_TRACE(testing::Message() << row.what << ", attempt " << attempt);
            ASSERT_TRUE(picture::savePicture(programPicture(row.program, 24),
                                             m_drive.filePath(QStringLiteral("pemoデータ")))
                            .ok());
            m_editor.start();
            ASSERT_TRUE(m_editor.waitForStarted());
            const QStringList editor = waitForWindows(EditorTitle);
            ASSERT_EQ(editor.size(), 1)
                << "the editor's window shows; " << howItEnded().toStdString();
            QThread::msleep(500); // the colour-mode check has come and gone
            ASSERT_NO_FATAL_FAILURE(openSlot(editor.front(), 1560));
            const QString window = giveRunCommand(editor.front());
            ASSERT_FALSE(window.isEmpty()) << "the execution window shows";

            QElapsedTimer clock;
            clock.start();
            RunWindowOnScreen seen = runWindowOnScreen(window);
            while (!large(seen) && clock.elapsed() < 5000) {
                QThread::msleep(50);
                seen = runWindowOnScreen(window);
            }
            EXPECT_TRUE(large(seen)) << describe(seen);
            QThread::msleep(400);
            seen = runWindowOnScreen(window);
            EXPECT_TRUE(large(seen)) << "later: " << describe(seen);
            m_editor.kill();
            m_editor.waitForFinished();
        }
    }
}

// The execution window holds its fixed size until a 24 has run in it: after
// a halted size-16 run the user opens a size-24 program and gives "実行"
// again, which only brings the window to the front and copies the program;
// line 1 has not run since, so the window still offers no maximising. Run
// afresh, the program maximises it.
TEST_F(EditorProcess, TheRunWindowOffersNoMaximisingBeforeA24HasRun)
{
    ASSERT_TRUE(picture::savePicture(programPicture({0}, 16),
                                     m_drive.filePath(QStringLiteral("pemoデータ")))
                    .ok());
    ASSERT_TRUE(picture::savePicture(programPicture({0}, 24),
                                     m_drive.filePath(QStringLiteral("pemoデータ2")))
                    .ok());
    m_editor.start();
    ASSERT_TRUE(m_editor.waitForStarted());
    const QStringList editor = waitForWindows(EditorTitle);
    ASSERT_EQ(editor.size(), 1) << "the editor's window shows; " << howItEnded().toStdString();
    QThread::msleep(500); // the colour-mode check has come and gone
    ASSERT_NO_FATAL_FAILURE(openSlot(editor.front(), 1560));
    const QString window = giveRunCommand(editor.front());
    ASSERT_FALSE(window.isEmpty()) << "the execution window shows";
    const QSize standard(platform::px(8500), platform::px(6500));
    QElapsedTimer clock;
    clock.start();
    while (runWindowOnScreen(window).outer != standard && clock.elapsed() < 5000)
        QThread::msleep(50);
    RunWindowOnScreen seen = runWindowOnScreen(window);
    EXPECT_EQ(seen.outer, standard) << describe(seen);
    EXPECT_TRUE(seen.hints.fixed()) << describe(seen);
    EXPECT_FALSE(seen.hints.maximisable) << describe(seen);

    // The execution window stands over the editor's toolbar: the user brings
    // the editor to the front as from a task bar (a pager's request), then
    // opens slot 2.
    xdotool({"windowactivate", "--sync", editor.front()});
    ASSERT_NO_FATAL_FAILURE(openSlot(editor.front(), 2040));
    EXPECT_EQ(giveRunCommand(editor.front()), window) << "the same window, brought to the front";
    QThread::msleep(500);
    seen = runWindowOnScreen(window);
    EXPECT_FALSE(seen.maximised) << describe(seen);
    EXPECT_EQ(seen.outer, standard) << describe(seen);
    EXPECT_TRUE(seen.hints.fixed()) << describe(seen);
    EXPECT_FALSE(seen.hints.maximisable) << describe(seen);

    // "停止" and "実行" again: a fresh window, in which line 1 runs with the
    // 24 that the editor now holds.
    xdotool({"windowactivate", "--sync", editor.front()});
    clickToolbarButton(editor.front(), 3120);
    clock.restart();
    while (!windowsOf(pid(), RunWindowTitle).isEmpty() && clock.elapsed() < 5000)
        QThread::msleep(50);
    ASSERT_EQ(windowsOf(pid(), RunWindowTitle), QStringList()) << "stopped";
    const QString fresh = giveRunCommand(editor.front());
    ASSERT_FALSE(fresh.isEmpty()) << "the execution window shows again";
    clock.restart();
    while (!runWindowOnScreen(fresh).maximised && clock.elapsed() < 5000)
        QThread::msleep(50);
    EXPECT_TRUE(runWindowOnScreen(fresh).maximised) << describe(runWindowOnScreen(fresh));
}
