/*
 * Supplies the default bitmap question, where every answer but Yes counts as a refusal.
 */
#include "host.h"

#include "messages.h"

namespace brantel {

bool Host::confirmOpenWindowsBitmap()
{
    return messageBox(messages::askOpenWindowsBitmap(), {}, MessageButtons::YesNo,
                      MessageIcon::Information) == MessageAnswer::Yes;
}

} // namespace brantel
