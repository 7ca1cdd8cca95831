/*
 * Builds the frame of seventeen radio buttons and reports which one the user clicks. The buttons
 * share one group whose ids are the focus numbers, 16 standing for none, so a click's id passes
 * unchanged into the option_clicked signal. The other methods change the buttons from code and
 * emit no such signal, which lets the owner set the state without hearing it back.
 */
#include "activity/focus_frame.h"

#include "core/font_map.h"
#include "widgets/control_names.h"
#include "widgets/widget_style.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace sq {

namespace {

constexpr QRgb focus_text = 0x0000FF;
constexpr QRgb no_focus_text = 0xFFFF00;
// Yellow text needs a dark ground to be read on the grey windows.
constexpr QRgb no_focus_ground = 0x000080;
constexpr int options_per_column = 8;

} // namespace

FocusFrame::FocusFrame(QWidget* parent, const QString& title, const char* option_name)
    : QGroupBox(title, parent)
    , group_(new QButtonGroup(this))
{
    const QFont option_font = designed_font(QStringLiteral("MS Sans Serif"), 12);
    auto* columns = new QGridLayout;
    columns->setHorizontalSpacing(32);
    columns->setVerticalSpacing(2);
    for (int n = 0; n < focus_option_count; ++n) {
        const QString text = n == no_focus ? tr("Remove / No Focus") : tr("Focus on %1").arg(n);
        auto* option = new QRadioButton(text, this);
        option->setObjectName(indexed_name(option_name, n));
        option->setFont(option_font);
        set_text_colour(option, QColor::fromRgb(n == no_focus ? no_focus_text : focus_text));
        // Numbers above the level stay readable on the grey window.
        set_unavailable_text_colour(option, QColor::fromRgb(unavailable_grey));
        group_->addButton(option, n);
        options_[n] = option;
        // Fills the columns downwards: 10 goes to row 2, column 1. Option 16 is left out here and
        // placed below the columns.
        if (n < no_focus)
            columns->addWidget(option, n % options_per_column, n / options_per_column);
    }
    QRadioButton* remove = options_[no_focus];
    remove->setAutoFillBackground(true);
    QPalette ground = remove->palette();
    // A button fills its background with the button colour.
    ground.setColor(QPalette::Button, QColor::fromRgb(no_focus_ground));
    ground.setColor(QPalette::Window, QColor::fromRgb(no_focus_ground));
    remove->setPalette(ground);
    remove->setContentsMargins(8, 4, 8, 4);
    connect(group_, &QButtonGroup::idClicked, this, &FocusFrame::option_clicked);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addSpacing(6);
    layout->addStretch();
    layout->addWidget(remove, 0, Qt::AlignHCenter);
}

void FocusFrame::offer_up_to(int highest)
{
    // Stops before option 16, so "no focus" stays available at every level.
    for (int n = 0; n < no_focus; ++n)
        options_[n]->setEnabled(n <= highest);
}

void FocusFrame::check(int index)
{
    // An index out of range leaves the checked option as it was.
    if (index >= 0 && index < focus_option_count)
        options_[index]->setChecked(true);
}

void FocusFrame::choose_no_focus()
{
    // The group is exclusive, so this also unchecks the number chosen before.
    options_[no_focus]->setChecked(true);
    options_[no_focus]->setFocus();
}

} // namespace sq
