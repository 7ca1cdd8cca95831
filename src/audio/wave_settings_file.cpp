/*
 * Passes the wave list's reads and writes on to the description file functions, and adds the
 * clearing of unread slots, the keeping of a damaged file and the message texts.
 */
#include "audio/wave_settings_file.h"

#include "core/voice_count.h"

#include <QCoreApplication>

namespace sq {

WaveSettingsRead read_wave_settings(const QString& path, WaveDescriptions& descriptions,
                                    bool keep_damaged)
{
    WaveSettingsRead result;
    const WaveDescriptionsRead read = read_wave_description_file(path, descriptions);
    result.error = read.error;
    result.complete_lines = read.complete_lines;
    // A line that failed at its second field may have left its first one filled. With 5 complete
    // lines, entries 5 and up are cleared in both lists, so no half-read pair remains.
    for (int n = read.complete_lines; n < voice_count; ++n) {
        descriptions.correct[n].clear();
        descriptions.incorrect[n].clear();
    }
    if (keep_damaged && result.error != wave_settings_error::none)
        result.kept = keep_damaged_file(path);
    return result;
}

int write_wave_settings(const QString& path, const WaveDescriptions& descriptions)
{
    return write_wave_description_file(path, descriptions);
}

QString wave_settings_error_text(int error_number)
{
    //: %1 is the error number
    return QCoreApplication::translate("WaveSettingsFile", "Wave Settings File Write Error  %1")
        .arg(error_number);
}

QString wave_settings_read_message(const WaveSettingsRead& read, const QString& line_break)
{
    return wave_settings_error_text(read.error) + kept_file_note(read.kept, line_break);
}

} // namespace sq
