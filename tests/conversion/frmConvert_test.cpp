// The conversion dialog driven as a user would: the progress percentages, Yes, No, Enter
// and Escape, the picture already in memory, the runs it refuses or cannot finish, Cancel
// in the middle of a batch, the result list at the end, and automatic palette selection
// through a run.

#include "conversion/frmConvert.h"
#include "conversion/frmConvertResults.h"
#include "engine/picture_reader.h"
#include "support/engine_fixture.h"
#include "support/file_size_limit.h"
#include "support/picture_bytes.h"
#include "support/result_rows.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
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

// Plays the user in front of the result list once a run shows it: notes its rows and the
// summary, presses Copy List when asked to, and closes it.
class ResultListWatcher {
public:
    ResultListWatcher()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answer(); });
        m_timer.start();
    }

    int shown = 0;
    bool copy = false;
    QList<QStringList> rows;     // file, result, reason
    QList<QStringList> palettes; // palette, and why, as its tooltip says
    QString summary;
    bool columnsFitTheirTexts = false; // the file and result columns

private:
    void answer()
    {
        auto* list = qobject_cast<frmConvertResults*>(QApplication::activeModalWidget());
        if (!list)
            return;
        ++shown;
        rows.clear();
        palettes.clear();
        for (const QStringList& row : resultRows(list)) {
            rows.append(row.mid(0, 3));
            palettes.append({row[3]});
        }
        const auto* tree = list->findChild<QTreeView*>("lstResults");
        for (int i = 0; i < palettes.size(); ++i)
            palettes[i].append(tree->model()->index(i, 3).data(Qt::ToolTipRole).toString());
        summary = list->findChild<QLabel*>("lblSummary")->text();
        columnsFitTheirTexts = true;
        for (int column = 0; column < 2; ++column) {
            for (const QStringList& row : rows)
                columnsFitTheirTexts &=
                    tree->columnWidth(column) >= tree->fontMetrics().horizontalAdvance(row[column]);
        }
        if (copy)
            QTest::mouseClick(list->findChild<QPushButton*>("cmdCopy"), Qt::LeftButton);
        QTest::mouseClick(list->findChild<QPushButton*>("cmdClose"), Qt::LeftButton);
    }

    QTimer m_timer;
};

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
    ResultListWatcher resultList;
    ConvertingHost converting;
    frmConvert dialog{s(), converting, [this] { return source(); }, [this] { return destination; }};
};

// A palette whose entries all carry `mark` as their flags, which the written bitmaps keep:
// the mark tells which palette coloured a bitmap.
void writePalette(const QString& path, std::uint8_t mark)
{
    QDir().mkpath(QFileInfo(path).path());
    writeFile(path, paletteFileBytes(QByteArray(24, 'H'), mark));
}

constexpr std::uint8_t kDefaultMark = 9;

// Automatic selection on, searching sub-folders, with 12.pal (mark 1) in the palette folder.
struct AutoPaletteFixture : ConvertFixture {
    AutoPaletteFixture()
    {
        s().AutoPal = true;
        s().Search = true;
        s().PaletteDir = path(QStringLiteral("pal"));
        s().DefaultPalette = path(QStringLiteral("default.pal"));
        s().PalettePath = s().DefaultPalette;
        writePalette(s().DefaultPalette, kDefaultMark);
        writePalette(inPalettes("12.pal"), 1);
    }

