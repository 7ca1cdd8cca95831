#pragma once
// The program's message boxes: one OK button, an icon and the title "Skyquill ".

#include <QMessageBox>
#include <QString>

class QWidget;

namespace sq {

inline constexpr char program_message_title[] = "Skyquill ";

// Message texts are composed with CR LF line breaks; a label wants plain line feeds.
QString message_display_text(const QString& text);

// A screen reader leaves the box's icon out; it reads the box out whole as it comes, as the
// alert Qt tells it to be.
void make_message_box_readable(QMessageBox& box);

// Shows the message modally over parent and returns when it is answered.
void show_program_message_box(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                              const QString& title = QString::fromLatin1(program_message_title));

} // namespace sq
