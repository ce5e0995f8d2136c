/*
 * A flat, read-only table model over a list of rows, with the column count taken from the
 * headings. Rows are replaced as a whole or appended singly, each inside Qt's begin and end calls
 * so that attached views stay in step.
 */
#include "result_list.h"

namespace brantel {

ResultList::ResultList(QStringList headings, QObject* parent)
    : QAbstractTableModel(parent), m_headings(std::move(headings))
{}

void ResultList::setRows(QList<ResultRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void ResultList::append(ResultRow row)
{
    // The size before the append is the new row's index, so the first and last inserted row are
    // the same.
    const int at = int(m_rows.size());
    beginInsertRows({}, at, at);
    m_rows.append(std::move(row));
    endInsertRows();
}

QString ResultList::asText() const
{
    QString text;
    for (const ResultRow& row : m_rows) {
        // Trimmed on a copy, leaving the row intact. Empty cells between filled ones stay, keeping
        // columns aligned: a, empty, b, empty becomes a, two tabs, b. A row with only empty cells
        // still gives a line.
        QStringList cells = row.cells;
        while (!cells.isEmpty() && cells.last().isEmpty())
            cells.removeLast();
        text += cells.join(u'\t') + u'\n';
    }
    return text;
}

int ResultList::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ResultList::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_headings.size());
}

// The last column is the reason, often longer than its column: its tip shows it whole.
QVariant ResultList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const ResultRow& row = m_rows[index.row()];
    // A row with fewer cells than headings yields an empty string here.
    const QString cell = row.cells.value(index.column());
    if (role == Qt::DisplayRole)
        return cell;
    if (role == Qt::ToolTipRole) {
        // The name's tip goes before the column's own tip, and the cell's text is the last resort.
        if (index.column() == 0 && !row.nameTip.isEmpty())
            return row.nameTip;
        if (const QString tip = row.tips.value(index.column()); !tip.isEmpty())
            return tip;
        if (index.column() == columnCount() - 1 && !cell.isEmpty())
            return cell;
    }
    return {};
}

QVariant ResultList::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_headings.value(section);
    return {};
}

} // namespace brantel
