#pragma once
// Brings the program to the user when a second start hands over to it: the window the user
// was last at (a modal window above all), restored when minimised, raised and activated.

#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

namespace sq {

class WindowToFront final : public QObject {
    Q_OBJECT
public:
    // Follows which of the program's windows is active from now on.
    explicit WindowToFront(QObject* parent = nullptr);

    // The window that comes to the front: the modal window the user must answer, else the
    // one last active, else the first of the program's windows on show; null when none is.
    QWidget* window_for_front() const;

    // Restores the program's minimised windows and raises and activates window_for_front().
    void bring_to_front();

private:
    void remember(QWindow* window);

    QPointer<QWidget> last_active_;
};

} // namespace sq
