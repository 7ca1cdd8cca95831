#include "records/hall_of_fame.h"

#include "activity/country_names.h"
#include "core/font_map.h"
#include "core/palette_colour.h"
#include "core/picture_loader.h"
#include "core/settings_store.h"
#include "core/twips.h"
#include "records/hall_of_fame_rows.h"
#include "widgets/clickable_label.h"
#include "widgets/control_names.h"
#include "widgets/owner_window_icon.h"
#include "widgets/painted_items.h"
#include "widgets/program_accessibility.h"
#include "widgets/program_message_box.h"
#include "widgets/widget_style.h"
#include "widgets/window_procedures.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace sq {

namespace {

const QColor hall_ground(0x80, 0x40, 0x00);
const QColor plate_text_colour(0x00, 0x00, 0x06);
constexpr double country_points = 12;
constexpr double hall_button_points = 12;

QString flag_file(int n)
{
    return QStringLiteral("flag%1.svg").arg(n);
}

QLabel* transparent_label(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    // The plates show names as they were typed or read from the settings file: never markup.
    label->setTextFormat(Qt::PlainText);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->hide();
    return label;
}

} // namespace

HallOfFame::HallOfFame(QWidget* parent, int hall_of_fame_type, const FameTable& table)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , title_(hall_of_fame_title(hall_of_fame_type))
{
    setObjectName(QStringLiteral("hall_of_fame"));
    setWindowTitle(tr("Hall Of Fame"));
    // The title is painted on the surface: a screen reader gets it as the window's heading.
    new PaintedItems(
        this, [this] { return painted_title(); }, PaintedItems::Order::before_controls);
    setWindowIcon(owner_window_icon(parent));
    set_colours(this, hall_ground, Qt::white);

    // A missing or unreadable trophy leaves its place empty.
    trophy_picture_ = load_picture(QString::fromLatin1(trophy_file_name));
    build_controls(table);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    setWindowState(Qt::WindowMaximized);
}

void HallOfFame::build_controls(const FameTable& table)
{
    // The ten places are a table to a screen reader: Orca reads a new window's loose texts
    // sorted by where they stand, row by row, which mixed the two columns of places (1, 6,
    // 2, 7 ...); it leaves a table's texts to be read in it. The announcer says the places
    // in their order instead. Laid over the whole window, so the places keep their spots.
    places_ = new QWidget(this);
    places_->setObjectName(QStringLiteral("places"));
    places_->setAttribute(Qt::WA_TransparentForMouseEvents);
    places_->setAccessibleName(tr("Places"));
    set_accessible_role(places_, QAccessible::Table);
    for (int i = 0; i < fame_plate_count; ++i) {
        auto* plate = new QLabel(places_);
        plate->setObjectName(indexed_name("plate", i));
        plate->setScaledContents(true);
        // Only the ground of the words that stand on it.
        hide_from_screen_reader(plate);
        plate->hide();
        plates_[i] = plate;
    }
    // The rows stand on the plates, so they are made after them.
    for (int i = 0; i < fame_plate_count; ++i) {
        QLabel* label = transparent_label(places_, indexed_name("fame_plate", i));
        label->setText(message_display_text(plate_text(table[static_cast<size_t>(i)])));
        label->setAccessibleName(spoken_plate(i + 1, table[static_cast<size_t>(i)]));
        set_text_colour(label, plate_text_colour);
        labels_[i] = label;
    }

    announcer_ = new Announcer(this);
    trophy_ = transparent_label(this, QStringLiteral("trophy"));
    hide_from_screen_reader(trophy_);
    for (int i = 0; i < fame_flag_count; ++i) {
        auto* flag = new ClickableLabel(this);
        flag->setObjectName(indexed_name("flag", i));
        flag->setCursor(Qt::PointingHandCursor);
        flag->setToolTip(country_name(i));
        flag->setAccessibleName(country_name(i));
        flag->hide();
        connect(flag, &ClickableLabel::clicked, this, [this, i] { flag_clicked(i); });
        // One Tab stop for all the flags; the arrows go from flag to flag.
        flag->reach_by_keyboard(ClickableLabel::TabStop::shared);
        flags_[i] = flag;
    }
    flag_pointer_ = transparent_label(this, QStringLiteral("flag_pointer"));
    flag_pointer_->setAttribute(Qt::WA_TransparentForMouseEvents);
    hide_from_screen_reader(flag_pointer_);
    main_flag_ = transparent_label(this, QStringLiteral("main_flag"));
    // Empty until a flag is chosen; then it is that flag, as the country's name says.
    hide_from_screen_reader(main_flag_);

    country_ = transparent_label(this, QStringLiteral("country"));
    country_->setText(tr("Click A Flag"));
    set_text_colour(country_, Qt::white);

    ok_button_ = new QPushButton(tr("&OK"), this);
    ok_button_->setObjectName(QStringLiteral("ok_button"));
    ok_button_->setDefault(true);
    // Not the window's white: dark type on the button's own grey.
    set_colours(ok_button_, QColor::fromRgb(window_grey), Qt::black);
    ok_button_->hide();
    connect(ok_button_, &QPushButton::clicked, this, &QDialog::accept);
}

