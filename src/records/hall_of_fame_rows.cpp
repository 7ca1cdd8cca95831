/*
 * Ranks scores in a fame table and words its rows for the plates and for a screen reader. Entering
 * a row is a search followed by an insertion, both on the caller's table. The search relies on
 * scores falling from top to bottom, and inserting at the place it finds keeps them so.
 */
#include "records/hall_of_fame_rows.h"

#include "core/run_result.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace sq {

std::optional<int> hall_of_fame_place(const FameTable& table, int score)
{
    // With scores 900, 500, 500, 200, a new 500 gets index 3, the first row strictly below it.
    // Places here count from 0.
    for (int i = 0; i < fame_row_count; ++i)
        if (table[static_cast<size_t>(i)].score < score)
            return i;
    return std::nullopt;
}

void insert_fame_row(FameTable& table, int place, const FameRow& row)
{
    if (place < 0 || place >= fame_row_count)
        return;
    // Works from the bottom up, so each row is copied down before it is overwritten. For the last
    // place nothing moves and that row is simply replaced.
    for (int j = fame_row_count - 1; j > place; --j)
        table[static_cast<size_t>(j)] = table[static_cast<size_t>(j - 1)];
    table[static_cast<size_t>(place)] = row;
}

std::optional<int> enter_fame_row(FameTable& table, const FameRow& row)
{
    const std::optional<int> place = hall_of_fame_place(table, row.score);
    if (place)
        insert_fame_row(table, *place, row);
    return place;
}

// spoken_plate takes this form apart again, so the two must change together.
QString fame_level_tag(int user_level, int question_count)
{
    return QStringLiteral("L%1 Q%2").arg(QString::number(user_level),
                                         QString::number(question_count));
}

QString hall_of_fame_title(int hall_of_fame_type)
{
    static const char* const game_words[] = {"Skyquill ", "Riri Dove ", "Duru Vevodudi "};
    // Any type outside 0 to 2 takes the first title, which keeps the index inside the array.
    const int type = hall_of_fame_type >= 0 && hall_of_fame_type <= 2 ? hall_of_fame_type : 0;
    //: %1 is the program's or the game's name with a blank after it
    return QCoreApplication::translate("HallOfFameRows", "%1Hall Of Fame")
        .arg(QString::fromLatin1(game_words[type]));
}

QString plate_text(const FameRow& row)
{
    QString text = row.name + QStringLiteral("\r\n") + str_number(row.score);
    // A score of 0 shows no level tag, even if the row has one.
    if (row.score != 0)
        text += QStringLiteral(" - ") + row.level_tag;
    return text;
}

QString spoken_plate(int place, const FameRow& row)
{
    if (row.name.isEmpty() && row.score == 0)
        return QCoreApplication::translate("sq::HallOfFame", "Place %1: empty").arg(place);
    // One arg() for all: a name holding "%1" stays as it is.
    QString spoken =
        QCoreApplication::translate("sq::HallOfFame", "Place %1: %2, score %3")
            .arg(QString::number(place), row.name.trimmed(), QString::number(row.score));
    // "L3 Q10" yields 3 and 10 for the spoken words. A tag of another form is read out as it
    // stands, and a blank one is left out.
    static const QRegularExpression level_tag(QStringLiteral("^L(\\d+) Q(\\d+)$"));
    if (const QRegularExpressionMatch tag = level_tag.match(row.level_tag); tag.hasMatch())
        spoken += QCoreApplication::translate("sq::HallOfFame", ", level %1, %2 questions")
                      .arg(tag.captured(1), tag.captured(2));
    else if (!row.level_tag.trimmed().isEmpty())
        spoken += QStringLiteral(", ") + row.level_tag.trimmed();
    return spoken;
}

} // namespace sq
