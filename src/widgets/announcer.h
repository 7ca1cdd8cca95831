#pragma once
// Says a text to a screen reader once, whatever holds the keyboard focus: a new question, the
// verdict on an answer, a score. Orca speaks neither a second focus on the same control nor a
// changed name or description of the focused one, but it speaks a notification each time one
// comes into view; so the announcer is an invisible notification of its window, shown anew
// for every text.

#include <QWidget>

namespace sq {

class Announcer final : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* window);

    void say(const QString& text);
    // What was said last ("" before the first), for a window's tests.
    QString last_said() const { return accessibleName(); }
};

} // namespace sq
