/*
 * Moves the airplane over the sky in design twips and decides which country is named on the way.
 * answer_right pushes the target on and starts the flight; each tick then moves the airplane, lets
 * flag_show_country follow its nose, and ends the flight once its left edge is past the target.
 * The constructor works out step, drop and flag places once, so ticks only add whole numbers.
 */
#include "activity/flight.h"

#include "core/rounding.h"

#include <algorithm>

namespace sq {

namespace {

constexpr int designed_sky_width = 9375;
constexpr int designed_sky_height = 2250;
constexpr int designed_plane_side = 396;
constexpr int designed_flag_side = 480;

} // namespace

FlightScene FlightScene::designed()
{
    FlightScene scene;
    scene.sky_width = designed_sky_width;
    scene.sky_height = designed_sky_height;
    scene.frame_width = rounded(designed_sky_width * 1.05);
    scene.frame_height = rounded(designed_sky_height * 1.2);
    scene.sky_left = rounded((scene.frame_width - scene.sky_width) / 2.0);
    // The spare height is halved above and below the sky: (2700 - 2250) / 2 = 225.
    scene.sky_top = rounded((scene.frame_height - scene.sky_height) / 2.0);
    scene.plane_width = designed_plane_side;
    scene.plane_height = designed_plane_side;
    scene.flag_width = designed_flag_side;
    scene.flag_height = designed_flag_side;
    return scene;
}

int Flight::flight_step(int sky_width, int plane_width, int question_count)
{
    // A run of one question never flies; the division stays defined.
    const int legs = std::max(1, question_count - 1);
    // The cast keeps the fraction until rounding: ten questions give (9375 - 396) / 9 = 997.67, so
    // 998.
    return rounded(static_cast<double>(sky_width - plane_width) / legs);
}

int Flight::flight_drop(int flight_speed)
{
    // Adding a half before the cut rounds to the nearest twip: a speed of 20 gives 2.5 + 0.5, so
    // 3.
    return whole_part(flight_speed / 8.0 + 0.5);
}

Flight::Flight(const FlightScene& scene, int question_count, int flight_speed, int flag_set_first)
    : scene_(scene)
    , step_(flight_step(scene.sky_width, scene.plane_width, question_count))
    , speed_(flight_speed)
    , drop_(flight_drop(flight_speed))
    , plane_left_(scene.sky_left)
    , plane_top_(scene.sky_top)
    , flag_set_first_(flag_set_first)
    , next_flag_(flag_set_first)
{
    // The flags stand on the bottom edge of the sky, the first a little ahead of the
    // airplane, a thirteenth of the sky apart.
    first_flag_left_ = rounded(plane_left_ + 1.25 * scene.plane_width);
    flag_spacing_ = rounded(scene.sky_width / 13.0);
    flag_top_ = rounded(static_cast<double>(scene.sky_top) + scene.sky_height - scene.flag_height);
}

int Flight::flag_left(int n) const
{
    // The remainder puts both sets on the same spots: flag 14 stands where flag 2 does.
    return first_flag_left_ + flag_spacing_ * (n % flags_per_set);
}

// The step is added to the target, not to the airplane's place, so a right answer given during a
// flight lengthens it.
void Flight::answer_right()
{
    target_ += step_;
    flying_ = true;
}

bool Flight::tick()
{
    if (!flying_)
        return false;
    plane_left_ += speed_;
    plane_top_ += drop_;
    flag_show_country();
    // Tested after the move, so the airplane stops up to one tick's distance beyond the target and
    // is not set back.
    if (plane_left_ > target_)
        flying_ = false;
    return true;
}

void Flight::flag_show_country()
{
    const int plane_nose = plane_left_ + scene_.plane_width;
    if (country_shown_) {
        // The name goes once the airplane's nose has passed the flag; nothing else this tick.
        const int passed = next_flag_ - 1;
        // next_flag_ moved on when the name appeared, so the flag being passed is the one before
        // it.
        if (plane_nose >= flag_left(passed) + scene_.flag_width)
            country_shown_ = false;
        return;
    }
    // After the last flag next_flag_ lies beyond the set, and no more names appear in this run.
    if (next_flag_ <= flag_set_last() && plane_nose >= flag_left(next_flag_)) {
        country_flag_ = next_flag_;
        country_shown_ = true;
        ++next_flag_;
    }
}

} // namespace sq
