#pragma once
// Reads the items of the settings file one after another, wherever its lines break. The
// first failure is kept and every later read does nothing, so fields read before it keep
// their new values and the others their old ones.

#include "core/value_types.h"

#include <QByteArray>

namespace sq {

class SettingsItemReader {
public:
    explicit SettingsItemReader(const QByteArray& data);

    void integer(Integer& field); // assigns only on success
    void text(Text& field);       // assigns only on success
    int error() const { return error_; }

private:
    // The next item's characters; false (with error_ set) at the end of the data.
    bool next_item(QByteArray& item, bool& quoted);
    void skip_separators_before_item();
    void skip_separators_after_item();

    QByteArray data_;
    qsizetype pos_ = 0;
    int error_ = 0;
};

} // namespace sq
