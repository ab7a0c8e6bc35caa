// Unit fmConAvanSolicitacoesCompras: "Consulta e Manutenção de Solicitações
// de Compras": the purchase requests by text, dates, type, status, origin,
// user, linked orders, product group and brand; the buyer corrects their
// quantities and units and saves them together, and approves, refuses,
// cancels, finishes or reverses one, several or all listed requests. Beside
// the list, the current product's similar products and its last four months
// of sales, read on worker threads.
#pragma once

#include <fmCustomConAvan.h>
#include <uTasks.h>

#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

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

namespace fmConAvanSolicitacoesCompras {

// The current product's similar products, read with the product object's
// loader on an attachment of its own; Result() is the packet of a dataset
// made by CriarCamposSemelhantes. Linha and Geracao say which row of which
// screen state started it, so a late answer can be told apart.
class TConsultarSemelhantesTask : public TCustomTask {
public:
    // On the user-interface thread: copies the shared connection's login.
    TConsultarSemelhantesTask(const QString& CodEmpresa, const QString& CodProduto, bool ApenasListaPrecos);
    void Execute() override;
    int Linha = 0;
    int Geracao = 0;

private:
    QString FEmpresa, FProduto;
    bool FApenasListaPrecos;
    QString FBanco, FUsuario, FSenha;  // never logged
};

// The product's four months of sales and their average (one row, zeros for a
// product never sold) with the unit given; Result() is the packet of a
// dataset made by CriarCamposMedias.
class TConsultarMediaVendasTask : public TCustomTask {
public:
    TConsultarMediaVendasTask(const QString& CodEmpresa, const QString& CodProduto, const QString& Unidade);
    void Execute() override;
    int Linha = 0;
    int Geracao = 0;

private:
    QString FEmpresa, FProduto, FUnidade;
    QString FBanco, FUsuario, FSenha;
};

// The empty panels' fields, the tasks' too.
void CriarCamposSemelhantes(TClientDataSet& Dados);
void CriarCamposMedias(TClientDataSet& Dados);

}  // namespace fmConAvanSolicitacoesCompras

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

    // Completion handlers of the look-ups: a task of another row or of an
    // earlier state of the list is dropped.
    void SemelhantesConcluida(TCustomTask& Tarefa);
    void MediasConcluida(TCustomTask& Tarefa);
    int Geracao() const { return FGeracao; }
    int LinhaAtual() const;
    // Look-ups started since the screen opened (what tests count).
    int SemelhantesIniciadas = 0;
    int MediasIniciadas = 0;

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
    QTimer tmrSemelhantes;
    QTimer tmrMedias;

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
    void AntesDeMudarLinha();
    void LinhaMudou();
    void tmrSemelhantesTimer();
    void tmrMediasTimer();
    void EstiloLinha(TColumn& Coluna, TCellStyle& Estilo);

    TConAvanSolicitacoesComprasModel* FModel{};
    QListWidget* FListaMarcada{};
    bool FCancelar = false;
    int FGeracao = 0;
};
