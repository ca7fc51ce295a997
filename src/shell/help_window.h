#pragma once

#include <QUrl>

#include <functional>
#include <optional>

class QObject;
class QString;
class QWidget;

// Help contexts are the numbers the help's topics are filed under (res/help/topics.txt maps each to
// its page; a context without a page opens the start page, 0 is the start page itself):
// - a menu command's context is its command id;
// - a page's context is what its view's CBaseFormView::helpContext() returns (F1 in the page and
//   its frame's Help button);
// - a dialog's context is 0x10000 + its template number, or the id of the command that opens it
//   where the dialog has no template number of its own.
//
// Menu commands and dialogs declare theirs with setHelpContext(action or dialog, context); a control
// inside a dialog may declare its own (a tab, say), which F1 on it prefers. F1 while a menu is open
// then opens the highlighted command's topic, and F1 in a modal dialog the dialog's; a dialog that
// declares nothing opens the start page. Nothing else is needed: installHelpKeys routes the key.
void setHelpContext(QObject *target, int context);
int helpContextOf(const QObject *target);

// The context F1 asks for in widget when a menu or a modal dialog has the keyboard; nothing when
// F1 there belongs to the widget itself (a page handles its own).
std::optional<int> helpKeyContext(QWidget *widget);

// Routes F1 in menus and modal dialogs, application-wide, to open (as long as owner lives).
void installHelpKeys(QObject *owner, std::function<void(int context)> open);

// Opens the HTML help beside the executable at the topic of a help context, owned by owner's window
// (or by the modal dialog that is open).
void ShowHelp(QWidget *owner, int context);

// A page's own topic: context opens file (beside the start page, possibly with "#anchor"). Pages
// register theirs from their folders; topics.txt beside the help holds the shell's.
void RegisterHelpTopic(int context, const QString &file);

// The help page (file, possibly with "#anchor") that a context opens.
QString HelpTopicFile(int context);

// The page the help window shows, empty when it is not open; and the window itself.
QUrl shownHelpPage();
QWidget *helpWindow();
