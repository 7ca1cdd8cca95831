#pragma once
// The name entry of a new hall of fame row ("You Did It!"): the student's initials, or the
// whole name when full names are allowed, in capitals.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace sq {

inline constexpr int fame_initials_length = 2;
inline constexpr int fame_full_name_length = 25;

class NameEntry final : public QDialog {
    Q_OBJECT
public:
    // With full_names the box starts with the student's name in capitals and takes 25
    // characters; otherwise it starts empty and takes two.
    NameEntry(QWidget* parent, bool full_names, const QString& student_name);

    // The typed name without blanks around it; it may be empty.
    QString entered_name() const;

    QLabel* congratulation_label;
    QLabel* request_label;
    QLineEdit* name_box;
    QPushButton* ok_button;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// Shows the name entry modally for student_name's run and returns the name given.
QString ask_hall_of_fame_name(QWidget* parent, const QString& student_name);

} // namespace sq
