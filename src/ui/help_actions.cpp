/*
 * Carries out the Help menu's commands: the help window, the about box and the web page. Both
 * files are looked up in the program folder and tested for reading first, so a missing one gives a
 * message that names it. The pointer turns busy during the work, and each path has its own way
 * back to normal: a timer, the message helper or the about box itself.
 */
#include "ui/help_actions.h"

#include "core/day_clock.h"
#include "core/file_errors.h"
#include "core/line_breaks.h"
#include "core/program_folder.h"
#include "widgets/window_procedures.h"
#include "ui/help_about.h"
#include "ui/help_window.h"
#include "widgets/program_message_box.h"

#include <QCoreApplication>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QTimer>
#include <QUrl>

namespace sq {

namespace {

// The pointer goes back to normal as soon as the program is idle again.
void restore_pointer_when_idle()
{
    // The timer can fire only when control is back in an event loop, so the pointer stays busy
    // while the caller is still working.
    QTimer::singleShot(1, qApp, [] { show_normal_pointer(); });
}

bool readable_file(const QString& path)
{
    return file_error::open_error(path) == file_error::none;
}

QString shown_path(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

void report_missing_file(QWidget* parent, const QString& what, const QString& path)
{
    // The help path may have set the busy pointer already, and it should not stay on over a
    // message awaiting an answer.
    show_normal_pointer();
    show_program_message_box(
        parent, QMessageBox::Warning,
        //: %1 is what is missing, %2 a blank line, %3 the file
        QCoreApplication::translate("HelpActions", "%1%2The file %3 could not be read.")
            .arg(what, double_line_break, shown_path(path)));
}

} // namespace

void show_help_contents(QWidget* parent)
{
    show_busy_pointer();
    // Arranged before the first return, so that every way out of this function is covered.
    restore_pointer_when_idle();
    if (HelpWindow* open_window = HelpWindow::find_open()) {
        open_window->bring_to_front();
        return;
    }
    const QString path = file_in_program_folder(QString::fromLatin1(help_file_name));
    if (!readable_file(path)) {
        report_missing_file(
            parent, QCoreApplication::translate("HelpActions", "Skyquill Help is not available."),
            path);
        return;
    }
    // No pointer is kept: the window deletes itself on closing, and find_open finds it while it is
    // open. Its owner is the top-level window around parent.
    auto* window = new HelpWindow(path, parent ? parent->window() : nullptr);
    window->show();
    window->bring_to_front();
}

void show_about_box(QWidget* parent)
{
    show_about_box(parent, about_texts(program_clock().today()));
}

void show_about_box(QWidget* parent, const AboutTexts& texts)
{
    show_busy_pointer();
    HelpAbout about(texts, parent);
    // exec returns only when the box is closed, so the dialog can live on the stack.
    about.exec();
}

void open_web_page(QWidget* parent)
{
    // Supplies the desktop's opener; the other overload accepts any function in its place.
    open_web_page(parent, [](const QUrl& url) { return QDesktopServices::openUrl(url); });
}

void open_web_page(QWidget* parent, const DocumentOpener& open_document)
{
    const QString path = file_in_program_folder(QString::fromLatin1(web_page_file_name));
    if (!readable_file(path)) {
        report_missing_file(
            parent,
            QCoreApplication::translate("HelpActions", "The Skyquill web page is not available."),
            path);
        return;
    }
    show_busy_pointer();
    restore_pointer_when_idle();
    // The file was readable, so a false here is reported as a missing program and not as a missing
    // file.
    if (!open_document(QUrl::fromLocalFile(path))) {
        show_normal_pointer();
        show_program_message_box(
            parent, QMessageBox::Warning,
            //: %1 is a blank line, %2 the page's file
            QCoreApplication::translate("HelpActions",
                                        "The Skyquill web page could not be opened.%1"
                                        "No program is set up to show the page %2.")
                .arg(double_line_break, shown_path(path)));
    }
}

} // namespace sq
