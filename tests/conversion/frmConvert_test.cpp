// The conversion dialog driven as a user would: the progress percentages, Yes, No, Enter
// and Escape, the picture already in memory, and the runs it refuses or cannot finish.

#include "conversion/frmConvert.h"
#include "engine/picture_reader.h"
#include "support/engine_fixture.h"
#include "support/file_size_limit.h"
#include "support/picture_bytes.h"

#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <limits>

using namespace brantel;
using namespace brantel::testing;

namespace {

// Hands the dialog to the engine while it converts, as the desktop host does, and lets a
// test look around each time the engine starts a read or a write.
class ConvertingHost : public RecordingHost {
public:
    ProgressSink* conversionProgress() override
    {
        if (onEngineStep)
            onEngineStep();
        return dialog && dialog->isConverting() ? dialog : nullptr;
    }

    frmConvert* dialog = nullptr;
    std::function<void()> onEngineStep;
};

// How often the pointer turned from normal to the hourglass, from the host's calls.
int hourglassesShown(const QStringList& calls)
{
    int depth = 0;
    int shown = 0;
    for (const QString& call : calls) {
        if (call == QStringLiteral("busy:1") && depth++ == 0)
            ++shown;
        if (call == QStringLiteral("busy:0"))
            --depth;
    }
    return shown;
}

QByteArray pixelBytes(const QByteArray& bitmap)
{
    return bitmap.mid(1078);
}

struct ConvertFixture : EngineFixture {
    ConvertFixture()
    {
        QDir(folder()).mkpath(QStringLiteral("source"));
        QDir(folder()).mkpath(QStringLiteral("dest"));
        converting.dialog = &dialog;
        s().PaletteTable = gradientPalette();
    }

    QString source() const { return path(QStringLiteral("source")); }
    QString inSource(const QString& name) const { return source() + u'/' + name; }
    QString inDest(const QString& name) const { return destination + u'/' + name; }
    QStringList destFiles() const { return QDir(destination).entryList(QDir::Files); }

    void select(const QStringList& names)
    {
        s().SelectedFiles = names;
        s().SelectedCount = names.size();
    }

    void showDialog()
    {
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    }
    void clickYes()
    {
        showDialog();
        QTest::mouseClick(button("cmdYes"), Qt::LeftButton);
    }

    QPushButton* button(const char* name) { return dialog.findChild<QPushButton*>(name); }
    QProgressBar* bar(const char* name) { return dialog.findChild<QProgressBar*>(name); }

    QString destination = path(QStringLiteral("dest"));
    ConvertingHost converting;
    frmConvert dialog{s(), converting, [this] { return source(); }, [this] { return destination; }};
};

// 3 x 2, stored rows 1 2 3 and 4 5 6: written last row first, padded to 4 bytes.
const QByteArray kSmall = bytesOf({1, 2, 3, 4, 5, 6});
const QByteArray kSmallWritten = bytesOf({4, 5, 6, 0, 1, 2, 3, 0});
// 2 x 2, stored rows 9 8 and 7 6.
const QByteArray kOther = bytesOf({9, 8, 7, 6});
const QByteArray kOtherWritten = bytesOf({7, 6, 0, 0, 9, 8, 0, 0});

} // namespace

