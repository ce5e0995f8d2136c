#pragma once
// The list shown after a conversion run: each file converted (with the palette it was
// coloured with, and why that one), failed (with the reason) or not reached, and a button
// that copies the list as text.

#include "conversion_results.h"
#include "result_list/result_list.h"

#include <QDialog>

namespace brantel {

class frmConvertResults : public QDialog {
    Q_OBJECT

public:
    explicit frmConvertResults(const ConversionResults& results, QWidget* parent = nullptr);

private:
    ResultList m_list;
};

} // namespace brantel
