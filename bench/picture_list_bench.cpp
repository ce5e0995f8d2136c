// How long the picture list takes on a folder of 20,000 pictures: listing it, and
// reading back a selection of all of them. Run by hand: build-*/bench/picture_list_bench.

#include "main_window/picture_list.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace brantel;

class PictureListBench : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        for (int i = 0; i < 20000; ++i) {
            const QString name = QStringLiteral("/picture%1.bmp").arg(i, 5, 10, QChar('0'));
            QFile file(m_folder.path() + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }

    void listAFolder()
    {
        PictureList list;
        QBENCHMARK
        {
            list.showFolder(m_folder.path());
        }
        QCOMPARE(list.model()->rowCount(), 20000);
    }

    void selectAll()
    {
        PictureList list;
        list.showFolder(m_folder.path());
        QStringList names;
        QBENCHMARK
        {
            list.selectAll();
            names = list.selectedNames();
        }
        QCOMPARE(names.size(), 20000);
    }

private:
    QTemporaryDir m_folder;
};

QTEST_MAIN(PictureListBench)
#include "picture_list_bench.moc"
