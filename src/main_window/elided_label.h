#pragma once
// A one-line label that takes the width its layout gives it: a text too long for it is
// shown with its middle left out. text() stays the whole text.

#include <QLabel>

namespace brantel {

class ElidedLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    // As high as the text, and no wider than an ellipsis: a long text never widens the window.
    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace brantel
