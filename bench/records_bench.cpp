// What the results of a run cost: the report card of the longest run (50 questions) worked
// out and painted, the hall of fame window opened and painted, a data log line added to an
// empty log and to a large one, and the card printed to a PDF file.
//
// Usage: records_bench   Run it on the X server the program uses (DISPLAY=:97), or with
// QT_QPA_PLATFORM=offscreen.

#include "core/font_map.h"
#include "core/password_codec.h"
#include "core/program_folder.h"
#include "core/settings_file.h"
#include "core/settings_store.h"
#include "printer/printer_setup.h"
#include "printer/qt_printer.h"
#include "records/data_log.h"
#include "records/hall_of_fame.h"
#include "records/report_card_layout.h"
#include "records/report_card_printout.h"
#include "records/report_card.h"
#include "core/run_result.h"
#include "bench_figures.h"
#include "support/settings_change.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace sq;
using sq::test::change_settings;

namespace {

using bench::Figures;
using bench::figures_of;

// Milliseconds that each of n runs of work takes.
Figures time_ms(int n, const std::function<void()>& work)
{
    std::vector<double> samples;
    for (int i = 0; i < n; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        samples.push_back(timer.nsecsElapsed() / 1e6);
    }
    return figures_of(samples);
}

void report(const char* what, const Figures& f, const char* unit = "ms")
{
    std::printf("%-52s median %8.3f %s, 90th %8.3f %s, max %8.3f %s\n", what, f.median, unit, f.p90,
                unit, f.max, unit);
}

void wait_until_exposed(QWidget& window)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 5000 && !(window.windowHandle() && window.windowHandle()->isExposed()))
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    QApplication::processEvents();
}

// The longest run: 50 questions of level 7, half of them missed, every one with help.
RunRecord longest_run()
{
    change_settings([&](Settings& s) {
        s.question_count = 50;
        s.user_level = 7;
    });
    RunRecord record;
    record.reset_run_arrays(50);
    for (int i = 0; i < 50; ++i) {
        record.question_texts[i] = QStringLiteral("-999 + -999 = -1998");
        record.answered_correctly[i] = to_flag(i % 2 == 0);
        record.hint_given[i] = flag_true;
    }
    record.activity_title = QStringLiteral("- Addition");
    return record;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    install_font_substitutions();
    QTemporaryDir folder;
    set_program_folder(folder.path());
    settings_store().replace_values(default_settings());
    change_settings([&](Settings& s) {
        s.sound_on = false;
        s.data_log_option = 1;
    });
    const RunRecord record = longest_run();
    const RunResult run = finished_run(record, QStringLiteral("Maximilian Alexanderson W"),
                                       settings_store().values());
    std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));

    const ScreenTextMeasure measure;
    report("report card worked out (50 questions)",
           time_ms(200, [&] { lay_out_report_card(run, 15360, QSizeF(15360, 11070), measure); }));

    QtPrinter pdf;
    pdf.select_pdf_file(folder.filePath(QStringLiteral("card.pdf")));
    set_printer_font(pdf);
    {
        ReportCard card(run, nullptr, &pdf);
        card.set_printing_popup({});
        QElapsedTimer opened;
        opened.start();
        card.show();
        wait_until_exposed(card);
        std::printf("%-52s %8.1f ms\n", "report card shown and painted (first time)",
                    opened.nsecsElapsed() / 1e6);
        report("report card repainted", time_ms(50, [&] { card.repaint(); }));
        report("report card printed to a PDF file",
               time_ms(10, [&] { print_report_card(pdf, run, QDate::currentDate()); }));
        card.close();
    }

    change_settings([&](Settings& s) {
        for (int i = 0; i < fame_row_count; ++i)
            s.activity_fame[static_cast<size_t>(i)] =
                FameRow{QStringLiteral("PLAYER %1").arg(i), static_cast<Integer>(990 - i),
                        QStringLiteral("L7 Q50")};
    });
    QFile::copy(QStringLiteral(SKYQUILL_TROPHY_FILE),
                folder.filePath(QString::fromLatin1(trophy_file_name)));
    report("hall of fame opened and painted", time_ms(10, [&] {
               HallOfFame hall(nullptr, 0, settings_store().values().activity_fame);
               hall.show();
               wait_until_exposed(hall);
               hall.repaint();
               hall.close();
           }));

    const QString log = folder.filePath(QString::fromLatin1(data_log_file_name));
    const QString line = data_log_entry(run, QDate::currentDate());
    report("data log line added, small log",
           time_ms(200, [&] { append_data_log_line(log, line); }));
    {
        QFile big(log);
        big.open(QIODevice::WriteOnly);
        const QByteArray block = data_log_bytes(QStringList(1000, line));
        while (big.size() < 20 * 1024 * 1024)
            big.write(block);
    }
    report("data log line added, 20 MiB log",
           time_ms(200, [&] { append_data_log_line(log, line); }));

    // The settings file is written whenever stored data changes: a full file (every hall row
    // taken, a password, a long viewer command), written through the store as a change does.
    change_settings([&](Settings& s) {
        for (int type = 0; type < 3; ++type)
            for (int i = 0; i < fame_row_count; ++i)
                s.fame_table(type)[static_cast<size_t>(i)] =
                    FameRow{QStringLiteral("PLAYER NUMBER %1-%2").arg(type).arg(i),
                            static_cast<Integer>(990 - i), QStringLiteral("L7 Q50")};
        s.log_viewer_command = QStringLiteral("/usr/bin/mousepad --disable-server");
        s.password_codes = encode_password(QStringLiteral("LONGPASSWORD"));
    });
    SettingsStore& store = settings_store();
    store.set_file_path(folder.filePath(QString::fromLatin1(settings_file_name)));
    int flip = 0;
    report("settings file saved after a change (full file)", time_ms(200, [&] {
               store.set_user_level(1 + (flip++ % 7));
               store.save_now();
           }));
    report("settings file read back (full file)", time_ms(200, [&] {
               Settings read;
               read_settings_file(store.file_path(), read);
           }));
    return 0;
}
