/*
 * Shows one arithmetic table as a modal window and prints its picture. The constructor creates the
 * controls hidden; the first show lays them out and reveals them, and later size changes lay them
 * out again. A click goes through click_table_cell, whose result replaces selection_ and names the
 * cells to recolour. Printing switches the same controls to paper colours, hands the window to the
 * printer, then clears the selection and restores the screen colours.
 */
#include "print/math_table_form.h"

#include "core/font_map.h"
#include "core/line_breaks.h"
#include "print/table_panel.h"
#include "sound/system_beep.h"
#include "widgets/clickable_label.h"
#include "widgets/control_names.h"
#include "widgets/icon_store.h"
#include "widgets/program_accessibility.h"
#include "widgets/program_message_box.h"
#include "widgets/widget_style.h"
#include "widgets/window_procedures.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace sq {

namespace {

// Share of a button's height that its picture takes.
constexpr double button_picture_share = 0.6;
// The size at which the cell font is measured; layout_input divides by it to get height and width
// per point.
constexpr double measuring_points = 100;
constexpr double title_points = 24;
constexpr double text_points = 12;

// The label belongs to its parent and starts hidden, because its place is not known before the
// first layout.
QLabel* text_label(QWidget* parent, const char* name, const QFont& font, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    label->adjustSize();
    label->hide();
    return label;
}

QString print_question_text()
{
    //: %1 is a blank line
    return QCoreApplication::translate("sq::MathTableForm",
                                       "Print Math Table?%1Printer setup may need to be "
                                       "changed to landscape to print entire screen.")
        .arg(double_line_break);
}

} // namespace

// An unknown kind becomes the addition table. The printer is kept by reference, so it must outlive
// the form.
MathTableForm::MathTableForm(int kind, QWidget* parent, YesNoQuestion question, Printer& printer)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
    , kind_(table_kind_from(kind))
    , question_(std::move(question))
    , printer_(printer)
{
    setObjectName(QStringLiteral("math_table_form"));
    setWindowTitle(table_caption(kind_));
    const QPixmap icon = program_icons().question_icon();
    if (!icon.isNull())
        setWindowIcon(QIcon(icon));
    set_back_colour(this, palette_colour(palette_light_grey));

    build_controls();

    // Maximised over the whole screen: placed there at once, so that the first layout
    // already has the final size, and marked maximised for the window manager.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    setWindowState(Qt::WindowMaximized);
}

MathTableForm::~MathTableForm() = default;

// Runs once, from the constructor, after kind_ is set, since captions, names and texts depend on
// it. The controls get the form or the panel as parent, so Qt deletes them with the window.
void MathTableForm::build_controls()
{
    panel_ = new TablePanel(this);
    panel_->setObjectName(QStringLiteral("search_panel"));
    set_back_colour(panel_, palette_colour(palette_light_grey));
    panel_->hide();
    for (int i = 0; i < table_cell_count; ++i) {
        auto* cell = new ClickableLabel(panel_);
        cell->setObjectName(indexed_name("letter", i));
        cell->setAlignment(Qt::AlignCenter);
        cell->setText(table_cell_caption(kind_, i));
        cell->setAccessibleName(table_cell_name(kind_, i));
        // A cell that chooses nothing is read as the number it shows.
        if (!is_choosable_cell(kind_, i))
            set_accessible_role(cell, QAccessible::StaticText);
        else
            // The table is one Tab stop; the arrows go from cell to cell.
            cell->reach_by_keyboard(ClickableLabel::TabStop::shared);
        // The index is captured by value, because the loop variable is gone by the time a click
        // arrives.
        connect(cell, &ClickableLabel::clicked, this, [this, i] { click_cell(i); });
        letter_[i] = cell;
    }

    title_label_ =
        text_label(this, "title_label",
                   designed_font(QStringLiteral("Arial"), title_points, FontFace::bold_italic),
                   table_title_word(kind_));
    instruct_label_ =
        text_label(this, "instruct_Label",
                   designed_font(QStringLiteral("MS Sans Serif"), text_points, FontFace::bold),
                   table_instruction(kind_));
    // Starts without text and stays hidden until click_cell has a complete example to show.
    answer_label_ =
        text_label(this, "answer_label",
                   designed_font(QStringLiteral("MS Sans Serif"), text_points, FontFace::bold), {});
    answer_label_->setFrameStyle(QFrame::Box | QFrame::Plain);
    set_colours(answer_label_, palette_colour(palette_magenta), palette_colour(palette_light_cyan));
    // Repeats the window's title as a label for the paper look. It shares its corner with the
    // first button, so the two are not shown together.
    caption_copy_ = text_label(this, "caption_copy",
                               designed_font(QStringLiteral("MS Sans Serif"), 9.75, FontFace::bold),
                               windowTitle());

    but_[table_exit_button] =
        build_button(table_exit_button, program_icons().exit_icon(), tr("Exit"));
    but_[table_print_button] =
        build_button(table_print_button, program_icons().print_icon(), tr("Print"));
    // Accepting the dialog ends the exec call in math_table.
    connect(but_[table_exit_button], &QPushButton::clicked, this, &QDialog::accept);
    connect(but_[table_print_button], &QPushButton::clicked, this, &MathTableForm::print_table);

    // Comes last because it colours the panel, the cells and the labels created above.
    show_screen_look();
}

