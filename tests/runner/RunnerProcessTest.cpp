// Runs the real pemorun on a real display.

#include "common/ProgramPicture.h"
#include "editor/window/EditorWindow.h"
#include "platform/Twips.h"
#include "tests/support/ProgramPictures.h"
#include "tests/support/RealPrograms.h"
#include "tests/support/Screenshots.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/UnreadableFiles.h"
#include "tests/support/WindowManager.h"

#include <QGuiApplication>
#include <QScreen>

#include <QAbstractButton>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>
#include <xcb/xcb.h>

using namespace pemo;

namespace {

// Saves `lines` with the editor's own save command, in virtual time, and
// copies slot 1's file to the runner's program `target`.
void saveWithTheEditor(const QStringList& lines, const QString& target)
{
    auto& env = test::TestEnvironment::get();
    editor::EditorWindow* editor = editor::EditorWindow::showWindow();
    for (int k = 1; k <= lines.size(); ++k)
        editor->lineField(k)->setText(lines[k - 1]);
    editor->commandButton(2)->click(); // "保存": slot 1
    env.advance(41);                   // 40 line steps and the file write
    ASSERT_EQ(env.notices, QStringList{QStringLiteral("保存しました。")});
    ASSERT_TRUE(QFile::copy(env.driveCFile(QStringLiteral("pemoデータ")), target));
}

class RunnerProcess : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_drive.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("PEMO_DRIVE_C", m_drive.path());
        m_runner.setProcessEnvironment(environment);
        m_runner.setProgram(QStringLiteral(PEMORUN));
        test::startAsFromAShell(m_runner);
    }
    void TearDown() override
    {
        if (m_runner.state() != QProcess::NotRunning) {
            m_runner.kill();
            m_runner.waitForFinished();
        }
    }

    // The visible windows of the running runner, by title.
    QStringList windowTitles()
    {
        QStringList titles;
        for (const QString& id : test::windowsOf(m_runner.processId()))
            titles << test::xdotool({"getwindowname", id}).trimmed();
        return titles;
    }

    // Waits (real time, bounded) until the runner shows a window titled `title`.
    bool waitForWindow(const QString& title, int ms = 10000)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms && m_runner.state() == QProcess::Running) {
            if (windowTitles().contains(title))
                return true;
            QThread::msleep(50);
        }
        return false;
    }

    // Answers the runner's notice with Return, as a person would: the key is
    // pressed and released on the display itself, so it is up again even
    // though the runner ends on the press.
    void answerNotice()
    {
        const QString notice = test::windowsOf(m_runner.processId()).value(0);
        test::xdotool({"windowactivate", "--sync", notice});
        test::xdotool({"key", "Return"});
    }

    // The keys held down on the display, as X key codes.
    static QList<int> keysHeldDown()
    {
        QList<int> keys;
        xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection)) {
            xcb_disconnect(connection);
            ADD_FAILURE() << "no connection to the display";
            return keys;
        }
        xcb_query_keymap_reply_t* map =
            xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr);
        for (int code = 0; map && code < 256; ++code)
            if (map->keys[code / 8] & (1 << (code % 8)))
                keys << code;
        std::free(map);
        xcb_disconnect(connection);
        return keys;
    }

    // Runs the runner where it finds no program, answers its notice and
    // waits for its end; returns what it wrote on stderr.
    QString runWithoutProgram()
    {
        m_runner.start();
        if (!m_runner.waitForStarted() || !waitForWindow(QStringLiteral("velquarro pemo2.0"))) {
            ADD_FAILURE() << "the notice shows";
            return {};
        }
        answerNotice();
        EXPECT_TRUE(m_runner.waitForFinished(10000));
        EXPECT_EQ(m_runner.exitCode(), 1);
        return QString::fromUtf8(m_runner.readAllStandardError());
    }

    QTemporaryDir m_drive;
    QProcess m_runner;
};

} // namespace

