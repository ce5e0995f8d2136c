/*
 * Shortens the text at each paint to the width of the moment, so a resize needs no stored short
 * form.
 */
#include "elided_label.h"

#include <QPainter>
#include <QStyle>

namespace brantel {

QSize ElidedLabel::minimumSizeHint() const
{
    const QMargins margins = contentsMargins();
    // The ellipsis is measured as a single line, which gives the hint the height of one text line
    // before the margins are added.
    const QSize ellipsis = fontMetrics().size(Qt::TextSingleLine, QStringLiteral("\u2026"));
    return ellipsis.grownBy(margins);
}

void ElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = contentsRect();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width());
    style()->drawItemText(&painter, area, int(alignment()), palette(), isEnabled(), shown,
                          foregroundRole());
}

} // namespace brantel
