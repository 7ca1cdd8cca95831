#pragma once
// How a test sets the settings up: the store's record taken, changed and put back whole, as
// the file's reader puts it in, so nothing is marked to be written.

#include "core/settings_store.h"

namespace sq::test {

template <typename Change> void change_settings(Change change)
{
    Settings values = settings_store().values();
    change(values);
    settings_store().replace_values(values);
}

} // namespace sq::test
