// The options dialog as a user drives it: what it opens with, when Apply is enabled, the
// question about equal folders and both of its answers for Apply and OK, leaving without
// storing, and the three browse buttons with the browse dialogs they open.

#include "dialogs/browse_dialogs.h"
#include "dialogs/file_list.h"
#include "dialogs/folder_list.h"
#include "dialogs/frmBrowse.h"
#include "dialogs/frmOptions.h"
#include "support/modal_dialogs.h"
#include "support/picture_bytes.h"
#include "support/recording_host.h"

#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace brantel;
using namespace brantel::testing;

namespace {

const QString equalFoldersQuestion = "The source and destination directories must be different."
                                     "\r\nAre you sure you want to continue?";

// Folders game/, out/ and other/; palettes/ holds base.pal and night.pal.
struct OptionsFixture {
    OptionsFixture()
    {
        for (const char* folder : {"game", "out", "other", "palettes"})
            QDir(m_root.path()).mkpath(folder);
        writeFile(at("palettes/base.pal"), paletteFileBytes());
        writeFile(at("palettes/night.pal"), paletteFileBytes());
        m_state.SourceDir = at("game");
        m_state.DestDir = at("out");
        m_state.DefaultPalette = at("palettes/base.pal");
    }

    QString at(const QString& relative) const { return m_root.path() + u'/' + relative; }
    State& s() { return m_state; }

    // Made and shown as the main window makes it, for one opening.
    frmOptions& open()
    {
        dialog = std::make_unique<frmOptions>(m_state, host, browse, &keeper);
        dialog->show();
        if (!QTest::qWaitForWindowExposed(dialog.get()))
            qFatal("the options dialog did not show");
        return *dialog;
    }
    QLineEdit* box(const char* name) const { return childOf<QLineEdit>(dialog.get(), name); }
    QPushButton* button(const char* name) const { return childOf<QPushButton>(dialog.get(), name); }
    void click(const char* name) const { QTest::mouseClick(button(name), Qt::LeftButton); }
    void retype(const char* name, const QString& text) const
    {
        box(name)->selectAll();
        QTest::keyClicks(box(name), text);
    }
    QStringList boxes() const
    {
        return {box("txtSource")->text(), box("txtDest")->text(), box("txtPalette")->text()};
    }
    QStringList stored() const
    {
        return {m_state.SourceDir, m_state.DestDir, m_state.DefaultPalette};
    }
    QStringList questions() const
    {
        QStringList texts;
        for (const RecordedMessage& m : host.messages) {
            if (m.title != "Warning!" || m.buttons != MessageButtons::OkCancel ||
                m.icon != MessageIcon::Information)
                qFatal("a message of another kind: %s", qPrintable(m.text));
            texts.append(m.text);
        }
        return texts;
    }

    State m_state; // before the browse dialogs, which refer to it
    RecordingHost host;
    QWidget keeper; // the main window, which keeps the browse dialogs
    BrowseDialogs browse{m_state, &keeper};
    std::unique_ptr<frmOptions> dialog;

private:
    QTemporaryDir m_root;
};

// What the browse dialog looked like while it was up.
struct BrowseSeen {
    QString caption;
    QWidget* owner = nullptr;
};

// Answers the browse dialog that opens next: opens `folder` in it (if given), clicks
// `file` in its file list (if given), then presses `button`.
void answerBrowse(BrowseSeen& seen, const QString& button, const QString& folder = {},
                  const QString& file = {})
{
    whenModalShows([&seen, button, folder, file](QDialog* dialog) {
        seen = {dialog->windowTitle(), dialog->parentWidget()};
        if (!folder.isEmpty())
            dialog->findChild<FolderList*>("Dir1")->openFolder(folder);
        if (!file.isEmpty()) {
            auto* files = dialog->findChild<FileList*>("File1");
            const QModelIndexList found = files->model()->match(
                files->model()->index(0, 0), Qt::DisplayRole, file, 1, Qt::MatchExactly);
            if (found.isEmpty())
                qFatal("no file %s", qPrintable(file));
            QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                              files->visualRect(found.first()).center());
        }
        if (button == "title bar")
            dialog->close();
        else
            clickIn(dialog, button);
    });
}

} // namespace

class OptionsDialogTest : public QObject {
    Q_OBJECT

private slots:
    void opensWithTheStoredValuesAndApplyOff()
    {
        OptionsFixture f;
        f.open();
        QCOMPARE(f.dialog->windowTitle(), QString("Options"));
        QCOMPARE(f.boxes(), f.stored());
        QVERIFY(!f.button("cmdApply")->isEnabled());
    }

