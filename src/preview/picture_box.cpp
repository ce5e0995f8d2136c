#include "picture_box.h"

#include <QPainter>

namespace brantel {

PictureBox::PictureBox(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
}

void PictureBox::clear()
{
    m_surface = QImage(innerSize(), QImage::Format_RGB32);
    m_surface.fill(palette().color(backgroundRole()));
}

void PictureBox::copyFrom(const QImage& image, QSize size)
{
    QPainter painter(&m_surface);
    painter.drawImage(QPoint(0, 0), image, QRect(QPoint(0, 0), size));
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setClipRect(contentsRect());
    painter.drawImage(contentsRect().topLeft(), m_surface);
}

} // namespace brantel
