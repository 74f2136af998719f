#include "editor/dialogs/ConfirmExitDialog.h"
#include "editor/dialogs/ConfirmNewDialog.h"
#include "editor/dialogs/ConfirmOpenDialog.h"
#include "editor/dialogs/WindowSizeDialog.h"
#include "editor/help/Artwork.h"
#include "editor/help/HelpWindow.h"
#include "editor/help/InstructionListWindow.h"
#include "editor/help/VersionWindow.h"
#include "editor/startup/ColourModeDialog.h"
#include "editor/window/EditorCommands.h"
#include "editor/window/RunWindow.h"
#include "editor/window/ToolbarPictures.h"
#include "execution/ExecutionWindow.h"
#include "platform/Twips.h"
#include "tests/editor/EditorFixture.h"
#include "tests/support/TestWindows.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using namespace pemo;
using namespace pemo::test;
namespace ToolbarPictures = editor::ToolbarPictures;

using EditorWindowDesign = EditorFixture;

TEST_F(EditorWindowDesign, CaptionBorderPlaceAndClientSize)
{
    Editor& w = editor();
    EXPECT_EQ(w.objectName(), "Form2");
    EXPECT_EQ(w.windowTitle(), QStringLiteral("VELQUARRO   PEMO2.0"));
    expectFixedWindow(&w, Qt::Window);

    // The client area lies under the menu bar: 4440 x 5685 twips with its
    // top-left corner at (3705, 2625) on the screen.
    QWidget* client = w.centralWidget();
    EXPECT_EQ(client->size(), QSize(296, 379));
    EXPECT_EQ(client->mapToGlobal(QPoint(0, 0)), QPoint(247, 175));
    EXPECT_EQ(w.menuBar()->geometry().bottom() + 1, client->geometry().top());
    EXPECT_EQ(client->palette().color(QPalette::Window), QColor(Qt::white));
}

TEST_F(EditorWindowDesign, FortyLineFieldsAndLabelsInTwoColumns)
{
    Editor& w = editor();
    for (int n = 1; n <= 40; ++n) {
        SCOPED_TRACE(n);
        QLineEdit* field = w.findChild<QLineEdit*>(QStringLiteral("Text%1").arg(n));
        ASSERT_EQ(field, w.lineField(n));
        const int c = n <= 20 ? 0 : 1;
        const int r = (n - 1) % 20;
        EXPECT_EQ(field->geometry(), platform::pxRect(360 + 2280 * c, 720 + 240 * r, 1575, 270));
        EXPECT_EQ(field->text(), "0");
        EXPECT_TRUE(field->isVisible());

        QLabel* label = w.findChild<QLabel*>(QStringLiteral("Label%1").arg(n));
        ASSERT_EQ(label, w.lineLabel(n));
        EXPECT_EQ(label->text(), QString::number(n));
        EXPECT_TRUE(label->alignment() & Qt::AlignLeft);
        EXPECT_EQ(label->geometry().top(), field->geometry().top());
        EXPECT_EQ(label->height(), 17);
        EXPECT_EQ(label->palette().color(QPalette::Window), QColor(Qt::white));
        // Each label ends one pixel (15 twips) inside its field.
        EXPECT_EQ(label->geometry().right() + 1, field->geometry().left() + 1);
    }
    EXPECT_EQ(w.lineLabel(9)->geometry(), platform::pxRect(240, 720 + 240 * 8, 135, 255));
    EXPECT_EQ(w.lineLabel(10)->geometry(), platform::pxRect(120, 720 + 240 * 9, 255, 255));
    EXPECT_EQ(w.lineLabel(21)->geometry(), platform::pxRect(2400, 720, 255, 255));
}

TEST_F(EditorWindowDesign, TwoRulesCrossTheWindowBeneathTheToolbar)
{
    Editor& w = editor();
    QWidget* line1 = w.findChild<QWidget*>("Line1");
    QWidget* line2 = w.findChild<QWidget*>("Line2");
    ASSERT_NE(line1, nullptr);
    ASSERT_NE(line2, nullptr);
    EXPECT_EQ(line1->geometry(), QRect(0, 0, 304, 1));
    EXPECT_EQ(line2->geometry(), QRect(0, 32, 352, 1));
    // Beneath the buttons: the first children of the client area.
    const QObjectList children = w.centralWidget()->children();
    EXPECT_LT(children.indexOf(line1), children.indexOf(w.commandButton(1)));
    EXPECT_LT(children.indexOf(line2), children.indexOf(w.commandButton(1)));
}

