/*
 * Constructs the dialog shell with Schliessen::Verwirft and its object name.
 */
#include "selection/DialogSternzeichen.h"

DialogSternzeichen::DialogSternzeichen() : Bildschirm(Schliessen::Verwirft) { setObjectName(QStringLiteral("DialogSternzeichen")); }
