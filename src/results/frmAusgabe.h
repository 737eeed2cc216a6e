#pragma once

#include "frame/Bildschirm.h"

// Window shell; its controls and steps are built in its own change.
class frmAusgabe : public Bildschirm {
    Q_OBJECT

public:
    frmAusgabe();
};
