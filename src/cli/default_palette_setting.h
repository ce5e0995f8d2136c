#pragma once

#include <QString>

namespace brantel::cli {

// The desktop program's default palette setting.
QString defaultPaletteSetting();

} // namespace brantel::cli
