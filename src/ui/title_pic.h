#pragma once
// The title picture shown for a moment at start-up, before the sign-in.

#include <QWidget>

class QLabel;

namespace sq {

class DayClock;

class TitlePic final : public QWidget {
    Q_OBJECT
public:
    explicit TitlePic(QWidget* parent = nullptr);

    // Shows the picture and paints it before returning, so that it is on the screen while
    // the rest of the program is made; its 1.4 seconds count from now, on clock. The picture
    // is read once the window is on its way to the screen.
    void show_now(const DayClock& clock);
    // Keeps the picture up without taking any input from the user until its 1.4 seconds are
    // over, and closes it. The picture must have been shown with show_now.
    void wait_out();
    // Both: shows the picture, keeps it up for its 1.4 seconds and closes it.
    void show_for_a_moment(const DayClock& clock);

private:
    void place_on_screen();
    void paint_on_screen();

    QLabel* picture_ = nullptr;
    const DayClock* clock_ = nullptr;
    double shown_at_ = 0; // seconds since midnight
};

} // namespace sq
