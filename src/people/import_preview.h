#pragma once

#include "people_import.h"

#include <QDialog>

class QLabel;
class QTreeView;

namespace velor::people
{

// What an import would do, before it does it: every row of the files with
// what becomes of it (to be added, already in People, repeated, or refused
// and why), and the counts. Import adds the new people; Cancel adds nothing.
// Object name "frmImportPreview".
class ImportPreviewDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ImportPreviewDialog(ImportPreview preview, QWidget *parent = nullptr);

    const ImportPreview &preview() const { return m_preview; }
    QTreeView *view() const { return m_view; }

private:
    ImportPreview m_preview;
    QTreeView *m_view = nullptr;
};

// The summary of a preview's counts, one sentence a line.
QString previewSummary(const ImportPreview &preview);

} // namespace velor::people
