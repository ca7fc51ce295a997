/*
 * Tests channel printing by painting each page onto a recording device and checking the texts and
 * baselines that come out. printOut drives a ChannelPrintJob the way a printer does:
 * OnBeginPrinting once, then OnPrint with a fresh QPainter for each page, then OnEndPrinting.
 * expectPagesHoldLines checks that each page starts with the document name and ends with its page
 * footer. It also checks that the bodies of all pages, joined together, are exactly the pieces of
 * the data's lines. Further tests print to a PDF file, open the preview through ChannelPrinting,
 * and open it through the main frame's Print Preview action.
 */
#include "app/app_globals.h"
#include "channels/channel_list/channel_print_lines.h"
#include "channels/channel_record.h"
#include "shell/channel_printing.h"
#include "shell/main_frame.h"
#include "shell/print_layout.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextItem>

#include <vector>

namespace {

// Keeps every piece of text painted on it, with its baseline.
class TextRecordingEngine : public QPaintEngine
{
public:
    // AllFeatures keeps QPainter from converting text or shapes to other primitives before they
    // reach drawTextItem.
    TextRecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    // Only text is recorded; every other call is accepted and ignored.
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        // Where the text lands on the page, and whether a clip cuts any of it.
        const QTransform toPage = painter()->deviceTransform();
        // The box spans from baseline minus ascent to the baseline, in painter coordinates, and is
        // mapped into device pixels so it can be compared with the page width.
        const QRectF extent = toPage.mapRect(QRectF(p.x(), p.y() - item.ascent(), item.width(), item.ascent()));
        bool cut = false;
        if (painter()->hasClipping()) {
            const QRectF clip = toPage.mapRect(painter()->clipBoundingRect());
            // Only the horizontal edges count, with a half-pixel tolerance for rounding in the
            // transform.
            cut = extent.left() < clip.left() - 0.5 || extent.right() > clip.right() + 0.5;
        }
        // The baseline is kept in painter coordinates, so texts on one printed line compare equal
        // exactly.
        texts.push_back({p.y(), item.text(), extent.left(), extent.right(), cut});
    }
    Type type() const override { return User; }

    struct Text { qreal baseline; QString text; qreal left; qreal right; bool cut; };
    std::vector<Text> texts;
};

// A page of a 600 dpi printer.
class RecordingPage : public QPaintDevice
{
public:
    RecordingPage(int width, int height) : m_width(width), m_height(height) {}
    // Every QPainter opened on this page records into the same engine; it is mutable because
    // paintEngine is const.
    QPaintEngine *paintEngine() const override { return &engine; }
    mutable TextRecordingEngine engine;

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return m_width;
        case PdmHeight: return m_height;
        // Millimetres follow from 600 dpi and 25.4 mm per inch, so 4760 pixels give 4760 * 254 /
        // 6000 = 201 mm in integer arithmetic.
        case PdmWidthMM: return m_width * 254 / 6000;
        case PdmHeightMM: return m_height * 254 / 6000;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 600;
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        }
        // Metrics not listed report 0.
        return 0;
    }

private:
    int m_width;
    int m_height;
};

// An A4 page at 600 dpi, less a printer's usual unprintable border.
constexpr int kPageWidth = 4760;
constexpr int kPageHeight = 6814;

struct PrintedPage
{
    QStringList texts;        // in drawing order
    qreal topBaseline = 0;    // of the line texts
    qreal bottomBaseline = 0;
};

struct Printout
{
    std::vector<PrintedPage> pages;
    // These three values are read after OnBeginPrinting, which is where the job lays out the page.
    int linesPerPage = 0;
    int linesTop = 0;
    int footerTop = 0;
};

// The default height is the A4 page; NoLineTwiceOrLostAtAnyPageHeight passes other heights to move
// the page break.
Printout printOut(const ChannelPrintData &data, int height = kPageHeight)
{
    RecordingPage device(kPageWidth, height);
    ChannelPrintJob job(data);
    job.OnBeginPrinting(device);
    Printout out;
    out.linesPerPage = job.linesPerPage();
    out.linesTop = job.linesTop();
    out.footerTop = job.footerTop();
    for (int page = 1; page <= job.pageCount(); ++page) {
        // The texts are cleared before each page, so the record holds that page's texts only.
        device.engine.texts.clear();
        QPainter painter(&device);
        job.OnPrint(painter, page);
        painter.end();
        PrintedPage printed;
        const auto &texts = device.engine.texts;
        for (const auto &t : texts)
            printed.texts << t.text;
        // The first text is the header and the last the footer, so the body baselines are the
        // second and the second-to-last. A page with header and footer alone keeps zero baselines.
        if (texts.size() > 2) {
            printed.topBaseline = texts[1].baseline;
            printed.bottomBaseline = texts[texts.size() - 2].baseline;
        }
        out.pages.push_back(printed);
    }
    job.OnEndPrinting();
    return out;
}

