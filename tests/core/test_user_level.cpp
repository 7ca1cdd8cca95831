/*
 * Checks small lookup functions against tables of expected values: the bounds of each user level,
 * the words for a Windows version and the toggling of a flag. Each slot ending in _data fills the
 * rows, and Qt Test runs the slot of the same name once per row, which fetches the columns by
 * name. Only the operating system text depends on the machine the test runs on.
 */
#include "core/os_version.h"
#include "core/user_level.h"
#include "core/value_types.h"

#include <QtTest>

using namespace sq;

class TestUserLevel : public QObject {
    Q_OBJECT
private slots:
    void bounds_of_each_level_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("max_number");
        QTest::addColumn<int>("max_factor");
        QTest::newRow("1") << 1 << 5 << 3;
        QTest::newRow("2") << 2 << 10 << 5;
        QTest::newRow("3") << 3 << 25 << 7;
        QTest::newRow("4") << 4 << 50 << 10;
        QTest::newRow("5") << 5 << 100 << 12;
        QTest::newRow("6") << 6 << 500 << 15;
        QTest::newRow("7") << 7 << 999 << 30;
    }
    void bounds_of_each_level()
    {
        QFETCH(int, level);
        QFETCH(int, max_number);
        QFETCH(int, max_factor);
        // The expected side is an optional that holds a value, so a level that returns no bounds
        // fails here too.
        QCOMPARE(level_bounds(level),
                 std::optional<LevelBounds>(LevelBounds{Integer(max_number), Integer(max_factor)}));
    }

    // The nearest values on both sides of the range 1 to 7, and a negative one, give an empty
    // optional.
    void level_outside_range_has_no_bounds_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("0") << 0;
        QTest::newRow("8") << 8;
        QTest::newRow("-1") << -1;
    }
    void level_outside_range_has_no_bounds()
    {
        QFETCH(int, level);
        QVERIFY(!level_bounds(level));
    }

    // The minor number is read as decimals after the point: 4 and 10 make 4.10, equal to 4.1,
    // while 4 and 95 make 4.95, which is past 4.9 and gets no name. A version without a name
    // yields "Windows " with its trailing space.
    void version_words_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<QString>("text");
        QTest::newRow("3.0") << 3 << 0 << "Windows 95";
        QTest::newRow("4.0") << 4 << 0 << "Windows 95";
        QTest::newRow("4.10 reads as 4.1") << 4 << 10 << "Windows 98";
        QTest::newRow("4.1") << 4 << 1 << "Windows 98";
        QTest::newRow("4.9") << 4 << 9 << "Windows 98";
        QTest::newRow("4.90 reads as 4.9") << 4 << 90 << "Windows 98";
        QTest::newRow("4.95 is past 4.9") << 4 << 95 << "Windows ";
        QTest::newRow("5.0") << 5 << 0 << "Windows 2000";
        QTest::newRow("5.1") << 5 << 1 << "Windows XP";
        QTest::newRow("5.2") << 5 << 2 << "Windows XP";
        QTest::newRow("6.0") << 6 << 0 << "Windows Vista";
        QTest::newRow("6.1") << 6 << 1 << "Windows 7";
        QTest::newRow("6.2") << 6 << 2 << "Windows 7";
        QTest::newRow("7.0") << 7 << 0 << "Windows 7";
        QTest::newRow("10.0") << 10 << 0 << "Windows ";
        QTest::newRow("2.0") << 2 << 0 << "Windows ";
    }
    void version_words()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(QString, text);
        QCOMPARE(windows_version_text(major, minor), text);
    }

    // The texts expected above all begin with "Windows", so this one must come from elsewhere.
    void operating_system_text_is_not_empty()
    {
        QVERIFY(!operating_system_text().isEmpty());
        QVERIFY(!operating_system_text().startsWith(QStringLiteral("Windows")));
    }

    // Toggling twice would also pass if toggle_flag returned its argument unchanged; the second
    // check rules that out.
    void flag_toggles_twice_to_itself()
    {
        for (const Flag f : {flag_true, flag_false}) {
            QCOMPARE(toggle_flag(toggle_flag(f)), f);
            QCOMPARE(toggle_flag(f), f == flag_true ? flag_false : flag_true);
        }
    }
};

QTEST_GUILESS_MAIN(TestUserLevel)
#include "test_user_level.moc"
