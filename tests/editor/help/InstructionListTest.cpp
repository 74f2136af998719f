#include "common/CodeTable.h"
#include "editor/help/InstructionListWindow.h"
#include "platform/InterfaceFont.h"
#include "tests/support/QStringPrinting.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestWindows.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>

using namespace pemo;
using namespace pemo::test;
using pemo::editor::InstructionListWindow;

namespace {

// The lines of Form11.LabelN as the window shows them.
QStringList shownLines(int label)
{
    InstructionListWindow* window = InstructionListWindow::showWindow();
    auto* box = window->findChild<QLabel*>(QStringLiteral("Label%1").arg(label));
    EXPECT_NE(box, nullptr);
    return box ? box->text().split(QStringLiteral("\r\n")) : QStringList();
}

// Every entry of the three labels, in order, with the heading left out.
QStringList allEntries()
{
    QStringList entries = shownLines(1).mid(1);
    entries << shownLines(2) << shownLines(3);
    return entries;
}

const QString I2 = QString(2, QChar(0x3000));
const QString I3 = QString(3, QChar(0x3000));
const QString B4 = QStringLiteral("    ");

} // namespace

TEST(HelpInstructionList, LabelsHoldTheHeadingAndTheirEntriesJoinedByCrLf)
{
    InstructionListWindow* window = InstructionListWindow::showWindow();
    const int expectedLines[] = {45, 45, 55};
    for (int label = 1; label <= 3; ++label) {
        SCOPED_TRACE(label);
        const QString caption = window->label(label)->text();
        EXPECT_EQ(caption.split(QStringLiteral("\r\n")).size(), expectedLines[label - 1]);
        EXPECT_EQ(caption.count(QLatin1Char('\n')), caption.count(QStringLiteral("\r\n")))
            << "no bare line feed";
        EXPECT_EQ(caption.count(QLatin1Char('\r')), caption.count(QStringLiteral("\r\n")))
            << "no bare carriage return";
        EXPECT_FALSE(caption.endsWith(QLatin1Char('\n')));
        EXPECT_FALSE(caption.endsWith(QLatin1Char('\r')));
        EXPECT_FALSE(caption.startsWith(QLatin1Char('\r')));
    }
    EXPECT_EQ(shownLines(1).first(), QStringLiteral("言語一覧"));
    EXPECT_EQ(window->label(1)->text().count(QStringLiteral("言語一覧")), 1) << "the heading once";
}

TEST(HelpInstructionList, EveryEntryShowsTheCodeOfItsRowInTableOrder)
{
    const QStringList entries = allEntries();
    ASSERT_EQ(entries.size(), 144);
    const QRegularExpression shape(QStringLiteral("^(|　　　|　　|    )([0-9]+)---(\\S.*)$"));
    int previous = 0;
    for (int place = 1; place <= 144; ++place) {
        SCOPED_TRACE(place);
        const auto match = shape.match(entries[place - 1]);
        ASSERT_TRUE(match.hasMatch()) << entries[place - 1].toStdString();
        const int code = match.captured(2).toInt();
        EXPECT_EQ(code, CodeTable[place - 1].code);
        EXPECT_FALSE(match.captured(2).startsWith(QLatin1Char('0'))) << "no leading zero";
        EXPECT_GT(code, previous);
        previous = code;
    }
    EXPECT_TRUE(
        entries.first().endsWith(QStringLiteral("8---プログラムの進行を一時停止させます。")));
    EXPECT_TRUE(entries.last().startsWith(B4 + "27433---"));
}

TEST(HelpInstructionList, IndentsChangeAtTheirBoundaryPlaces)
{
    const QStringList entries = allEntries();
    ASSERT_EQ(entries.size(), 144);
    // Runs of places with one indent; their ends are the boundary places.
    struct Run
    {
        int first;
        int last;
        QString indent;
    };
    const Run runs[] = {
        {1, 1, I3},   {2, 33, I2},  {34, 44, B4},  {45, 45, {}},   {46, 85, I2},
        {86, 89, B4}, {90, 90, {}}, {91, 125, B4}, {126, 126, I2}, {127, 144, B4},
    };
    int covered = 0;
    for (const Run& run : runs)
        for (int place = run.first; place <= run.last; ++place) {
            const QString entry = entries[place - 1];
            const QString code = QString::number(CodeTable[place - 1].code) + "---";
            EXPECT_EQ(entry.left(entry.indexOf(code)), run.indent) << "place " << place;
            EXPECT_TRUE(entry.mid(run.indent.size()).startsWith(code)) << "place " << place;
            ++covered;
        }
    EXPECT_EQ(covered, 144);
}

