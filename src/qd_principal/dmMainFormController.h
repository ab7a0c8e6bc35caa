// Unit dmMainFormController: the action hub of the main window. It holds every
// command of the menus, toolbar and side menus as an action built from the
// action tables, opens what each action opens through the openers the screens
// register, and enables, shows and marks the actions for the logged-on user.
#pragma once

#include <ActnList.h>
#include <IBDatabase.h>
#include <System.h>
#include <uAppCoreValores.h>
#include <uQueryExecutor.h>
#include <uTransferenciaProdutos.h>

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>

#include <functional>
#include <span>

class TfrmDlgParamRelPeriodo;
class TfrmDlgStatus;
class TIBQuery;
class TPermissoes;
class TUsuarios;

// What enables an action (column "Enabled when" of the tables).
enum class THabilitacao {
    Livre,                  // always enabled
    Bloqueada,              // never enabled: stays as created
    Acesso,                 // the access bit of Chave
    Impressao,              // the print bit of Chave
    Consulta,               // the query bit of Chave
    AcessoEIndustria,       // access to Chave and the company treated as an industry
    AcessoSemServidorFotos  // access to Chave and no shared photo server
};

// When an action is shown (column "Shown when").
enum class TExibicao {
    Visivel,
    Oculta,
    Clientes,         // the customer-personalisation code is one of Condicao ("4,8,16")
    ClienteNao4,      // unless the customer-personalisation code is 4
    Usuario0,         // only to the user whose code is 0
    Configuracao,     // the Boolean company setting named by Condicao is true
    Desenvolvimento,  // QUINDORA_ENV is "development"
};

// How the handler opens what it opens. Only SemManipulador leaves the action
// without a handler; Vazio's does nothing. The others run the opener
// registered under the action's name, or else, for MDI, Modal, Relatorio,
// JanelaUnica and Janela, the one registered under Tela; with none, nothing.
enum class TAbertura {
    MDI,
    Modal,
    DialogoRelatorio,
    Relatorio,
    JanelaUnica,
    Janela,
    Especial,
    Ajuda,
    Vazio,
    SemManipulador
};

// The hint of a menu entry whose screen is not part of this build yet.
inline constexpr const char* HintSemAbridor = "Disponível em uma próxima versão";

// One row of the action tables.
struct TDefAcao {
    const char* Nome;
    const char* Categoria;  // empty for the actions without one
    const char* Caption;
    const char* Hint;
    THabilitacao Habilitacao;
    const char* Chave;  // permission key, exact (blanks count)
    TExibicao Exibicao;
    const char* Condicao;
    TAbertura Abertura;
    const char* Tela;         // class opened (a report dialog's, or the first a special handler picks)
    const char* Atalho = "";  // QKeySequence text
    int Imagem = -1;          // index into ImageLists->imgMainMenu
    // What a report dialog's Ok runs: a report class, or one of the hub's
    // executors (ExecutarRel…); for a special report handler, the first
    // report it may run.
    const char* Relatorio = "";
};

std::span<const TDefAcao> AcoesCadastros();    // registries, file, help
std::span<const TDefAcao> AcoesLancamentos();  // launches, invoicing, maintenance
std::span<const TDefAcao> AcoesConsultas();    // queries, tools, production, finance
std::span<const TDefAcao> AcoesRelatorios();   // reports

// What the gating reads besides the rights; AplicarPermissoes(TUsuarios&)
// fills it from the process-wide settings and company.
struct TContextoAcesso {
    const TPermissoes* Permissoes = nullptr;
    int CodUsuario = -1;
    int CodCliente = 0;
    bool EquiparadaIndustria = false;
    bool UsaServidorFotosCompart = false;
    bool PermiteEmissaoRomaneio = false;
    bool PermManutEstoq = false;
    QString Ambiente;  // the process's QUINDORA_ENV
};

// What the product query screen is opened with from the outdated-price alert.
struct TFiltroPrecosDesatualizados {
    // Customer 4: the products whose sale price was last updated before
    // DataLimite; any other: the screen's own "outdated price" filter.
    bool PorData = false;
    TDateTime DataLimite = 0;
};

