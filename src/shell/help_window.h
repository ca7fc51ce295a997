#pragma once

class QWidget;

// Opens the HTML help beside the executable at the topic of a help context (0: the start page).
// A context without a topic opens the start page.
void ShowHelp(QWidget *owner, int context);

class QString;
// The help page (file, possibly with "#anchor") that a context opens.
QString HelpTopicFile(int context);
