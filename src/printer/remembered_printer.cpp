/*
 * Carries one print queue name between a Printer and an INI file. At start the name is read and
 * handed to the printer; after the set-up dialog it is taken from the printer and written back.
 * When the printer reports the queue gone, the stored name is cleared and the words for the user
 * go to the note handler, the one piece of state kept here.
 */
#include "printer/remembered_printer.h"

#include "printer/print_log.h"
#include "printer/printer.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace sq {

namespace {

const QString printer_key = QStringLiteral("printer");

std::function<void(const QString&)>& note_handler()
{
    static std::function<void(const QString&)> handler;
    return handler;
}

} // namespace

QString remembered_printer_file()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("printer.conf"));
}

QString remembered_printer()
{
    // A missing file or key reads as an empty name, which use_remembered_printer takes as nothing
    // to restore.
    const QSettings file(remembered_printer_file(), QSettings::IniFormat);
    return file.value(printer_key).toString();
}

void remember_printer(const QString& queue_name)
{
    QSettings file(remembered_printer_file(), QSettings::IniFormat);
    if (queue_name.isEmpty())
        file.remove(printer_key);
    else
        file.setValue(printer_key, queue_name);
    // Writes now instead of in the destructor: status() can report a failed write only once it has
    // been tried.
    file.sync();
    if (file.status() != QSettings::NoError)
        qCWarning(print_log) << "the chosen printer could not be remembered in"
                             << remembered_printer_file();
}

void use_remembered_printer(Printer& printer)
{
    // Set before the queue is handed over, so that no notice can come too early. The note handler
    // is looked up when the notice arrives, so one installed later still gets it.
    printer.set_remembered_queue_gone_handler([](const QString& queue_name) {
        // Gone for good as far as the user can tell: later starts use the default printer
        // without telling again, until Printer Setup chooses anew.
        remember_printer(QString());
        const QString text = remembered_printer_gone_text(queue_name);
        if (note_handler())
            note_handler()(text);
    });
    const QString queue_name = remembered_printer();
    if (!queue_name.isEmpty())
        printer.use_remembered_queue(queue_name);
}

void remember_chosen_printer(const Printer& printer)
{
    remember_printer(printer.chosen_queue());
}

QString remembered_printer_gone_text(const QString& queue_name)
{
    //: %1 is the name of the printer
    return QCoreApplication::translate("RememberedPrinter",
                                       "The printer \"%1\" chosen in Printer Setup is no longer "
                                       "installed, so printing goes to the default printer.")
        .arg(queue_name);
}

void set_printer_note_handler(std::function<void(const QString& text)> handler)
{
    note_handler() = std::move(handler);
}

} // namespace sq
