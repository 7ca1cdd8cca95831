// The widgets every window shares: the colour helpers and the program's icon store.

#include "core/activity_catalogue.h"
#include "widgets/icon_store.h"
#include "widgets/widget_style.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace sq;

// Checks the shared colour helpers by reading back the palette each one leaves on a widget, and
// the icon store by looking at its pictures. The colour tests build their own widgets, so they
// share no state and can run in any order. The icon test reads the one store that the whole
// program uses.
class TestWidgetStyle : public QObject {
    Q_OBJECT
private slots:
    void named_greys_are_palette_colours()
    {
        QCOMPARE(QColor::fromRgb(window_grey), palette_colour(palette_light_grey));
        QCOMPARE(QColor::fromRgb(window_grey), QColor(0xC0, 0xC0, 0xC0));
        QCOMPARE(QColor::fromRgb(unavailable_grey), palette_colour(palette_dark_grey));
        QCOMPARE(palette_colour(palette_yellow), QColor(0xFF, 0xFF, 0x00));
        // Indexes run from 0 to 15; one step outside at either end, -1 or 16, gives black.
        QCOMPARE(palette_colour(-1), QColor(Qt::black));
        QCOMPARE(palette_colour(16), QColor(Qt::black));
    }

    // Ground first, then text, on a label and on a text box alike.
    void set_colours_on_labels_and_boxes()
    {
        QLabel label;
        QLineEdit box;
        // The list's type is spelled out because a label pointer and a box pointer share no type
        // the compiler could deduce.
        for (QWidget* widget : std::initializer_list<QWidget*>{&label, &box}) {
            set_colours(widget, Qt::yellow, Qt::blue);
            const QPalette p = widget->palette();
            QCOMPARE(p.color(QPalette::Window), QColor(Qt::yellow));
            // A label paints its ground from Window, a text box from Base, so both roles must
            // carry the colour.
            QCOMPARE(p.color(QPalette::Base), QColor(Qt::yellow));
            QCOMPARE(p.color(QPalette::Active, QPalette::WindowText), QColor(Qt::blue));
            QCOMPARE(p.color(QPalette::Inactive, QPalette::Text), QColor(Qt::blue));
            QVERIFY(widget->autoFillBackground());
        }
    }

    void text_colour_of_usable_and_unusable_controls()
    {
        QPushButton button;
        set_text_colour(&button, Qt::red);
        // Set second, this must change the Disabled group alone: red has to survive in Active and
        // Inactive.
        set_unavailable_text_colour(&button, Qt::darkGray);
        const QPalette p = button.palette();
        QCOMPARE(p.color(QPalette::Active, QPalette::ButtonText), QColor(Qt::red));
        QCOMPARE(p.color(QPalette::Inactive, QPalette::ButtonText), QColor(Qt::red));
        QCOMPARE(p.color(QPalette::Disabled, QPalette::ButtonText), QColor(Qt::darkGray));
        // Text colours alone must not turn on ground painting.
        QVERIFY(!button.autoFillBackground());
    }

    void back_colour_fills_the_ground_only()
    {
        QWidget window;
        // Copied before the call, since afterwards the palette could no longer show the old text
        // colour.
        const QColor text_before = window.palette().color(QPalette::WindowText);
        set_back_colour(&window, QColor::fromRgb(window_grey));
        QCOMPARE(window.palette().color(QPalette::Window), QColor::fromRgb(window_grey));
        QCOMPARE(window.palette().color(QPalette::WindowText), text_before);
        QVERIFY(window.autoFillBackground());
    }

    // One store for the program, every picture drawn from inside the program.
    void every_icon_is_there()
    {
        const IconStore& icons = program_icons();
        // Compares addresses: a second call must return the same object, not an equal copy.
        QCOMPARE(&program_icons(), &icons);
        for (int d = 0; d < digit_picture_count; ++d)
            QVERIFY(!icons.digit(d).isNull());
        for (const QPixmap* picture :
             {&icons.face_left(), &icons.face_right(), &icons.exit_icon(), &icons.exit2_icon(),
              &icons.print_icon(), &icons.focus_icon(), &icons.arrow_icon(), &icons.question_icon(),
              &icons.ear_icon()})
            QVERIFY(!picture->isNull());
        for (int i = 0; i < activity_picture_count; ++i)
            QVERIFY(!icons.activity_icon(i).isNull());
        for (int i = 0; i < game_picture_count; ++i) {
            QVERIFY(!icons.game_picture(i).isNull());
            QVERIFY(!icons.game_picture_lit(i).isNull());
            // Compared pixel by pixel, so a lit picture that merely repeats the plain one fails.
            QVERIFY(icons.game_picture(i).toImage() != icons.game_picture_lit(i).toImage());
        }
        // Equal cache keys mean both pixmaps share the same data, not just the same look.
        QCOMPARE(icons.operator_icon(Operator::subtract).cacheKey(),
                 icons.activity_icon(activity_subtraction).cacheKey());
        QCOMPARE(icons.operator_icon(Operator::divide).cacheKey(),
                 icons.activity_icon(activity_division).cacheKey());
    }
};

// Creates the application object first; widgets and pixmaps cannot be made without it.
QTEST_MAIN(TestWidgetStyle)
#include "test_widget_style.moc"
