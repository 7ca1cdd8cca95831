#pragma once
// The about box: program name and version, notice, maker and the operating system.

#include <QDialog>
#include <QString>

class QDate;
class QLabel;

namespace sq {

inline constexpr char program_version_text[] = "1.4 ";

// What the about box tells besides the program's name and version.
struct AboutTexts {
    QString notice; // "Copyright © 2026 "
    QString maker;  // "the Skyquill team", shown right after the notice
    QString system; // the operating system's name
};

// The about box's texts in the year of today, on this system.
AboutTexts about_texts(const QDate& today);

// "Skyquill 1.4 ", a line break, then the notice and maker lines.
QString about_product_text(const AboutTexts& texts);
// The word size of this build, as "64 Bit".
QString about_word_size_text();

class HelpAbout : public QDialog {
    Q_OBJECT
public:
    explicit HelpAbout(const AboutTexts& texts, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QLabel* make_label(const char* name, const QString& text, const QFont& font, QRgb colour);
    void place_on_screen();
};

} // namespace sq
