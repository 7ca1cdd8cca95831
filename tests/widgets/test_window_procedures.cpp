#include "widgets/window_procedures.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <QtTest>

using namespace sq;

class TestWindowProcedures : public QObject {
    Q_OBJECT
private slots:
    // A window sized by its layout is centred at its own size before it is first shown,
    // not at Qt's default size (the allowed options window stood far right and low).
    void centre_form_centres_a_window_sized_by_its_layout_data()
    {
        QTest::addColumn<int>("lines");
        QTest::newRow("small") << 2;
        QTest::newRow("tall") << 12;
    }
    void centre_form_centres_a_window_sized_by_its_layout()
    {
        QFETCH(int, lines);
        QDialog window;
        auto* layout = new QVBoxLayout(&window);
        for (int i = 0; i < lines; ++i)
            layout->addWidget(
                new QLabel(QStringLiteral("Password not applicable to allowed options."), &window));
        layout->setSizeConstraint(QLayout::SetFixedSize);

        centre_form(window);

        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(window.size(), layout->sizeHint());
        QVERIFY2(std::abs(window.geometry().center().x() - screen.center().x()) <= 1,
                 qPrintable(QStringLiteral("left at %1").arg(window.x())));
        QVERIFY2(std::abs(window.geometry().center().y() - screen.center().y()) <= 1,
                 qPrintable(QStringLiteral("top at %1").arg(window.y())));
    }

    // A window of a fixed designed size keeps it.
    void centre_form_keeps_a_fixed_size()
    {
        QWidget window;
        window.setFixedSize(300, 200);
        centre_form(window);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(window.size(), QSize(300, 200));
        QCOMPARE(window.pos(), QPoint((screen.width() - 300) / 2, (screen.height() - 200) / 2));
    }
};

QTEST_MAIN(TestWindowProcedures)
#include "test_window_procedures.moc"
