// The arithmetic evaluator for typed amounts: + - * / with a postfix percent sign,
// ^ for powers, unary signs and parentheses, over doubles.
#pragma once
#include <string_view>

// The smallest amount whose whole part needs more than the 15 digits an amount
// keeps.
inline constexpr double max_whole_amount = 1e15;

// Evaluates `text`. Returns 0 and sets `value` on success; otherwise returns the
// position of the first error (1-based for most errors; an empty text, or one that
// starts with no token, gives 1) and sets `value` to 0. A value that is not
// finite, or not below max_whole_amount in size, is refused at position 1.
int evaluate(std::string_view text, double& value);
