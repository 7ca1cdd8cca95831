#include "core/print_zone_writer.h"

#include "core/stored_text.h"

namespace sq {

void PrintZoneWriter::put(const QByteArray& part)
{
    bytes_ += part;
    column_ += static_cast<int>(part.size());
}

void PrintZoneWriter::integer(Integer value)
{
    const QByteArray digits = QByteArray::number(value);
    put(value >= 0 ? " " + digits + " " : digits + " ");
}

void PrintZoneWriter::text(const Text& value)
{
    put('"' + storable_text(value).toLatin1() + '"');
}

void PrintZoneWriter::zone_step()
{
    // The next item starts at the first zone start after the current column, so an item
    // that ends exactly on a zone boundary is followed by a whole zone of blanks.
    const int into_zone = (column_ - 1) % zone_width;
    put(QByteArray(zone_width - into_zone, ' '));
}

void PrintZoneWriter::line_end()
{
    bytes_ += "\r\n";
    column_ = 1;
}

} // namespace sq
