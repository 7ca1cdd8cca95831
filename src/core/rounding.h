#pragma once
// The three ways the program turns a fraction into a whole number.

namespace sq {

// To the nearest whole number, halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
int rounded(double x);
// Rounded down (-0.5 gives -1).
int whole_part(double x);
// The whole part of x + 0.5.
int rounded_half_up(double x);

} // namespace sq
