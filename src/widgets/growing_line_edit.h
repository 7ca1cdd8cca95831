#pragma once
// A one-line text box that shows its whole text while it is being edited: with the focus it
// grows to the right over its neighbours, as far as its window allows, and goes back to its
// place when the focus leaves. Its whole text is always its tooltip too, shown as plain text.

#include <QLineEdit>
#include <QRect>

namespace sq {

class GrowingLineEdit final : public QLineEdit {
    Q_OBJECT
public:
    explicit GrowingLineEdit(QWidget* parent = nullptr);

    // The box's own place, where it stands without the focus.
    void place(const QRect& resting);
    QRect resting_geometry() const { return resting_; }

    // The width the box takes with the focus: enough for its text, never less than its
    // resting width, never past its window's right edge.
    int grown_width() const;

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void text_changed(const QString& text);
    void fit();

    QRect resting_;
};

} // namespace sq
