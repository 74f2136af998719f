#pragma once

#include "editor/startup/DisplayFormat.h"

#include <QImage>
#include <QWidget>

namespace pemo::editor {

// A picture box with a persistent image held in the display's colour format:
// what is drawn goes into that image, and reading a pixel reads it back, so a
// colour the display cannot hold comes back changed.
class ProbeCanvas final : public QWidget
{
    Q_OBJECT

public:
    explicit ProbeCanvas(QWidget* parent, const QSize& size, const QColor& background);

    // Draws one pixel, at pixel coordinates from the top-left corner.
    void setPixel(int x, int y, const QColor& colour);

    // The colour value R + 256 G + 65536 B of a pixel; -1 outside the picture.
    int pixelValue(int x, int y) const;

    const QImage& image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
};

} // namespace pemo::editor
