// SPDX-License-Identifier: GPL-3.0-or-later
#include "ftp/ftpform.h"

#include "core/inputfilters.h"
#include "core/programfolder.h"
#include "platform/infobox.h"
#include "platform/papirkurv.h"
#include "platform/vinduesplads.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <functional>

namespace {

// Shared setup for the connection's text fields: an object name and a minimum width of 200 pixels.
QLineEdit *felt(const char *name)
{
    auto *e = new QLineEdit;
    e->setObjectName(QString::fromLatin1(name));
    e->setMinimumWidth(200);
    return e;
}

} // namespace

TftpForm::TftpForm(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TftpForm"));
    setWindowTitle(QStringLiteral("FTP egenskaber"));
    setModal(true);
    // Both paths sit under the program's option folder. ftpDir ends in a slash because
    // forbindelsesFil() appends names to it directly.
    optfil = core::ProgramFolder::optDir() + QStringLiteral("ftpegenskaber.txt");
    ftpDir = core::ProgramFolder::optDir() + QStringLiteral("ftpmappe/");

    // The order matters. lavLayout() needs the widgets the earlier calls make, and it creates the
    // protocol buttons and m_form that setForbindelse() and visCert() use, so loading settings
    // must come after it.
    lavFelter();
    lavCertifikat();
    lavKnapper();
    lavListe();
    lavLayout();

    // Esc prepares a new connection instead of closing the window.
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, &TftpForm::nyKnapClick);

    // Saved settings restore both the fields and the window position. Without them, the fields
    // take a default Forbindelse.
    if (const auto e = ftp::hentEgenskaber(optfil)) {
        setForbindelse(e->f);
        platform::flytVindue(this, e->left, e->top);
    } else {
        setForbindelse({});
    }
    fyldListe();
}

// The connection's fields; a changed server forgets the trusted certificate.
void TftpForm::lavFelter()
{
    hostEdit = felt("hostEdit");
    portEdit = felt("portEdit");
    usernameEdit = felt("usernameEdit");
    passwordEdit = felt("passwordEdit");
    changedirEdit = felt("changedirEdit");
    // Keeps only ASCII digits, so pasting "2a1" leaves "21" with the cursor at the end; digits
    // from other scripts are dropped too. Writing back with setText() does not emit textEdited, so
    // the handler does not run again.
    connect(portEdit, &QLineEdit::textEdited, this, [this](const QString &t) {
        QString digits;
        for (const QChar c : t)
            if (c.isDigit() && c.unicode() < 0x80)
                digits += c;
        if (digits != t) {
            portEdit->setText(digits);
            portEdit->setCursorPosition(int(digits.size()));
        }
    });
    passwordCheck = new QCheckBox(QStringLiteral("Gem også password"));
    passwordCheck->setObjectName(QStringLiteral("passwordCheck"));
    // A trusted certificate belongs to the server it came from.
    connect(hostEdit, &QLineEdit::textEdited, this, [this] { setCertPin({}); });
    // textEdited fires only for the user's edits, not for setText(), so setForbindelse() loading a
    // connection keeps its pin.
    connect(portEdit, &QLineEdit::textEdited, this, [this] { setCertPin({}); });
}

// The protocol choice, one radio button each.
void TftpForm::lavProtokoller(QHBoxLayout *protokoller)
{
    protokolGruppe = new QButtonGroup(this);
    const struct {
        ftp::Protokol p;
        const char *name, *text, *hint;
    } valg[] = {
        {ftp::Protokol::Ftp, "protokolFtp", "FTP", "Almindelig FTP uden kryptering"},
        {ftp::Protokol::Ftps, "protokolFtps", "FTPS", "FTP med kryptering (TLS)"},
        {ftp::Protokol::Sftp, "protokolSftp", "SFTP",
         "Filoverførsel over SSH. Har du en SSH-nøgle (~/.ssh/id_ed25519, id_ecdsa eller id_rsa), "
         "logger den ind, og passwordet er nøglens adgangskode; uden nøgle logger passwordet ind."},
    };
    for (const auto &v : valg) {
        auto *b = new QRadioButton(QString::fromUtf8(v.text));
        b->setObjectName(QString::fromLatin1(v.name));
        b->setToolTip(QString::fromUtf8(v.hint));
        // The button id is the enum's value, which forbindelse() and setForbindelse() convert back
        // and forth directly.
        protokolGruppe->addButton(b, int(v.p));
        protokoller->addWidget(b);
    }
    protokoller->addStretch();
    // idClicked fires only on a user click, so setForbindelse() checking a button does not touch
    // the port.
    connect(protokolGruppe, &QButtonGroup::idClicked, this, &TftpForm::protokolValgt);
}