QPushButton* MathTableForm::build_button(int index, const QPixmap& picture, const QString& name)
{
    auto* button = new QPushButton(this);
    button->setObjectName(indexed_name("but", index));
    button->setIcon(QIcon(picture));
    button->setToolTip(name);
    button->setAccessibleName(name);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
    // Exit or Print from elsewhere in the window.
    button->setAutoDefault(false);
    button->hide();
    return button;
}

// The size hints depend on the label fonts, so lay_out_table scales those fonts before it calls
// this.
TableLayoutInput MathTableForm::layout_input() const
{
    TableLayoutInput input;
    input.inner = size();
    // Before the window manager has framed the window the frame is the window itself.
    input.outer = frameGeometry().size().expandedTo(input.inner);
    input.title_label = title_label_->sizeHint();
    input.instruct_label = instruct_label_->sizeHint();

    const QFontMetricsF metrics(designed_font(QStringLiteral("Arial"), measuring_points));
    // The widest caption of this table sets the limit, so that one font size fits all the cells.
    double widest = 0;
    for (int i = 0; i < table_cell_count; ++i)
        widest = std::max(widest, metrics.horizontalAdvance(letter_[i]->text()));
    input.cell_font_height_per_point = metrics.height() / measuring_points;
    input.cell_caption_width_per_point = widest / measuring_points;
    return input;
}

// The order matters: the label fonts are scaled first, the geometry is computed from their new
// sizes, and then the controls are placed. It can be repeated for any new size and leaves the
// selection alone.
void MathTableForm::lay_out_table()
{
    const double scale = MathTableLayout::text_scale(frameGeometry().size().expandedTo(size()));
    for (QLabel* label : {title_label_, instruct_label_, answer_label_}) {
        // Scaling starts from the designed size, not from the font's current one, or repeated
        // resizing would add up. At a width of 1536 pixels the scale is 1.5, giving 36 points for
        // the title and 18 for the other two.
        const double designed_points = label == title_label_ ? title_points : text_points;
        QFont font = label->font();
        font.setPointSizeF(designed_points * scale);
        label->setFont(font);
        label->adjustSize();
    }
    geometry_ = MathTableLayout::compute(layout_input());
    const TableGeometry& g = geometry_;

    panel_->setGeometry(g.panel);
    // The grid uses the panel's own coordinates, as do the cells, which are its children.
    panel_->set_grid(
        QRect(g.cells_origin, QSize(g.cell.width() * table_side, g.cell.height() * table_side)));
    const QFont cell_font = designed_font(QStringLiteral("Arial"), g.cell_points);
    for (int i = 0; i < table_cell_count; ++i) {
        // A pixel is left free above and to the left of each cell for the grid's line.
        letter_[i]->setGeometry(g.cell_rect(i).adjusted(1, 1, 0, 0));
        letter_[i]->setFont(cell_font);
    }
    for (int i = 0; i < 2; ++i) {
        but_[i]->setGeometry(g.buttons[i]);
        // A button 90 pixels high gets a picture of 54 x 54.
        const int side = static_cast<int>(g.buttons[i].height() * button_picture_share);
        but_[i]->setIconSize(QSize(side, side));
    }
    caption_copy_->move(g.caption_copy);
    title_label_->move(g.title_label);
    instruct_label_->move(g.instruct_label);
    answer_label_->move(g.answer_label);

    // The example and the title copy are not shown here, since their visibility depends on a click
    // and on the paper look.
    panel_->show();
    for (QWidget* control :
         {static_cast<QWidget*>(but_[0]), static_cast<QWidget*>(but_[1]),
          static_cast<QWidget*>(title_label_), static_cast<QWidget*>(instruct_label_)})
        control->show();
}

