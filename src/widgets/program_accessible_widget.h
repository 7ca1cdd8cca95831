#pragma once
// The accessible interface of a control the program has marked (program_accessibility.h):
// the role it was given, left out when it only decorates, checked when it is a chosen choice,
// pressable when it is a label acting as a button, and with the items its surface paints as
// further children, after its child controls or before them.

#include <QAccessibleWidget>
#include <QList>

namespace sq {

class ProgramAccessibleWidget final : public QAccessibleWidget {
public:
    // role: what Qt would report for the widget's kind, when the program gave it none.
    ProgramAccessibleWidget(QWidget* widget, QAccessible::Role role);
    ~ProgramAccessibleWidget() override;

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    QStringList actionNames() const override;
    void doAction(const QString& action_name) override;

private:
    QList<QWidget*> child_controls() const;
    int painted_count() const;
    bool painted_first() const;
    QAccessibleInterface* painted_child(int index) const;
    bool is_button() const;
    void press();

    QAccessible::Role standard_role_;
    // The painted items' interfaces, made as they are first read and kept for as long as
    // this one lives, so that a reader meets the same item at the same place every time.
    mutable QList<QAccessible::Id> painted_ids_;
};

} // namespace sq
