// The palette editor's Import... and Export...: palettes of other tools read by their
// content, the question asked where two readings fit and its answers, and the colours
// shown written in the format chosen.

#include "editor_fixture.h"

#include <QComboBox>
#include <QFileDialog>
#include <QtEndian>

using namespace brantel;
using namespace brantel::testing;

// QTest keeps table cells as typed values in a QVariant, so a column of MessageAnswer needs its
// type declared to Qt, outside any namespace and by its full name.
Q_DECLARE_METATYPE(brantel::MessageAnswer)

namespace {

const QString kPaletteFiles = "Palette files (*.pal *.gpl *.act)";

// 768 bytes, every value at most 63: an 8-bit table or a 6-bit one.
QByteArray darkTable()
{
    // The three bytes make entry 0 and the 765 zeros the other 255 entries of three bytes. No byte
    // exceeds 63, so the content alone cannot settle which reading is meant.
    return bytesOf({1, 31, 63}) + QByteArray(765, '\0');
}

// A RIFF palette of 256 entries, read as this program's file or as one of the other
// programs'; entry 0 is the bytes 10 20 30 40, entry i > 0 the bytes i i i 0 (grey) or,
// with `coloured`, i 0 0 0.
QByteArray riffPalette(bool coloured = true)
{
    // Sizes are little-endian: 0x0410 is 1040, what follows the first 8 bytes, and 0x0404 is 1028,
    // 4 bytes plus 256 entries of 4. A change in the number of entries must change both.
    QByteArray file = bytesOf({'R', 'I', 'F', 'F', 0x10, 0x04, 0, 0, 'P', 'A', 'L', ' ',
                               'd', 'a', 't', 'a', 0x04, 0x04, 0, 0, 0,   3,   0,   1});
    // Entry 0 shows the byte order at once: 10 20 30 is the colour 10, 20, 30 red first and 30,
    // 20, 10 blue first. In a grey entry the first and third bytes are equal, so both readings
    // give the same colour.
    file += coloured ? bytesOf({10, 20, 30, 40}) : bytesOf({0, 0, 0, 0});
    for (int i = 1; i < 256; ++i)
        file += coloured ? bytesOf({i, 0, 0, 0}) : bytesOf({i, i, i, 0});
    return file;
}

// Plays the user of the editor's file dialog: the filter, then the file, then OK. `after`
// runs once the dialog has closed, before the editor goes on.
void useFileDialog(EditorFixture& f, const char* button, const QString& file,
                   const QString& filter = {}, const std::function<void()>& after = {})
{
    // The handler is set before the click because the dialog appears during that click. A check
    // that fails in the lambda returns from the lambda only; the calling test goes on, already
    // marked as failed.
    whenModalShows([&](QDialog* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        QVERIFY(files);
        // Wrapping one side in QByteArray compares the text of the names; two plain char pointers
        // would compare addresses.
        QCOMPARE(dialog->objectName(),
                 QString(button == QByteArray("cmdImport") ? "dlgImport" : "dlgExport"));
        QCOMPARE(files->directory().absolutePath(), f.path("pal"));
        if (!filter.isEmpty())
            files->selectNameFilter(filter);
        // The file is named after the filter is set, because Qt's own save dialog can exchange the
        // extension of a name already entered when the filter changes.
        files->selectFile(file);
        dialog->accept(); // as its Open or Save button does
        if (after)
            after();
    });
    f.click(button);
}

// Picks the type as a user does, with the arrow keys in the dialog's type box.
void pickType(QFileDialog* dialog, const QString& filter)
{
    // fileTypeCombo is the type box of Qt's own widget dialog, so this works only where the dialog
    // is not the platform's native one. Key presses also make the box emit its signals for a
    // user's choice, which setting the index from code would not.
    auto* types = childOf<QComboBox>(dialog, "fileTypeCombo");
    const int wanted = types->findText(filter);
    // findText gives -1 for a missing filter, an index the arrow keys could never reach, so the
    // loop below would not end.
    QVERIFY(wanted >= 0);
    while (types->currentIndex() != wanted)
        QTest::keyClick(types, types->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
}

// What a written palette file is, by its first bytes: a format key.
QString formatOf(const QByteArray& bytes)
{
    if (bytes.startsWith("GIMP Palette"))
        return "gpl";
    if (bytes.startsWith("JASC-PAL"))
        return "jasc";
    if (bytes.startsWith("RIFF"))
        return "riff";
    // The size is checked with the header: 1048 bytes are 24 of header and 256 entries of 4.
    if (bytes.startsWith(kHeader) && bytes.size() == 1048)
        return "pal";
    // A raw colour table has no signature, only its size of 256 times 3 bytes, so it is tried
    // after the formats that can be told by their first bytes.
    return bytes.size() == 768 ? "act" : "unknown";
}

QList<QColor> firstCells(const EditorFixture& f, int count)
{
    QList<QColor> colours;
    for (int i = 0; i < count; ++i)
        colours.append(shown(f.cell(i)));
    return colours;
}

// The colours the editor shows before anything is changed, used as the yardstick for an untouched
// palette.
QList<QColor> gradientCells(int count)
{
    QList<QColor> colours;
    for (int i = 0; i < count; ++i)
        colours.append(colourOf(gradientPalette()[i]));
    return colours;
}

} // namespace

// Qt Test runs a slot once for each row that the slot of the same name with _data adds. Each test
// builds its own EditorFixture, so files, messages and settings do not pass from one row to the
// next.
class PaletteExchangeTest : public QObject {
    Q_OBJECT

private slots:
    void importReadsByContentAndAsksWhereTwoReadingsFit_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("question"); // a phrase of it; empty: none asked
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<QList<QColor>>("cells");
        QTest::addColumn<QString>("told");

