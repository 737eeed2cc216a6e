#pragma once

#include "frame/Bildschirm.h"

// Window shell; its controls and steps are built in its own change.
class frmDocument : public Bildschirm {
    Q_OBJECT

public:
    frmDocument();
};
