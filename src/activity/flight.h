#pragma once
// The airplane's flight over the flags, in twips of the sky frame as designed: every correct
// answer moves the target a step on, and each tick of the flight timer moves the airplane
// until it has passed the target. The country of the flag being passed is named one at a
// time.

namespace sq {

inline constexpr int flags_per_set = 12;

// Where the scene's parts lie inside the sky frame, in design twips.
struct FlightScene {
    int frame_width = 0;
    int frame_height = 0;
    int sky_left = 0;
    int sky_top = 0;
    int sky_width = 0;
    int sky_height = 0;
    int plane_width = 0;
    int plane_height = 0;
    int flag_width = 0;
    int flag_height = 0;

    // The sky picture (9375 by 2250) centred in a frame a twentieth wider and a fifth higher,
    // an airplane of 396 and flags of 480 twips square.
    static FlightScene designed();
};

class Flight {
public:
    // flag_set_first is 0 (flags 0..11) or 12 (flags 12..23).
    Flight(const FlightScene& scene, int question_count, int flight_speed, int flag_set_first);

    // Twips per correct answer, so that the last answer but one brings the airplane to the
    // end of the sky: (sky width - airplane width) / (questions - 1), rounded.
    static int flight_step(int sky_width, int plane_width, int question_count);
    // Twips the airplane sinks per tick: about an eighth of the distance it flies.
    static int flight_drop(int flight_speed);

    const FlightScene& scene() const { return scene_; }
    int step() const { return step_; }
    int speed() const { return speed_; }
    int drop() const { return drop_; }
    int target() const { return target_; }
    int plane_left() const { return plane_left_; }
    int plane_top() const { return plane_top_; }
    bool flying() const { return flying_; }

    // The flags of this run, and where flag n of either set stands (both sets share the
    // spots).
    int flag_set_first() const { return flag_set_first_; }
    int flag_set_last() const { return flag_set_first_ + flags_per_set - 1; }
    bool in_flag_set(int n) const { return n >= flag_set_first() && n <= flag_set_last(); }
    int flag_left(int n) const;
    int flag_top() const { return flag_top_; }

    // The country name on show: none, or the flag whose name is shown.
    bool country_shown() const { return country_shown_; }
    int country_flag() const { return country_flag_; }
    int next_flag() const { return next_flag_; }

    // A correct answer: the target moves one step on and the airplane takes off.
    void answer_right();
    // One tick of the flight timer: the airplane moves on and sinks a little, the country
    // names follow it, and it lands once past the target. False when it was not flying.
    bool tick();
    // The flight ends where the airplane is.
    void stop() { flying_ = false; }

private:
    void flag_show_country();

    FlightScene scene_;
    int step_ = 0;
    int speed_ = 0;
    int drop_ = 0;
    int target_ = 0;
    int plane_left_ = 0;
    int plane_top_ = 0;
    bool flying_ = false;
    int flag_set_first_ = 0;
    int first_flag_left_ = 0;
    int flag_spacing_ = 0;
    int flag_top_ = 0;
    bool country_shown_ = false;
    int country_flag_ = -1;
    int next_flag_ = 0;
};

} // namespace sq