        const QList<QColor> riffGreys{QColor(0, 0, 0), QColor(1, 1, 1)};
        // The file has two colours; the third cell, past its end, must turn black instead of
        // keeping what it showed.
        QTest::newRow("JASC-PAL, no question")
            << QByteArray("JASC-PAL\r\n0100\r\n2\r\n255 0 0\r\n0 128 0\r\n") << QString()
            << MessageAnswer::Ok << QList<QColor>{{255, 0, 0}, {0, 128, 0}, {0, 0, 0}}
            << "p.pal was read as JASC-PAL text: 2 colours.";
        // Scaling takes 63 to 255: 31 * 255 / 63 is about 125.5 and gives 125. Plain
        // multiplication by four would give 124 and 252, so this row tells the two apart.
        QTest::newRow("dark table, 6-bit")
            << darkTable() << "6-bit VGA palette" << MessageAnswer::Yes
            << QList<QColor>{{4, 125, 255}, {0, 0, 0}} << "as 6-bit VGA colour table of 768 bytes";
        QTest::newRow("dark table, 8-bit")
            << darkTable() << "6-bit VGA palette" << MessageAnswer::No
            << QList<QColor>{{1, 31, 63}, {0, 0, 0}}
            << "as 8-bit colour table of 768 bytes (Adobe or raw)";
        QTest::newRow("RIFF palette, red first")
            << riffPalette() << "red first" << MessageAnswer::Yes
            << QList<QColor>{{10, 20, 30}, {1, 0, 0}} << "as Microsoft RIFF palette (red first)";
        QTest::newRow("RIFF palette, blue first")
            << riffPalette() << "red first" << MessageAnswer::No
            << QList<QColor>{{30, 20, 10}, {0, 0, 1}} << "as Brantel palette file (blue first)";
        QTest::newRow("grey RIFF palette, no question")
            << riffPalette(false) << QString() << MessageAnswer::Ok << riffGreys
            << "as Brantel palette file (blue first)";
    }
    void importReadsByContentAndAsksWhereTwoReadingsFit()
    {
        // QFETCH finds a column by the variable's name, so names and types here must match those
        // given to addColumn.
        QFETCH(QByteArray, file);
        QFETCH(QString, question);
        QFETCH(MessageAnswer, answer);
        QFETCH(QList<QColor>, cells);
        QFETCH(QString, told);
        EditorFixture f;
        writeFile(f.path("pal/p.pal"), file);
        // The answer has to be waiting before the import starts, since the question comes up while
        // the button's click is still being handled.
        f.host.answers = {answer};
        // Entry 1 is selected before the import so that the checks at the end can see the boxes
        // and swatches change with it.
        f.clickCell(1);
        useFileDialog(f, "cmdImport", f.path("pal/p.pal"));

        QCOMPARE(firstCells(f, int(cells.size())), cells);
        // The result is always told; a question, where there is one, comes before it. Hence the
        // question is read from the first message and the result from the last.
        QCOMPARE(f.host.messages.size(), question.isEmpty() ? 1 : 2);
        if (!question.isEmpty()) {
            const RecordedMessage& asked = f.host.messages.first();
            QVERIFY2(asked.text.contains(question), qPrintable(asked.text));
            QCOMPARE(asked.buttons, MessageButtons::YesNo);
            QCOMPARE(asked.icon, MessageIcon::Question);
        }
        const RecordedMessage& result = f.host.messages.last();
        QVERIFY2(result.text.contains(told), qPrintable(result.text));
        QCOMPARE(result.icon, MessageIcon::Information);
        // Unlike Load Palette, the boxes and swatches follow: the entry's new colour.
        const QColor second = cells.at(1);
        // The first box holds the entry's index, the others its red, green and blue: for the blue
        // first row 1, 0, 0, 1. This needs at least two cells in every row of the table.
        QCOMPARE(f.boxes(),
                 (QStringList{"1", QString::number(second.red()), QString::number(second.green()),
                              QString::number(second.blue())}));
        QCOMPARE(shown(f.label("lblOrginal")), second);
        QCOMPARE(shown(f.label("lblCurrent")), second);
    }

