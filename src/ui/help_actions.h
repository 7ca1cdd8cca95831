#pragma once
// The Help menu's ways out of the program's own windows: the help file, the about box and the
// program's web page.

#include <QString>
#include <functional>

class QUrl;
class QWidget;

namespace sq {

struct AboutTexts;

inline constexpr char help_file_name[] = "skyqil.hlp";
inline constexpr char web_page_file_name[] = "skyqil.htm";

// Help, "&Contents": shows the help file in the help window, or brings the open help window
// to the front.
void show_help_contents(QWidget* parent);

// Help, "A&bout": the about box, modally.
void show_about_box(QWidget* parent);
// The about box with the texts given.
void show_about_box(QWidget* parent, const AboutTexts& texts);

// Opens a document with the desktop's associated program; false when that failed.
using DocumentOpener = std::function<bool(const QUrl&)>;

// Help, "&Visit Web Site": opens the web page file with the desktop's program for it.
void open_web_page(QWidget* parent);
void open_web_page(QWidget* parent, const DocumentOpener& open_document);

} // namespace sq
