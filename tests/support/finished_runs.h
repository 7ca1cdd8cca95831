#pragma once
// Finished runs made by hand for the tests of the report card and the data log.

#include "core/run_result.h"

#include <QList>
#include <QString>

namespace sq::test {

// A question of a run: its text, whether it was right at the first try and whether help was
// asked for first.
struct AskedQuestion {
    QString text;
    bool right = true;
    bool hint = false;
};

// A run of the questions by the student "KIM" at level 1 (an Addition unless told).
RunResult run_of(const QList<AskedQuestion>& questions,
                 const QString& activity_title = QStringLiteral("- Addition"));

// n questions "k + 1 = k+1" (k from 0), the first `right` of them right at the first try.
RunResult run_with_right(int n, int right);

} // namespace sq::test
