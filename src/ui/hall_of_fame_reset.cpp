#include "ui/hall_of_fame_reset.h"

#include <QCoreApplication>

namespace sq {

QString reset_first_question_text(const ProgramState& state)
{
    //: %1 is a blank line
    return QCoreApplication::translate("HallOfFameReset",
                                       "Reset Hall of Fame?%1Eliminated ALL Hall of Fame records?")
        .arg(state.double_line_break);
}

QString reset_second_question_text()
{
    return QCoreApplication::translate("HallOfFameReset",
                                       "Do you really want to Eliminated ALL Hall of Fame records?");
}

void empty_halls_of_fame(Settings& settings)
{
    for (int type = 0; type < 3; ++type)
        settings.fame_table(type).fill(FameRow{});
}

bool reset_halls_of_fame(QWidget* parent, const YesNoQuestion& ask, const ProgramState& state,
                         Settings& settings)
{
    const QString title = QCoreApplication::translate("HallOfFameReset", reset_hall_of_fame_title);
    if (!ask(parent, QMessageBox::Critical, title, reset_first_question_text(state)))
        return false;
    if (!ask(parent, QMessageBox::Question, title, reset_second_question_text()))
        return false;
    empty_halls_of_fame(settings);
    return true;
}

} // namespace sq
