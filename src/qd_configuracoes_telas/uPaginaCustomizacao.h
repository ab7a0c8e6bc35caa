// Page "tbsCustomizacao" of the system settings dialog: the switches that fit
// the system to one customer (stock, PAF, the print model of each document,
// the price table of consumer receipts, the label layout, the remote image
// server and the WMS integration) and the printout of the whole configuration.
#pragma once

#include "uPaginaConfiguracoes.h"

#include <uPersonalizacao.h>

#include <QString>

class QComboBox;
class TButton;
class TztCheckBox;


class TPaginaCustomizacao : public TPaginaConfiguracoes {
    Q_OBJECT
public:
    explicit TPaginaCustomizacao(TfrmDlgConfiguracoes& Dialogo);
    void Criar() override;
    void Carregar() override;
    void GravarEmpresa() override;

    TButton* btnImprimirConfigSistema{};
    // Group "Geral"
    TztCheckBox* chkPermiteEstoqueNegativo{};
    TztCheckBox* chkPermitirEmitirNFe{};
    TztCheckBox* chkBloquearEstoqueMarcPreco{};
    TztCheckBox* chkAlterarPrCprCalculaPrVda{};
    TztCheckBox* chkVincularVendedorAoCliente{};
    TztCheckBox* chkDigVerificador{};
    TztCheckBox* chkManterCompatibilidadePreco{};
    TztCheckBox* chkPrecoAVAuto{};
    TztCheckBox* chkPermitirManutEstoq{};
    TztCheckBox* chkPermitirTransfEstoqueSetores{};
    TztCheckBox* chkPermitirEmissaoDeRomaneio{};
    // Group "PAF"
    TztCheckBox* chkPermitirFazerPV{};
    TztCheckBox* chkPermitirFazerDAV{};
    TztCheckBox* chkRecomporGT{};
    // Group "Vendas"
    QComboBox* cboModeloPreVenda{};
    QComboBox* cboModeloPreVendaEmail{};
    QComboBox* cboModeloDAV{};
    QComboBox* cboModeloDAVEmail{};
    QComboBox* cboModeloOrcamento{};
    QComboBox* cboModeloOrcamentoEmail{};
    QComboBox* cboModeloRomaneioSeparacao{};
    QComboBox* cboModeloServiceOS{};
    QComboBox* cboModeloServiceOSEmail{};
    QComboBox* cboModeloServiceOrcamento{};
    QComboBox* cboModeloServiceOrcamentoEmail{};
    QComboBox* cboTabelaPrecosCupom{};
    QComboBox* cboLayoutEtiqueta{};
    // Group "Financeiro"
    QComboBox* cboModeloCarne{};
    // Group "Compras"
    TztCheckBox* chkTemCotacaoOnLine{};
    // Group "Servidor Remoto de Imagens"
    TztCheckBox* chkUsaServidorFotosCompartilhado{};
    QComboBox* cboCodIndentServidorFotos{};
    // Group "Servidor WMS"; the sales page shows its WMS address and key
    // while chkTemIntegracaoWms is ticked.
    TztCheckBox* chkTemIntegracaoWms{};
    TztCheckBox* chkTemSeparacaoMercadoriasWms{};
    TztCheckBox* chkTemConferenciaMercadoriasWms{};

protected:
    void btnImprimirConfigSistemaClick();
    void chkUsaServidorFotosCompartilhadoClick();

private:
    void CriarGeral();
    void CriarVendas();
    void CriarOutros();
};
