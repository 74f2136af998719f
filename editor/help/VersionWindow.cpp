#include "editor/help/VersionWindow.h"

#include "editor/dialogs/DialogParts.h"
#include "editor/help/Artwork.h"
#include "platform/Twips.h"
#include "platform/Windows.h"

#include <QLabel>

namespace pemo::editor {

namespace {

QLabel* wrappingLabel(QWidget* parent, const char* name, const QString& text, const QRect& box)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(box);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

VersionWindow::VersionWindow()
{
    setObjectName(QStringLiteral("Form6"));
    DialogParts::makeDialog(this, QStringLiteral("バージョン情報"), 3705, 2460, 4560, 4605, false);

    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("Picture1"));
    m_picture->setGeometry(platform::pxRect(0, 0, 4575, 3015));
    m_picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_picture->setPixmap(QPixmap::fromImage(Artwork::logo()));

    m_name = wrappingLabel(this, "Label1", QStringLiteral("VELQUARRO　PEMO２．０"),
                           platform::pxRect(960, 3120, 2055, 255));
    m_build = wrappingLabel(this, "Label2", QStringLiteral("FOR３２BITバージョン"),
                            platform::pxRect(1440, 3360, 2175, 255));
}

} // namespace pemo::editor
