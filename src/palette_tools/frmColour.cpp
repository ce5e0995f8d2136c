/*
 * Builds the palette editor's dialog and turns its boxes and buttons into views of EditPalette or
 * changes to it. The index box decides the entry shown: its change handling fills the three colour
 * boxes, whose own change handling paints the Current swatch and rewrites the hex box. Typed
 * colours stay in the boxes until Set New Colour; that command, Invert All Colours and Load
 * Palette each build a whole new palette and pass it to change(), which records the step.
 * m_namedFile carries the file loaded or saved to OK, which works from that file and not from
 * EditPalette.
 */
#include "frmColour.h"

#include "dialogs/browse_dialogs.h"
#include "engine/colour_text.h"
#include "engine/messages.h"
#include "engine/number_reading.h"
#include "engine/palette_colours.h"
#include "engine/palette_file.h"
#include "engine/palette_usage.h"
#include "frmPalExtract.h"
#include "platform/fixed_dialog.h"
#include "platform/twips.h"
#include "preview/show_preview.h"
#include "ui_frmColour.h"

#include <variant>

namespace brantel {

namespace {

// At 15 twips per pixel a side is 975 / 15 = 65 pixels.
constexpr int kSwatchTwips = 975;

void paint(QLabel* swatch, std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    // The Window colour shows because the constructor makes the swatches fill their background.
    QPalette colours = swatch->palette();
    colours.setColor(QPalette::Window, QColor(red, green, blue));
    swatch->setPalette(colours);
}

// The byte result keeps an index within 0..255 whatever the text, so entries are addressed without
// a bounds check.
std::uint8_t valueOf(const QLineEdit* box)
{
    return readByteValue(box->text());
}

void showBoxNumber(QLineEdit* box)
{
    // A box that already shows its number is left alone, since setText would move the cursor and
    // drop the box's own undo history.
    const QString number = QString::number(valueOf(box));
    if (box->text() != number)
        box->setText(number);
}

} // namespace

frmColour::frmColour(State& s, Host& host, frmPreviewToolbar& preview, BrowseDialogs& browse,
                     QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::frmColour>()), m_state(s), m_host(host),
      m_preview(preview), m_browse(browse)
{
    m_ui->setupUi(this);
    const TwipsPerPixel twips = screenTwipsPerPixel();
    for (QLabel* swatch : {m_ui->lblOrginal, m_ui->lblCurrent}) {
        swatch->setFixedSize(twipsToPixels(kSwatchTwips, twips.x),
                             twipsToPixels(kSwatchTwips, twips.y));
        swatch->setAutoFillBackground(true);
    }
    m_ui->updIndex->setBuddy(m_ui->txtIndex);
    m_ui->updRed->setBuddy(m_ui->txtRed);
    m_ui->updGreen->setBuddy(m_ui->txtGreen);
    m_ui->updBlue->setBuddy(m_ui->txtBlue);
    setFixedDialogBorder(*this);
    createExchangeDialogs();
    // Must come before createRangeCommands, which puts the undo and redo actions made here into
    // its menu.
    createHistory();
    createRangeCommands();
    connectHandlers();

    // Hatched before showPalette, whose markEntries counts the hatched entries for the usage text.
    if (!m_state.PictureFile.isEmpty())
        m_ui->grid->setHatched(unusedEntries(m_state.BitmapHeader, m_state.IsWindowsBitmap));
    // Called directly and not through change(), so the opening palette is no step to undo.
    // showColour needs the EditPalette filled here.
    showPalette(m_state.PaletteTable);
    showColour(0);
    m_ui->txtIndex->setFocus();
}

// A box with the focus reports leaving it as the window goes: too late to be read.
frmColour::~frmColour()
{
    // m_ui is destroyed before the base class deletes the boxes, so a handler run that late would
    // use a dead pointer. The lambdas are covered too, as they are connected with this as their
    // context.
    for (const QLineEdit* box :
         {m_ui->txtIndex, m_ui->txtRed, m_ui->txtGreen, m_ui->txtBlue, m_ui->txtHex})
        disconnect(box, nullptr, this, nullptr);
}

void frmColour::connectHandlers()
{
    connect(m_ui->grid, &ColourGrid::cellClicked, this, &frmColour::selectCell);
    connect(m_ui->txtIndex, &QLineEdit::textChanged, this, &frmColour::indexTyped);
    for (QLineEdit* box : {m_ui->txtIndex, m_ui->txtRed, m_ui->txtGreen, m_ui->txtBlue})
        connect(box, &QLineEdit::editingFinished, this, [box] { showBoxNumber(box); });
    for (QLineEdit* box : {m_ui->txtRed, m_ui->txtGreen, m_ui->txtBlue})
        connect(box, &QLineEdit::textChanged, this, &frmColour::newColour);
    // textEdited reports typing only, so the setText in showHexColour does not come back into
    // hexTyped.
    connect(m_ui->txtHex, &QLineEdit::textEdited, this, &frmColour::hexTyped);
    connect(m_ui->txtHex, &QLineEdit::editingFinished, this, &frmColour::showHexColour);
    connect(m_ui->cmdNew, &QPushButton::clicked, this, &frmColour::setNewColour);
    connect(m_ui->cmdInvert, &QPushButton::clicked, this, &frmColour::invertColour);
    connect(m_ui->cmdInvertAll, &QPushButton::clicked, this, &frmColour::invertAllColours);
    connect(m_ui->cmdLoad, &QPushButton::clicked, this, &frmColour::loadPalette);
    connect(m_ui->cmdSave, &QPushButton::clicked, this, &frmColour::savePalette);
    connect(m_ui->cmdOK, &QPushButton::clicked, this, &frmColour::makeNamedFileCurrent);
    connect(m_ui->cmdCancel, &QPushButton::clicked, this, &frmColour::reject);
    connect(m_ui->cmdExtract, &QPushButton::clicked, this, &frmColour::extractPalette);
    connect(m_ui->cmdImport, &QPushButton::clicked, this, &frmColour::importPalette);
    connect(m_ui->cmdExport, &QPushButton::clicked, this, &frmColour::exportPalette);
}

void frmColour::showColour(int Index)
{
    const QString number = QString::number(Index);
    // With 0 in the box, showColour(5) sets 5 and textChanged runs indexTyped. A second
    // showColour(5) would set the same text, which emits nothing, hence the direct call.
    if (m_ui->txtIndex->text() != number)
        m_ui->txtIndex->setText(number); // shows the entry through the box's change handling
    else
        indexTyped();
}

// While the user types, the box keeps the text: "3.5" or "&HFF" is typed one key at a
// time. The entry shown is the one the text stands for, and the only one outlined;
// leaving the box shows the number.
void frmColour::indexTyped()
{
    const int index = selectedIndex();
    // extendTo measures from the selected entry, which is this one, so the run shrinks to a single
    // entry.
    extendTo(index);
    showEntry(index);
}

void frmColour::showEntry(int index)
{
    const PaletteEntry& entry = EditPalette[std::size_t(index)];
    paint(m_ui->lblOrginal, entry.Red, entry.Green, entry.Blue);
    paint(m_ui->lblCurrent, entry.Red, entry.Green, entry.Blue);
    // Each setText that alters a box runs newColour: going from 10, 20, 30 to 200, 100, 50, the
    // Current swatch passes through 200, 20, 30 and 200, 100, 30 before it is right.
    m_ui->txtRed->setText(QString::number(entry.Red));
    m_ui->txtGreen->setText(QString::number(entry.Green));
    m_ui->txtBlue->setText(QString::number(entry.Blue));
}

void frmColour::newColour()
{
    paint(m_ui->lblCurrent, valueOf(m_ui->txtRed), valueOf(m_ui->txtGreen), valueOf(m_ui->txtBlue));
    showHexColour();
}

void frmColour::hexTyped(const QString& text)
{
    // Incomplete text gives no colour and leaves the boxes as they are. The colour is read first
    // because each changed box rewrites the hex box through newColour.
    if (const std::optional<PaletteEntry> colour = readHexColour(text)) {
        m_ui->txtRed->setText(QString::number(colour->Red));
        m_ui->txtGreen->setText(QString::number(colour->Green));
        m_ui->txtBlue->setText(QString::number(colour->Blue));
    }
}

void frmColour::showHexColour()
{
    const QString hex =
        hexColourText({valueOf(m_ui->txtRed), valueOf(m_ui->txtGreen), valueOf(m_ui->txtBlue)});
    if (m_ui->txtHex->text() != hex)
        m_ui->txtHex->setText(hex);
}

void frmColour::setNewColour()
{
    const std::size_t index = valueOf(m_ui->txtIndex);
    Palette after = EditPalette;
    after[index] = withColour(after[index], valueOf(m_ui->txtRed), valueOf(m_ui->txtGreen),
                              valueOf(m_ui->txtBlue));
    // The entry is not shown afresh, so the Original swatch keeps the colour it had before this
    // change.
    change(tr("Set New Colour"), after);
}

void frmColour::invertColour()
{
    // Only the boxes change; the palette takes the inverted colour with Set New Colour.
    for (QLineEdit* box : {m_ui->txtRed, m_ui->txtGreen, m_ui->txtBlue})
        box->setText(QString::number(invertedComponent(valueOf(box))));
}

void frmColour::invertAllColours()
{
    Palette after = EditPalette;
    // Qualified because the member function of the same name hides the free one.
    brantel::invertAllColours(after);
    change(tr("Invert All Colours"), after);
}

QString frmColour::choosePaletteFile(const QString& caption)
{
    m_browse.browseFileName(this, caption, m_state.DefaultPalette, QStringLiteral("*.pal"));
    if (m_state.BrowsePath.isEmpty() || m_state.BrowseFile.isEmpty())
        return {};
    return m_state.BrowsePath + u'/' + m_state.BrowseFile;
}

// A file that is missing, short or unreadable is reported and changes nothing.
void frmColour::loadPalette()
{
    const QString path = choosePaletteFile(tr("Load Palette File"));
    if (path.isEmpty())
        return;
    auto read = readPaletteFile(path);
    if (const auto* problem = std::get_if<QString>(&read)) {
        m_host.messageBox(*problem, {}, MessageButtons::Ok, MessageIcon::None);
        return;
    }
    // With the path in the step, Undo also brings back the file named before this load.
    change(tr("Load Palette"), std::get<PaletteFileContents>(read).entries, false, path);
}

void frmColour::savePalette()
{
    const QString chosen = choosePaletteFile(tr("Save File"));
    if (chosen.isEmpty())
        return;
    const FileWriteResult written =
        writePaletteFile(withPaletteExtension(chosen), m_state.PaletteHeader, EditPalette);
    if (!written.ok) {
        messages::reportWriteFailure(m_host, written);
        return;
    }
    // The path written, which can differ from the one chosen by its extension. It is set outside
    // the history, so saving adds no step.
    m_namedFile = written.path;
}

// With no file loaded or saved since the editor opened there is nothing to make
// current, and the palette stays as it was.
void frmColour::makeNamedFileCurrent()
{
    if (!m_namedFile.isEmpty()) {
        // Set before LoadPalette, which is given only the state and the host. Edits made since the
        // last load or save are not passed on.
        m_state.PalettePath = m_namedFile;
        if (LoadPalette(m_state, m_host)) {
            m_host.setPaletteLabel(m_state.PalettePath);
            if (!m_state.PictureFile.isEmpty() && m_state.ShowPrev)
                RewritePreview(m_state, m_host, m_preview);
        }
    }
    accept();
}

void frmColour::extractPalette()
{
    frmPalExtract(m_state, m_host, m_browse, this).exec();
}

} // namespace brantel
