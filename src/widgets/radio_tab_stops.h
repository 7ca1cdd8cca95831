#pragma once
// Tab into a group of radio buttons lands on the chosen one, as in any desktop dialog. Qt
// keeps only the last focused button of an exclusive group in the Tab chain; before the
// group has had the focus that is every button, so Tab met the first one, chosen or not.

#include <QObject>

class QWidget;

namespace sq {

class RadioTabStops final : public QObject {
    Q_OBJECT
public:
    explicit RadioTabStops(QObject* parent = nullptr);

    // Watches every window of the application from now on, as it is shown.
    void install();

    // Leaves one Tab stop in each group of window's radio buttons that has a chosen one: the
    // chosen button, now and whenever the choice changes.
    static void apply(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace sq
