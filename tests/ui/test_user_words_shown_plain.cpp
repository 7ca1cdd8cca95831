// Words a user typed or a file holds (hall of fame names, the student's name, wave
// descriptions, the viewer's command) are shown as they are in every window that shows them:
// never taken for markup (a name "<img src=/dev/zero>" would have a label read that device
// until the memory runs out) and never for the place of a number ("%1" in a name). Each
// window is opened as the user meets it with such words everywhere, painted, and read as a
// screen reader reads it.

#include "core/settings_file.h"
#include "core/settings_store.h"
#include "games/game_menu_form.h"
#include "records/data_log_form.h"
#include "records/hall_of_fame.h"
#include "records/hall_of_fame_rows.h"
#include "records/name_entry.h"
#include "records/report_card.h"
#include "sound/record_wave_form.h"
#include "audio/wave_descriptions.h"
#include "sound/wave_list_form.h"
#include "support/accessible_tree.h"
#include "support/modal_answer.h"
#include "support/recording_media_device.h"
#include "support/recording_printer.h"
#include "support/scripted_day_clock.h"
#include "support/settings_change.h"
#include "support/temp_program_folder.h"
#include "ui/allowed_options_dialog.h"
#include "ui/main_window.h"
#include "ui/setup_form.h"
#include "ui/sign_in.h"

#include <QAccessibleInterface>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

using namespace sq;
using sq::test::change_settings;

namespace {

// Markup that would load a file, an escape, and the place of a number.
const QString hostile = QStringLiteral("<img src=/dev/zero>%1&lt;");
// The same as the name entry keeps it, in capitals.
const QString hostile_capitals = QStringLiteral("<IMG SRC=/DEV/ZERO>%1&LT;");
// What every showing of the words, whole or broken, contains.
const QString trace = QStringLiteral("src=/dev/zero");

bool holds_the_words(const QString& text)
{
    return text.contains(hostile) || text.contains(hostile_capitals);
}

// What a window shows of the words, and what it shows wrongly.
struct Reading {
    QStringList places; // where the words are shown whole
    QStringList faults; // where they are taken for markup, broken, or shown in part
};

void note(Reading& reading, const QString& where, const QString& text)
{
    if (holds_the_words(text))
        reading.places << where;
    else if (text.contains(trace, Qt::CaseInsensitive))
        reading.faults << where + QStringLiteral(" shows a part: ") + text;
}

// The text a tooltip label shows, as the user sees it.
QString shown_tip_text(const QLabel* tip)
{
    if (tip->textFormat() == Qt::PlainText
        || (tip->textFormat() == Qt::AutoText && !Qt::mightBeRichText(tip->text())))
        return tip->text();
    QTextDocument document;
    document.setHtml(tip->text());
    return document.toPlainText();
}

QLabel* open_tooltip()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->inherits("QTipLabel") && top->isVisible())
            return qobject_cast<QLabel*>(top);
    return nullptr;
}

void read_accessible(const QAccessibleInterface* iface, Reading& reading, int depth = 0)
{
    if (!iface || !iface->isValid() || depth > 20)
        return;
    const QString where = QStringLiteral("reader of ")
        + (iface->object() ? iface->object()->objectName() : QStringLiteral("(painted)"));
    for (const QAccessible::Text kind :
         {QAccessible::Name, QAccessible::Description, QAccessible::Value})
        note(reading, where, iface->text(kind));
    for (int i = 0; i < iface->childCount(); ++i)
        read_accessible(iface->child(i), reading, depth + 1);
}

