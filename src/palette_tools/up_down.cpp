/*
 * Steps a number in a text box up or down from two arrow buttons or from the keyboard. Both routes
 * end in stepBy, which keeps no value of its own: the text of the box tied by setBuddy is the only
 * state.
 */
#include "up_down.h"

#include "engine/number_reading.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace brantel {

namespace {

QToolButton* newArrow(UpDown* upDown, Qt::ArrowType arrow, const QString& name, int steps)
{
    auto* button = new QToolButton(upDown);
    button->setObjectName(name);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    // Clicking an arrow leaves the keyboard focus where it is, so typing in the box can go on.
    button->setFocusPolicy(Qt::NoFocus);
    // Ignoring the buttons' own height lets the layout fit both into the height set by setBuddy.
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    QObject::connect(button, &QToolButton::clicked, upDown,
                     [upDown, steps] { upDown->stepBy(steps); });
    return button;
}

} // namespace

UpDown::UpDown(QWidget* parent) : QWidget(parent)
{
    auto* arrows = new QVBoxLayout(this);
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    arrows->addWidget(newArrow(this, Qt::UpArrow, QStringLiteral("up"), 1));
    arrows->addWidget(newArrow(this, Qt::DownArrow, QStringLiteral("down"), -1));
}

// The box is borrowed, not owned, and must not be null. Until this is called, stepBy does nothing.
void UpDown::setBuddy(QLineEdit* buddy)
{
    m_buddy = buddy;
    m_buddy->installEventFilter(this);
    setFixedHeight(buddy->sizeHint().height()); // the arrows share the box's height
}

// From the number the box holds now, whatever was typed into it.
void UpDown::stepBy(int steps)
{
    if (!m_buddy)
        return;
    // Added as int, so the ends hold instead of wrapping: 255 + 1 gives 256 and is cut to 255, 0 -
    // 1 gives -1 and becomes 0.
    const int value = std::clamp(int(readByteValue(m_buddy->text())) + steps, 0, 255);
    m_buddy->setText(QString::number(value));
}

bool UpDown::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_buddy && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            stepBy(key == Qt::Key_Up ? 1 : -1);
            // The key is used up here and does not reach the box; other keys pass through.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace brantel
