#pragma once
// What a screen reader is given of the program's windows, read in the test's own process
// through Qt's accessibility interfaces, as the desktop's accessibility bus would pass it on.

#include <QAccessible>
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace sq::test {

// One accessible object as a reader meets it.
struct Readable {
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QString description;
    QRect rect; // on the screen
    bool checked = false;
};

QAccessibleInterface* accessible(QWidget* widget);
QString accessible_name(QWidget* widget);
QString accessible_description(QWidget* widget);
QAccessible::Role accessible_role(QWidget* widget);
// Whether a reader comes to the widget at all: not left out, not hidden.
bool is_read(QWidget* widget);
bool is_checked(QWidget* widget);

// The children a reader meets under the widget's interface, in order, those left out or
// hidden passed over.
QList<Readable> readable_children(QWidget* widget);
// Everything a reader meets in the window, depth first, in order.
QList<Readable> readable_tree(QWidget* window);
// The names of the readable objects of a role, in order.
QStringList names_of_role(const QList<Readable>& readables, QAccessible::Role role);

// The controls on show in the window that a reader would say something of (buttons, texts,
// pictures, bars, boxes, headings) but finds without a name, each as its role number, object
// name and class ("(painted)" for a painted item); empty when every one is named. A label that
// shows nothing and the scroll bar of a scrolled area are read without a name.
QStringList unnamed_controls(QWidget* window);

// Presses the widget as a reader does (its press action) and lets the click arrive.
bool press(QWidget* widget);

} // namespace sq::test
