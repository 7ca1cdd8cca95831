/*
 * Ties a source of painted items to its surface through a dynamic property, so that code holding
 * just the widget can find it. The list itself is not stored: a call to the source builds it for
 * each reading.
 */
#include "widgets/painted_items.h"

#include "widgets/program_accessibility.h"

#include <QAccessibleEvent>
#include <QWidget>

namespace sq {

namespace {

constexpr char surface_key[] = "sq_painted_items";

} // namespace

PaintedItems::PaintedItems(QWidget* surface, Source source, Order order)
    : QObject(surface)
    , source_(std::move(source))
    , order_(order)
{
    surface->setProperty(surface_key, QVariant::fromValue<QObject*>(this));
    // Comes after the property is set, since the factory looks for it to decide whether the
    // surface is marked.
    renew_accessible_interface(surface);
}

PaintedItems* PaintedItems::of(const QWidget* surface)
{
    if (!surface)
        return nullptr;
    return qobject_cast<PaintedItems*>(surface->property(surface_key).value<QObject*>());
}

QWidget* PaintedItems::surface() const
{
    return static_cast<QWidget*>(parent());
}

QList<PaintedItem> PaintedItems::items() const
{
    return source_ ? source_() : QList<PaintedItem>();
}

void PaintedItems::changed()
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(surface(), QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
}

} // namespace sq
