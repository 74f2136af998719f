#include "editor/help/HelpWindow.h"

#include "editor/dialogs/DialogParts.h"
#include "editor/help/Artwork.h"
#include "editor/help/InstructionListWindow.h"
#include "platform/Notices.h"
#include "platform/Twips.h"
#include "platform/Windows.h"

#include <QLabel>
#include <QPushButton>

namespace pemo::editor {

HelpWindow::HelpWindow()
{
    setObjectName(QStringLiteral("Form10"));
    DialogParts::makeDialog(this, QStringLiteral("ヘルプ"), 3705, 2460, 4500, 5670, true);

    m_logo = new QLabel(this);
    m_logo->setObjectName(QStringLiteral("Image1"));
    m_logo->setGeometry(platform::pxRect(0, 0, 4500, 2955));
    m_logo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_logo->setPixmap(QPixmap::fromImage(Artwork::logo()));

    m_list = addButton("Command1", QStringLiteral("言語一覧"), 3240);
    m_what = addButton("Command3", QStringLiteral("ＰＥＭＯ2.0でできること"), 4080);
    m_about = addButton("Command4", QStringLiteral("VELQUARROについて"), 4920);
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

QPushButton* HelpWindow::addButton(const char* name, const QString& caption, int top)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(platform::pxRect(600, top, 3135, 495));
    button->setAutoDefault(false);
    return button;
}

} // namespace pemo::editor
