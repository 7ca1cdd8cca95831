#pragma once
// The numbers of the progress view, worked out from the runs of the data log.

#include "records/data_log_reader.h"

#include <QDate>
#include <QList>
#include <QStringList>

namespace sq {

// The children's names in the reading, sorted and each once.
QStringList child_names(const DataLogReading& reading);
// The activities in the reading as logged ("Addition", "Addition-Game"), sorted, each once.
QStringList logged_activities(const DataLogReading& reading);

// The runs of one child, of one activity or of all when activity is empty, in the reading's
// order.
QList<LoggedRun> runs_of(const DataLogReading& reading, const Text& name, const Text& activity);

// The highest level of the runs, 1 when there are none: the level of their worksheet.
int highest_level(const QList<LoggedRun>& runs);

// The number of questions a logged run had. The log keeps only the score and the questions
// missed, so the count is the smallest from 5 to 50, and at least the misses (more than them
// unless all were missed, score 0), whose score (score_percent of count - missed right of
// count, core/run_result.h) is the logged one. A run without a miss scores 100 % at any count,
// and a hand-edited score may fit none: both take question_count_guess (the window passes the
// settings' number of questions), but never fewer than the misses.
int guessed_question_count(const LoggedRun& run, int question_count_guess);

struct WeekCount {
    QDate week_start; // the Monday
    int runs = 0;
    int questions = 0; // guessed_question_count added up

    bool operator==(const WeekCount&) const = default;
};

// The runs and questions of each week from the first run's to the last run's, weeks without a
// run included (with zeros), in date order.
QList<WeekCount> weekly_counts(const QList<LoggedRun>& runs, int question_count_guess);

struct PractiseFact {
    Text question; // "7 + 5", without the answer
    Text answer;   // "12"
    int misses = 0;
    int misses_with_help = 0; // of them, those where help was given before the first try
    Text activity;            // of the latest miss, as logged

    bool operator==(const PractiseFact&) const = default;
};

// The facts missed in the runs, at most limit of them: most missed first, then the one missed
// most recently, then by text. The same question counts as one fact in every activity.
QList<PractiseFact> facts_to_practise(const QList<LoggedRun>& runs, int limit);

inline constexpr int fact_grid_size = 12;

struct FactGrid {
    // misses[a - 1][b - 1]: the misses of a * b, and of the division by a that gives b.
    int misses[fact_grid_size][fact_grid_size] = {};
    int most = 0; // the largest cell
};

// The misses of multiplication and division facts with both factors in 1..12: "a * b = c" at
// (a, b), "c / a = b" at (a, b). Other questions are left out.
FactGrid multiplication_grid(const QList<LoggedRun>& runs);

} // namespace sq
