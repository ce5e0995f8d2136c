// The picture information window on pictures read from disk: what each row shows for a
// game picture, a Windows bitmap and a top-down one, and that a picture let go of is not
// shown.

#include "dialogs/frmInfo.h"
#include "engine/picture_reader.h"
#include "support/modal_dialogs.h"
#include "support/picture_bytes.h"
#include "support/recording_host.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace brantel;
using namespace brantel::testing;

namespace {

struct Rows {
    QString name, size, dimensions, format, index;
};

Rows rowsOf(const frmInfo& window)
{
    auto text = [&](const char* label) { return childOf<QLabel>(&window, label)->text(); };
    return {text("lblName"), text("lblSize"), text("lblDimensions"), text("lblFormat"),
            text("lblIndex")};
}

} // namespace

class InfoWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    RecordingHost m_host;
    State m_state;

    void open(const QString& name, const QByteArray& bytes)
    {
        m_state = State{};
        m_state.AutoPal = false;
        m_state.TempFolder = m_folder.path(); // a Windows bitmap's colours are saved there
        const QString path = m_folder.path() + u'/' + name;
        writeFile(path, bytes);
        QVERIFY(OpenPicture(m_state, m_host, path));
    }

private slots:
    void rowsDescribeThePictureRead_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("rows"); // size, dimensions, format, index

        // A game picture's size is its stored bytes + 44; its index is its own.
        QTest::newRow("game picture") << "ember.bmp" << vantorFile(3, 2, "\1\2\3\4\5\6", 12)
                                      << QStringList{"50", " 3 x 2 pixels", "Vantor Bitmap", "12"};
        QTest::newRow("game picture, index 0")
            << "zero.bmp" << vantorFile(2, 1, "\1\2", 0)
            << QStringList{"46", " 2 x 1 pixels", "Vantor Bitmap", "0"};
        // A Windows bitmap's size field as it stands in the file: every digit, no grouping.
        BitmapFields bitmap;
        bitmap.fileSizeField = 1234567;
        QTest::newRow("Windows bitmap")
            << "plain.bmp" << windowsBitmapFile(bitmap, QByteArray(8, '\1'))
            << QStringList{"1234567", " 4 x 2 pixels", "Windows Bitmap", "N/A"};
        BitmapFields topDown;
        topDown.height = -2;
        QTest::newRow("top-down Windows bitmap")
            << "dusk.bmp" << windowsBitmapFile(topDown, QByteArray(8, '\1'))
            << QStringList{"1086", " 4 x-2 pixels", "Windows Bitmap", "N/A"};
    }
    void rowsDescribeThePictureRead()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, file);
        QFETCH(QStringList, rows);
        open(name, file);
        const frmInfo window(m_state);
        const Rows shown = rowsOf(window);
        QCOMPARE(window.windowTitle(), QString("Picture Information"));
        QCOMPARE(shown.name, name); // never the folder
        QCOMPARE((QStringList{shown.size, shown.dimensions, shown.format, shown.index}), rows);
    }

    // A Windows bitmap read after a game picture: no row keeps the game picture's values.
    void eachOpeningShowsThePictureOfThatMoment()
    {
        open("ember.bmp", vantorFile(3, 2, "\1\2\3\4\5\6", 12));
        const QString folder = m_folder.path();
        writeFile(folder + "/plain.bmp", windowsBitmapFile({}, QByteArray(8, '\1')));
        QVERIFY(OpenPicture(m_state, m_host, folder + "/plain.bmp"));
        const Rows shown = rowsOf(frmInfo(m_state));
        QCOMPARE(shown.name, QString("plain.bmp"));
        QCOMPARE(shown.index, QString("N/A"));
        QCOMPARE(shown.dimensions, QString(" 4 x 2 pixels"));
    }

    // After a conversion the record still holds the last picture, but no picture is open.
    void noOpenPictureShowsEmptyRows()
    {
        open("ember.bmp", vantorFile(3, 2, "\1\2\3\4\5\6", 12));
        m_state.PictureFile.clear();
        const Rows shown = rowsOf(frmInfo(m_state));
        for (const QString& row :
             {shown.name, shown.size, shown.dimensions, shown.format, shown.index})
            QCOMPARE(row, QString());
    }

    void okAndEnterCloseIt()
    {
        for (bool byKey : {false, true}) {
            frmInfo window(m_state);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            if (byKey)
                QTest::keyClick(&window, Qt::Key_Return);
            else
                QTest::mouseClick(window.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
            QVERIFY(!window.isVisible());
            QCOMPARE(window.result(), int(QDialog::Accepted));
        }
    }
};

QTEST_MAIN(InfoWindowTest)
#include "info_window_test.moc"
