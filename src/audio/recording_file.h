#pragma once
// A recording goes to a file of its own beside the slot's file and takes the slot's place
// only once it has been saved whole, so that an earlier recording survives a recording that
// is abandoned or fails.

#include <QString>

namespace sq {

// Where a recording for target is written while it is made.
QString recording_file_for(const QString& target);

// Puts a saved recording in place of target when it is a playable wave file with at least
// one frame, and returns true. Otherwise target stays as it was. The recording file is gone
// afterwards in both cases.
bool put_recording_in_place(const QString& recording, const QString& target);

// Deletes a recording that was not saved; a missing file is fine.
void discard_recording(const QString& recording);

} // namespace sq
