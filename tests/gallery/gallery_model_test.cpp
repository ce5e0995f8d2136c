// The gallery's model: the colours each thumbnail is given, the order and the failures, the
// order in which the workers take the pictures, and a folder or size changed while it fills.

#include "engine/messages.h"
#include "engine/palette_file.h"
#include "gallery/gallery_model.h"
#include "support/picture_bytes.h"
#include "thumbnail_fixture.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace brantel;
using namespace brantel::testing;

namespace {

// Every pixel is index 5 and the rows have no padding, so tests tell these pictures apart only by
// their size and palette index. The default index 7 is one for which initTestCase() writes two
// palettes.
QByteArray gamePicture(int width, int height, int paletteIndex = 7)
{
    return vantorFile(width, height, QByteArray(width * height, 5), paletteIndex);
}

// The value of each name seeds its palette in paletteNamed(), and the data rows carry it as an
// int.
enum Colours { FolderSeven, SubSeven, SubTwelve, Default, Temporary, Current, OwnColours };

Palette paletteNamed(Colours c)
{
    // The seeds run from 10 for FolderSeven to 60 for Current. paletteOf() puts the seed in the
    // green of all 256 entries, so a single entry is enough to tell which palette was taken.
    // OwnColours stands apart because a Windows bitmap brings its own table.
    return c == OwnColours ? gradientPalette() : paletteOf(10 * (int(c) + 1));
}

// A row without a thumbnail gives a null image, since value() returns a default QImage when the
// variant holds none. The tests of failed pictures rely on this.
QImage imageAt(const GalleryModel& model, int row)
{
    return model.index(row).data(Qt::DecorationRole).value<QImage>();
}

} // namespace

// Each test fills a folder of its own below one temporary root, shows it in a fresh model and
// waits for the finished signal before reading the rows. The palettes written once by
// initTestCase() are shared by all of them, so a test must not change those files.
class GalleryModelTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_root;

    QString path(const QString& name) const { return m_root.path() + u'/' + name; }

    // Adds to the folder if it is already there. The rows of coloursAsAPreviewWouldChoose() share
    // one folder this way, each writing p.bmp anew.
    QString folderWith(const QString& name, const QList<std::pair<QString, QByteArray>>& files)
    {
        QDir().mkpath(path(name));
        for (const auto& [file, bytes] : files)
            writeFile(path(name) + u'/' + file, bytes);
        return path(name);
    }

    // Only the current palette is handed over as colours. The default, the numbered and the
    // temporary palettes are given as paths, so they must be on disk before a picture is shown.
    ThumbnailColours colours(bool autoPalette, bool search) const
    {
        return {autoPalette,
                {path("default.pal"), path("palettes"), search, path("tmp/bmp.pal")},
                paletteNamed(Current)};
    }

    // The spy must be connected before showPictures() and cleared before a second wait, or an
    // earlier signal ends the wait at once. The macro keeps the event loop running while it waits,
    // for at most 20 seconds.
    static void waitUntilFinished(GalleryModel& model, QSignalSpy& finished)
    {
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 20000);
        // Finished must mean that no row is still to be made. This holds with a failed row too, as
        // orderAndFailures() comes through here with one.
        QVERIFY(model.allMade());
    }