TEST(HelpInstructionList, TellingEntriesReadExactly)
{
    const QStringList entries = allEntries();
    ASSERT_EQ(entries.size(), 144);
    const std::pair<int, const char*> cases[] = {
        {1, "　　　8---プログラムの進行を一時停止させます。"},
        {2, "　　16---１分間プログラムの進行を停止させます。"},
        {3, "　　24---10秒間プログラムの進行を停止させます。"},
        {4, "　　33---１秒間プログラムの進行を停止させます。"},
        {5, "　　41---ピープー音を鳴らします。"},
        {6, "　　49---プログラムを終了させます。"},
        {7, "　　57---表示されてるピクチャーを消す。"},
        {8, "　　66---表示されている文字を消します。"},
        {9, "　　74---画面に1という文字を表示します。"},
        {18, "　　148---画面に0という文字を表示します。"},
        {19, "　　156---画面にＡという文字を表示します。"},
        {28, "　　231---画面にＪという文字を表示します。"},
        {29, "　　239---画面にｋという文字を表示します。"},
        {32, "　　2056---画面にＮという文字を表示します。"},
        {33, "　　2064---画面にOという文字を表示します。"},
        {34, "    2072---画面にPという文字を表示します。"},
        {44, "    4129---画面にZという文字を表示します。"},
        {45, "4137---ボタン1が表示され、１行目の命令まで戻ります。"},
        {46, "　　4145---ボタン2が表示され、2行目の命令まで戻ります。"},
        {65, "　　8508---ボタン21が表示され、21行目の命令まで戻ります。"},
        {79, "　　12568---ボタン35が表示され、35行目の命令まで戻ります。"},
        {84, "　　12610---ボタン40が表示され、40行目の命令まで戻ります。"},
        {85, "　　12618---表示させているボタン1を消します。"},
        {86, "    14600---表示させているボタン2を消します。"},
        {90, "14633---表示させているボタン6を消します。"},
        {104, "    18952---表示させているボタン20を消します。"},
        {112, "    19078---表示させているボタン28を消します。"},
        {124, "    23064---表示させているボタン40を消します。"},
        {125, "    23073---cドライブの1.bmpを表示します。"},
        {126, "　　23081---cドライブの2.bmpを表示します。"},
        {127, "    23089---cドライブの3.bmpを表示します。"},
        {144, "    27433---cドライブの20.bmpを表示します。"},
    };
    for (const auto& [place, text] : cases)
        EXPECT_EQ(entries[place - 1], QString::fromUtf8(text)) << "place " << place;
}

TEST(HelpInstructionList, CharacterEntriesNameTheListCharacters)
{
    // The characters the list names for places 9 to 44, in their widths.
    const QString listCharacters =
        QStringLiteral("1234567890ＡＢＣＤＥＦＧＨＩＪｋＬＭＮOPQRSTUVWXYZ");
    ASSERT_EQ(listCharacters.size(), 36);
    const QStringList entries = allEntries();
    for (int place = 9; place <= 44; ++place) {
        const QString expected = QStringLiteral("---画面に") + listCharacters[place - 9] +
                                 QStringLiteral("という文字を表示します。");
        EXPECT_TRUE(entries[place - 1].endsWith(expected)) << entries[place - 1].toStdString();
    }
}

TEST(HelpInstructionList, ButtonAndPictureEntriesNameTheirNumbers)
{
    const QStringList entries = allEntries();
    ASSERT_EQ(entries.size(), 144);
    for (int j = 2; j <= 40; ++j) {
        const QString n = QString::number(j);
        EXPECT_TRUE(entries[44 + j - 1].endsWith("---" + QStringLiteral("ボタン") + n +
                                                 QStringLiteral("が表示され、") + n +
                                                 QStringLiteral("行目の命令まで戻ります。")))
            << j;
    }
    for (int j = 1; j <= 40; ++j)
        EXPECT_TRUE(entries[84 + j - 1].endsWith("---" + QStringLiteral("表示させているボタン") +
                                                 QString::number(j) +
                                                 QStringLiteral("を消します。")))
            << j;
    for (int j = 1; j <= 20; ++j)
        EXPECT_TRUE(entries[124 + j - 1].endsWith("---" + QStringLiteral("cドライブの") +
                                                  QString::number(j) +
                                                  QStringLiteral(".bmpを表示します。")))
            << j;
}

