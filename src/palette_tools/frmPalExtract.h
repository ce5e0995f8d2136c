#pragma once
// The palette extractor: reads a palette list file, steps through its palettes on a
// 16 x 16 grid and saves the palette on show as "<index>.pal", in the destination folder
// or in its sub-folder named after the list.

#include "engine/host.h"
#include "engine/palette_extraction.h"
#include "engine/palette_list.h"
#include "engine/state.h"

#include <QDialog>

#include <cstdint>
#include <memory>
#include <optional>

class QFileDialog;

namespace Ui {
class frmPalExtract;
}

namespace brantel {

class BrowseDialogs;

class frmPalExtract : public QDialog {
    Q_OBJECT

public:
    // The browse dialogs outlive the extractor; it borrows them.
    frmPalExtract(State& s, Host& host, BrowseDialogs& browse, QWidget* parent = nullptr);
    ~frmPalExtract() override;

    // Paints the grid with the palette at ListPosition and shows its index.
    void showPalette();

private:
    void connectHandlers();
    void browseSource();
    // A palette list file dropped on the window is loaded at once.
    void acceptListDrops();
    void showListFile(const QString& path);
    void sourceChanged();
    void browseDestination();
    void destinationChanged();
    void loadList();
    // The list read from ListFile, or empty after a message that says why.
    QList<ListPalette> readList();
    void previousPalette();
    void nextPalette();
    void saveShownPalette();
    void saveAllPalettes();
    std::optional<ExistingPaletteFiles> askAboutExistingFiles(const QString& folder);
    // The folder the palettes go into, made when it has to be; empty after a message.
    QString saveFolder();
    void setSaveEnabled(bool enabled);

    std::unique_ptr<Ui::frmPalExtract> m_ui;
    State& m_state;
    Host& m_host;
    BrowseDialogs& m_browse;
    QFileDialog* CDlg1;
    QString m_dialogFile; // what CDlg1 handed back last; a cancel keeps it

    QString ListFile;
    QString ExtractFolder;
    bool AddListName = false;
    QList<ListPalette> ListPalettes;
    std::int16_t ListPosition = 0;
    bool ListLoaded = false;
};

} // namespace brantel
