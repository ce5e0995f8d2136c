#pragma once
// The list at the end of a run of many files, one row a file: its name, what became of it
// and why, in columns the run names. It knows no window; a view shows it.

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

namespace brantel {

struct ResultRow {
    QStringList cells; // one a column
    QString nameTip;   // shown over the first cell: the file's whole path, say
    QStringList tips;  // shown over the other cells, one a column; the last shows its own text
};

class ResultList : public QAbstractTableModel {
public:
    explicit ResultList(QStringList headings, QObject* parent = nullptr);

    void setRows(QList<ResultRow> rows);
    void append(ResultRow row);

    // One line a row, its cells separated by tabs and empty last ones left out, for pasting
    // anywhere.
    QString asText() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QStringList m_headings;
    QList<ResultRow> m_rows;
};

} // namespace brantel
