/*
 * Runs a game's questions over a run record that it shares with its caller. Beginning a question
 * lays out its pieces and opens it for picks; each pick is then judged against the next character
 * of the result until the last one closes the question. Marks go into the record's arrays at the
 * slot taken from its question number, so a question must have begun before its picks or hints are
 * marked. The caller supplies the clock times and is the one to wait out the pause.
 */
#include "games/game_round.h"

#include "activity/activity_texts.h"

#include <algorithm>

namespace sq {

namespace {

constexpr int decoy_digits = 10;

// A slot outside the array is ignored, such as -1 while the question number is still 0.
void set_slot(QVector<Flag>& marks, int slot, Flag value)
{
    if (slot >= 0 && slot < marks.size())
        marks[slot] = value;
}

} // namespace

// The run and the random source are held by reference, so both must outlive the round.
GameRound::GameRound(RunRecord& run, RandomSource& random, int question_count)
    : run_(run)
    , random_(random)
    , question_count_(std::max(1, question_count))
{
}

void GameRound::begin_question(const QString& answer_text, int extra_numbers)
{
    // The longest result has five characters; with eight decoys that fills all thirteen.
    answer_text_ = answer_text.left(max_pieces);
    const int extra = std::clamp(extra_numbers, 0, max_extra_numbers);
    // "-12" with 4 extra numbers gives 3 + 4 = 7 pieces.
    piece_count_ = std::min(max_pieces, answer_length() + extra);
    for (int i = 0; i < piece_count_; ++i)
        piece_chars_[i] =
            i < answer_length() ? answer_text_.at(i) : QChar(u'0' + random_.draw(decoy_digits));
    used_.fill(false);
    placed_count_ = 0;
    first_try_ = true;
    question_complete_ = false;
    in_play_ = piece_count_ > 0;
    run_.question_number = static_cast<Integer>(run_.question_number + 1);
}

bool GameRound::takes_picks() const
{
    return in_play_ && !question_complete_ && !finished_;
}

PickResult GameRound::pick(int piece, qint64 now_ms)
{
    if (!takes_picks() || piece < 0 || piece >= piece_count_)
        return PickResult::refused;
    // Characters are compared, not positions: for "11" either 1 will do, and so will a decoy 1. A
    // used piece is wrong even when its digit is asked for again.
    if (used_[piece] || piece_chars_[piece] != expected_char())
        return wrong_pick();
    used_[piece] = true;
    placed_count_ = std::min(placed_count_ + 1, max_pieces);
    last_correct_ms_ = now_ms;
    if (placed_count_ < answer_length())
        return PickResult::right;
    question_complete_ = true;
    // After a wrong pick the slot already holds false, and completing the answer must not
    // overwrite it.
    if (first_try_)
        set_slot(run_.answered_correctly, slot(), flag_true);
    return PickResult::complete;
}

PickResult GameRound::pick_missing_character()
{
    return takes_picks() ? wrong_pick() : PickResult::refused;
}

PickResult GameRound::wrong_pick()
{
    first_try_ = false;
    set_slot(run_.answered_correctly, slot(), flag_false);
    return PickResult::wrong;
}

void GameRound::take_hint()
{
    if (first_try_ && takes_picks())
        set_slot(run_.hint_given, slot(), flag_true);
}

// With the last right pick at 5000, a call at 5300 gives 700. Before any right pick there is
// nothing to wait for.
qint64 GameRound::pause_left_ms(qint64 now_ms) const
{
    if (!last_correct_ms_)
        return 0;
    const qint64 passed = now_ms - *last_correct_ms_;
    return std::clamp<qint64>(answer_pause_ms - passed, 0, answer_pause_ms);
}

bool GameRound::is_last_question() const
{
    return run_.question_number >= question_count_;
}

int GameRound::slot() const
{
    return run_.question_number - 1;
}

QChar GameRound::piece_char(int piece) const
{
    return piece >= 0 && piece < piece_count_ ? piece_chars_[piece] : QChar();
}

bool GameRound::is_used(int piece) const
{
    return piece >= 0 && piece < piece_count_ && used_[piece];
}

// Gives a null character once the whole result is placed.
QChar GameRound::expected_char() const
{
    return placed_count_ < answer_length() ? answer_text_.at(placed_count_) : QChar();
}

QString GameRound::progress(const QString& line_break) const
{
    return progress_text(run_.question_number, question_count_, line_break);
}

QString GameRound::reading(const QString& spoken_question) const
{
    // question_number counts the question in play; the reading takes its place from 0.
    return question_reading(AnswerHeard::nothing, run_.question_number - 1, question_count_,
                            spoken_question);
}

} // namespace sq
