#pragma once
// The texts the engine shows the user, those that more than one window shows, and how a
// failed write is reported.

#include "host.h"
#include "picture_format.h"
#include "platform/whole_file.h"

#include <QCoreApplication>
#include <QString>

namespace brantel::messages {

inline QString tr(const char* text)
{
    return QCoreApplication::translate("Engine", text);
}

inline QString warningTitle()
{
    return tr("Warning!");
}

inline QString paletteTooShort(const QString& path)
{
    return tr("The palette file %1 is not valid: it holds fewer than 1048 bytes.").arg(path);
}
// A palette file whose read failed: there is none, or the system's reason.
inline QString paletteUnreadable(const QString& path, const FileReadResult& file)
{
    if (file.notAFile)
        return tr("The palette file does not exist.");
    return tr("The palette file %1 could not be read: %2.").arg(path, file.reason);
}

// Why a picture of a conversion run was not written in the colours of the picture before.
inline QString noPaletteChosen()
{
    return tr("no palette chosen");
}
inline QString paletteNotRead(const QString& path, const QString& problem)
{
    return tr("%1 could not be read: %2").arg(path.mid(path.lastIndexOf(u'/') + 1), problem);
}

// A palette list that is valid but gives nothing to extract.
inline QString listHoldsNoPalettes(const QString& listFile)
{
    return tr("The palette list file %1 holds no palettes.").arg(listFile);
}

inline QString pictureMissing()
{
    return tr("The file you seleted to be opened does not exist.");
}
inline QString pictureUnreadable(const QString& path, const QString& reason)
{
    return tr("The file %1 could not be read: %2.").arg(path, reason);
}
// Why a bitmap written from its picture's file failed when that file could not be read.
inline QString sourceUnreadable(const QString& reason)
{
    return tr("the picture it is made from could not be read (%1)").arg(reason);
}
inline QString askOpenWindowsBitmap()
{
    return tr("This file is a standard bitmap file.") + QStringLiteral("\r\n") +
           tr("Are you sure you want to open it.");
}
inline QString windowsBitmapDeclined()
{
    return tr("This file is a standard bitmap file, and it was not opened.");
}
inline QString notValidBitmap()
{
    return tr("This file is not a valid bitmap file.");
}
inline QString pictureProblem(PictureProblem problem)
{
    switch (problem) {
    case PictureProblem::TooShort:
        return tr("This file is not a valid bitmap file: it ends before all of its "
                  "picture data.");
    case PictureProblem::BadDimensions:
        return tr("This file is not a valid bitmap file: its width and height must be "
                  "between 1 and 32767 pixels.");
    case PictureProblem::MissingPixels:
        return tr("This file is not a valid bitmap file: it holds fewer pixels than "
                  "its width and height need.");
    case PictureProblem::TooLarge:
        return tr("This file is too large to be converted.");
    case PictureProblem::UnsupportedBitmap:
        return tr("This bitmap file cannot be opened: only bitmaps with a colour table (1, 4 "
                  "or 8 bits per pixel), uncompressed or run-length encoded, can be.");
    case PictureProblem::TrueColourBitmap:
        return tr("This bitmap file cannot be opened: it is a true-colour bitmap (16, 24 or "
                  "32 bits per pixel) without a colour table. Save it as an 8-bit indexed "
                  "picture (256 colours or fewer) and open that.");
    case PictureProblem::RunsPastPicture:
        return tr("This file is not a valid bitmap file: its compressed pixels run past the "
                  "edge of the picture.");
    case PictureProblem::PixelsInsideHeaders:
        return tr("This file is not a valid bitmap file: its pixels would begin inside its "
                  "headers.");
    }
    return notValidBitmap();
}

// The destination folder of a conversion, checked before any file is touched.
inline QString destinationMissing()
{
    return tr("The destination directory does not exist.");
}
// A source folder whose entries cannot be listed.
inline QString folderUnreadable(const QString& folder)
{
    return tr("The folder %1 cannot be read, so its pictures cannot be listed.").arg(folder);
}
inline QString foldersEqual()
{
    return tr("The source and destination directories must be different.");
}
inline QString askContinueWithEqualFolders()
{
    return foldersEqual() + QStringLiteral("\r\n") + tr("Are you sure you want to continue?");
}

// Why a file could not be converted or imported.
inline QString notEnoughMemory()
{
    return tr("there is not enough memory for it");
}

// Why a file made from the picture in memory would not replace that picture's own file.
inline QString isThePictureItself()
{
    return tr("it is the picture it is made from");
}

// Why a run does not write a file: through a link or under another name, it is one of the
// files the run reads.
inline QString isAnInput(const QString& input)
{
    return tr("it is %1, which this run reads").arg(input);
}

inline QString fileNotWritten(const FileWriteResult& failure)
{
    return tr("The file %1 could not be written: %2.").arg(failure.path, failure.reason);
}

inline QString folderNotMade(const FileWriteResult& failure)
{
    return tr("The folder %1 could not be made: %2.").arg(failure.path, failure.reason);
}

inline void reportWriteFailure(Host& host, const FileWriteResult& failure)
{
    host.messageBox(fileNotWritten(failure), warningTitle(), MessageButtons::Ok,
                    MessageIcon::Critical);
}
inline void reportFolderFailure(Host& host, const FileWriteResult& failure)
{
    host.messageBox(folderNotMade(failure), warningTitle(), MessageButtons::Ok,
                    MessageIcon::Critical);
}

} // namespace brantel::messages
