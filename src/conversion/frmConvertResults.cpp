#include "frmConvertResults.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace brantel {

namespace {

QTreeWidget* newResultList(const ConversionResults& results, QWidget* parent)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QStringLiteral("lstResults"));
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setHeaderLabels({frmConvertResults::tr("File"), frmConvertResults::tr("Result"),
                           frmConvertResults::tr("Reason")});
    for (const FileResult& file : results.files()) {
        auto* row = new QTreeWidgetItem(list, {file.name, outcomeText(file.outcome), file.reason});
        row->setToolTip(2, file.reason); // a long reason is cut off in the column
    }
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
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
