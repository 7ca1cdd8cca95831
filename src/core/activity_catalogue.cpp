/*
 * Holds the table of activities and games and answers every question about an index from it. The
 * lookups go through activity_entry, whose null result for an index out of range becomes false or
 * an empty text in the functions built on it. Titles are stored in English and translated only
 * when shown.
 */
#include "core/activity_catalogue.h"

#include "core/menu_item_names.h"

#include <QCoreApplication>

#include <array>

namespace sq {

namespace {

// The index is the subscript, so the rows must stay in the order of the index constants in the
// header. A row left out would still compile, leaving an entry with null texts at the end.
// QT_TRANSLATE_NOOP only marks a title for translation; the table keeps the English text.
constexpr std::array<ActivityEntry, launchable_count> catalogue{{
    {QT_TRANSLATE_NOOP("ActivityCatalogue", "- Multiplication / Division"),
     "activity0.svg",
     menu_item::activity_mult_div,
     false,
     {false, false, true, true}},
    {QT_TRANSLATE_NOOP("ActivityCatalogue", "- Multiplication"),
     "activity1.svg",
     menu_item::activity_multiply,
     false,
     {false, false, true, false}},
    {QT_TRANSLATE_NOOP("ActivityCatalogue", "- Addition"),
     "activity2.svg",
     menu_item::activity_add,
     false,
     {true, false, false, false}},
    {QT_TRANSLATE_NOOP("ActivityCatalogue", "- Division"),
     "activity3.svg",
     menu_item::activity_divide,
     false,
     {false, false, false, true}},
    {QT_TRANSLATE_NOOP("ActivityCatalogue", "- Subtraction"),
     "activity4.svg",
     menu_item::activity_sub,
     false,
     {false, true, false, false}},
    {QT_TRANSLATE_NOOP("ActivityCatalogue", "- Addition / Subtraction"),
     "activity5.svg",
     menu_item::activity_add_sub,
     false,
     {true, true, false, false}},
    {QT_TRANSLATE_NOOP("ActivityCatalogue", "- Mix-Up"),
     "activity6.svg",
     menu_item::activity_mix_up,
     false,
     {true, true, true, true}},
    {QT_TRANSLATE_NOOP("ActivityCatalogue", "- Riri Dove "),
     "game0.svg",
     menu_item::game_riri_dove,
     true,
     {false, false, false, false}},
    {QT_TRANSLATE_NOOP("ActivityCatalogue", "- Duru Vevodudi "),
     "game1.svg",
     menu_item::game_duru_vevodudi,
     true,
     {false, false, false, false}},
}};

// A game run on all four operations keeps the title "- Mix All".
[[maybe_unused]] constexpr char game_mix_all_title[] =
    QT_TRANSLATE_NOOP("ActivityCatalogue", "- Mix All");

// The enumerators' order is thus the order of the four flags in each row; a change to one needs
// the same change to the other.
int operator_position(Operator op)
{
    return static_cast<int>(op);
}

} // namespace

const ActivityEntry* activity_entry(int index)
{
    if (index < 0 || index >= launchable_count)
        return nullptr;
    return &catalogue[static_cast<size_t>(index)];
}

bool is_arithmetic_activity(int index)
{
    const ActivityEntry* entry = activity_entry(index);
    return entry && !entry->game;
}

bool is_game(int index)
{
    const ActivityEntry* entry = activity_entry(index);
    return entry && entry->game;
}

int game_number(int index)
{
    // Meaningful only where is_game(index) holds, as nothing is checked here: 8 gives 1, but 2
    // would give -5.
    return index - riri_dove_index;
}

Text activity_title_for(int index)
{
    const ActivityEntry* entry = activity_entry(index);
    return entry ? QString::fromLatin1(entry->title) : Text();
}

Text shown_activity_title(const Text& activity_title)
{
    // The English title is itself the key of the translation, so it must match the marked text
    // exactly, with the blank that ends a game's title. A text without a translation comes back
    // unchanged.
    return QCoreApplication::translate("ActivityCatalogue", activity_title.toUtf8().constData());
}

QString activity_picture_file(int index)
{
    const ActivityEntry* entry = activity_entry(index);
    return entry ? QString::fromLatin1(entry->picture) : QString();
}

bool activity_uses_operator(int index, Operator op)
{
    const ActivityEntry* entry = activity_entry(index);
    // For index 5 and subtract this reads flag 1 of "- Addition / Subtraction", which is true.
    return entry && entry->operators[operator_position(op)];
}

int activity_showing_operator(Operator op)
{
    switch (op) {
    case Operator::add:
        return activity_addition;
    case Operator::subtract:
        return activity_subtraction;
    case Operator::multiply:
        return activity_multiplication;
    case Operator::divide:
        return activity_division;
    }
    // Reached only by a value that is none of the four enumerators.
    return activity_addition;
}

} // namespace sq
