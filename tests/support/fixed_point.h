#pragma once

// A file that nobody edits is saved as it was opened: the real program, every page open, a
// generated parameter file opened and then saved with each page's frame in front in turn. Every
// save must give the file back byte for byte. And any file the validation accepts settles at its
// first save: opening that save and saving it again changes no byte. Each test program runs them
// with its own variant.

#include "app/app_globals.h"
#include "app/program_pages.h"
#include "channels/scan/scan_layout.h"
#include "image/param_file.h"
#include "image/validation.h"
#include "shell/child_frame.h"
#include "shell/main_frame.h"
#include "shell/message_box.h"
#include "shell/page_kinds.h"
#include "signalling/dpmr/dpmr_param_view.h"
#include "signalling/grid/grid_ctrl_ui.h"
#include "image/region_info.h"
#include "support/generated_image.h"
#include "support/page_round_trip.h"
#include "support/program_folder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QTabWidget>
#include <QTemporaryDir>

#include <memory>
#include <random>
#include <string>

namespace fixed_point {

using generated::Generator;

// The field a byte of the image or of the program-side block belongs to, for the messages.
inline QString fieldAt(Block block, std::size_t addr)
{
    for (const RegionInfo *region : installedRegions())
        for (const FieldSpec *field : region->fields)
            if (field->block == block)
                for (int r = 0; r < field->count; ++r) {
                    const ImageField at = field->count > 1 ? field->record(r).at : field->at;
                    if (addr >= at.addr && addr < at.end())
                        return QString::fromLatin1(field->label) + (field->count > 1 ? QStringLiteral("[%1]").arg(r) : QString());
                }
    return QStringLiteral("?");
}

// The bytes where two parameter files differ, by field ("P" marks the program-side block).
inline std::string differences(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return "sizes differ";
    QString out;
    QString lastField;
    for (qsizetype i = 0; i < a.size() && out.size() < 1500; ++i) {
        if (a[i] == b[i])
            continue;
        const bool param = i < qsizetype(kParamBlockSize);
        const std::size_t addr = std::size_t(param ? i : i - qsizetype(kParamBlockSize));
        const QString field = fieldAt(param ? Block::Param : Block::Image, addr);
        if (field != lastField)
            out += QStringLiteral("\n  ") + field + QStringLiteral(":");
        lastField = field;
        out += QString::asprintf(" %s%04zX:%02X/%02X", param ? "P" : "", addr, uint8_t(a[i]), uint8_t(b[i]));
    }
    return out.toStdString();
}

// Random bytes over Default.dat, its band limits kept so that some channels lie in a band, as the
// validation leaves them: a file it accepts. Odd seeds scramble the program-side block too.
inline QByteArray validatedRandomFile(unsigned seed)
{
    std::mt19937 rng(seed);
    ParamBytes param{};
    ImageBytes defaults{};
    loadDefaultFile(QStringLiteral(TEST_BIN_DIR "/Default.dat"), param, defaults, nullptr);
    ImageBytes image = defaults;
    page_round_trip::randomiseOutsideBandLimits(image, rng);
    if (seed % 2)
        for (uint8_t &b : param)
            b = uint8_t(rng());
    // Random bytes would leave hardly a channel empty and name a channel with hardly a word: half
    // the channels are empty, and the scan's references name one of 1..256, in use or not.
    for (int n = 1; n <= chan::kChannelCount; ++n)
        if (rng() % 2)
            image[std::size_t(ChannelOffset(n) + chan::rxFreq.addr + 3)] = 0xFF;
    for (const FieldSpec *ref : {&scan::specialChannel, &scan::priorityChannel})
        writeField(image, *ref, uint16_t(1 + rng() % 256));
    ValidateImage(image, defaults);
    QByteArray file(reinterpret_cast<const char *>(param.data()), qsizetype(param.size()));
    file.append(reinterpret_cast<const char *>(image.data()), qsizetype(image.size()));
    return file;
}

class FixedPoint : public ::testing::Test
{
protected:
    // The program started with ini; with every page open unless told otherwise.
    void start(const QByteArray &ini, bool everyPage = true)
    {
        ASSERT_NO_FATAL_FAILURE(setUpProgramFolder(m_dir.path(), ini));
        RegisterProgramPages();
        // Nothing the pages ask (a confirmation, a warning) may wait for an answer.
        setMessageResponder([this](const QString &, const QString &text, QMessageBox::StandardButtons) {
            m_messages << text;
            return QMessageBox::Ok;
        });
        m_frame = std::make_unique<CMainFrame>();
        m_frame->PruneEditMenu();
        m_frame->resize(1280, 900);
        m_frame->show();
        for (int k = 0; everyPage && k < kPageKindCount; ++k)
            m_frame->OpenPage(PageKind(k));
        QApplication::processEvents();
    }

    void TearDown() override
    {
        m_frame.reset();
        setMessageResponder(nullptr);
    }

