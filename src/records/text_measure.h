#pragma once
// How much room a text takes in a font, in twips: what a drawn layout needs to know to put
// one text right after another and to go down one line.

#include <QString>

namespace sq {

// A font by its designed name ("Arial", "Courier"), size in points and style.
struct CardFont {
    QString family = QStringLiteral("Arial");
    double points = 0;
    bool bold = true;
    bool italic = true;

    bool operator==(const CardFont&) const = default;
};

class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    // The advance of the text, twips.
    virtual double width(const CardFont& font, const QString& text) const = 0;
    // From one line to the next, twips.
    virtual double line_height(const CardFont& font) const = 0;
};

// The measure of the screen, through the installed fonts that stand for the designed ones.
class ScreenTextMeasure final : public TextMeasure {
public:
    double width(const CardFont& font, const QString& text) const override;
    double line_height(const CardFont& font) const override;
};

} // namespace sq
