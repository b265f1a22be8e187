// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small stand-in for the main window, for testing a window alone: it hosts the edit
// controls it is given, the first being the active one, hands out the tag component it is
// given and counts what is asked of it.

#include "vaert/dokumentvaert.h"
#include "editor/editor.h"

#include <QWidget>

class FalskVaert : public TDokumentVaert {
public:
    QList<TEditor *> dokumenter;
    QStringList hints;
    QWidget *vindue = nullptr;
    Tinfotag *taginf = nullptr;
    int winInfoKald = 0;
    QWidget *vaertsvindue() override { return vindue; }
    Tinfotag *tagKomponent() override { return taginf; }
    TEditor *aktivEditor() const override { return dokumenter.value(0); }
    void winInfo() override { ++winInfoKald; }
    void visInfo(const QString &hint) override { hints << hint; }
    void HelpInfo(const QString &, const QString &) override {}
    TEditor *nytDokument(const QString &, const QString &) override { return nullptr; }
    void dokumentKommando(QAction *) override {}
    QString cssEgenskabsliste() const override { return {}; }
    bool spoergJa(const QString &, QWidget *) override { return false; }
    QList<Dokument> aabneDokumenter() const override
    {
        QList<Dokument> list;
        for (int i = 0; i < dokumenter.size(); ++i)
            list.append({dokumenter[i], {}, QStringLiteral("Dokument%1").arg(i + 1)});
        return list;
    }
    TEditor *aabnFil(const QString &, const QString &) override { return nullptr; }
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
