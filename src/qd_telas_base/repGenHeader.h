// Unit repGenHeader: the report every listing of the system starts from: the
// company header (logo, name, address, phone, e-mail), date and time, title,
// page number and version, a read-only transaction for its queries and the
// export of the main query.
#pragma once

#include "repGenerico.h"

#include <IBDatabase.h>
#include <ztFunc.h>

#include <QVariant>

// The reports' fixed-pitch font, Courier New, at a size the design gives in
// pixels (96 dpi).
QFont FonteRelatorio(qreal Pixels, bool Negrito = false);

// A date as the system's short date format writes it; Null gives "".
QString TextoDataCurta(const QVariant& Data);

// The company line of a report header: the corporate name instead of Valor
// (the trade name) and " - " with the CNPJ after it, as the company's report
// settings say.
void TextoNomeEmpresaCabecalho(QString& Valor);
// The maker's notice of the report footers, with the current year.
QString AvisoDireitosRelatorio();

class TqrGenHeader : public TqrGenerico {
public:
    TqrGenHeader();
    ~TqrGenHeader() override;

    // "Período de dd/mm/yyyy a dd/mm/yyyy"; a Null end reads "___/___/____".
    static QString TextoPeriodo(const QVariant& DataIni, const QVariant& DataFin);

    QString Titulo() const { return ReportTitle; }
    void SetTitulo(const QString& Valor) { ReportTitle = Valor; }
    // The program's version as stored at construction ("%d.%d.%d.%d").
    QString VersaoSistema() const { return FVersaoSistema; }
    void SetVersaoSistema(const QString& Valor) { FVersaoSistema = Valor; }

    // Opens qryDados when it has SQL; an error is shown as a warning and the
    // report goes on (without rows it prints nothing).
    virtual void AbrirDados();
    // Opens qryDados when it has SQL and offers the export of its rows.
    void ExportarDados();

    // After a change of paper or orientation: the date, the title and the
    // page number move to the new width of the page.
    void AjustarLargura();

    // Runs qryDados and the descendants' own queries in IBTransactionRO.
    void UsarTransacaoRO(TIBQuery& Query);

    TIBTransaction IBTransactionRO;

protected:
    // The before-print step of the report; descendants call it first.
    virtual void qrGenericoBeforePrint(bool& PrintReport);

    TQRBand* QRBand1{};  // page header
    TQRDBImage* QRDBImage1{};
    TQRDBText* QRDBText5{};  // trade name
    TQRDBText* QRDBText4{};  // address
    TQRLabel* QRLabel6{};
    TQRDBText* QRDBText6{};  // phone
    TQRDBText* qrdbEmail{};
    TQRLabel* QRLabel3{};
    TQRSysData* QRSysData1{};
    TQRLabel* qrlTitulo{};
    TQRBand* QRBand4{};  // page footer
    TQRLabel* qrlVersaoSistema{};
    TQRLabel* QRLabel2{};
    TQRSysData* QRSysData2{};
    TQRLabel* QRLabel15{};

private:
    void CriarComponentes();
    void TerminarTransacao();

    QString FVersaoSistema;
    // Where the texts beside the logo sit as designed: a company without a
    // logo moves them left on every run, from here, not from the last run.
    struct TPosicao {
        TQRPrintable* Controle;
        qreal Left;
    };
    std::vector<TPosicao> FPosicoes;
};
