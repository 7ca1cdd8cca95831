/*
 * Holds the menu items' names as constants, grouped menu by menu, so that the code that names an
 * item and the code that looks for it can share one spelling. A value can't be worked out from its
 * constant: mix_up holds "mainmnu_activity_muxup", and some names begin with "mainmnu_option_",
 * others with "mainmnu_options_". Code should therefore use the constant and not write the text
 * again.
 */
#pragma once
// The program names of the main window's menu items, by which windows find and connect them.
// An item of a row carries its index in parentheses, "mainmnu_options_hallof_type(1)"
// (indexed_name of the widgets' control names).

namespace sq::menu_item {

// Best written as menu_item::exit: a using-directive for this namespace can make a plain exit
// clash with the C library's function.
inline constexpr char exit[] = "mainmnu_exit";

inline constexpr char activity_menu[] = "mainmnu_activity";
inline constexpr char activity_add[] = "mainmnu_activity_add";
inline constexpr char activity_add_sub[] = "mainmnu_activity_add_sub";
inline constexpr char activity_sub[] = "mainmnu_activity_sub";
inline constexpr char activity_divide[] = "mainmnu_activity_divide";
inline constexpr char activity_mult_div[] = "mainmnu_activity_milt_div";
inline constexpr char activity_multiply[] = "mainmnu_activity_multiply";
inline constexpr char activity_mix_up[] = "mainmnu_activity_muxup";
inline constexpr char games_menu[] = "mainmnu_activity_games";
// The capital J belongs to the name; "join" would be a different string.
inline constexpr char game_riri_dove[] = "mainmnu_activity_games_Join";
inline constexpr char game_duru_vevodudi[] = "mainmnu_activity_games_scramble";

inline constexpr char options_menu[] = "mainmnu_options";
inline constexpr char setup[] = "mainmnu_options_setup";
inline constexpr char data_log[] = "mainmnu_options_log";
inline constexpr char progress[] = "mainmnu_options_progress";
inline constexpr char graphics_menu[] = "mainmnu_options_graphics";
// The name without its index: the items themselves are "mainmnu_options_graphics_set(0)" and
// "(1)", so this text alone names neither.
inline constexpr char graphics_set[] = "mainmnu_options_graphics_set"; // (0..1)
inline constexpr char hall_of_fame_menu[] = "mainmnu_options_hallof";
inline constexpr char hall_of_fame_type[] = "mainmnu_options_hallof_type"; // (0..2)
inline constexpr char hall_of_fame_reset[] = "mainmnu_options_hallof_reset";
inline constexpr char password_allow_menu[] = "mainmnu_option_password_allow";
inline constexpr char allow_options[] = "mainmnu_option_environ";
inline constexpr char set_password[] = "mainmnu_option_password";
// Not the same item as print_printer_setup below: each has its own name, so connecting one leaves
// the other unconnected.
inline constexpr char options_printer_setup[] = "mainmnu_option_printer_setup";
inline constexpr char sound[] = "mainmnu_options_sound";
inline constexpr char sound_board[] = "mainmnu_options_sound_board";
inline constexpr char wave_file_usage[] = "mainmnu_option_wave";
inline constexpr char mode_adult[] = "mainmnu_options_mode_adult";
inline constexpr char mode_child[] = "mainmnu_options_mode_child";

inline constexpr char print_menu[] = "mainmnu_print";
inline constexpr char print_worksheet[] = "mainmnu_print_Math";
inline constexpr char print_printer_setup[] = "mainmnu_print_setup";

inline constexpr char help_menu[] = "mainmnu_help";
inline constexpr char help_contents[] = "mainmnu_hep_contents";
inline constexpr char table_addition[] = "mainmnu_hep_add";
inline constexpr char table_subtraction[] = "mainmnu_hep_sub";
inline constexpr char table_multiplication[] = "mainmnu_hep_mult";
inline constexpr char table_division[] = "mainmnu_hep_div";
inline constexpr char about[] = "mainmnu_hep_about";
inline constexpr char web_site[] = "mainmnu_hep_web";

} // namespace sq::menu_item
