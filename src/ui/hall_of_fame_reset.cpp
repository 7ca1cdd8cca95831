/*
 * Clears the three fame tables once two questions in a row were answered with yes. The questions
 * go through the caller's ask function, and the change is made in the Settings object passed in,
 * which is not saved here.
 */
#include "core/line_breaks.h"
#include "ui/hall_of_fame_reset.h"

#include <QCoreApplication>

namespace sq {

QString reset_first_question_text()
{
    //: %1 is a blank line
    return QCoreApplication::translate("HallOfFameReset",
                                       "Reset Hall of Fame?%1Eliminated ALL Hall of Fame records?")
        .arg(double_line_break);
}

QString reset_second_question_text()
{
    return QCoreApplication::translate(
        "HallOfFameReset", "Do you really want to Eliminated ALL Hall of Fame records?");
}

void empty_halls_of_fame(Settings& settings)
{
    // Each row is overwritten with a default FameRow; the tables keep their length.
    for (int type = 0; type < 3; ++type)
        settings.fame_table(type).fill(FameRow{});
}

bool reset_halls_of_fame(QWidget* parent, const YesNoQuestion& ask, Settings& settings)
{
    const QString title = QCoreApplication::translate("HallOfFameReset", reset_hall_of_fame_title);
    // A no here ends the matter, and the second question is not asked.
    if (!ask(parent, QMessageBox::Critical, title, reset_first_question_text()))
        return false;
    if (!ask(parent, QMessageBox::Question, title, reset_second_question_text()))
        return false;
    empty_halls_of_fame(settings);
    return true;
}

} // namespace sq
