#pragma once
// The conversion dialog: asks for confirmation, then reads every selected picture and
// writes it as a Windows bitmap into the destination folder, with the reader's and the
// writer's progress on its two bars and the file in hand on the line above them. Cancel
// stops the run after the file in hand; a run with a failure, a stop or several files ends
// with the list of what became of each file.

#include "conversion_results.h"
#include "engine/host.h"
#include "engine/state.h"
#include "palette_tools/run_palette_choices.h"
#include "platform/file_identity.h"

#include <QDialog>
#include <QElapsedTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QProgressBar;

namespace Ui {
class frmConvert;
}

namespace brantel {

class PaletteCache;

class frmConvert : public QDialog, public ProgressSink {
    Q_OBJECT

public:
    // The two functions give the folder of the main window's file list and the text of
    // its destination box at the moment of the run.
    frmConvert(State& s, Host& host, std::function<QString()> sourceFolder,
               std::function<QString()> destinationFolder, QWidget* parent = nullptr);
    ~frmConvert() override;

    // True exactly while the Yes loop runs; the host hands the dialog to the engine only then.
    bool isConverting() const { return m_converting; }

    void setProgressTotal(std::int32_t bytes) override { ProgressTotal = bytes; }
    void incOpenProgress(std::int16_t bytesRead) override;
    void incProgress(std::int16_t bytesWritten) override;

    // No, Escape and the title bar; during a run they stop it as Cancel does.
    void reject() override;

    // What became of each file of the last run.
    const ConversionResults& results() const { return m_results; }
    // The palettes chosen for every picture of an index during the run in hand.
    RunPaletteChoices& paletteChoices() { return m_paletteChoices; }
    // Whether the run in hand still shows its messages in boxes: the user can stop them
    // for the rest of the run. A message not shown goes into the list, with the file in hand.
    bool showsMessages() const { return m_showsMessages; }
    void stopShowingMessages() { m_showsMessages = false; }
    void holdMessage(const QString& text) { m_heldMessages.append(text); }

    std::int32_t ProgressTotal = 0; // bytes that stand for 100 percent
    std::int32_t ProgressCount = 0; // bytes reported so far for the current file

private:
    void convertSelection();
    bool canConvertInto(const QString& source, const QString& destination);
    void convertAll(const QString& source, const QString& destination);
    void cancelAfterThisFile();
    void startFile(qsizetype index);
    QString withHeldMessages(const QString& reason) const;
    void showResults();
    std::optional<QString> convertFile(const QString& source, const QString& destination,
                                       const QString& name, PaletteCache& palettes,
                                       const InputFiles& inputs);
    std::optional<QString> read(const QString& path, PaletteCache& palettes);
    QString paletteShown() const;
    bool isInMemory(const QString& folder, const QString& name) const;
    void forgetPicture();
    void setButtonsEnabled(bool enabled);
    void warn(const QString& text, MessageIcon icon);

    void advance(QProgressBar* bar, std::int16_t bytes);
    void showPercent(QProgressBar* bar, int percent);
    void paintIfDue();
    void holdBarPainting(bool hold);

    State& m_state;
    Host& m_host;
    std::function<QString()> m_sourceFolder;
    std::function<QString()> m_destinationFolder;
    std::unique_ptr<Ui::frmConvert> m_ui;
    bool m_converting = false;
    bool m_cancelled = false;
    ConversionResults m_results;
    RunPaletteChoices m_paletteChoices;
    bool m_showsMessages = true;
    QStringList m_heldMessages; // of the file in hand
    QElapsedTimer m_sincePaint;
};

} // namespace brantel
