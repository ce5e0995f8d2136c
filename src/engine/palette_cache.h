#pragma once
// The palette look-up of a batch, done once for each palette index: which files match
// it and what each palette file holds. One cache serves every worker of a run.

#include "palette_file.h"
#include "palette_policy.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <mutex>

namespace brantel {

class PaletteCache {
public:
    // The palette files that match the palette index in the source's palette folder (and its
    // sub-folders, when searching), looked up the first time.
    QStringList matches(const PaletteSource& source, std::int32_t index);
    PaletteRead read(const QString& path);

private:
    std::mutex m_mutex;
    QHash<QString, QStringList> m_matches; // by palette folder, search flag and index
    QHash<QString, PaletteRead> m_reads;   // by path
};

} // namespace brantel
