// The desktop host: real message boxes with their titles, buttons, icons and answers,
// the busy pointer, and the windows it hands the engine's calls to.

#include "conversion/frmConvert.h"
#include "engine/messages.h"
#include "main_window_fixture.h"
#include "palette_tools/frmPalToolbar.h"
#include "preview/frmPreviewToolbar.h"
#include "support/result_rows.h"

#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>

using namespace brantel;
using namespace brantel::testing;

// QTest::addColumn and QFETCH keep values in Qt's meta-type system, which has to know these enums.
// The macro specialises a Qt template and must stand at global scope, hence the full names.
Q_DECLARE_METATYPE(brantel::MessageButtons)
Q_DECLARE_METATYPE(brantel::MessageIcon)
Q_DECLARE_METATYPE(brantel::MessageAnswer)

class DesktopHostTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test and sends the standard paths to test locations, so that
    // settings and data of the user running the tests are not read or changed.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void messageBox_data()
    {
        // The title passed and the title shown have separate columns, because a call without a
        // title still gets a caption. The icon likewise appears twice, as the engine's value and
        // as the number Qt must report.
        QTest::addColumn<QString>("title");
        QTest::addColumn<MessageButtons>("buttons");
        QTest::addColumn<MessageIcon>("icon");
        // New rows have to keep the two meanings apart by number: QMessageBox::Help, for one, has
        // the same value as Qt::Key_Escape and would be typed as a key.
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
        // These start values are all different from what the checks below expect. If the callback
        // never ran, the test would fail instead of passing on untouched variables.
        int seenIcon = -1;
        Qt::TextFormat seenFormat = Qt::AutoText;
        bool busyWhileShown = true;
        bool checkBoxShown = true;
        whenModalShows([&](QDialog* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            QVERIFY(box);
            seenTitle = box->windowTitle();
            seenText = box->text();
            seenIcon = box->icon();
            seenFormat = box->textFormat();
            checkBoxShown = box->checkBox() != nullptr;
            busyWhileShown = QApplication::overrideCursor() != nullptr;
            // Keys go to the box itself, so its own choice of escape and default button is tested;
            // the other values are looked up as buttons and clicked.
            if (press == Qt::Key_Escape || press == Qt::Key_Return)
                QTest::keyClick(box, Qt::Key(press));
            else
                box->button(QMessageBox::StandardButton(press))->click();
        });
        host.setBusy(true);
        // Blocks until the callback has closed the box, so the busy pointer checked on the next
        // line is the one restored after the answer.
        QCOMPARE(host.messageBox("A <b>file</b> & text", title, buttons, icon), answer);
        QVERIFY(QApplication::overrideCursor());
        host.setBusy(false);
        QCOMPARE(seenTitle, shownTitle);
        QCOMPARE(seenText, QString("A <b>file</b> & text"));
        QCOMPARE(seenIcon, qtIcon);
        QCOMPARE(seenFormat, Qt::PlainText); // a file name is never read as markup
        QVERIFY(!checkBoxShown);             // outside a conversion run
        QVERIFY(!busyWhileShown);
        QVERIFY(!QApplication::overrideCursor());
    }

    // A file name cannot break a message, overwrite it or command what shows it; the
    // message's own line breaks stay.
    void namesInAMessageAreShownWithTheirControlsEscaped()
    {
        State s;
        DesktopHost host(s);
        QString seenText;
        whenModalShows([&](QDialog* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            QVERIFY(box);
            seenText = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        // A lone carriage return, a lone line feed and the escape character become visible text,
        // while the pair \r\n stays a line break. That pair is how a message's own breaks are told
        // from those in a name: the \n before c.bmp is escaped, the \r\n before "Try again." is
        // not.
        host.messageBox("The file /p/a\rb\x1b[2J\nc.bmp could not be read.\r\nTry again.", {},
                        MessageButtons::Ok, MessageIcon::None);
        QCOMPARE(seenText,
                 QString("The file /p/a\\rb\\e[2J\\nc.bmp could not be read.\r\nTry again."));
    }

    void busyPointerNests()
    {
        State s;
        DesktopHost host(s);
        host.setBusy(true);
        host.setBusy(true);
        // Two calls have switched the pointer on, so the first call with false must leave it busy
        // and only the second gives the normal one back.
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        host.setBusy(false);
        QVERIFY(QApplication::overrideCursor());
        host.setBusy(false);
        QVERIFY(!QApplication::overrideCursor());
        host.setBusy(false); // one too many is harmless
        QVERIFY(!QApplication::overrideCursor());
        // Checks what the surplus call left behind: a count that had dropped to -1 would only come
        // back to 0 here, and the pointer would stay normal.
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

        // The window's title is made from the state, so the path is stored first and the update
        // called afterwards; only the file name appears in it.
        f.s().PalettePath = "/somewhere/17.pal";
        host.updatePaletteWindow();
        QCOMPARE(w.paletteWindow().windowTitle(), QString("Palette (17.pal)"));

        host.fitPreviewWindow(64, 32);
        const frmPreviewToolbar& preview = w.previewWindow();
        // The window's minimum size can keep the picture box larger than asked. Window size less
        // box size is the frame, and the minimum less the frame is the smallest box. With a frame
        // of 20 x 50 and a minimum of 120 x 80, that is 100 x 30, and a wish for 64 x 32 would
        // give 100 x 32.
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
        // Starts as the main window so that the null found later must come from the dialog. The
        // modality starts as NonModal for the same reason.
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

    // In a conversion run the choice names its picture and can answer for every picture of
    // the index: the batch asks once. The next run asks again, and a choice closed for
    // every picture of the index writes none of them.
    void aRunAsksOncePerIndexWhenTheAnswerIsForTheRun()
    {
        MainWindowFixture f;
        const QString source = f.folderWith("pictures", {"a.bmp", "b.bmp", "c.bmp"});
        // Two files named 7.pal match the pictures' index, which is what makes the run ask. They
        // are built with 1 and 2 as second argument, so the output can tell which of them was
        // used.
        writeFile(f.dataFolder() + "/7.pal", paletteFileBytes(QByteArray(24, 'H'), 1));
        QDir().mkpath(f.dataFolder() + "/more");
        writeFile(f.dataFolder() + "/more/7.pal", paletteFileBytes(QByteArray(24, 'H'), 2));
        const QString out = f.path("out");
        QDir().mkpath(out);
        // Stored before start() so that the main window comes up with these folders.
        f.storeSetting("Source", source);
        f.storeSetting("Dest", out);
        f.start();
        frmConvert& conversion = f.window().convertWindow();

        for (const bool close : {false, true}) {
            // Removes what the first run wrote; otherwise its files would still be there when the
            // second run checks that none were written.
            for (const QString& written : QDir(out).entryList(QDir::Files))
                QVERIFY(QFile::remove(out + "/" + written));
            f.clickPicture("a.bmp");
            QTest::keyClick(f.fileList(), Qt::Key_A, Qt::ControlModifier);
            QStringList asked;
            QList<QStringList> rows;
            // Handles one dialog and then arms itself for the next, so it needs a name it can
            // call, which a std::function gives it. The palette choice continues the chain; the
            // result list is read, closed and ends it.
            std::function<void()> answerNext = [&] {
                whenModalShows(
                    [&](QDialog* shown) {
                        if (shown->objectName() != "frmPalSelect") {
                            rows = resultRows(shown);
                            clickIn(shown, "cmdClose");
                            return;
                        }
                        asked.append(shown->findChild<QLabel*>("lblPicture")->text());
                        shown->findChild<QCheckBox*>("chkEveryPicture")->setChecked(true);
                        QTest::keyClick(shown->focusWidget(),
                                        close ? Qt::Key_Escape : Qt::Key_Return);
                        answerNext();
                    },
                    &conversion);
            };
            whenModalShows([&](QDialog* dialog) {
                // Armed before the click, because cmdYes sets off the run and its dialogs can
                // appear before clickIn returns.
                answerNext();
                clickIn(dialog, "cmdYes");
            });
            f.click("cmdBatch");

            // Three pictures, one question, and it names the first of them. The same holds in the
            // second run, so the answer given for the first run was not kept.
            QCOMPARE(asked, QStringList{"For " + QDir::toNativeSeparators(source + "/a.bmp") +
                                        " (palette index 7)"});
            QCOMPARE(rows.size(), 3);
            for (int i = 0; i < 3; ++i) {
                const QString name = rows[i][0];
                if (close) {
                    QCOMPARE(rows[i].mid(1, 2), (QStringList{"Failed", "no palette chosen"}));
                    QVERIFY(!QFileInfo::exists(out + "/" + name));
                } else {
                    QCOMPARE(rows[i][1], QString("Converted"));
                    QCOMPARE(readFile(out + "/" + name).at(57), char(1)); // the first match
                }
            }
        }
    }

    // The reader's boxes of a batch can be stopped for the rest of the run; what they would
    // have said is in the list. A question still comes, and the next run shows its boxes.
    void aBatchsBoxesCanBeStoppedForTheRun()
    {
        MainWindowFixture f;
        // The test has to tick and press real boxes, so the host must show them.
        f.host.realMessageBoxes = true;
        const QString source = f.folderWith("pictures", {"a.bmp", "d.bmp"});
        // In the sorted list the six files are a, b, c, d, e and w. The invalid ones are therefore
        // rows 1, 2 and 4, and the rows that convert are 0, 3 and 5, with the Windows bitmap last.
        for (const char* name : {"b.bmp", "c.bmp", "e.bmp"})
            writeFile(source + "/" + name, "XXXX not a picture");
        writeFile(source + "/w.bmp", windowsBitmapFile({}, QByteArray(8, '\1')));
        QDir().mkpath(f.path("out"));
        f.storeSetting("Source", source);
        f.storeSetting("Dest", f.path("out"));
        f.start();

        for (int run = 0; run < 2; ++run) {
            f.clickPicture("a.bmp");
            QTest::keyClick(f.fileList(), Qt::Key_A, Qt::ControlModifier);
            // Declared inside the loop, so each run has to show its boxes afresh. The check box
            // must also come up unticked in the second run, although the first run ticked it.
            QStringList boxes;
            QList<QStringList> rows;
            frmConvert& conversion = f.window().convertWindow();
            std::function<void()> answerNext = [&] {
                whenModalShows(
                    [&](QDialog* shown) {
                        if (auto* box = qobject_cast<QMessageBox*>(shown)) {
                            boxes.append(box->text());
                            if (QCheckBox* check = box->checkBox()) {
                                QCOMPARE(check->text(), QString("Do not show again in this run"));
                                QVERIFY(!check->isChecked());
                                check->setChecked(true);
                            }
                            // The box with the check box is a notice that has only OK to press;
                            // the question about the Windows bitmap has none and is answered with
                            // Yes, so that w.bmp is converted.
                            box->button(box->checkBox() ? QMessageBox::Ok : QMessageBox::Yes)
                                ->click();
                            answerNext();
                        } else {
                            rows = resultRows(shown);
                            clickIn(shown, "cmdClose");
                        }
                    },
                    &conversion);
            };
            whenModalShows([&](QDialog* dialog) {
                answerNext();
                clickIn(dialog, "cmdYes");
            });
            f.click("cmdBatch");

            const QString invalid = "This file is not a valid bitmap file.";
            // b.bmp brings up the notice, which is ticked away; c.bmp and e.bmp then fail silently
            // but keep the same text in their rows. The question for w.bmp still comes.
            QCOMPARE(boxes, (QStringList{invalid, messages::askOpenWindowsBitmap()}));
            QCOMPARE(rows.size(), 6);
            for (const int failed : {1, 2, 4})
                QCOMPARE(rows[failed].mid(1, 2), (QStringList{"Failed", invalid}));
            for (const int converted : {0, 3, 5})
                QCOMPARE(rows[converted][1], QString("Converted"));
        }
    }
};

QTEST_MAIN(DesktopHostTest)
#include "desktop_host_test.moc"
