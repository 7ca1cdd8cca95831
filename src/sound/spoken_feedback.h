#pragma once
// The reaction to an answer: a spoken praise or encouragement, or a beep and two faces that
// shake their heads.

#include "core/day_clock.h"
#include "core/random_source.h"

class QWidget;

namespace sq {

// Praise entries of the adult voices: 31, 32, 33. Encouragement: 28, 29, 30.
inline constexpr int first_adult_praise = 31;
inline constexpr int first_adult_encouragement = 28;

// After a correct answer: a praise voice, heard only with voices and sound on.
void say_praise(RandomSource& random = program_random());

// After a wrong answer on window: an encouragement voice with voices and sound on; otherwise
// the faces of window shake, after a beep when sound is on but voices are off.
void say_encouragement(QWidget* window, RandomSource& random = program_random(),
                       DayClock& clock = program_clock());

// Shows window's face_left and face_right in turn, six times 0.2 seconds, then hides both.
// Nothing else happens in the window meanwhile.
void shake_faces(QWidget* window, DayClock& clock = program_clock());

} // namespace sq
