#include "caption_room.h"

#include <QFontMetrics>
#include <QWidget>

namespace brantel {

namespace {

// Icon, close button and the theme's padding, in lines of the title font.
constexpr int kButtonsLines = 5;

} // namespace

int captionRoom(const QWidget& window, const QString& caption)
{
    QFont title = window.font();
    title.setBold(true);
    const QFontMetrics metrics(title);
    return metrics.horizontalAdvance(caption) + kButtonsLines * metrics.lineSpacing();
}

} // namespace brantel
