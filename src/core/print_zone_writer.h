#pragma once
// Writes items the way the settings file lays them out: numbers with the place of the sign
// before them and a blank after, quoted texts, and blanks up to the next 14-column zone.

#include "core/value_types.h"

#include <QByteArray>

namespace sq {

class PrintZoneWriter {
public:
    static constexpr int zone_width = 14;

    void integer(Integer value);
    void text(const Text& value); // in double quotes, as storable_text keeps it, Latin-1
    void zone_step();             // blanks up to the start of the next zone
    void line_end();              // CR LF

    const QByteArray& bytes() const { return bytes_; }
    int column() const { return column_; } // 1-based column of the next character

private:
    void put(const QByteArray& part);

    QByteArray bytes_;
    int column_ = 1;
};

} // namespace sq
