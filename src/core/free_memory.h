#pragma once

namespace sq {

// Hands the free pages of the heap back to the system. A run's windows with their pictures,
// and a tune's soundfont, leave many freed blocks among blocks still in use, which the C
// library would otherwise keep: the program is to be as light at rest after them as before.
void return_free_memory();

} // namespace sq
