#pragma once
// The folders the program starts from when no settings say otherwise.

#include <QString>

namespace brantel {

struct ProgramFolders {
    QString program;     // the executable's folder: data/, readme.txt, the demo pictures
    QString gameDefault; // where the game installs itself when nobody changes it

    QString readme() const { return program + QStringLiteral("/readme.txt"); }
};

// The game's default folder inside the default Wine prefix, since its Windows drive
// cannot exist here.
ProgramFolders programFolders();

} // namespace brantel
