#include "frmInfo.h"

#include "engine/picture_facts.h"
#include "platform/fixed_dialog.h"
#include "ui_frmInfo.h"

namespace brantel {

frmInfo::frmInfo(const State& s, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::frmInfo>())
{
    m_ui->setupUi(this);
    setFixedDialogBorder(*this);
    connect(m_ui->cmdOK, &QPushButton::clicked, this, &frmInfo::accept);
    fillRows(s);
}

frmInfo::~frmInfo() = default;

// Once a conversion has let go of the picture, the record in memory describes a file that
// is no longer the open picture: the rows stay empty rather than show it.
void frmInfo::fillRows(const State& s)
{
    const PictureFacts facts = s.PictureFile.isEmpty() ? PictureFacts{} : pictureFacts(s);
    m_ui->lblName->setText(facts.name);
    m_ui->lblSize->setText(facts.size);
    m_ui->lblDimensions->setText(facts.dimensions);
    m_ui->lblFormat->setText(facts.format);
    m_ui->lblIndex->setText(facts.index);
}

} // namespace brantel
