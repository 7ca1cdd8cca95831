/*
 * Finds the headings and the score line in the card's reading and cuts the question lists and the
 * name out by their positions.
 */
#include "support/report_card_words.h"

#include <QRegularExpression>

namespace sq::test {

namespace {

const QString right_heading = QStringLiteral("Questions Answered Correctly");
const QString missed_heading = QStringLiteral("Questions Answered Incorrectly");

} // namespace

std::optional<ReportCardWords> read_report_card_words(const QString& reading,
                                                      const QString& line_break)
{
    // The default break is a backslash followed by the letter n, two characters, not a newline.
    const QStringList lines = reading.split(line_break);
    const QRegularExpression score_line(QStringLiteral("^Score = +(\\d+) %$"));
    qsizetype score_at = -1;
    for (qsizetype i = 0; i < lines.size() && score_at < 0; ++i)
        if (score_line.match(lines.at(i)).hasMatch())
            score_at = i;
    const qsizetype right_at = lines.indexOf(right_heading);
    if (score_at < 0 || right_at < 0 || right_at > score_at)
        return std::nullopt;
    const qsizetype missed_at = lines.indexOf(missed_heading);
    const qsizetype right_end = missed_at > right_at ? missed_at : score_at;

    ReportCardWords words;
    // Each heading is followed by its note ("* Needed Help").
    words.right = lines.mid(right_at + 2, right_end - right_at - 2);
    if (missed_at > right_at)
        words.missed = lines.mid(missed_at + 2, score_at - missed_at - 2);
    words.score = score_line.match(lines.at(score_at)).captured(1).toInt();
    words.name = lines.mid(score_at + 1).join(QLatin1Char(' '));
    return words;
}

} // namespace sq::test
