#pragma once
// The view of a result list, every column but the last as wide as its widest text so that
// no name is cut short, and the button that copies the list as text.

#include "result_list.h"

#include <QTreeView>

class QPushButton;

namespace brantel {

class ResultListView : public QTreeView {
public:
    explicit ResultListView(QWidget* parent = nullptr);

    void setResults(ResultList* list);
    // Once the rows are in: the columns take their widths.
    void fitColumns();
};

// "Copy &List": puts the list, as text, on the clipboard.
QPushButton* newCopyListButton(const ResultList& list, QWidget* parent);

} // namespace brantel
