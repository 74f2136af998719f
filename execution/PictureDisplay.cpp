#include "execution/PictureDisplay.h"

#include <QPainter>

namespace pemo::execution {

PictureDisplay::PictureDisplay(QWidget* parent) : QWidget(parent), m_back(Qt::white)
{
    setObjectName(QStringLiteral("Picture1"));
    setFocusPolicy(Qt::TabFocus);
}

void PictureDisplay::setBackColour(const QColor& colour)
{
    m_back = colour;
    update();
}

void PictureDisplay::setPicture(const QImage& picture)
{
    m_picture = picture;
    resize(picture.size());
    update();
}

void PictureDisplay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_back);
    if (!m_picture.isNull())
        painter.drawImage(QPoint(0, 0), m_picture);
}

} // namespace pemo::execution