TEST_F(EditorWindowDesign, EightPictureButtonsWithTheirTooltips)
{
    struct Row
    {
        int number;
        int left;
        const char* tip;
    };
    const Row rows[] = {{1, 0, "新規作成"}, {2, 480, "保存"},   {7, 960, "保存2"},
                        {3, 1560, "開く"},  {6, 2040, "開く2"}, {4, 2640, "実行"},
                        {5, 3120, "停止"},  {8, 3720, "ヘルプ"}};
    Editor& w = editor();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.number);
        auto* button = w.findChild<QAbstractButton*>(QStringLiteral("Command%1").arg(row.number));
        ASSERT_EQ(button, w.commandButton(row.number));
        EXPECT_EQ(button->geometry(), platform::pxRect(row.left, 0, 495, 495));
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(row.tip));
        EXPECT_EQ(button->text(), QString()) << "the picture is its only face";
        EXPECT_EQ(button->iconSize(), QSize(32, 32));
        const QList<QSize> sizes = button->icon().availableSizes();
        EXPECT_TRUE(sizes.contains(QSize(32, 32)));
        EXPECT_TRUE(sizes.contains(QSize(16, 16)));
        EXPECT_TRUE(button->isEnabled());
    }
}

TEST_F(EditorWindowDesign, PicturesUseSixteenColoursAndTheSmallOneIsTheSamePicture)
{
    using P = ToolbarPictures::Picture;
    const P all[] = {P::NewPages,    P::Floppy,    P::TiltedFloppy, P::OpenFolder,
                     P::FolderSheet, P::RunButton, P::Stop,         P::HelpBubble};
    QList<QImage> seen;
    for (P picture : all) {
        SCOPED_TRACE(int(picture));
        const QImage large = ToolbarPictures::image(picture, 32);
        const QImage small = ToolbarPictures::image(picture, 16);
        ASSERT_EQ(large.size(), QSize(32, 32));
        ASSERT_EQ(small.size(), QSize(16, 16));
        QSet<QRgb> colours;
        int opaque = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const QRgb pixel = large.pixel(x, y);
                if (qAlpha(pixel) == 0)
                    continue;
                EXPECT_EQ(qAlpha(pixel), 255) << "no half-transparent pixels";
                EXPECT_TRUE(ToolbarPictures::palette().contains(pixel | 0xff000000u))
                    << std::hex << pixel << " at " << std::dec << x << "," << y;
                colours.insert(pixel);
                ++opaque;
            }
        }
        EXPECT_GE(colours.size(), 2) << "a picture, not a blot";
        EXPECT_GT(opaque, 200);
        EXPECT_LT(opaque, 32 * 32) << "a transparent ground shows around it";
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                EXPECT_EQ(small.pixel(x, y), large.pixel(2 * x, 2 * y));
        EXPECT_FALSE(seen.contains(large)) << "each button has a picture of its own";
        seen << large;
    }
    // The two floppies: the same disk, one tilted, so the same colours.
    auto coloursOf = [](const QImage& image) {
        QSet<QRgb> colours;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (qAlpha(image.pixel(x, y)) != 0)
                    colours.insert(image.pixel(x, y));
        return colours;
    };
    EXPECT_EQ(coloursOf(ToolbarPictures::image(P::Floppy, 32)),
              coloursOf(ToolbarPictures::image(P::TiltedFloppy, 32)));
    // The stop sign is red with white letters.
    const QSet<QRgb> stop = coloursOf(ToolbarPictures::image(P::Stop, 32));
    EXPECT_TRUE(stop.contains(0xffff0000u));
    EXPECT_TRUE(stop.contains(0xffffffffu));
}

