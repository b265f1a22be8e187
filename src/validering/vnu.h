// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Validation with the W3C's Nu HTML Checker (vnu.jar, run on Java): its answer read into
// findings with Danish messages, and TValidator, which keeps one checker warm on a loopback
// port from the first validation to the end of the run. The checker is told to fetch
// nothing: a page goes to it in the request, and it never reads an address.
//
// The port is open to every process on the machine, browsers and their pages too. So the
// checker is started through our own starter (vnustarter.java): it answers only requests
// that carry a key made anew for each checker, and never with a header that lets a page
// read an answer. The key reaches the checker in its environment, which only this user can
// read.

#include "core/result.h"
#include "validering/fund.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QNetworkAccessManager;
class QNetworkReply;
class QProcess;

namespace validering {

// Danish texts for the checker's messages, from a table of lines "KEY<TAB>DANISH". A key is
// the English message with each text in curly quotes (“…”) put as {1}, {2} … in order; a
// key ending in {*} matches any rest of a message, which {*} in the Danish text puts back.
class Oversaetter {
public:
    // Reads the table (lines starting with "#" are notes); false when it cannot be read.
    bool laes(const QString &fil);
    void tilfoej(const QString &noegle, const QString &dansk);
    // The Danish text of message, or message itself when the table has none for it.
    QString oversaet(const QString &message) const;
    // message's key, and its quoted texts (with their quotes) in dele.
    static QString noegle(const QString &message, QStringList *dele);
    qsizetype antal() const { return m_tekster.size() + m_resten.size(); }

private:
    QHash<QString, QString> m_tekster;
    QList<std::pair<QString, QString>> m_resten;   // keys ending in {*}, without it
};

// The findings in the checker's JSON answer, added to fund; fails with a Danish reason when the
// answer cannot be read.
core::Result laesVnuSvar(const QByteArray &json, const Oversaetter &oversaetter, QList<Fund> *fund);

// The Java program (TAVLEVIRKE_JAVA, else java on the PATH); empty when there is none.
QString javaProgram();
// The checker's jar (TAVLEVIRKE_VNU, else beside the installed program, else the one the
// build fetched); empty when there is none.
QString vnuJar();
// The source of our starter for the checker (beside the installed jar, else in the source
// tree); empty when it is missing.
QString vnuStarter();

class TValidator : public QObject {
    Q_OBJECT
public:
    explicit TValidator(QObject *parent = nullptr);
    ~TValidator() override;   // stops the checker

    // The largest page validated, in UTF-8 bytes: the checker needs about a second a
    // megabyte and a page above this would keep the user waiting for minutes.
    static constexpr qsizetype kMaksStoerrelse = 4 * 1024 * 1024;

    // Validates html, bytes in the encoding tegnsaet names; answers with faerdig or fejlet,
    // never both, once. A run in progress is dropped first. The first run starts the checker.
    void valider(const QByteArray &html, const QString &tegnsaet = QStringLiteral("utf-8"));
    void stop();                    // drops the run in progress; the checker stays warm
    bool koerer() const { return m_koerer; }
    bool checkerKoerer() const;     // the checker process is running
    void afslut();                  // stops the checker process
    quint16 port() const { return m_port; }   // where the checker listens (on 127.0.0.1)
    // What every request to the checker carries in its X-Tavlevirke-Noegle header.
    QByteArray noegle() const { return m_noegle; }

signals:
    void status(const QString &tekst);
    void faerdig(const QList<validering::Fund> &fund);
    void fejlet(const QString &besked);

private:
    core::Result startChecker();
    void send();
    void svarKom();
    void slut(const QString &fejl, const QList<Fund> &fund = {});

    QProcess *m_proces = nullptr;
    QByteArray m_udskrift;           // the checker's output until it is ready
    quint16 m_port = 0;
    QByteArray m_noegle;             // this checker's key
    bool m_klar = false;
    bool m_koerer = false;
    QByteArray m_side;               // the page waiting for the checker
    QString m_tegnsaet;              // its encoding, for the request's Content-Type
    QNetworkAccessManager *m_net = nullptr;
    QPointer<QNetworkReply> m_svar;
    QTimer m_startTid;
    Oversaetter m_oversaetter;
    bool m_oversaetterLaest = false;
    int m_koersel = 0;               // numbers the runs, so a dropped run's answer is ignored
};

} // namespace validering
