// Unit fmConAvanSolicitacoesCompras: "Consulta e Manutenção de Solicitações
// de Compras": the purchase requests by text, dates, type, status, origin,
// user, linked orders, product group and brand; the buyer corrects their
// quantities and units and saves them together, and approves, refuses,
// cancels, finishes or reverses one, several or all listed requests. Beside
// the list, the current product's similar products and its last four months
// of sales, read on worker threads.
#pragma once

#include <fmCustomConAvan.h>
#include "uPaineisProduto.h"

#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QListWidget;
class QToolButton;
class TConAvanSolicitacoesComprasModel;
class TDBEdit;
class TfmePeriodo;
class TfmeSolicitacoesComprasLegenda;
class TztEdit;

class TfrmConAvanSolicitacoesCompras : public TfrmCustomConAvan {
    Q_OBJECT
public:
    explicit TfrmConAvanSolicitacoesCompras(QWidget* Owner = nullptr);
    ~TfrmConAvanSolicitacoesCompras() override;

    // What the screen reaches outside purchasing, set where the screens are
    // registered (tests script them).
    struct TServicos {
        // The supervisor's authorisation of a right: his code and name.
        std::function<bool(const QString& Permissao, int& Usuario, QString& Nome)> Autorizar;
    };
    static TServicos& Servicos();

    // Needs the query right of "CON_SOLIC_COMP".
    static TfrmConAvanSolicitacoesCompras* Abrir();

    TConAvanSolicitacoesComprasModel& Model() { return *FModel; }

    void Pesquisar() override;
    void btnPesquisarClick() override;
    void Salvar();
    void CopiarParaTodos();
    void ConsultarUsuario();
    void ConsultarGrupo();
    void ConsultarMarca();

    // The ten workflow actions; true when the action ran to its commit.
    enum TAcaoFluxo { afAprovar, afRecusar, afCancelar, afFinalizar, afEstornar };
    bool ExecutarFluxo(TAcaoFluxo Acao, bool Todos);


    QComboBox* cboCampoBusca{};
    TztEdit* edtBusca{};
    QCheckBox* chkDhCriacao{};
    TfmePeriodo* fmeDhCriacao{};
    QCheckBox* chkDhNecessidade{};
    TfmePeriodo* fmeDhNecessidade{};
    QCheckBox* chkDhLimite{};
    TfmePeriodo* fmeDhLimite{};
    QCheckBox* chkTipo{};
    QListWidget* clbTipo{};
    QCheckBox* chkStatus{};
    QListWidget* clbStatus{};
    QCheckBox* chkStatusAprov{};
    QListWidget* clbStatusAprov{};
    QCheckBox* chkOrigem{};
    QListWidget* clbOrigem{};
    QCheckBox* chkUsuario{};
    TztEdit* edtCodUsuario{};
    QToolButton* spdUsuario{};
    TztEdit* edtNomeUsuario{};
    QCheckBox* chkPedidoOrigem{};
    QComboBox* cboTipoDocOrigem{};
    QComboBox* cboFiltroOrigem{};
    TztEdit* edtNumOrigem{};
    QToolButton* spdNumOrigem{};
    QCheckBox* chkPedidoCompra{};
    QComboBox* cboFiltroPedidoCompra{};
    TztEdit* edtNumPedidoCompra{};
    QToolButton* spdNumPedidoCompra{};
    QCheckBox* chkGrupo{};
    TztEdit* edtCodGrupo{};
    QToolButton* spdGrupo{};
    TztEdit* edtNomeGrupo{};
    QCheckBox* chkMarca{};
    TztEdit* edtCodMarca{};
    QToolButton* spdMarca{};
    TztEdit* edtNomeMarca{};
    QMenu* popLista{};

    TfmeSolicitacoesComprasLegenda* fmeLegenda{};
    TztButton* btnSalvar{};
    TztDBGrid* grdSemelhantes{};
    TztDBGrid* grdMedias{};
    TClientDataSet cdsSemelhantes;
    TClientDataSet cdsMedias;
    TDataSource dsSemelhantes;
    TDataSource dsMedias;
    // The two panels follow the list's row ("codigo_produto", "unidade_produto").
    std::unique_ptr<uPaineisProduto::TPaineisProduto> Paineis;

    TAction* actAbrirSolicitacao{};
    TAction* actHistoricoSolicitacao{};
    TAction* actAbrirPedidoCompra{};
    TAction* actAbrirCadastroProduto{};
    TAction* actAbrirRelatorioAuditoria{};
    TAction* actExibirEstatisticasProduto{};
    TAction* actAprovar{};
    TAction* actAprovarTodos{};
    TAction* actRecusar{};
    TAction* actRecusarTodos{};
    TAction* actCancelar{};
    TAction* actCancelarTodos{};
    TAction* actFinalizar{};
    TAction* actFinalizarTodos{};
    TAction* actEstornar{};
    TAction* actEstornarTodos{};
    TAction* actCopiarPraTodos{};
    TAction* actDesfazerSelecionados{};
    TAction* actDesfazerTudo{};
    TAction* actSalvar{};

protected:
    void FormCreate() override;
    void FormDestroy() override;
    void FormCloseQuery(bool& CanClose) override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;

private:
    void CriarFiltros();
    void CriarResultados();
    void CriarAcoes();
    void TransferirFiltros();
    struct TAjustes;
    TAjustes Ajustes();
    void LerAjustes();
    void GravarAjustes();
    bool TemLinhas() const;
    bool TemAlteracoes() const;
    // The product of the similar-products grid when it has the focus, else the row's.
    QString ProdutoEmFoco() const;
    void EstiloLinha(TColumn& Coluna, TCellStyle& Estilo);

    TConAvanSolicitacoesComprasModel* FModel{};
    QListWidget* FListaMarcada{};
    bool FCancelar = false;
};