// The texts a line shows, in drawing order; empty values paint nothing.
QStringList pieces(const QString &line)
{
    const PrintLine split = splitPrintLine(line);
    QStringList out;
    // A plain line yields its text, or nothing when empty. A field line yields each label,
    // followed by its value when that is not empty.
    if (split.plain) {
        if (!split.text.isEmpty())
            out << split.text;
        return out;
    }
    for (const PrintField &f : split.fields) {
        out << f.label;
        if (!f.value.isEmpty())
            out << f.value;
    }
    return out;
}

ImageBytes imageWithChannels(int count)
{
    ImageBytes image;
    // Channels past count are left filled with 0xFF. Each channel n up to count gets the same rx
    // and tx value 40000000 + 1250 * n, so channel 3 gets 40003750, and the alias "CH n".
    image.fill(0xFF);
    for (int n = 1; n <= count; ++n) {
        uint8_t *rec = channelRecord(image, n);
        EncodeBcdFrequency(rec + chan::rxFreq.addr, 40000000 + 1250 * uint32_t(n));
        EncodeBcdFrequency(rec + chan::txFreq.addr, 40000000 + 1250 * uint32_t(n));
        writeChannelAlias(image, n, QStringLiteral("CH %1").arg(n));
    }
    return image;
}

QStringList numberedLines(int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("Line: %1^^").arg(i);
    return lines;
}

// Every page shows the header and "-- Page p of n --", and between them exactly the lines, each
// once, in order, inside the area between header and footer.
void expectPagesHoldLines(const Printout &out, const ChannelPrintData &data)
{
    const int pageCount = int(out.pages.size());
    QStringList body;
    for (int p = 0; p < pageCount; ++p) {
        SCOPED_TRACE(testing::Message() << "page " << p + 1);
        const PrintedPage &page = out.pages[p];
        // Each page shows at least the header and the footer, so this guards the first() and
        // last() calls below.
        ASSERT_GE(page.texts.size(), 2);
        EXPECT_EQ(page.texts.first().toStdString(), data.documentName.toStdString());
        EXPECT_EQ(page.texts.last().toStdString(), printPageFooterText(p + 1, pageCount).toStdString());
        // Page bodies are gathered across all pages, so a line that is repeated or dropped at a
        // page break shows up in the single comparison below.
        body << page.texts.mid(1, page.texts.size() - 2);
        if (page.texts.size() > 2) {
            EXPECT_GT(page.topBaseline, out.linesTop);
            EXPECT_LT(page.bottomBaseline, out.footerTop);
        }
    }
    QStringList expected;
    for (const QString &line : data.lines)
        expected << pieces(line);
    // Joining with '|' makes a failure print the whole sequence instead of one mismatched index.
    EXPECT_EQ(body.join('|').toStdString(), expected.join('|').toStdString());
}

} // namespace

TEST(ChannelPrinting, PagesAndTheirTexts)
{
    // The page capacity is measured, not assumed, so the cases below adapt to the font and page
    // size.
    const int perPage = printOut({numberedLines(1), "x"}).linesPerPage;
    ASSERT_GT(perPage, 20);   // a 12 point font on A4

    struct Case { const char *name; ChannelPrintData data; int pages; };
    const Case cases[] = {
        {"no channels", {BuildPrintLines(imageWithChannels(0)), "MR514"}, 1},
        {"one page full", {numberedLines(perPage), "data"}, 1},
        {"one line more", {numberedLines(perPage + 1), "data"}, 2},
        {"all channels", {BuildPrintLines(imageWithChannels(256)), "all"},
         (256 * kPrintLinesPerChannel + perPage - 1) / perPage},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Printout out = printOut(c.data);
        EXPECT_EQ(int(out.pages.size()), c.pages);
        expectPagesHoldLines(out, c.data);
    }

    // The one line more is alone on page 2.
    const Printout over = printOut({numberedLines(perPage + 1), "data"});
    ASSERT_EQ(over.pages.size(), 2u);
    EXPECT_EQ(over.pages[1].texts.join('|').toStdString(),
              QStringLiteral("data|Line:| %1|-- Page 2 of 2 --").arg(perPage).toStdString());
    // No channels: header and footer alone.
    EXPECT_EQ(printOut({{}, "MR514"}).pages[0].texts.join('|').toStdString(), "MR514|-- Page 1 of 1 --");
}

