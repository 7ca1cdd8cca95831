// Where the arrows and Tab take the keyboard among controls placed by hand: a grid with a
// gap (the tables' cells beside their headers), choices scattered as the main window has
// them, rows whose tops differ a little.

#include "widgets/arrow_moves.h"

#include <QtTest>

using namespace sq;

namespace {

// A grid of columns x rows cells of 40 x 30 with a gap of 2, minus the cells left out.
QList<QRect> grid(int columns, int rows, const QList<int>& left_out = {})
{
    QList<QRect> cells;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            if (!left_out.contains(r * columns + c))
                cells.append(QRect(c * 42, r * 32, 40, 30));
    return cells;
}

// The main window's choices as they stand at 1024x768: Games on top, two rows of two at the
// sides, two in the middle one under the other.
const QList<QRect> choices{
    QRect(115, 290, 110, 50), // 0 ADD
    QRect(730, 290, 280, 50), // 1 SUBTRACT
    QRect(95, 705, 250, 50),  // 2 MULTIPLY
    QRect(730, 705, 170, 50), // 3 DIVIDE
    QRect(450, 445, 180, 50), // 4 MIX-UP
    QRect(490, 635, 95, 50),  // 5 MIX
    QRect(385, 40, 255, 75),  // 6 Games
};

} // namespace

class TestArrowMoves : public QObject {
    Q_OBJECT
private slots:
    void arrow_target_data()
    {
        QTest::addColumn<QList<QRect>>("places");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("target");

        const QList<QRect> three = grid(3, 3);
        QTest::newRow("right in a row") << three << 4 << int(Qt::Key_Right) << 5;
        QTest::newRow("left in a row") << three << 4 << int(Qt::Key_Left) << 3;
        QTest::newRow("down a column") << three << 4 << int(Qt::Key_Down) << 7;
        QTest::newRow("up a column") << three << 4 << int(Qt::Key_Up) << 1;
        QTest::newRow("nothing right of the last column") << three << 5 << int(Qt::Key_Right) << -1;
        QTest::newRow("nothing above the top row") << three << 1 << int(Qt::Key_Up) << -1;
        QTest::newRow("no arrow") << three << 4 << int(Qt::Key_Tab) << -1;
        QTest::newRow("from outside the list") << three << 9 << int(Qt::Key_Right) << -1;
        // The cell right of 0 is left out: the next one along the row, not one below.
        QTest::newRow("over a gap in the row") << grid(4, 2, {1}) << 0 << int(Qt::Key_Right) << 1;
        // The cell below is left out: down goes to the nearest lower cell aside.
        QTest::newRow("down past a gap") << grid(3, 2, {4}) << 1 << int(Qt::Key_Down) << 3;
        QTest::newRow("ADD right to SUBTRACT") << choices << 0 << int(Qt::Key_Right) << 1;
        QTest::newRow("ADD down to MULTIPLY") << choices << 0 << int(Qt::Key_Down) << 2;
        QTest::newRow("MIX-UP down to MIX") << choices << 4 << int(Qt::Key_Down) << 5;
        QTest::newRow("MIX-UP up to Games") << choices << 4 << int(Qt::Key_Up) << 6;
        QTest::newRow("Games down to MIX-UP") << choices << 6 << int(Qt::Key_Down) << 4;
        QTest::newRow("MULTIPLY right to DIVIDE") << choices << 2 << int(Qt::Key_Right) << 3;
        // Nothing in the row: the nearest up and to the right.
        QTest::newRow("MIX right to DIVIDE's row") << choices << 5 << int(Qt::Key_Right) << 3;
        QTest::newRow("MIX-UP left to ADD") << choices << 4 << int(Qt::Key_Left) << 0;
    }

    void arrow_target()
    {
        QFETCH(QList<QRect>, places);
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, target);
        QCOMPARE(sq::arrow_target(places, from, key), target);
    }

    void reading_order_data()
    {
        QTest::addColumn<QList<QRect>>("places");
        QTest::addColumn<QList<int>>("order");
        QTest::newRow("none") << QList<QRect>{} << QList<int>{};
        QTest::newRow("a grid made column by column")
            << QList<QRect>{QRect(0, 0, 10, 10), QRect(0, 20, 10, 10), QRect(20, 0, 10, 10),
                            QRect(20, 20, 10, 10)}
            << QList<int>{0, 2, 1, 3};
        // Tops a few pixels apart are one row as long as they overlap the row's first.
        QTest::newRow("a ragged row") << QList<QRect>{QRect(200, 5, 50, 40), QRect(0, 0, 50, 40),
                                                      QRect(100, 30, 50, 40), QRect(0, 60, 50, 40)}
                                      << QList<int>{1, 2, 0, 3};
        QTest::newRow("the main window's choices") << choices << QList<int>{6, 0, 1, 4, 5, 2, 3};
    }

    void reading_order()
    {
        QFETCH(QList<QRect>, places);
        QFETCH(QList<int>, order);
        QCOMPARE(sq::reading_order(places), order);
    }
};

QTEST_APPLESS_MAIN(TestArrowMoves)
#include "test_arrow_moves.moc"
