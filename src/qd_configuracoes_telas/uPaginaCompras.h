// Page "tbsCompras" of the system settings dialog: purchase orders, purchase
// requests and quotations.
#pragma once

#include "uPaginaConfiguracoes.h"

class QComboBox;
class QPlainTextEdit;
class TSpeedButton;
class TztCheckBox;
class TztEdit;

class TPaginaCompras : public TPaginaConfiguracoes {
    Q_OBJECT
public:
    explicit TPaginaCompras(TfrmDlgConfiguracoes& Dialogo);
    void Criar() override;
    void Carregar() override;
    void Validar() override;
    void GravarEmpresa() override;

    // Group "Pedido de compras"
    TztCheckBox* chkPermiteLancarNFEntSemPedCompra{};
    QPlainTextEdit* memCondGeraisPedCompra{};
    QComboBox* cboTipoAlertaFaltaEstoque{};
    // Group "Solicitações de compras"
    TztCheckBox* chkAprovarSolicitacaoCompraAuto{};
    TztCheckBox* chkEnviarSolicitCompraAutoCotacao{};
    // Group "Cotação"
    QComboBox* cboIncluirFornAutoCotacao{};
    TztEdit* edtDiasValidadeCotacao{};
    TztEdit* edtEnderecoCotacaoWEB{};
    TztEdit* edtUsuarioCotacaoWEB{};
    TztEdit* edtSenhaCotacaoWEB{};
    // Shows the password while pressed.
    TSpeedButton* spdVerSenhaCotacaoWEB{};

private:
    QWidget* FCotacaoWeb{};
};
