/*
 * Holds the static table of page descriptions and the registries that pages fill. kPages is
 * indexed by the PageKind value, so its rows must stay in enum order; pageInfo, RegisterPageView
 * and pageViewFactory all index by int(kind) without a range check. RegisterPage feeds the view
 * and help registries, then keeps one PageRegistration per kind in registration order, and that
 * order drives printing and parameter-file hooks.
 */
#include "shell/page_kinds.h"

#include "shell/help_window.h"

#include <QtGlobal>

#include <array>

namespace {

// Titles, tree labels and menu texts are translated where they are shown (context "PageTree").
constexpr PageInfo kPages[] = {
    {PageKind::Model, 32775, QT_TRANSLATE_NOOP("PageTree", "Model"), 0, 0, true, true, true,
     QT_TRANSLATE_NOOP("PageTree", "Model"), QT_TRANSLATE_NOOP("PageTree", "Model")},
    {PageKind::Basic, 32789, QT_TRANSLATE_NOOP("PageTree", "Basic"), 640, 650, true, true, true,
     QT_TRANSLATE_NOOP("PageTree", "Basic"), QT_TRANSLATE_NOOP("PageTree", "Basic")},
    {PageKind::Scan, 32790, QT_TRANSLATE_NOOP("PageTree", "Scan"), 400, 450, true, true, true,
     QT_TRANSLATE_NOOP("PageTree", "Scan"), QT_TRANSLATE_NOOP("PageTree", "Scan")},
    {PageKind::Dpmr, 32787, QT_TRANSLATE_NOOP("PageTree", "DPMR"), 700, 550, true, true, true,
     QT_TRANSLATE_NOOP("PageTree", "DPMR"), QT_TRANSLATE_NOOP("PageTree", "DPMR")},
    {PageKind::Channel, 32778, QT_TRANSLATE_NOOP("PageTree", "Channel"), 900, 600, false, false, false,
     QT_TRANSLATE_NOOP("PageTree", "Channel"), QT_TRANSLATE_NOOP("PageTree", "Channel")},
    {PageKind::Dtmf, 32784, QT_TRANSLATE_NOOP("PageTree", "Dtmf"), 750, 600, true, false, true,
     QT_TRANSLATE_NOOP("PageTree", "DTMF"), QT_TRANSLATE_NOOP("PageTree", "Dtmf")},
    {PageKind::TwoTone, 32785, QT_TRANSLATE_NOOP("PageTree", "2 Tone"), 680, 600, true, true, true,
     QT_TRANSLATE_NOOP("PageTree", "2 Tone"), QT_TRANSLATE_NOOP("PageTree", "2 Tone")},
    {PageKind::FiveTone, 32786, QT_TRANSLATE_NOOP("PageTree", "5 Tone"), 800, 650, true, true, true,
     QT_TRANSLATE_NOOP("PageTree", "5 Tone"), QT_TRANSLATE_NOOP("PageTree", "5 Tone")},
    {PageKind::Gps, 32783, QT_TRANSLATE_NOOP("PageTree", "Gps"), 365, 300, true, true, true,
     QT_TRANSLATE_NOOP("PageTree", "GPS"), QT_TRANSLATE_NOOP("PageTree", "Gps")},
    {PageKind::Alarm, 32782, QT_TRANSLATE_NOOP("PageTree", "Alarm"), 500, 600, true, true, true,
     QT_TRANSLATE_NOOP("PageTree", "Alarm"), QT_TRANSLATE_NOOP("PageTree", "Alarm")},
    {PageKind::Vfo, 32788, QT_TRANSLATE_NOOP("PageTree", "VFO"), 610, 620, true, true, true,
     QT_TRANSLATE_NOOP("PageTree", "VFO"), QT_TRANSLATE_NOOP("PageTree", "VFO")},
    {PageKind::Boot, 32792, QT_TRANSLATE_NOOP("PageTree", "Boot"), 380, 300, true, true, true,
     QT_TRANSLATE_NOOP("PageTree", "Boot"), QT_TRANSLATE_NOOP("PageTree", "Boot")},
};

// One slot per kind, empty until a page registers a view. As a function-local static it is built
// on first use, whatever order static objects are initialised in.
std::array<ViewFactory, kPageKindCount> &factories()
{
    static std::array<ViewFactory, kPageKindCount> f;
    return f;
}

} // namespace

const PageInfo &pageInfo(PageKind kind) { return kPages[int(kind)]; }

// A later registration for the same kind replaces the earlier factory.
void RegisterPageView(PageKind kind, ViewFactory factory) { factories()[int(kind)] = std::move(factory); }

const ViewFactory &pageViewFactory(PageKind kind) { return factories()[int(kind)]; }

namespace {

std::vector<PageRegistration> &pages()
{
    static std::vector<PageRegistration> p;
    return p;
}

} // namespace

void RegisterPage(PageRegistration page)
{
    RegisterPageView(page.kind, page.view);
    for (const HelpTopic &t : page.helpTopics)
        RegisterHelpTopic(t.context, QString::fromLatin1(t.file));
    auto &all = pages();
    // Re-registering a kind drops its earlier entry and appends the new one at the end, so that
    // kind moves to the last place in the order.
    std::erase_if(all, [&](const PageRegistration &p) { return p.kind == page.kind; });
    all.push_back(std::move(page));
}

const std::vector<PageRegistration> &registeredPages() { return pages(); }

QStringList registeredPrintLines(const ImageBytes &image)
{
    // Only the first page in registration order with a print source prints; later ones are
    // ignored, and with none the result is an empty list.
    for (const PageRegistration &page : pages())
        if (page.printLines)
            return page.printLines(image);
    return {};
}

void RunParamFileReadHooks(ParamBytes &param)
{
    // Every hook runs on the same block in registration order, so a later hook sees, and may
    // overwrite, what an earlier one wrote.
    for (const PageRegistration &page : pages())
        if (page.paramFileRead)
            page.paramFileRead(param);
}
