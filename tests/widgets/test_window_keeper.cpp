// A modal window cannot be left minimised or behind the window below it.

#include "widgets/window_keeper.h"

#include <QDialog>
#include <QMainWindow>
#include <QTimer>
#include <QtTest>

using namespace sq;

class TestWindowKeeper : public QObject {
    Q_OBJECT

    WindowKeeper keeper_;

private slots:
    void initTestCase() { keeper_.install(); }

    // Minimised by whatever means (the window manager's button, a key), the modal window is
    // back on screen at once.
    void minimised_modal_window_comes_back()
    {
        QMainWindow owner;
        owner.show();
        QDialog dialog(&owner);
        dialog.setWindowTitle(QStringLiteral("question"));
        bool was_back = false;
        QTimer::singleShot(0, &dialog, [&] {
            dialog.setWindowState(dialog.windowState() | Qt::WindowMinimized);
            was_back =
                QTest::qWaitFor([&] { return !dialog.isMinimized(); }, 2000) && dialog.isVisible();
            dialog.accept();
        });
        dialog.exec();
        QVERIFY(was_back);
    }

    void keep_in_view_acts_only_where_needed()
    {
        QMainWindow owner;
        owner.show();
        QVERIFY(!WindowKeeper::keep_in_view(&owner)); // nothing modal: nothing to do
        QVERIFY(!WindowKeeper::keep_in_view(nullptr));
        QDialog modeless(&owner);
        modeless.show();
        modeless.setWindowState(Qt::WindowMinimized);
        // A window that is not modal may stay minimised.
        QVERIFY(!WindowKeeper::keep_in_view(&modeless));
        QVERIFY(modeless.isMinimized());

        QDialog modal(&owner);
        bool acted = false;
        bool restored = false;
        QTimer::singleShot(0, &modal, [&] {
            modal.setWindowState(Qt::WindowMinimized);
            acted = WindowKeeper::keep_in_view(&modal);
            restored = !modal.isMinimized();
            modal.accept();
        });
        modal.exec();
        QVERIFY(acted);
        QVERIFY(restored);
    }
};

QTEST_MAIN(TestWindowKeeper)
#include "test_window_keeper.moc"