TEST_F(EditorWindowDesign, FourMenusWithPlainItemsAndSeparators)
{
    struct Item
    {
        const char* name;
        const char* caption; // nullptr: a separator
    };
    struct Menu
    {
        const char* name;
        const char* title;
        std::vector<Item> items;
    };
    const std::vector<Menu> menus = {
        {"fairu",
         "ファイル",
         {{"sinki", "新規作成"},
          {"linee", nullptr},
          {"hozon", "保存"},
          {"mnuhozon", "保存2"},
          {"hiraku", "開く"},
          {"mnuhiraku2", "開く2"},
          {"raaaa", nullptr},
          {"syuuryou", "終了"}}},
        {"mnuzikou", "実行", {{"mnuzikouda", "実行"}, {"mnuteisi", "停止"}}},
        {"mnusettei", "設定", {{"mnuookisa", "フォームの大きさ"}}},
        {"mnuhelpsa", "ヘルプ", {{"mnudsda", "バージョン情報"}, {"mnudssd", "ヘルプ"}}},
    };
    Editor& w = editor();
    const QList<QAction*> bar = w.menuBar()->actions();
    ASSERT_EQ(bar.size(), int(menus.size()));
    for (size_t i = 0; i < menus.size(); ++i) {
        SCOPED_TRACE(menus[i].name);
        QMenu* menu = bar[i]->menu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->objectName(), menus[i].name);
        EXPECT_EQ(menu->title(), QString::fromUtf8(menus[i].title));
        const QList<QAction*> items = menu->actions();
        ASSERT_EQ(items.size(), int(menus[i].items.size()));
        for (int j = 0; j < items.size(); ++j) {
            const Item& expected = menus[i].items[j];
            SCOPED_TRACE(expected.name);
            QAction* item = items[j];
            EXPECT_EQ(item->objectName(), expected.name);
            EXPECT_EQ(item->isSeparator(), expected.caption == nullptr);
            if (expected.caption) {
                EXPECT_EQ(item->text(), QString::fromUtf8(expected.caption));
            }
            EXPECT_FALSE(item->text().contains('&')) << "no access key";
            EXPECT_TRUE(item->shortcut().isEmpty());
            EXPECT_TRUE(item->isEnabled());
            EXPECT_TRUE(item->isVisible());
            EXPECT_FALSE(item->isCheckable());
            EXPECT_EQ(item->menu(), nullptr);
        }
    }
}

TEST_F(EditorWindowDesign, StateControlsHoldTheirDesignValuesOutOfReach)
{
    Editor& w = editor();
    struct Box
    {
        const char* name;
        QLineEdit* box;
        const char* text;
        QRect place;
    };
    const Box boxes[] = {
        {"Text41", w.columnCounter(), "1", platform::pxRect(5160, 9000, 1215, 270)},
        {"Text42", w.programPath(), "c:\\pemoデータ", platform::pxRect(2760, 6840, 1455, 270)},
        {"Text43", w.sizeCode(), "16", platform::pxRect(1320, 5880, 1215, 270)},
    };
    const QRect client = w.centralWidget()->rect();
    for (const Box& box : boxes) {
        SCOPED_TRACE(box.name);
        ASSERT_EQ(w.findChild<QLineEdit*>(box.name), box.box);
        EXPECT_EQ(box.box->text(), QString::fromUtf8(box.text));
        EXPECT_EQ(box.box->geometry(), box.place);
        EXPECT_FALSE(client.intersects(box.place)) << "outside the client area";
        EXPECT_FALSE(box.box->isVisible());
        EXPECT_EQ(box.box->focusPolicy(), Qt::NoFocus);
    }

    editor::ProgramCanvas* canvas = w.canvas();
    EXPECT_EQ(w.findChild<editor::ProgramCanvas*>("Picture1"), canvas);
    EXPECT_EQ(canvas->geometry(), platform::pxRect(5520, 7560, 735, 135))
        << "49 x 9 with its border";
    EXPECT_FALSE(canvas->isVisible());
    EXPECT_EQ(canvas->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(canvas->image().size(), QSize(45, 5));
}

TEST_F(EditorWindowDesign, TheLoadPaintsTheWholeCanvasBlack)
{
    Editor& w = editor();
    const QImage& image = w.canvas()->image();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(canvasValue(w, x, y), 0) << x << "," << y;
    EXPECT_EQ(canvasValue(w, 45, 1), -1) << "a point outside reads -1";
    EXPECT_EQ(canvasValue(w, -1, 0), -1);
}

TEST_F(EditorWindowDesign, FortyThreeTimersOnlyTheStartCheckArmed)
{
    Editor& w = editor();
    for (int k = 1; k <= 43; ++k) {
        SCOPED_TRACE(k);
        auto* timer = w.findChild<platform::Timer*>(QStringLiteral("Timer%1").arg(k));
        ASSERT_NE(timer, nullptr);
        EXPECT_EQ(timer->interval(), k == 41 ? 1 : 0);
    }
    EXPECT_EQ(w.saveTimer(1), w.findChild<platform::Timer*>("Timer1"));
    EXPECT_EQ(w.startTimer(), w.findChild<platform::Timer*>("Timer41"));
    EXPECT_EQ(w.finisherTimer(), w.findChild<platform::Timer*>("Timer42"));
    EXPECT_EQ(w.openerTimer(), w.findChild<platform::Timer*>("Timer43"));
}

TEST_F(EditorWindowDesign, StartTimerShowsTheColourCheckOnceAtTheFirstTick)
{
    Editor& w = editor();
    auto colourCheck = [] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == "Form7" && window->isVisible())
                return window;
        return static_cast<QWidget*>(nullptr);
    };
    EXPECT_EQ(colourCheck(), nullptr);
    tick();
    EXPECT_NE(colourCheck(), nullptr);
    EXPECT_EQ(w.startTimer()->interval(), 0);
}

