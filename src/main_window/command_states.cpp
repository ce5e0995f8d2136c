#include "command_states.h"

namespace brantel {

namespace {

CommandStates withPreview(CommandStates states, bool enabled)
{
    states.previewButton = enabled;
    states.previewMenu = enabled;
    return states;
}

} // namespace

CommandStates afterClick(const SelectionFacts& facts)
{
    CommandStates states;
    if (facts.selected > 1) {
        states.batch = true;
    } else if (facts.selected == 1 && facts.currentIsOpenPicture) {
        states.info = true;
        states.convert = !facts.openIsWindowsBitmap;
    } else if (facts.selected == 1) {
        states = withPreview(states, facts.showPreview);
        states.convert = true;
    }
    return states;
}

CommandStates afterPreview(CommandStates before, bool openIsWindowsBitmap)
{
    CommandStates states = withPreview(before, false);
    states.info = true;
    states.convert = before.convert && !openIsWindowsBitmap;
    return states;
}

CommandStates afterConversion(CommandStates before)
{
    CommandStates states = withPreview(before, false);
    states.convert = false;
    states.batch = false;
    return states;
}

CommandStates withPreviewButton(CommandStates before, bool enabled)
{
    before.previewButton = enabled;
    return before;
}

} // namespace brantel