    void anyEditEnablesApplyWhichStoresAndDisablesIt_data()
    {
        QTest::addColumn<QString>("boxName");
        QTest::addColumn<int>("slot"); // in boxes() and stored()
        QTest::newRow("source") << "txtSource" << 0;
        QTest::newRow("destination") << "txtDest" << 1;
        QTest::newRow("palette") << "txtPalette" << 2;
    }
    void anyEditEnablesApplyWhichStoresAndDisablesIt()
    {
        QFETCH(QString, boxName);
        QFETCH(int, slot);
        OptionsFixture f;
        f.open();
        const QByteArray name = boxName.toLatin1();
        QTest::keyClicks(f.box(name), "2");
        QVERIFY(f.button("cmdApply")->isEnabled());
        QStringList expected = f.stored();
        expected[slot] += "2";

        f.click("cmdApply");
        QCOMPARE(f.stored(), expected);
        QVERIFY(!f.button("cmdApply")->isEnabled());
        QVERIFY(f.dialog->isVisible());
        QVERIFY(f.host.messages.isEmpty());
    }

    // Declined, nothing is stored, both folder boxes show the stored folders again and
    // the dialog stays; accepted, all three are stored and it closes.
    void okWithEqualFoldersAsksFirst_data()
    {
        QTest::addColumn<MessageAnswer>("answer");
        QTest::newRow("Cancel") << MessageAnswer::Cancel;
        QTest::newRow("OK") << MessageAnswer::Ok;
    }
    void okWithEqualFoldersAsksFirst()
    {
        QFETCH(MessageAnswer, answer);
        OptionsFixture f;
        const QStringList before = f.stored();
        f.open();
        f.retype("txtDest", f.at("game"));
        f.retype("txtPalette", f.at("palettes/night.pal"));
        f.host.answers = {answer};
        QTest::keyClick(f.dialog.get(), Qt::Key_Return); // the default button: OK

        QCOMPARE(f.questions(), QStringList{equalFoldersQuestion});
        if (answer == MessageAnswer::Cancel) {
            QCOMPARE(f.stored(), before);
            QCOMPARE(f.boxes(), QStringList({before[0], before[1], f.at("palettes/night.pal")}));
            QVERIFY(f.dialog->isVisible());
        } else {
            QCOMPARE(f.stored(),
                     QStringList({f.at("game"), f.at("game"), f.at("palettes/night.pal")}));
            QVERIFY(!f.dialog->isVisible());
            QCOMPARE(f.dialog->result(), int(QDialog::Accepted));
        }
    }

    // Apply keeps the palette text even when the equal folders are declined, and a
    // Cancel afterwards takes nothing back.
    void applyDeclinedThenCancelKeepsThePalette()
    {
        OptionsFixture f;
        const QStringList before = f.stored();
        f.open();
        f.retype("txtSource", f.at("out"));
        f.retype("txtPalette", f.at("palettes/night.pal"));
        f.host.answers = {MessageAnswer::Cancel};
        f.click("cmdApply");

        QCOMPARE(f.questions(), QStringList{equalFoldersQuestion});
        QCOMPARE(f.stored(), QStringList({before[0], before[1], f.at("palettes/night.pal")}));
        QCOMPARE(f.boxes(), f.stored());
        QVERIFY(!f.button("cmdApply")->isEnabled());

        f.click("cmdCancel");
        QVERIFY(!f.dialog->isVisible());
        QCOMPARE(f.stored(), QStringList({before[0], before[1], f.at("palettes/night.pal")}));
    }

    void applyWithEqualFoldersAcceptedStoresThem()
    {
        OptionsFixture f;
        f.open();
        f.retype("txtDest", f.at("game"));
        f.click("cmdApply");
        QCOMPARE(f.questions(), QStringList{equalFoldersQuestion});
        QCOMPARE(f.stored()[1], f.at("game"));
    }

    void leavingWithoutOkStoresNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("edited");
        QTest::newRow("Cancel, no change") << "Cancel" << false;
        QTest::newRow("Cancel after edits") << "Cancel" << true;
        QTest::newRow("Escape after edits") << "Escape" << true;
        QTest::newRow("title bar after edits") << "title bar" << true;
    }
    void leavingWithoutOkStoresNothing()
    {
        QFETCH(QString, how);
        QFETCH(bool, edited);
        OptionsFixture f;
        const QStringList before = f.stored();
        f.open();
        if (edited) {
            f.retype("txtSource", f.at("other"));
            f.retype("txtDest", f.at("other"));
            f.retype("txtPalette", f.at("palettes/night.pal"));
        }
        if (how == "Cancel")
            f.click("cmdCancel");
        else if (how == "Escape")
            QTest::keyClick(f.dialog.get(), Qt::Key_Escape);
        else
            f.dialog->close();
        QVERIFY(!f.dialog->isVisible());
        QCOMPARE(f.dialog->result(), int(QDialog::Rejected));
        QCOMPARE(f.stored(), before);
        QVERIFY(f.host.messages.isEmpty());
    }

    void folderBrowseFillsItsBox_data()
    {
        QTest::addColumn<QString>("browseButton");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("filled");
        QTest::newRow("source") << "cmdSourceBrowse"
                                << "Browse for Source Directory" << 0;
        QTest::newRow("destination") << "cmdDestBrowse"
                                     << "Browse for Destination Directory" << 1;
    }
    void folderBrowseFillsItsBox()
    {
        QFETCH(QString, browseButton);
        QFETCH(QString, caption);
        QFETCH(int, filled);
        OptionsFixture f;
        f.open();
        QStringList expected = f.boxes();
        expected[filled] = f.at("other");
        BrowseSeen seen;
        answerBrowse(seen, "OKButton", f.at("other"));
        f.click(browseButton.toLatin1());

        QCOMPARE(seen.caption, caption);
        QCOMPARE(seen.owner, f.dialog.get()); // over the options dialog, not the main window
        QCOMPARE(f.boxes(), expected);
        QVERIFY(f.host.messages.isEmpty());
        QVERIFY(f.button("cmdApply")->isEnabled());
        QCOMPARE(f.stored()[filled], f.at(filled == 0 ? "game" : "out")); // not yet stored
    }

    // The question comes before the box is filled; declined, the box stays as it was.
    void browsingToTheOtherFolderAsksFirst_data()
    {
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<QString>("source");
        QTest::newRow("Cancel") << MessageAnswer::Cancel << "game";
        QTest::newRow("OK") << MessageAnswer::Ok << "out";
    }
    void browsingToTheOtherFolderAsksFirst()
    {
        QFETCH(MessageAnswer, answer);
        QFETCH(QString, source);
        OptionsFixture f;
        f.open();
        f.host.answers = {answer};
        BrowseSeen seen;
        answerBrowse(seen, "OKButton", f.at("out"));
        f.click("cmdSourceBrowse");
        QCOMPARE(f.questions(), QStringList{equalFoldersQuestion});
        QCOMPARE(f.box("txtSource")->text(), f.at(source));
    }

    // The empty answer of a cancelled browse equals the empty box: the question comes,
    // and nothing changes whatever the answer.
    void cancelledBrowseBesideAnEmptyBoxAsksAndChangesNothing()
    {
        OptionsFixture f;
        f.open();
        f.box("txtSource")->clear();
        BrowseSeen seen;
        answerBrowse(seen, "CancelButton");
        f.click("cmdDestBrowse");
        QCOMPARE(f.questions(), QStringList{equalFoldersQuestion});
        QCOMPARE(f.boxes(), QStringList({QString(), f.at("out"), f.at("palettes/base.pal")}));
    }

    void paletteBrowse_data()
    {
        QTest::addColumn<QString>("file");   // clicked in the file list
        QTest::addColumn<QString>("button"); // then pressed
        QTest::addColumn<QString>("result");
        QTest::newRow("a file") << "night.pal"
                                << "cmdOK"
                                << "%palettes%/night.pal";
        // Only the folder is tested: a folder without a file still fills the box.
        QTest::newRow("no file selected") << ""
                                          << "cmdOK"
                                          << "%palettes%/";
        QTest::newRow("cancelled") << ""
                                   << "cmdCancel"
                                   << "%palettes%/base.pal";
        QTest::newRow("closed by its title bar after a click on a file") << "night.pal"
                                                                         << "title bar"
                                                                         << "%palettes%/base.pal";
    }
    void paletteBrowse()
    {
        QFETCH(QString, file);
        QFETCH(QString, button);
        QFETCH(QString, result);
        OptionsFixture f;
        f.open();
        BrowseSeen seen;
        // OK of the file browse dialog waits for a first click on a file.
        answerBrowse(seen, "cmdCancel", {}, "base.pal");
        f.click("cmdPalBrowse");
        QCOMPARE(f.box("txtPalette")->text(), f.at("palettes/base.pal"));

        answerBrowse(seen, button, {}, file);
        f.click("cmdPalBrowse");
        QCOMPARE(seen.caption, QString("Browse for Palette File"));
        QCOMPARE(seen.owner, f.dialog.get());
        QCOMPARE(f.box("txtPalette")->text(),
                 QString(result).replace("%palettes%", f.at("palettes")));
        QCOMPARE(f.s().BrowsePattern, QString("*.pal"));
        QVERIFY(f.host.messages.isEmpty());
    }

    // The options dialog only borrows the browse dialog: it goes back to the main window
    // when the options dialog closes, with its lists where this use left them.
    void theBrowseDialogOutlivesTheOptionsDialog()
    {
        OptionsFixture f;
        f.open();
        BrowseSeen seen;
        answerBrowse(seen, "OKButton", f.at("other"));
        f.click("cmdSourceBrowse");
        const QPointer<frmBrowse> lent = f.keeper.findChild<frmBrowse*>();
        QVERIFY(lent);
        f.dialog.reset();
        QVERIFY(lent);

        f.open();
        f.box("txtDest")->clear(); // an empty start: the lists where the last use left them
        answerBrowse(seen, "OKButton");
        f.click("cmdDestBrowse");
        QCOMPARE(f.keeper.findChild<frmBrowse*>(), lent.data());
        QCOMPARE(f.box("txtDest")->text(), f.at("other"));
    }
};

QTEST_MAIN(OptionsDialogTest)
#include "options_dialog_test.moc"