// Paints the window (where a label that took the words for markup would load the file) and
// reads its labels, boxes, tooltips and what a screen reader is told.
Reading read_window(QWidget* window)
{
    Reading reading;
    (void)window->grab();
    QList<QLabel*> labels = window->findChildren<QLabel*>();
    if (auto* label = qobject_cast<QLabel*>(window))
        labels << label;
    for (const QLabel* label : labels) {
        const QString where = QStringLiteral("label ") + label->objectName();
        // No label of the program shows markup: one that could take its text for markup is a
        // fault whatever it shows.
        if (label->textFormat() != Qt::PlainText && Qt::mightBeRichText(label->text()))
            reading.faults << where + QStringLiteral(" takes its text for markup: ")
                    + label->text();
        note(reading, where, label->text());
    }
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        note(reading, QStringLiteral("box ") + box->objectName(), box->text());
        if (!box->toolTip().contains(trace, Qt::CaseInsensitive) || !box->isVisible())
            continue;
        QHelpEvent help(QEvent::ToolTip, box->rect().center(),
                        box->mapToGlobal(box->rect().center()));
        QCoreApplication::sendEvent(box, &help);
        const QLabel* tip = open_tooltip();
        if (!tip)
            reading.faults << QStringLiteral("no tooltip for ") + box->objectName();
        else if (shown_tip_text(tip) != box->toolTip())
            reading.faults << QStringLiteral("tooltip of ") + box->objectName()
                    + QStringLiteral(" shows: ") + shown_tip_text(tip);
        else
            reading.places << QStringLiteral("tooltip of ") + box->objectName();
    }
    read_accessible(test::accessible(window), reading);
    return reading;
}

// Every question is answered No.
YesNoQuestion answer_no()
{
    return [](QWidget*, QMessageBox::Icon, const QString&, const QString&) { return false; };
}

// The finished run of three Addition questions, the second and the last missed, by the
// student the shared records name.
RunResult finished_addition_run()
{
    RunRecord record;
    record.reset_run_arrays(3);
    const QStringList texts{QStringLiteral("1 + 1 = 2"), QStringLiteral("2 + 3 = 5"),
                            QStringLiteral("4 + 0 = 4")};
    for (int i = 0; i < 3; ++i)
        record.question_texts[i] = texts.at(i);
    record.answered_correctly = {flag_true, flag_false, flag_true, flag_false};
    record.hint_given = {flag_false, flag_false, flag_false, flag_false};
    record.activity_title = QStringLiteral("- Addition");
    return finished_run(record, hostile, settings_store().values());
}

// A student with the words for a name, and every hall of fame row, the viewer's command and
// the wave descriptions holding them too.
class HostileRecords {
public:
    HostileRecords()
    {
        saved_settings_ = settings_store().values();
        folder.make_current();
        settings_store().replace_values(default_settings());
        change_settings([&](Settings& s) {
            s.sound_on = false;
            s.user_level = 3;
            s.question_count = 3;
            s.allow_full_name_entries = true;
            s.default_wave_files = false;
            s.log_viewer_option = 1; // the command given
            s.log_viewer_command = hostile;
            for (int type = 0; type < 3; ++type)
                for (int row = 0; row < fame_row_count; ++row)
                    s.fame_table(type)[size_t(row)] = {
                        hostile, Integer(992 - row), row == 1 ? hostile : QStringLiteral("L3 Q10")};
        });
        WaveDescriptions descriptions = empty_wave_descriptions();
        for (int n = 0; n < voice_count; ++n) {
            descriptions.correct[n] = hostile;
            descriptions.incorrect[n] = hostile;
        }
        folder.write(QString::fromLatin1(wave_settings_file_name),
                     format_wave_descriptions(descriptions));
    }
    ~HostileRecords() { settings_store().replace_values(saved_settings_); }

    test::TempProgramFolder folder;

private:
    Settings saved_settings_;
};

// A window as the user meets it, with what it must show of the words.
struct Opened {
    std::unique_ptr<QWidget> window;
    std::unique_ptr<QWidget> owner; // the window it stands on, kept while it is read
    QStringList must_show;          // labels, boxes or readers that show the words whole

    ~Opened()
    {
        // The window first: it may be the owner's child.
        window.reset();
    }
    Opened(std::unique_ptr<QWidget> w, std::unique_ptr<QWidget> o, QStringList shown)
        : window(std::move(w))
        , owner(std::move(o))
        , must_show(std::move(shown))
    {
    }
    Opened(Opened&&) = default;
};

using Opener = std::function<Opened()>;

test::RecordingPrinter& test_printer()
{
    static test::RecordingPrinter printer;
    return printer;
}

