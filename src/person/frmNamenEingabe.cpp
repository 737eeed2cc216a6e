/*
 * Creates the empty name-entry window; closing it ends the whole program.
 */
#include "person/frmNamenEingabe.h"

frmNamenEingabe::frmNamenEingabe() : Bildschirm(Schliessen::BeendetProgramm) { setObjectName(QStringLiteral("frmNamenEingabe")); }
