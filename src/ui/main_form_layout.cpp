#include "ui/main_form_layout.h"

#include <algorithm>
#include <cmath>

namespace sq {

namespace {

struct ChoicePlace {
    int index;
    bool centred; // label and icon together in the middle of the window
    double left;  // fraction of SW, when not centred
    double top;   // fraction of SH
};

// Activity choices: the label's place; the icon goes to its left.
constexpr std::array<ChoicePlace, activity_icon_count> choice_places{{
    {5, true, 0.0, 0.24},   // " MIX " addition / subtraction
    {2, false, 0.1, 0.34},  // " ADD "
    {1, false, 0.08, 0.91}, // " MULTIPLY "
    {3, false, 0.7, 0.91},  // " DIVIDE "
    {4, false, 0.7, 0.34},  // " SUBTRACT "
    {0, true, 0.0, 0.81},   // " MIX " multiplication / division
    {6, true, 0.0, 0.55},   // " MIX-UP "
}};

struct PicturePlace {
    int index;
    double left, top, width, height; // fractions of SW and SH
};

constexpr std::array<PicturePlace, 4> picture_places{{
    {2, 0.02, 0.0, 0.35, 0.32},      // upper left, addition
    {1, 0.0125, 0.43, 0.3, 0.46606}, // lower left, multiplication
    {3, 0.66, 0.45, 0.334, 0.45},    // lower right, division
    {4, 0.65, 0.0, 0.34, 0.32},      // upper right, subtraction
}};

constexpr double prompt_gap = 120;

double whole_twips(double value)
{
    return std::round(value);
}

} // namespace

double choice_label_points(double screen_width, double screen_height)
{
    return std::min(screen_width, screen_height * 4 / 3) * 0.0025;
}

double choice_scale(double screen_width, double screen_height)
{
    return choice_label_points(screen_width, screen_height) / 24;
}

double games_panel_scale(double outer_height)
{
    return outer_height / 7200;
}

MainFormLayout lay_out_main_form(const MainFormMetrics& m)
{
    MainFormLayout layout;
    layout.label_points = choice_label_points(m.screen_width, m.screen_height);

    // Every icon sits a - b below the top of its label, from the designed heights grown
    // with the labels.
    const double scale = choice_scale(m.screen_width, m.screen_height);
    const QSizeF icon_size = m.icon_size * scale;
    const double a = whole_twips(m.designed_label_height * scale / 2);
    const double b = whole_twips(icon_size.height() / 2);
    const double icon_width = icon_size.width();

    for (const ChoicePlace& place : choice_places) {
        const QSizeF size = m.label_sizes[place.index];
        // A choice at the right keeps inside the window: at 1024 x 768 the caption of
        // " SUBTRACT " at its designed place would run a few pixels past the edge.
        const double left = place.centred
            ? (m.outer_width - size.width()) / 2 + icon_width / 2
            : std::min(m.inner_width * place.left, m.inner_width - size.width());
        const double top = m.inner_height * place.top;
        layout.labels[place.index] = QRectF(left, top, size.width(), size.height());
        layout.icons[place.index] =
            QRectF(left - icon_width, top + a - b, icon_width, icon_size.height());
    }

    const QSizeF games_size(m.outer_width * 0.25, m.outer_height * 0.1);
    const double games_width = std::max(games_size.width(), m.games_label_size.width());
    layout.labels[games_label_index] =
        QRectF((m.outer_width - games_width) / 2, 0, games_width, games_size.height());

    for (const PicturePlace& place : picture_places)
        layout.large_pictures[place.index] =
            QRectF(m.inner_width * place.left, m.inner_height * place.top,
                   m.inner_width * place.width, m.inner_height * place.height);

    // The games panel hangs directly below " Games ".
    const double panel_width = games_size.width() * 1.33;
    const double panel_height = m.outer_height * 0.45;
    layout.games_panel =
        QRectF((m.outer_width - panel_width) / 2, games_size.height(), panel_width, panel_height);

    const std::array<double, 2> border_tops{panel_height * 0.15, panel_height * 0.55};
    const double panel_scale = games_panel_scale(m.outer_height);
    for (int i = 0; i < 2; ++i) {
        const QSizeF border = m.game_border_size * panel_scale;
        layout.game_borders[i] = QRectF((panel_width - border.width()) / 2, border_tops[i],
                                        border.width(), border.height());
        const QSizeF image = m.game_image_size * panel_scale;
        layout.game_images[i] =
            QRectF((border.width() - image.width()) / 2, (border.height() - image.height()) / 2,
                   image.width(), image.height());
        const QSizeF label = m.game_label_sizes[i];
        layout.game_labels[i] =
            QRectF((panel_width - label.width()) / 2, border_tops[i] + 1.2 * border.height(),
                   label.width(), label.height());
    }
    // The prompt keeps a little room below the second caption, which at the designed sizes
    // would touch it.
    const double prompt_top =
        std::max(panel_height * 0.85, layout.game_labels[1].bottom() + prompt_gap);
    layout.prompt = QRectF((panel_width - m.prompt_size.width()) / 2, prompt_top,
                           m.prompt_size.width(), m.prompt_size.height());
    return layout;
}

int screen_type_for_width(double outer_width)
{
    return (outer_width == 9696 || outer_width == 9720) ? 25 : 31;
}

} // namespace sq
