// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TGendanStyring: recovery of unsaved work. Each modified document keeps a copy under Gendan/
// while it is modified; a run that did not end normally has its copies offered back at the
// next start. A copy that cannot be written is said in the status bar each time, and in a
// message the first time in a run.

#include <QObject>
#include <QString>

class Tmainform;
class Twinform;
namespace gendan {
class TGendanLager;
struct GendanPost;
}

class TGendanStyring : public QObject {
    Q_OBJECT
public:
    explicit TGendanStyring(Tmainform *main);

    gendan::TGendanLager *lager() const { return m_lager; }
    // A new document window gets its guard, which keeps the copy while it is modified.
    void startVagt(Twinform *w);
    // At start-up: offers the texts an earlier run left behind.
    void tilbyd();
    // Opens a left-behind text as a modified document with its own name and encoding.
    Twinform *gendanDokument(const gendan::GendanPost &post);
    // The text a window being made shows instead of its file's (while restoring).
    const QString *gendannetTekst() const { return m_gendannetTekst; }

private:
    void skrivFejl(const QString &besked);

    Tmainform *m_main;
    gendan::TGendanLager *m_lager;
    const QString *m_gendannetTekst = nullptr;
    bool m_fejlVist = false;
};