TEST(ChannelPrinting, NoLineTwiceOrLostAtAnyPageHeight)
{
    // Page heights over a whole line height hit every remainder of the usable height, the one
    // where a line would exactly touch the limit included.
    const ChannelPrintData data{BuildPrintLines(imageWithChannels(8)), "data"};
    RecordingPage probe(kPageWidth, kPageHeight);
    ChannelPrintJob job(data);
    job.OnBeginPrinting(probe);
    // The range runs from kPageHeight to kPageHeight + lineHeight inclusive. Each added pixel
    // changes the usable height's remainder against the line height by one, so every remainder is
    // printed once.
    for (int height = kPageHeight; height <= kPageHeight + job.lineHeight(); ++height) {
        SCOPED_TRACE(height);
        expectPagesHoldLines(printOut(data, height), data);
    }
}

TEST(ChannelPrinting, TextsTooWideForTheirBoxesAreNarrowedNotCut)
{
    // A page far narrower than the layout was made for stands in for a wider font: every label,
    // value and the header overflow their boxes.
    ImageBytes image = imageWithChannels(2);
    // Sixteen wide capitals give a value certain to overflow its box.
    writeChannelAlias(image, 1, QStringLiteral("WWWWWWWWWWWWWWWW"));
    const ChannelPrintData data{BuildPrintLines(image), "a rather long document name"};
    constexpr int kNarrowWidth = 1200;
    RecordingPage device(kNarrowWidth, kPageHeight);
    ChannelPrintJob job(data);
    job.OnBeginPrinting(device);
    {
        QPainter painter(&device);
        job.OnPrint(painter, 1);
    }
    job.OnEndPrinting();

    const auto &texts = device.engine.texts;
    ASSERT_GT(texts.size(), 20u);
    QStringList drawn;
    for (size_t i = 0; i < texts.size(); ++i) {
        const auto &t = texts[i];
        SCOPED_TRACE(t.text.toStdString());
        drawn << t.text;
        // Each text must fit inside the clip and the page width, with half a pixel of slack.
        EXPECT_FALSE(t.cut);
        EXPECT_GE(t.left, -0.5);
        EXPECT_LE(t.right, kNarrowWidth + 0.5);
        // Neighbours on one line do not run into each other.
        if (i > 0 && texts[i - 1].baseline == t.baseline) {
            EXPECT_LE(texts[i - 1].right, t.left + 0.5);
        }
    }
    // Finding the label and the long alias whole shows that an overflowing text is narrowed, not
    // shortened.
    EXPECT_TRUE(drawn.contains("Rx Freq (MHz):"));
    EXPECT_TRUE(drawn.contains(" WWWWWWWWWWWWWWWW"));
}

TEST(ChannelPrinting, PrintsToPdf)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const ChannelPrintData data{BuildPrintLines(imageWithChannels(256)), "all"};

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    const QString path = dir.filePath("channels.pdf");
    printer.setOutputFileName(path);
    ASSERT_TRUE(printChannelPages(printer, data));

    // This second job only computes the page count for the same printer, to compare against the
    // file.
    ChannelPrintJob job(data);
    job.OnBeginPrinting(printer);
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // Latin-1 maps each byte to one character, so the regex can scan the raw PDF.
    const QString content = QString::fromLatin1(pdf.readAll());
    EXPECT_TRUE(content.startsWith("%PDF"));
    // The lookahead leaves out the "/Pages" tree node, so only the page objects are counted.
    EXPECT_EQ(content.count(QRegularExpression("/Type\\s*/Page\\b(?!s)")), job.pageCount());
    EXPECT_GT(job.pageCount(), 10);

    // A file that cannot be written prints nothing and says so.
    printer.setOutputFileName(dir.filePath("missing/channels.pdf"));
    EXPECT_FALSE(printChannelPages(printer, data));
}

