#pragma once
// The four operators of the program's questions.

#include "core/value_types.h"

#include <optional>

namespace sq {

enum class Operator { add, subtract, multiply, divide };

inline constexpr Operator all_operators[] = {Operator::add, Operator::subtract, Operator::multiply,
                                             Operator::divide};

// "+", "-", "*" or "/".
Text operator_symbol(Operator op);
// The operator written as "+", "-", "*" or "/"; nothing for any other text.
std::optional<Operator> operator_from_symbol(const Text& symbol);

} // namespace sq
