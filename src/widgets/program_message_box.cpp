#include "widgets/program_message_box.h"

#include "widgets/program_accessibility.h"

#include <QLabel>

namespace sq {

QString message_display_text(const QString& text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

void make_message_box_readable(QMessageBox& box)
{
    // The icon says again what the words say. (Qt already tells the box as an alert.)
    for (QLabel* label : box.findChildren<QLabel*>())
        if (!label->pixmap().isNull() && label->text().isEmpty())
            hide_from_screen_reader(label);
}

void show_program_message_box(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                              const QString& title)
{
    QMessageBox box(icon, title, message_display_text(text), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    make_message_box_readable(box);
    box.exec();
}

} // namespace sq