TEST(ChannelPrinting, PreviewHidesTheFrameAndOpensOnce)
{
    QWidget frame;
    frame.show();
    int jobs = 0;
    // The lambda counts data requests. The preview asks at least once and may ask again when it
    // repaints, hence EXPECT_GE.
    ChannelPrinting printing(&frame, [&jobs] {
        ++jobs;
        return ChannelPrintData{BuildPrintLines(imageWithChannels(256)), "all"};
    });
    // PDF output lets the preview lay out pages without a physical printer.
    printing.printer().setOutputFormat(QPrinter::PdfFormat);

    printing.OnFilePrintPreview();
    QPrintPreviewDialog *preview = printing.preview();
    ASSERT_NE(preview, nullptr);
    // Processing events lets the dialog show itself and hide the frame.
    QApplication::processEvents();
    EXPECT_TRUE(preview->isVisible());
    EXPECT_FALSE(frame.isVisible());
    EXPECT_EQ(preview->windowTitle(), "Preview");
    auto *pages = preview->findChild<QPrintPreviewWidget *>();
    ASSERT_NE(pages, nullptr);
    EXPECT_GE(jobs, 1);

    ChannelPrintJob job({BuildPrintLines(imageWithChannels(256)), "all"});
    job.OnBeginPrinting(printing.printer());
    EXPECT_EQ(pages->pageCount(), job.pageCount());

    // A second Print Preview only brings the open one forward.
    printing.OnFilePrintPreview();
    EXPECT_EQ(printing.preview(), preview);
    // Counting the top-level preview dialogs proves the second call created no new one.
    int previews = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        previews += qobject_cast<QPrintPreviewDialog *>(w) != nullptr;
    EXPECT_EQ(previews, 1);

    // Rejecting the dialog must clear printing.preview() and show the frame again.
    preview->reject();
    QApplication::processEvents();
    EXPECT_EQ(printing.preview(), nullptr);
    EXPECT_TRUE(frame.isVisible());

    // The session printer keeps what was chosen for the next job.
    printing.printer().setPageOrientation(QPageLayout::Landscape);
    printing.OnFilePrintPreview();
    QApplication::processEvents();
    EXPECT_EQ(printing.preview()->printer()->pageLayout().orientation(), QPageLayout::Landscape);
    printing.preview()->reject();
    QApplication::processEvents();
}

TEST(ChannelPrinting, FilePrintPreviewOfTheMainFrame)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The model read from this ini, together with the copied Default.dat, gives the main frame a
    // real image to print.
    QFile ini(dir.filePath("Program.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Setup]\nModel=MR514\n");
    ini.close();
    ASSERT_TRUE(QFile::copy(TEST_BIN_DIR "/Default.dat", dir.filePath("Default.dat")));
    ReadProgramSettings(dir.path());
    CreateProgramFolders(true);
    g_strCurrentPath.clear();
    // The channel list's page hands the main frame the lines it prints.
    RegisterPage({PageKind::Channel, nullptr, {}, {}, BuildPrintLines});
    struct Unregister
    {
        // The destructor registers the channel page again without a line builder, even when an
        // ASSERT leaves the test early.
        ~Unregister() { RegisterPage({PageKind::Channel, nullptr, {}, {}}); }
    } unregister;

    CMainFrame frame;
    frame.show();
    QApplication::processEvents();

    QAction *previewAction = nullptr;
    for (QAction *menu : frame.menuBar()->actions()) {
        // Only actions that open a submenu are searched; the text includes the '&' mnemonic as it
        // appears in the menu.
        for (QAction *a : menu->menu() ? menu->menu()->actions() : QList<QAction *>())
            if (a->text() == QStringLiteral("Print Pre&view"))
                previewAction = a;
    }
    ASSERT_NE(previewAction, nullptr);
    previewAction->trigger();
    QApplication::processEvents();

    // The preview dialog is created as a child of the frame, so it is found there.
    QPrintPreviewDialog *preview = frame.findChild<QPrintPreviewDialog *>();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_FALSE(frame.isVisible());
    // The expected page count is built from the image the frame is showing.
    const ChannelPrintData data{BuildPrintLines(RadioImage), "MR514"};
    ASSERT_FALSE(data.lines.isEmpty());   // Default.dat has channels
    ChannelPrintJob job(data);
    job.OnBeginPrinting(*preview->printer());
    EXPECT_EQ(preview->findChild<QPrintPreviewWidget *>()->pageCount(), job.pageCount());

    preview->reject();
    QApplication::processEvents();
    EXPECT_TRUE(frame.isVisible());
}
