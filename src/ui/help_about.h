#pragma once
// The about box: program name and version, notice, maker and the operating system.

#include <QDialog>

class QLabel;

namespace sq {

inline constexpr char program_version_text[] = "1.4 ";

// "Skyquill 1.4 ", a line break, then the notice and maker lines.
QString about_product_text();
// The word size of this build, as "64 Bit".
QString about_word_size_text();

class HelpAbout : public QDialog {
    Q_OBJECT
public:
    explicit HelpAbout(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QLabel* make_label(const char* name, const QString& text, const QFont& font, QRgb colour);
    void place_on_screen();
};

} // namespace sq
