#pragma once
// Which of the main window's commands can be chosen, and how each event changes that. Each
// command's button and menu item go together, but for the Preview button, which Show Preview
// window also sets on its own.

#include <QtGlobal>

namespace brantel {

struct CommandStates {
    bool previewButton = false;
    bool previewMenu = false;
    bool convert = false;
    bool batch = false;
    bool info = false;

    friend bool operator==(const CommandStates&, const CommandStates&) = default;
};

// What a click in the picture list decides by.
struct SelectionFacts {
    qsizetype selected = 0;
    bool currentIsOpenPicture = false; // the one picture selected is the one in memory
    bool openIsWindowsBitmap = false;
    bool showPreview = false;
};

// A Windows bitmap is converted only by a batch.
CommandStates afterClick(const SelectionFacts& facts);
// The current picture is in memory and on show.
CommandStates afterPreview(CommandStates before, bool openIsWindowsBitmap);
// A run leaves no picture known to be in memory: preview and convert wait for a click.
CommandStates afterConversion(CommandStates before);
// Show Preview window sets its button alone.
CommandStates withPreviewButton(CommandStates before, bool enabled);

} // namespace brantel
