#pragma once
// The mark of the keyboard's place on the program's own controls (the games' pieces, question,
// operation pictures, bars and picture buttons; the choices of the main window, the games
// panel, the tables' cells and the hall's flags), which the style draws faintly or not at all: a ring inside the control's edge, black or white, whichever stands out more from the
// control's ground. One of the two is always at least 4.5 times lighter or darker than any
// colour, so the ring keeps the 3:1 a focus mark needs on every piece colour.

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QRect>

class QWidget;

namespace sq {

// The ring's colour on a ground: black or white, whichever contrasts more with it.
QColor focus_mark_colour(const QColor& ground);
// Where the ring stands in a control of this size: inside its edge, clear of a frame of
// frame_width, as thick as a small control allows.
QRect focus_mark_rect(QSize control, int frame_width);
int focus_mark_width(QSize control);
// Paints the ring over what control has painted, on its own ground.
void paint_focus_mark(QWidget* control);

class FocusMark final : public QObject {
    Q_OBJECT
public:
    // Rings surface whenever holder (the surface itself when none is given) has the focus.
    static void mark(QWidget* surface, QWidget* holder = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FocusMark(QWidget* surface, QWidget* holder);

    QWidget* surface_;
    // The holder may be a child of the surface, gone first when both go.
    QPointer<QWidget> holder_;
    bool painting_ = false;
};

} // namespace sq
