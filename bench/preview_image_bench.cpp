// How long the preview takes to load its bitmap stretched to a window larger than the picture,
// as it does on every resize when the window is not fitted to the picture. Run by hand:
// build-*/bench/preview_image_bench.

#include "bench_host.h"
#include "engine/preview_image.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

using namespace brantel;

class PreviewImageBench : public QObject {
    Q_OBJECT

private slots:
    // A 1024 x 768 8-bit bitmap stretched to 2560 x 1920.
    void stretchedPreviewOfAnEightBitBitmap()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("temp.bmp");
        QImage picture(1024, 768, QImage::Format_Indexed8);
        QList<QRgb> colours;
        for (int i = 0; i < 256; ++i)
            colours.append(qRgb(i, 255 - i, i / 2));
        picture.setColorTable(colours);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                picture.scanLine(y)[x] = uchar(x ^ y);
        }
        QVERIFY(picture.save(path, "bmp"));
        BenchHost host;
        QImage image;
        QBENCHMARK
        {
            image = LoadBitmapHandle(host, path, QSize(2560, 1920));
        }
        QCOMPARE(image.size(), QSize(2560, 1920));
        QCOMPARE(image.pixelIndex(2559, 1919), int(uchar(1023 ^ 767)));
    }
};

QTEST_GUILESS_MAIN(PreviewImageBench)
#include "preview_image_bench.moc"
