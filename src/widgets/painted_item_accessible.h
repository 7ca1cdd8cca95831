#pragma once
// One painted item of a surface (PaintedItems) as a screen reader meets it: a child of the
// surface's interface with the item's role, name and place, read afresh every time.

#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>

namespace sq {

struct PaintedItem;

class PaintedItemAccessible final : public QAccessibleInterface {
public:
    PaintedItemAccessible(QWidget* surface, int index);

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override { }
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    bool item(PaintedItem& found) const;

    QPointer<QWidget> surface_;
    int index_;
};

} // namespace sq
