#pragma once
// One arithmetic question: two operands, the operator between them and the exact result.

#include "core/arithmetic_operator.h"
#include "core/value_types.h"

namespace sq {

struct Question {
    Integer first = 0;  // as shown first, sign included
    Integer second = 0; // as shown second, sign included
    Operator op = Operator::add;
    Integer result = 0; // exact; divisions are always whole

    bool operator==(const Question&) const = default;
};

// The question with its result: "7 + 5 = 12", "-3 * -4 = 12", "5 - 8 = -3".
Text question_text(const Question& question);
// The question as a worksheet prints it, without the result: "7 + 5 =".
Text worksheet_text(const Question& question);

} // namespace sq
