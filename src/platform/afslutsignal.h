// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TAfslutSignal: the desktop's request to end the program (SIGTERM at logout or from `kill`,
// SIGHUP when its terminal goes, SIGINT from Ctrl+C in it), delivered as a Qt signal in the
// window's thread, where the program can keep its unsaved work before it ends.
//
// The handler only writes a byte to a pipe; everything else happens in the event loop.

#include <QObject>

class QSocketNotifier;

namespace platform {

class TAfslutSignal : public QObject {
    Q_OBJECT
public:
    explicit TAfslutSignal(QObject *parent = nullptr);
    ~TAfslutSignal() override;   // the signals get their default handling back

    // Whether the handlers could be installed.
    bool aktiv() const { return m_notifier != nullptr; }

signals:
    void afslut(int signalnummer);

private:
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace platform
