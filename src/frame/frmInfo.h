#pragma once

#include "frame/Bildschirm.h"

// Window shell; its controls and steps are built in its own change.
class frmInfo : public Bildschirm {
    Q_OBJECT

public:
    frmInfo();
};
