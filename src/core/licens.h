// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's licence (GPL-3.0-or-later) and the licences of the parts it ships from
// others, as the about box and --version show them.

#include <QString>

namespace core {

// Copyright line and licence, a few lines.
QString licensKort();
// The parts from others with their licences, one per line.
QString andresDele();
// The whole text of the GNU General Public License, version 3.
QString licensTekst();

} // namespace core
