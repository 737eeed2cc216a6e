/*
 * The file browser screen, closed by discarding it rather than hiding.
 */
#include "browser/frmDateilesen.h"

frmDateilesen::frmDateilesen() : Bildschirm(Schliessen::Verwirft) { setObjectName(QStringLiteral("frmDateilesen")); }
