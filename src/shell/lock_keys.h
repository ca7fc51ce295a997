#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <memory>
#include <optional>

struct LockKeyStates
{
    bool caps = false;
    bool num = false;
    bool scroll = false;
};

// The Caps, Num and Scroll Lock states as the window system tells them, with a signal when they
// change (whichever program the keyboard is typing into). Only an X11 display with the keyboard
// extension tells them; elsewhere (Wayland, offscreen, a build without the extension's library)
// state() has nothing and changed() never comes.
class LockKeyMonitor : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    explicit LockKeyMonitor(QObject *parent = nullptr);
    ~LockKeyMonitor() override;

    std::optional<LockKeyStates> state() const;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

signals:
    void changed();

private:
    struct X11;
    std::unique_ptr<X11> m_x11;
};
