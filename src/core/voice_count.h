#pragma once

namespace sq {

// The voices of each set: the slots of the wave list and the recorder, and the wave files.
inline constexpr int voice_count = 39;

} // namespace sq
