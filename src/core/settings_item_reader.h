#pragma once
// Reads the items of the settings file one after another, wherever its lines break. A bad
// item (not a number, too big) is passed over and only its field keeps its old value; the
// items after it are read on. The first failure's number is kept; at the end of the data
// every later read does nothing.

#include "core/value_types.h"

#include <QByteArray>

namespace sq {

// The longest text item: far more than any name, tag or command line needs, and small
// enough that a whole file stays within what is read (max_data_file_bytes).
inline constexpr int max_settings_text_length = 1024;

class SettingsItemReader {
public:
    // utf8: the whole file is UTF-8 (is_utf8_text), so its texts are read as UTF-8, not Latin-1.
    explicit SettingsItemReader(const QByteArray& data, bool utf8 = false);

    void integer(Integer& field); // assigns only on success
    // Assigns only on success. A double quote in an unquoted item, or a line break in a
    // quoted one, is left out, as the file could not hold it again; a text longer than
    // max_settings_text_length does not fit its field (6).
    void text(Text& field);
    int error() const { return error_; }
    int items_read() const { return items_read_; }          // items read without a failure
    bool last_item_read() const { return last_item_read_; } // the last call assigned its field
    bool at_end() const { return at_end_; }

private:
    // The next item's characters; false (with error_ set) at the end of the data.
    bool next_item(QByteArray& item, bool& quoted);
    void skip_separators_before_item();
    void skip_separators_after_item();
    void fail(int error);

    QByteArray data_;
    bool utf8_ = false;
    qsizetype pos_ = 0;
    int error_ = 0;
    int items_read_ = 0;
    bool last_item_read_ = false;
    bool at_end_ = false;
};

} // namespace sq
