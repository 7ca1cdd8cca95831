#pragma once
// The report card on the screen read as its words, for the end-to-end tests: the card paints
// its texts and gives them, one a line, to programs that read the screen aloud.

#include <QString>
#include <QStringList>

#include <optional>

namespace sq::test {

struct ReportCardWords {
    QStringList right;  // the questions under "Questions Answered Correctly": "3 + 4 = 7*"
    QStringList missed; // those under "Questions Answered Incorrectly"
    int score = -1;     // from "Score =  80 %"
    QString name;       // the words after the score
};

// The card's words from its reading, whose lines are parted by line_break; nothing when the
// headings or the score are missing.
std::optional<ReportCardWords>
read_report_card_words(const QString& reading, const QString& line_break = QStringLiteral("\\n"));

} // namespace sq::test
