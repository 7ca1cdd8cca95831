#pragma once
// The printer chosen in Printer Setup, kept for the next start in a small file of the
// program's own in the user's configuration folder (~/.config/Skyquill/printer.conf); the
// program's settings file stays as it is. A remembered printer that is no longer installed is
// forgotten when a printout finds it gone: that printout goes to the default printer, and the
// user is told once.

#include <QString>

#include <functional>

namespace sq {

class Printer;

// The file that keeps the printer's name.
QString remembered_printer_file();
// The remembered print queue; empty when none is.
QString remembered_printer();
// Keeps queue_name for the next start; an empty name forgets the printer.
void remember_printer(const QString& queue_name);

// Points a newly made system printer at the remembered queue, if any.
void use_remembered_printer(Printer& printer);
// After an accepted set-up dialog: keeps its queue, or forgets it when the dialog chose the
// default printer or a file.
void remember_chosen_printer(const Printer& printer);

// The words for the user when the remembered printer is gone.
QString remembered_printer_gone_text(const QString& queue_name);
// Where those words go (the main window shows them in a message box); without a handler they
// are only logged.
void set_printer_note_handler(std::function<void(const QString& text)> handler);

} // namespace sq
