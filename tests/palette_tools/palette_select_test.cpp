// The palette choice dialog: its buttons' states, trying a palette on the preview, and
// what each way of closing it leaves loaded once the palette look-up finishes.

#include "engine/palette_file.h"
#include "engine/palette_finder.h"
#include "engine/picture_reader.h"
#include "palette_tools/frmPalSelect.h"
#include "preview/frmPreviewToolbar.h"
#include "support/engine_fixture.h"
#include "support/modal_dialogs.h"
#include "support/picture_bytes.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace brantel;
using namespace brantel::testing;

namespace {

// A palette of one colour, so that any pixel shows which palette drew it.
QByteArray plainPalette(QRgb colour)
{
    Palette entries;
    // Every entry gets the same colour, so the palette an image was drawn with shows at whichever
    // pixel a test samples. The fourth byte, the entry's flags, stays 0.
    entries.fill(
        {std::uint8_t(qRed(colour)), std::uint8_t(qGreen(colour)), std::uint8_t(qBlue(colour)), 0});
    return encodePaletteFile(QByteArray(24, 'h'), entries);
}

QRgb colourOf(const PaletteEntry& e)
{
    return qRgb(e.Red, e.Green, e.Blue);
}

// Entry 0 of a bitmap's colour table, stored Blue, Green, Red after the 54 header bytes.
QRgb firstTableColour(const QByteArray& bitmap)
{
    // For qRgb(200, 0, 0) bytes 54, 55 and 56 hold 0, 0 and 200, so byte 56 is read first as red.
    // The bitmap must have at least 57 bytes, as the indexes are not checked here.
    return qRgb(quint8(bitmap[56]), quint8(bitmap[55]), quint8(bitmap[54]));
}

// The four colours differ from one another, so a single colour comparison tells which file a table
// came from.
const QRgb kFolderColour = qRgb(200, 0, 0);
const QRgb kSubFolderColour = qRgb(0, 200, 0);
const QRgb kDefaultColour = qRgb(0, 0, 200);
const QRgb kBeforeColour = qRgb(90, 90, 90);

// A picture with palette index 12 open, and 12.pal in the palette folder and a sub-folder.
struct SelectFixture : EngineFixture {
    SelectFixture() : preview(s(), host)
    {
        QDir().mkpath(path("pal/sub"));
        writeFile(path("pal/12.pal"), plainPalette(kFolderColour));
        writeFile(path("pal/sub/12.pal"), plainPalette(kSubFolderColour));
        writeFile(path("default.pal"), plainPalette(kDefaultColour));
        writeFile(path("before.pal"), plainPalette(kBeforeColour));
        s().PaletteDir = path("pal");
        s().Search = true;
        s().DefaultPalette = path("default.pal");
        s().PalettePath = path("before.pal");
        writeFile(path("picture.vn"), vantorFile(4, 2, QByteArray(8, '\0'), 12));
        OpenPicture(s(), host, path("picture.vn"));
        host.onChoosePalette = [this](const QStringList& m) {
            return frmPalSelect::choose(s(), host, preview, m);
        };
    }

    // The order matters: row 0 is the folder's file and row 1 the sub-folder's, and the clickRow
    // calls count on it.
    QStringList matches() const { return {path("pal/12.pal"), path("pal/sub/12.pal")}; }

