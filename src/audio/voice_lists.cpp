#include "audio/voice_lists.h"

#include "core/shared_state.h"
#include "audio/wave_descriptions.h"

namespace sq {

WaveSettingsRead load_voice_lists()
{
    ProgramState& state = program_state;
    state.correct_voices.clear();
    state.incorrect_voices.clear();
    if (settings.default_wave_files) {
        for (int n = 0; n < voice_count; ++n) {
            state.correct_voices << state.file_in_program_folder(QStringLiteral("KERECT%1.WAV").arg(n));
            state.incorrect_voices << state.file_in_program_folder(QStringLiteral("WRNG%1.WAV").arg(n));
        }
        return {};
    }
    // Descriptions the file does not supply are empty: the slots' own files.
    WaveDescriptions descriptions;
    const WaveSettingsRead read = read_wave_settings(
        state.file_in_program_folder(wave_settings_file_name), descriptions, true);
    for (int n = 0; n < voice_count; ++n) {
        state.correct_voices << user_voice_file(state.app_path, true, n, descriptions.correct[n]);
        state.incorrect_voices << user_voice_file(state.app_path, false, n, descriptions.incorrect[n]);
    }
    return read;
}

} // namespace sq
