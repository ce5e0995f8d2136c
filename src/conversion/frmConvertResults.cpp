/*
 * Builds a dialog that shows a finished run as a summary line above a four-column list, with
 * buttons to copy the list and to close. The constructor does all the work: it turns the results
 * into rows once, so later changes to them do not show here.
 */
#include "frmConvertResults.h"

#include "result_list/result_list_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace brantel {

namespace {

// The cells must follow the order of the column titles given to m_list in the constructor. The
// third group lines up with the same columns, with texts for Reason and Palette alone.
QList<ResultRow> rowsOf(const ConversionResults& results)
{
    QList<ResultRow> rows;
    rows.reserve(results.files().size());
    for (const FileResult& file : results.files())
        rows.append({{file.name, outcomeText(file.outcome), file.reason, file.palette},
                     {},
                     {{}, {}, file.reason, file.paletteReason}});
    return rows;
}

} // namespace

frmConvertResults::frmConvertResults(const ConversionResults& results, QWidget* parent)
    : QDialog(parent), m_list({tr("File"), tr("Result"), tr("Reason"), tr("Palette")})
{
    setObjectName(QStringLiteral("frmConvertResults"));
    setWindowTitle(tr("Conversion Results"));
    auto* summary = new QLabel(summaryText(results), this);
    summary->setObjectName(QStringLiteral("lblSummary"));
    m_list.setRows(rowsOf(results));
    auto* view = new ResultListView(this);
    view->setResults(&m_list);
    view->setMinimumWidth(640);
    QPushButton* copy = newCopyListButton(m_list, this);
    auto* close = new QPushButton(tr("&Close"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    // Enter closes the dialog.
    close->setDefault(true);

    // Has no parent until addLayout() below hands it to the main layout.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(copy);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    layout->addWidget(view);
    layout->addLayout(buttons);

    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    close->setFocus();
}

} // namespace brantel
