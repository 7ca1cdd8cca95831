// The hint window: the current question with its result across the top of the screen, closed
// by a click anywhere on it.

#include "activity/hint_form.h"
#include "core/run_record.h"
#include "support/modal_answer.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

using namespace sq;
using namespace sq::test;

namespace {

// Takes a plain QWidget, so it works on a HintForm made by the test and on the modal window handed
// to an answer.
QLabel* question_label(QWidget* form)
{
    return form->findChild<QLabel*>(QStringLiteral("hint_label"));
}

QPushButton* close_button(QWidget* form)
{
    return form->findChild<QPushButton*>(QStringLiteral("but"));
}

} // namespace

class TestHintForm : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Four slots, two of them filled; number 1 picks the second, "12 / 4 = 3", because slots
        // count from 0.
        run_.question_texts = {QStringLiteral("7 + 5 = 12"), QStringLiteral("12 / 4 = 3"),
                               QString(), QString()};
        run_.question_number = 1;
        ModalAnswer::reset_missed();
    }

    void cleanup()
    {
        QCOMPARE(ModalAnswer::cancel_pending(), 0);
        QCOMPARE(ModalAnswer::missed(), 0);
    }

    void shows_the_current_question_data()
    {
        QTest::addColumn<int>("question_number");
        QTest::addColumn<QString>("shown");
        QTest::newRow("twelve divided by four") << 1 << QStringLiteral("12 / 4 = 3");
        QTest::newRow("first question") << 0 << QStringLiteral("7 + 5 = 12");
        // The last slot is 3, so 4 is just past it; the form shows nothing and leaves the number
        // as it is.
        QTest::newRow("past the last slot") << 4 << QString();
        QTest::newRow("below the first slot") << -1 << QString();
    }

    void shows_the_current_question()
    {
        QFETCH(int, question_number);
        QFETCH(QString, shown);
        run_.question_number = static_cast<Integer>(question_number);
        HintForm form(run_);
        QCOMPARE(question_label(&form)->text(), shown);
        QCOMPARE(int(run_.question_number), question_number);
    }

    void window_spans_the_top_of_the_screen()
    {
        HintForm form(run_);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.windowTitle(), QStringLiteral("Skyquill  -  Help"));
        const QRect screen = form.screen()->geometry();
        QCOMPARE(form.frameGeometry().topLeft(), screen.topLeft());
        QCOMPARE(form.frameGeometry().width(), screen.width());
        // The fraction is cut off: a screen 768 pixels high gives 360.96 and so a window of 360.
        QCOMPARE(form.frameGeometry().height(), int(screen.height() * 0.47));

        QLabel* label = question_label(&form);
        QCOMPARE(label->x(), 0);
        QCOMPARE(label->width(), form.width());
        // Measured on the form's own height. With 360 the label starts at 144, and the button, 97
        // high from y 8, ends at 104, well above it.
        QCOMPARE(label->y(), int(form.height() * 0.4));
        QVERIFY(label->geometry().bottom() <= form.height());
        QCOMPARE(label->font().pointSizeF(), 48.0);
        QVERIFY(label->font().bold());
        QCOMPARE(label->alignment(), Qt::AlignCenter);
        // The whole question fits on the screen in its large type.
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) < form.width());

        QPushButton* button = close_button(&form);
        QCOMPARE(button->pos(), QPoint(8, 8)); // 120 twips
        QCOMPARE(button->width(), int(form.width() * 0.1));
        QCOMPARE(button->height(), int(form.height() * 0.27));
        QVERIFY(button->geometry().bottom() < label->y());
    }

    void a_click_anywhere_closes_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("surface") << QStringLiteral("surface");
        QTest::newRow("question") << QStringLiteral("question");
        QTest::newRow("button") << QStringLiteral("button");
    }

    void a_click_anywhere_closes()
    {
        QFETCH(QString, target);
        bool was_hint = false;
        // was_hint is captured by reference and written while show_hint_form() waits; target is
        // copied.
        ModalAnswer::next([&was_hint, target](QWidget* modal) {
            was_hint = qobject_cast<HintForm*>(modal) != nullptr;
            // Half the width and a fifth of the height lie right of the button, which ends near a
            // tenth of the width, and above the label, which starts at 0.4 of the height, so the
            // click meets the bare form.
            if (target == QLatin1String("surface"))
                QTest::mouseClick(modal, Qt::LeftButton, {},
                                  QPoint(modal->width() / 2, modal->height() / 5));
            else if (target == QLatin1String("question"))
                QTest::mouseClick(question_label(modal), Qt::LeftButton);
            else
                QTest::mouseClick(close_button(modal), Qt::LeftButton);
        });
        // Comes back once the click has closed the window; clicks on the label and the button have
        // to close it just like one on the form.
        show_hint_form(nullptr, run_);
        QVERIFY(was_hint);
        // Closing changed nothing of the run.
        QCOMPARE(int(run_.question_number), 1);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void a_release_alone_does_not_close()
    {
        HintForm form(run_);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // A release whose press happened elsewhere must not count. The full click below goes to
        // the same point, so the press makes the difference.
        QTest::mouseRelease(&form, Qt::LeftButton, {}, QPoint(form.width() / 2, 20));
        QVERIFY(form.isVisible());
        QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(form.width() / 2, 20));
        QVERIFY(!form.isVisible());
    }

private:
    RunRecord run_;
};

QTEST_MAIN(TestHintForm)
#include "test_hint_form.moc"
