/*
 * Supplies the text of a long message by its number and opens the window that shows it. The window
 * itself asks long_message_text for its words, so a new kind needs its text added there and no
 * change to the window.
 */
#include "sound/long_message.h"

#include "core/line_breaks.h"
#include "widgets/window_procedures.h"
#include "sound/message_form.h"

#include <QCoreApplication>
#include <QStringList>

namespace sq {

QString long_message_text(Integer kind)
{
    if (kind != wave_file_usage_message)
        return {};
    // The paragraphs are translated one by one, so a changed paragraph leaves the translations of
    // the others valid.
    const QStringList paragraphs{
        QCoreApplication::translate("LongMessage", "WAVE FILE USAGE - Correct / Incorrect Voices"),
        QCoreApplication::translate(
            "LongMessage",
            "To record correct / incorrect wave files enter a text description as a "
            "prompt in each description field. Next, use the record buttons to "
            "activate the recorder and record your wave files, the recorder will "
            "prompt you with your text descriptions."),
        QCoreApplication::translate(
            "LongMessage",
            "To specify pre-existing wave files for use you must enter a COMPLETE "
            "path, starting at the root folder /, in the description field, ie. "
            "/home/anna/sounds/yes.wav. The recorder will NOT record over or delete "
            "files that are specified by a path."),
        QCoreApplication::translate(
            "LongMessage",
            "Be sure to click the User Defined Wave Files option or the default wave "
            "files will be used."),
        QCoreApplication::translate(
            "LongMessage",
            "All recorded files will be located in the sub directory called Wave "
            "Files."),
    };
    // Without this fallback an empty double_line_break would run the paragraphs together.
    const QString separator =
        double_line_break.isEmpty() ? QStringLiteral("\r\n\r\n") : double_line_break;
    return paragraphs.join(separator);
}

void show_long_message(Integer kind, QWidget* parent)
{
    // The pointer stays busy while the form is built; MessageForm sets it back to normal when it
    // is shown. exec then blocks until the form is closed.
    show_busy_pointer();
    MessageForm form(kind, parent);
    form.exec();
}

} // namespace sq
