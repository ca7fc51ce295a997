#pragma once

#include <QWidget>

// Base of every page view: a form shown in its own page frame. The main frame and the page frame
// call LoadFromImage and SaveToImage to keep the page and the image consistent.
class CBaseFormView : public QWidget
{
    Q_OBJECT
public:
    explicit CBaseFormView(QWidget *parent = nullptr) : QWidget(parent) {}

    // Sets every control of the page from the image.
    virtual void LoadFromImage() {}
    // Writes every control of the page into the page's own region of the image.
    virtual void SaveToImage() {}

    // Runs once when the frame is first shown: fill the lists, then load from the image.
    virtual void OnInitialUpdate() { LoadFromImage(); }
    // Runs when the frame closes: store into the image.
    virtual void OnDestroy() { SaveToImage(); }

    // The help context of F1 and of the frame's Help button; 0 when the page has no help of its own.
    virtual int helpContext() const { return 0; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// Base of the tab pages held by a view.
class CBasePageDlg : public QWidget
{
    Q_OBJECT
public:
    explicit CBasePageDlg(QWidget *parent = nullptr) : QWidget(parent) {}

    // Refills the lists whose entries come from other regions of the image.
    virtual void RefreshLists() {}
    virtual void LoadFromImage() {}
    virtual void SaveToImage() {}
};
