#pragma once
// How the data log is opened for reading: with the desktop's text editor, or with a command
// line the user gives. The program is started directly with its arguments, never through a
// shell, and the log's path is one argument of its own, so a program folder with blanks,
// quotes or ";" in its name opens the log and runs nothing else.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace sq {

inline constexpr char text_editor_caption[] = QT_TRANSLATE_NOOP("sq::DataLogForm", "Text Editor");

struct ViewerCommand {
    QString program;
    QStringList arguments; // the log's path is the last one
};

// The words of a command line as a shell splits them, without any expansion: blanks part
// words, 'single' and "double" quotes hold blanks, a backslash keeps the next character.
// Nothing when a quote is left open.
std::optional<QStringList> split_command_words(const QString& command_line);

// "Specify": the command line's words, then the log's path. Nothing when the line holds no
// program.
std::optional<ViewerCommand> specified_viewer(const QString& command_line, const QString& log_path);

// The words of a desktop entry's Exec line with the file put in place of its field code
// (%f, %F, %u, %U), or after the words when it has none; the other field codes are dropped.
std::optional<QStringList> desktop_exec_command(const QString& exec_line, const QString& file);

// What the desktop offers to find its text editor, replaceable in tests.
struct DesktopLookup {
    // The desktop entry file of the default program for plain text, or empty.
    std::function<QString()> default_text_entry;
    // The full path of a program found on the search path, or empty.
    std::function<QString(const QString&)> find_program;
};

// The real desktop: xdg-mime's default for text/plain, and the search path.
DesktopLookup system_desktop();

// The editors looked for, in order, when the desktop names no default.
QStringList known_text_editors();

// The text editor for the log: the desktop's default for plain text when it is a program
// that opens in a window of its own, otherwise the first editor found. Nothing when there
// is none.
std::optional<ViewerCommand> text_editor_viewer(const DesktopLookup& desktop,
                                                const QString& log_path);

// What the failure message says was tried when no text editor was found.
QString text_editor_search_text();

// Starts a program without waiting for it; false when it could not be started.
using ProgramStarter = std::function<bool(const QString& program, const QStringList& arguments)>;
bool start_detached_program(const QString& program, const QStringList& arguments);

} // namespace sq
