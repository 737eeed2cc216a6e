#include "ui/screens/frmLogo.h"

#include "core/record/Programm.h"
#include "ui/kit/Ablauf.h"
#include "ui/kit/Bausatz.h"
#include "ui/kit/Produktbild.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

frmLogo::frmLogo() : Bildschirm(Schliessen::Verwirft) {
    setObjectName(QStringLiteral("frmLogo"));
    setWindowTitle(QStringLiteral("LOGO Start"));
    // Fixed border without control box, minimise or maximise; not in the task bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    Bausatz::Hintergrund(this, Bausatz::Fenstergrau());

    // An etched box drawn by lines: a group box's frame is a picture that the style first has to
    // load through the image plugins, which held up the splash's first paint by several ms.
    fraMainFrame = new QFrame(this);
    fraMainFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    fraMainFrame->setObjectName(QStringLiteral("fraMainFrame"));
    fraMainFrame->setToolTip(QStringLiteral("Start Up"));

    picLogo = Bausatz::Beschriftung(QStringLiteral("picLogo"), {}, fraMainFrame);
    picLogo->setToolTip(QStringLiteral("Prisma Lichteffekt: "));
    picLogo->setPixmap(Produktbild(160));
    picLogo->setFixedSize(160, 160);

    lblProductName = Bausatz::Beschriftung(QStringLiteral("lblProductName"),
                                           QStringLiteral("Ihre Ventrel Blüten Therapie"), fraMainFrame);
    QFont gross = lblProductName->font();
    gross.setPointSizeF(24);
    gross.setBold(true);
    lblProductName->setFont(gross);
    lblProductName->setAlignment(Qt::AlignCenter);

    Label1 = Bausatz::Beschriftung(
        QStringLiteral("Label1"),
        QStringLiteral("Nach den Lehren und Erfahrungen der Ventrel-Gesellschaft für Blütentherapie"), fraMainFrame);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);

    lblPlatform = Bausatz::Beschriftung(QStringLiteral("lblPlatform"), QStringLiteral("Produkt of"), fraMainFrame);

    lblCompanyProduct[0] = Bausatz::Beschriftung(QStringLiteral("lblCompanyProduct_0"),
                                                 QStringLiteral("Ventrel Software-Werkstatt"), fraMainFrame);
    lblCompanyProduct[1] =
        Bausatz::Beschriftung(QStringLiteral("lblCompanyProduct_1"),
                              QStringLiteral("im Auftrag der Ventrel-Gesellschaft für Blütentherapie"), fraMainFrame);
    QFont fett = lblCompanyProduct[0]->font();
    fett.setBold(true);
    lblCompanyProduct[0]->setFont(fett);

    lblVersion = Bausatz::Beschriftung(QStringLiteral("lblVersion"), {}, fraMainFrame);
    lblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Picture on the left; on the right the product name and credits at the top, the maker
    // lines together below them and the version at the bottom.
    auto* hersteller = new QVBoxLayout;
    hersteller->setSpacing(2);
    hersteller->addWidget(lblPlatform);
    hersteller->addWidget(lblCompanyProduct[0]);
    hersteller->addWidget(lblCompanyProduct[1]);

    auto* texte = new QVBoxLayout;
    texte->setSpacing(8);
    texte->addWidget(lblProductName);
    texte->addWidget(Label1);
    texte->addStretch(1);
    texte->addLayout(hersteller);
    texte->addWidget(lblVersion);

    auto* raster = new QHBoxLayout(fraMainFrame);
    raster->setContentsMargins(18, 18, 18, 14);
    raster->setSpacing(24);
    raster->addWidget(picLogo, 0, Qt::AlignVCenter);
    raster->addLayout(texte, 1);

    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(10, 10, 10, 10);
    aussen->addWidget(fraMainFrame);

    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setInterval(4500);
    connect(&Timer1, &QTimer::timeout, this, &frmLogo::Timer1_Tick);
    Timer1.start();

    setFixedSize(sizeHint().expandedTo(QSize(620, 300)));
}

void frmLogo::Form_Load() {
    lblVersion->setText(Programm::VersionText());
    Bausatz::Zentrieren(this);
}

void frmLogo::Timer1_Tick() {
    hide();
    // What follows may ask Retry or Cancel (a file named on the command line): the timer must not
    // tick again meanwhile.
    Timer1.stop();
    Fluss().LogoFertig();
    Schliessen_();
}

void frmLogo::closeEvent(QCloseEvent* ereignis) {
    ereignis->ignore();
}