class TMainFormController : public QObject {
    Q_OBJECT
public:
    // Builds every action of the tables, all disabled until the first
    // AplicarPermissoes: before a logon no command can be given.
    explicit TMainFormController(QObject* Owner = nullptr);
    ~TMainFormController() override;

    TActionList ActionList1;
    // The action named Nome, or null.
    TAction* Acao(const QString& Nome) const;
    // The row an action was built from, or null.
    const TDefAcao* Definicao(const QString& Nome) const;

    // After each logon, with the process-wide user object.
    void AplicarPermissoes(TUsuarios& Usuario);
    // The gating itself: one fixed sequence of assignments of Enabled,
    // Visible and Checked. The hub keeps Contexto.Permissoes for the guarded
    // listings, so the list must outlive the hub or the next call.
    void AplicarPermissoes(const TContextoAcesso& Contexto);

    // Opens what an action opens; registered by the screens' units under the
    // screen's class (or, for an action with a handler of its own, under the
    // action's name, which wins).
    using TAbrir = std::function<void(TAction& Acao)>;
    void RegistrarAbertura(const QString& ClasseOuAcao, TAbrir Abrir);
    // Whether running the action does something: an opener registered under
    // its name (the hub's own operations are), or under its screen's class
    // where the row opens a screen. Until it has one the gating shows the
    // action disabled with the hint "Disponível em uma próxima versão",
    // whatever the user's rights; openers are registered before the first
    // logon. The same rule as the one Execute follows.
    bool TemAbridor(const QString& Acao) const;
    // The actions without an opener, in the tables' order.
    QStringList AcoesSemAbridor() const;

    // The station settings of section "novidades" (default false): read by
    // the gating, written once the marked entry has been opened. Unset, they
    // use the station file.
    std::function<bool(const QString& Chave)> LerNovidade;
    std::function<void(const QString& Chave)> GravarNovidade;

    // ---- The hub's own operations, wired to their actions at creation
    // (dmMainFormControllerOperacoes.cpp). Errors reach the caller.
    void actEncerrarBalancoExecute(TAction& Sender);
    void actCancelarBalancoExecute(TAction& Sender);
    void actEntrarEmContingenciaExecute(TAction& Sender);
    void actSairDaContingenciaExecute(TAction& Sender);
    void actAbrirConStatusWebServiceExecute(TAction& Sender);
    void actSincronizarTabelasEstoqueExecute(TAction& Sender);
    void actPrepararEnvioExecute(TAction& Sender);
    void actVisualizarRelRecebidoExecute(TAction& Sender);
    void actEnviarArquivoMovimentacaoExecute(TAction& Sender);

    void actGerarRecebimentosFixosExecute(TAction& Sender);
    void actGerarPagamentosFixosExecute(TAction& Sender);
    // The generation of a month's fixed titles (receivables, payables), set by
    // the fixed-titles unit: the titles of month Mes of year Ano for every
    // active fixed entry, limited by DataInicial, committed; returns the
    // titles made. Unset, the action does nothing.
    using TGerarFixos = std::function<int(int Mes, int Ano, TDateTime DataInicial)>;
    TGerarFixos GerarRecebimentosFixos, GerarPagamentosFixos;

    // The contingency-type dialog: false when cancelled; Tipo 0, 1 or 2.
    std::function<bool(int& Tipo, QString& Justificativa)> EscolherTipoContingencia;
    // The folder "reports.cab" is written to (the program's by default).
    QString PastaPacoteRelatorios;

