// Tab into a group of radio buttons lands on the chosen one: in a group of siblings and in a
// button group, after the choice changes, and not at all when the chosen one is switched off.

#include "widgets/radio_tab_stops.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QtTest>

using namespace sq;

namespace {

// A box, three radio buttons (in a frame of their own, or each in one, joined by a button
// group), and a box after them.
struct RadioWindow {
    explicit RadioWindow(bool button_group)
    {
        auto* layout = new QVBoxLayout(&window);
        before = new QLineEdit(&window);
        layout->addWidget(before);
        auto* frame = new QWidget(&window);
        auto* frame_layout = new QVBoxLayout(frame);
        layout->addWidget(frame);
        for (int i = 0; i < 3; ++i) {
            QWidget* holder = frame;
            if (button_group) {
                holder = new QWidget(frame);
                frame_layout->addWidget(holder);
            }
            radios[i] = new QRadioButton(QStringLiteral("Choice %1").arg(i), holder);
            if (!button_group)
                frame_layout->addWidget(radios[i]);
            if (button_group)
                group.addButton(radios[i]);
        }
        after = new QLineEdit(&window);
        layout->addWidget(after);
    }

    void show()
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("radio window not exposed");
    }

    // Where Tab from the first box lands, and Shift+Tab from the last.
    QWidget* tab_from_before()
    {
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        return window.focusWidget();
    }
    QWidget* backtab_from_after()
    {
        after->setFocus();
        QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier);
        return window.focusWidget();
    }

    QWidget window;
    QLineEdit* before = nullptr;
    QLineEdit* after = nullptr;
    QRadioButton* radios[3]{};
    QButtonGroup group;
};

} // namespace

class TestRadioTabStops : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { tab_stops.install(); }

    void tab_lands_on_the_chosen_one_data()
    {
        QTest::addColumn<bool>("button_group");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("landing");
        QTest::newRow("siblings, the second chosen") << false << 1 << 1;
        QTest::newRow("siblings, the last chosen") << false << 2 << 2;
        QTest::newRow("siblings, none chosen") << false << -1 << 0;
        QTest::newRow("button group, the last chosen") << true << 2 << 2;
    }
    void tab_lands_on_the_chosen_one()
    {
        QFETCH(bool, button_group);
        QFETCH(int, chosen);
        QFETCH(int, landing);
        RadioWindow w(button_group);
        if (chosen >= 0)
            w.radios[chosen]->setChecked(true);
        w.show();
        QCOMPARE(w.tab_from_before(), w.radios[landing]);
        if (chosen >= 0)
            QCOMPARE(w.backtab_from_after(), w.radios[landing]);
    }

    // The choice made after the window came (by the program or the mouse) is where Tab goes.
    void a_later_choice_moves_the_stop()
    {
        RadioWindow w(false);
        w.radios[0]->setChecked(true);
        w.show();
        w.radios[2]->setChecked(true);
        QCOMPARE(w.tab_from_before(), w.radios[2]);
    }

    // A chosen button that is switched off would hide the group: every button stays a stop.
    void a_switched_off_choice_leaves_the_group_reachable()
    {
        RadioWindow w(false);
        w.radios[1]->setChecked(true);
        w.radios[1]->setEnabled(false);
        w.show();
        QCOMPARE(w.tab_from_before(), w.radios[0]);
    }

private:
    RadioTabStops tab_stops;
};

QTEST_MAIN(TestRadioTabStops)
#include "test_radio_tab_stops.moc"