    // OK reloads a file from disk, which it can do only for this program's own format.
    void okMakesCurrentOnlyAFileReadAsThisProgramsOwn_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<bool>("madeCurrent");
        QTest::newRow("read blue first") << riffPalette() << MessageAnswer::No << true;
        // The same bytes as the row above; only the answer differs. Reloaded blue first they would
        // give other colours than those shown, so the file cannot become the current palette.
        QTest::newRow("read red first") << riffPalette() << MessageAnswer::Yes << false;
        QTest::newRow("JASC-PAL") << QByteArray("JASC-PAL\r\n0100\r\n1\r\n1 2 3\r\n")
                                  << MessageAnswer::Ok << false;
    }
    void okMakesCurrentOnlyAFileReadAsThisProgramsOwn()
    {
        QFETCH(QByteArray, file);
        QFETCH(MessageAnswer, answer);
        QFETCH(bool, madeCurrent);
        EditorFixture f;
        writeFile(f.path("pal/p.pal"), file);
        f.host.answers = {answer};
        useFileDialog(f, "cmdImport", f.path("pal/p.pal"));
        // The advice to save must appear in just those cases where OK will not take the file over.
        const bool toldToSave = f.host.messages.last().text.contains("save it with Save Palette");
        QCOMPARE(toldToSave, !madeCurrent);
        f.click("cmdOK");
        QCOMPARE(f.s().PalettePath, f.path(madeCurrent ? "pal/p.pal" : "current.pal"));
        // Entry 0 of the file, 10 20 30, is 30, 20, 10 blue first. In the other rows the program's
        // table still holds the gradient after OK, although the import was shown in the editor.
        QCOMPARE(colourOf(f.s().PaletteTable[0]),
                 madeCurrent ? QColor(30, 20, 10) : colourOf(gradientPalette()[0]));
    }

    void anImportRefusedOrCancelledChangesNothing()
    {
        EditorFixture f;
        writeFile(f.path("pal/p.gpl"), "GIMP Palette\n1 2 3\n4 5 300\n");
        useFileDialog(f, "cmdImport", f.path("pal/p.gpl"), "GIMP palette (*.gpl)");
        QCOMPARE(f.host.messageTexts(),
                 QStringList{"The palette file " + f.path("pal/p.gpl") +
                             " cannot be read: read as GIMP palette text, line 3 holds a value "
                             "above 255."});
        QCOMPARE(firstCells(f, 256), gradientCells(256));

        whenModalShows([](QDialog* dialog) { dialog->reject(); });
        f.click("cmdImport");
        // Still the one message of the refused file: cancelling adds none.
        QCOMPARE(f.host.messages.size(), 1);
        QCOMPARE(firstCells(f, 256), gradientCells(256));
    }

    void importOffersEveryFormatAndAnyFile()
    {
        EditorFixture f;
        // No button is clicked first: the dialog is already a child of the editor and can be
        // looked at without being shown.
        auto* dialog = childOf<QFileDialog>(f.editor.get(), "dlgImport");
        // The order counts too, as lists are compared item by item.
        QCOMPARE(dialog->nameFilters(),
                 (QStringList{kPaletteFiles, "Brantel palette file (blue first) (*.pal)",
                              "JASC-PAL text (*.pal)", "GIMP palette (*.gpl)",
                              "Adobe colour table (*.act)",
                              "Microsoft RIFF palette (red first) (*.pal)", "All files (*)"}));
        QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
    }

    // The gradient inverted: entry 0 is 255 0 255 (flags 9), entry 1 is 254 1 255.
    void exportWritesTheColoursShownInTheFormatChosen_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        // -1 leaves the length unchecked, for the text formats.
        QTest::addColumn<int>("size");
        QTest::addColumn<QByteArray>("start");
        // Entry 0 has equal red and blue and reads the same both ways; entry 1, 254 1 255, written
        // as 255 1 254, proves that blue comes first. The name typed without an extension gets
        // .pal.
        QTest::newRow("own file") << "Brantel palette file (blue first) (*.pal)"
                                  << "plain"
                                  << "plain.pal" << 1048
                                  << kHeader + bytesOf({255, 0, 255, 9, 255, 1, 254, 9});
        // An extension that was typed stays: j.txt does not become j.txt.pal.
        QTest::newRow("JASC-PAL, extension typed")
            << "JASC-PAL text (*.pal)"
            << "j.txt"
            << "j.txt" << -1 << QByteArray("JASC-PAL\r\n0100\r\n256\r\n255 0 255\r\n254 1 255\r\n");
        // The palette's name is the file's name without its extension, and each value is padded to
        // three places.
        QTest::newRow("GIMP") << "GIMP palette (*.gpl)"
                              << "g"
                              << "g.gpl" << -1
                              << QByteArray("GIMP Palette\nName: g\nColumns: 16\n#\n"
                                            "255   0 255\tIndex 0\n");
        QTest::newRow("Adobe") << "Adobe colour table (*.act)"
                               << "a"
                               << "a.act" << 768 << bytesOf({255, 0, 255, 254, 1, 255});
        // Entry 1 stands red first here, with its flags of 9 kept. The parts holding zero bytes go
        // through bytesOf, since a string literal turned into a QByteArray ends at its first zero.
        QTest::newRow("Microsoft RIFF")
            << "Microsoft RIFF palette (red first) (*.pal)"
            << "r"
            << "r.pal" << 1048
            << QByteArray("RIFF") + bytesOf({0x10, 0x04, 0, 0}) + "PAL data" +
                   bytesOf({0x04, 0x04, 0, 0, 0, 3, 0, 1, 255, 0, 255, 9, 254, 1, 255, 9});
    }
    void exportWritesTheColoursShownInTheFormatChosen()
    {
        QFETCH(QString, filter);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(int, size);
        QFETCH(QByteArray, start);
        EditorFixture f;
        // Inverting without saving or pressing OK makes the shown colours differ from the palette
        // loaded, so the export must take them from the editor.
        f.click("cmdInvertAll");
        useFileDialog(f, "cmdExport", f.path("pal/" + typed), filter);
        // The whole folder is compared, which catches a wrong extension as well as a second file
        // left behind.
        QCOMPARE(QDir(f.path("pal")).entryList(QDir::Files), QStringList{written});
        const QByteArray bytes = readFile(f.path("pal/" + written));
        if (size >= 0)
            QCOMPARE(bytes.size(), size);
        QVERIFY2(bytes.startsWith(start), bytes.first(40).toHex(' ').constData());
        QVERIFY(f.host.messages.isEmpty());
    }

    void aFailedExportIsReportedAndWritesNothing()
    {
        EditorFixture f;
        QDir().mkpath(f.path("pal/gone"));
        // The folder exists while the dialog checks the path and is removed before the editor
        // writes, so the failure falls in the writing itself.
        useFileDialog(f, "cmdExport", f.path("pal/gone/g.gpl"), "GIMP palette (*.gpl)",
                      [&] { QDir(f.path("pal/gone")).removeRecursively(); });
        QCOMPARE(f.host.messages.size(), 1);
        // Only the start is compared, because the reason after the colon depends on the system.
        QVERIFY2(f.host.messages[0].text.startsWith("The file " + f.path("pal/gone/g.gpl") +
                                                    " could not be written: "),
                 qPrintable(f.host.messages[0].text));
        QCOMPARE(f.host.messages[0].title, QString("Warning!"));
        // The removed folder must not be made anew either.
        QVERIFY(QDir(f.path("pal")).isEmpty());
    }

    // A typed extension of a known format takes it when no type was picked; a picked type
    // it contradicts is asked about. `picked` is empty when the type is left as it opens.
    void exportTakesTheFormatOfATypedExtension_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("picked");
        QTest::addColumn<MessageAnswer>("answer"); // Ok: no question is asked
        QTest::addColumn<QString>("format");       // empty: nothing written
        const QString gimp = "GIMP palette (*.gpl)";
        QTest::newRow("GIMP name") << "t.gpl" << QString() << MessageAnswer::Ok << "gpl";
        // Letter case does not matter in choosing the format, and the file keeps the name as
        // typed.
        QTest::newRow("Adobe name in capitals")
            << "t.ACT" << QString() << MessageAnswer::Ok << "act";
        QTest::newRow("text name") << "t.txt" << QString() << MessageAnswer::Ok << "jasc";
        // Three formats use .pal; with no type picked, the program's own is taken.
        QTest::newRow("own name") << "t.pal" << QString() << MessageAnswer::Ok << "pal";
        QTest::newRow("GIMP picked, .pal typed, Yes")
            << "t.pal" << gimp << MessageAnswer::Yes << "pal";
        QTest::newRow("GIMP picked, .pal typed, No")
            << "t.pal" << gimp << MessageAnswer::No << "gpl";
        QTest::newRow("GIMP picked, .pal typed, Cancel")
            << "t.pal" << gimp << MessageAnswer::Cancel << QString();
        // JASC-PAL files bear .pal themselves, so name and type agree and nothing is asked.
        QTest::newRow("JASC-PAL picked, .pal typed")
            << "t.pal"
            << "JASC-PAL text (*.pal)" << MessageAnswer::Ok << "jasc";
        QTest::newRow("Adobe picked, an extension no format has")
            << "t.bin"
            << "Adobe colour table (*.act)" << MessageAnswer::Ok << "act";
    }
    void exportTakesTheFormatOfATypedExtension()
    {
        QFETCH(QString, typed);
        QFETCH(QString, picked);
        QFETCH(MessageAnswer, answer);
        QFETCH(QString, format);
        EditorFixture f;
        f.host.answers = {answer};
        // useFileDialog is not used here: it sets the filter from code, while this test depends on
        // whether a user picked the type.
        whenModalShows([&](QDialog* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            if (!picked.isEmpty())
                pickType(files, picked);
            files->selectFile(f.path("pal/" + typed));
            dialog->accept();
        });
        f.click("cmdExport");

        const bool asked = answer != MessageAnswer::Ok;
        QCOMPARE(f.host.messages.size(), asked ? 1 : 0);
        if (asked) {
            // One fixed text is enough, as the rows that ask all type t.pal with the GIMP type
            // picked.
            QCOMPARE(f.host.messages[0].text,
                     "The extension of t.pal is that of Brantel palette file (blue first), but the "
                     "type chosen is GIMP palette.\r\nWrite the file as Brantel palette file "
                     "(blue first)? No writes it as GIMP palette; Cancel writes nothing.");
            QCOMPARE(f.host.messages[0].buttons, MessageButtons::YesNoCancel);
        }
        // The name stays as typed whichever format wins: after No, t.pal holds GIMP text, which is
        // why the content is checked separately below.
        QCOMPARE(QDir(f.path("pal")).entryList(QDir::Files),
                 format.isEmpty() ? QStringList{} : QStringList{typed});
        if (!format.isEmpty())
            QCOMPARE(formatOf(readFile(f.path("pal/" + typed))), format);
    }
};

// Supplies main with the application object that widgets need. The .moc file is included because a
// class with Q_OBJECT is defined in this .cpp instead of a header.
QTEST_MAIN(PaletteExchangeTest)
#include "palette_exchange_test.moc"