class ConvertDialogTest : public QObject {
    Q_OBJECT

private slots:
    void barsShowTheShareOfTheTotal_data()
    {
        QTest::addColumn<bool>("reading");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("start");
        QTest::addColumn<QList<int>>("steps");
        QTest::addColumn<QList<int>>("percents");
        QTest::newRow("64 x 64 written")
            << false << 5174 << 0 << QList<int>{1000, 1587, 26} << QList<int>{19, 50, 51};
        QTest::newRow("halves to even") << true << 8 << 0 << QList<int>{1, 2} << QList<int>{12, 38};
        QTest::newRow("no total") << true << 0 << 0 << QList<int>{5, 32767} << QList<int>{0, 0};
        QTest::newRow("negative total") << false << -20 << 0 << QList<int>{5} << QList<int>{0};
        QTest::newRow("past the total")
            << true << 100 << 0 << QList<int>{60, 48} << QList<int>{60, 100};
        QTest::newRow("count at the 32-bit limit")
            << false << std::numeric_limits<std::int32_t>::max()
            << std::numeric_limits<std::int32_t>::max() - 10 << QList<int>{32767, 32767}
            << QList<int>{100, 100};
    }
    void barsShowTheShareOfTheTotal()
    {
        QFETCH(bool, reading);
        QFETCH(int, total);
        QFETCH(int, start);
        QFETCH(QList<int>, steps);
        QFETCH(QList<int>, percents);
        ConvertFixture f;
        f.showDialog();
        f.dialog.ProgressTotal = total;
        f.dialog.ProgressCount = start;
        QProgressBar* bar = f.bar(reading ? "Progress2" : "Progress1");
        for (int i = 0; i < steps.size(); ++i) {
            if (reading)
                f.dialog.incOpenProgress(std::int16_t(steps[i]));
            else
                f.dialog.incProgress(std::int16_t(steps[i]));
            QCOMPARE(bar->value(), percents[i]);
        }
        QVERIFY(f.dialog.ProgressCount >= start); // saturates, never wraps
    }

    void yesWithNothingSelectedOnlyForgetsThePicture()
    {
        ConvertFixture f;
        f.s().PictureFile = QStringLiteral("a.bmp");
        f.destination = f.path(QStringLiteral("missing")); // not even looked at
        f.clickYes();
        QVERIFY(!f.dialog.isVisible());
        QVERIFY(f.s().PictureFile.isEmpty());
        QVERIFY(f.converting.messages.isEmpty());
        QVERIFY(f.button("cmdYes")->isEnabled());
    }

    void convertsEachSelectedFileIntoTheDestination()
    {
        ConvertFixture f;
        writeFile(f.inSource("a.bmp"), vantorFile(3, 2, kSmall));
        writeFile(f.inSource("b.bmp"), vantorFile(2, 2, kOther));
        f.select({"a.bmp", "b.bmp"});
        QList<QStringList> destAtEachStep;
        QList<int> busyDepthAtEachStep;
        f.converting.onEngineStep = [&] {
            destAtEachStep.append(f.destFiles());
            busyDepthAtEachStep.append(f.converting.busyDepth);
        };

        f.clickYes();

        QVERIFY(!f.dialog.isVisible());
        QCOMPARE(f.destFiles(), (QStringList{"a.bmp", "b.bmp"}));
        const QByteArray a = readFile(f.inDest("a.bmp"));
        QCOMPARE(a.size(), 1086);
        QVERIFY(a.startsWith("BM"));
        QCOMPARE(a.mid(54, 4), bytesOf({0, 255, 0, 0})); // entry 0: blue, green, red, flags
        QCOMPARE(pixelBytes(a), kSmallWritten);
        QCOMPARE(pixelBytes(readFile(f.inDest("b.bmp"))), kOtherWritten);
        // read a, write a, read b, write b: a is on disk before b is read
        QCOMPARE(destAtEachStep, (QList<QStringList>{{}, {}, {"a.bmp"}, {"a.bmp"}}));
        // One hourglass from the first read to the last write: turning the pointer back and
        // forth for each file costs a call to the display each time.
        QVERIFY(std::all_of(busyDepthAtEachStep.begin(), busyDepthAtEachStep.end(),
                            [](int depth) { return depth > 0; }));
        QCOMPARE(hourglassesShown(f.converting.calls), 1);
        QCOMPARE(f.converting.busyDepth, 0);
        QCOMPARE(f.dialog.ProgressTotal, 1086);
        QCOMPARE(f.bar("Progress1")->value(), 100);
        QCOMPARE(f.bar("Progress2")->value(), 0);
        QVERIFY(f.s().PictureFile.isEmpty());
        QVERIFY(f.converting.messages.isEmpty());
        QVERIFY(!f.dialog.isConverting());
    }

