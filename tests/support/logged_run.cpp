/*
 * Takes a fixed-width log line apart by position and works out the score such a line should carry.
 * Positions here count from 0, so column 13 of the header is index 12.
 */
#include "support/logged_run.h"

#include <QRegularExpression>

namespace sq::test {

namespace {

constexpr int missed_column = 79; // counted from 0

} // namespace

std::optional<LoggedRun> read_logged_run(const QString& line)
{
    // A line of exactly 79 characters passes: it has no missed questions, and the list stays
    // empty.
    if (line.size() < missed_column || line.mid(10, 2) != QLatin1String("  ")
        || line.mid(75, 4) != QLatin1String("    "))
        return std::nullopt;
    LoggedRun run;
    run.day = QDate::fromString(line.left(10), QStringLiteral("MM-dd-yyyy"));
    const QRegularExpressionMatch score =
        QRegularExpression(QStringLiteral("^( {2}\\d| \\d\\d|100)%   $")).match(line.mid(66, 7));
    if (!run.day.isValid() || !score.hasMatch())
        return std::nullopt;
    run.name_column = line.mid(12, 21);
    run.activity_column = line.mid(33, 33);
    run.score = score.captured(1).trimmed().toInt();
    run.level = line.mid(73, 2);
    const QString missed = line.mid(missed_column);
    if (!missed.isEmpty())
        run.missed = missed.split(QStringLiteral(", "));
    return run;
}

int expected_score(int count, int missed)
{
    if (count <= 0)
        return 0;
    // Whole numbers only: (right / count * 100 + 0.5) rounded down.
    return (200 * (count - missed) + count) / (2 * count);
}

} // namespace sq::test
