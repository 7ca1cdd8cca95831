/*
 * Holds the games' rules that need no window: the ranges of settings and choices, the colours and
 * places of pieces, their flight, and the reading of keys. Most functions work only on what they
 * are given and return the result, with chance coming from the random source passed in. The
 * exception is the stored settings, which are read, corrected and written back.
 */
#include "games/game_rules.h"

#include "core/activity_catalogue.h"
#include "core/palette_colour.h"
#include "core/settings_store.h"
#include "games/game_round.h"

#include <algorithm>

namespace sq {

namespace {

// The drawing ground of Riri Dove, which also marks a used piece.
constexpr int riri_dove_ground = palette_light_magenta;
Integer clamped(Integer value, int lowest, int highest)
{
    return static_cast<Integer>(std::clamp<int>(value, lowest, highest));
}

// A choice out of range has no meaningful nearest value, so it goes to the fallback instead of the
// closest bound. The count itself is already out of range.
Integer in_range_or(Integer value, int count, int fallback)
{
    return value >= 0 && value < count ? value : static_cast<Integer>(fallback);
}

} // namespace

void bring_game_settings_into_range(Settings& s)
{
    s.game_flash_seconds =
        clamped(s.game_flash_seconds, lowest_flash_seconds, highest_flash_seconds);
    s.duru_vevodudi_speed =
        clamped(s.duru_vevodudi_speed, fastest_duru_vevodudi_speed, slowest_duru_vevodudi_speed);
    s.extra_numbers = clamped(s.extra_numbers, 0, max_extra_numbers);
    s.game_operation = in_range_or(s.game_operation, arithmetic_activity_count, activity_addition);
    s.game_view_mode = in_range_or(s.game_view_mode, game_view_modes, view_mode_view);
}

// Corrects a copy and hands it back whole, so the store takes all the corrected values together.
void bring_stored_game_settings_into_range()
{
    Settings game_settings = settings_store().values();
    bring_game_settings_into_range(game_settings);
    settings_store().replace_values(game_settings);
}

// Only the flash time and view mode are corrected; the rest of the choice passes through
// unchanged.
GameChoice game_choice_in_range(GameChoice choice)
{
    choice.flash_seconds =
        clamped(choice.flash_seconds, lowest_flash_seconds, highest_flash_seconds);
    choice.view_mode = in_range_or(choice.view_mode, game_view_modes, view_mode_view);
    return choice;
}

PadKeyColours colour_piece(RandomSource& random, GameKind game)
{
    return draw_colours_avoiding(random, game == GameKind::riri_dove ? riri_dove_ground : -1);
}

// The index of the result is a place in the row and the value is the piece there, -1 where none
// lies. With 3 pieces and draws 1, 1, 1, piece 0 takes place 1, piece 1 moves on to 2, and piece 2
// wraps round to 0.
std::array<int, max_pieces> shuffle_onto_number_row(int piece_count, RandomSource& random)
{
    std::array<int, max_pieces> at_place{};
    at_place.fill(-1);
    const int count = std::clamp(piece_count, 0, max_pieces);
    for (int piece = 0; piece < count; ++piece) {
        int place = random.draw(count);
        // Ends because fewer than count places are taken whenever a piece looks for one.
        while (at_place[place] >= 0)
            place = (place + 1) % count;
        at_place[place] = piece;
    }
    return at_place;
}

// Moves first, then turns a piece that has passed an edge; the position is not pulled back. Going
// up from top 2 with a step of 5 gives -3 and direction 1, and the next move returns it to 2. A
// piece exactly on an edge keeps its direction.
PieceFlight move_piece(PieceFlight p, const FlightBounds& b)
{
    // Directions 0 to 3 are up, down, left and right; 4 to 7 are up-left, up-right, down-left and
    // down-right.
    const bool up = p.direction == 0 || p.direction == 4 || p.direction == 5;
    const bool down = p.direction == 1 || p.direction == 6 || p.direction == 7;
    const bool left = p.direction == 2 || p.direction == 4 || p.direction == 6;
    const bool right = p.direction == 3 || p.direction == 5 || p.direction == 7;
    if (up)
        p.top -= b.step_y;
    if (down)
        p.top += b.step_y;
    if (left)
        p.left -= b.step_x;
    if (right)
        p.left += b.step_x;

    // Direction: first test -> new direction, then second test -> new direction.
    switch (p.direction) {
    case 0:
        if (p.top < 0)
            p.direction = 1;
        break;
    case 1:
        if (p.top > b.y_max)
            p.direction = 0;
        break;
    case 2:
        if (p.left < 0)
            p.direction = 3;
        break;
    case 3:
        if (p.left > b.x_max)
            p.direction = 2;
        break;
    // Only the two edges the piece heads for are tested, so one still outside on its way back is
    // not turned again. Past both edges at once, the second test wins: 4 becomes 5, and the top
    // edge turns it to 7 on the next move.
    case 4: {
        const bool top_out = p.top < 0;
        const bool left_out = p.left < 0;
        if (top_out)
            p.direction = 6;
        if (left_out)
            p.direction = 5;
        break;
    }
    case 5: {
        const bool top_out = p.top < 0;
        const bool right_out = p.left > b.x_max;
        if (top_out)
            p.direction = 7;
        if (right_out)
            p.direction = 4;
        break;
    }
    case 6: {
        const bool bottom_out = p.top > b.y_max;
        const bool left_out = p.left < 0;
        if (bottom_out)
            p.direction = 4;
        if (left_out)
            p.direction = 7;
        break;
    }
    case 7: {
        const bool bottom_out = p.top > b.y_max;
        const bool right_out = p.left > b.x_max;
        if (bottom_out)
            p.direction = 5;
        if (right_out)
            p.direction = 6;
        break;
    }
    default:
        break;
    }
    return p;
}

// Shift and the keypad modifier are let through, while Ctrl, Alt and Meta combinations are left
// for other uses. Only the plain digits 0 to 9 and the hyphen count, not digits of other scripts.
std::optional<QChar> typed_answer_character(const QString& key_text,
                                            Qt::KeyboardModifiers modifiers)
{
    if (key_text.size() != 1
        || (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return std::nullopt;
    const QChar c = key_text.at(0);
    if ((c >= u'0' && c <= u'9') || c == u'-')
        return c;
    return std::nullopt;
}

bool presses_control(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space
        || key == Qt::Key_Select;
}

} // namespace sq
