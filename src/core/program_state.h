#pragma once
// The values that span the program's windows; nothing here is saved. The run in progress
// is its window's own (RunRecord).

#include "core/run_record.h"
#include "core/value_types.h"

#include <QStringList>
#include <QVector>
#include <array>

namespace sq {

inline constexpr int voice_count = 39;

struct ProgramState {
    Text app_path;                 // the program folder: the current directory at start-up
    Text line_break;               // CR LF
    Text double_line_break;        // CR LF CR LF
    Text windows_version_text;     // operating system name for the about box
    Text maker_line;
    Text notice_line;
    Text student_name;
    Text password;                 // upper case; empty means no password
    Flag password_accepted = flag_false;
    Integer paper_level = 0;
    Integer paper_activity = 0;
    Integer paper_focus_number = 0;
    Integer paper_question_count = 0;
    Integer paper_sign_option = 0;
    Flag paper_print_confirmed = flag_false;
    Integer screen_type = 0;
    Flag playback_done = flag_false;
    QStringList correct_voices;        // 39 full file names
    QStringList incorrect_voices;      // 39 full file names
    std::array<Integer, 2> last_voice_pick{};
    Flag wave_set_correct = flag_false;

    // The full name of a file in the program folder.
    Text file_in_program_folder(const Text& file_name) const;
};

} // namespace sq
