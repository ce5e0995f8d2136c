#pragma once
// What a run's result list shows, row by row, as a user reads it.

#include <QAbstractItemView>
#include <QList>
#include <QStringList>

namespace brantel::testing {

inline QList<QStringList> resultRows(const QWidget* window)
{
    const auto* view = window->findChild<QAbstractItemView*>(QStringLiteral("lstResults"));
    QList<QStringList> rows;
    if (!view || !view->model())
        return rows;
    const QAbstractItemModel& model = *view->model();
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells.append(model.index(row, column).data().toString());
        rows.append(cells);
    }
    return rows;
}

} // namespace brantel::testing
