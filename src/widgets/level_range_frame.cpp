/*
 * A group box lays out a grid: the heading and the operation pictures take the first two rows, and
 * from row 2 on there is a row for each user level, with its option, its range for addition and
 * subtraction and its range for multiplication and division. Inside, options are counted from 0,
 * and a click sends that index out through level_clicked. check_level takes the user level itself
 * and turns it into the index.
 */
#include "widgets/level_range_frame.h"

#include "core/activity_catalogue.h"
#include "core/font_map.h"
#include "core/number_text.h"
#include "core/picture_loader.h"
#include "core/twips.h"
#include "widgets/control_names.h"
#include "widgets/icon_store.h"
#include "widgets/spoken_texts.h"
#include "widgets/widget_style.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace sq {

namespace {

// Navy, written without an alpha byte: QColor::fromRgb ignores alpha and makes the colour opaque.
constexpr QRgb level_text = 0x000080;
// In twips, 1440 to the inch, so a picture is a quarter of an inch square.
constexpr double heading_picture_side = 360;

QLabel* named_label(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QLabel* heading_picture(QWidget* parent, const char* name, int activity)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // The pictures say which operations a column's numbers are for.
    label->setAccessibleName(spoken_activity(activity));
    const QSize side = twips_to_pixels(heading_picture_side, heading_picture_side);
    label->setFixedSize(side);
    label->setPixmap(load_icon_picture(IconStore::activity_file(activity), side));
    return label;
}

// The pictures that head a range column, side by side.
QHBoxLayout* picture_pair(QWidget* parent, const char* first, int first_activity,
                          const char* second, int second_activity)
{
    // Made without a parent: addLayout in the constructor hands the pair to the grid. The labels
    // already belong to the frame.
    auto* pair = new QHBoxLayout;
    pair->setSpacing(2);
    pair->addWidget(heading_picture(parent, first, first_activity));
    pair->addWidget(heading_picture(parent, second, second_activity));
    return pair;
}

} // namespace

LevelRangeFrame::LevelRangeFrame(QWidget* parent, const QColor& range_colour)
    : QGroupBox(tr("User Level"), parent)
    , group_(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("level_frame"));
    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(2);

    // The heading spans both range columns and takes index 0 of the name, so the labels of the
    // rows start at 1.
    grid->addWidget(named_label(this, indexed_name("range_label", 0), tr("Number Range ")), 0, 1, 1,
                    2, Qt::AlignHCenter);
    grid->addLayout(picture_pair(this, "add", activity_addition, "minus", activity_subtraction), 1,
                    1, Qt::AlignHCenter);
    grid->addLayout(
        picture_pair(this, "times", activity_multiplication, "divide", activity_division), 1, 2,
        Qt::AlignHCenter);

    const QFont option_font = designed_font(QStringLiteral("MS Sans Serif"), 12);
    const QFont range_font = designed_font(QStringLiteral("MS Sans Serif"), 9.75, FontFace::bold);
    for (int i = 0; i < user_level_count; ++i) {
        // The result is dereferenced without a test, so level_bounds must have an entry for each
        // level from lowest_user_level to highest_user_level.
        const LevelBounds bounds = *level_bounds(i + lowest_user_level);
        auto* option = new QRadioButton(tr("Level %1").arg(i + 1), this);
        option->setObjectName(indexed_name("level_option", i));
        option->setFont(option_font);
        set_text_colour(option, QColor::fromRgb(level_text));
        group_->addButton(option, i);
        options_[i] = option;

        // With seven levels the first row holds range_label(1) and range_label(8), the last one
        // range_label(7) and range_label(14).
        QLabel* number_range = named_label(this, indexed_name("range_label", i + 1),
                                           number_range_text(bounds.max_number));
        QLabel* factor_range =
            named_label(this, indexed_name("range_label", i + 1 + user_level_count),
                        number_range_text(bounds.max_factor));
        for (QLabel* range : {number_range, factor_range}) {
            range->setFont(range_font);
            range->setAlignment(Qt::AlignCenter);
            if (range_colour.isValid())
                set_text_colour(range, range_colour);
        }
        // The ranges stand in labels of their own, so the option repeats them in words for a
        // reader that is on the option alone.
        option->setAccessibleDescription(
            tr("Addition and subtraction up to %1, multiplication and division up to %2")
                .arg(QString::number(bounds.max_number), QString::number(bounds.max_factor)));
        grid->addWidget(option, i + 2, 0);
        grid->addWidget(number_range, i + 2, 1);
        grid->addWidget(factor_range, i + 2, 2);
    }
    connect(group_, &QButtonGroup::idClicked, this, &LevelRangeFrame::level_clicked);
}

void LevelRangeFrame::check_level(int user_level)
{
    // With a lowest level of 1, user level 3 checks option 2, while level 0 gives -1 and leaves
    // the present choice as it is.
    const int index = user_level - lowest_user_level;
    if (index >= 0 && index < user_level_count)
        options_[index]->setChecked(true);
}

} // namespace sq
