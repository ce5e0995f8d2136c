#include "import_host.h"

#include "engine/palette_file.h"
#include "engine/picture_reader.h"
#include "palette_tools/frmPalSelect.h"
#include "preview/frmPreviewToolbar.h"
#include "preview/show_preview.h"

namespace brantel {

ImportHost::ImportHost(State& runState, Host& program, QWidget& dialog)
    : m_state(runState), m_program(program), m_dialog(dialog)
{}

ImportHost::~ImportHost() = default;

// The choice is made for the run: only the palette chosen goes back into its state. An
// answer given for every picture of the index asks nothing and shows nothing.
bool ImportHost::choosePalette(const QStringList& matches)
{
    if (!m_preview)
        m_preview = std::make_unique<frmPreviewToolbar>(m_shown, *this, &m_dialog);
    m_shown = m_state;
    if (!m_choices.answerFor(m_state.BitmapHeader.PaletteIndex) && openOriginal())
        showInColoursOf(matches.constFirst());
    const bool chosen = frmPalSelect::choose(m_shown, *this, *m_preview, matches, &m_choices);
    m_preview->hide();
    m_state.PalettePath = m_shown.PalettePath;
    return chosen;
}

// The run names the original as its picture. Into a temporary bitmap of its own: the main
// window's preview draws its own again on every resize.
bool ImportHost::openOriginal()
{
    const QString original = m_state.PictureFolder + u'/' + m_state.PictureFile;
    m_shown.AutoPal = false;
    m_shown.PictureFile.clear();
    if (m_state.PictureFile.isEmpty() || !OpenPicture(m_shown, *this, original))
        return false;
    m_shown.TempBitmapPath = m_shown.TempFolder + QStringLiteral("/palette-choice.bmp");
    return true;
}

// The window comes up with the picture drawn, in the colours of the first match.
void ImportHost::showInColoursOf(const QString& palette)
{
    const QString inUse = m_shown.PalettePath;
    m_shown.PalettePath = palette;
    if (LoadPalette(m_shown, *this))
        RewritePreview(m_shown, *this, *m_preview);
    m_shown.PalettePath = inUse;
    m_preview->show();
}

void ImportHost::fitPreviewWindow(int widthPixels, int heightPixels)
{
    m_preview->fitToPicture(widthPixels, heightPixels);
}

} // namespace brantel
