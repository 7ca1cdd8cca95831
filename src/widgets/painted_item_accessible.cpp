/*
 * Answers a screen reader's questions about one painted item by fetching the surface's list anew
 * and taking the entry at a fixed index. Name, place, role and state all start from that lookup.
 * It fails once the surface is gone, has no PaintedItems or paints too few items, and the answers
 * then turn empty.
 */
#include "widgets/painted_item_accessible.h"

#include "widgets/painted_items.h"

namespace sq {

PaintedItemAccessible::PaintedItemAccessible(QWidget* surface, int index)
    : surface_(surface)
    , index_(index)
{
}

bool PaintedItemAccessible::item(PaintedItem& found) const
{
    const PaintedItems* items = PaintedItems::of(surface_);
    if (!items)
        return false;
    const QList<PaintedItem> all = items->items();
    if (index_ < 0 || index_ >= all.size())
        return false;
    found = all.at(index_);
    return true;
}

bool PaintedItemAccessible::isValid() const
{
    PaintedItem found;
    return item(found);
}

QWindow* PaintedItemAccessible::window() const
{
    return surface_ ? surface_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* PaintedItemAccessible::parent() const
{
    return surface_ ? QAccessible::queryAccessibleInterface(surface_.data()) : nullptr;
}

QString PaintedItemAccessible::text(QAccessible::Text t) const
{
    PaintedItem found;
    if (t != QAccessible::Name || !item(found))
        return {};
    return found.name;
}

QRect PaintedItemAccessible::rect() const
{
    PaintedItem found;
    if (!item(found))
        return {};
    // An item at (10, 20) on a surface whose corner is at (100, 50) on screen is reported at (110,
    // 70).
    return QRect(surface_->mapToGlobal(found.rect.topLeft()), found.rect.size());
}

QAccessible::Role PaintedItemAccessible::role() const
{
    PaintedItem found;
    return item(found) ? found.role : QAccessible::NoRole;
}

QAccessible::State PaintedItemAccessible::state() const
{
    QAccessible::State state;
    PaintedItem found;
    // The lookup must stay first: its success proves that surface_ is not null, which the
    // visibility test relies on.
    state.invisible = !item(found) || !surface_->isVisible() || found.rect.isEmpty();
    state.readOnly = true;
    return state;
}

} // namespace sq
