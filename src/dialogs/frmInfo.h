#pragma once
// The picture information window: the name, size, dimensions, format and palette index of
// the picture opened last. Made afresh for each opening, so it always shows the picture
// in memory at that moment.

#include "engine/state.h"

#include <QDialog>

#include <memory>

namespace Ui {
class frmInfo;
}

namespace brantel {

class frmInfo : public QDialog {
    Q_OBJECT

public:
    explicit frmInfo(const State& s, QWidget* parent = nullptr);
    ~frmInfo() override;

private:
    void fillRows(const State& s);

    std::unique_ptr<Ui::frmInfo> m_ui;
};

} // namespace brantel
