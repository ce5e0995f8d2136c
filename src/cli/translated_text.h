#pragma once
// The tool's texts, translated as one context.

#include <QCoreApplication>

namespace brantel::cli {

inline QString tr(const char* text)
{
    return QCoreApplication::translate("brantel-cli", text);
}

} // namespace brantel::cli
