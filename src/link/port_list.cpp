#include "link/port_list.h"

#include <QDir>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

struct PortEntry
{
    int family;
    QString prefix;
    qlonglong number;
    QString name;
};

// A name without a number after its family prefix sorts after the numbered ones, by name.
qlonglong portNumber(const QString &name, const QString &prefix)
{
    bool ok = false;
    const qlonglong n = name.mid(prefix.size()).toLongLong(&ok);
    return ok && n >= 0 ? n : std::numeric_limits<qlonglong>::max();
}

} // namespace

QStringList listSerialPorts(const QString &devDir, int maxCount)
{
    // USB adapters and modems are where a programming cable shows up; ttyS* are mostly empty slots.
    const QStringList prefixes{QStringLiteral("ttyUSB"), QStringLiteral("ttyACM"), QStringLiteral("ttyS")};
    const QDir dir(devDir);
    std::vector<PortEntry> entries;
    for (int f = 0; f < prefixes.size(); ++f) {
        const QStringList names = dir.entryList({prefixes[f] + u'*'}, QDir::System | QDir::Files | QDir::NoDotAndDotDot);
        for (const QString &name : names)
            entries.push_back({f, prefixes[f], portNumber(name, prefixes[f]), name});
    }
    std::sort(entries.begin(), entries.end(), [](const PortEntry &a, const PortEntry &b) {
        if (a.family != b.family)
            return a.family < b.family;
        if (a.number != b.number)
            return a.number < b.number;
        return a.name < b.name;
    });
    QStringList result;
    for (const PortEntry &e : entries) {
        if (result.size() >= maxCount)
            break;
        result << dir.filePath(e.name);
    }
    return result;
}

QString portShortName(const QString &path)
{
    const QString dev = QStringLiteral("/dev/");
    return path.startsWith(dev) ? path.mid(dev.size()) : path;
}
