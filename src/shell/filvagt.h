// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TFilVagt: watches the open documents' files for changes by other programs. An unmodified
// document reads its file again; a modified one asks whether to read it again or keep the
// text; a deleted file is reported and its document stays, modified.

#include "shell/spmform.h"

#include <QObject>
#include <QStringList>

#include <functional>

class QFileSystemWatcher;
class QTimer;
class Tmainform;
class Twinform;

class TFilVagt : public QObject {
    Q_OBJECT
public:
    // gemIgen writes a document to its own file at once ("Gem alligevel").
    TFilVagt(Tmainform *main, std::function<void(Twinform *)> gemIgen);

    // A document's file changed on disk, or may have (a watcher's signal, the program coming
    // forward): an unmodified document reads it again, a modified one asks.
    void tjekFilUdefra(Twinform *win);
    // The watched files follow the open documents' names.
    void opdaterOvervaagning();
    // Asked just before a document is written: false when it must not be (the user chose
    // not to overwrite another program's version, or the text was read again).
    bool maaOverskrive(Twinform *win);

private:
    // The question about a file another program changed while the document is modified.
    Tspmform::Svar spoergOmAendretFil(Twinform *win);
    void filVagtSignal(const QString &path);
    void tjekAendredeFiler();

    Tmainform *m_main;
    std::function<void(Twinform *)> m_gemIgen;
    QFileSystemWatcher *m_filVagt = nullptr;
    QTimer *m_filVagtTimer = nullptr;   // gathers a burst of signals into one check
    QStringList m_aendredeFiler;
    bool m_tjekkerFil = false;
};
