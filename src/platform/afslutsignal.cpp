// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/afslutsignal.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

int s_pipe[2] = {-1, -1};
constexpr int kSignaler[] = {SIGTERM, SIGHUP, SIGINT};

// Runs in signal context, so it only calls write. errno is saved and restored so the interrupted
// code sees it unchanged, and the number travels as one byte.
extern "C" void vedSignal(int nummer)
{
    const int gemtErrno = errno;
    const unsigned char b = static_cast<unsigned char>(nummer);
    [[maybe_unused]] const ssize_t n = ::write(s_pipe[1], &b, 1);
    errno = gemtErrno;
}

} // namespace

TAfslutSignal::TAfslutSignal(QObject *parent) : QObject(parent)
{
    // Only one instance installs the handlers; a second one finds the pipe open and leaves
    // m_notifier null. O_NONBLOCK means a full pipe drops the byte instead of blocking the
    // handler, and it lets the read loop end once the pipe is empty.
    if (s_pipe[0] >= 0 || ::pipe2(s_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_notifier = new QSocketNotifier(s_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        unsigned char b = 0;
        // Drains every byte that is waiting, emitting one afslut per signal received.
        while (::read(s_pipe[0], &b, 1) == 1)
            emit afslut(b);
    });
    struct sigaction sa = {};
    sa.sa_handler = vedSignal;
    sigemptyset(&sa.sa_mask);
    // SA_RESTART resumes system calls that a signal interrupts, instead of failing them with
    // EINTR.
    sa.sa_flags = SA_RESTART;
    for (int s : kSignaler)
        ::sigaction(s, &sa, nullptr);
}

TAfslutSignal::~TAfslutSignal()
{
    if (!m_notifier)
        return;
    for (int s : kSignaler)
        std::signal(s, SIG_DFL);
    delete m_notifier;
    ::close(s_pipe[0]);
    ::close(s_pipe[1]);
    // Reset to -1 so that a later instance can open a new pipe.
    s_pipe[0] = s_pipe[1] = -1;
}

} // namespace platform
