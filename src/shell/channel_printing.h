#pragma once

#include <QFont>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;
class QPrinter;
class QRect;
class QWidget;

// What one print job shows: the print lines (shell/print_layout.h) and the header's document name.
struct ChannelPrintData
{
    QStringList lines;
    QString documentName;
};

// One print job of the channel list: measures on the device, counts the pages, draws a page.
// The layout figures below are in the device's pixels; the fixed gaps are given for a 300 dpi
// printer and scale with the device's resolution.
class ChannelPrintJob
{
public:
    explicit ChannelPrintJob(ChannelPrintData data);

    // Creates the print font and measures it and the page on device; counts the pages.
    void OnBeginPrinting(QPaintDevice &device);
    // Draws page (1-based) with painter, which paints on the device given to OnBeginPrinting.
    void OnPrint(QPainter &painter, int page);
    void OnEndPrinting();

    int pageCount() const { return m_pageCount; }
    int linesPerPage() const { return m_linesPerPage; }
    int lineHeight() const { return m_lineHeight; }
    int usableHeight() const { return m_usableHeight; }
    // Top of the first line and top of the footer, in device pixels from the page's top.
    int linesTop() const;
    int footerTop() const;
    const ChannelPrintData &data() const { return m_data; }

private:
    void PrintPageHeader(QPainter &painter, const QRect &rect);
    void PrintPageFooter(QPainter &painter, const QRect &rect, int page);
    void printLine(QPainter &painter, const QRect &rect, const QString &line);
    int scaleX(int v) const;
    int scaleY(int v) const;

    ChannelPrintData m_data;
    std::optional<QFont> m_font;   // from OnBeginPrinting to OnEndPrinting
    int m_dpiX = 600;
    int m_dpiY = 600;
    int m_lineHeight = 1;
    int m_avgCharWidth = 0;
    int m_charHeight = 0;
    int m_pageWidth = 0;
    int m_pageHeight = 0;
    int m_usableHeight = 0;
    int m_linesPerPage = 1;
    int m_pageCount = 1;
};

// Prints every page of data onto device (a printer, or a PDF writer). False when the painter
// could not start or a page could not be begun; a printer's job is then aborted.
bool printChannelPages(QPagedPaintDevice &device, const ChannelPrintData &data);

// File > Print, Print Preview and Print Setup of the main frame, with one printer kept for the
// session so Setup's choice holds for Print and Preview. source runs at the start of every job:
// it stores the pages and builds the lines.
class ChannelPrinting
{
public:
    using DataSource = std::function<ChannelPrintData()>;
    ChannelPrinting(QWidget *frame, DataSource source);
    ~ChannelPrinting();
    ChannelPrinting(const ChannelPrinting &) = delete;
    ChannelPrinting &operator=(const ChannelPrinting &) = delete;

    void OnFilePrint();
    void OnFilePrintPreview();
    void OnFilePrintSetup();

    QPrinter &printer() { return *m_printer; }
    // The open preview, or null.
    QPrintPreviewDialog *preview() const { return m_preview; }
    // The job on the session printer without the dialog, as Print runs it after OK.
    bool printNow();

private:
    void closePreview();

    QWidget *m_frame;
    DataSource m_source;
    std::unique_ptr<QPrinter> m_printer;
    QPointer<QPrintPreviewDialog> m_preview;
};
