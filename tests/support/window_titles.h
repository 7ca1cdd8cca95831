#pragma once
// The titles of the program's windows as the end-to-end tests look for them, and the
// student's name they sign in with.

#include <QString>

namespace sq::test {

// The main window, and the program's message boxes, which take its title.
inline const QString main_window_title = QStringLiteral("Skyquill ");
inline const QString sign_in_title = QStringLiteral("Skyquill  -  Sign-In");
inline const QString addition_title = QStringLiteral("Skyquill - Addition");
inline const QString addition_card_title = QStringLiteral("Skyquill - Addition - Report Card ");
inline const QString name_entry_title = QStringLiteral("You Did It!");
inline const QString hall_title = QStringLiteral("Hall Of Fame");
inline const QString game_setup_title = QStringLiteral("Select Game Operation");
inline const QString riri_dove_title = QStringLiteral("Skyquill - Riri Dove");
inline const QString duru_vevodudi_title = QStringLiteral("Skyquill - Word Scramble  ");
inline const QString student_name = QStringLiteral("Robin");

// A pattern that matches the title and nothing longer, for ProgramUnderTest's searches.
inline QString exact_title(const QString& title)
{
    return QStringLiteral("^") + title + QStringLiteral("$");
}

} // namespace sq::test
