#include "ui/program_start.h"

#include "ui/main_window.h"
#include "ui/password_gate.h"
#include "ui/program_windows.h"
#include "ui/title_pic.h"
#include "records/data_log.h"
#include "audio/wave_descriptions.h"
#include "widgets/program_message_box.h"
#include "widgets/window_to_front.h"
#include "core/program_folder_claim.h"
#include "core/settings_file.h"
#include "core/unfinished_writes.h"

#include <QCoreApplication>
#include <QTimer>

namespace sq {

std::optional<int> claim_program_folder(ProgramFolderClaim& claim, WindowToFront& front,
                                        const QString& program_folder, const QStringList& arguments)
{
    switch (claim.claim(arguments)) {
    case ProgramFolderClaim::Outcome::handed_over:
        return 0;
    case ProgramFolderClaim::Outcome::no_answer:
        show_program_message_box(
            nullptr, QMessageBox::Information,
            //: %1 is a line break
            QCoreApplication::translate(
                "ProgramStart",
                "Skyquill is already running on this program folder.%1"
                "It does not answer just now, so it cannot come to the front. Wait a "
                "moment and start Skyquill again, or end the Skyquill that is running "
                "first.")
                .arg(QStringLiteral("\r\n")));
        return 1;
    case ProgramFolderClaim::Outcome::only_copy:
        break;
    }
    QObject::connect(&claim.server(), &RunningCopyServer::arguments_received, &front,
                     [&front] { front.bring_to_front(); });
    // Only the holder of the lock may remove them: no other copy is writing. The folder is
    // read once the title picture is on its way to the screen (the first events after it is
    // shown, or a message's before it); a write before then is whole when it returns.
    if (claim.holds_lock())
        QTimer::singleShot(0, &front, [program_folder] {
            remove_unfinished_writes(program_folder,
                                     {QString::fromLatin1(settings_file_name),
                                      QString::fromLatin1(wave_settings_file_name),
                                      QString::fromLatin1(data_log_file_name)});
        });
    return std::nullopt;
}

std::unique_ptr<MainWindow> start_program(const QString& program_folder, const DayClock& clock)
{
    MainWindow::load_records(program_folder);
    auto title_pic = std::make_unique<TitlePic>();
    title_pic->show_now(clock);
    auto main_window = std::make_unique<MainWindow>();
    main_window->load_window();
    main_window->set_title_pic(std::move(title_pic));
    connect_program_windows(*main_window);
    main_window->showMaximized();
    return main_window;
}

void end_program_now()
{
    // Everything the user did is on disk already; this writes what a burst of changes may
    // still hold and leaves every window's loop.
    save_settings(password_gate().password);
    QCoreApplication::exit(0);
    // A signal during the start (a message before the main loop runs) ends that loop too.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

} // namespace sq
