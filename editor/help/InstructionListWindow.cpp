#include "editor/help/InstructionListWindow.h"

#include "editor/dialogs/DialogParts.h"
#include "editor/help/ListLabel.h"
#include "platform/FixedWindows.h"
#include "platform/Twips.h"

#include <QFont>

namespace pemo::editor {

namespace {

// The labels' boxes, in twips; the third reaches past the window's right and
// bottom edges, and the window neither grows nor scrolls.
constexpr std::array<QRect, InstructionList::LabelCount> LabelBoxes = {
    platform::pxRect(120, 120, 3975, 8535),
    platform::pxRect(3960, 120, 5055, 8415),
    platform::pxRect(8880, 0, 5415, 10335),
};

// The lines of the list stand 12 pixels apart, as the boxes were made for.
constexpr int LinePitch = 12;

// The interface font takes 17 pixels a line. The list is set in a Japanese
// gothic whose glyphs, at 10 pixels, keep within 11 rows of the 12, so a
// clear row always parts neighbouring lines, and the longest entry still fits
// the part of its box that shows.
QFont listFont()
{
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(10);
    return font;
}

} // namespace

InstructionListWindow::InstructionListWindow()
{
    setObjectName(QStringLiteral("Form11"));
    DialogParts::makeDialog(this, QStringLiteral("言語一覧"), {1515, 825, 12630, 9960},
                            DialogParts::Background::TitleBarText);

    for (int number = 1; number <= InstructionList::LabelCount; ++number) {
        auto* label = new ListLabel(InstructionList::caption(number), this, LinePitch);
        label->setObjectName(QStringLiteral("Label%1").arg(number));
        label->setGeometry(LabelBoxes.at(number - 1));
        label->setFont(listFont());
        platform::useTitleBarTextBackground(label);
        m_labels.at(number - 1) = label;
    }
}

} // namespace pemo::editor
