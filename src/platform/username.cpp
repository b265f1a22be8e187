// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/username.h"

#include <pwd.h>
#include <unistd.h>

namespace platform {

QString userName()
{
    const passwd *pw = getpwuid(getuid());
    // No password entry, or one without a name, gives the empty result.
    if (!pw || !pw->pw_name)
        return {};
    return QString::fromLocal8Bit(pw->pw_name).left(254);
}

}
