// The palette policy's answers that only the desktop program and the choice dialog give: a
// match the user chose, a choice closed, and index 0 with the colours kept for it.

#include "engine/palette_policy.h"
#include "support/picture_bytes.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace brantel;
using namespace brantel::testing;

// Each row runs choosePalette on a fresh folder with three palettes for index 12, while a callback
// plays the dialog. The result is either a choice, checked by path and reason text, or a message
// for the user.
class PalettePolicyTest : public QObject {
    Q_OBJECT

private slots:
    void choicesAndTheirReasons_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("answer");   // the match taken; -1: the default; -2: closed
        QTest::addColumn<QString>("path"); // below the folder; empty: a problem
        QTest::addColumn<QString>("told");
        // The answer counts from 0 and the text from 1, so answer 1 is file 2.
        QTest::newRow("the second of three, chosen") << 12 << 1 << "pals/b/12.pal"
                                                     << "file 2 of the 3 for index 12, as chosen";
        QTest::newRow("the default over three")
            << 12 << -1 << "default.pal"
            << "the default palette, chosen over 3 files for index 12";
        QTest::newRow("closed") << 12 << -2 << ""
                                << "No palette was chosen among the 3 files for palette index 12.";
        // The answer is -2 so that asking the callback would look like a closed dialog; the row
        // passes because index 0 is settled before any question.
        QTest::newRow("index 0 and the colours kept for it")
            << 0 << -2 << "tmp/bmp.pal"
            << "palette index 0, so the colours of the last Windows bitmap opened";
    }
    void choicesAndTheirReasons()
    {
        QFETCH(int, index);
        QFETCH(int, answer);
        QFETCH(QString, path);
        QFETCH(QString, told);
        QTemporaryDir dir;
        const QString root = dir.path() + u'/';
        // The expected path in the first row relies on the matches being offered in this order,
        // which puts pals/b/12.pal second. The default and bitmap palettes are not written; their
        // paths are still returned.
        for (const char* file : {"pals/12.pal", "pals/b/12.pal", "pals/c/12.pal"}) {
            QDir().mkpath(QFileInfo(root + file).path());
            writeFile(root + file, paletteFileBytes());
        }
        const PaletteSource source{root + "default.pal", root + "pals", true, root + "tmp/bmp.pal"};
        QStringList offered;
        // An empty optional means the dialog was closed. Returning the source's own file means the
        // default, which is how the reason text can tell it from a match.
        const auto chosen = choosePalette(
            source, index, false, [&](const QStringList& matches) -> std::optional<QString> {
                offered = matches;
                if (answer == -2)
                    return std::nullopt;
                return answer == -1 ? source.file : matches[answer];
            });

        // An empty expected path marks a refusal, where the variant holds the message and there is
        // no choice to inspect.
        if (path.isEmpty()) {
            QCOMPARE(std::get<QString>(chosen), told);
            return;
        }
        const PaletteChoice& choice = std::get<PaletteChoice>(chosen);
        QCOMPARE(choice.path, root + path);
        QCOMPARE(paletteReasonText(choice), told);
        // The list stays empty unless the callback ran, so a size of 0 proves that it was not
        // called.
        QCOMPARE(offered.size(), index == 0 ? 0 : 3); // index 0 asks nothing
    }
};

QTEST_GUILESS_MAIN(PalettePolicyTest)
#include "palette_policy_test.moc"
