#pragma once
// How well the texts of a window read against the ground they stand on.

#include <QRect>
#include <QStringList>

class QImage;
class QWidget;

namespace sq::test {

// The visible labels of the window whose text reads below 4.5:1 against its ground (below
// 3:1 for large text: 18 points, or 14 bold), each as "name: ratio". A label's ground is its
// own when it fills it, else that of the nearest parent that fills its own, else the
// window's. Labels without text (pictures) are passed over.
QStringList hard_to_read_texts(const QWidget* window);

// Fails the running test, naming every label of window that reads badly.
#define SQ_VERIFY_TEXTS_READ(window)                                                               \
    do {                                                                                           \
        const QStringList hard_texts = ::sq::test::hard_to_read_texts(window);                     \
        QVERIFY2(hard_texts.isEmpty(), qPrintable(hard_texts.join(QStringLiteral(", "))));         \
    } while (false)

// A text as a photograph of the screen shows it, for the real program seen from outside.
struct PaintedText {
    double contrast = 21; // of the letters' colour against the ground
    int height = 0;       // pixels of the tallest line of letters
};

// The ground is the colour that covers most of area; the letters' colour is the one of those
// covering a few pixels at least (not the blend at a smoothed letter's edge) that stands out
// most from it. Where a text lies over a picture this errs on the kind side: a picture's own
// strong colour counts as the letters'.
PaintedText painted_text(const QImage& photo, const QRect& area);

// Whether a text with letters this many pixels tall (at scale) counts as large text.
bool painted_text_is_large(int height, double scale);

// The painted text's name and contrast when it reads below 4.5:1 (3:1 when large), else empty.
QString hard_to_read(const QString& name, const PaintedText& text, double scale);

} // namespace sq::test