    frmPreviewToolbar preview;
};

QListWidget* list(frmPalSelect& d)
{
    return d.findChild<QListWidget*>("lstPalette");
}
QPushButton* button(frmPalSelect& d, const char* name)
{
    return d.findChild<QPushButton*>(name);
}

void clickRow(frmPalSelect& d, int row, Qt::KeyboardModifiers modifiers = {})
{
    QListWidget* l = list(d);
    // The click goes to the viewport because visualItemRect gives viewport coordinates. The row
    // must exist, since item() returns null for one out of range.
    QTest::mouseClick(l->viewport(), Qt::LeftButton, modifiers,
                      l->visualItemRect(l->item(row)).center());
}

void click(frmPalSelect& d, const char* name)
{
    QTest::mouseClick(button(d, name), Qt::LeftButton);
}

// Runs `act` on the palette choice once it is up.
void whenShown(const std::function<void(frmPalSelect&)>& act)
{
    // This must be set up before the dialog opens, because the call that opens it does not return
    // until it closes. act is captured by value, as it runs after whenShown has returned.
    whenModalShows([act](QDialog* dialog) {
        auto* choice = qobject_cast<frmPalSelect*>(dialog);
        QVERIFY(choice);
        act(*choice);
    });
}

} // namespace

class PaletteSelectTest : public QObject {
    Q_OBJECT

private slots:
    void buttonsFollowTheSelectionAndPreviewTriesAPalette()
    {
        SelectFixture f;
        whenShown([&](frmPalSelect& d) {
            QCOMPARE(d.windowTitle(), QString("Palette Selection"));
            QCOMPARE(list(d)->count(), 2);
            QCOMPARE(list(d)->item(0)->text(), f.matches()[0]);
            QCOMPARE(list(d)->item(1)->text(), f.matches()[1]);
            QCOMPARE(d.findChild<QLabel*>("lblPicture")->text(),
                     "For " + QDir::toNativeSeparators(f.path("picture.vn")) +
                         " (palette index 12)");
            QVERIFY(d.findChild<QCheckBox*>("chkEveryPicture")->isHidden()); // not in a run
            QCOMPARE(list(d)->selectedItems(), QList<QListWidgetItem*>{list(d)->item(0)});
            QVERIFY(button(d, "cmdPrev")->isEnabled() && button(d, "cmdOK")->isEnabled());
            QVERIFY(button(d, "cmdDefault")->isEnabled());
            clickRow(d, 0, Qt::ControlModifier); // deselects
            QVERIFY(!button(d, "cmdPrev")->isEnabled() && !button(d, "cmdOK")->isEnabled());

            list(d)->setFocus();
            QTest::keyClick(list(d), Qt::Key_Down);
            QVERIFY(button(d, "cmdPrev")->isEnabled() && button(d, "cmdOK")->isEnabled());

            clickRow(d, 1);
            click(d, "cmdPrev");
            QCOMPARE(f.s().PalettePath, f.path("before.pal"));
            QCOMPARE(colourOf(f.s().PaletteTable[0]), kSubFolderColour);
            QCOMPARE(firstTableColour(readFile(f.s().TempBitmapPath)), kSubFolderColour);
            QVERIFY(!f.preview.isVisible());
            QCOMPARE(f.preview.previewImage().pixel(0, 0), kSubFolderColour);
            QVERIFY(f.host.messages.isEmpty());

            clickRow(d, 0);
            click(d, "cmdOK");
        });
        frmPalSelect::choose(f.s(), f.host, f.preview, f.matches());
        QCOMPARE(f.s().PalettePath, f.matches()[0]);

        f.preview.show();
        const QImage shown = f.preview.grab().toImage();
        QCOMPARE(shown.pixel(shown.width() / 2, shown.height() / 2), kSubFolderColour);
    }

