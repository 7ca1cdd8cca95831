// What the program adds to Qt's accessibility for screen readers, read through Qt's own
// accessible interfaces: labels that act as buttons, decorations left out, chosen choices,
// the items a surface paints as children, message boxes, and the spoken words of signs.

#include "support/accessible_tree.h"
#include "widgets/announcer.h"
#include "widgets/clickable_label.h"
#include "widgets/painted_items.h"
#include "widgets/program_accessibility.h"
#include "widgets/program_message_box.h"
#include "widgets/spoken_texts.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <optional>

using namespace sq;
using test::accessible;
using test::accessible_name;
using test::accessible_role;

namespace {

// A window that paints two words and a line and has one control of its own.
class Surface {
public:
    explicit Surface(PaintedItems::Order order = PaintedItems::Order::after_controls)
    {
        window.resize(300, 200);
        button = new QPushButton(QStringLiteral("OK"), &window);
        button->setGeometry(200, 150, 80, 30);
        items = new PaintedItems(
            &window, [this] { return painted; }, order);
        painted = {{QAccessible::Heading, QStringLiteral("Hall Of Fame"), QRect(10, 10, 120, 30)},
                   {QAccessible::StaticText, QStringLiteral("Less"), QRect(10, 100, 40, 20)},
                   {QAccessible::Graphic, QStringLiteral("Line"), QRect(60, 60, 50, 4)}};
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("surface not exposed");
    }

    QWidget window;
    QPushButton* button = nullptr;
    PaintedItems* items = nullptr;
    QList<PaintedItem> painted;
};

// A window on show with one clickable label, whose clicks are counted.
struct LabelWindow {
    explicit LabelWindow(const QString& caption)
    {
        label = new ClickableLabel(&window);
        label->setText(caption);
        label->setGeometry(10, 10, 80, 30);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("label window not exposed");
        clicks.emplace(label, &ClickableLabel::clicked);
    }

    QWidget window;
    ClickableLabel* label = nullptr;
    std::optional<QSignalSpy> clicks;
};

} // namespace

