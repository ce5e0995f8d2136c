#pragma once
// An up-down control tied to a text box: its arrows, and the Up and Down keys in the box,
// step the number the box holds by one within 0..255 and write it into the box, which
// then runs the box's own change handling.

#include <QWidget>

class QLineEdit;

namespace brantel {

class UpDown : public QWidget {
    Q_OBJECT

public:
    explicit UpDown(QWidget* parent = nullptr);

    void setBuddy(QLineEdit* buddy);
    void stepBy(int steps);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_buddy = nullptr;
};

} // namespace brantel
