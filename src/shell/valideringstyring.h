// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TValideringStyring: validation with the W3C checker and the accessibility check. The
// "Kontrol" menu with their two commands, and the window that lists their findings.

#include <QObject>

class Tmainform;
class Tvalideringsform;

class TValideringStyring : public QObject {
    Q_OBJECT
public:
    // Makes the two commands and the "Kontrol" menu (after the menu bar is made).
    explicit TValideringStyring(Tmainform *main);

    Tvalideringsform *valideringsform() const { return m_valideringsform; }
    // The findings window, made on first use, over the lower part of the main window.
    void visValideringsform();
    // At exit: stops the validator's checker process.
    void lukValidering();

private:
    Tmainform *m_main;
    Tvalideringsform *m_valideringsform = nullptr;
};
