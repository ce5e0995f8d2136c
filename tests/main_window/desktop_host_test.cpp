// The desktop host: real message boxes with their titles, buttons, icons and answers,
// the busy pointer, and the windows it hands the engine's calls to.

#include "main_window_fixture.h"
#include "palette_tools/frmPalToolbar.h"
#include "preview/frmPreviewToolbar.h"

#include <QMessageBox>

using namespace brantel;
using namespace brantel::testing;

Q_DECLARE_METATYPE(brantel::MessageButtons)
Q_DECLARE_METATYPE(brantel::MessageIcon)
Q_DECLARE_METATYPE(brantel::MessageAnswer)

class DesktopHostTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void messageBox_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<MessageButtons>("buttons");
        QTest::addColumn<MessageIcon>("icon");
        QTest::addColumn<int>("press"); // a button, or Escape
        QTest::addColumn<QString>("shownTitle");
        QTest::addColumn<int>("qtIcon");
        QTest::addColumn<MessageAnswer>("answer");
        QTest::newRow("no title, OK")
            << "" << MessageButtons::Ok << MessageIcon::None << int(QMessageBox::Ok) << "Brantel"
            << int(QMessageBox::NoIcon) << MessageAnswer::Ok;
        QTest::newRow("Yes") << "" << MessageButtons::YesNo << MessageIcon::Information
                             << int(QMessageBox::Yes) << "Brantel" << int(QMessageBox::Information)
                             << MessageAnswer::Yes;
        QTest::newRow("Escape answers No")
            << "Warning!" << MessageButtons::YesNo << MessageIcon::Question << int(Qt::Key_Escape)
            << "Warning!" << int(QMessageBox::Question) << MessageAnswer::No;
        QTest::newRow("Cancel") << "Warning!" << MessageButtons::OkCancel
                                << MessageIcon::Exclamation << int(QMessageBox::Cancel)
                                << "Warning!" << int(QMessageBox::Warning) << MessageAnswer::Cancel;
        QTest::newRow("Enter takes the first button")
            << "" << MessageButtons::OkCancel << MessageIcon::Critical << int(Qt::Key_Return)
            << "Brantel" << int(QMessageBox::Critical) << MessageAnswer::Ok;
    }
    // The busy pointer gives way to the normal one while the box waits, and comes back.
    void messageBox()
    {
        QFETCH(QString, title);
        QFETCH(MessageButtons, buttons);
        QFETCH(MessageIcon, icon);
        QFETCH(int, press);
        QFETCH(QString, shownTitle);
        QFETCH(int, qtIcon);
        QFETCH(MessageAnswer, answer);
        State s;
        DesktopHost host(s);
        QString seenTitle, seenText;
        int seenIcon = -1;
        Qt::TextFormat seenFormat = Qt::AutoText;
        bool busyWhileShown = true;
        whenModalShows([&](QDialog* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            QVERIFY(box);
            seenTitle = box->windowTitle();
            seenText = box->text();
            seenIcon = box->icon();
            seenFormat = box->textFormat();
            busyWhileShown = QApplication::overrideCursor() != nullptr;
            if (press == Qt::Key_Escape || press == Qt::Key_Return)
                QTest::keyClick(box, Qt::Key(press));
            else
                box->button(QMessageBox::StandardButton(press))->click();
        });
        host.setBusy(true);
        QCOMPARE(host.messageBox("A <b>file</b> & text", title, buttons, icon), answer);
        QVERIFY(QApplication::overrideCursor());
        host.setBusy(false);
        QCOMPARE(seenTitle, shownTitle);
        QCOMPARE(seenText, QString("A <b>file</b> & text"));
        QCOMPARE(seenIcon, qtIcon);
        QCOMPARE(seenFormat, Qt::PlainText); // a file name is never read as markup
        QVERIFY(!busyWhileShown);
        QVERIFY(!QApplication::overrideCursor());
    }

    void busyPointerNests()
    {
        State s;
        DesktopHost host(s);
        host.setBusy(true);
        host.setBusy(true);
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        host.setBusy(false);
        QVERIFY(QApplication::overrideCursor());
        host.setBusy(false);
        QVERIFY(!QApplication::overrideCursor());
        host.setBusy(false); // one too many is harmless
        QVERIFY(!QApplication::overrideCursor());
        host.setBusy(true);
        QVERIFY(QApplication::overrideCursor());
        host.setBusy(false);
        QVERIFY(!QApplication::overrideCursor());
    }

    void windowsOfTheMainWindow()
    {
        MainWindowFixture f;
        frmMain& w = f.start();
        DesktopHost& host = f.host;
        QVERIFY(!host.conversionProgress()); // no conversion is running

        host.setPaletteLabel("/somewhere/17.pal");
        QCOMPARE(f.find<QLabel>("lblPalFile")->text(), QString("/somewhere/17.pal"));

        f.s().PalettePath = "/somewhere/17.pal";
        host.updatePaletteWindow();
        QCOMPARE(w.paletteWindow().windowTitle(), QString("Palette (17.pal)"));

        host.fitPreviewWindow(64, 32);
        const frmPreviewToolbar& preview = w.previewWindow();
        const QSize leastBox =
            preview.minimumSize() - (preview.size() - preview.pictureBoxPixels());
        QCOMPARE(preview.pictureBoxPixels(), QSize(64, 32).expandedTo(leastBox));
    }

    void choosePaletteAsksTheUser()
    {
        MainWindowFixture f;
        f.start();
        f.s().DefaultPalette = f.path("default.pal");
        QString caption;
        QWidget* owner = &f.window();
        Qt::WindowModality modality = Qt::NonModal;
        whenModalShows([&](QDialog* dialog) {
            caption = dialog->windowTitle();
            owner = dialog->parentWidget();
            modality = dialog->windowModality();
            clickIn(dialog, "cmdDefault");
        });
        f.host.choosePalette({f.path("a/7.pal"), f.path("b/7.pal")});
        QCOMPARE(caption, QString("Palette Selection"));
        QVERIFY2(!owner, "the palette choice has an owner");
        QCOMPARE(modality, Qt::ApplicationModal);
        QCOMPARE(f.s().PalettePath, f.path("default.pal"));
    }
};

QTEST_MAIN(DesktopHostTest)
#include "desktop_host_test.moc"
