/*
 * Edits two folders and a palette path in text boxes and copies them to the shared state on Apply
 * or OK; Cancel drops whatever has not been applied. goOn guards the folders: equal ones are taken
 * only after the user agrees, both when storing and when a browsed folder is about to fill a box.
 * Browse results arrive through BrowsePath and BrowseFile in the same state.
 */
#include "frmOptions.h"

#include "browse_dialogs.h"
#include "engine/messages.h"
#include "platform/fixed_dialog.h"
#include "ui_frmOptions.h"

namespace brantel {

frmOptions::frmOptions(State& s, Host& host, BrowseDialogs& browse, QWidget* parent)
    : QDialog(parent), m_state(s), m_host(host), m_browse(browse),
      m_ui(std::make_unique<Ui::frmOptions>())
{
    m_ui->setupUi(this);
    setFixedDialogBorder(*this);
    // A browse result put in with setText counts as a change too, so it also enables Apply.
    for (QLineEdit* box : {m_ui->txtSource, m_ui->txtDest, m_ui->txtPalette})
        connect(box, &QLineEdit::textChanged, m_ui->cmdApply,
                [this] { m_ui->cmdApply->setEnabled(true); });
    connect(m_ui->cmdApply, &QPushButton::clicked, this, &frmOptions::apply);
    connect(m_ui->cmdOK, &QPushButton::clicked, this, &frmOptions::storeAndClose);
    connect(m_ui->cmdCancel, &QPushButton::clicked, this, &frmOptions::reject);
    connect(m_ui->cmdSourceBrowse, &QPushButton::clicked, this, [this] {
        browseFolder(m_ui->txtSource, m_ui->txtDest, tr("Browse for Source Directory"));
    });
    connect(m_ui->cmdDestBrowse, &QPushButton::clicked, this, [this] {
        browseFolder(m_ui->txtDest, m_ui->txtSource, tr("Browse for Destination Directory"));
    });
    connect(m_ui->cmdPalBrowse, &QPushButton::clicked, this, &frmOptions::browsePalette);
    load();
}

frmOptions::~frmOptions() = default;

void frmOptions::load()
{
    showStoredFolders();
    m_ui->txtPalette->setText(m_state.DefaultPalette);
    // Must come last: filling the boxes fires textChanged, which enables the button.
    m_ui->cmdApply->setEnabled(false);
}

// The palette text is stored even when the user declines to store equal folders.
void frmOptions::apply()
{
    if (goOn(m_ui->txtDest->text(), m_ui->txtSource->text())) {
        m_state.SourceDir = m_ui->txtSource->text();
        m_state.DestDir = m_ui->txtDest->text();
    }
    // After a refusal this puts the stored folders back in the boxes; after consent they are the
    // ones just stored.
    showStoredFolders();
    m_state.DefaultPalette = m_ui->txtPalette->text();
    m_ui->cmdApply->setEnabled(false);
}

// Declining to store equal folders stores nothing and keeps the dialog open.
void frmOptions::storeAndClose()
{
    if (!goOn(m_ui->txtSource->text(), m_ui->txtDest->text())) {
        // The palette box is not reset and keeps what was typed.
        showStoredFolders();
        return;
    }
    m_state.SourceDir = m_ui->txtSource->text();
    m_state.DestDir = m_ui->txtDest->text();
    m_state.DefaultPalette = m_ui->txtPalette->text();
    accept();
}

// The question comes before the box is filled; a cancelled browse changes no box.
void frmOptions::browseFolder(QLineEdit* filled, const QLineEdit* compared, const QString& caption)
{
    // The call is modal, so BrowsePath holds the answer when it returns.
    m_browse.browseFolder(this, caption, filled->text());
    const QString chosen = m_state.BrowsePath;
    if (goOn(compared->text(), chosen) && !chosen.isEmpty())
        filled->setText(chosen);
}

// Only the folder is needed: OK with no file selected leaves the folder and a separator.
void frmOptions::browsePalette()
{
    m_browse.browseFile(this, tr("Browse for Palette File"), m_ui->txtPalette->text(),
                        QStringLiteral("*.pal"));
    // BrowsePath went in as a whole file path but comes back as the folder alone: /g/pal and a.pal
    // are joined to /g/pal/a.pal. With no file the result is /g/pal/, whose trailing separator
    // makes the next browse open in that folder and not in its parent.
    if (!m_state.BrowsePath.isEmpty())
        m_ui->txtPalette->setText(m_state.BrowsePath + u'/' + m_state.BrowseFile);
}

// Differing texts pass without a question. The comparison is of exact text, so /a and /a/ count as
// different, while two empty boxes count as equal and do ask.
bool frmOptions::goOn(const QString& one, const QString& other)
{
    return one != other || m_host.messageBox(messages::askContinueWithEqualFolders(),
                                             messages::warningTitle(), MessageButtons::OkCancel,
                                             MessageIcon::Information) == MessageAnswer::Ok;
}

void frmOptions::showStoredFolders()
{
    m_ui->txtSource->setText(m_state.SourceDir);
    m_ui->txtDest->setText(m_state.DestDir);
}

} // namespace brantel
