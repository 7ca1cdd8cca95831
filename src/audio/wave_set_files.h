#pragma once
// The recordings of one voice set in the "Wave Files" folder: KERECT<n>.WAV for the praise
// set, WRNG<n>.WAV for the encouragement set, n = 0..38.

#include <QString>
#include <QStringList>

namespace sq {

// "KERECT" or "WRNG".
QString wave_file_stem(bool correct_set);

// The "Wave Files" folder of a program folder.
QString wave_files_folder(const QString& program_folder);

// Deletes the set's recordings in the Wave Files folder, whatever the letter case of their
// names, and nothing else: other files, the other set, and every file in kept_files (the
// files that descriptions name themselves) stay. Missing or protected files are passed
// over. Returns how many files were deleted.
int delete_wave_set_files(const QString& program_folder, bool correct_set,
                          const QStringList& kept_files);

} // namespace sq
