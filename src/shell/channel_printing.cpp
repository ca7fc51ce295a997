/*
 * Lays out and prints the channel list. ChannelPrintJob measures a 12-point Times New Roman font
 * and the page on the device in OnBeginPrinting, then draws each page as a bold centred header
 * over a rule, a block of lines, and a bold footer with page text under a rule. printChannelPages
 * drives one job over a paged device, starting a new page before every page after the first.
 * ChannelPrinting keeps one QPrinter for the session and runs Print, Print Setup and a single
 * reusable preview over it, each job pulling fresh data from its source.
 */
#include "shell/channel_printing.h"

#include "shell/print_layout.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// The gaps of the page layout are pixel counts of a 300 dpi printer; at that scale the footer's
// text just clears the bottom of the printable area.
constexpr int kReferenceDpi = 300;
// Gaps are given at 300 dpi and pass through scaleX or scaleY; at 600 dpi this 100-pixel reserve
// becomes 200.
constexpr int kUsableHeightReserve = 100;
constexpr int kHeaderGap = 40;
constexpr int kFooterGap = 30;
constexpr int kValueIndent = 20;

constexpr int kUnitsPerLine = 6;   // label and value of three fields
// The margin on each side is four average character widths; with a 25-pixel average width the text
// starts at x = 100 and is the page width less 200 wide.
constexpr int kMarginChars = 4;

// 52 characters of this text measure the average character width; the odd "QRSATU" is kept so
// the measure stays the same.
const char *const kWidthSample = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSATUVWXYZ";
// The sample has 53 characters; left(52) keeps the first 52, and the integer division rounds the
// average width down.
constexpr int kWidthSampleChars = 52;

constexpr int kTextFlags = Qt::TextSingleLine | Qt::TextExpandTabs | Qt::AlignVCenter;

// Draws text in its box. The layout is made for the widths of the print font; where the system
// substitutes a wider font, or a name is long, the text is narrowed to fit rather than cut off at
// the box's edge.
void drawFitted(QPainter &painter, const QRect &rect, int flags, const QString &text)
{
    const qreal needed = QFontMetricsF(painter.font(), painter.device()).horizontalAdvance(text);
    // Text that fits, or a box with no width to scale into, is drawn as it is.
    if (needed <= rect.width() || rect.width() <= 0) {
        painter.drawText(rect, flags, text);
        return;
    }
    painter.save();
    // Translating to the box's left edge first makes the scale shrink the text toward that edge,
    // not toward the page's left.
    painter.translate(rect.left(), 0);
    // Only x is scaled: 300 pixels of text in a 240-pixel box draws at 0.8 of its width and full
    // height, in a rect as wide as the text's own advance.
    painter.scale(rect.width() / needed, 1.0);
    painter.drawText(QRectF(0, rect.top(), needed, rect.height()), flags | Qt::TextDontClip, text);
    painter.restore();
}

QFont boldCopy(const QFont &font)
{
    QFont bold(font);
    bold.setWeight(QFont::Bold);
    return bold;
}

} // namespace

ChannelPrintJob::ChannelPrintJob(ChannelPrintData data) : m_data(std::move(data)) {}

// Integer scaling truncates: 40 at 600 dpi gives 80, but 1 at 150 dpi gives 0, hence the max(1,
// ...) on the pen width.
int ChannelPrintJob::scaleX(int v) const { return v * m_dpiX / kReferenceDpi; }
int ChannelPrintJob::scaleY(int v) const { return v * m_dpiY / kReferenceDpi; }

