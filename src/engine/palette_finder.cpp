#include "palette_finder.h"

#include "messages.h"
#include "palette_file.h"
#include "platform/folder_listing.h"

#include <QFileInfo>
#include <QSet>

namespace brantel {

namespace {

// The palette folder first, then (when searching) its visible sub-folders in the file
// system's order. Paths are composed as given: a folder ending in "/" doubles the separator.
QStringList foldersToSearch(const State& s)
{
    const QString paletteFolder = s.PaletteDir + u'/';
    QStringList folders{paletteFolder};
    if (s.Search) {
        for (const QString& name : subFolderNames(paletteFolder))
            folders.append(paletteFolder + name + u'/');
    }
    return folders;
}

// At most one file a folder, named as it is on disk so that the path opens. A sub-folder
// that links to a folder searched already holds no other file: nothing to choose between.
QStringList findMatches(const State& s)
{
    const QString name = paletteFileName(s.BitmapHeader.PaletteIndex);
    QStringList matches;
    QSet<QString> filesMatched;
    for (const QString& folder : foldersToSearch(s)) {
        const QString found = fileNameIgnoringCase(folder, name);
        if (found.isEmpty())
            continue;
        const QString file = QFileInfo(folder + found).canonicalFilePath();
        if (!filesMatched.contains(file)) {
            filesMatched.insert(file);
            matches.append(folder + found);
        }
    }
    return matches;
}

// False when the user closed the choice among several.
bool choosePath(State& s, Host& host, const QStringList& matches)
{
    if (matches.isEmpty())
        s.PalettePath = s.DefaultPalette;
    else if (matches.size() == 1)
        s.PalettePath = matches.first();
    else
        return host.choosePalette(matches);
    return true;
}

// Every Windows bitmap a batch opens rewrites the temporary palette, so the cache never
// answers for that file.
PaletteRead readChosen(const State& s, PaletteCache* cache)
{
    if (!cache || s.PalettePath == tempPalettePath(s))
        return readPaletteFile(s.PalettePath);
    return cache->read(s.PalettePath);
}

} // namespace

// A closed choice still loads the palette before, which a preview in the choice may have
// replaced in the palette table.
PaletteFound FindPalette(State& s, Host& host, PaletteCache* cache)
{
    bool chosen = true;
    // Index 0 marks a picture that brings its own colours, kept in the temporary palette.
    if (s.BitmapHeader.PaletteIndex == 0)
        s.PalettePath = tempPalettePath(s);
    else
        chosen = choosePath(
            s, host, cache ? cache->matches(s, [&] { return findMatches(s); }) : findMatches(s));
    host.setPaletteLabel(s.PalettePath);
    const PaletteRead read = readChosen(s, cache);
    if (!applyPalette(s, host, read))
        return {false, messages::paletteNotRead(s.PalettePath, std::get<QString>(read))};
    if (!chosen)
        return {false, messages::noPaletteChosen()};
    return {true, {}};
}

} // namespace brantel
