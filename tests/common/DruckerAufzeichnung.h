#pragma once

#include "ui/print/Drucken.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QRectF>
#include <QStringList>
#include <functional>
#include <optional>

class GitterBild;

// A printer that records every operation as one line of text, for example "Position 850 1000",
// "Text Ventrelblüten Test Ergebnis", "Bild MSFlexName 850 1200", "Dokumentende". Dialog answers
// and failures are scripted.
class DruckerAufzeichnung final : public Drucker {
public:
    // A scripted failure: the next `mal` operations whose line starts with `schritt` throw
    // DruckFehler{nummer} instead of being done.
    struct Stoerung {
        QString schritt;
        int mal = 1;
        int nummer = DruckFehlerDrucker;
    };

    int DruckerDialog() override;
    void SchriftName(const QString& name) override;
    void SchriftGroesse(double punkte) override;
    void SchriftFett(bool an) override;
    void SchriftUnterstrichen(bool an) override;
    void Position(double xTwips, double yTwips) override;
    void TextDrucken(const QString& text) override;
    void BildZeichnen(const GitterBild& bild, double xTwips, double yTwips) override;
    void NeueSeite() override;
    double SeitenHoeheTwips() const override { return SeitenHoehe; }
    double SeitenBreiteTwips() const override { return SeitenBreite; }
    void DokumentEnde() override;
    void DokumentVerwerfen() override;
    bool Querformat() const override { return m_quer; }
    // Recorded as "Querformat an" / "Querformat aus"; never fails.
    void QuerformatSetzen(bool quer) override;

    // Forgets everything recorded and scripted.
    void Leeren();

    // Every operation in order, failed ones as "Fehler <line>", the dialog as "Dialog <copies>"
    // or "Dialog Abbruch".
    QStringList Protokoll;
    // Finished documents: the lines recorded since the previous document ended or was discarded.
    QList<QStringList> Dokumente;
    // The contents of each grid picture drawn, in order: its texts, one line per row.
    QList<QStringList> Bildinhalte;

    // Answers of the dialog, in turn: a number of copies, or nothing for a cancel. One copy when
    // the queue is empty.
    QList<std::optional<int>> Dialoge;
    QList<Stoerung> Stoerungen;
    // Names of the grid pictures for the record; a picture not named here is named by Benennen,
    // if set, else "?".
    QHash<const GitterBild*, QString> Namen;
    std::function<QString(const GitterBild&)> Benennen;

    // Every text and picture printed, with its page in the document (from 1) and its box in twips:
    // a text's line in the font in force, a picture's natural size.
    struct Element {
        QString Was;
        int Seite;
        QRectF Rahmen;
    };
    QList<Element> Elemente;
    // The printable height of a page in twips (A4 less usual margins).
    double SeitenHoehe = 16000;
    double SeitenBreite = 16000;

private:
    void Aufzeichnen(const QString& zeile);
    QStringList m_dokument;
    bool m_quer = false;
    QFont m_schrift;
    QPointF m_stelle;
    int m_seite = 1;
};
