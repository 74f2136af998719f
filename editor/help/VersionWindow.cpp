#include "editor/help/VersionWindow.h"

#include "editor/dialogs/DialogParts.h"
#include "editor/help/Artwork.h"
#include "platform/FixedWindows.h"
#include "platform/Twips.h"

#include <QLabel>

namespace pemo::editor {

VersionWindow::VersionWindow()
{
    setObjectName(QStringLiteral("Form6"));
    DialogParts::makeDialog(this, QStringLiteral("バージョン情報"), {3705, 2460, 4560, 4605},
                            DialogParts::Background::Dialog);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setGeometry(platform::pxRect(0, 0, 4575, 3015));
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setPixmap(QPixmap::fromImage(Artwork::logo()));

    DialogParts::addLabel(this, QStringLiteral("Label1"), QStringLiteral("VELQUARRO　PEMO２．０"),
                          {960, 3120, 2055, 255}, DialogParts::Background::Dialog);
    DialogParts::addLabel(this, QStringLiteral("Label2"), QStringLiteral("FOR３２BITバージョン"),
                          {1440, 3360, 2175, 255}, DialogParts::Background::Dialog);
}

} // namespace pemo::editor
