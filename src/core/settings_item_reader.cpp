/*
 * Walks a byte buffer item by item, quoted or bare, parted by blanks, line ends or a comma.
 * integer() and text() both draw the raw bytes from next_item(), then check and convert them, and
 * write the caller's field only on success. A bad item is stepped over, so the caller can read on,
 * while running out of data ends the reading for good. last_item_read_ tells of the latest call
 * alone; error_ keeps the first failure.
 */
#include "core/settings_item_reader.h"

#include "core/settings_file.h"
#include "core/stored_text.h"

#include <algorithm>
#include <limits>

namespace sq {

namespace {
bool is_blank(char c)
{
    return c == ' ' || c == '\t';
}
bool is_line_end(char c)
{
    return c == '\r' || c == '\n';
}
} // namespace

SettingsItemReader::SettingsItemReader(const QByteArray& data, bool utf8)
    : data_(data)
    , utf8_(utf8)
{
}

void SettingsItemReader::fail(int error)
{
    if (error_ == 0)
        error_ = error;
}

void SettingsItemReader::skip_separators_before_item()
{
    while (pos_ < data_.size() && (is_blank(data_[pos_]) || is_line_end(data_[pos_])))
        ++pos_;
}

void SettingsItemReader::skip_separators_after_item()
{
    // At most one comma is taken, so in 5,,7 the second comma yields an empty bare item, which
    // integer() rejects as a type mismatch.
    while (pos_ < data_.size() && is_blank(data_[pos_]))
        ++pos_;
    if (pos_ < data_.size() && data_[pos_] == ',')
        ++pos_;
}

bool SettingsItemReader::next_item(QByteArray& item, bool& quoted)
{
    // Cleared first, so that each early return, here or in integer() and text(), leaves the item
    // marked as not read.
    last_item_read_ = false;
    if (at_end_)
        return false;
    skip_separators_before_item();
    if (pos_ >= data_.size()) {
        fail(settings_error::input_past_end);
        at_end_ = true;
        return false;
    }
    quoted = data_[pos_] == '"';
    if (quoted) {
        const qsizetype close = data_.indexOf('"', pos_ + 1);
        // Without a closing quote the item's end is unknown, so the rest of the data is given up.
        if (close < 0) {
            fail(settings_error::input_past_end);
            at_end_ = true;
            pos_ = data_.size();
            return false;
        }
        item = data_.mid(pos_ + 1, close - pos_ - 1);
        pos_ = close + 1;
    } else {
        const qsizetype start = pos_;
        while (pos_ < data_.size() && !is_blank(data_[pos_]) && !is_line_end(data_[pos_])
               && data_[pos_] != ',')
            ++pos_;
        item = data_.mid(start, pos_ - start);
    }
    skip_separators_after_item();
    return true;
}

void SettingsItemReader::integer(Integer& field)
{
    QByteArray item;
    bool quoted = false;
    if (!next_item(item, quoted))
        return;
    qsizetype digits_from = (item.startsWith('-') || item.startsWith('+')) ? 1 : 0;
    // The size test turns away an empty item and a lone sign, which all_of would pass.
    const bool all_digits = !quoted && item.size() > digits_from
        && std::all_of(item.begin() + digits_from, item.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
    if (!all_digits) {
        fail(settings_error::type_mismatch);
        return;
    }
    bool fits_long = false;
    const long long value = item.toLongLong(&fits_long);
    if (!fits_long || value < std::numeric_limits<Integer>::min()
        || value > std::numeric_limits<Integer>::max()) {
        fail(settings_error::overflow);
        return;
    }
    field = static_cast<Integer>(value);
    ++items_read_;
    last_item_read_ = true;
}

void SettingsItemReader::text(Text& field)
{
    QByteArray item;
    bool quoted = false;
    if (!next_item(item, quoted))
        return;
    const Text text = storable_text(decoded_file_text(item, utf8_));
    if (text.size() > max_settings_text_length) {
        fail(settings_error::overflow);
        return;
    }
    field = text;
    ++items_read_;
    last_item_read_ = true;
}

} // namespace sq
