#pragma once
// A host for benchmarks: no windows, messages to stderr, no conversion dialog.

#include "engine/host.h"

#include <cstdio>

namespace brantel {

class BenchHost : public Host {
public:
    MessageAnswer messageBox(const QString& text, const QString&, MessageButtons,
                             MessageIcon) override
    {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        return MessageAnswer::Ok;
    }
    void setBusy(bool) override {}
    ProgressSink* conversionProgress() override { return nullptr; }
    void updatePaletteWindow() override {}
    void fitPreviewWindow(int, int) override {}
    void setPaletteLabel(const QString&) override {}
    bool choosePalette(const QStringList&) override { return true; }
};

} // namespace brantel
