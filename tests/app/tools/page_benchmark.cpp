// Times what the user waits for with every page open: the reload of all pages after File Open, the
// store pass before a save, and the start-up of the main window. Prints milliseconds, the mean
// and the worst of a number of runs, in the offscreen platform unless one is set.
#include "app/app_globals.h"
#include "app/program_pages.h"
#include "app/program_regions.h"
#include "channels/channel_record.h"
#include "image/param_file.h"
#include "image/image_blocks.h"
#include "shell/main_frame.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

struct Figure
{
    double mean = 0;
    double worst = 0;
};

Figure time(int runs, const std::function<void()> &step)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        step();
        QApplication::processEvents();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    Figure f;
    for (double m : ms)
        f.mean += m / runs;
    f.worst = *std::max_element(ms.begin(), ms.end());
    return f;
}

} // namespace

int main(int argc, char **argv)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QElapsedTimer startUp;
    startUp.start();
    QApplication app(argc, argv);
    InstallProgramRegions();
    RegisterProgramPages();

    QTemporaryDir dir;
    QFile::copy(QStringLiteral(TEST_BIN_DIR "/Default.dat"), dir.filePath(QStringLiteral("Default.dat")));
    ReadProgramSettings(dir.path());
    CreateProgramFolders(true);
    CMainFrame frame;
    frame.PruneEditMenu();
    frame.show();
    QApplication::processEvents();
    const double startUpMs = double(startUp.nsecsElapsed()) / 1e6;

    int open = 0;
    for (int k = 0; k < kPageKindCount; ++k) {
        frame.OpenPage(PageKind(k));
        open += frame.pageFrame(PageKind(k)) ? 1 : 0;
    }
    QApplication::processEvents();

    // The worst case the user meets: all 256 channels in use, each with its alias.
    ParamBytes param{};
    ImageBytes full{};
    readParamFile(dir.filePath(QStringLiteral("Default.dat")), param, full);
    for (int n = 1; n <= 256; ++n) {
        std::copy_n(channelRecord(full, 1 + n % 8), 32, channelRecord(full, n));
        writeChannelAlias(full, n, QStringLiteral("CHANNEL %1").arg(n));
    }
    const QString file = dir.filePath(QStringLiteral("Full.dat"));
    writeParamFile(file, param, full);
    const int runs = 20;
    const Figure openFile = time(runs, [&] { frame.OpenParamFile(file); });
    const Figure reload = time(runs, [&] { frame.SyncAllPages(true); });
    const Figure store = time(runs, [&] { frame.SyncAllPages(false); });
    const Figure prepare = time(runs, [&] { frame.PrepareTransfer(); });

    std::printf("pages open: %d; a file with all 256 channels in use\n", open);
    std::printf("start-up to the first window: %.1f ms\n", startUpMs);
    std::printf("%-34s %8s %8s\n", "", "mean ms", "worst ms");
    std::printf("%-34s %8.2f %8.2f\n", "File Open (read, validate, reload)", openFile.mean, openFile.worst);
    std::printf("%-34s %8.2f %8.2f\n", "reload of all pages", reload.mean, reload.worst);
    std::printf("%-34s %8.2f %8.2f\n", "store pass (with derived data)", store.mean, store.worst);
    std::printf("%-34s %8.2f %8.2f\n", "store pass and validation", prepare.mean, prepare.worst);
    return 0;
}
