// Page "tbsVendas" of the system settings dialog: order-entry rules,
// picking-list printing, product search, cashier print choices, the default
// supplier of substitution-tax payments, quotes, discount and commission
// limits, the ECF payment codes of each station with a fiscal printer, the
// order-capture service Orvanti, the on-line sales seller, the WMS server
// address and the product-image options.
#pragma once

#include "uPaginaConfiguracoes.h"

#include <DB.h>
#include <DBClient.h>
#include <uCodigosECFFormasPgto.h>

#include <QString>

#include <functional>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class TNumEdit;
class TSpeedButton;
class TztCheckBox;
class TztDBGrid;
class TztEdit;

// The seller search, set at start-up by RegistrarPesquisasCadastro (unset,
// the search button is disabled). True when the user chose one, with its code.
using TPesquisarVendedorFunc = std::function<bool(int& Codigo)>;
extern TPesquisarVendedorFunc PesquisarVendedor;
// Points PesquisarVendedor at "Pesquisa Vendedor/Corretor", sellers only.
void RegistrarPesquisasCadastro();

class TPaginaVendas : public TPaginaConfiguracoes {
    Q_OBJECT
public:
    explicit TPaginaVendas(TfrmDlgConfiguracoes& Dialogo);
    void Criar() override;
    void Carregar() override;
    void Validar() override;
    void GravarEmpresa() override;
    void GravarEstacao(TLocalConfig& Local) override;
    void GravarPendencias() override;
    bool TemPendencias() const override;
    bool Pesquisar(QWidget* Controle) override;

    // A blank code is accepted; otherwise two digits from 00 to 99.
    static void ValidarCodigoECF(TField& Field);

    // Group "Lançamento de pedidos / OS's de vendas"
    TztCheckBox* chkPermitirMudarPrecoUnit{};
    TztCheckBox* chkConverterRedPrecoEmDescPed{};
    TztCheckBox* chkAvisarItemRepPedido{};
    TztCheckBox* chkUsarFotoDaClasse{};
    TztCheckBox* chkMostrarObsClienteNoPedido{};
    TztCheckBox* chkUsarSenhaParaVendedor{};
    TztCheckBox* chkExigirCorretorPedido{};
    TztCheckBox* chkExigirVendedorNoCxStandAlone{};
    TztCheckBox* chkImprimeValeCredito{};
    TztCheckBox* chkImprimirCaracteristicasProdDAV{};
    TztCheckBox* chkAgruparItensRomSep{};
    TztCheckBox* chkRecalcularDescontosAoAlterarFormaPgto{};
    TztCheckBox* chkProibirVendaProdDesat{};
    TztEdit* edtDiasLimiteVendaProdDesat{};
    TztCheckBox* chkDescontoPorPecas{};
    TztEdit* edtQtdePecasParaDesconto{};
    TztCheckBox* chkImprimirComprovanteEntrega{};
    TztCheckBox* chkInformarEnderecoEntregaNoCupom{};
    TztCheckBox* chkUsaTabelaPrecos{};
    TztCheckBox* chkForcarImpressaoRomSepCompleta{};
    TztCheckBox* chkObrigarMecanicoItemOS{};
    QComboBox* cboTipoOrdemRomSep{};
    QComboBox* cboLocalizarProdutosPor{};
    QLabel* lblQtdeDigCodProduto{};
    TztEdit* edtQtdeDigCodProduto{};
    QComboBox* cboImprimirComandaCaixa{};
    QComboBox* cboImprimirRelAbertFechCaixa{};
    QComboBox* cboImprimirRomaneioAoFinalizarPedido{};
    QComboBox* cboImprimirRomaneioAoSalvarOS{};
    // Group "Substituição Tributária"
    TztEdit* edtCodFornecedorDAE_ST{};
    TztEdit* edtNomeFornecedorDAE_ST{};
    TSpeedButton* spdFindFornecedorDAE_ST{};
    TztEdit* edtDiasVencimentoDAE_ST{};
    // Group "Lançamento de orçamentos"
    TztEdit* edtPrazoValidadeOrcamento{};
    QPlainTextEdit* memCondComerciaisOrcamento{};
    // Group "Outros"
    TNumEdit* edtMaiorDescUnit{};
    TNumEdit* edtMaiorDescGlobal{};
    TNumEdit* edtComissaoVista{};
    TNumEdit* edtComissaoPrazo{};
    // Group "Formas de pagamento"
    QComboBox* dlcbEstacoes{};
    TztEdit* edtMarca{};
    TztEdit* edtModelo{};
    TztEdit* edtTipo{};
    TztEdit* edtNumSerieEcf{};
    TztDBGrid* DBGrid1{};
    // Group "Entrega (Integração Orvanti)"
    QWidget* grpOrvanti{};
    TztEdit* edtEndPointOrvanti{};
    TztEdit* edtApiKeyOrvanti{};
    TSpeedButton* spdVerApiKeyOrvanti{};
    QComboBox* cboEnviarOrcamentoOrvantiSalvar{};
    // Group "Vendas On-Line"
    TztEdit* edtCodVendedorVendasOnLine{};
    TztEdit* edtNomeVendedorVendasOnLine{};
    TSpeedButton* spdFindVendedorVendasOnLine{};
    // Group "Servidor WMS"
    QWidget* grpServidorWms{};
    TztEdit* edtEndPointWms{};
    TztEdit* edtApiKeyWms{};
    TSpeedButton* spdVerApiKeyWms{};
    TztCheckBox* chkUsaFotosServidorWms{};
    QLabel* lblTipoPreVisualizacaoImagensProduto{};
    QComboBox* cboTipoPreVisualizacaoImagensProduto{};

    // The payment codes of the chosen station (FORMPGTO.ACODECF written back
    // by the rules).
    TCodigosECFFormasPgto FCodigosECF;
    TClientDataSet cdsFormasPgto;
    TDataSource DSFormasPgto;

protected:
    void chkPermitirMudarPrecoUnitClick();
    void chkProibirVendaProdDesatClick();
    void chkDescontoPorPecasClick();
    void edtQtdePecasParaDescontoExit();
    void cboLocalizarProdutosPorChange();
    // Shows the WMS address and key while the customisation page's
    // integration box is ticked.
    void chkTemIntegracaoWmsClick();
    void edtCodFornecedorDAE_STExit();
    void spdFindFornecedorDAE_STClick();
    void edtCodVendedorVendasOnLineExit();
    void spdFindVendedorVendasOnLineClick();
    void qryEstacoesAfterScroll();
    void cdsFormasPgtoAfterOpen();

private:
    void CriarPedidos();
    void CriarImpressao();
    void CriarOutrosGrupos();
    void CriarFormasPgto();
    void CriarServicos();
    void CarregarPedidos();
    void CarregarOutros();
    void ValidarWms();
    // Fills the seller's name; false when no seller has the code.
    bool MostrarVendedor();
    void MostrarImpressoraFiscal();

    bool FListandoEstacoes = false;
};
