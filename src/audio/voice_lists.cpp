/*
 * Keeps the program's one set of voice file names and refills it from the settings, either with
 * fixed names or with the user's descriptions turned into paths. A reload replaces both lists but
 * leaves last_pick as it was.
 */
#include "audio/voice_lists.h"

#include "core/program_folder.h"
#include "core/settings_store.h"
#include "audio/wave_descriptions.h"

namespace sq {

VoiceLists& voice_lists()
{
    static VoiceLists lists;
    return lists;
}

WaveSettingsRead load_voice_lists()
{
    VoiceLists& lists = voice_lists();
    // The loops below append, so without clearing a second load would double the lists.
    lists.correct.clear();
    lists.incorrect.clear();
    if (settings_store().values().default_wave_files) {
        for (int n = 0; n < voice_count; ++n) {
            // Slots count from 0: the first pair is KERECT0.WAV and WRNG0.WAV.
            lists.correct << file_in_program_folder(QStringLiteral("KERECT%1.WAV").arg(n));
            lists.incorrect << file_in_program_folder(QStringLiteral("WRNG%1.WAV").arg(n));
        }
        return {};
    }
    // Descriptions the file does not supply are empty: the slots' own files.
    WaveDescriptions descriptions;
    const WaveSettingsRead read = read_wave_settings(
        file_in_program_folder(QLatin1String(wave_settings_file_name)), descriptions, true);
    for (int n = 0; n < voice_count; ++n) {
        lists.correct << user_voice_file(program_folder(), true, n, descriptions.correct[n]);
        lists.incorrect << user_voice_file(program_folder(), false, n, descriptions.incorrect[n]);
    }
    return read;
}

} // namespace sq
