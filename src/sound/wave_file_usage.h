#pragma once
// Options, "Wa&ve File Usage", once its password question has been passed.

#include <QtGlobal>

class QWidget;

namespace sq {

inline constexpr char sound_board_not_checked[] =
    QT_TRANSLATE_NOOP("WaveFileUsage", "Option/Sound Board not checked!");

// With voices on, opens the wave list modally over parent; otherwise says that the sound
// board is not checked. screen_type is the main window's.
void open_wave_file_usage(QWidget* parent, int screen_type);

} // namespace sq
