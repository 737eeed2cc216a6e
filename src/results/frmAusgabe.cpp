/*
 * Constructs the window shell with Schliessen::BeendetProgramm and its object name.
 */
#include "results/frmAusgabe.h"

frmAusgabe::frmAusgabe() : Bildschirm(Schliessen::BeendetProgramm) { setObjectName(QStringLiteral("frmAusgabe")); }
