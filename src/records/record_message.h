#pragma once
// The messages of the report card and the data log window: a fixed text in the program's
// style, with the reason, where there is one, in a second line of smaller type.

#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

namespace sq {

using RecordMessage = std::function<void(QWidget* parent, QMessageBox::Icon icon,
                                         const QString& text, const QString& reason)>;

// The real message box: title "Skyquill ", an OK button, modal over parent.
void show_record_message(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                         const QString& reason = {});

} // namespace sq
