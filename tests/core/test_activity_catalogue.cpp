// The activity catalogue: what each index 0..8 stands for, in one table.

#include "core/activity_catalogue.h"
#include "core/menu_item_names.h"

#include <QtTest>

using namespace sq;

// Looks up each index through the catalogue's separate functions and expects them to agree on one
// entry, then tries indexes outside the table and the numbering of the games.
class TestActivityCatalogue : public QObject {
    Q_OBJECT
private slots:
    void entries_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("game");
        QTest::addColumn<QString>("operators"); // the symbols it can ask
        QTest::newRow("0") << 0 << "- Multiplication / Division"
                           << "activity0.svg" << menu_item::activity_mult_div << false << "*/";
        QTest::newRow("1") << 1 << "- Multiplication"
                           << "activity1.svg" << menu_item::activity_multiply << false << "*";
        QTest::newRow("2") << 2 << "- Addition"
                           << "activity2.svg" << menu_item::activity_add << false << "+";
        QTest::newRow("3") << 3 << "- Division"
                           << "activity3.svg" << menu_item::activity_divide << false << "/";
        QTest::newRow("4") << 4 << "- Subtraction"
                           << "activity4.svg" << menu_item::activity_sub << false << "-";
        QTest::newRow("5") << 5 << "- Addition / Subtraction"
                           << "activity5.svg" << menu_item::activity_add_sub << false << "+-";
        QTest::newRow("6") << 6 << "- Mix-Up"
                           << "activity6.svg" << menu_item::activity_mix_up << false << "+-*/";
        // The blank at the end of the title is part of the expected text. Game pictures count from
        // 0 again, so index 7 goes with game0.svg, and a game has no operators.
        QTest::newRow("7") << 7 << "- Riri Dove "
                           << "game0.svg" << menu_item::game_riri_dove << true << "";
        QTest::newRow("8") << 8 << "- Duru Vevodudi "
                           << "game1.svg" << menu_item::game_duru_vevodudi << true << "";
    }

    void entries()
    {
        QFETCH(int, index);
        QFETCH(QString, title);
        QFETCH(QString, picture);
        QFETCH(QString, item);
        QFETCH(bool, game);
        QFETCH(QString, operators);
        const ActivityEntry* entry = activity_entry(index);
        // Stops the row when there is no entry, before the pointer is used for the menu item
        // below.
        QVERIFY(entry);
        QCOMPARE(activity_title_for(index), title);
        QCOMPARE(activity_picture_file(index), picture);
        QCOMPARE(QString::fromLatin1(entry->menu_item), item);
        QCOMPARE(is_game(index), game);
        QCOMPARE(is_arithmetic_activity(index), !game);
        // Asks about each operator in turn and joins the symbols of those in use. Index 5 accepts
        // add and subtract, which gives "+-"; a game accepts none and leaves the string empty.
        QString asked;
        for (const Operator op : all_operators)
            if (activity_uses_operator(index, op))
                asked += operator_symbol(op);
        QCOMPARE(asked, operators);
    }

    void outside_the_table()
    {
        // -1 and 9 lie directly beside the valid range 0 to 8, where an off-by-one limit would
        // show. Each lookup has to answer with null, empty or false.
        for (const int index : {-1, 9, 100}) {
            QVERIFY(!activity_entry(index));
            QVERIFY(activity_title_for(index).isEmpty());
            QVERIFY(activity_picture_file(index).isEmpty());
            QVERIFY(!is_game(index));
            QVERIFY(!is_arithmetic_activity(index));
            QVERIFY(!activity_uses_operator(index, Operator::add));
        }
    }

    void games_are_numbered_from_riri_dove()
    {
        // A game's number is its distance from the first game: the rows above place the two at 7
        // and 8, which gives 0 and 1.
        QCOMPARE(game_number(riri_dove_index), 0);
        QCOMPARE(game_number(duru_vevodudi_index), 1);
    }
};

// No application object is created, since these lookups need neither an event loop nor a display.
QTEST_APPLESS_MAIN(TestActivityCatalogue)
#include "test_activity_catalogue.moc"
