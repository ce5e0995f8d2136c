#include "temp_folder.h"

#include <QDir>

namespace brantel {

PrivateTempFolder::PrivateTempFolder() : m_dir(QDir::tempPath() + QStringLiteral("/brantel-XXXXXX"))
{}

} // namespace brantel
