// The palette look-up: which files match a palette index, in which order, and what is
// loaded when none, one or several do.

#include "engine/palette_finder.h"
#include "support/engine_fixture.h"
#include "support/picture_bytes.h"

#include <QtTest>

using namespace brantel;
using namespace brantel::testing;

namespace {

// Every palette file names itself in its header, so a test sees which one was loaded.
QByteArray paletteNamed(const QString& name)
{
    // Padding and cutting to 24 bytes keeps the entries at offset 24 whatever the length of the
    // name. "12.pal" becomes six characters and 18 spaces, which loadedName() trims off again.
    return paletteFileBytes(name.toLatin1().leftJustified(24, ' ', true));
}

// Lays out a tree below `root`: "a/" is a folder, anything else a palette file.
void buildTree(const QString& root, const QStringList& entries)
{
    for (const QString& entry : entries) {
        if (entry.endsWith(u'/')) {
            QDir().mkpath(root + u'/' + entry);
        } else {
            // An entry such as "sub/12.pal" needs its folder before the file can be written.
            QDir().mkpath(QFileInfo(root + u'/' + entry).path());
            writeFile(root + u'/' + entry, paletteNamed(entry));
        }
    }
}

// Gives each test an existing, empty palette folder, a default palette outside that folder, and a
// host that answers the choice. The handler captures this, so the fixture must not be copied or
// moved after it is built.
struct FinderFixture : EngineFixture {
    FinderFixture()
    {
        s().PaletteDir = path("pal");
        QDir().mkpath(s().PaletteDir);
        s().DefaultPalette = path("default.pal");
        writeFile(s().DefaultPalette, paletteNamed("default"));
        // Several matches: the user takes the last one.
        host.onChoosePalette = [this](const QStringList& m) {
            // The handler answers by writing the chosen path into the state. Returning true tells
            // the caller that a choice was made.
            s().PalettePath = m.last();
            return true;
        };
    }

    QByteArray loadedName() const { return s().PaletteHeader.trimmed(); }
};

} // namespace

