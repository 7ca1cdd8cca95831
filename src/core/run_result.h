#pragma once
// What a finished run leaves for its report card, its printout, its data log line and its hall
// of fame: the questions with their marks, who answered them at which level, and the time
// left. Taken from the run's records once, when its last answer is given, and handed on as a
// value, so that the card, the paper, the log and the hall all tell the same run.

#include "core/run_record.h"
#include "core/settings.h"
#include "core/value_types.h"

#include <QStringList>
#include <QVector>

namespace sq {

struct RunResult {
    int question_count = 0;
    QStringList question_texts;       // "7 + 5 = 12", indices 0..question_count - 1
    QVector<bool> answered_correctly; // at the first try
    QVector<bool> hint_given;         // help asked for before the first try
    Text student_name;
    int user_level = 0;
    Text activity_title; // "- Addition"
    Text game_caption;   // empty for an activity
    bool is_game_run = false;
    int clock_seconds = 0;     // left on the countdown clock: the hall of fame's score
    int hall_of_fame_type = 0; // 0 activities, 1 Riri Dove, 2 Duru Vevodudi

    int correct_count() const;
    // The indices of the questions answered right at the first try (correct) or not, in
    // run order.
    QList<int> questions_answered(bool correct) const;
};

// The run that a run's record describes, answered by student_name. The number of questions
// is that of the settings, but never more than the record's arrays hold.
RunResult finished_run(const RunRecord& record, const Text& student_name, const Settings& settings);

// The score in percent, rounded half up in whole numbers: 7 of 9 gives 78, 1 of 8 gives 13.
// No questions give 0.
int score_percent(int correct, int question_count);
int score_percent(const RunResult& run);

// A question as the card and the log list it: its text, and "*" when help was asked for.
QString marked_question(const RunResult& run, int index);

// A number as the program writes it: a blank before a number of 0 or more (" 3"), the
// minus sign before a negative one ("-3").
QString str_number(int value);

} // namespace sq
