// The keyboard goes back to the window below when a window closes and the window manager
// leaves none active (the offscreen platform, like openbox at times, activates nothing by
// itself), and stays where the window manager or the user put it otherwise.

#include "support/test_times.h"
#include "widgets/focus_return.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace sq;

namespace {

std::unique_ptr<QWidget> shown_window(const QString& name, QWidget* parent = nullptr)
{
    std::unique_ptr<QWidget> window =
        parent ? std::make_unique<QDialog>(parent) : std::make_unique<QWidget>();
    window->setObjectName(name);
    window->setWindowTitle(name);
    new QPushButton(name, window.get());
    window->resize(200, 100);
    window->show();
    return window;
}

bool activate(QWidget* window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

QString active_name()
{
    return QApplication::activeWindow() ? QApplication::activeWindow()->objectName()
                                        : QStringLiteral("none");
}

} // namespace

class TestFocusReturn : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { focus_return_.install(); }

    void a_dialog_gives_the_keyboard_back_to_its_parent()
    {
        auto main = shown_window(QStringLiteral("main"));
        auto other = shown_window(QStringLiteral("other"));
        auto dialog = shown_window(QStringLiteral("dialog"), main.get());
        QVERIFY(activate(other.get()));
        QVERIFY(activate(dialog.get()));
        dialog->hide();
        // The parent, though another window had the keyboard more lately.
        QTRY_COMPARE(active_name(), QStringLiteral("main"));
    }

    void a_window_without_parent_gives_it_to_the_last_active()
    {
        auto first = shown_window(QStringLiteral("first"));
        auto second = shown_window(QStringLiteral("second"));
        auto third = shown_window(QStringLiteral("third"));
        QVERIFY(activate(second.get()));
        QVERIFY(activate(first.get()));
        QVERIFY(activate(third.get()));
        third->close();
        QTRY_COMPARE(active_name(), QStringLiteral("first"));
        // A closed parent leaves the choice to the order of activation too.
        first->close();
        QTRY_COMPARE(active_name(), QStringLiteral("second"));
    }

    void a_window_the_manager_chose_keeps_the_keyboard()
    {
        auto main = shown_window(QStringLiteral("main"));
        auto chosen = shown_window(QStringLiteral("chosen"));
        auto dialog = shown_window(QStringLiteral("dialog"), main.get());
        QVERIFY(activate(dialog.get()));
        dialog->hide();
        QVERIFY(activate(chosen.get()));
        // Not a condition: past the grace time, after which the keyboard would be moved.
        QTest::qWait(test::scaled_ms(2 * FocusReturn::grace_ms));
        QCOMPARE(active_name(), QStringLiteral("chosen"));
    }

    void nothing_to_return_to()
    {
        auto only = shown_window(QStringLiteral("only"));
        QVERIFY(activate(only.get()));
        only->hide();
        // Not a condition: past the grace time, after which the keyboard would be moved.
        QTest::qWait(test::scaled_ms(2 * FocusReturn::grace_ms));
        QCOMPARE(active_name(), QStringLiteral("none"));
    }

private:
    FocusReturn focus_return_;
};

QTEST_MAIN(TestFocusReturn)
#include "test_focus_return.moc"