test::ScriptedDayClock& test_clock()
{
    static test::ScriptedDayClock clock{{36000.0}, QDate(2026, 12, 13)};
    return clock;
}

Opened hall_of_fame(int type)
{
    auto hall =
        std::make_unique<HallOfFame>(nullptr, type, settings_store().values().fame_table(type));
    return {std::move(hall),
            nullptr,
            {QStringLiteral("label fame_plate(0)"), QStringLiteral("label fame_plate(1)"),
             QStringLiteral("reader of fame_plate(0)"), QStringLiteral("reader of fame_plate(1)")}};
}

Opened recorder()
{
    auto list = std::make_unique<WaveListForm>(nullptr, answer_no());
    list->show();
    (void)QTest::qWaitFor([&] { return !list->layout_pending(); }, 5000);
    auto form = std::make_unique<RecordWaveForm>(list.get(), true, answer_no(),
                                                 std::make_unique<test::RecordingMediaDevice>());
    return {std::move(form), std::move(list), {QStringLiteral("label word_label")}};
}

} // namespace

Q_DECLARE_METATYPE(Opener)

class TestUserWordsShownPlain : public QObject {
    Q_OBJECT
private slots:
    void init() { test::ModalAnswer::reset_missed(); }
    void cleanup()
    {
        QCOMPARE(test::ModalAnswer::cancel_pending(), 0);
        QCOMPARE(test::ModalAnswer::missed(), 0);
    }

    // The words themselves: a plate's two lines, what a reader says of it, and the file row.
    void the_rules_keep_the_words()
    {
        const FameRow row{hostile, 992, QStringLiteral("L3 Q10")};
        QCOMPARE(plate_text(row), hostile + QStringLiteral("\r\n 992 - L3 Q10"));
        QCOMPARE(spoken_plate(1, row),
                 QStringLiteral("Place 1: ") + hostile
                     + QStringLiteral(", score 992, level 3, 10 questions"));
        QCOMPARE(spoken_plate(2, FameRow{hostile, 5, hostile}),
                 QStringLiteral("Place 2: ") + hostile + QStringLiteral(", score 5, ") + hostile);
        Settings s = default_settings();
        s.activity_fame[0] = row;
        Settings read = default_settings();
        QCOMPARE(parse_settings(format_settings(s), read).error, 0);
        QCOMPARE(read.activity_fame[0], row);
    }

    void every_window_shows_the_words_as_they_are_data()
    {
        QTest::addColumn<Opener>("open");
        QTest::newRow("hall of fame") << Opener([] { return hall_of_fame(0); });
        QTest::newRow("Riri Dove hall of fame") << Opener([] { return hall_of_fame(1); });
        QTest::newRow("name entry") << Opener([] {
            return Opened{std::make_unique<NameEntry>(nullptr, true, hostile),
                          nullptr,
                          {QStringLiteral("box name_box")}};
        });
        QTest::newRow("report card") << Opener([] {
            auto card = std::make_unique<ReportCard>(finished_addition_run(), nullptr,
                                                     &test_printer(), test_clock());
            card->set_question(answer_no());
            return Opened{std::move(card), nullptr, {QStringLiteral("reader of")}};
        });
        QTest::newRow("data log") << Opener([] {
            return Opened{
                std::make_unique<DataLogForm>(), nullptr, {QStringLiteral("box command_box")}};
        });
        QTest::newRow("wave list") << Opener([] {
            return Opened{std::make_unique<WaveListForm>(nullptr, answer_no()),
                          nullptr,
                          {QStringLiteral("box kerect(0)"), QStringLiteral("box WRNG(38)"),
                           QStringLiteral("tooltip of kerect(0)")}};
        });
        QTest::newRow("recorder") << Opener(recorder);
        QTest::newRow("sign-in") << Opener([] {
            QPixmap ok(32, 32);
            ok.fill(Qt::green);
            return Opened{std::make_unique<SignIn>(ok), nullptr, {}};
        });
        QTest::newRow("main window") << Opener([] {
            return Opened{std::make_unique<MainWindow>(), nullptr, {}};
        });
        QTest::newRow("setup") << Opener([] {
            return Opened{std::make_unique<SetupForm>(), nullptr, {}};
        });
        QTest::newRow("allowed options") << Opener([] {
            return Opened{std::make_unique<AllowedOptionsDialog>(), nullptr, {}};
        });
        QTest::newRow("game set-up") << Opener([] {
            return Opened{std::make_unique<GameMenuForm>(riri_dove_index), nullptr, {}};
        });
    }
    void every_window_shows_the_words_as_they_are()
    {
        QFETCH(Opener, open);
        HostileRecords records;
        Opened opened = open();
        QWidget* window = opened.window.get();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCoreApplication::processEvents();
        if (auto* list = qobject_cast<WaveListForm*>(window))
            QTRY_VERIFY_WITH_TIMEOUT(!list->layout_pending(), 5000);
        if (auto* entry = qobject_cast<NameEntry*>(window)) {
            // Typed again into the box, the words stay as they are too.
            entry->name_box->clear();
            QTest::keyClicks(entry->name_box, hostile);
            QCOMPARE(entry->name_box->text(), hostile_capitals);
        }
        const Reading reading = read_window(window);
        QVERIFY2(reading.faults.isEmpty(), qPrintable(reading.faults.join(QStringLiteral("\n"))));
        for (const QString& place : opened.must_show)
            QVERIFY2(std::any_of(reading.places.begin(), reading.places.end(),
                                 [&](const QString& shown) { return shown.startsWith(place); }),
                     qPrintable(place + QStringLiteral(" does not show the words; they are in: ")
                                + reading.places.join(QStringLiteral(", "))));
        window->hide();
    }

