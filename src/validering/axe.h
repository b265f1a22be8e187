// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The accessibility check: axe-core, with its Danish texts, run inside the live preview's
// engine on the page as the preview shows it (its own style sheets and pictures, under the
// preview's rules: local files from the page's folder only, no network unless the user
// allowed it for the page). Each finding names the WCAG success criteria it breaks.

#include "core/result.h"
#include "validering/fund.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>

class TVisningsrude;

namespace validering {

// The Danish names of the WCAG success criteria, from lines "1.1.1<TAB>name<TAB>level".
class Kriterier {
public:
    bool laes(const QString &fil);
    // "wcag111" → "1.1.1 Ikke-tekstbaseret indhold"; empty for a tag that names no criterion
    // ("wcag2a", "best-practice").
    QString navn(const QString &tag) const;

private:
    QHash<QString, QString> m_navne;   // "1.1.1" → name
};

// The script that starts axe-core (its source and its Danish texts as given) on the page in
// the world it runs in; the answer, a JSON text, appears in axeSvarUdtryk: first the
// findings of the quick rules, then, after axeVidereUdtryk, all of them.
QString axeStartScript(const QString &axeKilde, const QString &danskeTekster);
// Starts the second round (the rules that measure the page) after the first one's answer.
QString axeVidereUdtryk();
// An expression whose value is the answer once a round is done, else null.
QString axeSvarUdtryk();

// The findings in the answer, added to fund; fails with a Danish reason when it cannot be read
// or tells of a failure. faerdig: whether the answer is the whole one.
core::Result laesAxeSvar(const QString &json, const Kriterier &kriterier, QList<Fund> *fund, bool *faerdig = nullptr);

class TTilgaengelighed : public QObject {
    Q_OBJECT
public:
    explicit TTilgaengelighed(QObject *parent = nullptr);

    // Checks the page the preview pane shows, after bringing it up to the text of its
    // document; answers with faerdig or fejlet, once. The pane must be shown.
    void kontroller(TVisningsrude *rude);
    void stop();
    bool koerer() const { return m_koerer; }

signals:
    void status(const QString &tekst);
    // The findings of the quick rules, while the rules that measure the page still run.
    void delvis(const QList<validering::Fund> &fund);
    void faerdig(const QList<validering::Fund> &fund);
    void fejlet(const QString &besked);

private:
    void start();
    void spoerg();
    void slut(const QString &fejl, const QList<Fund> &fund = {});

    QPointer<TVisningsrude> m_rude;
    QMetaObject::Connection m_vist;
    bool m_koerer = false;
    bool m_venterPaaSide = false;
    int m_forsoeg = 0;         // runs begun because the page changed under the check
    int m_koersel = 0;
    QTimer m_spoerg, m_frist;
    QString m_script;          // axe-core and its Danish texts, read once
    QString m_delvis;          // the partial answer last reported
    Kriterier m_kriterier;
};

} // namespace validering
