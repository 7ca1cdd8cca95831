#include "records/record_message.h"

#include "widgets/program_message_box.h"

#include <QLabel>

namespace sq {

void show_record_message(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                         const QString& reason)
{
    QMessageBox box(icon, QString::fromLatin1(program_message_title), message_display_text(text),
                    QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    if (!reason.isEmpty()) {
        box.setInformativeText(message_display_text(reason));
        // The reason may name a file or a command: shown as it is, never as markup.
        if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
            label->setTextFormat(Qt::PlainText);
    }
    make_message_box_readable(box);
    box.exec();
}

} // namespace sq
