#pragma once
// An entry line of the data log read back at its columns, for the end-to-end tests that
// finish a run in the real program and then look in the file.

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace sq::test {

struct LoggedRun {
    QDate day;
    QString name_column;     // columns 13-33, the name padded with blanks
    QString activity_column; // columns 34-66, the activity text padded with blanks
    int score = -1;          // from columns 67-73 ("  5%   ", " 87%   ", "100%   ")
    QString level;           // columns 74-75, " 3"
    QStringList missed;      // from column 80: "3 + 4 = 7", "5 + 5 = 10*"
};

// The entry line (without its line end) split at its columns; nothing when the date, the
// score field or the blanks between the columns are not where they belong.
std::optional<LoggedRun> read_logged_run(const QString& line);

// The score of a run of count questions with missed of them wrong at the first try: the
// percentage rounded half up.
int expected_score(int count, int missed);

} // namespace sq::test