// Each test lays out a folder tree, sets the index and the Search flag, and calls FindPalette. The
// result is judged by the path left in the state, the header that was loaded and the calls the
// host recorded.
class PaletteFinderTest : public QObject {
    Q_OBJECT

private slots:
    void matchesAndChoice_data()
    {
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("search");
        QTest::addColumn<QString>("dirSuffix");
        QTest::addColumn<QStringList>("matches"); // below PaletteDir + "/", in order

        const QStringList none;
        QTest::newRow("one in the palette folder")
            << QStringList{"12.pal", "7.pal"} << 12 << true << "" << QStringList{"12.pal"};
        // The file in the sub-folder is created first, so the expected order cannot simply be the
        // order of creation.
        QTest::newRow("palette folder before sub-folder")
            << QStringList{"sub/12.pal", "12.pal"} << 12 << true << ""
            << QStringList{"12.pal", "sub/12.pal"};
        QTest::newRow("sub-folders only when searching")
            << QStringList{"sub/12.pal", "12.pal"} << 12 << false << "" << QStringList{"12.pal"};
        // Searching goes down one level only: "sub/" is looked into, "sub/deeper/" is not.
        QTest::newRow("sub-sub-folder is not searched")
            << QStringList{"sub/deeper/12.pal"} << 12 << true << "" << none;
        QTest::newRow("hidden sub-folder is not searched")
            << QStringList{".hidden/12.pal"} << 12 << true << "" << none;
        QTest::newRow("folder named like the palette")
            << QStringList{"12.pal/"} << 12 << true << "" << none;
        // Letter case is ignored when matching, but the path offered keeps the spelling found on
        // disk.
        QTest::newRow("other letter case, named as on disk")
            << QStringList{"12.PAL", "sub/12.Pal"} << 12 << true << ""
            << QStringList{"12.PAL", "sub/12.Pal"};
        // Both files can only exist side by side on a file system that tells letter case apart.
        // The exact spelling then wins and no choice is offered.
        QTest::newRow("exact name preferred in its folder")
            << QStringList{"12.PAL", "12.pal"} << 12 << false << "" << QStringList{"12.pal"};
        // Names are compared as text, not as numbers, so "012.pal" does not match index 12.
        QTest::newRow("leading zero is another name")
            << QStringList{"012.pal", "sub/012.pal"} << 12 << true << "" << none;
        QTest::newRow("negative index")
            << QStringList{"5.pal", "-5.pal"} << -5 << false << "" << QStringList{"-5.pal"};
        // The suffix points PaletteDir at a folder that is never made. The look-up must then fall
        // back to the default palette instead of failing.
        QTest::newRow("palette folder missing")
            << QStringList{} << 12 << true << "/missing" << none;
        // The folder then ends in a separator and another one is added, giving "pal//12.pal". The
        // paths must come back in just that form.
        QTest::newRow("trailing separator doubles it")
            << QStringList{"12.pal", "sub/12.pal"} << 12 << true << "/"
            << QStringList{"12.pal", "sub/12.pal"};
    }
    void matchesAndChoice()
    {
        QFETCH(QStringList, tree);
        QFETCH(int, index);
        QFETCH(bool, search);
        QFETCH(QString, dirSuffix);
        QFETCH(QStringList, matches);
        FinderFixture f;
        buildTree(f.s().PaletteDir, tree);
        // The suffix is added after the tree is built, so the files stay in the real folder and
        // only the look-up sees the changed path.
        f.s().PaletteDir += dirSuffix;
        f.s().Search = search;
        f.s().BitmapHeader.PaletteIndex = index;

        QStringList expected;
        for (const QString& match : matches)
            expected.append(f.s().PaletteDir + u'/' + match);
        QVERIFY(FindPalette(f.s(), f.host));

        // No match gives the default, one match is taken as it is, and of several the last is
        // taken because the fixture's handler picks it.
        const QString chosen = expected.isEmpty() ? f.s().DefaultPalette : expected.last();
        QStringList calls;
        // The choice is recorded only for two or more matches. Comparing the whole list of calls
        // also shows that no message box appeared.
        if (expected.size() > 1)
            calls.append("choosePalette:" + expected.join(u'|'));
        calls.append("paletteLabel:" + chosen);
        QCOMPARE(f.host.calls, calls);
        QCOMPARE(f.s().PalettePath, chosen);
        // Each file carries its own name in its header, so this proves which file was read, beyond
        // the path that was set.
        QCOMPARE(f.s().PaletteHeader, readFile(chosen).first(24));
    }

    // The same order on every file system, whatever order the folders were made in.
    void subFoldersComeByNameIgnoringCase()
    {
        FinderFixture f;
        // The folders are made out of order, and "x/" holds no palette and must add nothing to the
        // list.
        buildTree(f.s().PaletteDir, {"zeta/3.pal", "Mid/3.pal", "x/", "alpha/3.pal", "mid/3.pal",
                                     "Beta/3.pal", "3.pal"});
        f.s().Search = true;
        f.s().BitmapHeader.PaletteIndex = 3;
        QStringList listed;
        f.host.onChoosePalette = [&](const QStringList& m) {
            listed = m;
            f.s().PalettePath = m.first();
            return true;
        };

        QVERIFY(FindPalette(f.s(), f.host));
        QStringList expected;
        // The empty string stands for the palette folder itself, which comes first. Sorting by
        // character code would put "Beta/" and "Mid/" before "alpha/". "Mid/" and "mid/" are equal
        // when case is ignored, and the capital goes first.
        for (const char* folder : {"", "alpha/", "Beta/", "Mid/", "mid/", "zeta/"})
            expected.append(f.s().PaletteDir + u'/' + folder + "3.pal");
        QCOMPARE(listed, expected);
    }