// The colours come from the caller but the checked state comes from selection_, so selection_ must
// be up to date before this is called.
void MathTableForm::paint_cell(int cell, CellColours colours)
{
    set_colours(letter_[cell], palette_colour(colours.back), palette_colour(colours.fore));
    // What the colours show, a screen reader reads as chosen or not.
    const CellLook look = table_cell_look(selection_, cell);
    if (is_choosable_cell(kind_, cell))
        set_accessible_checked(letter_[cell],
                               look == CellLook::chosen_header || look == CellLook::answer);
}

void MathTableForm::click_cell(int cell)
{
    const TableClick click = click_table_cell(kind_, selection_, cell);
    if (click.beep) {
        system_beep();
        return;
    }
    // Stored before the repainting, which reads it for both the colours and the checked state.
    selection_ = click.selection;
    for (int changed : click.changed_cells)
        paint_cell(changed, screen_cell_colours(table_cell_look(selection_, changed)));
    // With just a row or a column number chosen there is no example yet, and the label stays
    // hidden.
    if (click.answer_text.isEmpty())
        return;
    answer_label_->setText(click.answer_text);
    answer_label_->adjustSize();
    answer_label_->show();
}

// Paints the cells as if nothing were chosen, so the caller has to empty selection_ first, or the
// checked states would contradict the colours.
void MathTableForm::show_screen_look()
{
    set_back_colour(this, palette_colour(palette_light_grey));
    set_back_colour(panel_, palette_colour(palette_light_grey));
    panel_->set_bevels(TablePanel::inset_bevel, TablePanel::raised_bevel);
    for (int i = 0; i < table_cell_count; ++i)
        paint_cell(i, screen_cell_colours(table_cell_look({}, i)));
    caption_copy_->hide();
    set_colours(title_label_, QColor::fromRgb(title_ground), palette_colour(palette_yellow));
    set_text_colour(instruct_label_, palette_colour(palette_black));
    set_text_colour(caption_copy_, palette_colour(palette_black));
}

// Hides what does not belong on paper and recolours the rest. The cells lose their highlights
// because the paper colours depend on the cell index alone.
void MathTableForm::show_paper_look()
{
    instruct_label_->hide();
    answer_label_->hide();
    for (QPushButton* button : but_)
        button->hide();
    set_colours(title_label_, palette_colour(palette_white), palette_colour(palette_black));
    panel_->set_bevels(0, 0);
    set_back_colour(panel_, palette_colour(palette_white));
    set_back_colour(this, palette_colour(palette_white));
    for (int i = 0; i < table_cell_count; ++i)
        paint_cell(i, paper_cell_colours(i));
    caption_copy_->show();
    // Paints at once instead of waiting for the event loop, which does not get its turn before
    // print_table calls the printer.
    repaint();
}

void MathTableForm::print_table()
{
    // Answering no leaves the window and its selection untouched.
    if (!question_(this, QMessageBox::Question, tr(print_table_title), print_question_text()))
        return;

    show_paper_look();
    bool printed = false;
    {
        // The block ends the busy pointer before a failure message can wait for the user.
        const BusyPointer busy;
        printed = printer_.print_window_image(*this);
    }
    if (!printed)
        report_print_failure();

    // Undoes the paper look, whether or not printing succeeded. The selection is emptied before
    // the screen look is painted, and the example stays hidden until the next complete choice.
    for (QPushButton* button : but_)
        button->show();
    selection_ = {};
    show_screen_look();
    instruct_label_->show();
}

void MathTableForm::report_print_failure()
{
    printer_.clear_failure();
    // The text was only marked for translation in the header; tr looks it up here in the class's
    // own context.
    show_program_message_box(this, QMessageBox::NoIcon, tr(print_table_failure_text));
}

bool MathTableForm::event(QEvent* event)
{
    // Before the first layout the pointer is left alone, so activating the window does not end the
    // busy pointer early.
    if (event->type() == QEvent::WindowActivate && !layout_pending_)
        show_normal_pointer();
    return QDialog::event(event);
}

void MathTableForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only the first show lays out the table; showing the window again keeps the existing layout.
    if (!layout_pending_)
        return;
    // Cleared before the layout, so that from here on resizeEvent handles changes of size.
    layout_pending_ = false;
    lay_out_table();
    show_normal_pointer();
}

void MathTableForm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The window manager may maximise the window only after it was first shown.
    if (!layout_pending_)
        lay_out_table();
}

// The form lives on the stack and exec blocks until it closes, so it is gone before its parent can
// delete it. An index outside 0..3 opens the addition table.
void math_table(QWidget* parent, int index)
{
    const BusyPointer busy;
    MathTableForm form(index, parent);
    form.exec();
}

} // namespace sq
