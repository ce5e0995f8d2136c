#include "frmConvertResults.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace brantel {

namespace {

// A column as wide as the cell of its widest text, as the view itself sizes that cell
// (margins, style and all), and at least as wide as its heading.
void fitColumn(QTreeWidget& list, int column, int widestRow)
{
    const int cell = list.sizeHintForIndex(list.model()->index(widestRow, column)).width();
    list.setColumnWidth(column, std::max(cell, list.header()->sectionSizeHint(column)));
}

// The row whose text in `column` is the widest, each distinct text measured once with the
// font's metrics: a header that sizes its sections to their contents asks the view for the
// size of a thousand cells, which takes longer than converting the files of the list.
int widestRow(const QTreeWidget& list, int column)
{
    const QFontMetrics metrics(list.font());
    QHash<QString, int> widths;
    int widest = 0;
    int widestWidth = -1;
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
        const QString text = list.topLevelItem(row)->text(column);
        auto known = widths.constFind(text);
        if (known == widths.cend())
            known = widths.insert(text, metrics.horizontalAdvance(text));
        if (*known > widestWidth) {
            widest = row;
            widestWidth = *known;
        }
    }
    return widest;
}

// The file and result columns as wide as their widest texts.
void fitColumnsToText(QTreeWidget& list)
{
    if (list.topLevelItemCount() == 0)
        return;
    for (int column = 0; column < 2; ++column)
        fitColumn(list, column, widestRow(list, column));
}

QTreeWidget* newResultList(const ConversionResults& results, QWidget* parent)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QStringLiteral("lstResults"));
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setHeaderLabels({frmConvertResults::tr("File"), frmConvertResults::tr("Result"),
                           frmConvertResults::tr("Reason"), frmConvertResults::tr("Palette")});
    // The rows go in at once, all of one height: a list of thousands of files comes up
    // without the view laying itself out again for each row.
    list->setUniformRowHeights(true);
    QList<QTreeWidgetItem*> rows;
    rows.reserve(results.files().size());
    for (const FileResult& file : results.files()) {
        auto* row =
            new QTreeWidgetItem({file.name, outcomeText(file.outcome), file.reason, file.palette});
        row->setToolTip(2, file.reason); // a long reason is cut off in the column
        row->setToolTip(3, file.paletteReason);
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
    QPushButton* copy = newButton("cmdCopy", tr("C&opy List"), this);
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
