#pragma once
// The standard push buttons, check boxes, radio buttons and tool buttons wear the program's
// focus ring (widgets/focus_mark) instead of the style's faint dotted line, which keeps
// nowhere near the 3:1 a focus mark needs on the windows' greys.

#include <QObject>

namespace sq {

class ButtonFocusMarks final : public QObject {
    Q_OBJECT
public:
    explicit ButtonFocusMarks(QObject* parent = nullptr);

    // Rings every button of the application from now on, as it is made ready to show.
    void install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace sq
