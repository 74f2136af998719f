#pragma once

#include <QImage>
#include <QWidget>

namespace pemo::execution {

// Form5.Picture1: shows a bitmap unscaled from its top-left corner and takes
// the bitmap's size. It keeps the picture it was given, so its pixels can be
// read back, and paints its back colour where there is no picture.
class PictureDisplay final : public QWidget
{
    Q_OBJECT

public:
    explicit PictureDisplay(QWidget* parent);

    void setBackColour(const QColor& colour);
    QColor backColour() const { return m_back; }

    // Replaces the picture and takes its size.
    void setPicture(const QImage& picture);
    const QImage& picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_back;
    QImage m_picture;
};

} // namespace pemo::execution
