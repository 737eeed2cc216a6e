/*
 * Constructs the window shell with Schliessen::BeendetProgramm and its object name.
 */
#include "questionnaire/frmDocument.h"

frmDocument::frmDocument() : Bildschirm(Schliessen::BeendetProgramm) { setObjectName(QStringLiteral("frmDocument")); }
