// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/widgets.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTimer>
#include <QtTest>

#include <dirent.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

EnterSvar::EnterSvar()
    : m_timer(new QTimer)
{
    // Every 20 ms a visible modal window gets Enter; one that stays open is answered again, and
    // its title recorded again, on each tick.
    m_timer->setInterval(20);
    // The timer has no parent and is the connection's context, so deleting it in the destructor
    // ends the polling.
    QObject::connect(m_timer, &QTimer::timeout, m_timer, [this] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        titler << modal->windowTitle();
        QWidget *fokus = modal->focusWidget() ? modal->focusWidget() : modal;
        QTest::keyClick(fokus, Qt::Key_Return);
    });
    m_timer->start();
}

EnterSvar::~EnterSvar()
{
    delete m_timer;
}

namespace {
// CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH: what lets root list a folder of mode 000.
constexpr quint32 kLaeseCaps = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

bool saetLaeseCaps(bool til)
{
    // Version 3 fills two data words; only the first, capabilities 0 to 31, is changed, and it
    // holds both read capabilities.
    __user_cap_header_struct hdr{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (::syscall(SYS_capget, &hdr, data) != 0)
        return false;
    const quint32 foer = data[0].effective;
    if (til)
        data[0].effective |= data[0].permitted & kLaeseCaps;
    else
        data[0].effective &= ~kLaeseCaps;
    // True only when the effective set really changed and capset succeeded, so the destructor
    // raises again only what was dropped; raising adds only permitted bits.
    if (data[0].effective == foer)
        return false;
    return ::syscall(SYS_capset, &hdr, data) == 0;
}
}

UlaeseligMappe::UlaeseligMappe(const QString &folder)
    : m_folder(folder)
{
    ::chmod(QFile::encodeName(folder).constData(), 0);
    m_capsSaenket = saetLaeseCaps(false);
}

UlaeseligMappe::~UlaeseligMappe()
{
    if (m_capsSaenket)
        saetLaeseCaps(true);
    ::chmod(QFile::encodeName(m_folder).constData(), 0755);
}

bool UlaeseligMappe::ok() const
{
    DIR *d = ::opendir(QFile::encodeName(m_folder).constData());
    if (d)
        ::closedir(d);
    // True when the folder cannot be opened, whatever the reason.
    return !d;
}
