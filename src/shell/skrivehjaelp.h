// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TSkrivehjaelp: the helps while writing, on every document's edit control: completion as you
// type, the matching tag (Ctrl+Alt+M), Emmet on Tab, renaming both tags of a pair, and the
// spelling check. The settings dialog switches them on and off.

#include <QObject>

class TEditor;
class TEmmet;
class TFuldfoerer;
class Tmainform;
class TOmdoebPar;
class TPartnerTag;
class TStavekontrol;

class TSkrivehjaelp : public QObject {
    Q_OBJECT
public:
    // Makes the helps and the command "Gå til modsvarende kode" in the "Søg" menu.
    explicit TSkrivehjaelp(Tmainform *main);

    // The helps hear an edit control; once per control, however often it is activated.
    void tilknyt(TEditor *edit);
    void setFuldfoerelse(bool on);
    void setSkrivehjaelp(bool emmet, bool omdoebPar, bool stavning);
    TFuldfoerer *fuldfoerer() const { return m_fuldfoerer; }
    TStavekontrol *stavekontrol() const { return m_stavekontrol; }
    void AmatchTagExecute();

private:
    Tmainform *m_main;
    TFuldfoerer *m_fuldfoerer;
    TPartnerTag *m_partnerTag;
    TOmdoebPar *m_omdoebPar;
    TEmmet *m_emmet;
    TStavekontrol *m_stavekontrol;
};
