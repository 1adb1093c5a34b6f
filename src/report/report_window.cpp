#include "report_window.h"

#include "platform/platform.h"
#include "saved_reading.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextEdit>
#include <QVBoxLayout>

namespace velor
{

namespace
{
const QString kDefaultCaption = QStringLiteral("Velor Rareredevi Ziv Software");

const QRegularExpression &addressPattern()
{
    // A web address is a run of non-space characters starting with a scheme
    // or "www.", as the box's automatic address detection saw it.
    static const QRegularExpression pattern(QStringLiteral("(?:[A-Za-z][A-Za-z0-9+.-]*://|www\\.)\\S+"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// Underlines the web addresses of the box, as links are shown; the document's
// own formats stay as the report wrote them.
class AddressHighlighter : public QSyntaxHighlighter
{
public:
    using QSyntaxHighlighter::QSyntaxHighlighter;

protected:
    void highlightBlock(const QString &text) override
    {
        auto it = addressPattern().globalMatch(text);
        while (it.hasNext()) {
            const auto match = it.next();
            if (Platform::webAddress(match.captured()).isEmpty())
                continue;
            for (int i = match.capturedStart(); i < match.capturedEnd(); ++i) {
                QTextCharFormat f = format(i);
                f.setFontUnderline(true);
                setFormat(i, 1, f);
            }
        }
    }
};

void emptyClipboard()
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->clear();
}
} // namespace

ReportWindow::ReportWindow(const QString &objectName, const QString &exitCaption, QWidget *parent) : QDialog(parent)
{
    setObjectName(objectName);
    setWindowTitle(kDefaultCaption);
    setAttribute(Qt::WA_DeleteOnClose);
    resize(760, 560);

    RTB = new QTextEdit(this);
    RTB->setObjectName(QStringLiteral("RTB"));
    RTB->setReadOnly(true);
    RTB->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_target = std::make_unique<DocumentTarget>(RTB->document());

    cmdSave = new QPushButton(tr("&Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdPrint = new QPushButton(tr("&Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdBack = new QPushButton(tr("&Back"), this);
    cmdBack->setObjectName(QStringLiteral("cmdBack"));
    cmdExit = new QPushButton(exitCaption, this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));

    cmdBack->setDefault(true);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdPrint);
    buttons->addStretch();
    buttons->addWidget(cmdBack);
    buttons->addWidget(cmdExit);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(RTB);
    layout->addLayout(buttons);

    connect(cmdBack, &QPushButton::clicked, this, &ReportWindow::cmdBack_Click);
    connect(cmdExit, &QPushButton::clicked, this, &ReportWindow::cmdExit_Click);
    connect(cmdSave, &QPushButton::clicked, this, &ReportWindow::cmdSave_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &ReportWindow::cmdPrint_Click);
    connect(RTB, &QTextEdit::textChanged, this, &emptyClipboard);

    new AddressHighlighter(RTB->document());
    RTB->viewport()->setMouseTracking(true);
    RTB->viewport()->installEventFilter(this);
    RTB->installEventFilter(this);
}

QString ReportWindow::addressAt(const QPoint &viewportPos) const
{
    const QTextCursor cursor = RTB->cursorForPosition(viewportPos);
    const QTextBlock block = cursor.block();
    const QString text = block.text();
    const int pos = cursor.positionInBlock();
    auto it = addressPattern().globalMatch(text);
    while (it.hasNext()) {
        const auto match = it.next();
        if (pos >= match.capturedStart() && pos < match.capturedEnd())
            return match.captured().left(1024);
    }
    return {};
}

bool ReportWindow::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        emptyClipboard();
        break;
    default:
        break;
    }
    if (watched == RTB->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            const QString link = addressAt(mouse->position().toPoint());
            if (!link.isEmpty())
                platform().openUrl(link);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ReportWindow::showEvent(QShowEvent *event)
{
    // The reader starts at the top of the document.
    RTB->moveCursor(QTextCursor::Start);
    QDialog::showEvent(event);
}

void ReportWindow::cmdBack_Click()
{
    close();
    emit backRequested();
}

void ReportWindow::cmdExit_Click()
{
    EndProgram();
}

void ReportWindow::cmdSave_Click()
{
    const QStringList snapshot = entrySnapshot ? entrySnapshot() : QStringList();
    SaveReadingWithDialog(this, snapshot);
}

void ReportWindow::cmdPrint_Click()
{
    RTB->setTextCursor(QTextCursor(RTB->document()));
    platform().print(*RTB->document());
}

frmDisp::frmDisp(QWidget *parent) : ReportWindow(QStringLiteral("frmDisp"), tr("&Exit"), parent) {}

frmSaveDocument::frmSaveDocument(QWidget *parent) : ReportWindow(QStringLiteral("frmSaveDocument"), tr("E&xit"), parent)
{
}

} // namespace velor
