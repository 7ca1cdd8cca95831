#pragma once
// The small status window without a title bar ("Printing..."). It closes itself two seconds
// after it was made, or at once by its OK button.

#include <QDialog>
#include <QPixmap>

class QLabel;
class QPushButton;
class QTimer;

namespace sq {

class PrintingPopup : public QDialog {
    Q_OBJECT
public:
    // Designed size, twips (outer, border included).
    static constexpr int designed_width = 4215;
    static constexpr int designed_height = 1695;
    static constexpr int close_after_ms = 2000;

    // The single border round the inner area, in pixels.
    static constexpr int border_pixels = 1;

    explicit PrintingPopup(QWidget* parent = nullptr);

    // What is drawn here stays until the window goes: a layer above the background of the
    // inner area, in its coordinates (pixels).
    QPixmap& surface() { return surface_; }
    // The inner area within the window.
    QRect inner_rect() const;

    QLabel* message_label;  // the message
    QPushButton* ok_button; // "&OK", closes at once; hidden unless asked for
    QLabel* picture;        // the 32 x 32 picture; hidden unless asked for
    QTimer* close_timer;    // closes the window two seconds after it was made

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap surface_;
};

} // namespace sq
