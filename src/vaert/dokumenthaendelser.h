// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TDokumentHaendelser: what the host announces about its documents, so a window that shows
// something about them follows at once instead of looking again when it is activated.

#include <QObject>
#include <QString>

class TEditor;
// The announcements carry the edit control without its whole class.
Q_DECLARE_OPAQUE_POINTER(TEditor *)

class TDokumentHaendelser : public QObject {
    Q_OBJECT
signals:
    // A document window was made (its text may follow).
    void dokumentAabnet(TEditor *edit);
    // A document window closes for good; it is still among the open documents while this runs.
    void dokumentLukket(TEditor *edit);
    // A document was written to the file fil.
    void dokumentGemt(TEditor *edit, const QString &fil);
};
