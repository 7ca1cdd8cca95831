// The ring that marks the keyboard's place on the games' own controls: it stands out from
// every ground a control of the program has, and it is painted only while the keyboard is
// there, on the control itself or on the box of the picture that has it.

#include "core/palette_colour.h"
#include "widgets/button_focus_marks.h"
#include "widgets/focus_mark.h"
#include "support/keyboard_use.h"
#include "widgets/widget_style.h"

#include <QCheckBox>
#include <QFrame>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QLabel>
#include <QVBoxLayout>
#include <QtTest>

using namespace sq;

namespace {

QColor pixel(QWidget* control, QPoint at)
{
    const QImage picture = control->grab().toImage();
    return picture.pixelColor((QPointF(at) * picture.devicePixelRatio()).toPoint());
}

} // namespace

class TestFocusMark : public QObject {
    Q_OBJECT
private slots:
    // Every colour of the palette (the pieces' grounds, the windows' greys) and the grounds
    // between them: the ring keeps well over the 3:1 a focus mark needs.
    void stands_out_from_every_ground()
    {
        for (int index = 0; index < palette_size; ++index) {
            const QRgb ground = palette_rgb(index);
            const double contrast = contrast_ratio(focus_mark_colour(QColor(ground)).rgb(), ground);
            QVERIFY2(contrast >= 4.5,
                     qPrintable(QStringLiteral("palette %1: %2").arg(index).arg(contrast)));
        }
        // The least contrast one of black and white leaves is at the middle grey where the
        // two meet.
        for (int level = 0; level < 256; level += 5) {
            const QRgb ground = qRgb(level, level, level);
            QVERIFY(contrast_ratio(focus_mark_colour(QColor(ground)).rgb(), ground) >= 4.5);
        }
        QCOMPARE(focus_mark_colour(QColor(palette_rgb(palette_yellow))), QColor(Qt::black));
        QCOMPARE(focus_mark_colour(QColor(palette_rgb(palette_blue))), QColor(Qt::white));
    }

    // The ring stands inside the control, clear of its frame, and keeps to the edge of a
    // control too small for the gap.
    void ring_place_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("frame");
        QTest::addColumn<QRect>("ring");
        QTest::addColumn<int>("width");
        QTest::newRow("piece with a frame of 2")
            << QSize(80, 120) << 2 << QRect(3, 3, 74, 114) << 4;
        QTest::newRow("bar without a frame") << QSize(200, 14) << 0 << QRect(0, 0, 200, 14) << 2;
        QTest::newRow("too small for the gap") << QSize(10, 10) << 2 << QRect(0, 0, 10, 10) << 2;
    }

    void ring_place()
    {
        QFETCH(QSize, size);
        QFETCH(int, frame);
        QTEST(focus_mark_rect(size, frame), "ring");
        QTEST(focus_mark_width(size), "width");
    }

    // Painted while the keyboard is there only; a picture's ring goes on its box.
    void painted_where_the_keyboard_is()
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* piece = new QLabel(QStringLiteral("7"));
        piece->setFrameStyle(QFrame::Box | QFrame::Plain);
        piece->setLineWidth(2);
        piece->setFocusPolicy(Qt::TabFocus);
        set_colours(piece, palette_colour(palette_blue), palette_colour(palette_yellow));
        FocusMark::mark(piece);
        auto* box = new QFrame;
        box->setMinimumSize(60, 60);
        set_back_colour(box, palette_colour(palette_yellow));
        auto* picture = new QLabel(box);
        picture->setGeometry(15, 15, 30, 30);
        picture->setFocusPolicy(Qt::StrongFocus);
        FocusMark::mark(box, picture);
        layout->addWidget(piece);
        layout->addWidget(box);
        window.show();
        QVERIFY(test::take_keyboard(&window));

        const QPoint on_piece_ring(piece->frameWidth() + 2, piece->height() / 2);
        const QPoint on_box_ring(1, box->height() / 2);
        piece->setFocus();
        QVERIFY(test::shows_focus_ring(piece));
        QCOMPARE(pixel(piece, on_piece_ring), QColor(Qt::white));
        QCOMPARE(pixel(box, on_box_ring), palette_colour(palette_yellow));
        picture->setFocus();
        QVERIFY(!test::shows_focus_ring(piece));
        QCOMPARE(pixel(piece, on_piece_ring), palette_colour(palette_blue));
        QCOMPARE(pixel(box, on_box_ring), QColor(Qt::black));
    }

    // The standard buttons wear the same ring while the keyboard is on them, one ring each
    // even where a window has ringed its own already.
    void standard_buttons_ringed()
    {
        ButtonFocusMarks marks;
        marks.install();
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* push = new QPushButton(QStringLiteral("Print"));
        auto* check = new QCheckBox(QStringLiteral("Sound"));
        auto* radio = new QRadioButton(QStringLiteral("Easy"));
        auto* tool = new QToolButton;
        tool->setText(QStringLiteral("Hint"));
        FocusMark::mark(tool);
        const QList<QAbstractButton*> buttons{push, check, radio, tool};
        for (QAbstractButton* button : buttons) {
            button->setFocusPolicy(Qt::StrongFocus);
            layout->addWidget(button);
        }
        window.show();
        QVERIFY(test::take_keyboard(&window));

        for (QAbstractButton* button : buttons) {
            button->setFocus();
            QVERIFY2(test::shows_focus_ring(button), qPrintable(button->text()));
            for (QAbstractButton* other : buttons)
                if (other != button)
                    QVERIFY2(!test::shows_focus_ring(other), qPrintable(other->text()));
            QCOMPARE(button->findChildren<FocusMark*>(QString(), Qt::FindDirectChildrenOnly).size(),
                     1);
        }
    }
};

QTEST_MAIN(TestFocusMark)
#include "test_focus_mark.moc"
