#pragma once
// One game's run of questions, as both games play it: the pieces of each question (the
// result's characters and decoy digits), the judging of a pick, the first-try and hint marks
// of the question's slot, and the pause after a completed answer. No window: the game windows
// hold one and show what it says; tests drive it with scripted draws and times.

#include "core/run_record.h"
#include "core/random_source.h"

#include <QChar>
#include <QString>

#include <array>
#include <optional>

namespace sq {

inline constexpr int max_pieces = 13;
inline constexpr int max_extra_numbers = 8;
// A completed answer stays on screen at least this long before the next question.
inline constexpr int answer_pause_ms = 1000;

enum class PickResult {
    refused,  // no question takes picks now (the pause after an answer, the end of the game)
    wrong,    // not the character asked for, or a piece already used
    right,    // the next character of the result; more are to come
    complete, // the last character of the result
};

class GameRound {
public:
    // The run asks question_count questions; its marks go into run's per-question arrays
    // (which start_run has made) and run.question_number counts the questions asked.
    GameRound(RunRecord& run, RandomSource& random, int question_count);

    // A new question with this result ("12", "-12"): its pieces are the result's characters
    // in order, then extra_numbers decoy digits (kept to 0..8); the question number goes up.
    void begin_question(const QString& answer_text, int extra_numbers);

    // A pick of piece 0..piece_count()-1 at a time on a steady clock (milliseconds).
    PickResult pick(int piece, qint64 now_ms);
    // A character typed that no piece in play shows: wrong, as a pick of a wrong piece is.
    PickResult pick_missing_character();

    // The hint was asked for: marked only while no wrong pick was made.
    void take_hint();

    // Time still to wait, at now_ms, before the next question may be shown.
    qint64 pause_left_ms(qint64 now_ms) const;

    // True when the question in play is the run's last.
    bool is_last_question() const;
    // The run is over: nothing takes picks any more.
    void finish() { finished_ = true; }

    bool finished() const { return finished_; }
    bool takes_picks() const;
    bool question_complete() const { return question_complete_; }
    bool first_try() const { return first_try_; }
    int question_count() const { return question_count_; }
    // The slot of the question in play: question_number - 1.
    int slot() const;
    const QString& answer_text() const { return answer_text_; }
    int answer_length() const { return static_cast<int>(answer_text_.size()); }
    int piece_count() const { return piece_count_; }
    QChar piece_char(int piece) const;
    bool is_used(int piece) const;
    int placed_count() const { return placed_count_; }
    // The character the next right pick must show.
    QChar expected_char() const;
    // The characters picked so far, as word_assembly shows them.
    QString assembled() const { return answer_text_.left(placed_count_); }
    // "Question", a line break, "3 of 10".
    QString progress(const QString& line_break) const;
    // The question in play as a screen reader says it: "Question 2 of 5: 7 plus 5 equals".
    QString reading(const QString& spoken_question) const;

private:
    PickResult wrong_pick();

    RunRecord& run_;
    RandomSource& random_;
    int question_count_;
    QString answer_text_;
    int piece_count_ = 0;
    std::array<QChar, max_pieces> piece_chars_{};
    std::array<bool, max_pieces> used_{};
    int placed_count_ = 0;
    bool first_try_ = true;
    bool in_play_ = false;
    bool question_complete_ = false;
    bool finished_ = false;
    std::optional<qint64> last_correct_ms_;
};

} // namespace sq
