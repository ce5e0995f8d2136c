/*
 * Ties the size slider, the name filter and the thumbnail sheet to the model through a filtering
 * proxy. The sheet's indexes belong to the proxy, so preferVisible and selectedNames map them to
 * model rows before using them. New pictures, colours or a settled size can make the model start
 * fresh jobs, which know nothing of what is on screen; preferVisible therefore follows each of
 * these calls.
 */
#include "frmGallery.h"

#include "ui_frmGallery.h"

#include <algorithm>

namespace brantel {

namespace {

constexpr int kSizeSettlesAfterMs = 250;

} // namespace

frmGallery::frmGallery(QWidget* parent)
    : QWidget(parent, Qt::Window), m_ui(std::make_unique<Ui::frmGallery>())
{
    m_ui->setupUi(this);
    m_filtered.setSourceModel(&m_model);
    m_filtered.setFilterCaseSensitivity(Qt::CaseInsensitive);
    // Names never change: a thumbnail arriving need not filter its rows again.
    m_filtered.setDynamicSortFilter(false);
    m_ui->lstThumbnails->setModel(&m_filtered);
    // The slider signals only changes, so its initial value is handed over here.
    m_ui->lstThumbnails->setSide(m_ui->sldSize->value());
    m_sizeSettled.setSingleShot(true);
    m_sizeSettled.setInterval(kSizeSettlesAfterMs);

    connect(m_ui->txtFilter, &QLineEdit::textChanged, &m_filtered,
            &QSortFilterProxyModel::setFilterFixedString);
    // The sheet takes the new size at once, while each move restarts the timer: the model is asked
    // for new thumbnails only after 250 ms without a change.
    connect(m_ui->sldSize, &QSlider::valueChanged, this, [this](int side) {
        m_ui->lstThumbnails->setSide(side);
        m_sizeSettled.start();
    });
    connect(&m_sizeSettled, &QTimer::timeout, this, [this] {
        m_model.setSide(m_ui->sldSize->value());
        preferVisible();
    });
    connect(m_ui->lstThumbnails, &ThumbnailSheet::visibleChanged, this, &frmGallery::preferVisible);
    connect(m_ui->lstThumbnails, &ThumbnailSheet::chosen, this,
            [this](const QModelIndex& index) { emit pictureChosen(index.data().toString()); });
    // Setting a model gives the view a new selection model, so this connection has to come after
    // setModel.
    connect(m_ui->lstThumbnails->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] {
                m_ui->cmdConvert->setEnabled(m_ui->lstThumbnails->selectionModel()->hasSelection());
            });
    connect(m_ui->cmdConvert, &QPushButton::clicked, this,
            [this] { emit convertChosen(selectedNames()); });
}

frmGallery::~frmGallery() = default;

void frmGallery::showPictures(const QString& folder, const QStringList& names,
                              const ThumbnailColours& colours)
{
    setWindowTitle(tr("Gallery - %1").arg(folder));
    m_model.showPictures(folder, names, colours, m_ui->sldSize->value());
    preferVisible();
}

void frmGallery::setColours(const ThumbnailColours& colours)
{
    m_model.setColours(colours);
    preferVisible();
}

void frmGallery::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The same event arrives when the window loses activation; only gaining it is announced.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        emit activated();
}

void frmGallery::preferVisible()
{
    QList<int> rows;
    for (const QModelIndex& index : m_ui->lstThumbnails->visibleIndexes())
        rows.append(m_filtered.mapToSource(index).row());
    m_model.prefer(rows);
}

QStringList frmGallery::selectedNames() const
{
    QList<int> rows;
    for (const QModelIndex& index : m_ui->lstThumbnails->selectionModel()->selectedIndexes())
        rows.append(m_filtered.mapToSource(index).row());
    // The selection lists its indexes in no promised order. Sorted model rows give the order of
    // the list: rows 7, 2, 5 become 2, 5, 7.
    std::sort(rows.begin(), rows.end());
    QStringList names;
    for (int row : rows)
        names.append(m_model.index(row).data().toString());
    return names;
}

} // namespace brantel
