// Unit fmDlgSelecionaCF: the choice among consumer receipts that share a
// number on the same cash station or ECF, most recent first.
#pragma once

#include <DB.h>
#include <fmDlgOkCancelHelp.h>
#include <dmConsulta.h>

class TDBGrid;

class TfrmDlgSelecionaCF : public TfrmDlgOkCancelHelp {
    Q_OBJECT
public:
    explicit TfrmDlgSelecionaCF(QWidget* Owner = nullptr);
    ~TfrmDlgSelecionaCF() override;

    // The receipts numbered Documento of station or ECF NumCaixa (a station
    // for models "59" and "65", an ECF for the others); on OK the chosen
    // one's id.
    static bool Selecionar(int Documento, int NumCaixa, int& Id, const QString& Modelo);
    void Abrir(int Documento, int NumCaixa, const QString& Modelo);
    int IdSelecionado();

    TDBGrid* dbgCupons{};

private:
    IConsultaPtr FCupons;
    TDataSource DSCupons;
};