TEST(HelpInstructionList, LabelsStandInTheirBoxesOnAWhiteWindow)
{
    InstructionListWindow* window = InstructionListWindow::showWindow();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("言語一覧"));
    EXPECT_EQ(window->geometry(), QRect(101, 55, 842, 664));
    const QRect boxes[] = {{8, 8, 265, 569}, {264, 8, 337, 561}, {592, 0, 361, 689}};
    for (int label = 1; label <= 3; ++label) {
        SCOPED_TRACE(label);
        QLabel* box = window->label(label);
        EXPECT_EQ(box->geometry(), boxes[label - 1]);
        EXPECT_TRUE(box->wordWrap());
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->palette().color(QPalette::Window), QColor(Qt::white));
        EXPECT_TRUE(box->autoFillBackground());
    }
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(Qt::white));
    expectFixedWindow(window, Qt::Tool);
}

TEST(HelpInstructionList, EveryLineFitsTheVisiblePartOfItsLabel)
{
    // One line each, none wrapped, none cut off by the window's edges.
    InstructionListWindow* window = InstructionListWindow::showWindow();
    for (int label = 1; label <= 3; ++label) {
        SCOPED_TRACE(label);
        editor::ListLabel* box = window->label(label);
        const QRect visible = box->geometry() & window->rect();
        const QStringList lines = box->text().split(QStringLiteral("\r\n"));
        EXPECT_EQ(box->shownLineCount(), lines.size()) << "no line wraps";
        EXPECT_LE(lines.size() * box->linePitch(), visible.height());
        const QFontMetrics metrics(box->font());
        for (const QString& line : lines)
            EXPECT_LE(metrics.horizontalAdvance(line), visible.width()) << line.toStdString();
    }
}

TEST(HelpInstructionList, EveryLineInksOnlyItsOwnBandInThePartOfItsBoxThatShows)
{
    // Each line painted alone at its place in its label: its ink stays in its
    // band of the pitch and in the part of the box that the window shows, and
    // the ink of all lines leaves a row of the band clear, so no line touches
    // its neighbour.
    InstructionListWindow* window = InstructionListWindow::showWindow();
    for (int label = 1; label <= 3; ++label) {
        editor::ListLabel* box = window->label(label);
        const QString caption = box->text();
        const QStringList lines = caption.split(QStringLiteral("\r\n"));
        const int pitch = box->linePitch();
        const QRect visible = (box->geometry() & window->rect()).translated(-box->pos());
        const QRgb background = box->palette().color(QPalette::Window).rgb();
        int top = pitch;
        int bottom = -1;
        for (int i = 0; i < lines.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "label " << label << ": " << lines[i].toStdString());
            box->setText(QStringLiteral("\r\n").repeated(i) + lines[i]);
            const QImage image = box->grab().toImage();
            QRect ink;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (image.pixel(x, y) != background)
                        ink |= QRect(x, y, 1, 1);
            ASSERT_FALSE(ink.isEmpty());
            EXPECT_GE(ink.top(), i * pitch);
            EXPECT_LT(ink.bottom(), (i + 1) * pitch);
            EXPECT_TRUE(visible.contains(ink)) << "ink " << ink.right() << ", " << ink.bottom();
            top = std::min(top, ink.top() - i * pitch);
            bottom = std::max(bottom, ink.bottom() - i * pitch);
        }
        box->setText(caption);
        EXPECT_LT(bottom - top + 1, pitch)
            << "label " << label << " in " << QFontInfo(box->font()).family().toStdString()
            << ": no clear row between neighbouring lines";
    }
}

TEST(HelpInstructionList, AListLabelWrapsWhatItsBoxCannotHold)
{
    QWidget parent;
    editor::ListLabel label(QStringLiteral("一行目\r\n") + QString(40, QChar(0x3042)) +
                                QStringLiteral("\r\n三行目"),
                            &parent, 12);
    label.setFont(platform::InterfaceFont::get());
    label.resize(1000, 100);
    EXPECT_EQ(label.shownLineCount(), 3);
    label.resize(120, 100);
    EXPECT_GT(label.shownLineCount(), 4) << "the long line wraps within the box";
}
