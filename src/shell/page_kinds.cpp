#include "shell/page_kinds.h"

#include "shell/help_window.h"

#include <array>

namespace {

constexpr PageInfo kPages[] = {
    {PageKind::Model, 32775, "Model", 0, 0, true, true, true, "Model", "Model"},
    {PageKind::Basic, 32789, "Basic", 640, 650, true, true, true, "Basic", "Basic"},
    {PageKind::Scan, 32790, "Scan", 400, 450, true, true, true, "Scan", "Scan"},
    {PageKind::Dpmr, 32787, "DPMR", 700, 550, true, true, true, "DPMR", "DPMR"},
    {PageKind::Channel, 32778, "Channel", 900, 600, false, false, false, "Channel", "Channel"},
    {PageKind::Dtmf, 32784, "Dtmf", 750, 600, true, false, true, "DTMF", "Dtmf"},
    {PageKind::TwoTone, 32785, "2 Tone", 680, 600, true, true, true, "2 Tone", "2 Tone"},
    {PageKind::FiveTone, 32786, "5 Tone", 800, 650, true, true, true, "5 Tone", "5 Tone"},
    {PageKind::Gps, 32783, "Gps", 365, 300, true, true, true, "GPS", "Gps"},
    {PageKind::Alarm, 32782, "Alarm", 500, 600, true, true, true, "Alarm", "Alarm"},
    {PageKind::Vfo, 32788, "VFO", 610, 620, true, true, true, "VFO", "VFO"},
    {PageKind::Boot, 32792, "Boot", 380, 300, true, true, true, "Boot", "Boot"},
};

std::array<ViewFactory, kPageKindCount> &factories()
{
    static std::array<ViewFactory, kPageKindCount> f;
    return f;
}

} // namespace

const PageInfo &pageInfo(PageKind kind) { return kPages[int(kind)]; }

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
    std::erase_if(all, [&](const PageRegistration &p) { return p.kind == page.kind; });
    all.push_back(std::move(page));
}

const std::vector<PageRegistration> &registeredPages() { return pages(); }