    QString dataPath(const char *name) const { return m_dir.filePath(QStringLiteral("DATA/") + QLatin1String(name)); }

public:
    // The image written into the DATA folder as a parameter file, then opened by File > Open.
    void openImage(const ImageBytes &image, const char *name)
    {
        ASSERT_TRUE(writeParamFile(dataPath(name), ParamBlock, image).ok);
        ASSERT_TRUE(m_frame->OpenParamFile(dataPath(name)));
    }

    // The page's view, its frame opened or brought to the front as the Edit menu does.
    template <class View>
    View *page(PageKind kind)
    {
        m_frame->OpenPage(kind);
        QApplication::processEvents();
        return static_cast<View *>(m_frame->pageFrame(kind)->view());
    }

    // The DPMR page in front, showing the tab.
    CDpmrParamView *dpmrTab(int tab)
    {
        auto *view = page<CDpmrParamView>(PageKind::Dpmr);
        view->tabs()->setCurrentIndex(tab);
        return view;
    }

    // The row of a dPMR list grid whose item data in col names record; -1 when none does.
    static int rowOfRecord(const CGridCtrl *grid, int col, int record)
    {
        for (int row = 1; row < grid->GetRowCount(); ++row)
            if (grid->GetItemData(row, col) == record)
                return row;
        return -1;
    }

protected:
    // A file of the DATA folder, written or read whole.
    void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    static QByteArray readFile(const QString &path)
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        return f.readAll();
    }
    static QByteArray defaultDatFile() { return readFile(QStringLiteral(TEST_BIN_DIR "/Default.dat")); }

    // Opens the file and saves it with each open frame in front; every save must be the file.
    void checkSavesGiveBack(const QByteArray &file, const char *what)
    {
        SCOPED_TRACE(what);
        const QString path = dataPath("generated.dat");
        ASSERT_NO_FATAL_FAILURE(writeFile(path, file));
        ASSERT_TRUE(m_frame->OpenParamFile(path));
        const QList<QMdiSubWindow *> frames = m_frame->mdiArea()->subWindowList(QMdiArea::CreationOrder);
        ASSERT_FALSE(frames.isEmpty());
        std::string last;
        for (QMdiSubWindow *frame : frames) {
            const QString title = frame->windowTitle();
            m_frame->mdiArea()->setActiveSubWindow(frame);
            QApplication::processEvents();
            m_frame->OnFileSave();
            // The same difference after every save is told once.
            const std::string now = differences(file, readFile(path));
            if (now != last) {
                EXPECT_EQ(now, "") << "saved with " << title.toStdString() << " in front";
            }
            last = now;
        }
        EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join(QStringLiteral(" | ")).toStdString();
        m_messages.clear();
    }

    // The program started with ini: Default.dat and generated files, every page open, each saved
    // with every frame in front.
    void checkDefaultAndGeneratedFiles(const QByteArray &ini, unsigned seeds = 24)
    {
        ASSERT_NO_FATAL_FAILURE(start(ini));
        checkSavesGiveBack(defaultDatFile(), "Default.dat");
        for (unsigned seed = 1; seed <= seeds; ++seed)
            checkSavesGiveBack(generated::generatedFile(seed), QByteArray::number(seed).constData());
    }

    // Opens the file and saves it with the frame of the given place in front; opens that save and
    // saves it again: the second save must be the first.
    void checkSecondSaveChangesNothing(const QByteArray &file, int front, const char *what)
    {
        SCOPED_TRACE(what);
        const QString path = dataPath("settled.dat");
        ASSERT_NO_FATAL_FAILURE(writeFile(path, file));
        const QList<QMdiSubWindow *> frames = m_frame->mdiArea()->subWindowList(QMdiArea::CreationOrder);
        ASSERT_FALSE(frames.isEmpty());
        QMdiSubWindow *frame = frames[front % frames.size()];
        QByteArray saved[2];
        for (QByteArray &save : saved) {
            ASSERT_TRUE(m_frame->OpenParamFile(path));
            m_frame->mdiArea()->setActiveSubWindow(frame);
            QApplication::processEvents();
            m_frame->OnFileSave();
            save = readFile(path);
        }
        EXPECT_EQ(differences(saved[0], saved[1]), "") << "saved with " << frame->windowTitle().toStdString() << " in front";
        EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join(QStringLiteral(" | ")).toStdString();
        m_messages.clear();
    }

    // The program started with ini: Default.dat, generated files and random ones the validation
    // corrected, each saved twice, with another frame in front for each.
    void checkSecondSavesChangeNothing(const QByteArray &ini, unsigned seeds = 16)
    {
        ASSERT_NO_FATAL_FAILURE(start(ini));
        int front = 0;
        checkSecondSaveChangesNothing(defaultDatFile(), front++, "Default.dat");
        for (unsigned seed = 1; seed <= seeds; ++seed) {
            const std::string what = std::to_string(seed);
            checkSecondSaveChangesNothing(generated::generatedFile(seed), front++, ("generated " + what).c_str());
            checkSecondSaveChangesNothing(validatedRandomFile(seed), front++, ("random " + what).c_str());
        }
    }

    QTemporaryDir m_dir;
    std::unique_ptr<CMainFrame> m_frame;
    QStringList m_messages;
};

} // namespace fixed_point
