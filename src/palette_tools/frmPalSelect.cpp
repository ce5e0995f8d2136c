/*
 * Asks which of several matching palette files a picture should use and leaves the answer in the
 * shared state's PalettePath. choose is the way in: it first looks for an answer already given in
 * this run, and only without one builds the dialog, fills it and waits. The buttons write
 * PalettePath and accept, while a preview borrows PalettePath and puts it back. choose then stores
 * the outcome for the run if the box for it is ticked.
 */
#include "frmPalSelect.h"

#include "engine/palette_file.h"
#include "platform/twips.h"
#include "platform/window_kinds.h"
#include "preview/show_preview.h"
#include "ui_frmPalSelect.h"

#include <QDir>

namespace brantel {

namespace {

constexpr int kInnerWidthTwips = 7335;
constexpr int kInnerHeightTwips = 2655;

} // namespace

frmPalSelect::frmPalSelect(State& s, Host& host, frmPreviewToolbar& preview)
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::frmPalSelect>()), m_state(s), m_host(host), m_preview(preview)
{
    m_ui->setupUi(this);
    leaveOutMinimiseAndMaximise(*this);
    const TwipsPerPixel twips = screenTwipsPerPixel();
    // The inner size is kept in twips and converted for the screen: at 15 twips per pixel, 7335 by
    // 2655 becomes 489 by 177 pixels.
    setFixedSize(twipsToPixels(kInnerWidthTwips, twips.x),
                 twipsToPixels(kInnerHeightTwips, twips.y));
    connect(m_ui->lstPalette, &QListWidget::itemSelectionChanged, this,
            &frmPalSelect::selectionChanged);
    connect(m_ui->cmdPrev, &QPushButton::clicked, this, &frmPalSelect::previewSelected);
    connect(m_ui->cmdOK, &QPushButton::clicked, this, &frmPalSelect::takeSelected);
    connect(m_ui->cmdDefault, &QPushButton::clicked, this, &frmPalSelect::takeDefault);
}

// Defined here, where the Ui class is complete, so that m_ui can delete it.
frmPalSelect::~frmPalSelect() = default;

bool frmPalSelect::choose(State& s, Host& host, frmPreviewToolbar& preview,
                          const QStringList& matches, RunPaletteChoices* run)
{
    const std::int32_t index = s.BitmapHeader.PaletteIndex;
    // Three cases: no stored answer goes on to the dialog, a stored path is taken as the choice,
    // and a stored empty text repeats an earlier closing, returning false with PalettePath
    // unchanged.
    if (const std::optional<QString> answer = run ? run->answerFor(index) : std::nullopt) {
        if (!answer->isEmpty())
            s.PalettePath = *answer;
        return !answer->isEmpty();
    }
    frmPalSelect dialog(s, host, preview);
    dialog.m_ui->lstPalette->addItems(matches);
    dialog.m_ui->lstPalette->setCurrentRow(0);
    dialog.m_ui->lstPalette->setFocus(); // Enter takes the entry selected
    dialog.showPicture(run != nullptr);
    const bool chosen = dialog.exec() == QDialog::Accepted;
    // Read after exec, when an accepted dialog has already put its choice in PalettePath. A closed
    // one is stored as an empty text, the form tested above.
    if (run && dialog.m_ui->chkEveryPicture->isChecked())
        run->remember(index, chosen ? s.PalettePath : QString());
    return chosen;
}

// The choice is for this picture; the dialog grows by the rows its first size has no room for.
void frmPalSelect::showPicture(bool offerForTheRun)
{
    const std::int32_t index = m_state.BitmapHeader.PaletteIndex;
    m_ui->lblPicture->setText(
        tr("For %1 (palette index %2)")
            .arg(QDir::toNativeSeparators(m_state.PictureFolder + u'/' + m_state.PictureFile))
            .arg(index));
    m_ui->chkEveryPicture->setText(
        tr("&For every picture of palette index %1 in this run").arg(index));
    m_ui->chkEveryPicture->setVisible(offerForTheRun);
    const int spacing = layout()->spacing();
    const QMargins margins = layout()->contentsMargins();
    // The label wraps, so its height depends on the width left between the margins. With a label
    // of 26, a check box of 17 and a spacing of 6, 55 pixels are added.
    int added =
        m_ui->lblPicture->heightForWidth(width() - margins.left() - margins.right()) + spacing;
    if (offerForTheRun)
        added += m_ui->chkEveryPicture->sizeHint().height() + spacing;
    // Adds to the current height, so this must run once per dialog.
    setFixedHeight(height() + added);
}

void frmPalSelect::selectionChanged()
{
    const bool selected = !m_ui->lstPalette->selectedItems().isEmpty();
    m_ui->cmdOK->setEnabled(selected);
    m_ui->cmdPrev->setEnabled(selected);
}

// The palette table keeps the previewed colours; the caller loads the final choice.
void frmPalSelect::previewSelected()
{
    const QString remembered = m_state.PalettePath;
    // LoadPalette is given no path of its own, so the selected one stands in PalettePath for the
    // call. It is put back afterwards, so that closing the dialog still leaves the earlier path.
    m_state.PalettePath = selectedPath();
    LoadPalette(m_state, m_host);
    RewritePreview(m_state, m_host, m_preview);
    m_state.PalettePath = remembered;
}

void frmPalSelect::takeSelected()
{
    m_state.PalettePath = selectedPath();
    accept();
}

void frmPalSelect::takeDefault()
{
    // Needs no selection in the list; a run remembers it like any other path.
    m_state.PalettePath = m_state.DefaultPalette;
    accept();
}

QString frmPalSelect::selectedPath() const
{
    // Requires a selected entry, as constFirst must not be called on an empty list.
    // selectionChanged turns off the two buttons that lead here when nothing is selected.
    return m_ui->lstPalette->selectedItems().constFirst()->text();
}

} // namespace brantel
