#pragma once
// The printer font every printout relies on, and the printer set-up of the main window.

class QWidget;

namespace sq {

class Printer;

// Courier 12 on the printer. Either step may fail (no printer, font missing): the failure is
// ignored, the next step runs, and the printer reports later failures normally.
void set_printer_font(Printer& printer);
// The same on the program printer; on the system's printer not yet made, as it is made.
void set_printer_font();

// The system's printer set-up dialog for the program printer; the choice serves all later
// printouts. A cancel or a failure changes nothing and shows nothing.
void show_printer_setup(QWidget* parent = nullptr);

} // namespace sq