// The trusted certificate's row.
void TftpForm::lavCertifikat()
{
    certLabel = new QLabel;
    certLabel->setObjectName(QStringLiteral("certLabel"));
    certLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    glemCertKnap = new QPushButton(QStringLiteral("Glem"));
    glemCertKnap->setObjectName(QStringLiteral("glemCertKnap"));
    glemCertKnap->setToolTip(QStringLiteral("Stol ikke længere på serverens eget certifikat"));
    // With auto-default off, Enter still goes to "Anvend" even while this button has focus.
    glemCertKnap->setAutoDefault(false);
    connect(glemCertKnap, &QPushButton::clicked, this, [this] { setCertPin({}); });
    auto *cert = new QHBoxLayout;
    cert->addWidget(certLabel, 1);
    cert->addWidget(glemCertKnap);
    // The row is wrapped in its own widget so that visCert() can hide the whole form row through
    // it.
    m_certRaekke = new QWidget;
    m_certRaekke->setLayout(cert);
    cert->setContentsMargins(0, 0, 0, 0);
}

void TftpForm::lavKnapper()
{
    auto knap = [](const char *name, const QString &text, const QString &hint = {}) {
        auto *b = new QPushButton(text);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(hint);
        // Every button made here drops auto-default, so only anvendKnap, made default below,
        // answers Enter.
        b->setAutoDefault(false);
        return b;
    };
    anvendKnap = knap("anvendKnap", QStringLiteral("Anvend"));
    anvendKnap->setDefault(true);
    lukKnap = knap("lukKnap", QStringLiteral("Luk"));
    gemKnap = knap("gemKnap", QStringLiteral("Gem"), QStringLiteral("Gem aktuelle forbindelse"));
    nyKnap = knap("nyKnap", QStringLiteral("Ny"), QStringLiteral("Klargør til ny forbindelse"));
    sletKnap = knap("sletKnap", QStringLiteral("Slet"), QStringLiteral("Slet valgte forbindelse"));
    connect(anvendKnap, &QPushButton::clicked, this, &TftpForm::accept);
    connect(lukKnap, &QPushButton::clicked, this, &TftpForm::reject);
    connect(gemKnap, &QPushButton::clicked, this, &TftpForm::gemKnapClick);
    connect(nyKnap, &QPushButton::clicked, this, &TftpForm::nyKnapClick);
    connect(sletKnap, &QPushButton::clicked, this, &TftpForm::sletKnapClick);
}

// The saved connections and the name to save under.
void TftpForm::lavListe()
{
    filListe = new QListWidget;
    filListe->setObjectName(QStringLiteral("filListe"));
    // A single click loads the connection into the fields. A double click loads it and then calls
    // accept(), which still refuses settings that fail kontrolFejl().
    connect(filListe, &QListWidget::itemClicked, this, [this](QListWidgetItem *it) { listeKlik(it->text()); });
    connect(filListe, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *it) {
        listeKlik(it->text());
        accept();
    });
    filnavnEdit = felt("filnavnEdit");
}

