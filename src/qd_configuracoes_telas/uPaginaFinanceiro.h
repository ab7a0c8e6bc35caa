// Page "tbsFinanceiro" of the system settings dialog: interest and fines,
// automatic settlement, customer blocking, collection texts, the default
// collection agent and boleto layout file, credit vouchers, the commission
// and purchase categories and the default bank.
#pragma once

#include "uPaginaConfiguracoes.h"

#include <QString>

#include <functional>

class QComboBox;
class QPlainTextEdit;
class TNumEdit;
class TSpeedButton;
class TztButton;
class TztCheckBox;
class TztEdit;

// The collection agents of the receivables layer, registered at start-up:
// the name of agent Codigo (false when there is none), and the agent search
// (true when the user chose one, with its code and name). Unset, no agent
// is found and the search finds nothing.
using TLocalizarAgenteCobrancaFunc = std::function<bool(int Codigo, QString& Nome)>;
using TPesquisarAgenteCobrancaFunc = std::function<bool(int& Codigo, QString& Nome)>;
extern TLocalizarAgenteCobrancaFunc LocalizarAgenteCobranca;
extern TPesquisarAgenteCobrancaFunc PesquisarAgenteCobranca;

class TPaginaFinanceiro : public TPaginaConfiguracoes {
    Q_OBJECT
public:
    explicit TPaginaFinanceiro(TfrmDlgConfiguracoes& Dialogo);
    void Criar() override;
    void Carregar() override;
    void Validar() override;
    void GravarEmpresa() override;
    void ValidarEstacao() override;
    void GravarEstacao(TLocalConfig& Local) override;
    bool Pesquisar(QWidget* Controle) override;

    // The letters of the ticked document types, in C D T B O F order.
    QString MontarTiposDoc() const;
    void edtCodigoAgenteCobrancaExit();
    void spdFindAgenteCobrancaClick();
    void btnLocalizarArquivoBoletoFastReportClick();

    // Group "Configurações gerais"
    TztCheckBox* chkControlarCredito{};
    TNumEdit* edtJurosMora{};
    TNumEdit* edtMultaPorAtraso{};
    TztCheckBox* chkBaixarTitulosAuto{};
    TztEdit* edtDiasBxAuto{};
    QComboBox* cboContaBxAuto{};
    TztCheckBox* chkBloquearContaAuto{};
    TztEdit* edtDiasBloqueioCliente{};
    QPlainTextEdit* memObsAdicParaDuplicata{};
    // Group "Situações padrão"
    QComboBox* cboSituacoesBaixaTitulos{};
    TztEdit* edtSituacao[5]{};
    // Group "Tipos de Documento"
    TztCheckBox* chkCheque{};
    TztCheckBox* chkDuplicata{};
    TztCheckBox* chkCartao{};
    TztCheckBox* chkBoleto{};
    TztCheckBox* chkOutro{};
    TztCheckBox* chkFatura{};
    // Group "Observações para cobrança via Mala Direta"
    QPlainTextEdit* memMalaDireta[4]{};
    // Group "Emissão de boleto"
    TztEdit* edtCodigoAgenteCobranca{};
    TztEdit* edtNomeAgenteCobranca{};
    TSpeedButton* spdFindAgenteCobranca{};
    TztEdit* edtArquivoBoletoFastResport{};
    TztButton* btnLocalizarArquivoBoletoFastReport{};
    // Group "Impressão de Comprovante de Crédito por Devolução de Venda"
    TztCheckBox* chkImprimirSaldoCreditoNoCompCredito{};
    TztCheckBox* chkMascararCPFCNPJCompCredito{};
    // Group "Faturas de Comissões dos Vendedores/Corretores"
    QComboBox* dlcbCategoriaDespesasComissoes{};
    // Group "Recebimentos de Contas (Caixa)"
    TztCheckBox* chkPermiteConverterValorExcedenteEmCredito{};
    TztEdit* edtUsuarioPdvs{};
    TztEdit* edtSenhaPdvs{};
    TSpeedButton* spdVerSenhaPdvs{};
    // Group "Geração de duplicatas a pagar (compras)"; Delete clears both.
    QComboBox* dlcbCategoriaCompras{};
    QComboBox* dlcbBancoPadrao{};

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    // Each document type's box and letter, in the stored order.
    QList<QPair<TztCheckBox*, QChar>> TiposDoc() const;
    // The boleto file as loaded, whether the station had named one, and the
    // missing file the user already chose to keep in this dialog.
    QString FArquivoBoletoCarregado;
    bool FArquivoBoletoDefinido = false;
    QString FArquivoBoletoAceito;
};