TEST_F(EditorWindowDesign, FocusStartsOnLine1AndTabNeverReachesAStateControl)
{
    Editor& w = editor();
    QApplication::setActiveWindow(&w);
    ASSERT_EQ(w.focusWidget(), w.lineField(1));

    std::vector<QWidget*> expected;
    for (int k = 2; k <= 40; ++k)
        expected.push_back(w.lineField(k));
    for (int n = 1; n <= 8; ++n)
        expected.push_back(w.commandButton(n));
    expected.push_back(w.lineField(1));
    for (QWidget* next : expected) {
        QTest::keyClick(w.focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(w.focusWidget(), next) << next->objectName().toStdString() << " expected, not "
                                         << w.focusWidget()->objectName().toStdString();
    }
    // Backwards too: line 1 goes back to the help button.
    QTest::keyClick(w.focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(w.focusWidget(), w.commandButton(8));
}

TEST_F(EditorWindowDesign, LinesTakeAnyTextWithoutAMessage)
{
    Editor& w = editor();
    QApplication::setActiveWindow(&w);
    QTest::keyClick(w.lineField(1), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w.lineField(1), " x7 ");
    EXPECT_EQ(w.lineField(1)->text(), " x7 ");
    w.lineField(2)->clear();
    tick(50);
    EXPECT_TRUE(notices().isEmpty());
    EXPECT_EQ(w.lineField(2)->text(), QString());
}

// The application icon is the editor window's and its execution window's; the
// tool windows, the runner's window and the application as a whole have none,
// so no window falls back to it.
TEST(WindowIcons, OnlyTheEditorAndItsExecutionWindowBearTheIcon)
{
    EXPECT_TRUE(QApplication::windowIcon().isNull());

    editor::EditorWindow* form2 = editor::EditorWindow::showWindow();
    editor::EditorCommands::runCommand(*form2);
    const struct
    {
        const char* name;
        QWidget* window;
        bool icon;
    } windows[] = {
        {"Form2", form2, true},
        {"Form5", editor::RunWindow::current(), true},
        {"Form3", editor::ConfirmNewDialog::showWindow(), false},
        {"Form4", editor::ConfirmExitDialog::showWindow(), false},
        {"Form6", editor::VersionWindow::showWindow(), false},
        {"Form7", editor::ColourModeDialog::showWindow(), false},
        {"Form8", editor::WindowSizeDialog::showWindow(), false},
        {"Form9", editor::ConfirmOpenDialog::showForSlot(QStringLiteral("1")), false},
        {"Form10", editor::HelpWindow::showWindow(), false},
        {"Form11", editor::InstructionListWindow::showWindow(), false},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.name);
        ASSERT_NE(w.window, nullptr);
        EXPECT_EQ(w.window->objectName(), w.name);
        EXPECT_EQ(w.window->windowIcon().isNull(), !w.icon);
        if (w.icon) {
            EXPECT_EQ(w.window->windowIcon().pixmap(32).toImage(),
                      editor::Artwork::applicationIcon().pixmap(32).toImage());
        }
    }
    EXPECT_FALSE(form2->windowIcon().availableSizes().isEmpty());

    execution::ExecutionWindow runner(execution::Variant::Runner);
    EXPECT_TRUE(runner.windowIcon().isNull()) << "the runner's window has no icon of its own";
}

// Every execution window of a run bears the editor window's one icon, not a
// fresh copy: a copy a run would leave the pictures of one more icon in the
// toolkit's caches, run after run.
TEST(WindowIcons, EveryRunSharesTheOneIcon)
{
    editor::EditorWindow* form2 = editor::EditorWindow::showWindow();
    const qint64 icon = form2->windowIcon().cacheKey();
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE(run);
        editor::EditorCommands::runCommand(*form2);
        ASSERT_NE(editor::RunWindow::current(), nullptr);
        EXPECT_EQ(editor::RunWindow::current()->windowIcon().cacheKey(), icon);
        editor::EditorCommands::stopCommand();
        deliverPostedEvents();
    }
}
