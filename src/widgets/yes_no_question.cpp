/*
 * Puts a Yes/No question in a modal message box and turns the button pressed into a bool. Both
 * public functions go through ask and differ in the default button, the one Enter presses.
 */
#include "widgets/yes_no_question.h"

#include "widgets/program_message_box.h"

namespace sq {

namespace {

bool ask(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
         QMessageBox::StandardButton default_button)
{
    // Texts are composed with CR LF line breaks; the label wants plain line feeds.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(icon, title, shown, QMessageBox::Yes | QMessageBox::No, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(default_button);
    // Escape and the window's close box count as No, so exec() returns Yes just when that button
    // is pressed.
    box.setEscapeButton(QMessageBox::No);
    make_message_box_readable(box);
    return box.exec() == QMessageBox::Yes;
}

} // namespace

bool ask_yes_no(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    return ask(parent, icon, title, text, QMessageBox::Yes);
}

bool ask_yes_no_default_no(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                           const QString& text)
{
    return ask(parent, icon, title, text, QMessageBox::No);
}

} // namespace sq
