#pragma once
// The wave description files "sq_wave.set" and "sq_wave.def": 39 lines, each with the
// description of a correct and of an incorrect voice slot as two quoted, zoned fields.

#include "core/file_errors.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace sq {

inline constexpr char wave_settings_file_name[] = "sq_wave.set";
inline constexpr char wave_defaults_file_name[] = "sq_wave.def";
inline constexpr char wave_files_folder_name[] = "Wave Files";

struct WaveDescriptions {
    QStringList correct;   // 39 descriptions
    QStringList incorrect; // 39 descriptions
};

// The longest description a box of the wave list holds.
inline constexpr int max_wave_description_length = 100;

// Empty descriptions for every slot.
WaveDescriptions empty_wave_descriptions();

// What a read brought: the error number, and how many lines were read whole (0..39).
struct WaveDescriptionsRead {
    int error = file_error::none;
    int complete_lines = 0;
};

// Reads the descriptions line by line, each taken without blanks at its ends. Every line
// must be two quoted descriptions with only blanks or one comma between them and blanks
// after them. The reading stops at the first fault: 62 when the file ends (or a line ends)
// before the 39th line's second description, 13 for a line in another form, 6 for a
// description longer than a box holds. Descriptions read before it keep their new values;
// the others are empty. Lines after the 39th are not read. A file that is UTF-8
// (is_utf8_text) is read as UTF-8, a mark of UTF-8 before its first line passed over; any
// other is read as Latin-1.
WaveDescriptionsRead parse_wave_descriptions(const QByteArray& bytes,
                                             WaveDescriptions& descriptions);

// The same for the file at path, which must be a regular file.
WaveDescriptionsRead read_wave_description_file(const QString& path,
                                                WaveDescriptions& descriptions);

// Reads what the file holds, as above; false when the file cannot be read at all.
bool read_wave_descriptions(const QString& path, WaveDescriptions& descriptions);

// The exact bytes of the file: each description as the file can hold it (storable_text),
// trimmed and at most a box long, quoted, the second field in the next 14-column zone, CR LF,
// in Latin-1 (bytes_that_read_back).
QByteArray format_wave_descriptions(const WaveDescriptions& descriptions);

// Writes beside the old file and replaces it only when complete; an old file that cannot be
// read whole is kept first (keep_damaged_file) and not replaced when it cannot be kept.
// Returns 0 or the error number.
int write_wave_description_file(const QString& path, const WaveDescriptions& descriptions);
bool write_wave_descriptions(const QString& path, const WaveDescriptions& descriptions);

// A description that names a file itself: a drive-letter form ("C:\...") or, on this
// platform, an absolute path ("/...").
bool is_explicit_path(const QString& description);

// The file of a voice slot: the description when it is a path, else the slot's file in the
// "Wave Files" folder of the program folder.
QString user_voice_file(const QString& program_folder, bool correct_set, int slot,
                        const QString& description);

} // namespace sq