void TftpForm::lavLayout()
{
    auto *protokoller = new QHBoxLayout;
    lavProtokoller(protokoller);
    auto *form = m_form = new QFormLayout;
    form->addRow(QStringLiteral("Host"), hostEdit);
    form->addRow(QStringLiteral("Port"), portEdit);
    form->addRow(QStringLiteral("Brugernavn"), usernameEdit);
    form->addRow(QStringLiteral("Password"), passwordEdit);
    form->addRow(QStringLiteral("Mappe"), changedirEdit);
    form->addRow(QString(), passwordCheck);
    form->addRow(QStringLiteral("Protokol"), protokoller);
    form->addRow(QStringLiteral("Certifikat"), m_certRaekke);

    auto *gemte = new QGroupBox(QStringLiteral("Eksisterende forbindelser"));
    auto *gl = new QVBoxLayout(gemte);
    gl->addWidget(filListe);
    auto *gemSom = new QHBoxLayout;
    gemSom->addWidget(new QLabel(QStringLiteral("Gem som")));
    gemSom->addWidget(filnavnEdit);
    gl->addLayout(gemSom);
    auto *gk = new QHBoxLayout;
    gk->addWidget(gemKnap);
    gk->addWidget(nyKnap);
    gk->addWidget(sletKnap);
    gl->addLayout(gk);

    auto *top = new QHBoxLayout;
    top->addLayout(form);
    top->addWidget(gemte);
    auto *bund = new QHBoxLayout;
    bund->addStretch();
    bund->addWidget(anvendKnap);
    bund->addWidget(lukKnap);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(bund);
    // With a fixed size constraint the window takes its layout's size, so hiding the certificate
    // row shrinks it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

ftp::Forbindelse TftpForm::forbindelse() const
{
    ftp::Forbindelse f;
    // Only the host is trimmed here; stolPaa() trims ports itself when it compares them.
    f.host = hostEdit->text().trimmed();
    f.port = portEdit->text();
    f.bruger = usernameEdit->text();
    f.password = passwordEdit->text();
    f.mappe = changedirEdit->text();
    f.gemPassword = passwordCheck->isChecked();
    // When no button is checked (−1), the protocol falls back to id 0.
    f.protokol = ftp::Protokol(qMax(0, protokolGruppe->checkedId()));
    f.certPin = m_certPin;
    return f;
}

void TftpForm::setForbindelse(const ftp::Forbindelse &f)
{
    hostEdit->setText(f.host);
    portEdit->setText(f.port);
    usernameEdit->setText(f.bruger);
    passwordEdit->setText(f.password);
    changedirEdit->setText(f.mappe);
    passwordCheck->setChecked(f.gemPassword);
    protokolGruppe->button(int(f.protokol))->setChecked(true);
    // setCertPin() comes last because its visCert() call reads the protocol button just checked.
    setCertPin(f.certPin);
}

void TftpForm::setCertPin(const QString &pin)
{
    // An invalid pin is stored as empty, which hides the certificate row.
    m_certPin = ftp::erGyldigPin(pin) ? pin : QString();
    // The whole key would stretch the window; its start tells keys apart, the hint has it all.
    certLabel->setText(QStringLiteral("Betroet nøgle: %1…").arg(m_certPin.left(24)));
    certLabel->setToolTip(m_certPin);
    visCert();
}

void TftpForm::protokolValgt(int id)
{
    // The usual port follows the protocol unless the user chose another one.
    const bool sftp = ftp::Protokol(id) == ftp::Protokol::Sftp;
    // Only a port still equal to the other family's standard port is replaced. Moving to SFTP
    // replaces standardPort(Ftp); moving to FTP or FTPS replaces standardPort(Sftp); any other
    // port the user typed stays.
    if (portEdit->text() == ftp::standardPort(sftp ? ftp::Protokol::Ftp : ftp::Protokol::Sftp))
        portEdit->setText(ftp::standardPort(ftp::Protokol(id)));
    visCert();
}

void TftpForm::visCert()
{
    // The row shows only when there is a pin and FTPS is checked. A pin kept under another
    // protocol stays stored but hidden.
    m_form->setRowVisible(m_certRaekke, !m_certPin.isEmpty() && protokolGruppe->checkedId() == int(ftp::Protokol::Ftps));
}

bool TftpForm::stolPaa(const ftp::Tillid &t, ftp::Opgave &opgave)
{
    // An SSH host key goes to known_hosts and needs nothing from the fields. If it cannot be
    // written, that is reported and the trust is refused.
    if (t.slags == ftp::Tillid::Vaertsnoegle) {
        if (const core::Result r = ftp::gemKendtVaert(t.noegle); !r.ok) {
            platform::errorBox(this, QStringLiteral("Værtsnøglen kunne ikke gemmes i %1.\r%2").arg(ftp::knownHostsSti(), r.error));
            return false;
        }
        return true;
    }
    // Anything else must be a certificate with a valid pin. The pin goes into the job even when
    // the fields name another server.
    if (t.slags != ftp::Tillid::Certifikat || !ftp::erGyldigPin(t.noegle))
        return false;
    opgave.f.certPin = t.noegle;
    // The settings in force keep the key when they still name that server, and so does the
    // saved connection they were loaded from.
    const ftp::Forbindelse nu = forbindelse();
    auto sammeServer = [&](const ftp::Forbindelse &f) {
        return f.host == opgave.f.host && f.port.trimmed() == opgave.f.port.trimmed() && f.protokol == ftp::Protokol::Ftps;
    };
    // When the fields now name another server, the pin serves this job only and nothing is saved.
    if (!sammeServer(nu))
        return true;
    setCertPin(t.noegle);
    // Writes the fields, which now hold the pin, to the settings file.
    GemOpt();
    const QString name = filnavnEdit->text().trimmed();
    const QString path = forbindelsesFil(name);
    // The saved connection is changed only when the "Gem som" name is valid, its file exists and
    // it names the same FTPS server. Its other values stay as saved.
    if (ftp::erGyldigtNavn(name) && QFileInfo(path).isFile()) {
        if (auto gemt = ftp::hentForbindelse(path); gemt && sammeServer(*gemt)) {
            gemt->certPin = t.noegle;
            if (const core::Result r = ftp::gemForbindelse(path, *gemt); !r.ok)
                platform::errorBox(this, QStringLiteral("Forbindelsen kunne ikke gemmes i %1.\r%2").arg(path, r.error));
        }
    }
    return true;
}

bool TftpForm::GemOpt()
{
    ftp::Egenskaber e;
    // The window position is saved with the connection, and the constructor restores it.
    e.top = pos().y();
    e.left = pos().x();
    e.f = forbindelse();
    if (const core::Result r = ftp::gemEgenskaber(optfil, e); !r.ok) {
        platform::errorBox(this, QStringLiteral("FTP-indstillingerne kunne ikke gemmes i %1.\r%2").arg(optfil, r.error));
        return false;
    }
    return true;
}

void TftpForm::fyldListe()
{
    filListe->clear();
    // The list is rebuilt from ftpDir each time, so after a save or a delete it shows what is on
    // disk.
    filListe->addItems(ftp::forbindelser(ftpDir));
}

QString TftpForm::forbindelsesFil(const QString &name) const
{
    // The name is joined unchanged, so callers check erGyldigtNavn() before reading or writing
    // this path.
    return ftpDir + name + QStringLiteral(".txt");
}

void TftpForm::listeKlik(const QString &name)
{
    // The name goes into "Gem som" first, even when loading then fails.
    filnavnEdit->setText(name);
    const QString path = forbindelsesFil(name);
    if (!ftp::erGyldigtNavn(name) || !QFileInfo(path).isFile()) {
        platform::infoBox(this, QStringLiteral("Filen blev ikke fundet."));
        return;
    }
    // An empty result is reported as an incomplete file and leaves the fields unchanged.
    const auto f = ftp::hentForbindelse(path);
    if (!f) {
        platform::errorBox(this, QStringLiteral("Forbindelsen %1 kan ikke læses.\rFilen %2 er ufuldstændig.").arg(name, path));
        return;
    }
    // A password from the secret store could hold what a file line cannot.
    if (const QString k = ftp::styretegnFejl(*f); !k.isEmpty()) {
        platform::errorBox(this, QStringLiteral("Forbindelsen %1 kan ikke bruges.\r%2").arg(name, k));
        return;
    }
    setForbindelse(*f);
}

void TftpForm::gemKnapClick()
{
    const QString name = filnavnEdit->text().trimmed();
    // The checks run in order: missing name, unusable name, unusable settings, then the overwrite
    // question.
    if (name.isEmpty()) {
        platform::infoBox(this, QStringLiteral("Der mangler et filnavn."));
        return;
    }
    if (!ftp::erGyldigtNavn(name)) {
        platform::infoBox(this, QStringLiteral("Navnet kan ikke bruges som filnavn:\r%1\rDet må ikke indeholde / eller \\ eller .. eller begynde med et punktum.").arg(name));
        return;
    }
    if (const QString k = ftp::kontrolFejl(forbindelse()); !k.isEmpty()) {
        platform::infoBox(this, k);
        return;
    }
    const QString path = forbindelsesFil(name);
    // An existing file is overwritten only after "Ja". Without spoergJa the answer counts as "Nej"
    // and nothing is saved.
    if (QFileInfo::exists(path)
        && !(spoergJa && spoergJa(QStringLiteral("Design: ") + name + QStringLiteral("\rFilen eksisterer allerede.\rSkal den overskrives?"))))
        return;
    // mkpath creates the folder on the first save and does nothing once it exists.
    QDir().mkpath(ftpDir);
    if (const core::Result r = ftp::gemForbindelse(path, forbindelse()); !r.ok) {
        platform::errorBox(this, QStringLiteral("Forbindelsen kunne ikke gemmes i %1.\r%2").arg(path, r.error));
        return;
    }
    fyldListe();
}

void TftpForm::nyKnapClick()
{
    // The protocol and the "Gem også password" choice survive. Every other field, the pin and the
    // name are reset, and the port becomes the protocol's standard one.
    const bool gem = passwordCheck->isChecked();
    ftp::Forbindelse f;
    f.protokol = ftp::Protokol(qMax(0, protokolGruppe->checkedId()));
    f.port = ftp::standardPort(f.protokol);
    setForbindelse(f);
    passwordCheck->setChecked(gem);
    filnavnEdit->clear();
}

void TftpForm::sletKnapClick()
{
    const QString name = filnavnEdit->text().trimmed();
    if (name.isEmpty()) {
        platform::infoBox(this, QStringLiteral("Der mangler et forbindelsesnavn."));
        return;
    }
    const QString path = forbindelsesFil(name);
    if (ftp::erGyldigtNavn(name) && QFileInfo(path).isFile()) {
        // Nothing is deleted without "Ja"; a missing spoergJa counts as "Nej".
        if (!(spoergJa && spoergJa(QStringLiteral("Skal forbindelsen: \r") + name + QStringLiteral("\rslettes til papirkurven?"))))
            return;
        if (QString grund; !platform::tilPapirkurv(path, &grund)) {
            platform::errorBox(this, QStringLiteral("Forbindelsen %1 kunne ikke flyttes til papirkurven.\r%2").arg(name, grund));
            return;
        }
        // The stored password is removed only after the file has moved, so a failed move leaves
        // both in place.
        ftp::sletPassword(path);
        filnavnEdit->clear();
    } else {
        platform::infoBox(this, QStringLiteral("Filen blev ikke fundet."));
    }
    // Both a deletion and a missing file end with reset fields and a fresh list. Answering "Nej"
    // or a failed move returns before this point.
    nyKnapClick();
    fyldListe();
}

void TftpForm::accept()
{
    // A connection that cannot work is refused here, not at the connect.
    if (const QString k = ftp::kontrolFejl(forbindelse()); !k.isEmpty()) {
        platform::infoBox(this, k);
        return;
    }
    QDialog::accept();
}

void TftpForm::reject()
{
    // Closing this way saves nothing; the fields and files stay as they were.
    QDialog::reject();
}
