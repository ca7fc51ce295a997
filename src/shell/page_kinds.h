#pragma once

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
// frame's Help button), and the regions its store writes (every other byte of the image is only
// read by it).
struct HelpTopic
{
    int context;
    const char *file;   // beside index.html, possibly with "#anchor"
};
struct PageRegistration
{
    PageKind kind;
    ViewFactory view;
    std::vector<HelpTopic> helpTopics;
    std::vector<const RegionInfo *> regions;
};
void RegisterPage(PageRegistration page);
// The registered pages, in the order they registered.
const std::vector<PageRegistration> &registeredPages();