void ChannelPrintJob::OnBeginPrinting(QPaintDevice &device)
{
    m_dpiX = std::max(1, device.logicalDpiX());
    m_dpiY = std::max(1, device.logicalDpiY());
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSize(12);
    font.setWeight(QFont::Normal);
    // The font is built for this device, so its metrics are the device's; OnPrint draws nothing
    // until it exists, and OnEndPrinting drops it.
    m_font.emplace(font, &device);

    const QFontMetrics metrics(*m_font, &device);
    // Line pitch is the height plus any positive leading, kept at 1 pixel or more.
    m_lineHeight = std::max(1, metrics.height() + std::max(0, metrics.leading()));
    m_avgCharWidth =
        metrics.horizontalAdvance(QString::fromLatin1(kWidthSample).left(kWidthSampleChars)) / kWidthSampleChars;
    m_charHeight = metrics.height();
    m_pageWidth = device.width();
    m_pageHeight = device.height();
    // Three character heights cover the two-high header box and the one-high footer box; e.g. a
    // 6600-pixel page at 600 dpi with 50-pixel characters leaves 6600 - 150 - 200 = 6250.
    m_usableHeight = m_pageHeight - 3 * m_charHeight - scaleY(kUsableHeightReserve);

    m_linesPerPage = printLinesPerPage(m_usableHeight, m_lineHeight);
    m_pageCount = printPageCount(int(m_data.lines.size()), m_linesPerPage);
}

void ChannelPrintJob::OnEndPrinting() { m_font.reset(); }

int ChannelPrintJob::linesTop() const { return 2 * m_charHeight + scaleY(kHeaderGap); }
int ChannelPrintJob::footerTop() const { return m_pageHeight - m_charHeight - scaleY(kFooterGap); }

void ChannelPrintJob::OnPrint(QPainter &painter, int page)
{
    if (!m_font)
        return;
    painter.save();
    painter.setFont(*m_font);
    painter.setPen(QPen(Qt::black, std::max(1, scaleY(1))));
    painter.setBackgroundMode(Qt::TransparentMode);

    const int left = kMarginChars * m_avgCharWidth;
    const int width = m_pageWidth - 2 * kMarginChars * m_avgCharWidth;
    PrintPageHeader(painter, QRect(left, 0, width, 2 * m_charHeight));

    // Lines run from the page's first index up to the end of the list, so the last page may be
    // short; a negative first index is skipped to 0 while rows are still placed from first.
    const int first = printFirstLine(page, m_linesPerPage);
    const int last = std::min(int(m_data.lines.size()), first + m_linesPerPage);
    for (int i = std::max(0, first); i < last; ++i) {
        // Each row sits one line pitch below the one before, starting under the header at
        // linesTop.
        const int top = linesTop() + (i - first) * m_lineHeight;
        printLine(painter, QRect(left, top, width, m_lineHeight), m_data.lines[i]);
    }

    // The footer sits at footerTop however many lines the page holds.
    PrintPageFooter(painter, QRect(left, footerTop(), width, m_charHeight), page);
    painter.restore();
}

void ChannelPrintJob::printLine(QPainter &painter, const QRect &rect, const QString &text)
{
    const PrintLine line = splitPrintLine(text);
    // A plain line is drawn whole and left-aligned; any other holds label and value pairs.
    if (line.plain) {
        drawFitted(painter, rect, kTextFlags | Qt::AlignLeft, line.text);
        return;
    }
    // The width splits into six equal units, a right-aligned label unit then a left-aligned value
    // unit per field; on a 2400-pixel width each unit is 400, and at 600 dpi the value starts 40
    // pixels into its unit.
    const int unit = rect.width() / kUnitsPerLine;
    const int indent = scaleX(kValueIndent);
    int x = rect.left();
    for (const PrintField &field : line.fields) {
        drawFitted(painter, QRect(x, rect.top(), unit, rect.height()), kTextFlags | Qt::AlignRight, field.label);
        x += unit;
        drawFitted(painter, QRect(x + indent, rect.top(), unit - indent, rect.height()), kTextFlags | Qt::AlignLeft,
                   field.value);
        x += unit;
    }
}

void ChannelPrintJob::PrintPageHeader(QPainter &painter, const QRect &rect)
{
    painter.save();
    painter.setFont(boldCopy(*m_font));
    drawFitted(painter, rect, kTextFlags | Qt::AlignHCenter, m_data.documentName);
    // The rule runs along the header box's bottom edge across its full width.
    const int y = rect.top() + rect.height();
    painter.drawLine(rect.left(), y, rect.left() + rect.width(), y);
    painter.restore();
}