private slots:
    void initTestCase()
    {
        const QByteArray header(24, 'H');
        const auto palette = [&](const QString& name, Colours c) {
            // The parent folder has to exist before the file is written: palettes/sub for two of
            // them, and palettes itself for the short file at the end.
            QDir().mkpath(QFileInfo(path(name)).path());
            writeFile(path(name), encodePaletteFile(header, paletteNamed(c)));
        };
        palette("palettes/7.pal", FolderSeven);
        palette("palettes/sub/7.pal", SubSeven);
        palette("palettes/sub/12.pal", SubTwelve);
        palette("default.pal", Default);
        palette("tmp/bmp.pal", Temporary);
        writeFile(path("palettes/20.pal"), header); // shorter than a palette file
    }

    // What a preview would take, without asking: of two matches the palette folder's.
    void coloursAsAPreviewWouldChoose_data()
    {
        QTest::addColumn<QByteArray>("picture");
        QTest::addColumn<bool>("autoPalette");
        QTest::addColumn<bool>("search");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("toolTip");
        QTest::newRow("index 7: the palette folder's of two")
            << gamePicture(4, 2, 7) << true << true << int(FolderSeven) << QString();
        QTest::newRow("index 12 in a sub-folder searched")
            << gamePicture(4, 2, 12) << true << true << int(SubTwelve) << QString();
        // The only 12.pal lies in the sub-folder, so with the search off there is no match and the
        // default palette steps in.
        QTest::newRow("index 12, sub-folders not searched")
            << gamePicture(4, 2, 12) << true << false << int(Default) << QString();
        QTest::newRow("no palette of the index")
            << gamePicture(4, 2, 99) << true << true << int(Default) << QString();
        QTest::newRow("index 0: the temporary palette")
            << gamePicture(4, 2, 0) << true << true << int(Temporary) << QString();
        // 7.pal is there to be found, but with automatic selection off it must not be looked for.
        QTest::newRow("automatic selection off")
            << gamePicture(4, 2, 7) << false << true << int(Current) << QString();
        QTest::newRow("Windows bitmap in its own colours")
            << windowsBitmapFile({}, QByteArray(8, 5)) << true << true << int(OwnColours)
            << QString();
        // A palette that is found but unreadable differs from one that is not found: index 99
        // falls back to the default palette, while index 20 finds its file, fails to read it and
        // falls back to the current one.
        QTest::newRow("chosen palette cannot be read: the current one, and why")
            << gamePicture(4, 2, 20) << true << false << int(Current)
            << messages::paletteTooShort(path("palettes") + "/20.pal");
    }
    void coloursAsAPreviewWouldChoose()
    {
        QFETCH(QByteArray, picture);
        QFETCH(bool, autoPalette);
        QFETCH(bool, search);
        QFETCH(int, expected);
        QFETCH(QString, toolTip);
        const QString folder = folderWith("colours", {{"p.bmp", picture}});
        GalleryModel model;
        QSignalSpy finished(&model, &GalleryModel::finished);
        model.showPictures(folder, {"p.bmp"}, colours(autoPalette, search), 16);
        waitUntilFinished(model, finished);
        QCOMPARE(imageAt(model, 0).colorTable(), tableOf(paletteNamed(Colours(expected))));
        QCOMPARE(model.index(0).data(Qt::ToolTipRole).toString(), toolTip);
        // A palette that could not be read only adds a tool tip. The thumbnail still counts as
        // made, not failed.
        QCOMPARE(model.index(0).data(GalleryModel::StateRole).toInt(), int(ThumbnailState::Made));
    }

    // The list's order, each thumbnail at its own row however the workers finish, and a
    // picture that cannot be read has no thumbnail and says why.
    void orderAndFailures()
    {
        const QString folder = folderWith("order", {{"a.bmp", gamePicture(4, 4)},
                                                    {"b.bmp", gamePicture(8, 2)},
                                                    {"c.bmp", gamePicture(2, 8)},
                                                    {"broken.bmp", "hello"}});
        // Neither alphabetical nor the order of writing, and the unreadable picture stands between
        // good ones, so a model that sorted or skipped rows would show it.
        const QStringList names{"c.bmp", "broken.bmp", "a.bmp", "b.bmp"};
        GalleryModel model;
        QSignalSpy finished(&model, &GalleryModel::finished);
        model.showPictures(folder, names, colours(true, true), 16);
        QCOMPARE(model.rowCount(), 4);
        waitUntilFinished(model, finished);
        // The longer side becomes 16 and the other follows: 2 x 8 gives 4 x 16, and 8 x 2 gives 16
        // x 4. All four sizes differ, so a thumbnail in the wrong row is noticed.
        const QList<QSize> sizes{{4, 16}, {0, 0}, {16, 16}, {16, 4}};
        for (int row = 0; row < 4; ++row) {
            const QModelIndex index = model.index(row);
            QCOMPARE(index.data().toString(), names[row]);
            QCOMPARE(index.data(Qt::AccessibleTextRole).toString(), names[row]);
            QCOMPARE(imageAt(model, row).size(), sizes[row]);
        }
        QCOMPARE(model.index(1).data(GalleryModel::StateRole).toInt(), int(ThumbnailState::Failed));
        QCOMPARE(model.index(1).data(Qt::ToolTipRole).toString(), messages::notValidBitmap());
        // One signal for the whole list, not one for each picture.
        QCOMPARE(finished.size(), 1);
    }

    // The rows on screen first, then on from the last of them, then from the top.
    void workersTakeThePreferredRowsFirst()
    {
        QStringList names;
        QList<std::pair<QString, QByteArray>> files;
        for (int i = 0; i < 8; ++i) {
            names.append(QString("%1.bmp").arg(i));
            files.append({names.last(), gamePicture(2, 2)});
        }
        const QString folder = folderWith("preferred", files);
        int toldReady = 0;
        // The jobs are run here without a model. work() is called on the test's own thread, so the
        // order of the results is the order in which the pictures were taken.
        ThumbnailJobs jobs(folder, names, colours(false, false), 8, [&] { ++toldReady; });
        jobs.prefer({5, 2});
        jobs.work();
        QList<int> order;
        for (const ThumbnailJobs::Done& done : jobs.takeDone())
            order.append(done.row);
        // After the preferred 5 and 2 it goes on from 2: 3, 4, then 6 and 7 because 5 is done, and
        // last 0 and 1 from the top.
        QCOMPARE(order, (QList<int>{5, 2, 3, 4, 6, 7, 0, 1}));
        // Eight results bring one call, so whoever is told must take all that is waiting rather
        // than one result for each call.
        QCOMPARE(toldReady, 1); // nothing was taken in between

        ThumbnailJobs cancelled(folder, names, colours(false, false), 8, [] {});
        cancelled.cancel();
        cancelled.work();
        QVERIFY(cancelled.takeDone().empty());
    }

    // The folder shown last is the one filled: nothing of the one before lands in it.
    void newFolderWhileFilling()
    {
        QList<std::pair<QString, QByteArray>> many;
        QStringList manyNames;
        // Enough pictures that the workers are likely to be still busy when the second folder is
        // shown.
        for (int i = 0; i < 300; ++i) {
            manyNames.append(QString("m%1.bmp").arg(i));
            many.append({manyNames.last(), gamePicture(64, 64)});
        }
        const QString first = folderWith("many", many);
        const QString second = folderWith("two", {{"x.bmp", gamePicture(8, 2)}, {"y.bmp", "no"}});
        GalleryModel model;
        QSignalSpy finished(&model, &GalleryModel::finished);
        model.showPictures(first, manyNames, colours(true, true), 16);
        QTest::qWait(5);
        model.showPictures(second, {"x.bmp", "y.bmp"}, colours(true, true), 16);
        // A fast machine may have made the whole first folder by now.
        finished.clear();
        waitUntilFinished(model, finished);
        QTest::qWait(100); // late work of the first folder, were it taken
        QCOMPARE(model.rowCount(), 2);
        // The two folders differ here: x.bmp of 8 x 2 gives 16 x 4, whereas a 64 x 64 picture of
        // the first folder would give 16 x 16. Row 1 must stay empty, and a late result would fill
        // it.
        QCOMPARE(imageAt(model, 0).size(), QSize(16, 4));
        QVERIFY(imageAt(model, 1).isNull());
        // Counted since the clear above, so a second signal raised on behalf of the first folder
        // would show here.
        QCOMPARE(finished.size(), 1);
    }

    // A new size keeps the thumbnails there until each is made again.
    void newSizeMakesThemAgain()
    {
        const QString folder = folderWith("sizes", {{"a.bmp", gamePicture(8, 4)}});
        GalleryModel model;
        QSignalSpy finished(&model, &GalleryModel::finished);
        model.showPictures(folder, {"a.bmp"}, colours(true, true), 16);
        waitUntilFinished(model, finished);
        // Without this the signal of the first filling would satisfy the next wait before anything
        // was made again.
        finished.clear();
        model.setSide(64);
        // Read before the event loop runs again: the 8 x 4 picture still shows at 16 x 8, and only
        // after the wait at 64 x 32.
        QCOMPARE(imageAt(model, 0).size(), QSize(16, 8));
        waitUntilFinished(model, finished);
        QCOMPARE(imageAt(model, 0).size(), QSize(64, 32));
    }
};

QTEST_MAIN(GalleryModelTest)
#include "gallery_model_test.moc"
