#pragma once
// How long a Standard MIDI File plays, read from its tracks and tempo changes. A file that
// is not a readable MIDI file has no length.

#include <QByteArray>
#include <optional>

namespace sq {

// The seconds from the first tick to the last event of the longest track.
std::optional<double> midi_file_seconds(const QByteArray& bytes);

} // namespace sq
