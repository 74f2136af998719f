#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

namespace pemo::editor {

// Form2.Picture1, the program canvas: a picture box with a sunken single
// border and a persistent image in pixel coordinates, counted from 0 at the
// top-left pixel of its drawing area. Every colour is kept with 8 bits a
// channel. It takes the size of a picture loaded into it.
class ProgramCanvas final : public QWidget
{
    Q_OBJECT

public:
    // The border on each side of the drawing area, in pixels.
    static constexpr int Border = 2;

    explicit ProgramCanvas(QWidget* parent);

    // Setting the back colour clears the whole image to it.
    void setBackColour(const QColor& colour);

    // Sets one pixel at absolute coordinates; a point outside the drawing
    // area draws nothing. Coordinates with a fraction name the pixel they
    // fall in.
    void setPixel(float x, float y, QRgb colour);

    // The colour value R + 256·G + 65536·B of a pixel; -1 outside.
    qint64 pixelValue(int x, int y) const;

    // Replaces the image with `picture` and takes its size.
    void setPicture(const QImage& picture);

    // The persistent image, which is what a save writes.
    const QImage& image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fitToImage();

    QImage m_image;
};

} // namespace pemo::editor
