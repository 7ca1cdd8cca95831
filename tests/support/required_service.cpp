/*
 * Ignores case, so TRUE counts; unset or 1 does not.
 */
#include "support/required_service.h"

namespace sq::test {

bool running_in_ci()
{
    return qEnvironmentVariable("CI").compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

} // namespace sq::test
