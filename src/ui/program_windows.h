#pragma once

namespace sq {

class MainWindow;

// Connects the main window's menu items to the windows that serve them, each behind its
// password gate where the option is protected.
void connect_program_windows(MainWindow& main_window);

} // namespace sq
