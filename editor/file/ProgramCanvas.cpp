#include "editor/file/ProgramCanvas.h"

#include "common/ProgramPicture.h"

#include <QPainter>
#include <cmath>

namespace pemo::editor {

namespace {
// At its design size the box is 735 x 135 twips, 49 x 9 pixels with its
// border, which leaves a drawing area of 45 x 5.
constexpr int DesignWidth = 45;
constexpr int DesignHeight = 5;
} // namespace

ProgramCanvas::ProgramCanvas(QWidget* parent)
    : QWidget(parent), m_image(DesignWidth, DesignHeight, QImage::Format_RGB32)
{
    setObjectName(QStringLiteral("Picture1"));
    setFocusPolicy(Qt::NoFocus);
    // Its design background is the window's, until the load paints it black.
    m_image.fill(palette().color(QPalette::Window));
    fitToImage();
}

void ProgramCanvas::setBackColour(const QColor& colour)
{
    m_image.fill(colour.rgb());
    update();
}

void ProgramCanvas::setPixel(float x, float y, QRgb colour)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    const double column = std::floor(double(x));
    const double row = std::floor(double(y));
    if (column < 0 || row < 0 || column >= m_image.width() || row >= m_image.height())
        return;
    m_image.setPixel(int(column), int(row), colour | 0xff000000u);
    update();
}

qint64 ProgramCanvas::pixelValue(int x, int y) const
{
    return picture::colourValue(m_image, x, y);
}

void ProgramCanvas::setPicture(const QImage& picture)
{
    m_image = picture.convertToFormat(QImage::Format_RGB32);
    fitToImage();
    update();
}

void ProgramCanvas::fitToImage()
{
    resize(m_image.width() + 2 * Border, m_image.height() + 2 * Border);
}

void ProgramCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Shadow));
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
    painter.drawImage(QPoint(Border, Border), m_image);
}

} // namespace pemo::editor
