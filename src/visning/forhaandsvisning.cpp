// SPDX-License-Identifier: GPL-3.0-or-later
#include "visning/forhaandsvisning.h"

#include "information/webrude.h"

namespace visning {

// Looks up the function named LavForhaandsvisningNavn through information::webFunktion, passing
// fejl on, and makes the preview with it; nullptr when the lookup fails.
TForhaandsvisning *lavForhaandsvisning(QWidget *parent, QString *fejl)
{
    auto lav = reinterpret_cast<LavForhaandsvisningFunktion>(information::webFunktion(LavForhaandsvisningNavn, fejl));
    return lav ? lav(parent) : nullptr;
}

} // namespace visning
