#include "editor/help/InstructionList.h"

#include "common/CodeTable.h"
#include "common/Numbers.h"

#include <QStringList>

namespace pemo::editor {

namespace {

constexpr char16_t IdeographicSpace = u'\u3000';

QString ideographicSpaces(int count)
{
    return QString(count, QChar(IdeographicSpace));
}

// The character the list names for a ShowCharacter row. Digits and the
// letters from O on are written as the code shows them; "A" to "N" are
// written full width, and "K" as the full-width small "ｋ".
QString listCharacter(const CodeRow& row)
{
    const char shown = shownCharacter(row);
    if (shown == 'K')
        return QString(QChar(u'\uFF4B'));
    if (shown >= 'A' && shown <= 'N')
        return QString(QChar(char16_t(u'\uFF21' + (shown - 'A'))));
    return QString(QChar::fromLatin1(shown));
}

QString heading()
{
    return QStringLiteral("言語一覧");
}

QString description(const CodeRow& row)
{
    const QString number = QString::number(row.operand);
    switch (row.kind) {
    case Kind::Pause:
        return QStringLiteral("プログラムの進行を一時停止させます。");
    case Kind::WaitMinute:
        return QStringLiteral("１分間プログラムの進行を停止させます。");
    case Kind::WaitTenSeconds:
        return QStringLiteral("10秒間プログラムの進行を停止させます。");
    case Kind::WaitSecond:
        return QStringLiteral("１秒間プログラムの進行を停止させます。");
    case Kind::Beep:
        return QStringLiteral("ピープー音を鳴らします。");
    case Kind::EndProgram:
        return QStringLiteral("プログラムを終了させます。");
    case Kind::HidePicture:
        return QStringLiteral("表示されてるピクチャーを消す。");
    case Kind::ClearDisplay:
        return QStringLiteral("表示されている文字を消します。");
    case Kind::ShowCharacter:
        return QStringLiteral("画面に%1という文字を表示します。").arg(listCharacter(row));
    case Kind::ShowJumpButton: {
        // The first button names its line with a full-width digit.
        const QString line = row.operand == 1 ? QStringLiteral("１") : number;
        return QStringLiteral("ボタン%1が表示され、%2行目の命令まで戻ります。").arg(number, line);
    }
    case Kind::HideJumpButton:
        return QStringLiteral("表示させているボタン%1を消します。").arg(number);
    case Kind::ShowPicture:
        return QStringLiteral("cドライブの%1.bmpを表示します。").arg(number);
    }
    return {};
}

QString indent(int place)
{
    const QString blanks(4, QLatin1Char(' '));
    if (place == 1)
        return ideographicSpaces(3);
    if (place <= 33)
        return ideographicSpaces(2);
    if (place <= 44)
        return blanks;
    if (place == 45)
        return {};
    if (place <= 85)
        return ideographicSpaces(2);
    if (place <= 89)
        return blanks;
    if (place == 90)
        return {};
    if (place == 126)
        return ideographicSpaces(2);
    return blanks;
}

QString entry(const CodeRow& row)
{
    return indent(row.place) + decimalText(qint64(row.code)) + QStringLiteral("---") +
           description(row);
}

int firstPlace(int label)
{
    switch (label) {
    case 1:
        return 1;
    case 2:
        return 45;
    default:
        return 90;
    }
}

int lastPlace(int label)
{
    switch (label) {
    case 1:
        return 44;
    case 2:
        return 89;
    default:
        return CodeCount;
    }
}

QStringList lines(int label)
{
    QStringList result;
    if (label == 1)
        result << heading();
    for (int place = firstPlace(label); place <= lastPlace(label); ++place)
        result << entry(CodeTable[place - 1]);
    return result;
}

} // namespace

QString InstructionList::caption(int label)
{
    return lines(label).join(QStringLiteral("\r\n"));
}

} // namespace pemo::editor
