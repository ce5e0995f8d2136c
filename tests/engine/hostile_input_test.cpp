// Damaged and hostile picture files: every one is refused with a message, nothing is read
// past its end, nothing large is allocated for it, and the picture in memory stays as it was.

#include "engine/picture_reader.h"
#include "support/engine_fixture.h"
#include "support/picture_bytes.h"

#include <QtEndian>
#include <QtTest>

#include <csignal>
#include <functional>
#include <new>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// Gives OpenPicture files that are cut short or declare more than they hold, and checks that it
// refuses them and keeps the picture already open. openGoodPicture must run before
// verifyRefusedAndUnchanged, which compares the record with that picture's values. The rows of
// false declarations are used again in a forked child with little address space, where a large
// allocation ends the child. The address sanitizer rules that run out, so the macro set here makes
// the test skip it.
#define BRANTEL_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// __has_feature is asked in an inner #if because a compiler without it could not parse the call,
// even behind a defined() in the same condition.
#define BRANTEL_ADDRESS_SANITIZER 1
#endif
#endif

using namespace brantel;
using namespace brantel::testing;

namespace {

// The file is taken by value, so the patch goes into a copy and shared constants such as
// kGoodBitmap keep their bytes. The four bytes at `offset` must lie within the array.
QByteArray withField32(QByteArray file, int offset, std::int32_t value)
{
    qToLittleEndian(value, file.data() + offset);
    return file;
}

// A picture read before the hostile one, to show that it stays in memory.
void openGoodPicture(EngineFixture& f)
{
    writeFile(f.path("good.bmp"), vantorFile(4, 2, bytesOf({1, 2, 3, 4, 5, 6, 7, 8}), 9));
    QVERIFY(OpenPicture(f.s(), f.host, f.path("good.bmp")));
    // Emptied so that a message found later belongs to the hostile file.
    f.host.messages.clear();
}

// A failing QVERIFY or QCOMPARE returns from this function only, not from its caller. A caller
// that goes on afterwards has to ask QTest::currentTestFailed(), as the truncation loop does.
void verifyRefusedAndUnchanged(EngineFixture& f, const QByteArray& file)
{
    writeFile(f.path("bad.bmp"), file);
    QVERIFY(!OpenPicture(f.s(), f.host, f.path("bad.bmp")));
    QCOMPARE(f.host.messages.last().title, QString("Warning!"));
    QCOMPARE(f.host.messages.last().icon, MessageIcon::Critical);
    const PictureRecord& r = f.s().BitmapHeader;
    QCOMPARE(f.s().PictureFile, QString("good.bmp"));
    QCOMPARE(r.biWidth, 4);
    QCOMPARE(r.biHeight, 2);
    QCOMPARE(r.PaletteIndex, 9);
    // The record keeps one zero byte after the eight pixels.
    QCOMPARE(r.PixelData, bytesOf({1, 2, 3, 4, 5, 6, 7, 8, 0}));
    QVERIFY(!f.s().IsWindowsBitmap);
    // A refusal must also end the busy state it began, or the depth would stay above 0.
    QCOMPARE(f.host.busyDepth, 0);
}

// The address space the process holds now.
qint64 addressSpaceInUse()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/statm");
    // The first field of statm is the total size in pages. Multiplied by the page size it is in
    // bytes, the unit RLIMIT_AS takes.
    return statm.readLine().split(' ').first().toLongLong() * sysconf(_SC_PAGESIZE);
}

// Runs `work` in a child process that cannot take more than `headroom` bytes of address
// space beyond what it starts with. True when `work` returned true there: an allocation
// beyond the limit ends the child instead.
bool holdsWithin(qint64 headroom, const std::function<bool()>& work)
{
    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGABRT, SIG_DFL); // not the test runner's handler, made for its parent
        // Measured after the fork, so the headroom counts from what the child itself holds.
        const auto limit = rlim_t(addressSpaceInUse() + headroom);
        const rlimit small{limit, limit};
        try {
            // _exit leaves without running the exit handlers and static destructors inherited from
            // the parent. The exit code carries the answer: 0 for true, 1 for false or a limit
            // that could not be set, 2 for a failed allocation.
            _exit(setrlimit(RLIMIT_AS, &small) == 0 && work() ? 0 : 1);
        } catch (const std::bad_alloc&) {
            _exit(2);
        }
    }
    int status = 0;
    // If fork failed, the first test ends the expression before waitpid is called. A child ended
    // by a signal fails WIFEXITED, so both cases count as false.
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// Far below what the hostile files declare (1 to 2 GB), far above what a refusal needs.
constexpr qint64 kHeadroom = 64 << 20;

// Rows of 30 pixels are padded to 32 bytes, so ten rows take 320.
const QByteArray kGoodVantor = vantorFile(30, 10, QByteArray(320, 'p'));
const QByteArray kGoodBitmap = windowsBitmapFile({.width = 3, .height = 2}, QByteArray(8, 'q'));

} // namespace

