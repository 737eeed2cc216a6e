// The entry of the history window's module: the program loads it on the first use of the history,
// so that its start does not load the chart library.
#include "plugins/verlauf/frmVerlauf.h"

extern "C" Q_DECL_EXPORT void VentrelVerlaufOeffnen(QWidget* ueber, const QString& verzeichnis, const QString& vorname,
                                                    const QString& nachname) {
    frmVerlauf::Oeffnen(ueber, verzeichnis, vorname, nachname);
}
