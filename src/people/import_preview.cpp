#include "import_preview.h"

#include "platform/version.h"
#include "platform/window_fit.h"

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace velor::people
{

namespace
{

// The words this file shows.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(velor::people::ImportPreview)
};

// The rows of a preview as a table.
class PreviewModel : public QAbstractTableModel
{
public:
    PreviewModel(const ImportPreview &preview, QObject *parent) : QAbstractTableModel(parent), m_preview(preview) {}

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_preview.rows.size());
    }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 4; }
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override
    {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
            return {};
        const ImportRow &row = m_preview.rows.at(index.row());
        switch (index.column()) {
        case 0:
            return row.id.isEmpty() ? row.place() : Words::tr("%1 (id %2)").arg(row.place(), row.id);
        // A refused row has no name or date to show: a dash, which a screen
        // reader reads too.
        case 1:
            return row.kind == ImportRow::Refused ? QStringLiteral("\u2014") : row.person.displayName();
        case 2:
            return row.kind == ImportRow::Refused ? QStringLiteral("\u2014") : shortDate(row.person.birthDate());
        case 3:
            switch (row.kind) {
            case ImportRow::New:
                return Words::tr("To be added");
            case ImportRow::Duplicate:
                return Words::tr("Already in People: left out");
            case ImportRow::Repeated:
                return Words::tr("Earlier in the import: left out");
            case ImportRow::Refused:
                return Words::tr("Refused: %1").arg(row.message);
            }
        }
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        switch (section) {
        case 0:
            return Words::tr("Where");
        case 1:
            return Words::tr("Name");
        case 2:
            return Words::tr("Date of Birth");
        case 3:
            return Words::tr("What Becomes of It");
        }
        return {};
    }

private:
    const ImportPreview &m_preview;
};

} // namespace

QString previewSummary(const ImportPreview &preview)
{
    QStringList lines;
    // "What: how many", which reads alike for one person and for many.
    lines << Words::tr("To add: %n.", nullptr, preview.count(ImportRow::New));
    if (const int kept = preview.count(ImportRow::Duplicate))
        lines << Words::tr("Already in People, left out: %n.", nullptr, kept);
    if (const int repeated = preview.count(ImportRow::Repeated))
        lines << Words::tr("Repeated in the import, left out: %n.", nullptr, repeated);
    if (const int refused = preview.count(ImportRow::Refused))
        lines << Words::tr("Refused (see why below): %n.", nullptr, refused);
    for (const QString &failure : preview.failures)
        lines << Words::tr("Not read: %1").arg(failure);
    return lines.join(QLatin1Char('\n'));
}

ImportPreviewDialog::ImportPreviewDialog(ImportPreview preview, QWidget *parent)
    : QDialog(parent), m_preview(std::move(preview))
{
    setObjectName(QStringLiteral("frmImportPreview"));
    setWindowTitle(personCaption(QString(), Words::tr("Import into People")));

    auto *summary = new QLabel(previewSummary(m_preview), this);
    summary->setObjectName(QStringLiteral("lblImportSummary"));
    summary->setWordWrap(true);
    summary->setTextFormat(Qt::PlainText);

    m_view = new QTreeView(this);
    m_view->setObjectName(QStringLiteral("lstImportRows"));
    m_view->setModel(new PreviewModel(m_preview, m_view));
    m_view->setRootIsDecorated(false);
    m_view->setUniformRowHeights(true);
    m_view->setAllColumnsShowFocus(true);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->header()->setStretchLastSection(true);
    for (int column = 0; column < 3; ++column)
        m_view->resizeColumnToContents(column);
    m_view->setAccessibleName(Words::tr("Rows to import"));
    m_view->setAccessibleDescription(Words::tr("Each row of the files, with what the import does with it."));

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *import = buttons->addButton(Words::tr("&Import"), QDialogButtonBox::AcceptRole);
    import->setObjectName(QStringLiteral("cmdImport"));
    import->setAccessibleDescription(Words::tr("Adds the people to add, all at once."));
    import->setEnabled(m_preview.count(ImportRow::New) > 0);
    import->setDefault(import->isEnabled());
    // The program's own word, in its catalogues.
    QPushButton *cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    cancel->setAccessibleDescription(Words::tr("Closes the window without adding anyone."));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    layout->addWidget(m_view, 1);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    holdWrappedText(this, 50);
    keepOnScreen(this, QSize(760, 460));
}

} // namespace velor::people
