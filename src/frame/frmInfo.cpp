/*
 * Creates the empty info window, which is discarded, not program-ending, when closed.
 */
#include "frame/frmInfo.h"

frmInfo::frmInfo() : Bildschirm(Schliessen::Verwirft) { setObjectName(QStringLiteral("frmInfo")); }
