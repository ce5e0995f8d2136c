#pragma once
// A shown preview window with a picture of known pixels: pixel (x, y), top row 0, has the
// palette index x + 3 y unless a test says otherwise, in the gradient palette's colours.

#include "preview/frmPreviewToolbar.h"
#include "support/engine_fixture.h"
#include "support/picture_bytes.h"

#include <QAbstractScrollArea>
#include <QFrame>
#include <QtTest>

#include <functional>

namespace brantel::testing {

inline int indexAt(int x, int y)
{
    return (x + 3 * y) % 256;
}

inline QRgb colourOf(int index)
{
    const PaletteEntry e = gradientPalette()[index];
    return qRgb(e.Red, e.Green, e.Blue);
}

// A bitmap of the given size whose pixel (x, y), top row 0, has palette index pixel(x, y).
inline QByteArray bitmapOf(int width, int height, const std::function<int(int, int)>& pixel)
{
    const int rowLength = (width + 3) / 4 * 4;
    QByteArray pixels(rowLength * height, '\0');
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            pixels[(height - 1 - y) * rowLength + x] = char(pixel(x, y));
    }
    BitmapFields fields;
    fields.width = width;
    fields.height = height;
    return windowsBitmapFile(fields, pixels);
}

struct PreviewFixture : EngineFixture {
    PreviewFixture() : window(s(), host)
    {
        s().TempBitmapPath = tempBitmapPath(s());
        s().PaletteTable = gradientPalette();
        window.show();
    }

    // As a preview command leaves it: the picture in memory (a bitmap stored bottom row
    // first), written to the temporary bitmap.
    void openPicture(int width, int height, const std::function<int(int, int)>& pixel = indexAt)
    {
        const QByteArray file = bitmapOf(width, height, pixel);
        writeFile(s().TempBitmapPath, file);
        s().IsWindowsBitmap = true;
        s().BitmapHeader.biWidth = width;
        s().BitmapHeader.biHeight = height;
        s().BitmapHeader.biSizeImage = std::int32_t(file.size() - 1078);
        s().BitmapHeader.PixelData = file.mid(1078) + '\0';
        s().PictureFile = QStringLiteral("picture.bmp");
        window.makeRoomFor({width, height}); // as its first draw does
    }

    // Resizes the window so that Picture1's inner area has this size.
    void resizeBox(QSize inner)
    {
        window.resize(inner + window.size() - box()->contentsRect().size());
    }

    // The smallest inner size of Picture1: the window's least size less the border and
    // the status line.
    QSize minimumBox() const
    {
        return window.minimumSize() - (window.size() - window.pictureBoxPixels());
    }

    QFrame* box() const { return window.findChild<QFrame*>("Picture1"); }
    QAbstractScrollArea* area() const { return qobject_cast<QAbstractScrollArea*>(box()); }
    QWidget* view() const { return area()->viewport(); }
    // What the viewport shows, without the border and the scroll bars.
    QImage viewShown() const { return view()->grab().toImage(); }
    QImage drawn() const { return box()->grab().toImage().copy(box()->contentsRect()); }
    QRgb background() const { return box()->palette().color(box()->backgroundRole()).rgb(); }

    frmPreviewToolbar window;
};

} // namespace brantel::testing
