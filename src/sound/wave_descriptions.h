#pragma once
// The wave description files "sq_wave.set" and "sq_wave.def": 39 lines, each with the
// description of a correct and of an incorrect voice slot as two quoted, zoned fields.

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

// Empty descriptions for every slot.
WaveDescriptions empty_wave_descriptions();

// Reads the two descriptions of each line; lines or fields the file lacks stay empty.
// Returns false when the file cannot be read at all.
bool read_wave_descriptions(const QString& path, WaveDescriptions& descriptions);

// The exact bytes of the file: each description trimmed, quoted, the second field in the
// next 14-column zone, CR LF.
QByteArray format_wave_descriptions(const WaveDescriptions& descriptions);

// Writes beside the old file and replaces it only when complete. Returns false on failure.
bool write_wave_descriptions(const QString& path, const WaveDescriptions& descriptions);

// A description that names a file itself: a drive-letter form ("C:\...") or, on this
// platform, an absolute path ("/...").
bool is_explicit_path(const QString& description);

// The file of a voice slot: the description when it is a path, else the slot's file in the
// "Wave Files" folder of the program folder.
QString user_voice_file(const QString& program_folder, bool correct_set, int slot,
                        const QString& description);

} // namespace sq
