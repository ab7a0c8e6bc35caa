// Unit fmDlgPesquisaDevolucoes: the search of the sales returns (table
// devolucoes) from which an emission form issues the return's entry note: by
// number, issue date, customer, access key of its note, credit or RMA, open
// returns and, as the caller asks, cancelled and settled ones.
#pragma once

#include <fmDlgPesquisa.h>
#include <uAppCore.h>

class TDBEdit;

class TfrmDlgPesquisaDevolucoes : public TfrmDlgPesquisa {
    Q_OBJECT
public:
    // The statuses the caller lists (Opcoes of Pesquisar).
    enum { opAbertas = 1, opCanceladas = 2, opBaixadas = 4 };
    enum {
        CampoNumero = 0,
        CampoDataEmissao,
        CampoCodigoCliente,
        CampoNomeCliente,
        CampoChaveAcesso,
        CampoNumeroCredito,
        CampoNumeroRMA
    };

    explicit TfrmDlgPesquisaDevolucoes(QWidget* Owner = nullptr);
    ~TfrmDlgPesquisaDevolucoes() override;  // the box's state back to the station settings

    // On Ok: true, and Dados holds the integers "id", "numero", "cliente_id"
    // and "nota_id" (0 while the return's note is not issued) of the chosen
    // return.
    static bool Pesquisar(IBundlePtr& Dados, int Opcoes);

    int Opcoes = opAbertas;
    QCheckBox* chkApenasAbertas{};
    TDBEdit* edtNumero{};
    TDBEdit* edtCodCliente{};
    TDBEdit* edtNomeCliente{};
    TDBEdit* edtEmissao{};
    TDBEdit* edtStatus{};
    TDBEdit* edtStatusNFe{};
    TDBEdit* edtValor{};

protected:
    void MontarSQL() override;
    void CampoAlterado() override;
    void AposPesquisar() override;
    void FormShow() override;
};