    // ---- Reports (dmMainFormControllerRelatorios.cpp). A report unit registers
    // its class's class-level print routine under the class name, and a report
    // dialog's unit its dialog; an action runs only what is registered and
    // otherwise does nothing. The reports of a dialog and of the executors get
    // the dialog's period and parameter array unchanged; those of the special
    // handlers get:
    //   TqrPedidosHist: no period; [Numero, Tipo (the kind letter)]
    //   TqrRequisicoesHist: no period; [Numero]
    //   TqrFluxoCxSintetico, TqrFluxoCxAnalitico: the period; the initial balance (Currency)
    //   TqrInventario: no period; [TipoPreco, Alfabetica, DoInventario (false), FornecedorId, TipoProduto, SetorId]
    using TImprimirRelatorio = std::function<void(IPeriodoPtr Periodo, const QVariant& Parametros)>;
    void RegistrarRelatorio(const QString& Classe, TImprimirRelatorio Imprimir);
    bool RelatorioRegistrado(const QString& Classe) const;
    // A report parameter dialog (the period dialog is the hub's own): a new
    // one with no owner, given the action's creation argument (Null for most);
    // the hub captions it, hands it its executor, shows it modally and frees it.
    using TCriarDialogoRelatorio = std::function<TfrmDlgParamRelPeriodo*(const QVariant& Argumento)>;
    void RegistrarDialogoRelatorio(const QString& Classe, TCriarDialogoRelatorio Criar);
    // Whether the action runs a report through the hub: a dialog with its
    // report or executor, or a special report handler.
    bool RodaRelatorio(const QString& Acao) const;
    // Whether such an action can run now: its dialog and every report it may
    // pick are registered (for the last gating's customer). False for any other action.
    bool RelatorioPronto(const QString& Acao) const;

    // The routines of the special handlers' dialogs, set by their units.
    // The number prompts are created with no owner and captioned; their Ok
    // runs AoConfirmar with what was typed and leaves them open; they are shown
    // modally and freed. TfrmDlgGetNumPedido takes its set of order kinds.
    using TConfirmarPedido = std::function<void(int Numero, const QString& Tipo)>;
    std::function<void(int Tipos, const QString& Caption, TConfirmarPedido AoConfirmar)> DlgGetNumPedido;
    std::function<void(const QString& Caption, std::function<void(int Numero)> AoConfirmar)> DlgGetNumRequisicao;
    // TfrmDlgInfoPedidoOS's routine by order number and kind letter.
    std::function<void(int Numero, const QString& Tipo)> DlgInfoPedidoOS;
    // TfrmDlgParamRelFluxoCaixa's routine: false when cancelled.
    struct TParamFluxoCaixa {
        IPeriodoPtr Periodo;
        int Tipo = 0;  // 0 "Analítico", 1 "Sintético"
        Currency SaldoInicial;
    };
    std::function<bool(TParamFluxoCaixa& Escolha)> DlgParamRelFluxoCaixa;
    // TfrmDlgInventario's routine: false when cancelled.
    struct TParamInventario {
        int TipoPreco = 0;
        int Ordem = 0;  // 1: alphabetical
        int FornecedorId = -1;
        QVariant TipoProduto;
        int SetorId = -1;
    };
    std::function<bool(bool ExibirSetor, TParamInventario& Escolha)> DlgInventario;
    // The number prompts' confirmations.
    void ImprimirHistoricoPedido(int Numero, const QString& Tipo);
    void ExibirInfoPedidoOS(int Numero, const QString& Tipo);
    void ImprimirHistoricoRequisicao(int Numero);

    // ---- Product transfer to a second database (dmMainFormControllerTransferencia.cpp).
    void actGerarArqTransfAltIncExecute(TAction& Sender);
    void actGerarArqTransfTodosExecute(TAction& Sender);
    void SincronizarProdutos(bool Todos);
    // The progress box's cancel: asks, and stops after the current row on Yes.
    void CancelarSincronizacao();
    int ContarProdutosTransferencia(bool Todos);
    // The destination: no login prompt; its database name is set per transfer.
    TIBDatabase DataBase_SP;
    TIBTransaction Transaction_SP;
    // Pending window messages between rows (the progress box's button acts
    // here). Default: the application's event processing.
    std::function<void()> ProcessarMensagens;

