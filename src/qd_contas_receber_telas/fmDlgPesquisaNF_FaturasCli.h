// Unit fmDlgPesquisaNF_FaturasCli: the search of one customer's issued sale
// notes of the current company that belong to no invoice, opened by F3 in the
// included-notes grid of the invoice screens. The caller sets the customer
// (and its period, which the search does not use), shows it and reads the
// chosen note's ID and DOCUMENTO from Query1.
#pragma once

#include <fmDlgPesquisa.h>

#include <System.h>

class TDBEdit;

class TfrmDlgPesquisaNF_FaturasCli : public TfrmDlgPesquisa {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaNF_FaturasCli(QWidget* Owner = nullptr);
    ~TfrmDlgPesquisaNF_FaturasCli() override;

    enum { CampoDocumento = 0, CampoDataVenda = 1, CampoValorContabil = 2, CampoCFOP = 3 };

    int ClienteId = 0;
    TDateTime DataIni;
    TDateTime DataFin;

    // The customer's boxes.
    TztIBQuery qryCliente;
    TDataSource dsCliente;

protected:
    void MontarSQL() override;
    void ValidarPesquisa() override;
    void CampoAlterado() override;
    void FormShow() override;
    // The note model's description, "desc_modelo", as a column of notas n.
    static QString ColunaModelos();
    // The typed criterion of the chosen search field over notas n; the
    // date field searches ColunaData.
    void AplicarCriterio(const QString& ColunaData);

private:
    void CriarComponentes();
    TDBEdit* Detalhe(TDataSource& Fonte, const char* Nome, const char* Campo);
};
