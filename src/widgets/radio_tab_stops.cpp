#include "widgets/radio_tab_stops.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QRadioButton>
#include <QWidget>

#include <algorithm>

namespace sq {

namespace {

const char* const watched_key = "sq_radio_tab_stop";

// The buttons that exclude each other with button: its button group's, or its radio
// siblings when it excludes by itself.
QList<QAbstractButton*> group_of(QAbstractButton* button)
{
    if (QButtonGroup* group = button->group())
        return group->exclusive() ? group->buttons() : QList<QAbstractButton*>{};
    QList<QAbstractButton*> siblings;
    if (!button->autoExclusive() || !button->parentWidget())
        return siblings;
    for (QRadioButton* other :
         button->parentWidget()->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (other->autoExclusive() && !other->group())
            siblings << other;
    return siblings;
}

void keep_one_stop(QAbstractButton* button)
{
    const QList<QAbstractButton*> group = group_of(button);
    // A chosen button that cannot take the focus (switched off, hidden) leaves every button
    // a stop, so that the group is still reached.
    const bool reachable = std::any_of(group.cbegin(), group.cend(), [](const QAbstractButton* b) {
        return b->isChecked() && b->isEnabled() && !b->isHidden();
    });
    for (QAbstractButton* member : group) {
        const Qt::FocusPolicy policy = member->focusPolicy();
        if (!(policy & Qt::ClickFocus))
            continue; // a button kept from the keyboard stays so
        const bool stop = !reachable || member->isChecked();
        member->setFocusPolicy(stop ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                    : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
}

} // namespace

RadioTabStops::RadioTabStops(QObject* parent)
    : QObject(parent)
{
}

void RadioTabStops::install()
{
    qApp->installEventFilter(this);
}

void RadioTabStops::apply(QWidget* window)
{
    for (QRadioButton* button : window->findChildren<QRadioButton*>()) {
        if (!button->property(watched_key).toBool()) {
            button->setProperty(watched_key, true);
            QObject::connect(button, &QAbstractButton::toggled, button, [button](bool checked) {
                if (checked)
                    keep_one_stop(button);
            });
        }
        keep_one_stop(button);
    }
}

bool RadioTabStops::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow())
            apply(widget);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace sq