    void aRunCannotBeInterruptedFromTheDialog()
    {
        ConvertFixture f;
        writeFile(f.inSource("a.bmp"), vantorFile(3, 2, kSmall));
        writeFile(f.inSource("b.bmp"), vantorFile(2, 2, kOther));
        f.select({"a.bmp", "b.bmp"});
        QList<bool> shownWithButtonsOff; // at every read and write
        f.converting.onEngineStep = [&] {
            shownWithButtonsOff << (f.dialog.isVisible() && !f.button("cmdYes")->isEnabled() &&
                                    !f.button("cmdNo")->isEnabled());
            QTest::keyClick(&f.dialog, Qt::Key_Escape);
            f.dialog.close(); // the title bar
        };

        f.clickYes();

        QCOMPARE(f.destFiles(), (QStringList{"a.bmp", "b.bmp"}));
        QCOMPARE(shownWithButtonsOff, QList<bool>(4, true));
        QVERIFY(!f.dialog.isVisible());
        QVERIFY(f.button("cmdYes")->isEnabled() && f.button("cmdNo")->isEnabled());
    }

    void thePictureInMemoryIsWrittenWithoutReadingItAgain()
    {
        ConvertFixture f;
        writeFile(f.inSource("a.bmp"), vantorFile(3, 2, kSmall));
        QVERIFY(OpenPicture(f.s(), f.converting, f.inSource("a.bmp"))); // the preview
        QVERIFY(QFile::remove(f.inSource("a.bmp")));                    // a read would fail
        f.select({"a.bmp"});
        QList<int> openBarAtEachStep;
        f.converting.onEngineStep = [&] { openBarAtEachStep.append(f.bar("Progress2")->value()); };

        f.clickYes();

        QCOMPARE(pixelBytes(readFile(f.inDest("a.bmp"))), kSmallWritten);
        QVERIFY(f.converting.messages.isEmpty());
        QCOMPARE(openBarAtEachStep, QList<int>{100}); // the write alone, open bar full
        QCOMPARE(f.bar("Progress2")->value(), 0);
    }

    void aPictureOfTheSameNameFromAnotherFolderIsReadAgain()
    {
        ConvertFixture f;
        QDir(f.folder()).mkpath(QStringLiteral("other"));
        writeFile(f.path("other/a.bmp"), vantorFile(2, 2, kOther));
        writeFile(f.inSource("a.bmp"), vantorFile(3, 2, kSmall));
        QVERIFY(OpenPicture(f.s(), f.converting, f.path("other/a.bmp")));
        f.select({"a.bmp"});
        f.clickYes();
        QCOMPARE(pixelBytes(readFile(f.inDest("a.bmp"))), kSmallWritten);
    }

