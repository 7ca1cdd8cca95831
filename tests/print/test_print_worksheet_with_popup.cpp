// Printing a worksheet for the shared records as the launcher does: the "Printing..." pop-up
// first, the sheet only once it has gone, the failure message after it when nothing can
// print, and the real printer layer writing a PDF file that is read back.

#include "core/activity_catalogue.h"
#include "core/user_level.h"
#include "print/print_worksheet_with_popup.h"
#include "print/printing_popup.h"
#include "printer/qt_printer.h"
#include "print/worksheet_sheet.h"
#include "support/modal_answer.h"
#include "support/pdf_reader.h"
#include "support/recording_printer.h"
#include "support/scripted_day_clock.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace sq;
using namespace sq::test;

namespace {

bool status_popup_on_show()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [](QWidget* window) {
        return qobject_cast<PrintingPopup*>(window) && window->isVisible();
    });
}

// Notes whether the pop-up was still on show when the printer was first used.
class WatchingPrinter final : public RecordingPrinter {
public:
    bool set_font_name(const QString& name) override
    {
        if (!used_) {
            used_ = true;
            popup_on_show_at_first_use_ = status_popup_on_show();
        }
        return RecordingPrinter::set_font_name(name);
    }
    bool used() const { return used_; }
    bool popup_on_show_at_first_use() const { return popup_on_show_at_first_use_; }

private:
    bool used_ = false;
    bool popup_on_show_at_first_use_ = true;
};

// The launcher's record of the sheet and the worksheet's choices to print with, for a
// worksheet of activity at a level.
struct PreparedSheet {
    RunRecord record;
    WorksheetChoices choices;
};

PreparedSheet prepare_sheet(int activity, int level, int count, int sign = 0, int focus = no_focus)
{
    return {activity_run(activity),
            {static_cast<Integer>(level), static_cast<Integer>(activity),
             static_cast<Integer>(focus), static_cast<Integer>(count), static_cast<Integer>(sign)}};
}

// The numbered questions a printed sheet shows, read back from its text: number, then the
// question as "7 + 5 =" (the reader may widen the blanks).
QMultiMap<int, QString> printed_questions(const QString& layout)
{
    static const QRegularExpression item(
        QStringLiteral("(\\d+)\\.\\s+(-?\\d+)\\s+([-+*/])\\s+(-?\\d+)\\s+="));
    QMultiMap<int, QString> questions;
    QRegularExpressionMatchIterator matches = item.globalMatch(layout);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        questions.insert(match.captured(1).toInt(),
                         QStringLiteral("%1 %2 %3 =")
                             .arg(match.captured(2), match.captured(3), match.captured(4)));
    }
    return questions;
}

} // namespace

class TestPrintWorksheetWithPopup : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    ScriptedDayClock clock_{{0.0}, QDate(2026, 3, 14)};

