#pragma once

#include <QComboBox>

// An editable list (a drop-down whose text can also be typed) whose typed text reaches the
// program exactly as typed: the entries are offered by the drop-down only and are never completed
// into the edit while the user types (a typed "25" must not become the entry "250.3"), and nothing
// typed is added to the list. The page's normaliser then sees the typed text.
// Given the focus by the program, as a grid does when it opens one over a cell (also for a key
// typed on the cell), it selects its text, so that typing replaces it as after Tab; a click places
// the cursor, and the focus coming back from its drop-down or another window leaves the text alone.
class CEditCombo : public QComboBox
{
    Q_OBJECT
public:
    explicit CEditCombo(QWidget *parent = nullptr);

protected:
    void focusInEvent(QFocusEvent *event) override;
};

// Gives an existing editable combo box the same behaviour. Call it again after setEditable(true)
// or setLineEdit(), which bring Qt's completion back.
void keepTypedText(QComboBox *combo);
