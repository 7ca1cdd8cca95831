#pragma once
// Small rules of the two games that need no window: the colours of a piece, the order of
// the Riri Dove number row, the Duru Vevodudi moves, the game options kept in range, and the
// keys that play.

#include "activity/pad_key_colours.h"
#include "core/random_source.h"
#include "core/settings.h"
#include "games/game_choice.h"
#include "games/game_round.h"

#include <QChar>
#include <QString>

#include <array>
#include <optional>

namespace sq {

enum class GameKind { riri_dove, duru_vevodudi };

// Ranges of the game options; a value outside them is brought in when a game window loads.
inline constexpr int lowest_flash_seconds = 1;
// The flash timer counts milliseconds in 16 bits: 32 seconds is the most it can hold.
inline constexpr int highest_flash_seconds = 32;
inline constexpr int fastest_duru_vevodudi_speed = 10;
inline constexpr int slowest_duru_vevodudi_speed = 5000;
inline constexpr int game_view_modes = 4;
inline constexpr int view_mode_view = 0;
inline constexpr int view_mode_preview = 1;
inline constexpr int view_mode_flash = 2;
inline constexpr int view_mode_no_view = 3;

// Counts and times are clamped to the nearest usable value; an operation or view mode that
// names no choice falls back to Addition and View.
void bring_game_settings_into_range(Settings& settings);
// The same on the settings store's record, as a game and its set-up open (nothing is marked
// to be written, as when the values were read).
void bring_stored_game_settings_into_range();
// The same for the view mode and the flash time a game is started with.
GameChoice game_choice_in_range(GameChoice choice);

// A piece's ground and text colours (palette indexes): never grey, the text from the other
// half of the palette and not the ground's own twin; in Riri Dove neither is the window's
// light magenta, which marks used pieces.
PadKeyColours colour_piece(RandomSource& random, GameKind game);

// Where each piece stands on the Riri Dove number row: for piece i in order a place j is
// drawn; a place already taken passes it on to the next one (after the last, the first).
// Returns the piece at each place 0..piece_count-1.
std::array<int, max_pieces> shuffle_onto_number_row(int piece_count, RandomSource& random);

// One Duru Vevodudi piece in flight: its top left corner and its direction 0..7 (0 up,
// 1 down, 2 left, 3 right, 4 up-left, 5 up-right, 6 down-left, 7 down-right).
struct PieceFlight {
    int left = 0;
    int top = 0;
    int direction = 0;
    bool operator==(const PieceFlight&) const = default;
};

// How far a piece goes in one tick and the largest left and top edges before it turns (the
// smallest are 0).
struct FlightBounds {
    int step_x = 1;
    int step_y = 1;
    int x_max = 0;
    int y_max = 0;
};

// One tick: the piece moves a step in its direction, then its new place is tested against
// the bounds (strictly: a piece exactly on a bound goes on); a diagonal has two tests and
// when both hold the second one wins.
PieceFlight move_piece(PieceFlight piece, const FlightBounds& bounds);

inline constexpr int piece_directions = 8;

// The character a key types into a game, if it types one a piece can show: a digit or the
// minus sign, from the main keys or the number pad, without Ctrl, Alt or Meta (those are the
// window's shortcuts).
std::optional<QChar> typed_answer_character(const QString& key_text,
                                            Qt::KeyboardModifiers modifiers);
// Whether a key presses the control that has the focus, as a click would: Enter or Space.
bool presses_control(int key);

} // namespace sq
