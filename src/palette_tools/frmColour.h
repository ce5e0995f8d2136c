#pragma once
// The palette editor: views and edits its own copy of the current palette (EditPalette),
// loads and saves palette files through the save-as dialog, opens the palette extractor,
// and on OK makes the last palette file it loaded or saved the current palette.

#include "engine/host.h"
#include "engine/state.h"

#include <QDialog>

#include <cstdint>
#include <memory>

class QLineEdit;

namespace Ui {
class frmColour;
}

namespace brantel {

class BrowseDialogs;
class frmPreviewToolbar;

class frmColour : public QDialog {
    Q_OBJECT

public:
    // The browse dialogs outlive the editor; it borrows them.
    frmColour(State& s, Host& host, frmPreviewToolbar& preview, BrowseDialogs& browse,
              QWidget* parent = nullptr);
    ~frmColour() override;

    // Shows entry Index: the index box, both swatches and the three colour boxes.
    void showColour(int Index);
    // Paints the Current swatch in the colour of the three boxes; nothing is stored.
    void newColour();

private:
    void connectHandlers();
    void indexTyped();
    void showBoxNumber(QLineEdit* box);
    void setNewColour();
    void invertColour();
    void invertAllColours();
    void loadPalette();
    void savePalette();
    void makeNamedFileCurrent();
    void extractPalette();
    // The save-as dialog under this caption; the path chosen, or empty when cancelled.
    QString choosePaletteFile(const QString& caption);

    std::unique_ptr<Ui::frmColour> m_ui;
    State& m_state;
    Host& m_host;
    frmPreviewToolbar& m_preview;
    BrowseDialogs& m_browse;
    Palette EditPalette{};
    // The file the last Load Palette read or Save Palette wrote, as it is on disk.
    QString m_namedFile;
};

} // namespace brantel
