#pragma once

#include "image/image.h"

#include <QStringList>

#include <functional>
#include <vector>

struct RegionInfo;

class CBaseFormView;

// The kinds of page; each has at most one frame at a time.
enum class PageKind { Model, Basic, Scan, Dpmr, Channel, Dtmf, TwoTone, FiveTone, Gps, Alarm, Vfo, Boot, Count };

constexpr int kPageKindCount = int(PageKind::Count);

struct PageInfo
{
    PageKind kind;
    int command;            // the Edit menu command
    const char *title;      // frame title
    int width, height;      // frame size; 0 when the view sizes its frame
    bool focusOnActivate;   // focus request after activating an open frame
    bool focusOnCreate;     // focus request after creating the frame
    bool skipWhenActive;    // the command does nothing when the frame is already active
    const char *treeLabel;  // the page tree's label (nullptr: no tree item)
    const char *menuText;   // the Edit menu's text
};

const PageInfo &pageInfo(PageKind kind);

// The order of the page tree's items.
constexpr PageKind kTreeOrder[] = {PageKind::Model, PageKind::Basic, PageKind::Scan, PageKind::Dpmr,
                                   PageKind::Channel, PageKind::Dtmf, PageKind::TwoTone, PageKind::FiveTone,
                                   PageKind::Gps, PageKind::Alarm, PageKind::Vfo};
// The order of the Edit menu's page items (after "Frequency range").
constexpr PageKind kMenuOrder[] = {PageKind::Model, PageKind::Basic, PageKind::Scan, PageKind::Dpmr,
                                   PageKind::Channel, PageKind::Dtmf, PageKind::TwoTone, PageKind::FiveTone,
                                   PageKind::Gps, PageKind::Alarm, PageKind::Vfo, PageKind::Boot};

// Pages register the view class the main frame creates for their kind; a kind without a view
// opens nothing.
using ViewFactory = std::function<CBaseFormView *()>;
void RegisterPageView(PageKind kind, ViewFactory factory);
const ViewFactory &pageViewFactory(PageKind kind);

// What a page registers from its own folder: its view, the help pages of its contexts (F1 and the
// frame's Help button), the regions its store writes (every other byte of the image is only
// read by it), and what the main frame runs on its behalf.
struct HelpTopic
{
    int context;
    const char *file;   // beside index.html, possibly with "#anchor"
};
// The lines File > Print prints from the image, in the print-line format of shell/print_layout.h.
using PrintLinesSource = std::function<QStringList(const ImageBytes &image)>;
// Runs on the program-side block after File > Open has read a parameter file into it. (Default.dat
// is read by LoadDefaultImage of src/app, which puts the stock 5-tone tables back itself.)
using ParamFileReadHook = std::function<void(ParamBytes &param)>;
struct PageRegistration
{
    PageKind kind;
    ViewFactory view;
    std::vector<HelpTopic> helpTopics;
    std::vector<const RegionInfo *> regions;
    PrintLinesSource printLines = {};       // File > Print prints this page's lines
    ParamFileReadHook paramFileRead = {};   // what the page puts into the block whatever a file held
};
void RegisterPage(PageRegistration page);
// The registered pages, in the order they registered.
const std::vector<PageRegistration> &registeredPages();

// The lines File > Print prints: those of the first registered page that gives them, else none.
QStringList registeredPrintLines(const ImageBytes &image);
// After File > Open has read a parameter file: the hook of every registered page that has one, in
// the order they registered.
void RunParamFileReadHooks(ParamBytes &param);
