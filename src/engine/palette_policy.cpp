/*
 * Decides which palette file colours a picture and words the reason for the user. choosePalette
 * tries its cases in a fixed order, and the first that fits settles the matter; folders are looked
 * through only when none of the early cases does, and the chooseAmong callback runs only for
 * several matches. The PaletteChoice carries the index, position and counts along, so
 * paletteReasonText needs no second look-up. The chosen file is not opened here, so loading it can
 * still fail.
 */
#include "palette_policy.h"

#include "messages.h"
#include "palette_cache.h"
#include "palette_file.h"
#include "platform/folder_listing.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace brantel {

namespace {

// By name with letter case ignored; names that differ only in case keep one order too.
bool comesBefore(const QString& a, const QString& b)
{
    // "apple" comes before "Banana", which a plain comparison would turn round. "Night" and
    // "night" fold to the same name, so the plain comparison decides and puts "Night" first.
    const int folded = QString::compare(a, b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a < b;
}

// The palette folder first, then (when searching) its visible sub-folders by name. Paths
// are composed as given: a folder ending in "/" doubles the separator.
QStringList foldersToSearch(const PaletteSource& source)
{
    const QString paletteFolder = source.folder + u'/';
    QStringList folders{paletteFolder};
    if (source.searchSubfolders) {
        QStringList names = subFolderNames(paletteFolder);
        std::sort(names.begin(), names.end(), comesBefore);
        for (const QString& name : names)
            folders.append(paletteFolder + name + u'/');
    }
    return folders;
}

// The one match, and the folder below the palette folder that holds it.
PaletteChoice matched(const PaletteSource& source, const QString& path, std::int32_t index)
{
    // Relies on the path being composed by foldersToSearch from the same source. For the folder
    // "pal" and the path "pal/night/12.pal" the start is 4 and the length 10 - 4 = 6, giving
    // "night/"; for "pal/12.pal" the length is 0 and the result empty.
    const qsizetype folderStart = source.folder.size() + 1;
    return {.path = path,
            .reason = PaletteChoice::Reason::Matched,
            .index = index,
            .matchFolder = path.mid(folderStart, path.lastIndexOf(u'/') + 1 - folderStart)};
}

std::variant<PaletteChoice, QString> chosenAmong(const QStringList& matches, std::int32_t index,
                                                 const ChooseAmong& chooseAmong)
{
    const std::optional<QString> taken = chooseAmong(matches);
    if (!taken)
        return messages::tr("No palette was chosen among the %1 files for palette index %2.")
            .arg(matches.size())
            .arg(index);
    // The answer is compared as an exact string, so the callback has to return a match just as it
    // was handed over. Any other path counts as the default palette: indexOf gives -1, and
    // position becomes 0. The second match gives 1, and so position 2.
    const qsizetype position = matches.indexOf(*taken);
    return PaletteChoice{.path = *taken,
                         .reason = position < 0 ? PaletteChoice::Reason::DefaultOverSeveral
                                                : PaletteChoice::Reason::OneOfSeveral,
                         .index = index,
                         .position = position + 1,
                         .matchCount = matches.size()};
}

} // namespace

QStringList matchingPaletteFiles(const PaletteSource& source, std::int32_t index)
{
    const QString name = paletteFileName(index);
    QStringList matches;
    QSet<QString> filesMatched;
    for (const QString& folder : foldersToSearch(source)) {
        const QString found = NamesIgnoringCase(folder).find(name);
        if (found.isEmpty())
            continue;
        // The canonical path resolves links and serves only to spot a file seen before; the
        // earlier folder keeps it. What is returned is the composed path, since matched() cuts the
        // palette folder off its front.
        const QString file = QFileInfo(folder + found).canonicalFilePath();
        if (!filesMatched.contains(file)) {
            filesMatched.insert(file);
            matches.append(folder + found);
        }
    }
    return matches;
}

std::variant<PaletteChoice, QString> choosePalette(const PaletteSource& source, std::int32_t index,
                                                   bool isWindowsBitmap,
                                                   const ChooseAmong& chooseAmong,
                                                   PaletteCache* cache)
{
    using Reason = PaletteChoice::Reason;
    if (isWindowsBitmap)
        return PaletteChoice{source.indexZeroFile, Reason::OwnColours, index};
    // Stands before the test for index 0, so without a folder even a picture of index 0 takes the
    // given file, and indexZeroFile is not considered.
    if (source.folder.isEmpty())
        return PaletteChoice{source.file, Reason::Given, index};
    // Index 0 is settled before the look-up, so a "0.pal" in the palette folder is never chosen by
    // index.
    if (index == 0)
        return source.indexZeroFile.isEmpty()
                   ? PaletteChoice{source.file, Reason::IndexZero, index}
                   : PaletteChoice{source.indexZeroFile, Reason::IndexZeroKeptColours, index};
    const QStringList matches =
        cache ? cache->matches(source, index) : matchingPaletteFiles(source, index);
    if (matches.isEmpty())
        return PaletteChoice{source.file, Reason::NoMatch, index};
    if (matches.size() == 1)
        return matched(source, matches.first(), index);
    return chosenAmong(matches, index, chooseAmong);
}

QString paletteReasonText(const PaletteChoice& c)
{
    using Reason = PaletteChoice::Reason;
    switch (c.reason) {
    case Reason::Given:
        return messages::tr("no palette folder, so the palette given");
    // The folder name is filled in after the index, so a "%1" within it stays as it is.
    case Reason::Matched:
        return c.matchFolder.isEmpty()
                   ? messages::tr("matched palette index %1 in the palette folder").arg(c.index)
                   : messages::tr("matched palette index %1 in %2").arg(c.index).arg(c.matchFolder);
    case Reason::OneOfSeveral:
        // Position 1 alone does not tell whether somebody picked the file, so only later positions
        // say "as chosen": position 2 of 3 for index 12 reads "file 2 of the 3 for index 12, as
        // chosen".
        return c.position == 1 ? messages::tr("the first of %1 files for index %2")
                                     .arg(c.matchCount)
                                     .arg(c.index)
                               : messages::tr("file %1 of the %2 for index %3, as chosen")
                                     .arg(c.position)
                                     .arg(c.matchCount)
                                     .arg(c.index);
    case Reason::DefaultOverSeveral:
        return messages::tr("the default palette, chosen over %1 files for index %2")
            .arg(c.matchCount)
            .arg(c.index);
    case Reason::NoMatch:
        return messages::tr("no file for index %1, so the default palette").arg(c.index);
    case Reason::IndexZero:
        return messages::tr("palette index 0, so the default palette");
    case Reason::IndexZeroKeptColours:
        return messages::tr("palette index 0, so the colours of the last Windows bitmap opened");
    case Reason::OwnColours:
        return messages::tr("a Windows bitmap's own colours");
    }
    // Every reason returns above; only a value outside the enum gets here and gives an empty text.
    return {};
}

} // namespace brantel