    void noEnterAndEscapeTouchNothing_data()
    {
        QTest::addColumn<int>("key"); // 0: click No
        QTest::newRow("No") << 0;
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    void noEnterAndEscapeTouchNothing()
    {
        QFETCH(int, key);
        ConvertFixture f;
        writeFile(f.inSource("a.bmp"), vantorFile(3, 2, kSmall));
        f.s().PictureFile = QStringLiteral("a.bmp");
        f.select({"a.bmp"});
        f.showDialog();
        if (key == 0)
            QTest::mouseClick(f.button("cmdNo"), Qt::LeftButton);
        else
            QTest::keyClick(f.dialog.focusWidget(), Qt::Key(key));
        QVERIFY(!f.dialog.isVisible());
        QVERIFY(f.destFiles().isEmpty());
        QCOMPARE(f.s().PictureFile, QString("a.bmp"));
        QVERIFY(f.converting.calls.isEmpty()); // the engine was never asked
    }

    void refusesToConvertIntoTheSourceFolder_data()
    {
        QTest::addColumn<QString>("destination"); // relative to the test's folder
        QTest::newRow("same text") << "source";
        QTest::newRow("trailing separator") << "source/";
        QTest::newRow("through a link") << "link";
        QTest::newRow("through a parent") << "dest/../source";
    }
    void refusesToConvertIntoTheSourceFolder()
    {
        QFETCH(QString, destination);
        ConvertFixture f;
        QVERIFY(QFile::link(f.source(), f.path("link")));
        const QByteArray picture = vantorFile(3, 2, kSmall);
        writeFile(f.inSource("a.bmp"), picture);
        f.select({"a.bmp"});
        f.destination = f.path(destination);

        f.clickYes();

        QVERIFY(!f.dialog.isVisible());
        QCOMPARE(f.converting.messages.size(), 1);
        QCOMPARE(f.converting.messages[0].text,
                 QString("The source and destination directories must be different."));
        QCOMPARE(f.converting.messages[0].title, QString("Warning!"));
        QCOMPARE(readFile(f.inSource("a.bmp")), picture);
        QCOMPARE(QDir(f.source()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.bmp"});
        QVERIFY(f.s().PictureFile.isEmpty() && f.s().BitmapHeader.FileType.isEmpty()); // unread
    }

    void aMissingDestinationIsReportedBeforeTheRun()
    {
        ConvertFixture f;
        writeFile(f.inSource("a.bmp"), vantorFile(3, 2, kSmall));
        f.select({"a.bmp"});
        f.destination = f.path(QStringLiteral("gone"));

        f.clickYes();

        QVERIFY(!f.dialog.isVisible());
        QCOMPARE(f.converting.messages.size(), 1);
        QCOMPARE(f.converting.messages[0].text,
                 QString("The destination directory does not exist."));
        QVERIFY(!QFileInfo::exists(f.destination));
        QVERIFY(f.s().BitmapHeader.FileType.isEmpty()); // nothing was read
    }

    void filesNotConvertedAreReportedTogetherAtTheEnd()
    {
        ConvertFixture f;
        QDir(f.folder()).mkpath(QStringLiteral("other"));
        writeFile(f.path("other/shown.bmp"), vantorFile(3, 2, kSmall));
        QVERIFY(OpenPicture(f.s(), f.converting, f.path("other/shown.bmp")));
        writeFile(f.inSource("bad.bmp"), QByteArray("XXXX not a picture"));
        writeFile(f.inSource("good.bmp"), vantorFile(2, 2, kOther));
        writeFile(f.inSource("blocked.bmp"), vantorFile(3, 2, kSmall));
        QVERIFY(QDir(f.destination).mkdir(QStringLiteral("blocked.bmp"))); // cannot be replaced
        f.select({"bad.bmp", "blocked.bmp", "good.bmp"});

        f.clickYes();

        QVERIFY(!QFileInfo::exists(f.inDest("bad.bmp"))); // not the picture still in memory
        QCOMPARE(pixelBytes(readFile(f.inDest("good.bmp"))), kOtherWritten);
        QCOMPARE(f.converting.messages.size(), 2);
        QCOMPARE(f.converting.messages[0].text, QString("This file is not a valid bitmap file."));
        const RecordedMessage& last = f.converting.messages[1];
        QVERIFY2(
            last.text.contains(f.inSource("bad.bmp") + ": This file is not a valid bitmap file."),
            qPrintable(last.text));
        const QString blocked = f.inDest("blocked.bmp") + QStringLiteral(" could not be written: ");
        QVERIFY2(last.text.contains(blocked), qPrintable(last.text));
        QVERIFY2(!last.text.contains(QStringLiteral("good.bmp")), qPrintable(last.text));
        QCOMPARE(last.title, QString("Warning!"));
        QCOMPARE(f.converting.calls.last(), QStringLiteral("messageBox:") + last.text);
        QVERIFY(!f.dialog.isVisible());
    }

    // A write that fails part of the way (a full disk) or cannot start (a folder where the
    // bitmap goes): named in the report, whatever was there before stays as it was, no
    // temporary file is left, and the pictures before and after it are still converted.
    void aFailedWriteKeepsWhatWasThereAndTheOthersConvert_data()
    {
        QTest::addColumn<bool>("diskFull");
        QTest::addColumn<bool>("batch");
        QTest::newRow("disk full, one picture") << true << false;
        QTest::newRow("disk full, a batch") << true << true;
        QTest::newRow("a folder in the way, one picture") << false << false;
        QTest::newRow("a folder in the way, a batch") << false << true;
    }
    void aFailedWriteKeepsWhatWasThereAndTheOthersConvert()
    {
        QFETCH(bool, diskFull);
        QFETCH(bool, batch);
        ConvertFixture f;
        writeFile(f.inSource("first.bmp"), vantorFile(3, 2, kSmall));
        writeFile(f.inSource("large.bmp"), vantorFile(40, 40, QByteArray(1600, 'L')));
        writeFile(f.inSource("last.bmp"), vantorFile(2, 2, kOther));
        const WriteFault fault{diskFull};
        const QString before = fault.prepare(f.inDest("large.bmp"));
        const QStringList selected =
            batch ? QStringList{"first.bmp", "large.bmp", "last.bmp"} : QStringList{"large.bmp"};
        f.select(selected);

        // Room for the small bitmaps, not for the 2,678 bytes.
        fault.during(2048, [&] { f.clickYes(); });

        if (batch) {
            QCOMPARE(pixelBytes(readFile(f.inDest("first.bmp"))), kSmallWritten);
            QCOMPARE(pixelBytes(readFile(f.inDest("last.bmp"))), kOtherWritten);
        }
        QCOMPARE(readFile(before), QByteArray("there before"));
        QCOMPARE(allEntries(f.destination), selected);
        QCOMPARE(f.converting.messages.size(), 1);
        const QString text = f.converting.messages[0].text;
        QVERIFY2(text.startsWith("Some of the files were not converted:\nThe file " +
                                 f.inDest("large.bmp") + " could not be written: "),
                 qPrintable(text));
        QCOMPARE(text.count(u'\n'), 1);
    }

    // The summary names the reason the reader gave, as a preview of the file would.
    void theSummaryGivesTheReadersReason_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("reason");
        QTest::newRow("too short")
            << vantorFile(3, 2, kSmall).left(40) << "it ends before all of its picture data";
        QTest::newRow("too few pixels")
            << vantorFile(30, 30, kSmall) << "it holds fewer pixels than its width and height need";
    }
    void theSummaryGivesTheReadersReason()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, reason);
        ConvertFixture f;
        writeFile(f.inSource("bad.bmp"), file);
        f.select({"bad.bmp"});

        f.clickYes();

        QCOMPARE(f.converting.messages.size(), 2);
        const QString told = f.converting.messages[0].text;
        QVERIFY2(told.contains(reason), qPrintable(told));
        QVERIFY2(f.converting.messages[1].text.endsWith(f.inSource("bad.bmp") + ": " + told),
                 qPrintable(f.converting.messages[1].text));
    }

    // After an abandoned read the picture in memory is read again when it is next wanted.
    void aPictureInMemoryIsReadAgainAfterAnAbandonedRead()
    {
        ConvertFixture f;
        const QByteArray rows = bytesOf({1, 2, 3, 4, 5, 6, 7, 8});
        writeFile(f.inSource("w.bmp"), windowsBitmapFile({}, rows));
        QVERIFY(OpenPicture(f.s(), f.converting, f.inSource("w.bmp")));
        f.select({"missing.bmp", "w.bmp"});

        f.clickYes();

        QCOMPARE(pixelBytes(readFile(f.inDest("w.bmp"))), rows);
        QCOMPARE(f.converting.messages.size(), 4); // opening w.bmp twice asks twice
        QCOMPARE(f.converting.messages[1].text,
                 QString("The file you seleted to be opened does not exist."));
        QVERIFY(!QFileInfo::exists(f.inDest("missing.bmp")));
    }
};

QTEST_MAIN(ConvertDialogTest)
#include "frmConvert_test.moc"
