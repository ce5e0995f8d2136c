#include "frmConvert.h"

#include "engine/bitmap_writer.h"
#include "engine/input_guard.h"
#include "engine/messages.h"
#include "engine/palette_cache.h"
#include "engine/picture_reader.h"
#include "frmConvertResults.h"
#include "platform/fixed_dialog.h"
#include "same_folder.h"
#include "ui_frmConvert.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>

namespace brantel {

namespace {

// Often enough for the bars to move smoothly, rarely enough to cost nothing.
constexpr qint64 kPaintIntervalMs = 25;

QStringList pathsIn(const QString& folder, const QStringList& names)
{
    QStringList paths;
    paths.reserve(names.size());
    for (const QString& name : names)
        paths.append(folder + u'/' + name);
    return paths;
}

// Halves go to the even neighbour; the bars run from 0 to 100 whatever the counts say.
int percentOf(std::int32_t count, std::int32_t total)
{
    if (total <= 0)
        return 0;
    const double percent = std::nearbyint(double(count) / double(total) * 100.0);
    return int(std::clamp(percent, 0.0, 100.0));
}

std::int32_t saturatedSum(std::int32_t a, std::int16_t b)
{
    return std::int32_t(std::clamp<std::int64_t>(std::int64_t(a) + b,
                                                 std::numeric_limits<std::int32_t>::min(),
                                                 std::numeric_limits<std::int32_t>::max()));
}

} // namespace

frmConvert::frmConvert(State& s, Host& host, std::function<QString()> sourceFolder,
                       std::function<QString()> destinationFolder, QWidget* parent)
    : QDialog(parent), m_state(s), m_host(host), m_sourceFolder(std::move(sourceFolder)),
      m_destinationFolder(std::move(destinationFolder)), m_ui(std::make_unique<Ui::frmConvert>())
{
    m_ui->setupUi(this);
    setFixedDialogBorder(*this);
    m_ui->cmdNo->setFocus();
    connect(m_ui->cmdYes, &QPushButton::clicked, this, &frmConvert::convertSelection);
    connect(m_ui->cmdNo, &QPushButton::clicked, this, &frmConvert::reject);
    connect(m_ui->cmdCancel, &QPushButton::clicked, this, &frmConvert::cancelAfterThisFile);
}

frmConvert::~frmConvert() = default;

void frmConvert::incOpenProgress(std::int16_t bytesRead)
{
    advance(m_ui->Progress2, bytesRead);
}

void frmConvert::incProgress(std::int16_t bytesWritten)
{
    advance(m_ui->Progress1, bytesWritten);
}

void frmConvert::reject()
{
    if (m_converting)
        cancelAfterThisFile();
    else
        QDialog::reject();
}

// The file in hand is finished, so that none is left half written; the rest are not begun.
void frmConvert::cancelAfterThisFile()
{
    m_cancelled = true;
    m_ui->cmdCancel->setEnabled(false);
}

void frmConvert::convertSelection()
{
    setButtonsEnabled(false);
    const QString source = m_sourceFolder();
    const QString destination = m_destinationFolder();
    m_results.start({});
    if (m_state.SelectedCount <= 0 || canConvertInto(source, destination)) {
        convertAll(source, destination);
        forgetPicture(); // the next preview or conversion reads its file again
        if (m_results.needsList())
            showResults();
    }
    m_ui->lblFile->clear();
    setButtonsEnabled(true);
    accept();
}

// Refused before any file is touched: a run into the source folder would write each
// bitmap over the picture it came from.
bool frmConvert::canConvertInto(const QString& source, const QString& destination)
{
    if (!QFileInfo(destination).isDir()) {
        warn(messages::destinationMissing(), MessageIcon::Critical);
        return false;
    }
    if (isSameFolder(source, destination)) {
        warn(messages::foldersEqual(), MessageIcon::Information);
        return false;
    }
    return true;
}

void frmConvert::convertAll(const QString& source, const QString& destination)
{
    // One hourglass for the whole run: each file's reader and writer would otherwise turn
    // the pointer on and off again, a call to the display each time, which costs more than
    // converting a small picture.
    const BusyPointer busy(m_host);
    // Automatic selection looks each palette index up once for the run; the next run looks
    // again, so that a palette edited in between is read as it is then.
    PaletteCache palettes;
    const QStringList names =
        m_state.SelectedFiles.mid(0, std::max<qsizetype>(m_state.SelectedCount, 0));
    m_results.start(names);
    const InputFiles inputs(pathsIn(source, names));
    m_paletteChoices.forget();
    m_showsMessages = true;
    m_converting = true;
    m_cancelled = false;
    m_ui->cmdCancel->setEnabled(true);
    m_ui->cmdCancel->setFocus();
    holdBarPainting(true);
    for (qsizetype i = 0; i < names.size() && !m_cancelled; ++i) {
        startFile(i);
        const std::optional<QString> failure =
            convertFile(source, destination, names[i], palettes, inputs);
        showPercent(m_ui->Progress2, 0);
        if (failure)
            m_results.failed(i, withHeldMessages(*failure));
        else
            m_results.converted(i, paletteShown(), paletteReasonOf(m_state), withHeldMessages({}));
    }
    holdBarPainting(false);
    m_ui->cmdCancel->setEnabled(false);
    m_converting = false;
}

// The line names the file in hand, and the bars start again for it.
void frmConvert::startFile(qsizetype index)
{
    const QList<FileResult>& files = m_results.files();
    m_ui->lblFile->setText(
        tr("File %1 of %2: %3").arg(index + 1).arg(files.size()).arg(files[index].name));
    m_heldMessages.clear();
    showPercent(m_ui->Progress2, 100);
    showPercent(m_ui->Progress1, 0);
}

// The reason, and after it what the boxes not shown would have said that it does not say.
QString frmConvert::withHeldMessages(const QString& reason) const
{
    QStringList said;
    if (!reason.isEmpty())
        said.append(reason);
    for (const QString& text : m_heldMessages) {
        if (!reason.contains(text))
            said.append(text);
    }
    return said.join(u' ');
}

void frmConvert::showResults()
{
    frmConvertResults list(m_results, this);
    list.exec();
}

std::optional<QString> frmConvert::convertFile(const QString& source, const QString& destination,
                                               const QString& name, PaletteCache& palettes,
                                               const InputFiles& inputs)
{
    const QString target = destination + u'/' + name;
    if (const std::optional<FileWriteResult> refused = refusedAsInput(inputs, target))
        return messages::fileNotWritten(*refused);
    if (!isInMemory(source, name)) {
        if (std::optional<QString> failure = read(source + u'/' + name, palettes)) {
            // Never written under this name; the picture left in memory is read again
            // when it is next wanted.
            forgetPicture();
            return failure;
        }
    }
    ProgressCount = 0;
    const FileWriteResult written = WriteBitmap(m_state, m_host, target);
    if (!written.ok)
        return messages::fileNotWritten(written);
    return std::nullopt;
}

// Why the picture cannot be written, in the words the reader told the user, as a preview
// does. A picture without the palette chosen for it would come out in the colours of the
// picture before: it is not written, and the palette in use stays the current one.
std::optional<QString> frmConvert::read(const QString& path, PaletteCache& palettes)
{
    ProgressCount = 0;
    const QString paletteInUse = m_state.PalettePath;
    const PictureOpenResult opened = OpenPicture(m_state, m_host, path, {.palettes = &palettes});
    if (!opened)
        return opened.problem;
    if (opened.paletteProblem.isEmpty())
        return std::nullopt;
    m_state.PalettePath = paletteInUse;
    m_host.setPaletteLabel(paletteInUse);
    return opened.paletteProblem;
}

// A Windows bitmap is written in the colours it brought.
QString frmConvert::paletteShown() const
{
    return m_state.IsWindowsBitmap ? tr("its own colours")
                                   : QDir::toNativeSeparators(m_state.PalettePath);
}

// A file of the same name in another folder is another picture.
bool frmConvert::isInMemory(const QString& folder, const QString& name) const
{
    return !m_state.PictureFile.isEmpty() && name == m_state.PictureFile &&
           isSameFolder(folder, m_state.PictureFolder);
}

void frmConvert::forgetPicture()
{
    m_state.PictureFile.clear();
    m_state.PictureFolder.clear();
}

void frmConvert::setButtonsEnabled(bool enabled)
{
    m_ui->cmdYes->setEnabled(enabled);
    m_ui->cmdNo->setEnabled(enabled);
}

void frmConvert::warn(const QString& text, MessageIcon icon)
{
    m_host.messageBox(text, messages::warningTitle(), MessageButtons::Ok, icon);
}

void frmConvert::advance(QProgressBar* bar, std::int16_t bytes)
{
    ProgressCount = saturatedSum(ProgressCount, bytes);
    showPercent(bar, percentOf(ProgressCount, ProgressTotal));
}

void frmConvert::showPercent(QProgressBar* bar, int percent)
{
    if (bar->value() == percent)
        return;
    bar->setValue(percent);
    paintIfDue();
}

// The run holds the event loop: let the windows repaint now and then and take the user's
// Cancel. The dialog is modal and its other buttons are off, so nothing else takes input.
void frmConvert::paintIfDue()
{
    if (!m_converting || (m_sincePaint.isValid() && m_sincePaint.elapsed() < kPaintIntervalMs))
        return;
    m_sincePaint.start();
    holdBarPainting(false); // schedules their repaint with the values of now
    QCoreApplication::processEvents();
    holdBarPainting(true);
}

// A bar repaints itself at once on every change of value, which costs far more than
// converting a small picture: during a run the bars paint once a frame instead.
void frmConvert::holdBarPainting(bool hold)
{
    m_ui->Progress1->setUpdatesEnabled(!hold);
    m_ui->Progress2->setUpdatesEnabled(!hold);
}

} // namespace brantel
