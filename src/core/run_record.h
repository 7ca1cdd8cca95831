#pragma once
// The run in progress, activity or game: what it asks, how each question went, its focus,
// its hall of fame and its countdown clock. The run's window owns one and lends it to its
// helpers (the hint, the focus dialog, the clock, the game's round); when the last answer is
// given its RunResult is made from it. A worksheet keeps its questions in one too.

#include "core/value_types.h"

#include <QStringList>
#include <QVector>

#include <array>

namespace sq {

inline constexpr Integer no_focus = 16;

struct RunRecord {
    Integer current_activity = 0; // 0..8; during a game the game's operation 0..6
    Text activity_title;
    Flag is_game_run = flag_false;
    Text game_caption;
    Integer question_number = 0;
    QStringList question_texts;       // indices 0..question_count
    QVector<Flag> answered_correctly; // indices 0..question_count
    QVector<Flag> hint_given;         // indices 0..question_count
    Text current_operator;            // "+", "-", "*" or "/"
    Integer focus_number = no_focus;  // 0..15, or no_focus
    Integer hall_of_fame_type = 0;    // 0 activities, 1 Riri Dove, 2 Duru Vevodudi
    Integer clock_seconds = 0;
    Single clock_last_second = 0;
    std::array<Integer, 3> clock_digits{};
    std::array<Integer, 3> clock_shown_digits{};

    // Re-creates the per-question arrays of a run with indices 0..question_count.
    void reset_run_arrays(int question_count);
};

// The record a run of catalogue entry index starts from: its activity, its title and
// whether it is a game; no game caption.
RunRecord activity_run(int index);

} // namespace sq
