#include "palette_cache.h"

namespace brantel {

// A look-up is made while the lock is held, so that each is made once however many
// workers ask at the same time; there are few distinct ones in a run.
QStringList PaletteCache::matches(const PaletteSource& source, std::int32_t index)
{
    const QString key =
        source.folder + u'\n' + (source.searchSubfolders ? u'+' : u'-') + QString::number(index);
    const std::lock_guard lock(m_mutex);
    auto known = m_matches.constFind(key);
    if (known == m_matches.cend())
        known = m_matches.insert(key, matchingPaletteFiles(source, index));
    return *known;
}

PaletteRead PaletteCache::read(const QString& path)
{
    const std::lock_guard lock(m_mutex);
    auto known = m_reads.constFind(path);
    if (known == m_reads.cend())
        known = m_reads.insert(path, readPaletteFile(path));
    return *known;
}

} // namespace brantel
