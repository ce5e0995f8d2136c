#include "frmConvertResults.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace brantel {

namespace {

// The file and result columns as wide as their widest text, measured once with the font's
// metrics: a header that sizes its sections to their contents asks the view for the size of
// a thousand cells, which takes longer than converting the files of the list.
void fitColumnsToText(QTreeWidget& list)
{
    const QFontMetrics metrics(list.font());
    const QTreeWidgetItem* first = list.topLevelItem(0);
    for (int column = 0; column + 1 < list.columnCount(); ++column) {
        int widest = 0;
        for (int row = 0; row < list.topLevelItemCount(); ++row)
            widest =
                std::max(widest, metrics.horizontalAdvance(list.topLevelItem(row)->text(column)));
        // The cell's own margins, as the view lays out its first row.
        const int margins = first ? list.sizeHintForIndex(list.model()->index(0, column)).width() -
                                        metrics.horizontalAdvance(first->text(column))
                                  : 0;
        list.setColumnWidth(column,
                            std::max(widest + margins, list.header()->sectionSizeHint(column)));
    }
}

QTreeWidget* newResultList(const ConversionResults& results, QWidget* parent)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QStringLiteral("lstResults"));
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setHeaderLabels({frmConvertResults::tr("File"), frmConvertResults::tr("Result"),
                           frmConvertResults::tr("Reason")});
    // The rows go in at once, all of one height: a list of thousands of files comes up
    // without the view laying itself out again for each row.
    list->setUniformRowHeights(true);
    QList<QTreeWidgetItem*> rows;
    rows.reserve(results.files().size());
    for (const FileResult& file : results.files()) {
        auto* row = new QTreeWidgetItem({file.name, outcomeText(file.outcome), file.reason});
        row->setToolTip(2, file.reason); // a long reason is cut off in the column
        rows.append(row);
    }
    list->addTopLevelItems(rows);
    fitColumnsToText(*list);
    list->header()->setStretchLastSection(true);
    list->setMinimumWidth(640);
    return list;
}

QPushButton* newButton(const char* name, const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

} // namespace

frmConvertResults::frmConvertResults(const ConversionResults& results, QWidget* parent)
    : QDialog(parent), m_results(results)
{
    setObjectName(QStringLiteral("frmConvertResults"));
    setWindowTitle(tr("Conversion Results"));
    auto* summary = new QLabel(summaryText(results), this);
    summary->setObjectName(QStringLiteral("lblSummary"));
    QPushButton* copy = newButton("cmdCopy", tr("&Copy List"), this);
    QPushButton* close = newButton("cmdClose", tr("&Close"), this);
    close->setDefault(true);
    copy->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(copy);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    layout->addWidget(newResultList(results, this));
    layout->addLayout(buttons);

    connect(copy, &QPushButton::clicked, this, &frmConvertResults::copyList);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    close->setFocus();
}

void frmConvertResults::copyList()
{
    QGuiApplication::clipboard()->setText(m_results.asText());
}

} // namespace brantel