void HallOfFame::render_pictures()
{
    if (geometry_.scale == rendered_scale_)
        return;
    rendered_scale_ = geometry_.scale;
    const QSize plate_size = twips_rect(QRectF(QPointF(), geometry_.plate)).size();
    const QPixmap plate = load_icon_picture(QString::fromLatin1(name_plate_picture), plate_size);
    for (QLabel* each : plates_)
        each->setPixmap(plate);
    const QSize flag_size = twips_rect(geometry_.flags[0]).size();
    for (int i = 0; i < fame_flag_count; ++i)
        flags_[i]->setPixmap(load_icon_picture(flag_file(i), flag_size));
    const QRectF pointer = HallOfFameLayout::flag_pointer(geometry_.flags[0]);
    flag_pointer_->setPixmap(
        load_icon_picture(QString::fromLatin1(flag_pointer_picture), twips_rect(pointer).size()));
    if (chosen_flag_ >= 0)
        main_flag_->setPixmap(
            load_icon_picture(flag_file(chosen_flag_), twips_rect(geometry_.main_flag).size()));
}

void HallOfFame::lay_out()
{
    const QSize outer = frameGeometry().size().expandedTo(size());
    const double scale = HallOfFameLayout::scale_for(pixels_to_twips(outer));

    QFont label_font = designed_font(QStringLiteral("MS Sans Serif"), 10 * scale, FontFace::bold);
    for (QLabel* label : labels_)
        label->setFont(label_font);
    country_->setFont(
        designed_font(QStringLiteral("Arial"), country_points * scale, FontFace::bold));
    country_->adjustSize();
    ok_button_->setFont(
        designed_font(QStringLiteral("MS Sans Serif"), hall_button_points * scale, FontFace::bold));
    const QSize button =
        ok_button_->sizeHint().expandedTo(twips_to_pixels(1215 * scale, 495 * scale));

    HallOfFameSizes sizes;
    if (!trophy_picture_.isNull())
        sizes.trophy = pixels_to_twips(trophy_picture_.size());
    sizes.country = pixels_to_twips(country_->size());
    sizes.ok_button = pixels_to_twips(button);
    geometry_ = HallOfFameLayout::compute(pixels_to_twips(outer), sizes);
    render_pictures();

    places_->setGeometry(rect());
    for (int i = 0; i < fame_plate_count; ++i) {
        const QRect plate = twips_rect(geometry_.plates[static_cast<size_t>(i)]);
        plates_[i]->setGeometry(plate);
        labels_[i]->setGeometry(plate);
    }
    if (!trophy_picture_.isNull()) {
        const QRect trophy = twips_rect(geometry_.trophy);
        trophy_->setGeometry(trophy);
        trophy_->setPixmap(
            trophy_picture_.scaled(trophy.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    for (int i = 0; i < fame_flag_count; ++i)
        flags_[i]->setGeometry(twips_rect(geometry_.flags[static_cast<size_t>(i)]));
    if (chosen_flag_ >= 0)
        flag_pointer_->setGeometry(twips_rect(
            HallOfFameLayout::flag_pointer(geometry_.flags[static_cast<size_t>(chosen_flag_)])));
    main_flag_->setGeometry(twips_rect(geometry_.main_flag));
    country_->setGeometry(twips_rect(geometry_.country));
    ok_button_->setGeometry(twips_rect(geometry_.ok_button));
    PaintedItems::of(this)->changed();
    update();
}

void HallOfFame::show_controls()
{
    for (int i = 0; i < fame_plate_count; ++i) {
        // The words stand above their plates as made (a raise would also send them after
        // every other control, where a screen reader would come to them last).
        plates_[i]->show();
        labels_[i]->show();
    }
    for (ClickableLabel* flag : flags_)
        flag->show();
    ok_button_->show();
    trophy_->setVisible(!trophy_picture_.isNull());
    main_flag_->show();
    country_->show();
}

void HallOfFame::flag_clicked(int i)
{
    if (i < 0 || i >= fame_flag_count)
        return;
    chosen_flag_ = i;
    flag_pointer_->hide();
    flag_pointer_->setGeometry(
        twips_rect(HallOfFameLayout::flag_pointer(geometry_.flags[static_cast<size_t>(i)])));
    flag_pointer_->show();
    flag_pointer_->raise();
    flag_pointer_->repaint();
    main_flag_->setPixmap(load_icon_picture(flag_file(i), main_flag_->size()));
    country_->setText(country_name(i).toUpper());
    country_->adjustSize();
    const QSize outer = frameGeometry().size().expandedTo(size());
    country_->move((outer.width() - country_->width()) / 2, country_->y());
}

bool HallOfFame::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        show_normal_pointer();
    return QDialog::event(event);
}

void HallOfFame::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (laid_out_)
        return;
    laid_out_ = true;
    lay_out();
    show_controls();
    // Enter closes the hall, as before the flags took the keyboard: OK has it first.
    ok_button_->setFocus(Qt::OtherFocusReason);
    // A screen reader reads the window's texts row by row, the two columns of places mixed;
    // the places are said once more in their order.
    QStringList reading{title_};
    for (const QLabel* label : labels_)
        reading << label->accessibleName();
    announcer_->say(reading.join(QStringLiteral(". ")));
}

void HallOfFame::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (laid_out_)
        lay_out();
}

