#pragma once
// The password question before protected options, and the menu actions of the password and
// allow-options windows.

class QWidget;

namespace sq {

// True when the protected action may go on: at once when no password is set, otherwise only
// after the right password was typed (in any case of letters). A wrong password is reported
// by the password window; a cancel says nothing more.
bool check_password(QWidget* parent);

// Options, "&Options To Password / Allow": the password question whenever a password is set,
// then the allow-options window.
void open_password_allow_options(QWidget* parent);

// Options, "&Set Password": the password window, which asks for the old password itself.
void open_set_password(QWidget* parent);

} // namespace sq
