#include "records/hall_of_fame_rows.h"

#include "records/run_result.h"

#include <QCoreApplication>

namespace sq {

std::optional<int> hall_of_fame_place(const FameTable& table, int score)
{
    for (int i = 0; i < fame_row_count; ++i)
        if (table[static_cast<size_t>(i)].score < score)
            return i;
    return std::nullopt;
}

void insert_fame_row(FameTable& table, int place, const FameRow& row)
{
    if (place < 0 || place >= fame_row_count)
        return;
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

QString fame_level_tag(int user_level, int question_count)
{
    return QStringLiteral("L%1 Q%2").arg(user_level).arg(question_count);
}

QString hall_of_fame_title(int hall_of_fame_type)
{
    static const char* const game_words[] = {"Skyquill ", "Riri Dove ", "Duru Vevodudi "};
    const int type = hall_of_fame_type >= 0 && hall_of_fame_type <= 2 ? hall_of_fame_type : 0;
    return QString::fromLatin1(game_words[type]) + QCoreApplication::translate("HallOfFameRows", "Hall Of Fame");
}

QString plate_text(const FameRow& row)
{
    QString text = row.name + QStringLiteral("\r\n") + str_number(row.score);
    if (row.score != 0)
        text += QStringLiteral(" - ") + row.level_tag;
    return text;
}

} // namespace sq
