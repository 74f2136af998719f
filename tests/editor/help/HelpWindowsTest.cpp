#include "editor/help/Artwork.h"
#include "editor/help/HelpWindow.h"
#include "editor/help/InstructionListWindow.h"
#include "editor/help/VersionWindow.h"
#include "tests/support/QStringPrinting.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestWindows.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace pemo;
using namespace pemo::test;
using pemo::editor::HelpWindow;
using pemo::editor::InstructionListWindow;
using pemo::editor::VersionWindow;

namespace {

bool sameImage(const QPixmap& shown, const QImage& expected)
{
    return shown.toImage().convertToFormat(QImage::Format_RGB32) ==
           expected.convertToFormat(QImage::Format_RGB32);
}

// The widgets that the Tab key reaches, in order, starting after `window`.
QList<QWidget*> tabOrder(QWidget* window)
{
    QList<QWidget*> order;
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            order << w;
    return order;
}

} // namespace

TEST(HelpWindows, HelpWindowHoldsTheLogoAndThreeButtons)
{
    editor::HelpWindow::showWindow();
    HelpWindow* help = HelpWindow::current();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->objectName(), "Form10");
    EXPECT_EQ(help->windowTitle(), QStringLiteral("ヘルプ"));
    EXPECT_EQ(help->geometry(), QRect(247, 164, 300, 378));
    EXPECT_EQ(help->palette().color(QPalette::Window), QColor(Qt::white));
    expectFixedWindow(help, Qt::Tool);

    auto* image = help->findChild<QLabel*>("Image1");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->geometry(), QRect(0, 0, 300, 197));
    EXPECT_FALSE(image->hasScaledContents());
    EXPECT_TRUE(sameImage(image->pixmap(), editor::Artwork::logo()));

    const std::tuple<const char*, const char*, int> buttons[] = {
        {"Command1", "言語一覧", 216},
        {"Command3", "ＰＥＭＯ2.0でできること", 272},
        {"Command4", "VELQUARROについて", 328},
    };
    QList<QWidget*> expectedOrder;
    for (const auto& [name, caption, top] : buttons) {
        auto* button = help->findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->text(), QString::fromUtf8(caption));
        EXPECT_EQ(button->geometry(), QRect(40, top, 209, 33));
        EXPECT_FALSE(button->autoDefault());
        expectedOrder << button;
    }
    EXPECT_EQ(tabOrder(help), expectedOrder);
    EXPECT_EQ(help->focusWidget(), help->listButton()) << "the focus starts on 言語一覧";
}

TEST(HelpWindows, TheListButtonOpensOneInstructionList)
{
    editor::HelpWindow::showWindow();
    HelpWindow* help = HelpWindow::current();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(openWindows("Form11"), 0);
    QTest::mouseClick(help->listButton(), Qt::LeftButton);
    InstructionListWindow* list = InstructionListWindow::current();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    expectFixedWindow(list, Qt::Tool);

    QTest::mouseClick(help->listButton(), Qt::LeftButton);
    EXPECT_EQ(InstructionListWindow::current(), list);
    EXPECT_EQ(openWindows("Form11"), 1) << "no second list";

    help->close();
    deliverPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(HelpWindow::current(), nullptr);
    EXPECT_EQ(InstructionListWindow::current(), list) << "the list stays open";
    EXPECT_TRUE(TestEnvironment::get().notices.isEmpty());
}

TEST(HelpWindows, TheOtherButtonsTellTheirMessagesAndTheWindowStays)
{
    editor::HelpWindow::showWindow();
    HelpWindow* help = HelpWindow::current();
    ASSERT_NE(help, nullptr);
    QStringList& notices = TestEnvironment::get().notices;

    QTest::mouseClick(help->whatButton(), Qt::LeftButton);
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices.last(), QString::fromUtf8("ＰＥＭＯ2.0では、かなり機能がふえました！"
                                                "プログラミングをがんばってください。"));
    QTest::mouseClick(help->aboutButton(), Qt::LeftButton);
    ASSERT_EQ(notices.size(), 2);
    EXPECT_EQ(notices.last(),
              QStringLiteral("ＰＥＭＯ2.0は、停止できますので、いろんなきのうがつかえます。"));

    EXPECT_EQ(HelpWindow::current(), help) << "no button closes the help window";
    EXPECT_EQ(openWindows("Form11"), 0);
    EXPECT_EQ(TestEnvironment::get().beeps, 0);
}

TEST(HelpWindows, VersionWindowHoldsTheLogoAndTwoLabels)
{
    editor::VersionWindow::showWindow();
    VersionWindow* version = VersionWindow::current();
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->objectName(), "Form6");
    EXPECT_EQ(version->windowTitle(), QStringLiteral("バージョン情報"));
    EXPECT_EQ(version->geometry(), QRect(247, 164, 304, 307));
    expectFixedWindow(version, Qt::Tool);

    auto* picture = version->findChild<QLabel*>("Picture1");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->geometry(), QRect(0, 0, 305, 201));
    EXPECT_EQ(picture->alignment(), Qt::AlignLeft | Qt::AlignTop);
    EXPECT_TRUE(sameImage(picture->pixmap(), editor::Artwork::logo()));

    const std::tuple<const char*, const char*, QRect> labels[] = {
        {"Label1", "VELQUARRO　PEMO２．０", QRect(64, 208, 137, 17)},
        {"Label2", "FOR３２BITバージョン", QRect(96, 224, 145, 17)},
    };
    for (const auto& [name, text, box] : labels) {
        auto* label = version->findChild<QLabel*>(name);
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->text(), QString::fromUtf8(text));
        EXPECT_EQ(label->geometry(), box);
        EXPECT_TRUE(label->wordWrap());
    }
    EXPECT_EQ(version->findChild<QLabel*>("Label3"), nullptr);
    EXPECT_TRUE(tabOrder(version).isEmpty()) << "nothing to press";
}

TEST(HelpWindows, WindowsCloseIndependently)
{
    editor::HelpWindow::showWindow();
    editor::VersionWindow::showWindow();
    QTest::mouseClick(HelpWindow::current()->listButton(), Qt::LeftButton);
    ASSERT_EQ(openWindows("Form10") + openWindows("Form6") + openWindows("Form11"), 3);
    VersionWindow::current()->close();
    deliverPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(openWindows("Form6"), 0);
    EXPECT_EQ(openWindows("Form10"), 1);
    EXPECT_EQ(openWindows("Form11"), 1);
    InstructionListWindow::current()->close();
    deliverPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(openWindows("Form10"), 1);
    EXPECT_EQ(openWindows("Form11"), 0);
}

TEST(HelpWindows, ArtworkHasItsSizes)
{
    const QImage logo = editor::Artwork::logo();
    EXPECT_EQ(logo.size(), QSize(300, 197));
    QSet<QRgb> colours;
    for (int y = 0; y < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x)
            colours.insert(logo.pixel(x, y));
    EXPECT_GT(colours.size(), 8) << "white and several colours of squares";
    for (int size : {16, 32, 48}) {
        const QImage icon = editor::Artwork::iconImage(size);
        EXPECT_EQ(icon.size(), QSize(size, size));
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << "rounded corners";
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255);
    }
}
