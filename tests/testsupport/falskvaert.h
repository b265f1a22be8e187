// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small stand-in for the main window, for testing a window alone: it hosts the edit
// controls it is given, the first being the active one, hands out the tag component it is
// given, answers questions with `svar` and records what is asked of it.

#include "vaert/dokumentvaert.h"
#include "editor/editor.h"

#include <QWidget>

#include <functional>

class FalskVaert : public TDokumentVaert {
public:
    QList<TEditor *> dokumenter;
    QStringList hints;         // the status texts, in order
    QStringList spoergsmaal;   // the questions asked
    QStringList aabnet;        // the files asked to open
    bool svar = false;         // the answer to every question
    std::function<void()> vedAabning;   // runs as each file is opened
    QWidget *vindue = nullptr;
    Tinfotag *taginf = nullptr;
    int winInfoKald = 0;
    std::optional<GemteBytes> gemte;   // what saving the active document would write
    std::optional<GemteBytes> gemteBytes(const TEditor *) const override { return gemte; }
    QWidget *vaertsvindue() override { return vindue; }
    Tinfotag *tagKomponent() override { return taginf; }
    TEditor *aktivEditor() const override { return dokumenter.value(0); }
    void winInfo() override { ++winInfoKald; }
    void visInfo(const QString &hint) override { hints << hint; }
    QString info() const { return hints.isEmpty() ? QString() : hints.last(); }   // the last status text
    void HelpInfo(const QString &, const QString &) override {}
    TEditor *nytDokument(const QString &, const QString &) override { return nullptr; }
    void dokumentKommando(QAction *) override {}
    QString cssEgenskabsliste() const override { return {}; }
    bool spoergJa(const QString &question, QWidget *) override
    {
        spoergsmaal << question;
        return svar;
    }
    QList<Dokument> aabneDokumenter() const override
    {
        QList<Dokument> list;
        for (int i = 0; i < dokumenter.size(); ++i)
            list.append({dokumenter[i], {}, QStringLiteral("Dokument%1").arg(i + 1)});
        return list;
    }
    TEditor *aabnFil(const QString &path, const QString &) override
    {
        aabnet << path;
        if (vedAabning)
            vedAabning();
        return aktivEditor();
    }
    TEditor *visDokument(const QString &capNavn) override
    {
        for (int i = 0; i < dokumenter.size(); ++i)
            if (capNavn == QStringLiteral("Dokument%1").arg(i + 1)) {
                dokumenter.move(i, 0);
                return dokumenter[0];
            }
        return nullptr;
    }
};
