#pragma once
// The hall of fame window: one table of ten places on name plates, the trophy, and the 24
// flags along the bottom, of which a click shows one enlarged with its country's name.

#include "widgets/announcer.h"
#include "core/fame_row.h"
#include "records/hall_of_fame_layout.h"

#include <QDialog>
#include <QPixmap>

#include <array>

class QLabel;
class QPushButton;

namespace sq {

class ClickableLabel;
struct PaintedItem;

class HallOfFame final : public QDialog {
    Q_OBJECT
public:
    // The table of hall_of_fame_type (0 activities, 1 Riri Dove, 2 Duru Vevodudi).
    HallOfFame(QWidget* parent, int hall_of_fame_type, const FameTable& table);

    QString title() const { return title_; }
    // A click on flag i.
    void flag_clicked(int i);
    int chosen_flag() const { return chosen_flag_; }
    const HallOfFameGeometry& geometry_in_twips() const { return geometry_; }

    QLabel* plate(int i) const { return plates_.at(i); }
    QLabel* label(int i) const { return labels_.at(i); }
    QLabel* trophy() const { return trophy_; }
    ClickableLabel* flag(int i) const { return flags_.at(i); }
    QLabel* flag_pointer() const { return flag_pointer_; }
    QLabel* main_flag() const { return main_flag_; }
    QLabel* country() const { return country_; }
    QPushButton* ok_button() const { return ok_button_; }
    const Announcer* announcer() const { return announcer_; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void build_controls(const FameTable& table);
    void lay_out();
    void render_pictures();
    void show_controls();
    // The painted title where it stands, for a screen reader.
    QList<PaintedItem> painted_title() const;

    QString title_;
    int chosen_flag_ = -1;
    bool laid_out_ = false;
    QPixmap trophy_picture_;
    HallOfFameGeometry geometry_;
    double rendered_scale_ = 0;

    QWidget* places_ = nullptr;
    std::array<QLabel*, fame_plate_count> plates_{};
    std::array<QLabel*, fame_plate_count> labels_{};
    QLabel* trophy_ = nullptr;
    std::array<ClickableLabel*, fame_flag_count> flags_{};
    QLabel* flag_pointer_ = nullptr;
    QLabel* main_flag_ = nullptr;
    QLabel* country_ = nullptr;
    QPushButton* ok_button_ = nullptr;
    Announcer* announcer_ = nullptr;
};

// The picture files of the window.
inline constexpr char trophy_file_name[] = "trophy1.jpg";
inline constexpr char name_plate_picture[] = "name_plate.svg";
inline constexpr char flag_pointer_picture[] = "flag_pointer.svg";

// Shows the table of hall_of_fame_type (0 activities, 1 Riri Dove, 2 Duru Vevodudi), modally.
void show_hall_of_fame(QWidget* parent, int hall_of_fame_type);

} // namespace sq
