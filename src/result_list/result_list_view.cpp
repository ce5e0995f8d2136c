#include "result_list_view.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHash>
#include <QHeaderView>
#include <QPushButton>

#include <algorithm>

namespace brantel {

namespace {

// The row whose text in `column` is the widest, each distinct text measured once with the
// font's metrics: a header that sizes its sections to their contents asks the view for the
// size of a thousand cells, which takes longer than converting the files of the list.
int widestRow(const QAbstractItemModel& model, const QFontMetrics& metrics, int column)
{
    QHash<QString, int> widths;
    int widest = 0;
    int widestWidth = -1;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QString text = model.index(row, column).data().toString();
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

} // namespace

ResultListView::ResultListView(QWidget* parent) : QTreeView(parent)
{
    setObjectName(QStringLiteral("lstResults"));
    setRootIsDecorated(false);
    setSelectionMode(QAbstractItemView::NoSelection);
    // All rows of one height: a list of thousands of files comes up without the view laying
    // itself out again for each row.
    setUniformRowHeights(true);
    header()->setStretchLastSection(true);
}

void ResultListView::setResults(ResultList* list)
{
    setModel(list);
    fitColumns();
}

// A column as wide as the cell of its widest text, as the view itself sizes that cell
// (margins, style and all), and at least as wide as its heading.
void ResultListView::fitColumns()
{
    if (!model() || model()->rowCount() == 0)
        return;
    for (int column = 0; column + 1 < model()->columnCount(); ++column) {
        const int row = widestRow(*model(), fontMetrics(), column);
        const int cell = sizeHintForIndex(model()->index(row, column)).width();
        setColumnWidth(column, std::max(cell, header()->sectionSizeHint(column)));
    }
}

QPushButton* newCopyListButton(const ResultList& list, QWidget* parent)
{
    auto* button = new QPushButton(QPushButton::tr("Copy &List"), parent);
    button->setObjectName(QStringLiteral("cmdCopy"));
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, button,
                     [&list] { QGuiApplication::clipboard()->setText(list.asText()); });
    return button;
}

} // namespace brantel