    // Links among the sub-folders, to the palette folder and to one another, show the same
    // files again: only files of their own are offered.
    void aLinkedSubFolderOffersNoFileTwice()
    {
        FinderFixture f;
        buildTree(f.s().PaletteDir, {"12.pal", "night/12.pal"});
        // The targets are relative to the folder holding the links, so "here" leads back to the
        // palette folder and "dark" to "night". Following them blindly would offer four paths for
        // two files.
        for (const auto& [link, target] : {std::pair{"here", "."}, std::pair{"dark", "night"}})
            QVERIFY(QFile::link(target, f.s().PaletteDir + u'/' + link));
        f.s().Search = true;
        f.s().BitmapHeader.PaletteIndex = 12;
        QStringList offered;
        f.host.onChoosePalette = [&](const QStringList& m) {
            offered = m;
            f.s().PalettePath = m.first();
            return true;
        };

        QVERIFY(FindPalette(f.s(), f.host));
        QCOMPARE(offered.size(), 2);
        QCOMPARE(offered.first(), f.s().PaletteDir + "/12.pal");
        // The second file may be offered through "dark" or through "night", so the resolved paths
        // are compared. The first one must be the plain path.
        QCOMPARE(QFileInfo(offered.last()).canonicalFilePath(),
                 QFileInfo(f.s().PaletteDir + "/night/12.pal").canonicalFilePath());
    }

    // The palette before is loaded again, and the caller learns that none was chosen.
    void closingTheChoiceKeepsThePaletteBefore()
    {
        FinderFixture f;
        // Two files match index 12, so the choice has to come up. "before.pal" matches no index
        // and can only be loaded through the path set below.
        buildTree(f.s().PaletteDir, {"12.pal", "sub/12.pal", "before.pal"});
        f.s().Search = true;
        f.s().BitmapHeader.PaletteIndex = 12;
        f.s().PalettePath = f.s().PaletteDir + "/before.pal";
        // Without a handler nobody picks a palette, which stands for the user closing the choice.
        f.host.onChoosePalette = nullptr;

        const PaletteFound found = FindPalette(f.s(), f.host);
        QVERIFY(!found);
        QCOMPARE(found.problem, QString("no palette chosen"));
        QCOMPARE(f.s().PalettePath, f.s().PaletteDir + "/before.pal");
        QCOMPARE(f.loadedName(), QByteArray("before.pal"));
    }

    void indexZeroTakesTheTemporaryPalette_data()
    {
        QTest::addColumn<bool>("temporaryExists");
        QTest::newRow("written for the last Windows bitmap") << true;
        QTest::newRow("none written yet") << false;
    }
    void indexZeroTakesTheTemporaryPalette()
    {
        QFETCH(bool, temporaryExists);
        FinderFixture f;
        // Files named for index 0 are there on purpose: they must be passed over in both rows. The
        // index is not set here, so the test relies on a fresh state holding 0.
        buildTree(f.s().PaletteDir, {"0.pal", "sub/0.pal"});
        f.s().Search = true;
        if (temporaryExists)
            writeFile(tempPalettePath(f.s()), paletteNamed("temporary"));

        const PaletteFound found = FindPalette(f.s(), f.host);
        QCOMPARE(found.ok, temporaryExists);
        // The problem text combines a short name for the file with the message that the loader
        // showed.
        QCOMPARE(found.problem, temporaryExists ? QString()
                                                : QString("bmp.pal could not be read: The palette "
                                                          "file does not exist."));
        // The path and the label are set even when the file is missing. The label is the first
        // call, and the loader's message box comes last.
        QCOMPARE(f.s().PalettePath, tempPalettePath(f.s()));
        QCOMPARE(f.host.calls.first(), "paletteLabel:" + tempPalettePath(f.s()));
        if (temporaryExists) {
            QCOMPARE(f.loadedName(), QByteArray("temporary"));
        } else {
            QCOMPARE(f.host.calls.last(), QString("messageBox:The palette file does not exist."));
            QVERIFY(f.s().PaletteHeader.isEmpty());
        }
    }
};

QTEST_GUILESS_MAIN(PaletteFinderTest)
#include "palette_finder_test.moc"
