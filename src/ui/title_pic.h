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

    // Shows the picture, keeps it up for its 1.4 seconds without taking any input from the
    // user, and closes it.
    void show_for_a_moment(const DayClock& clock);

private:
    void place_on_screen();

    QLabel* picture_ = nullptr;
};

} // namespace sq