    void theChoiceIsLoadedWhenTheLookUpEnds_data()
    {
        QTest::addColumn<bool>("previewFirst");
        QTest::addColumn<QString>("closing"); // a button, a key, or "title bar"
        QTest::addColumn<QString>("palettePath");
        QTest::addColumn<QRgb>("colour");
        QTest::newRow("OK on one after previewing the other") << true << "cmdOK"
                                                              << "pal/12.pal" << kFolderColour;
        QTest::newRow("Default at once") << false << "cmdDefault"
                                         << "default.pal" << kDefaultColour;
        QTest::newRow("Default after a preview") << true << "cmdDefault"
                                                 << "default.pal" << kDefaultColour;
        QTest::newRow("title bar after a preview") << true << "title bar"
                                                   << "before.pal" << kBeforeColour;
        QTest::newRow("Enter presses OK") << true << "Enter"
                                          << "pal/12.pal" << kFolderColour;
        QTest::newRow("Enter at once takes the first") << false << "Enter"
                                                       << "pal/12.pal" << kFolderColour;
        QTest::newRow("Escape after a preview") << true << "Escape"
                                                << "before.pal" << kBeforeColour;
    }
    void theChoiceIsLoadedWhenTheLookUpEnds()
    {
        QFETCH(bool, previewFirst);
        QFETCH(QString, closing);
        QFETCH(QString, palettePath);
        QFETCH(QRgb, colour);
        SelectFixture f;
        whenShown([&](frmPalSelect& d) {
            if (previewFirst) {
                clickRow(d, 1);
                click(d, "cmdPrev");
                clickRow(d, 0);
            }
            if (closing == "title bar")
                d.close();
            else if (closing == "Enter" || closing == "Escape")
                QTest::keyClick(d.focusWidget(),
                                closing == "Enter" ? Qt::Key_Return : Qt::Key_Escape);
            else
                click(d, closing.toLatin1().constData());
        });

        QCOMPARE(FindPalette(f.s(), f.host).ok,
                 closing == "cmdOK" || closing == "cmdDefault" || closing == "Enter");
        QCOMPARE(f.s().PalettePath, f.path(palettePath));
        QCOMPARE(colourOf(f.s().PaletteTable[0]), colour);
        QVERIFY(f.host.calls.contains("paletteLabel:" + f.path(palettePath)));
    }

    // An answer for every picture of the index is taken for the next pictures of that index
    // without asking; a close is remembered too, and a picture of another index asks again.
    void anAnswerForTheRunServesEveryPictureOfTheIndex_data()
    {
        QTest::addColumn<QString>("closing");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<QString>("palettePath");
        QTest::newRow("OK") << "cmdOK" << true << "pal/sub/12.pal";
        QTest::newRow("Default") << "cmdDefault" << true << "default.pal";
        QTest::newRow("Escape") << "Escape" << false << "before.pal";
    }
    void anAnswerForTheRunServesEveryPictureOfTheIndex()
    {
        QFETCH(QString, closing);
        QFETCH(bool, chosen);
        QFETCH(QString, palettePath);
        SelectFixture f;
        RunPaletteChoices run;
        int shown = 0;
        const auto answer = [&](frmPalSelect& d) {
            ++shown;
            auto* every = d.findChild<QCheckBox*>("chkEveryPicture");
            QVERIFY(every->isVisible());
            QCOMPARE(every->text(), QString("&For every picture of palette index 12 in this run"));
            QTest::keyClick(every, Qt::Key_Space);
            clickRow(d, 1);
            if (closing == "Escape")
                QTest::keyClick(d.focusWidget(), Qt::Key_Escape);
            else
                click(d, closing.toLatin1().constData());
        };
        whenShown(answer);
        QCOMPARE(frmPalSelect::choose(f.s(), f.host, f.preview, f.matches(), &run), chosen);
        f.s().PalettePath = f.path("before.pal");
        QCOMPARE(frmPalSelect::choose(f.s(), f.host, f.preview, f.matches(), &run), chosen);
        QCOMPARE(f.s().PalettePath, f.path(palettePath));
        QCOMPARE(shown, 1);

        f.s().BitmapHeader.PaletteIndex = 13;
        whenShown([&](frmPalSelect& d) {
            ++shown;
            click(d, "cmdOK");
        });
        QVERIFY(frmPalSelect::choose(f.s(), f.host, f.preview, f.matches(), &run));
        QCOMPARE(shown, 2);
    }
};

QTEST_MAIN(PaletteSelectTest)
#include "palette_select_test.moc"
