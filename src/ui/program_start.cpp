#include "ui/program_start.h"

#include "ui/math_form.h"
#include "ui/program_windows.h"
#include "ui/title_pic.h"
#include "core/settings_file.h"

#include <QCoreApplication>

namespace sq {

std::unique_ptr<MathForm> start_program(const QString& program_folder, const DayClock& clock)
{
    MathForm::load_records(program_folder);
    auto title_pic = std::make_unique<TitlePic>();
    title_pic->show_now(clock);
    auto math_form = std::make_unique<MathForm>();
    math_form->load_window();
    math_form->set_title_pic(std::move(title_pic));
    connect_program_windows(*math_form);
    math_form->showMaximized();
    return math_form;
}

void end_program_now()
{
    // Everything the user did is on disk already; this writes what a burst of changes may
    // still hold and leaves every window's loop.
    save_settings();
    QCoreApplication::exit(0);
    // A signal during the start (a message before the main loop runs) ends that loop too.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

} // namespace sq
