#pragma once
// The folders the program starts from when no settings say otherwise.

#include <QString>

namespace brantel {

struct ProgramFolders {
    QString program;     // data/, readme.txt, the demo pictures
    QString gameDefault; // where the game installs itself when nobody changes it
    QString destination; // the default conversion target, one the user may write to

    QString readme() const { return program + QStringLiteral("/readme.txt"); }
    QString data() const { return program + QStringLiteral("/data"); }
    // The palette the program starts with when no setting names one.
    QString basePalette() const { return data() + QStringLiteral("/base.pal"); }
};

// The program folder is the executable's own folder when data/ lies beside it (the build,
// or a copied program folder); an installed program keeps it in its data folder, found
// relative to the executable so that a moved installation still finds it. An installed
// data folder belongs to the system, so conversions go to the user's pictures folder.
ProgramFolders programFoldersFor(const QString& executableFolder, const QString& home,
                                 const QString& pictures);

// The folders of this executable and this user. The game's default folder is the one
// inside the default Wine prefix, since its Windows drive cannot exist here.
ProgramFolders programFolders();

} // namespace brantel
