// Saving every palette of a list: which palette each index ends with, and which repeat.

#include "engine/list_palette_indices.h"

#include <QtTest>

using namespace brantel;

namespace {

// Palettes bearing these indices; entry 0 of each holds its position in the list.
QList<ListPalette> palettesWithIndices(const QList<std::int32_t>& indices)
{
    QList<ListPalette> palettes;
    for (const std::int32_t index : indices) {
        ListPalette palette;
        palette.Index = index;
        // The size before appending is the position: 0 for the first palette. One byte holds it,
        // so lists must stay within 256 palettes.
        palette.Entries[0].Red = std::uint8_t(palettes.size());
        palettes.append(palette);
    }
    return palettes;
}

} // namespace

// Builds lists of palettes that differ in index and position, then checks the two functions
// against each other: lastPaletteOfEachIndex gives the palettes that survive a save,
// repeatedIndices the indices that occurred more than once. The position kept in entry 0 tells
// palettes of the same index apart.
class ListPaletteIndicesTest : public QObject {
    Q_OBJECT

private slots:
    void theLaterPaletteOfAnIndexWins_data()
    {
        QTest::addColumn<QList<std::int32_t>>("indices");
        QTest::addColumn<QList<std::int32_t>>("keptIndices");
        QTest::addColumn<QList<int>>("keptPositions");
        QTest::addColumn<QList<std::int32_t>>("repeated");
        QTest::newRow("all different")
            << QList<std::int32_t>{12, -1, 0} << QList<std::int32_t>{12, -1, 0}
            << QList<int>{0, 1, 2} << QList<std::int32_t>{};
        // Index 5 stands at positions 0, 2 and 5, index 7 at 1 and 4, index 9 at 3. The last
        // positions are 3, 4 and 5, which gives the order 9, 7, 5. Each repeated index is reported
        // once, however often it occurs.
        QTest::newRow("repeats") << QList<std::int32_t>{5, 7, 5, 9, 7, 5}
                                 << QList<std::int32_t>{9, 7, 5} << QList<int>{3, 4, 5}
                                 << QList<std::int32_t>{5, 7};
        QTest::newRow("empty") << QList<std::int32_t>{} << QList<std::int32_t>{} << QList<int>{}
                               << QList<std::int32_t>{};
    }
    void theLaterPaletteOfAnIndexWins()
    {
        QFETCH(QList<std::int32_t>, indices);
        QFETCH(QList<std::int32_t>, keptIndices);
        QFETCH(QList<int>, keptPositions);
        QFETCH(QList<std::int32_t>, repeated);
        const QList<ListPalette> palettes = palettesWithIndices(indices);
        QList<std::int32_t> gotIndices;
        QList<int> gotPositions;
        for (const ListPalette& palette : lastPaletteOfEachIndex(palettes)) {
            gotIndices.append(palette.Index);
            // Comparing indices alone could not show whether the earlier or the later palette was
            // kept.
            gotPositions.append(palette.Entries[0].Red);
        }
        QCOMPARE(gotIndices, keptIndices);
        QCOMPARE(gotPositions, keptPositions);
        QCOMPARE(repeatedIndices(palettes), repeated);
    }
};

QTEST_GUILESS_MAIN(ListPaletteIndicesTest)
#include "list_palette_indices_test.moc"
