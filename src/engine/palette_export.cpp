/*
 * Holds one table of the formats a palette can be written in, each with its encoding function, and
 * searches it by key or by the extension of a typed name. A caller picks an entry and calls its
 * encode with a PaletteExport. Three formats share .pal, so the order of the table decides which
 * of them the extension stands for.
 */
#include "palette_export.h"

#include "messages.h"
#include "palette_binary_formats.h"
#include "palette_file.h"
#include "palette_text_formats.h"

namespace brantel {

namespace {

// The extensions a format's files are given: its own, and .txt for JASC-PAL text.
bool writtenWith(const PaletteExportFormat& format, const QString& extension)
{
    return extension.compare(format.extension, Qt::CaseInsensitive) == 0 ||
           (format.key == u"jasc" && extension.compare(u".txt", Qt::CaseInsensitive) == 0);
}

} // namespace

const QList<PaletteExportFormat>& paletteExportFormats()
{
    // Built at the first call and kept until the program ends, so the pointers the look-ups return
    // stay valid.
    static const QList<PaletteExportFormat> formats{
        {QStringLiteral("pal"), messages::tr("Brantel palette file (blue first)"),
         QStringLiteral(".pal"),
         [](const PaletteExport& p) {
             return encodePaletteFile(paletteHeaderForWriting(p.headerRead), p.entries);
         }},
        {QStringLiteral("jasc"), messages::tr("JASC-PAL text"), QStringLiteral(".pal"),
         [](const PaletteExport& p) { return encodeJascPalette(p.entries); }},
        {QStringLiteral("gpl"), messages::tr("GIMP palette"), QStringLiteral(".gpl"),
         [](const PaletteExport& p) {
             return encodeGimpPalette(p.entries, p.name, p.colourNames);
         }},
        {QStringLiteral("act"), messages::tr("Adobe colour table"), QStringLiteral(".act"),
         [](const PaletteExport& p) { return encodeAdobeColourTable(p.entries); }},
        {QStringLiteral("riff"), messages::tr("Microsoft RIFF palette (red first)"),
         QStringLiteral(".pal"),
         [](const PaletteExport& p) { return encodeRiffPalette(p.entries); }},
    };
    return formats;
}

const PaletteExportFormat* paletteExportFormat(const QString& key)
{
    for (const PaletteExportFormat& format : paletteExportFormats()) {
        // Letter case counts here, unlike in extensions: "PAL" finds nothing.
        if (format.key == key)
            return &format;
    }
    return nullptr;
}

const PaletteExportFormat* formatNamedOtherwise(const QString& fileName,
                                                const PaletteExportFormat& chosen)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // A dot with a slash after it belongs to a folder: "my.files/sky" has no extension.
    if (dot < 0 || fileName.indexOf(u'/', dot) >= 0)
        return nullptr;
    const QString extension = fileName.sliced(dot);
    // Tested before the search, so that .pal typed for the RIFF format is not taken for the
    // program's own file.
    if (writtenWith(chosen, extension))
        return nullptr;
    for (const PaletteExportFormat& format : paletteExportFormats()) {
        if (writtenWith(format, extension))
            return &format; // the first of the .pal formats is this program's own
    }
    return nullptr;
}

} // namespace brantel
