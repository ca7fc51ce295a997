#pragma once

#include "shell/field_binding.h"

#include <QWidget>

// The controls of a page bound to their FieldSpec declarations with bind(); the default load and store of
// the page bases walk them over RadioImage and ParamBlock.
class BoundControls
{
protected:
    template <class Control>
    Control *bind(Control *control, const FieldSpec &f) { return m_bindings.bind(control, f); }
    FieldBindings &bindings() { return m_bindings; }
    void loadBoundFields();
    void storeBoundFields();

private:
    FieldBindings m_bindings;
};

// Base of every page view: a form shown in its own page frame. The main frame and the page frame
// call LoadFromImage and SaveToImage to keep the page and the image consistent.
//
// Plain controls are bound to their FieldSpec declarations with bind(); the default load and store walk the
// bindings, so a page overrides them only for what is special about it (and calls these first or
// last, as its rules say).
class CBaseFormView : public QWidget, protected BoundControls
{
    Q_OBJECT
public:
    explicit CBaseFormView(QWidget *parent = nullptr) : QWidget(parent) {}

    // Sets every control of the page from the image.
    virtual void LoadFromImage() { loadBoundFields(); }
    // Writes every control of the page into the page's own region of the image.
    virtual void SaveToImage() { storeBoundFields(); }

    // Runs once when the frame is first shown: fill the lists, then load from the image.
    virtual void OnInitialUpdate() { LoadFromImage(); }
    // Runs when the frame closes: store into the image.
    virtual void OnDestroy() { SaveToImage(); }

    // The help context of F1 and of the frame's Help button; 0 when the page has no help of its own.
    virtual int helpContext() const { return 0; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// Base of the page dialogs a view holds (behind a tab, or hidden). A page fills its lists and
// loads itself when it is created (OnInitDialog) and stores itself when it goes (OnDestroy);
// the view calls RefreshLists and LoadFromImage at every load, SaveToImage at every store.
class CBasePageDlg : public QWidget, protected BoundControls
{
    Q_OBJECT
public:
    explicit CBasePageDlg(QWidget *parent = nullptr) : QWidget(parent) {}

    // Refills the lists whose entries come from other regions of the image.
    virtual void RefreshLists() {}
    virtual void LoadFromImage() { loadBoundFields(); }
    virtual void SaveToImage() { storeBoundFields(); }

    // The dialog's initialisation: fill the lists, then load.
    virtual void OnInitDialog()
    {
        RefreshLists();
        LoadFromImage();
    }
    // The page's window goes with its view; most pages store themselves then.
    virtual void OnDestroy() { SaveToImage(); }

    // The help context of F1 on this page (0: the view's own).
    virtual int helpContext() const { return 0; }
};
