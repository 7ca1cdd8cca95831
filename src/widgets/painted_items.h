#pragma once
// What a window paints on its surface rather than showing in a control of its own (a title,
// the lines of a report card, words beside a bar, a line joining two pieces), given to
// programs that read the screen aloud as children of the surface. The surface owns one and
// tells it when what it paints has changed.

#include <QAccessible>
#include <QList>
#include <QObject>
#include <QRect>
#include <QString>

#include <functional>

class QWidget;

namespace sq {

struct PaintedItem {
    QAccessible::Role role = QAccessible::StaticText;
    QString name; // what is read out
    QRect rect;   // in the surface's coordinates
};

class PaintedItems final : public QObject {
    Q_OBJECT
public:
    using Source = std::function<QList<PaintedItem>()>;
    // Whether a reader meets the items before the surface's controls (a title above them) or
    // after them.
    enum class Order { after_controls, before_controls };

    // The items are asked of source whenever they are read, so they are always those on show.
    PaintedItems(QWidget* surface, Source source, Order order = Order::after_controls);

    // The items of a surface that has them; null for any other widget.
    static PaintedItems* of(const QWidget* surface);

    QWidget* surface() const;
    Order order() const { return order_; }
    QList<PaintedItem> items() const;
    // To be called when the items have changed (another text, more or fewer of them).
    void changed();

private:
    Source source_;
    Order order_;
};

} // namespace sq
