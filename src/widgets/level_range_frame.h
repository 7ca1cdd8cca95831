#pragma once
// The "User Level" frame of the setup dialog and the worksheet window: an option for each
// level 1 to 7 beside the ranges of its numbers, under the pictures of the four operations.
// The frame only shows the choice; its windows decide what a click changes.

#include "core/user_level.h"

#include <QColor>
#include <QGroupBox>

#include <array>

class QButtonGroup;
class QLabel;
class QRadioButton;

namespace sq {

inline constexpr int user_level_count = highest_user_level - lowest_user_level + 1;

class LevelRangeFrame final : public QGroupBox {
    Q_OBJECT
public:
    // The ranges are written in range_colour, or in the frame's own text colour when it is
    // not valid.
    explicit LevelRangeFrame(QWidget* parent, const QColor& range_colour = QColor());

    // level_option(index): "Level index + 1".
    QRadioButton* option(int index) const { return options_.at(index); }
    // Checks the option of user level 1..7 without a click; any other level checks none.
    void check_level(int user_level);

signals:
    // The user clicked the option of level index + 1.
    void level_clicked(int index);

private:
    std::array<QRadioButton*, user_level_count> options_{};
    QButtonGroup* group_ = nullptr;
};

} // namespace sq
