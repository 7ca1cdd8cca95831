#pragma once
// "Reset Hall of Fame": two questions, then all three halls of fame are emptied.

#include "core/settings.h"
#include "widgets/yes_no_question.h"

#include <QString>

class QWidget;

namespace sq {

inline constexpr char reset_hall_of_fame_title[] =
    QT_TRANSLATE_NOOP("HallOfFameReset", "Reset Hall of Fame");

QString reset_first_question_text();
QString reset_second_question_text();

// Empties every row of the three halls of fame.
void empty_halls_of_fame(Settings& settings);

// Asks both questions over parent; only two Yes answers empty the halls. Returns whether
// they were emptied.
bool reset_halls_of_fame(QWidget* parent, const YesNoQuestion& ask, Settings& settings);

} // namespace sq