    // ---- Timers: outdated-price warning and receivables backup (uAvisoPrecos.cpp).
    // Enabled by the main window while it is shown; 10 s to the first tick, 30 min after.
    QTimer tmrProdutosDesatualizados;
    // Running from creation when the station's Backup_CR.Intervalo is positive.
    QTimer tmrExportar_CR;
    void tmrProdutosDesatualizadosTimer();
    void actPopupProdutosComPrecosDesatualizadosExecute(TAction& Sender);
    void AvisarPrecosDesatualizados(IResultSetPtr Resultado, const Exception* Erro);
    void AbrirConsultaPrecosDesatualizados();
    void tmrExportar_CRTimer();
    // The desktop alert: header, message, what a click on the message does.
    std::function<void(const QString& Cabecalho, const QString& Mensagem, std::function<void()> AoClicar)>
        MostrarAlerta;
    // The product query screen preset by the alert; unset, the click does nothing.
    std::function<void(const TFiltroPrecosDesatualizados& Filtro)> AbrirConsultaProdutos;
    // The open receivables written to Pasta as spreadsheet NomeArquivo (the
    // extension is added); the file's path. What each tick of tmrExportar_CR
    // runs, with the station's folder and "BCK_CR_" and the time.
    QString ExportarContasReceber(const QString& Pasta, const QString& NomeArquivo);

private:
    // The plain box of the old program: the application's title, OK only.
    static void MostrarMensagem(const QString& Texto);
    void RegistrarOperacoes();
    void RegistrarTransferencia();
    void RegistrarAvisos();
    void RegistrarRelatorios();
    void MostrarAvisoPrecos(int Contagem);
    // The transfer's two loops; false when a row failed (already reported).
    bool CopiarProdutos(TIBQuery& Origem, int Total, TfrmDlgStatus* Status, int& Copiados);
    bool CopiarFornecedores(TfrmDlgStatus* Status, int& Copiados);
    // The copier on the destination, reporting to Status and stopping when asked.
    TTransferenciaProdutos Transferencia(TfrmDlgStatus* Status);
    bool FPararSincronizacao = false;

    void Executar(const TDefAcao& Def, TAction& Acao);
    TAbrir Abridor(const TDefAcao& Def) const;
    bool LerMarca(const QString& Chave) const;
    // The new-entry mark; Checked follows only this.
    void Marcar(TAction& Acao, bool Marca);

    QHash<QString, TAction*> FAcoes;
    QHash<QString, const TDefAcao*> FDefinicoes;
    QHash<QString, TAbrir> FAberturas;
    // Report actions whose opener is still the hub's own (not replaced by a
    // screen's): they can run only what is registered.
    QSet<QString> FAberturasDeRelatorio;
    const TPermissoes* FPermissoes = nullptr;

    // Reports (dmMainFormControllerRelatorios.cpp).
    void AbrirDialogoRelatorio(const TDefAcao& Def, TAction& Acao);
    TImprimirRelatorio ExecutorRelatorio(const QString& RelatorioOuExecutor) const;
    bool ExecutorPronto(const QString& RelatorioOuExecutor) const;
    bool DialogoPronto(const TDefAcao& Def) const;
    void Imprimir(const QString& Classe, IPeriodoPtr Periodo, const QVariant& Parametros);
    void AbrirTela(const QString& Classe, TAction& Acao);
    void actRelHistoricoPedidoExecute(TAction& Sender);
    void actAbrirInfoPedidoOSExecute(TAction& Sender);
    void actRelHistoricoRequisicoesExecute(TAction& Sender);
    void actRelFluxoCaixaExecute(TAction& Sender);
    void actAbrirRelFluxoCaixaExecute(TAction& Sender);
    // The dialog of a statement customer 4 has its own layout of.
    QString TelaDoCliente(const char* TelaCliente, const char* TelaPadrao) const;
    void actRelPosicaoAtualDoEstoqueExecute(TAction& Sender);
    void actRelComissaoDosVendedoresNoPeriodoExecute(TAction& Sender);
    QHash<QString, TImprimirRelatorio> FRelatorios;
    QHash<QString, TCriarDialogoRelatorio> FDialogosRelatorio;
    int FCodCliente = 0;  // of the last gating: two report handlers choose by it
};

// The one hub, from start-up to exit; null before.
extern TMainFormController* MainFormController;