TEST_F(RunnerProcess, AProgramThatEndsAfterAWaitExitsWithStatus0)
{
    // Show "1", wait a second, end: saved by the editor, run by the runner.
    saveWithTheEditor({"74", "33", "49"}, m_drive.filePath("pemo"));
    m_runner.start();
    ASSERT_TRUE(m_runner.waitForStarted());
    EXPECT_FALSE(m_runner.waitForFinished(300)) << "it waits its second before it ends";
    ASSERT_TRUE(m_runner.waitForFinished(10000));
    EXPECT_EQ(m_runner.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_runner.exitCode(), 0);
    EXPECT_FALSE(m_runner.readAllStandardError().contains("pemorun:")) << "nothing to report";
}

// A missing program, and things in its place that would block the opening or
// be read without end, are told alike: the notice, then a line on stderr and
// status 1 once it is answered; the runner's window is never shown.
TEST_F(RunnerProcess, AMissingProgramIsToldAndEndsWithoutItsWindow)
{
    const QString file = m_drive.filePath("pemo");
    for (const test::UnreadableFile& row : test::unreadableFiles()) {
        SCOPED_TRACE(row.what);
        QDir(file).removeRecursively();
        QFile::remove(file);
        row.make(file);
        m_runner.start();
        ASSERT_TRUE(m_runner.waitForStarted());
        ASSERT_TRUE(waitForWindow(QStringLiteral("velquarro pemo2.0"))) << "the notice shows";
        EXPECT_EQ(windowTitles(), QStringList{QStringLiteral("velquarro pemo2.0")})
            << "and nothing else: the runner's window is never shown";
        answerNotice();
        ASSERT_TRUE(m_runner.waitForFinished(10000));
        EXPECT_EQ(m_runner.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(m_runner.exitCode(), 1);
        const QString error = QString::fromUtf8(m_runner.readAllStandardError());
        EXPECT_TRUE(error.contains(QStringLiteral("pemorun: プログラムを実行できません。")))
            << error.toStdString();
        EXPECT_TRUE(error.contains(QString::fromUtf8(row.reason))) << error.toStdString();
        EXPECT_TRUE(error.contains("c:\\pemo")) << error.toStdString();
        EXPECT_TRUE(error.contains(file)) << error.toStdString();
        EXPECT_EQ(keysHeldDown(), QList<int>()) << "no key stays down on the display";
    }
}

// A write past a file-size limit would fail, not end the runner: it sets
// SIGXFSZ aside itself, as the editor does, started here as from a shell.
TEST_F(RunnerProcess, SetsTheFileSizeSignalAside)
{
    m_runner.start();
    ASSERT_TRUE(m_runner.waitForStarted());
    ASSERT_TRUE(waitForWindow(QStringLiteral("velquarro pemo2.0"))) << "it is under way";
    EXPECT_TRUE(test::ignores(m_runner.processId(), SIGXFSZ));
    EXPECT_FALSE(test::ignores(m_runner.processId(), SIGTERM)) << "that signal only";
}

TEST_F(RunnerProcess, StartingCreatesNoDriveCFolder)
{
    const struct
    {
        const char* what;
        const char* variable;
        QString value;
        QString folder; // what the runner looks into and must leave uncreated
    } cases[] = {
        {"PEMO_DRIVE_C", "PEMO_DRIVE_C", m_drive.filePath("drive/c"), m_drive.filePath("drive")},
        {"XDG_DATA_HOME", "XDG_DATA_HOME", m_drive.filePath("data"), m_drive.filePath("data")},
        {"HOME", "HOME", m_drive.filePath("home"), m_drive.filePath("home")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("PEMO_DRIVE_C");
        environment.remove("XDG_DATA_HOME");
        environment.insert("HOME", m_drive.filePath("home"));
        environment.insert(c.variable, c.value);
        m_runner.setProcessEnvironment(environment);
        const QString error = runWithoutProgram();
        EXPECT_TRUE(error.contains(c.folder)) << error.toStdString();
        EXPECT_FALSE(QFileInfo::exists(c.folder)) << "reading makes no folder";
    }
}

TEST_F(RunnerProcess, WithNoDriveCFolderToBeFoundItSaysSo)
{
    // A relative XDG_DATA_HOME does not count, and there is no HOME.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("PEMO_DRIVE_C");
    environment.remove("HOME");
    environment.insert("XDG_DATA_HOME", "data");
    m_runner.setProcessEnvironment(environment);
    m_runner.setWorkingDirectory(m_drive.path());
    const QString error = runWithoutProgram();
    EXPECT_TRUE(error.contains(QStringLiteral("ドライブ c: にあたるフォルダが決まりません。")))
        << error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(m_drive.filePath("data")))
        << "not taken from the current folder";
}

TEST_F(RunnerProcess, TheRunnersWindowShowsItsProgramPictureAndNoCaption)
{
    // Line 1 pauses and no size is saved, so the window stays as the start-up
    // left it.
    QImage image = test::programPicture({8}, 0);
    for (int x = 0; x < 45; ++x)
        image.setPixel(x, 3, qRgb(255, 255, 255)); // a white row to see the picture by
    ASSERT_TRUE(picture::savePicture(image, m_drive.filePath("pemo")).ok());
    m_runner.start();
    ASSERT_TRUE(m_runner.waitForStarted());
    ASSERT_TRUE(waitForWindow(QString())) << "the window, with an empty caption";
    const QString id = test::windowsOf(m_runner.processId()).value(0);
    // The runner's window grabbed from the screen, as a person sees it once
    // it has been drawn and stands still: on a busy display drawing takes a
    // while (the window is black until then, where its background shows
    // once drawn), and some window managers bring a new window in with an
    // animation.
    const auto grab = [&] {
        return QGuiApplication::primaryScreen()->grabWindow(id.toULongLong()).toImage();
    };
    const QPoint background(300, 300);
    QImage shot = grab();
    QImage before;
    QElapsedTimer clock;
    clock.start();
    while ((shot != before || !shot.valid(background) ||
            QColor(shot.pixel(background)) == QColor(Qt::black)) &&
           clock.elapsed() < 5000) {
        QThread::msleep(100);
        before = shot;
        shot = grab();
    }
    test::saveScreenshot(shot, "runner-window");
    EXPECT_EQ(shot.size(), QSize(519, 516)) << "7785 x 7740 twips of client area";
    EXPECT_EQ(QColor(shot.pixel(1, 1)), QColor(8, 0, 0)) << "the program picture at the corner";
    EXPECT_EQ(QColor(shot.pixel(10, 3)), QColor(Qt::white));
    EXPECT_EQ(QColor(shot.pixel(10, 2)), QColor(Qt::black));
    EXPECT_EQ(m_runner.state(), QProcess::Running) << "a halted run ends neither window nor runner";
}

namespace {

// What the window manager holds of one window, as it changes (xprop -spy):
// whether it has held it as anything but maximised since the watch began.
class MaximisedWatch
{
public:
    explicit MaximisedWatch(quint64 window)
    {
        m_spy.start(QStringLiteral("xprop"),
                    {"-spy", "-id", QString::number(window), "_NET_WM_STATE"});
        // Its first line tells the state as the watch begins.
        if (m_spy.waitForStarted())
            m_spy.waitForReadyRead(3000);
    }
    ~MaximisedWatch()
    {
        m_spy.kill();
        m_spy.waitForFinished();
    }

    bool leftMaximised()
    {
        while (m_spy.canReadLine() || m_spy.waitForReadyRead(0)) {
            const QByteArray line = m_spy.readLine();
            if (line.isEmpty())
                break;
            if (!line.contains("_NET_WM_STATE_MAXIMIZED_VERT") ||
                !line.contains("_NET_WM_STATE_MAXIMIZED_HORZ"))
                m_left = true;
        }
        return m_left;
    }

private:
    QProcess m_spy;
    bool m_left = false;
};

} // namespace

// The size pixel shapes the window from the first pass of line 1, for a
// program that halts there and for one that loops through line 1 again and
// again. A maximised window that the user restores is maximised again at the
// next pass of line 1, and takes its fixed size and border again when the
// program has halted. The window manager answers at its own time, so each
// case runs several times, from the start of a fresh runner.
TEST_F(RunnerProcess, TheSizePixelShapesTheWindowFromTheFirstLine)
{
    const std::vector<int> loops(40, 36); // no code, above 35: on to the next line
    const std::vector<int> halts{0};
    // The runner's window as the window manager holds it.
    struct WindowOnScreen
    {
        QSize outer;
        QSize client;
        bool maximised = false;
        test::WindowManager::SizeHints hints;
        bool leftMaximised = false; // since the user restored it
    };
    using Expectation = std::function<bool(const WindowOnScreen&)>;
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    const QSize small(platform::px(7500), platform::px(4500));
    const QSize standard(platform::px(8500), platform::px(6500));
    const QSize design(platform::px(7785), platform::px(7740)); // the client area
    const Expectation maximised = [&](const WindowOnScreen& w) {
        return w.maximised && w.outer.width() >= screen.width();
    };
    const auto fixedOuter = [](QSize outer) {
        return [outer](const WindowOnScreen& w) {
            return !w.maximised && w.outer == outer && w.hints.fixed() && !w.hints.maximisable;
        };
    };
    const Expectation restoredAndMaximisedAgain = [&](const WindowOnScreen& w) {
        return w.leftMaximised && maximised(w);
    };
    const Expectation backToItsDesign = [&](const WindowOnScreen& w) {
        return !w.maximised && w.client == design && w.hints.fixed() && w.hints.minimum == design &&
               !w.hints.maximisable;
    };
    const struct
    {
        int size;
        const std::vector<int>& program;
        const char* what;
        int attempts;
        Expectation expected;
        Expectation afterRestore; // none: the user leaves the window as it is
    } cases[] = {
        {24, loops, "24, looping", 3, maximised, restoredAndMaximisedAgain},
        {24, halts, "24, halting", 3, maximised, backToItsDesign},
        {8, loops, "8, looping", 2, fixedOuter(small), {}},
        {8, halts, "8, halting", 2, fixedOuter(small), {}},
        {16, loops, "16, looping", 2, fixedOuter(standard), {}},
        {16, halts, "16, halting", 2, fixedOuter(standard), {}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(
            picture::savePicture(test::programPicture(c.program, c.size), m_drive.filePath("pemo"))
                .ok());
        for (int attempt = 1; attempt <= c.attempts; ++attempt) {
            SCOPED_TRACE(testing::Message() << c.what << ", attempt " << attempt);
            m_runner.start();
            ASSERT_TRUE(m_runner.waitForStarted());
            ASSERT_TRUE(waitForWindow(QString())) << "the runner's window";
            const quint64 id = test::windowsOf(m_runner.processId()).value(0).toULongLong();
            std::unique_ptr<MaximisedWatch> watch;
            const auto look = [&] {
                return WindowOnScreen{
                    test::WindowManager::outerSize(id), test::WindowManager::clientArea(id).size(),
                    test::WindowManager::maximised(id), test::WindowManager::sizeHints(id),
                    watch && watch->leftMaximised()};
            };
            const auto describe = [](const WindowOnScreen& w) {
                return testing::Message()
                       << "outer " << w.outer.width() << " x " << w.outer.height() << ", client "
                       << w.client.width() << " x " << w.client.height() << ", maximised "
                       << w.maximised << ", hints " << w.hints.minimum.width() << " x "
                       << w.hints.minimum.height() << " to " << w.hints.maximum.width() << " x "
                       << w.hints.maximum.height() << (w.hints.maximisable ? ", maximisable" : "")
                       << ", left maximised " << w.leftMaximised;
            };
            const auto waitFor = [&](const Expectation& expected) {
                QElapsedTimer clock;
                clock.start();
                WindowOnScreen seen = look();
                while (!expected(seen) && clock.elapsed() < 3000) {
                    QThread::msleep(50);
                    seen = look();
                }
                return seen;
            };
            WindowOnScreen seen = waitFor(c.expected);
            EXPECT_TRUE(c.expected(seen)) << describe(seen);
            // and it stays so while the program goes on
            QThread::msleep(400);
            seen = look();
            EXPECT_TRUE(c.expected(seen)) << "later: " << describe(seen);
            if (c.afterRestore && c.expected(seen)) {
                watch = std::make_unique<MaximisedWatch>(id);
                test::WindowManager::restoreAsAUser(id);
                seen = waitFor(c.afterRestore);
                EXPECT_TRUE(c.afterRestore(seen)) << "restored: " << describe(seen);
                QThread::msleep(400);
                seen = look();
                EXPECT_TRUE(c.afterRestore(seen)) << "restored, later: " << describe(seen);
            }
            m_runner.kill();
            m_runner.waitForFinished();
        }
    }
}
