#include "editor/help/HelpWindow.h"

#include "editor/dialogs/DialogParts.h"
#include "editor/help/Artwork.h"
#include "editor/help/InstructionListWindow.h"
#include "platform/FixedWindows.h"
#include "platform/Notices.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QPushButton>

namespace pemo::editor {

HelpWindow::HelpWindow()
{
    setObjectName(QStringLiteral("Form10"));
    DialogParts::makeDialog(this, QStringLiteral("ヘルプ"), {3705, 2460, 4500, 5670},
                            DialogParts::Background::TitleBarText);

    m_logo = new QLabel(this);
    m_logo->setObjectName(QStringLiteral("Image1"));
    m_logo->setGeometry(platform::pxRect(0, 0, 4500, 2955));
    m_logo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_logo->setPixmap(QPixmap::fromImage(Artwork::logo()));

    m_list = DialogParts::addButton(this, QStringLiteral("Command1"), QStringLiteral("言語一覧"),
                                    {600, 3240, 3135, 495});
    m_what =
        DialogParts::addButton(this, QStringLiteral("Command3"),
                               QStringLiteral("ＰＥＭＯ2.0でできること"), {600, 4080, 3135, 495});
    m_about = DialogParts::addButton(this, QStringLiteral("Command4"),
                                     QStringLiteral("VELQUARROについて"), {600, 4920, 3135, 495});
    setTabOrder(m_list, m_what);
    setTabOrder(m_what, m_about);
    m_list->setFocus();

    connect(m_list, &QPushButton::clicked, this, [] { InstructionListWindow::showWindow(); });
    connect(m_what, &QPushButton::clicked, this, [] {
        platform::Notices::inform(QStringLiteral(
            "ＰＥＭＯ2.0では、かなり機能がふえました！プログラミングをがんばってください。"));
    });
    connect(m_about, &QPushButton::clicked, this, [] {
        platform::Notices::inform(
            QStringLiteral("ＰＥＭＯ2.0は、停止できますので、いろんなきのうがつかえます。"));
    });
}

} // namespace pemo::editor
