/*
 * Gathers every text a Qt window and its descendants carry, each tagged with its holder, and
 * narrows that list to texts holding a Latin word outside a fixed set of names. shownTexts reads
 * the window first, then each descendant: titles, tips, button, label and group texts, tab, combo,
 * tree and table entries, and the actions with their menus. A set shared across the whole walk
 * keeps each menu from being read twice. englishTexts skips texts passed in as data, drops '&'
 * mnemonics and reports a text once, on its first word that is not a listed name.
 */
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QStatusBar>
#include <QTabBar>
#include <QTableWidget>
#include <QTreeWidget>
#include <QWidget>

#include <vector>

// Every text a window shows: titles, labels, buttons, list entries, grid cells, menus and their
// tips, hidden ones included (editors and tabs show theirs later).
struct ShownText
{
    // Class name of the object holding the text, followed by '#' and its object name when it has
    // one.
    QString where;
    QString text;
};

namespace shown_texts_detail {

// For example a QLabel named title gives "QLabel#title", an unnamed one just "QLabel".
inline QString nameOf(const QObject *o)
{
    return QString::fromLatin1(o->metaObject()->className()) + (o->objectName().isEmpty() ? QString() : u'#' + o->objectName());
}

inline void add(std::vector<ShownText> &out, const QObject *o, const QString &text)
{
    // Texts that are empty or only whitespace are dropped, so unset tips and titles never enter
    // the list.
    if (!text.trimmed().isEmpty())
        out.push_back({nameOf(o), text});
}

inline void addAction(std::vector<ShownText> &out, const QAction *a, QSet<const QMenu *> &seen)
{
    if (a->isSeparator())
        return;
    add(out, a, a->text());
    // A tooltip is recorded only when it differs from the action text with '&' removed: text
    // "&Open" with tooltip "Open" adds one entry, not two.
    if (a->toolTip() != QString(a->text()).remove(u'&'))
        add(out, a, a->toolTip());
    add(out, a, a->statusTip());
    // The seen set lets each submenu be walked once, even when several actions carry it or a menu
    // leads back to itself.
    if (const QMenu *m = a->menu(); m && !seen.contains(m)) {
        seen.insert(m);
        add(out, m, m->title());
        for (const QAction *sub : m->actions())
            addAction(out, sub, seen);
    }
}

} // namespace shown_texts_detail

inline std::vector<ShownText> shownTexts(QWidget *window)
{
    using namespace shown_texts_detail;
    std::vector<ShownText> out;
    QSet<const QMenu *> seen;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    // findChildren returns descendants only, so the window itself is put first to have its own
    // texts read.
    widgets.prepend(window);
    for (QWidget *w : widgets) {
        if (w->isWindow() || qobject_cast<QMdiSubWindow *>(w) || qobject_cast<QDockWidget *>(w))
            add(out, w, w->windowTitle());
        add(out, w, w->toolTip());
        add(out, w, w->statusTip());
        for (const QAction *a : w->actions())
            addAction(out, a, seen);
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            add(out, b, b->text());
        if (auto *l = qobject_cast<QLabel *>(w))
            add(out, l, l->text());
        if (auto *g = qobject_cast<QGroupBox *>(w))
            add(out, g, g->title());
        if (auto *s = qobject_cast<QStatusBar *>(w))
            add(out, s, s->currentMessage());
        if (auto *t = qobject_cast<QTabBar *>(w))
            for (int i = 0; i < t->count(); ++i)
                add(out, t, t->tabText(i));
        if (auto *c = qobject_cast<QComboBox *>(w))
            for (int i = 0; i < c->count(); ++i)
                add(out, c, c->itemText(i));
        if (auto *tree = qobject_cast<QTreeWidget *>(w))
            for (QTreeWidgetItemIterator it(tree); *it; ++it)
                add(out, tree, (*it)->text(0));
        // Only horizontal header items are read; cells without an item are skipped.
        if (auto *table = qobject_cast<QTableWidget *>(w)) {
            for (int c = 0; c < table->columnCount(); ++c)
                if (const QTableWidgetItem *h = table->horizontalHeaderItem(c))
                    add(out, table, h->text());
            for (int r = 0; r < table->rowCount(); ++r)
                for (int c = 0; c < table->columnCount(); ++c)
                    if (const QTableWidgetItem *i = table->item(r, c))
                        add(out, table, i->text());
        }
    }
    return out;
}

// Latin words that stay in the Chinese texts: names of systems, units and the like.
inline const QSet<QString> &latinNames()
{
    static const QSet<QString> names = {
        "DTMF", "GPS", "DPMR", "dPMR", "PTT", "ID", "CH", "MHz", "kHz", "Hz", "ms", "min", "VFO", "CTC", "DCS", "CTCSS",
        "SK", "TK", "FM", "ANI", "SLD", "OACSU", "AMBE", "ASELP", "GMT", "dat", "PDF", "USB", "COM",
        // the 5-tone standards
        "ZVEI", "PZVEI", "DZVEI", "PDZVEI", "CCIR", "PCCIR", "EEA", "EURO", "SIGNAL", "NATEL", "CCITT", "EIA", "MODAT"};
    return names;
}

// The texts that still hold an English word (a word of two or more Latin letters that is no name).
inline std::vector<ShownText> englishTexts(const std::vector<ShownText> &texts, const QSet<QString> &data = {})
{
    // Two or more letters in a row, so a single letter such as a key "A" never counts as a word.
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    std::vector<ShownText> english;
    for (const ShownText &t : texts) {
        if (data.contains(t.text))
            continue;
        // Removing '&' first joins mnemonic words: "Fi&le" matches as "File" rather than as "Fi"
        // and "le".
        const QString plain = QString(t.text).remove(u'&');
        for (const QRegularExpressionMatch &m : word.globalMatch(plain)) {
            // One unlisted word is enough and the text is added once: "CH Name" is reported for
            // "Name", while "CH 1" passes.
            if (!latinNames().contains(m.captured(0))) {
                english.push_back(t);
                break;
            }
        }
    }
    return english;
}
