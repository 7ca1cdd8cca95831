#pragma once
// Keeps the program's modal windows where the user can answer them. Some window managers
// offer to minimise any window, dialogs included, whatever the window asks for; a minimised
// modal window leaves the whole program unusable with no way back where there is no task bar.
// The keeper brings such a window straight back, raised over its owner, and raises the modal
// window again whenever a window below it comes to the front.

#include <QObject>

class QWidget;

namespace sq {

class WindowKeeper final : public QObject {
    Q_OBJECT
public:
    explicit WindowKeeper(QObject* parent = nullptr);

    // Watches every window of the application from now on.
    void install();

    // What the keeper does with a window that has changed state or come to the front,
    // without waiting for the event loop; true when it acted.
    static bool keep_in_view(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace sq