    // The hall's plates: the text and what a reader is told, exactly.
    void the_plates_show_the_names_exactly()
    {
        HostileRecords records;
        HallOfFame hall(nullptr, 0, settings_store().values().activity_fame);
        hall.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hall));
        auto* plate = hall.findChild<QLabel*>(QStringLiteral("fame_plate(0)"));
        QVERIFY(plate);
        QCOMPARE(plate->textFormat(), Qt::PlainText);
        QCOMPARE(plate->text(), hostile + QStringLiteral("\n 992 - L3 Q10"));
        QCOMPARE(test::accessible_name(plate),
                 QStringLiteral("Place 1: ") + hostile
                     + QStringLiteral(", score 992, level 3, 10 questions"));
        auto* second = hall.findChild<QLabel*>(QStringLiteral("fame_plate(1)"));
        QVERIFY(second);
        QCOMPARE(second->text(), hostile + QStringLiteral("\n 991 - ") + hostile);
    }

    // A viewer that cannot start is told with its command as it was given.
    void the_viewer_command_is_told_as_given()
    {
        HostileRecords records;
        DataLogForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        Reading reading;
        QString told;
        test::ModalAnswer::next(
            [&](QWidget* message) {
                reading = read_window(message);
                if (auto* box = qobject_cast<QMessageBox*>(message))
                    told = box->text();
                message->close();
            },
            &form);
        QPushButton* view = nullptr;
        for (QPushButton* button : form.findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("&View Log"))
                view = button;
        QVERIFY(view);
        view->click();
        QVERIFY(told.contains(hostile + QLatin1Char(' ')));
        QVERIFY2(reading.faults.isEmpty(), qPrintable(reading.faults.join(QStringLiteral("\n"))));
        QVERIFY(!reading.places.isEmpty());
    }

    // The printed report card holds the name as it is.
    void the_printed_card_holds_the_name()
    {
        HostileRecords records;
        test::RecordingPrinter printer;
        ReportCard card(finished_addition_run(), nullptr, &printer, test_clock());
        card.set_question(
            [](QWidget*, QMessageBox::Icon, const QString&, const QString&) { return true; });
        card.set_printing_popup([] {});
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        card.print_clicked();
        QVERIFY(!printer.documents().isEmpty());
        QVERIFY(printer.document_lines().join(QLatin1Char('\n')).contains(hostile));
    }
};

QTEST_MAIN(TestUserWordsShownPlain)
#include "test_user_words_shown_plain.moc"
