// Unit fmDlgPesquisaCupons_Desconto: the search of the discount coupons by
// code, customer code, customer name or due-date period.
#pragma once

#include <fmDlgPesquisa.h>

class TDBEdit;
class TfmePeriodo;

class TfrmDlgPesquisaCupons_Desconto : public TfrmDlgPesquisa {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaCupons_Desconto(QWidget* Owner = nullptr);

    enum { CampoPorCodigo = 0, CampoPorCodCliente = 1, CampoPorNomeCliente = 2, CampoPorVencimento = 3 };

    // True on Ok, with the chosen coupon's code.
    static bool Pesquisar(QString& Codigo);

    TfmePeriodo* fmePeriodo{};

protected:
    void CampoAlterado() override;
    void MontarSQL() override;

private:
    void CriarComponentes();
};