void ChannelPrintJob::PrintPageFooter(QPainter &painter, const QRect &rect, int page)
{
    painter.drawLine(rect.left(), rect.top(), rect.left() + rect.width(), rect.top());
    painter.save();
    painter.setFont(boldCopy(*m_font));
    // Moving the text down half a character height keeps it clear of the rule along the footer's
    // top edge.
    drawFitted(painter, rect.translated(0, m_charHeight / 2), kTextFlags | Qt::AlignHCenter,
               printPageFooterText(page, m_pageCount));
    painter.restore();
}

bool printChannelPages(QPagedPaintDevice &device, const ChannelPrintData &data)
{
    // Only a QPrinter takes a document name; a PDF writer or other paged device skips this.
    if (auto *printer = dynamic_cast<QPrinter *>(&device))
        printer->setDocName(data.documentName);
    QPainter painter;
    // If the painter cannot start, no job is measured or drawn.
    if (!painter.begin(&device))
        return false;
    ChannelPrintJob job(data);
    job.OnBeginPrinting(device);
    bool ok = true;
    for (int page = 1; page <= job.pageCount(); ++page) {
        // The begun device already holds page 1, so newPage is needed only between pages; a
        // failure there stops the loop.
        if (page > 1 && !device.newPage()) {
            ok = false;
            break;
        }
        job.OnPrint(painter, page);
    }
    // The font is released whether or not every page was printed.
    job.OnEndPrinting();
    if (!ok) {
        if (auto *printer = dynamic_cast<QPrinter *>(&device))
            printer->abort();
    }
    painter.end();
    return ok;
}

// ---- Commands ---------------------------------------------------------------------------------

ChannelPrinting::ChannelPrinting(QWidget *frame, DataSource source)
    : m_frame(frame), m_source(std::move(source)), m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
}

ChannelPrinting::~ChannelPrinting()
{
    // The preview paints on the printer, so it goes first.
    delete m_preview;
}

// Each call asks the source for fresh data, so the job shows what the pages hold now.
bool ChannelPrinting::printNow() { return printChannelPages(*m_printer, m_source()); }

void ChannelPrinting::OnFilePrint()
{
    QPrintDialog dialog(m_printer.get(), m_frame);
    // Selection, page range and current page are turned off, since every job prints all pages.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    // Printing always covers the whole list.
    m_printer->setPrintRange(QPrinter::AllPages);
    // Only OK prints.
    if (dialog.exec() != QDialog::Accepted)
        return;
    printNow();
}

void ChannelPrinting::OnFilePrintSetup()
{
    QPrintDialog dialog(m_printer.get(), m_frame);
    dialog.setWindowTitle(QCoreApplication::translate("ChannelPrinting", "Print Setup"));
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    // Setup only edits the session printer; its result is ignored and nothing prints.
    dialog.exec();
}

void ChannelPrinting::OnFilePrintPreview()
{
    // One preview at a time: a second request brings the open one forward.
    if (m_preview) {
        m_preview->raise();
        m_preview->activateWindow();
        return;
    }
    // m_preview is a QPointer, so it reads null once the dialog is destroyed.
    m_preview = new QPrintPreviewDialog(m_printer.get(), m_frame);
    m_preview->setWindowTitle(QCoreApplication::translate("ChannelPrinting", "Preview"));
    // The preview calls this each time it needs the pages, and every call builds data anew from
    // the source.
    QObject::connect(m_preview, &QPrintPreviewDialog::paintRequested, m_preview,
                     [this](QPrinter *printer) { printChannelPages(*printer, m_source()); });
    QObject::connect(m_preview, &QDialog::finished, m_preview, [this] { closePreview(); });
    // The frame is hidden while the preview covers the screen, and closePreview shows it again.
    if (m_frame)
        m_frame->hide();
    // The size of the screen also where no window manager maximises windows.
    if (QScreen *screen = m_frame ? m_frame->screen() : QGuiApplication::primaryScreen())
        m_preview->setGeometry(screen->availableGeometry());
    m_preview->showMaximized();
}

void ChannelPrinting::closePreview()
{
    if (m_frame)
        m_frame->show();
    if (m_preview)
        m_preview->deleteLater();
    m_preview = nullptr;
}
