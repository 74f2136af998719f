#include "editor/startup/ColourModeDialog.h"

#include "editor/dialogs/DialogParts.h"
#include "editor/startup/ProbeCanvas.h"
#include "platform/FixedWindows.h"
#include "platform/Timer.h"
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <cstdio>

namespace pemo::editor {

ColourModeDialog::ColourModeDialog()
{
    using platform::pxRect;
    setObjectName(QStringLiteral("Form7"));
    DialogParts::makeDialog(this, QStringLiteral("作動環境の確認"), {3885, 2460, 3435, 1605},
                            DialogParts::Background::Dialog);

    m_warning = new QLabel(warningText(), this);
    m_warning->setObjectName(QStringLiteral("Label1"));
    m_warning->setGeometry(pxRect(120, 120, 3015, 855));
    m_warning->setWordWrap(true);
    m_warning->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("Command1"));
    m_ok->setGeometry(pxRect(840, 840, 1695, 375));
    m_ok->setAutoDefault(false);
    connect(m_ok, &QPushButton::clicked, this, &QWidget::close);

    // Below the client area: the user never sees it.
    const QRect probe = pxRect(1800, 4320, 735, 135);
    m_probe = new ProbeCanvas(this, probe.size(), platform::titleBarTextColour());
    m_probe->setObjectName(QStringLiteral("Picture1"));
    m_probe->move(probe.topLeft());

    m_ok->setFocus();

    m_timer = new platform::Timer(this, QStringLiteral("Timer1"), 1);
    m_timer->setHandler([this] { colourModeCheck(); });
}

QString ColourModeDialog::warningText()
{
    return QStringLiteral(
        "このカラーモードでは、正しく作動しません。色の設定を、フルにしてください。");
}

bool ColourModeDialog::displayCanShowTheEditor()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || screen->depth() >= LowestPaintedDepth)
        return true;
    std::fprintf(stderr,
                 "pemo2.0: %s\npemo2.0: この画面の色の深さは %d ビットです。"
                 "%d ビット以上の画面で動きます。\n",
                 qUtf8Printable(warningText()), screen->depth(), LowestPaintedDepth);
    return false;
}

void ColourModeDialog::colourModeCheck()
{
    m_probe->setPixel(1, 1, QColor(8, 0, 0));
    const int value = m_probe->pixelValue(1, 1);
    if (value == 0)
        m_warning->setVisible(true);
    if (value == ProbeValue)
        close();
}

} // namespace pemo::editor
