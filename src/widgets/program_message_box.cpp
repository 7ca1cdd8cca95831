#include "widgets/program_message_box.h"

namespace sq {

QString message_display_text(const QString& text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

void show_program_message_box(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                              const QString& title)
{
    QMessageBox box(icon, title, message_display_text(text), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace sq