void HallOfFame::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(rect(), hall_ground);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QFont font =
        designed_font(QStringLiteral("Arial"), geometry_.title_points, FontFace::bold_italic);
    painter.setFont(font);
    const double ascent = QFontMetricsF(font).ascent();
    // First in white a little lower and to the right, then in light red over it: a white
    // shadow.
    const QPointF shadow = twips_point(geometry_.title_shadow);
    painter.setPen(palette_colour(palette_white));
    painter.drawText(shadow + QPointF(0, ascent), title_);
    painter.setPen(palette_colour(palette_light_red));
    painter.drawText(QPointF(twips_point(geometry_.title)) + QPointF(0, ascent), title_);
}

QList<PaintedItem> HallOfFame::painted_title() const
{
    if (!laid_out_)
        return {};
    const QFontMetricsF metrics(
        designed_font(QStringLiteral("Arial"), geometry_.title_points, FontFace::bold_italic));
    const QRectF place(twips_point(geometry_.title),
                       QSizeF(metrics.horizontalAdvance(title_), metrics.height()));
    return {{QAccessible::Heading, title_, place.toAlignedRect()}};
}

void show_hall_of_fame(QWidget* parent, int hall_of_fame_type)
{
    const BusyPointer busy;
    HallOfFame hall(parent, hall_of_fame_type,
                    settings_store().values().fame_table(hall_of_fame_type));
    hall.exec();
}

} // namespace sq
