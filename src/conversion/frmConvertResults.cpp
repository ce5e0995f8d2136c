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
#include <set>

namespace brantel {

namespace {

// A column as wide as its widest text and the margins its cells take, as the view lays out
// the first row.
void fitColumn(QTreeWidget& list, int column, int widestText)
{
    const QFontMetrics metrics(list.font());
    const QTreeWidgetItem* first = list.topLevelItem(0);
    const int margins = first ? list.sizeHintForIndex(list.model()->index(0, column)).width() -
                                    metrics.horizontalAdvance(first->text(column))
                              : 0;
    list.setColumnWidth(column,
                        std::max(widestText + margins, list.header()->sectionSizeHint(column)));
}

// The file and result columns as wide as their widest texts, each measured once with the
// font's metrics: a header that sizes its sections to their contents asks the view for the
// size of a thousand cells, which takes longer than converting the files of the list.
void fitColumnsToText(QTreeWidget& list, const ConversionResults& results)
{
    const QFontMetrics metrics(list.font());
    int widestName = 0;
    std::set<FileOutcome> outcomes;
    for (const FileResult& file : results.files()) {
        widestName = std::max(widestName, metrics.horizontalAdvance(file.name));
        outcomes.insert(file.outcome);
    }
    int widestOutcome = 0;
    for (FileOutcome outcome : outcomes)
        widestOutcome = std::max(widestOutcome, metrics.horizontalAdvance(outcomeText(outcome)));
    fitColumn(list, 0, widestName);
    fitColumn(list, 1, widestOutcome);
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
    fitColumnsToText(*list, results);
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
