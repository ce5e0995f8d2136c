/*
 * Computes the enabled commands after each event as plain values, without touching a widget. A
 * field left out of a braced result is false, so every return names just the commands that may
 * stay on.
 */
#include "command_states.h"

namespace brantel {

CommandStates afterClick(const SelectionFacts& facts)
{
    if (facts.selected > 1)
        return {.batch = true};
    // Whether the open picture is a Windows bitmap matters only when it is the one selected;
    // another picture gets convert regardless.
    if (facts.selected == 1 && facts.currentIsOpenPicture)
        return {.convert = !facts.openIsWindowsBitmap, .info = true};
    if (facts.selected == 1)
        return {
            .previewButton = facts.showPreview, .previewMenu = facts.showPreview, .convert = true};
    return {};
}

CommandStates afterPreview(CommandStates before, bool openIsWindowsBitmap)
{
    return {.convert = before.convert && !openIsWindowsBitmap, .batch = before.batch, .info = true};
}

CommandStates afterConversion(CommandStates before)
{
    return {.info = before.info};
}

CommandStates withPreviewButton(CommandStates before, bool enabled)
{
    before.previewButton = enabled;
    return before;
}

} // namespace brantel
