#include "editor/startup/ProbeCanvas.h"

#include "common/ProgramPicture.h"

#include <QPainter>

namespace pemo::editor {

namespace {

bool isIndexed(QImage::Format format)
{
    return format == QImage::Format_Indexed8 || format == QImage::Format_Mono ||
           format == QImage::Format_MonoLSB;
}

// The palette entry a palette display shows for `colour`: the conversion
// picks the nearest colour of the palette.
int paletteIndex(const QImage& canvas, const QColor& colour)
{
    QImage one(1, 1, QImage::Format_RGB32);
    one.setPixel(0, 0, colour.rgb());
    const QImage mapped =
        one.convertToFormat(canvas.format(), canvas.colorTable(), Qt::ThresholdDither);
    return mapped.pixelIndex(0, 0);
}

} // namespace

ProbeCanvas::ProbeCanvas(QWidget* parent, const QSize& size, const QColor& background)
    : QWidget(parent)
{
    const DisplayFormat display = DisplayFormat::current();
    m_image = QImage(size, display.format);
    if (isIndexed(display.format)) {
        m_image.setColorTable(display.palette);
        m_image.fill(paletteIndex(m_image, background));
    } else {
        m_image.fill(background);
    }
    resize(size);
}

void ProbeCanvas::setPixel(int x, int y, const QColor& colour)
{
    if (!m_image.valid(x, y))
        return;
    if (isIndexed(m_image.format())) {
        m_image.setPixel(x, y, uint(paletteIndex(m_image, colour)));
    } else {
        QPainter painter(&m_image);
        painter.setPen(colour);
        painter.drawPoint(x, y);
    }
    update();
}

int ProbeCanvas::pixelValue(int x, int y) const
{
    return int(picture::colourValue(m_image, x, y));
}

void ProbeCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_image);
}

} // namespace pemo::editor