class TestProgramAccessibility : public QObject {
    Q_OBJECT
private slots:
    // A clickable label is a button that a reader can press: the press is the label's click.
    void clickable_label_is_a_pressable_button()
    {
        LabelWindow w(QStringLiteral(" ADD "));
        ClickableLabel* label = w.label;

        QCOMPARE(accessible_role(label), QAccessible::Button);
        // Without a name of its own it is read by its caption, without the blanks.
        QCOMPARE(accessible_name(label), QStringLiteral("ADD"));
        label->setAccessibleName(QStringLiteral("Addition"));
        QCOMPARE(accessible_name(label), QStringLiteral("Addition"));
        // A tip that repeats the name is not read again as the description; another one is.
        label->setToolTip(QStringLiteral("Addition"));
        QCOMPARE(test::accessible_description(label), QString());
        label->setToolTip(QStringLiteral("Sums up to 10"));
        QCOMPARE(test::accessible_description(label), QStringLiteral("Sums up to 10"));
        QVERIFY(accessible(label)->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        QVERIFY(test::press(label));
        QTRY_COMPARE(w.clicks->count(), 1);

        // A disabled one cannot be pressed.
        label->setEnabled(false);
        QVERIFY(!test::press(label));
    }

    // A control the mouse works otherwise gets a press action of its own: a press runs it, and
    // is no click.
    void press_action_instead_of_a_click()
    {
        LabelWindow w(QStringLiteral("7"));
        ClickableLabel* label = w.label;
        int pressed = 0;
        set_press_action(label, [&pressed] { ++pressed; });
        QCOMPARE(accessible_role(label), QAccessible::Button);
        QVERIFY(test::press(label));
        QTRY_COMPARE(pressed, 1);
        QCOMPARE(w.clicks->count(), 0);
        // Another action takes the place of the first.
        set_press_action(label, [&pressed] { pressed += 10; });
        QVERIFY(test::press(label));
        QTRY_COMPARE(pressed, 11);
    }

    void another_role_given_to_a_clickable_label()
    {
        ClickableLabel ground;
        set_accessible_role(&ground, QAccessible::Client);
        QCOMPARE(accessible_role(&ground), QAccessible::Client);
        QVERIFY(!accessible(&ground)->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
    }

    // Qt may have made an interface for a label before it was marked; the mark still holds.
    void marking_after_the_first_reading()
    {
        QLabel picture;
        QCOMPARE(accessible_role(&picture), QAccessible::StaticText);
        set_accessible_role(&picture, QAccessible::Button);
        QCOMPARE(accessible_role(&picture), QAccessible::Button);
    }

    void decoration_is_left_out()
    {
        QWidget window;
        auto* words = new QLabel(QStringLiteral("Name Please!"), &window);
        auto* decoration = new QLabel(&window);
        decoration->setPixmap(QPixmap(16, 16));
        hide_from_screen_reader(decoration);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QVERIFY(!test::is_read(decoration));
        QVERIFY(test::is_read(words));
        const QList<test::Readable> children = test::readable_children(&window);
        QCOMPARE(children.size(), 1);
        QCOMPARE(children.first().name, QStringLiteral("Name Please!"));
    }

    void chosen_choice_is_checked()
    {
        ClickableLabel choice;
        QVERIFY(!accessible(&choice)->state().checkable);
        set_accessible_checked(&choice, false);
        QVERIFY(accessible(&choice)->state().checkable);
        QVERIFY(!test::is_checked(&choice));
        set_accessible_checked(&choice, true);
        QVERIFY(test::is_checked(&choice));
    }

    // The painted items follow the controls, with their roles, names and places on the screen.
    void painted_items_are_children_of_the_surface()
    {
        Surface s;
        QAccessibleInterface* surface = accessible(&s.window);
        QCOMPARE(surface->childCount(), 4);
        QCOMPARE(surface->child(0)->object(), s.button);
        const QAccessibleInterface* title = surface->child(1);
        QCOMPARE(title->role(), QAccessible::Heading);
        QCOMPARE(title->text(QAccessible::Name), QStringLiteral("Hall Of Fame"));
        QCOMPARE(title->rect(), QRect(s.window.mapToGlobal(QPoint(10, 10)), QSize(120, 30)));
        QCOMPARE(title->parent(), surface);
        QCOMPARE(surface->indexOfChild(title), 1);
        QCOMPARE(surface->child(3)->role(), QAccessible::Graphic);
        QCOMPARE(surface->indexOfChild(surface->child(3)), 3);
        QVERIFY(!title->state().invisible);

        // The same item is met again as the same object.
        QCOMPARE(surface->child(2), surface->child(2));

        const QPoint on_word = s.window.mapToGlobal(QPoint(20, 110));
        QCOMPARE(surface->childAt(on_word.x(), on_word.y())->text(QAccessible::Name),
                 QStringLiteral("Less"));
        const QPoint on_button = s.window.mapToGlobal(QPoint(210, 160));
        QCOMPARE(surface->childAt(on_button.x(), on_button.y())->object(), s.button);
        const QPoint on_nothing = s.window.mapToGlobal(QPoint(290, 10));
        QCOMPARE(surface->childAt(on_nothing.x(), on_nothing.y()), nullptr);
    }

    // A title painted above the controls is met before them.
    void painted_items_before_the_controls()
    {
        Surface s(PaintedItems::Order::before_controls);
        QAccessibleInterface* surface = accessible(&s.window);
        QCOMPARE(surface->childCount(), 4);
        QCOMPARE(surface->child(0)->text(QAccessible::Name), QStringLiteral("Hall Of Fame"));
        QCOMPARE(surface->indexOfChild(surface->child(0)), 0);
        QCOMPARE(surface->indexOfChild(surface->child(2)), 2);
        QCOMPARE(surface->child(3)->object(), s.button);
        QCOMPARE(surface->indexOfChild(surface->child(3)), 3);
        QCOMPARE(surface->child(4), nullptr);
    }

    // Items are read as they are now: a change of words, then fewer items.
    void painted_items_follow_the_painting()
    {
        Surface s;
        QAccessibleInterface* surface = accessible(&s.window);
        QAccessibleInterface* last = surface->child(3);
        s.painted[1].name = QStringLiteral("More");
        s.items->changed();
        QCOMPARE(surface->child(2)->text(QAccessible::Name), QStringLiteral("More"));
        s.painted.removeLast();
        s.items->changed();
        QCOMPARE(surface->childCount(), 3);
        QVERIFY(!last->isValid());
        QCOMPARE(surface->child(3), nullptr);
        s.painted.clear();
        QCOMPARE(surface->childCount(), 1);
        QCOMPARE(test::readable_children(&s.window).size(), 1);
    }

    void painted_items_of_a_hidden_surface_are_not_shown()
    {
        Surface s;
        const QAccessibleInterface* title = accessible(&s.window)->child(1);
        s.window.hide();
        QVERIFY(title->state().invisible);
    }

    // A message box is an alert, read out whole as it comes; its icon is left out.
    void message_boxes()
    {
        QMessageBox message(QMessageBox::Critical, QStringLiteral("Skyquill "),
                            QStringLiteral("Settings File Read Error  53"), QMessageBox::Ok);
        make_message_box_readable(message);
        QCOMPARE(accessible_role(&message), QAccessible::AlertMessage);
        QCOMPARE(accessible_name(&message), QStringLiteral("Skyquill "));
        message.show();
        QVERIFY(QTest::qWaitForWindowExposed(&message));
        const QList<test::Readable> tree = test::readable_tree(&message);
        QVERIFY(test::names_of_role(tree, QAccessible::StaticText)
                    .contains(QStringLiteral("Settings File Read Error  53")));
        QVERIFY(!test::names_of_role(tree, QAccessible::StaticText).contains(QString()));
        QVERIFY(test::names_of_role(tree, QAccessible::Graphic).isEmpty());

        QMessageBox question(QMessageBox::Question, QStringLiteral("Skyquill "),
                             QStringLiteral("Are you sure?"), QMessageBox::Yes | QMessageBox::No);
        make_message_box_readable(question);
        QCOMPARE(accessible_role(&question), QAccessible::AlertMessage);
    }

    void spoken_signs_data()
    {
        QTest::addColumn<int>("op");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("question");
        QTest::newRow("add") << int(Operator::add) << "plus"
                             << "7 plus 5 equals";
        QTest::newRow("subtract") << int(Operator::subtract) << "minus"
                                  << "7 minus 5 equals";
        QTest::newRow("multiply") << int(Operator::multiply) << "times"
                                  << "7 times 5 equals";
        QTest::newRow("divide") << int(Operator::divide) << "divided by"
                                << "7 divided by 5 equals";
    }

    void spoken_signs()
    {
        QFETCH(int, op);
        QFETCH(QString, word);
        QFETCH(QString, question);
        QCOMPARE(spoken_operator(Operator(op)), word);
        QCOMPARE(spoken_question(7, Operator(op), 5), question);
    }

    void spoken_numbers_and_names()
    {
        QCOMPARE(spoken_question(-3, Operator::multiply, -4), QStringLiteral("-3 times -4 equals"));
        QCOMPARE(spoken_sum(15, Operator::divide, 5, 3),
                 QStringLiteral("15 divided by 5 equals 3"));
        QCOMPARE(spoken_character(QStringLiteral("-")), QStringLiteral("minus"));
        QCOMPARE(spoken_character(QStringLiteral("7")), QStringLiteral("7"));
        QCOMPARE(spoken_activity(0), QStringLiteral("Multiplication / Division"));
        QCOMPARE(spoken_activity(8), QStringLiteral("Duru Vevodudi"));
        QCOMPARE(spoken_activity(9), QString());
        QCOMPARE(spoken_activity(-1), QString());
        QCOMPARE(one_line(QStringLiteral("Question\n3 of 10")), QStringLiteral("Question 3 of 10"));
        QCOMPARE(one_line(QStringLiteral(" ADD ")), QStringLiteral("ADD"));
    }

    // Each text is a notification that comes into view anew (what Orca speaks), without
    // taking the keyboard from the control that has it or any room in the window.
    void announcer_says_each_text_anew()
    {
        QWidget window;
        auto* box = new QLineEdit(&window);
        Announcer announcer(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        box->setFocus();
        QVERIFY(!announcer.isVisible());

        int shown = 0;
        struct ShowCounter : QObject {
            int* count;
            explicit ShowCounter(int* c)
                : count(c)
            {
            }
            bool eventFilter(QObject*, QEvent* event) override
            {
                *count += event->type() == QEvent::Show ? 1 : 0;
                return false;
            }
        } counter(&shown);
        announcer.installEventFilter(&counter);
        const QStringList texts{QStringLiteral("Question 1 of 5: 2 plus 3 equals"),
                                QStringLiteral("Not right, try again."),
                                QStringLiteral("Not right, try again.")};
        for (const QString& text : texts) {
            announcer.say(text);
            QVERIFY(announcer.isVisible());
            QCOMPARE(accessible_name(&announcer), text);
            QCOMPARE(accessible_role(&announcer), QAccessible::Notification);
        }
        QCOMPARE(shown, texts.size());
        QVERIFY(box->hasFocus());
        QVERIFY(announcer.size().isEmpty());
    }
};

QTEST_MAIN(TestProgramAccessibility)
#include "test_program_accessibility.moc"