class HostileInputTest : public QObject {
    Q_OBJECT

private slots:
    void everyTruncationIsRefused_data()
    {
        QTest::addColumn<QByteArray>("whole");
        QTest::newRow("game picture") << kGoodVantor;
        QTest::newRow("Windows bitmap") << kGoodBitmap;
    }
    void everyTruncationIsRefused()
    {
        QFETCH(QByteArray, whole);
        EngineFixture f;
        openGoodPicture(f);
        // Runs from an empty file to one that lacks only its last byte. The full length is left
        // out, since that file is whole.
        for (int length = 0; length < whole.size(); ++length) {
            verifyRefusedAndUnchanged(f, whole.first(length));
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QString("accepted a file cut at %1 bytes").arg(length)));
        }
    }

    void declarationsBeyondTheFileAreRefused_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("reason");
        // Four rows of four pixels need no padding, so 16 bytes are exactly enough. The rows below
        // patch its width at offset 20, its height at 24 and its stored size at 40; in a Windows
        // bitmap the stored size is at 34.
        const QByteArray small = vantorFile(4, 4, QByteArray(16, 'p'));
        QTest::newRow("stored size 2,000,000,000 in a 100-byte file")
            << withField32(small, 40, 2'000'000'000) << "ends before";
        QTest::newRow("negative stored size") << withField32(small, 40, -1) << "fewer pixels";
        QTest::newRow("fewer stored bytes than width x height")
            << vantorFile(100, 100, QByteArray(16, 'p')) << "fewer pixels";
        QTest::newRow("a 68-byte file claiming 32767 x 32767")
            << vantorFileDeclaring(32767, 32767, 0, {}) << "fewer pixels";
        QTest::newRow("width 0") << withField32(small, 20, 0) << "between 1 and 32767";
        QTest::newRow("negative height") << withField32(small, 24, -4) << "between 1 and 32767";
        QTest::newRow("width 32768") << withField32(small, 20, 32768) << "between 1 and 32767";
        QTest::newRow("height 0 with pixels stored")
            << withField32(small, 24, 0) << "between 1 and 32767";
        QTest::newRow("bitmap size image far past the end")
            << withField32(kGoodBitmap, 34, 1'900'000'000) << "ends before";
        // Two rows of 3 pixels padded to 4 bytes need 8, so 7 is the largest size that is too
        // small.
        QTest::newRow("bitmap size image smaller than its rows")
            << withField32(kGoodBitmap, 34, 7) << "fewer pixels";
        QTest::newRow("bitmap 24 bits per pixel")
            << windowsBitmapFile({.bitCount = 24}, QByteArray(8, 'q'))
            << "Save it as an 8-bit indexed picture";
        QTest::newRow("bitmap compressed, without the end of its picture")
            << windowsBitmapFile({.compression = 1}, QByteArray(8, 'q')) << "ends before";
        // Three end-of-line codes move past both rows of the picture before the run {3, 1} tries
        // to draw, and that run is what gets refused.
        QTest::newRow("bitmap compressed, its runs past the last row")
            << windowsBitmapFile({.compression = 1}, bytesOf({0, 0, 0, 0, 0, 0, 3, 1, 0, 1}))
            << "past the edge";
        QTest::newRow("bitmap 2 bits per pixel")
            << windowsBitmapFile({.bitCount = 2}, QByteArray(8, 'q')) << "with a colour table";
        // Eight bytes hold at most four runs of up to 255 pixels, 1,020 in all, against
        // 1,073,676,289 declared.
        QTest::newRow("bitmap run-length encoded, 32767 x 32767 in 8 bytes")
            << windowsBitmapFile({.width = 32767, .height = 32767, .compression = 1},
                                 QByteArray(8, 'q'))
            << "fewer pixels";
        QTest::newRow("bitmap width 0")
            << windowsBitmapFile({.width = 0}, QByteArray(8, 'q')) << "between 1 and 32767";
        QTest::newRow("bitmap height 0")
            << windowsBitmapFile({.height = 0}, QByteArray(8, 'q')) << "between 1 and 32767";
    }
    void declarationsBeyondTheFileAreRefused()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, reason);
        EngineFixture f;
        openGoodPicture(f);
        verifyRefusedAndUnchanged(f, file);
        QVERIFY2(f.host.messages.last().text.contains(reason),
                 qPrintable(f.host.messages.last().text));
    }

    // Qt finds a test's rows by the _data suffix, so forwarding here gives both tests the same
    // files.
    void refusalsAllocateLittle_data() { declarationsBeyondTheFileAreRefused_data(); }
    void refusalsAllocateLittle()
    {
#ifdef BRANTEL_ADDRESS_SANITIZER
        QSKIP("The address sanitizer's shadow memory leaves no room for an address space limit.");
#endif
        QFETCH(QByteArray, file);
        EngineFixture f;
        writeFile(f.path("bad.bmp"), file);
        // The limit holds: a large allocation does end the child.
        QVERIFY(!holdsWithin(kHeadroom, [] { return QByteArray(kHeadroom * 4, 'x').size() > 0; }));
        // The file is written before the fork, so the child finds it. What OpenPicture changes in
        // `f` happens in the child's copy, and only the exit code comes back.
        QVERIFY(
            holdsWithin(kHeadroom, [&] { return !OpenPicture(f.s(), f.host, f.path("bad.bmp")); }));
    }

    void missingPaddingAfterTheLastRowIsNotMissingPixels()
    {
        EngineFixture f;
        // Nine padded rows and the bare last one take 9 * 32 + 30 = 318 bytes, the least that
        // still holds each pixel.
        writeFile(f.path("p.bmp"), vantorFile(30, 10, QByteArray(318, 'p')));
        QVERIFY(OpenPicture(f.s(), f.host, f.path("p.bmp")));
        QCOMPARE(f.s().BitmapHeader.biSizeImage, 318);
    }
};

QTEST_GUILESS_MAIN(HostileInputTest)
#include "hostile_input_test.moc"