private slots:
    void init() { ModalAnswer::reset_missed(); }
    void cleanup()
    {
        QCOMPARE(ModalAnswer::cancel_pending(), 0);
        QCOMPARE(ModalAnswer::missed(), 0);
    }

    void prints_once_the_popup_has_gone()
    {
        const PreparedSheet sheet = prepare_sheet(activity_subtraction, 2, 25);
        WatchingPrinter printer;
        SeededRandom random(3);
        SeenMessage seen;
        QPointer<ModalAnswer> no_message = answer_next_message_box(seen);
        const QStringList questions = print_worksheet_with_popup(
            nullptr, sheet.record, sheet.choices, printer, random, clock_);
        no_message->cancel();
        QCOMPARE(seen.count, 0);
        QVERIFY(printer.used());
        QVERIFY(!printer.popup_on_show_at_first_use());
        QVERIFY(!QGuiApplication::overrideCursor());

        QCOMPARE(printer.documents().size(), 1);
        const QStringList lines = printer.document_lines();
        QCOMPARE(lines.value(1).trimmed(),
                 QStringLiteral("SKYQUILL - SUBTRACTION - LEVEL 2 - 03-14-2026"));
        QCOMPARE(questions.size(), 25);
        // Every question of the records is on the sheet, numbered, without its answer.
        const QString text = lines.join(QLatin1Char('\n'));
        for (int i = 0; i < 25; ++i) {
            const QString question = questions.at(i);
            QVERIFY2(question.endsWith(QStringLiteral(" =")), qPrintable(question));
            QVERIFY(text.contains(worksheet_question_item(i + 1, question)));
        }
    }

    void nothing_can_print_data()
    {
        QTest::addColumn<int>("fail_from");
        QTest::newRow("no printer installed") << 0;
        QTest::newRow("printer goes off line") << 12;
    }
    void nothing_can_print()
    {
        QFETCH(int, fail_from);
        const PreparedSheet sheet = prepare_sheet(activity_addition, 1, 10);
        RecordingPrinter printer;
        printer.fail_from(fail_from, PrinterFailure::no_printer);
        SeededRandom random(4);
        SeenMessage seen;
        bool popup_gone_before_message = false;
        ModalAnswer::next_wanted(
            [](QWidget* window) { return qobject_cast<QMessageBox*>(window) != nullptr; },
            [&](QWidget* window) {
                popup_gone_before_message = !status_popup_on_show();
                auto* box = qobject_cast<QMessageBox*>(window);
                ++seen.count;
                seen.title = box->windowTitle();
                seen.text = box->text();
                seen.icon = box->icon();
                box->close();
            });
        print_worksheet_with_popup(nullptr, sheet.record, sheet.choices, printer, random, clock_);
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.text, QStringLiteral("Unable to print to current printer!"));
        QCOMPARE(seen.title, QStringLiteral("Skyquill "));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QVERIFY(popup_gone_before_message);
        QVERIFY(printer.documents().isEmpty());
        QVERIFY(!printer.failed());
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // The real printer layer writing a PDF file: 50 negative-number questions at level 7, each
    // once and in order, the right column at the same place on every page.
    void a_pdf_file_holds_the_whole_sheet()
    {
        const PreparedSheet sheet = prepare_sheet(activity_multiplication_division, 7, 50, 1);
        QtPrinter printer;
        const QString pdf = dir_.filePath(QStringLiteral("sheet.pdf"));
        printer.select_pdf_file(pdf);
        SeededRandom random(11);
        const QStringList questions = print_worksheet_with_popup(
            nullptr, sheet.record, sheet.choices, printer, random, clock_);

        const QString layout = pdf_layout_text(pdf);
        QVERIFY2(layout.contains(
                     QStringLiteral("SKYQUILL - MULTIPLICATION / DIVISION - LEVEL 7 - 03-14-2026")),
                 qPrintable(layout));
        QVERIFY(layout.contains(QStringLiteral("Name:")));
        const QList<PdfWord> words = pdf_words(pdf);
        const PdfWord one = find_pdf_word(words, QStringLiteral("1."));
        const PdfWord two = find_pdf_word(words, QStringLiteral("2."));
        const PdfWord fifty = find_pdf_word(words, QStringLiteral("50."));
        QCOMPARE(one.page, 0);
        QVERIFY(qAbs(one.y - two.y) < 0.5);
        QVERIFY(two.x > one.x + 100);
        // " 2." and "50." end in the same column (Courier 12: 7.2 points a character).
        QVERIFY(qAbs(fifty.x + 7.2 - two.x) < 0.5);
        int last_page = 0;
        for (int n = 1; n <= 50; ++n) {
            const PdfWord number = find_pdf_word(words, QStringLiteral("%1.").arg(n));
            QVERIFY2(!number.text.isEmpty(), qPrintable(QString::number(n)));
            QVERIFY(number.page >= last_page);
            last_page = number.page;
        }
        const QMultiMap<int, QString> printed = printed_questions(layout);
        QCOMPARE(printed.size(), 50);
        for (int n = 1; n <= 50; ++n)
            QCOMPARE(printed.values(n), QStringList({questions.at(n - 1)}));
    }
};

QTEST_MAIN(TestPrintWorksheetWithPopup)
#include "test_print_worksheet_with_popup.moc"
