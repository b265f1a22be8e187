// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/vaerktoejsknap.h"

#include <QIcon>
#include <QToolButton>

namespace platform {

QToolButton *vaerktoejsknap(const char *navn, const QString &hint, const char *ikon)
{
    auto *b = new QToolButton;
    b->setObjectName(QString::fromLatin1(navn));
    b->setToolTip(hint);
    b->setStatusTip(hint);
    // An empty ikon string skips the theme lookup and leaves the button without an icon; navn and
    // ikon must be non-null C strings.
    if (*ikon)
        b->setIcon(QIcon::fromTheme(QString::fromLatin1(ikon)));
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace platform
