#pragma once
// The options of a plain game for the game windows' tests (Addition at level 1, five
// questions, sound off, a short flash time, slow pieces), and a shown game window whose pause
// after an answer is short: its steady clock runs 0.45 s on at every reading.

#include "core/random_source.h"
#include "games/game_choice.h"
#include "games/game_form.h"
#include "support/racing_day_clock.h"
#include "support/temp_program_folder.h"
#include "support/test_times.h"

#include <QtTest>

namespace sq::test {

class GameFixture {
public:
    explicit GameFixture(int view_mode = 0, int extra_numbers = 2);
    ~GameFixture();

    TempProgramFolder folder;
    // What the set-up would hand the game: Addition, the view mode asked for, one second's
    // flash.
    GameChoice choice;
    int beeps = 0;
};

template <class Form> class ShownGame : public GameFixture {
public:
    explicit ShownGame(int view_mode = 0, int extra_numbers = 2, int seed = 3)
        : GameFixture(view_mode, extra_numbers)
        , random(seed)
        , form(choice, nullptr, random, day_clock)
    {
        form.set_steady_clock([this] { return steady += 450; });
        form.set_exit_question([this](QWidget*) {
            ++exit_questions;
            return exit_answer;
        });
        QObject::connect(&form, &GameForm::run_ended, &form, [this] {
            ++runs_ended;
            still_open_at_end = form.isVisible();
        });
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            qWarning("game window not exposed");
    }

    // True once the next question is on show (or the game has ended).
    bool wait_for_next_question()
    {
        const int asked = form.record().question_number;
        return QTest::qWaitFor(
            [&] { return form.record().question_number > asked || form.game_finished(); },
            scaled_ms(5000));
    }

    // Completes the first question with `answer`, then opens the hint window while the
    // completed answer is on show and keeps it open past the pause. True when nothing was
    // stored or advanced under the window and the second question came once it closed, with
    // the first one's record intact.
    template <class Answer> bool hint_during_pause_keeps_records(Answer answer)
    {
        answer(form);
        if (!form.pausing())
            return false;
        const QString first = form.record().question_texts.value(0);
        const int number = form.record().question_number;
        bool still_under_window = false;
        form.set_hint_window([&](QWidget*) {
            // Not a condition: the window stays open well past the pause, which must not run
            // out under it.
            QTest::qWait(scaled_ms(1500));
            // The window shows the finished question's slot, one below the number.
            still_under_window = form.record().question_number == number - 1
                && form.record().question_texts.value(0) == first;
        });
        QTest::mouseClick(form.button(1), Qt::LeftButton);
        return still_under_window && wait_for_next_question()
            && form.record().question_number == number + 1
            && form.record().question_texts.value(0) == first;
    }

    RacingDayClock day_clock;
    SeededRandom random;
    qint64 steady = 0;
    Form form;
    int exit_questions = 0;
    bool exit_answer = false;
    int runs_ended = 0;
    bool still_open_at_end = false;
};

} // namespace sq::test
