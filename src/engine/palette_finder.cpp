#include "palette_finder.h"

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

} // namespace

// At most one file a folder, named as it is on disk so that the path opens. A sub-folder
// that links to a folder searched already holds no other file: nothing to choose between.
QStringList paletteMatches(const State& s)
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

namespace {

void choosePath(State& s, Host& host, const QStringList& matches)
{
    if (matches.isEmpty())
        s.PalettePath = s.DefaultPalette;
    else if (matches.size() == 1)
        s.PalettePath = matches.first();
    else
        host.choosePalette(matches);
}

// Every Windows bitmap a batch opens rewrites the temporary palette, so the cache never
// answers for that file.
bool loadChosen(State& s, Host& host, PaletteCache* cache)
{
    if (!cache || s.PalettePath == tempPalettePath(s))
        return LoadPalette(s, host);
    return applyPalette(s, host, cache->read(s.PalettePath));
}

} // namespace

bool FindPalette(State& s, Host& host, PaletteCache* cache)
{
    // Index 0 marks a picture that brings its own colours, kept in the temporary palette.
    if (s.BitmapHeader.PaletteIndex == 0)
        s.PalettePath = tempPalettePath(s);
    else
        choosePath(s, host,
                   cache ? cache->matches(s, [&] { return paletteMatches(s); })
                         : paletteMatches(s));
    host.setPaletteLabel(s.PalettePath);
    return loadChosen(s, host, cache);
}

} // namespace brantel