    QString inPalettes(const QString& name) const { return s().PaletteDir + u'/' + name; }
    // The flags of colour-table entry 0 (its fourth byte) in a written bitmap.
    int markWritten(const QString& name) const { return quint8(readFile(inDest(name)).at(57)); }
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
        QCOMPARE(f.resultList.shown, 1); // more than one file
        QCOMPARE(f.resultList.rows,
                 (QList<QStringList>{{"a.bmp", "Converted", ""}, {"b.bmp", "Converted", ""}}));
    }

    void theFileLineFollowsTheRunAndButtonsAreOffMeanwhile()
    {
        ConvertFixture f;
        writeFile(f.inSource("a.bmp"), vantorFile(3, 2, kSmall));
        writeFile(f.inSource("b.bmp"), vantorFile(2, 2, kOther));
        f.select({"a.bmp", "b.bmp"});
        const auto* line = f.dialog.findChild<QLabel*>("lblFile");
        QStringList lineAtEachStep;
        QList<bool> buttonsAtEachStep; // Yes and No off, Cancel on
        f.converting.onEngineStep = [&] {
            lineAtEachStep << line->text();
            buttonsAtEachStep << (f.dialog.isVisible() && !f.button("cmdYes")->isEnabled() &&
                                  !f.button("cmdNo")->isEnabled() &&
                                  f.button("cmdCancel")->isEnabled());
        };

        f.clickYes();

        QCOMPARE(lineAtEachStep, (QStringList{"File 1 of 2: a.bmp", "File 1 of 2: a.bmp",
                                              "File 2 of 2: b.bmp", "File 2 of 2: b.bmp"}));
        QCOMPARE(buttonsAtEachStep, QList<bool>(4, true));
        QVERIFY(f.button("cmdYes")->isEnabled() && f.button("cmdNo")->isEnabled());
        QVERIFY(!f.button("cmdCancel")->isEnabled());
        QVERIFY(line->text().isEmpty()); // a fresh dialog next time
    }

    // Steps: 0 read a, 1 write a, 2 read b, 3 write b, 4 read c, 5 write c.
    void cancelStopsAfterTheFileInHand_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("step");
        QTest::addColumn<QStringList>("written");
        QTest::newRow("Cancel while b is read") << "button" << 2 << QStringList{"a.bmp", "b.bmp"};
        QTest::newRow("Cancel while b is written")
            << "button" << 3 << QStringList{"a.bmp", "b.bmp"};
        QTest::newRow("Cancel on the first file") << "button" << 0 << QStringList{"a.bmp"};
        QTest::newRow("Escape") << "escape" << 2 << QStringList{"a.bmp", "b.bmp"};
        QTest::newRow("title bar") << "close" << 3 << QStringList{"a.bmp", "b.bmp"};
    }
    void cancelStopsAfterTheFileInHand()
    {
        QFETCH(QString, how);
        QFETCH(int, step);
        QFETCH(QStringList, written);
        ConvertFixture f;
        writeFile(f.inSource("a.bmp"), vantorFile(3, 2, kSmall));
        writeFile(f.inSource("b.bmp"), vantorFile(2, 2, kOther));
        writeFile(f.inSource("c.bmp"), vantorFile(3, 2, kSmall));
        f.select({"a.bmp", "b.bmp", "c.bmp"});
        int steps = 0;
        f.converting.onEngineStep = [&] {
            if (steps++ != step)
                return;
            if (how == "button")
                QTest::mouseClick(f.button("cmdCancel"), Qt::LeftButton);
            else if (how == "escape")
                QTest::keyClick(&f.dialog, Qt::Key_Escape);
            else
                f.dialog.close();
            QVERIFY(f.dialog.isVisible()); // the run goes on to the end of this file
        };

        f.clickYes();

        QCOMPARE(f.destFiles(), written); // nothing else, not even a partial file
        QCOMPARE(pixelBytes(readFile(f.inDest("a.bmp"))), kSmallWritten);
        if (written.contains("b.bmp"))
            QCOMPARE(pixelBytes(readFile(f.inDest("b.bmp"))), kOtherWritten);
        QVERIFY(!f.dialog.isVisible());
        QCOMPARE(f.resultList.shown, 1);
        QCOMPARE(f.resultList.rows.size(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(f.resultList.rows[i][1],
                     QString(i < written.size() ? "Converted" : "Not reached"));
        QCOMPARE(f.resultList.summary, QStringLiteral("%1 converted, 0 failed, %2 not reached.")
                                           .arg(written.size())
                                           .arg(3 - written.size()));
        QVERIFY(f.button("cmdYes")->isEnabled() && f.button("cmdNo")->isEnabled());
    }

    // A new run starts whole again after a cancelled one.
    void aRunAfterACancelConvertsEveryFile()
    {
        ConvertFixture f;
        writeFile(f.inSource("a.bmp"), vantorFile(3, 2, kSmall));
        writeFile(f.inSource("b.bmp"), vantorFile(2, 2, kOther));
        f.select({"a.bmp", "b.bmp"});
        f.converting.onEngineStep = [&] {
            QTest::mouseClick(f.button("cmdCancel"), Qt::LeftButton);
        };
        f.clickYes();
        QCOMPARE(f.destFiles(), QStringList{"a.bmp"});
        f.converting.onEngineStep = nullptr;
        f.clickYes();
        QCOMPARE(f.destFiles(), (QStringList{"a.bmp", "b.bmp"}));
        QCOMPARE(f.resultList.summary, QString("2 converted, 0 failed, 0 not reached."));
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
        QCOMPARE(f.resultList.shown, 0); // one file converted: it ends as it always did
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

    void filesNotConvertedAreListedWithTheirReasonsAtTheEnd()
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
        f.resultList.copy = true;
        QGuiApplication::clipboard()->clear();

        f.clickYes();

        QVERIFY(!QFileInfo::exists(f.inDest("bad.bmp"))); // not the picture still in memory
        QCOMPARE(pixelBytes(readFile(f.inDest("good.bmp"))), kOtherWritten);
        // The reader's own message as the file came up; no summary box after the run.
        QCOMPARE(f.converting.messages.size(), 1);
        QCOMPARE(f.converting.messages[0].text, QString("This file is not a valid bitmap file."));
        QCOMPARE(f.resultList.shown, 1);
        const QList<QStringList>& rows = f.resultList.rows;
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0].mid(0, 2), (QStringList{"bad.bmp", "Failed"}));
        QCOMPARE(rows[0][2], f.dialog.results().files()[0].reason);
        QCOMPARE(rows[0][2], QString("This file is not a valid bitmap file."));
        QCOMPARE(rows[1].mid(0, 2), (QStringList{"blocked.bmp", "Failed"}));
        const QString blocked = f.inDest("blocked.bmp") + QStringLiteral(" could not be written: ");
        QVERIFY2(rows[1][2].contains(blocked), qPrintable(rows[1][2]));
        QCOMPARE(rows[2], (QStringList{"good.bmp", "Converted", ""}));
        QCOMPARE(f.resultList.summary, QString("1 converted, 2 failed, 0 not reached."));
        QCOMPARE(QGuiApplication::clipboard()->text(), "bad.bmp\tFailed\t" + rows[0][2] +
                                                           "\nblocked.bmp\tFailed\t" + rows[1][2] +
                                                           "\ngood.bmp\tConverted\n");
        QVERIFY(!f.dialog.isVisible());
    }

    // A write that fails part of the way (a full disk) or cannot start (a folder where the
    // bitmap goes): named in the report, whatever was there before stays as it was, no
    // temporary file is left, and the pictures before and after it are still converted.
    // Every name can be read in full, the longest last among short ones too.
    void theListsColumnsFitTheirLongestTexts()
    {
        ConvertFixture f;
        const QStringList names{"a.bmp", "b.bmp", "a-name-much-longer-than-the-others.bmp"};
        for (const QString& name : names)
            writeFile(f.inSource(name), vantorFile(3, 2, kSmall));
        f.select(names);
        f.clickYes();
        QCOMPARE(f.resultList.shown, 1);
        QVERIFY(f.resultList.columnsFitTheirTexts);
    }

    // With two buttons on one letter, Alt and that letter only moves between them.
    void theListsButtonsHaveAccessKeysOfTheirOwn()
    {
        ConversionResults results;
        results.start({"a.bmp", "b.bmp"});
        const frmConvertResults list(results);
        QSet<QKeySequence> keys;
        const QList<QPushButton*> buttons = list.findChildren<QPushButton*>();
        for (const QPushButton* button : buttons)
            keys.insert(QKeySequence::mnemonic(button->text()));
        QCOMPARE(buttons.size(), 2);
        QCOMPARE(keys.size(), 2);
        QVERIFY(!keys.contains(QKeySequence()));
    }

    // A bitmap whose name in the destination leads to another picture of the run is not
    // written over that picture, and the run goes on.
    void aDestinationThatLeadsToAPictureOfTheRunIsNotWritten()
    {
        ConvertFixture f;
        writeFile(f.inSource("a.bmp"), vantorFile(3, 2, kSmall));
        writeFile(f.inSource("b.bmp"), vantorFile(2, 2, kOther));
        QVERIFY(QFile::link(f.inSource("b.bmp"), f.inDest("a.bmp")));
        f.select({"a.bmp", "b.bmp"});

        f.clickYes();

        QCOMPARE(readFile(f.inSource("b.bmp")), vantorFile(2, 2, kOther));
        QVERIFY(QFileInfo(f.inDest("a.bmp")).isSymLink());
        QCOMPARE(pixelBytes(readFile(f.inDest("b.bmp"))), kOtherWritten);
        const QList<QStringList>& rows = f.resultList.rows;
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0], (QStringList{"a.bmp", "Failed",
                                       "The file " + f.inDest("a.bmp") +
                                           " could not be written: "
                                           "it is " +
                                           f.inSource("b.bmp") + ", which this run reads."}));
        QCOMPARE(rows[1].mid(0, 2), (QStringList{"b.bmp", "Converted"}));
    }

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
        QVERIFY(f.converting.messages.isEmpty()); // the list tells, not a message box
        QCOMPARE(f.resultList.shown, 1);
        const QList<QStringList>& rows = f.resultList.rows;
        QCOMPARE(rows.size(), selected.size());
        const QStringList& large = rows[batch ? 1 : 0];
        QCOMPARE(large.mid(0, 2), (QStringList{"large.bmp", "Failed"}));
        QVERIFY2(
            large[2].startsWith("The file " + f.inDest("large.bmp") + " could not be written: "),
            qPrintable(large[2]));
        QCOMPARE(f.resultList.summary, batch ? QString("2 converted, 1 failed, 0 not reached.")
                                             : QString("0 converted, 1 failed, 0 not reached."));
    }

    // The list names the reason the reader gave, as a preview of the file would.
    void theListGivesTheReadersReason_data()
    {
        QTest::addColumn<QByteArray>("file"); // empty: none
        QTest::addColumn<QString>("reason");
        QTest::newRow("too short")
            << vantorFile(3, 2, kSmall).left(40) << "it ends before all of its picture data";
        QTest::newRow("too few pixels")
            << vantorFile(30, 30, kSmall) << "it holds fewer pixels than its width and height need";
        QTest::newRow("missing") << QByteArray() << "does not exist";
    }
    void theListGivesTheReadersReason()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, reason);
        ConvertFixture f;
        if (!file.isEmpty())
            writeFile(f.inSource("bad.bmp"), file);
        f.select({"bad.bmp"});

        f.clickYes();

        QCOMPARE(f.converting.messages.size(), 1);
        const QString told = f.converting.messages[0].text;
        QVERIFY2(told.contains(reason), qPrintable(told));
        QCOMPARE(f.resultList.shown, 1); // a run of one file that failed
        QCOMPARE(f.resultList.rows, (QList<QStringList>{{"bad.bmp", "Failed", told}}));
        QVERIFY(f.destFiles().isEmpty());
    }

    // Each converted file with the palette it was coloured with, and why the look-up took it.
    void theListNamesEachFilesPalette()
    {
        AutoPaletteFixture f;
        writeFile(f.inSource("a.bmp"), vantorFile(3, 2, kSmall, 12));
        writeFile(f.inSource("b.bmp"), vantorFile(3, 2, kSmall, 40));
        writeFile(f.inSource("w.bmp"), windowsBitmapFile({}, bytesOf({1, 2, 3, 4, 5, 6, 7, 8})));
        f.select({"a.bmp", "b.bmp", "w.bmp", "missing.bmp"});

        f.clickYes();

        QCOMPARE(f.resultList.palettes,
                 (QList<QStringList>{
                     {f.inPalettes("12.pal"), "matched palette index 12 in the palette folder"},
                     {f.s().DefaultPalette, "no file for index 40, so the default palette"},
                     {"its own colours", "a Windows bitmap's own colours"},
                     {"", ""}}));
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
        QCOMPARE(f.converting.messages.size(), 3); // opening w.bmp twice asks twice
        QCOMPARE(f.converting.messages[1].text,
                 QString("The file you seleted to be opened does not exist."));
        QVERIFY(!QFileInfo::exists(f.inDest("missing.bmp")));
        QCOMPARE(f.resultList.rows[1], (QStringList{"w.bmp", "Converted", ""}));
    }

    // A run searches the palette folder and reads each palette file once for a palette
    // index: a change on disk while b.bmp is read is not seen by b.bmp and c.bmp, and the
    // next run sees it.
    void aRunLooksUpEachPaletteOnce_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("nextRun"); // the mark of every bitmap of the next run
        QTest::newRow("the palette rewritten") << "rewrite" << 2;
        QTest::newRow("the palette removed") << "remove" << int(kDefaultMark);
        QTest::newRow("a second match") << "second" << 3;
    }
    void aRunLooksUpEachPaletteOnce()
    {
        QFETCH(QString, change);
        QFETCH(int, nextRun);
        AutoPaletteFixture f;
        const QStringList names{"a.bmp", "b.bmp", "c.bmp"};
        for (const QString& name : names)
            writeFile(f.inSource(name), vantorFile(3, 2, kSmall, 12));
        f.select(names);
        int choices = 0;
        f.converting.onChoosePalette = [&](const QStringList& matches) {
            ++choices;
            f.s().PalettePath = matches.last();
            return true;
        };
        int steps = 0;
        f.converting.onEngineStep = [&] {
            if (steps++ != 2) // b.bmp is being read
                return;
            if (change == "rewrite")
                writePalette(f.inPalettes("12.pal"), 2);
            else if (change == "remove")
                QVERIFY(QFile::remove(f.inPalettes("12.pal")));
            else
                writePalette(f.inPalettes("sub/12.pal"), 3);
        };

        f.clickYes();
        for (const QString& name : names)
            QCOMPARE(f.markWritten(name), 1);
        QCOMPARE(choices, 0);

        f.converting.onEngineStep = nullptr;
        f.clickYes();
        for (const QString& name : names)
            QCOMPARE(f.markWritten(name), nextRun);
        QCOMPARE(choices, change == "second" ? 3 : 0); // asked for every picture
        QVERIFY(f.converting.messages.isEmpty());
    }

    // The user chooses among several palettes for every picture that has them. A picture
    // whose choice was closed is not written, in the colours of the picture before or any
    // other: the list says why, and the label names the palette in use, which after a
    // Windows bitmap is the temporary palette as that bitmap wrote it.
    void everyPictureWithSeveralPalettesAsks_data()
    {
        QTest::addColumn<QStringList>("names");  // "wN.bmp": a Windows bitmap of mark N
        QTest::addColumn<QList<int>>("answers"); // the match taken; -1: the choice closed
        QTest::addColumn<QList<int>>("marks");   // of each bitmap written; -1: none written
        QTest::newRow("an answer for each picture") << QStringList{"a.bmp", "b.bmp", "c.bmp"}
                                                    << QList<int>{1, 0, -1} << QList<int>{3, 1, -1};
        QTest::newRow("closed after Windows bitmaps")
            << QStringList{"w5.bmp", "a.bmp", "w6.bmp", "b.bmp"} << QList<int>{-1, -1}
            << QList<int>{5, -1, 6, -1};
    }
    void everyPictureWithSeveralPalettesAsks()
    {
        QFETCH(QStringList, names);
        QFETCH(QList<int>, answers);
        QFETCH(QList<int>, marks);
        AutoPaletteFixture f;
        writePalette(f.inPalettes("sub/12.pal"), 3);
        for (const QString& name : names) {
            const bool windowsBitmap = name.startsWith(u'w');
            writeFile(f.inSource(name),
                      windowsBitmap ? windowsBitmapFile({}, bytesOf({1, 2, 3, 4, 5, 6, 7, 8}),
                                                        gradientPalette(name[1].digitValue()))
                                    : vantorFile(3, 2, kSmall, 12));
        }
        f.select(names);
        QStringList labelAtEachChoice;
        QSet<QStringList> offered;
        f.converting.onChoosePalette = [&](const QStringList& matches) {
            offered.insert(matches);
            labelAtEachChoice.append(f.s().PalettePath);
            const int answer = answers.isEmpty() ? -2 : answers.takeFirst();
            if (answer >= 0)
                f.s().PalettePath = matches[answer];
            return answer >= 0;
        };

        f.clickYes();

        QVERIFY(answers.isEmpty()); // each asked for
        QCOMPARE(offered,
                 (QSet<QStringList>{{f.inPalettes("12.pal"), f.inPalettes("sub/12.pal")}}));
        for (qsizetype i = 0; i < names.size(); ++i) {
            const QStringList row = f.resultList.rows[i];
            if (marks[i] < 0) {
                QVERIFY(!QFileInfo::exists(f.inDest(names[i])));
                QCOMPARE(row, (QStringList{names[i], "Failed", "no palette chosen"}));
            } else {
                QCOMPARE(f.markWritten(names[i]), marks[i]);
                QCOMPARE(row[1], QString("Converted"));
            }
        }
        // The label was last set to the palette in use when the last choice was asked.
        QStringList labels;
        for (const QString& call : f.converting.calls)
            if (call.startsWith("paletteLabel:"))
                labels.append(call.mid(13));
        QCOMPARE(labels.last(), labelAtEachChoice.last());
        QCOMPARE(f.s().PalettePath, labelAtEachChoice.last());
    }

    // A picture whose palette file cannot be read is not written in the colours of the
    // picture before: the palette's message as it came up, the list names the file and the
    // problem, the label goes back to the palette in use, and the run goes on.
    void aPaletteThatCannotBeReadLeavesItsPictureUnwritten_data()
    {
        QTest::addColumn<int>("paletteIndex");
        QTest::addColumn<QString>("reason"); // %pal%: the palette folder, %base%: the fixture's
        QTest::newRow("a short match") << 12
                                       << "12.pal could not be read: The palette file "
                                          "%pal%/12.pal is not valid: it holds fewer than 1048 "
                                          "bytes.";
        QTest::newRow("no match, and the default missing")
            << 99 << "default.pal could not be read: The palette file does not exist.";
    }
    void aPaletteThatCannotBeReadLeavesItsPictureUnwritten()
    {
        QFETCH(int, paletteIndex);
        QFETCH(QString, reason);
        AutoPaletteFixture f;
        writePalette(f.inPalettes("7.pal"), 7);
        writeFile(f.inPalettes("12.pal"), QByteArray(10, 'x'));
        if (paletteIndex == 99)
            QVERIFY(QFile::remove(f.s().DefaultPalette));
        writeFile(f.inSource("a.bmp"), vantorFile(3, 2, kSmall, 7));
        writeFile(f.inSource("b.bmp"), vantorFile(3, 2, kSmall, paletteIndex));
        writeFile(f.inSource("c.bmp"), vantorFile(2, 2, kOther, 7));
        f.select({"a.bmp", "b.bmp", "c.bmp"});

        f.clickYes();

        reason.replace("%pal%", f.s().PaletteDir);
        QCOMPARE(f.destFiles(), (QStringList{"a.bmp", "c.bmp"}));
        QCOMPARE(f.markWritten("c.bmp"), 7);
        QCOMPARE(f.resultList.rows[1], (QStringList{"b.bmp", "Failed", reason}));
        QCOMPARE(f.converting.messages.size(), 1);
        QVERIFY2(reason.endsWith(f.converting.messages[0].text), qPrintable(reason));
        const QStringList& calls = f.converting.calls;
        const qsizetype told = calls.indexOf("messageBox:" + f.converting.messages[0].text);
        QCOMPARE(calls.mid(told + 1).filter("paletteLabel:").first(),
                 "paletteLabel:" + f.inPalettes("7.pal"));
        QCOMPARE(f.s().PalettePath, f.inPalettes("7.pal"));
    }
};

QTEST_MAIN(ConvertDialogTest)
#include "frmConvert_test.moc"
