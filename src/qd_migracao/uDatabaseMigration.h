// Unit uDatabaseMigration: the copy of an older installation's database (the
// source) into the one the program runs on (the target), step by step. Each
// table step reads the source in order and writes the target with upserts
// keyed on the older keys, in one transaction per side, and records its name
// in the source's control table MIGRATION once committed: a run that stopped
// is started again and skips what was recorded. A run may go on a worker
// thread while nothing else uses its two connections; progress and findings
// leave through two callbacks called on that thread.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <atomic>
#include <functional>
#include <vector>

class IConnectionSession;
class TConnection;
class TIBSQL;
class TParams;

namespace Migracao {

// The counts of the final summary, in the order it lists them.
enum TContagem : int {
    ctEmpresas,
    ctContabilistas,
    ctParametros,
    ctAliquotas,
    ctClasses,
    ctSubclasses,
    ctCategorias,
    ctVendedores,
    ctUsuarios,
    ctEstacoes,
    ctECFs,
    ctFornecedores,
    ctClientes,
    ctPrazos,
    ctPerfisPgto,
    ctProdutos,
    ctProdutosFornecedores,
    ctFormasPgto,
    ctPermissoes,
    ctItensPerfisPgto,
    ctRegioes,
    ctNotas,
    ctNotasLigadasPedidos,
    ctItensNotas,
    ctPagamentosNotas,
    ctChequesNotas,
    ctPedidos,
    ctItensPedidos,
    ctChequesPedidos,
    ctContasReceber,
    ctContasPagar,
    ctPagamentosPedidos,
    ctOrcamentosModelos,
    ctOrcamentosModelosItens,
    ctHistoricosPedidos,
    ctUnificacoesPedidos,
    ctContadores,
    ctContadoresNFe,
    ctQuantasContagens,
    ctNenhuma = -1
};

// The summary line of each count ("%d empresas importadas.").
extern const char* const TextosContagens[ctQuantasContagens];

// What every session of the migration runs with, source and target alike.
extern const QString ParametrosTransacao;

// One pass over a source query: each row written into the target with one
// statement, the values carried name for name.
struct TPassada {
    QString Progresso;     // the progress text before ": %d/%d" ("Importando UF's...")
    QStringList Origem;    // the source query, one line each
    QStringList Destino;   // the target statement, one line each
    // Sets the target's parameters from the source row where a column is not
    // copied name for name; runs after the names are matched, so it can
    // overwrite any of them. Parameters it leaves without a source column of
    // their name must be set here.
    std::function<void(const TIBSQL& Linha, TParams& Destino)> Mapear;
    // Rows between rated progress messages (10, 1000, 10000); 0: every row, unrated.
    int Intervalo = 0;
    bool TestaCancelamento = true;
};

// What a run did with one target table: the source rows it read for it,
// those the target took (none once their step was rolled back), and each
// row the target refused, by its number and key, with the reason.
struct TRelatorioTabela {
    QString Tabela;
    int Lidas = 0;
    int Gravadas = 0;
    QStringList Recusadas;
};

// A step that is one pass over one table.
struct TPassoTabela : TPassada {
    QString Controle;  // control name, upper case ("REGIOES")
    QString Texto;     // opening text; the progress text too unless that is set
    TContagem Contagem = ctNenhuma;
    // Target triggers off during the rows, back on afterwards (also after a
    // failure when ReligarNaFalha).
    QStringList TriggersDesligadas;
    bool ReligarNaFalha = true;
};

}  // namespace Migracao

class TDatabaseMigrator : public QObject {
    Q_OBJECT
public:
    // Both connected; neither owned.
    TDatabaseMigrator(TConnection& ConexaoOrigem, TConnection& ConexaoDestino, QObject* Owner = nullptr);
    ~TDatabaseMigrator() override;

    TConnection& ConexaoOrigem;
    TConnection& ConexaoDestino;

    std::function<void(TDatabaseMigrator& Sender, const QString& Texto)> OnMensagem;
    std::function<void(TDatabaseMigrator& Sender, const QString& Texto)> OnErro;

    void SetImportarEstoque(bool Valor) { FImportarEstoque = Valor; }
    bool GetImportarEstoque() const { return FImportarEstoque; }
    void SetImportarDocumentosFiscais(bool Valor) { FImportarDocumentosFiscais = Valor; }
    void SetImportarContasReceber(bool Valor) { FImportarContasReceber = Valor; }
    void SetImportarContasPagar(bool Valor) { FImportarContasPagar = Valor; }
    void SetZerarEstoqueNegativo(bool Valor) { FZerarEstoqueNegativo = Valor; }
    bool GetZerarEstoqueNegativo() const { return FZerarEstoqueNegativo; }
    void SetContinuarComEstoqueReservado(bool Valor) { FContinuarComEstoqueReservado = Valor; }
    bool GetContinuarComEstoqueReservado() const { return FContinuarComEstoqueReservado; }
    void SetDataInicialPedidos(const QDate& Valor) { FDataInicialPedidos = Valor; }
    QDate GetDataInicialPedidos() const { return FDataInicialPedidos; }

    // ver_major * 1000 + ver_minor of the source, read at the start of a run.
    int VersaoOrigem = 0;
    // Both are set and read across threads: the run goes on a worker while
    // the window asks to cancel and asks whether it runs.
    std::atomic<bool> CancelamentoSolicitado = false;
    // From the end of the analysis to the end of the run.
    std::atomic<bool> Executando = false;
    QTime HoraInicio, HoraFim;
    QDateTime InicioPasso;
    qint64 TempoPasso = 0;  // ms since InicioPasso
    std::array<int, Migracao::ctQuantasContagens> Contagens{};
    // This run's tables in the order their steps ran.
    std::vector<Migracao::TRelatorioTabela> Relatorio;
    Migracao::TRelatorioTabela& RelatorioDe(const QString& Tabela);
    // Rows read and not in the target at the end of the run.
    int LinhasPerdidas() const;

    // The run: returns when every step ran and every row read was written;
    // raises the silent abort for a refusal or a cancel, the error of the
    // step that failed, or, when a row read is not in the target, an error
    // that says how many (the closing steps and the report have run in every
    // case once the analysis passed).
    void Executar();
    void Cancelar() { CancelamentoSolicitado = true; }

    void Mensagem(const QString& Texto);
    void Erro(const QString& Texto);

    void CriarTabelaControle();
    bool TabelaJaMigrada(const QString& NomeTabela);
    void RegistrarTabelaMigrada(const QString& NomeTabela);
    bool LimpezaBancoRegistrada() { return TabelaJaMigrada(QStringLiteral("ZERAR_BANCO")); }
    // Confirmada: the target's records cleared (LimparBancoDestino), then the
    // marker recorded; nothing otherwise.
    void RegistrarLimpezaBanco(bool Confirmada);
    // Deletes, in one transaction, the target's rows of TabelasLimpas and of
    // every table whose rows hang on them; the companies, the settings, the
    // users and the tables of the law (states, cities, CFOP...) stay. All or
    // nothing: a table the database refuses to empty leaves everything.
    void LimparBancoDestino();
    static const QStringList TabelasLimpas;

    static QVariant Coalesce(const QVariant& Valor, const QVariant& Padrao);
    static QVariant NullIf(const QVariant& Valor, const QVariant& Comparado);

    void ZerarContadores() {
        Contagens.fill(0);
        Relatorio.clear();
    }
    void ExibirTotais();

    // The course of every step with a control name: skipped when recorded;
    // otherwise Corpo runs on a target and a source session of its own, then
    // the target commits, the name is recorded and the source commits. A
    // failure or a cancel rolls both back, leaves the name unrecorded and
    // raises again (naming the step, and the row where one was refused).
    void ExecutarPasso(const QString& Controle,
                       const std::function<void(IConnectionSession& Origem, IConnectionSession& Destino)>& Corpo);
    // One pass of a step: the rows of P.Origem written by P.Destino, with the
    // progress and the cancel test; the number of rows.
    int CopiarLinhas(IConnectionSession& Origem, IConnectionSession& Destino, const Migracao::TPassada& P);
    // The copy procedure of a step that is one pass over one table.
    void CopiarTabela(const Migracao::TPassoTabela& Passo);

    // The steps of a run in their order: each runs when its condition holds.
    // Each unit of steps sets the Executar of its own.
    struct TPasso {
        const char* Operacao;
        std::function<bool(const TDatabaseMigrator&)> Condicao;  // empty: always
        std::function<void()> Executar;
    };
    std::vector<TPasso> Passos;

    // The analysis of the source (uMigracaoAnalise.cpp): false stops the run
    // with its findings in the grid.
    bool AnalisarBancoOrigem();
    // Whether the source holds negative or reserved stock (listing the
    // products through OnErro); asked before a run that imports the stock.
    bool HaEstoqueNegativo();
    bool HaEstoqueReservado();
    // What the source holds, listed at the start of a run: the rows of each
    // table the steps read (those that have rows) and, by reason, the rows the steps leave behind (notes
    // before the notes' window, lines of products the source lacks, orders
    // before the start date, settled receivables). Writes nothing.
    void ListarOrigem();
    // The checks AnalisarBancoOrigem chains, in its order; each reports its
    // findings through OnErro. The last two repair the source and commit.
    bool AnalisarEmpresa();
    bool AnalisarChavesAcessoRepetidas();
    bool CorrigirClassesProdutos();
    bool CorrigirBancosTitulos();

    // Stock, counters and generators (uMigracaoEstoque.cpp).
    void ImportarEstoqueProdutos();
    void InicializarEstoqueProdutos();
    void ImportarUltimosNumeros();
    void ImportarUltimosNumerosNFe();
    void AjustarGeradores();
    // A generator and the key column of the table it numbers.
    struct TGeradorChave {
        const char* Tabela;
        const char* Campo;
        const char* Gerador;
    };
    // The generators AjustarGeradores restarts, in its order.
    static const std::vector<TGeradorChave>& GeradoresAjustados();
    // Restarts Gerador at the highest Campo of Tabela (0 when none or no
    // integer), in the adjustment's target session.
    void AjustarGerador(IConnectionSession& Destino, const QString& Tabela, const QString& Campo,
                        const QString& Gerador);

    // Payment methods, states, units; companies, tax rates, product
    // groupings (uMigracaoBasicos.cpp).
    void ImportarFormasPgto();
    void ImportarUFs();
    void ImportarUnidadesMedida();
    void ImportarEmpresas();
    void ImportarAliquotas();
    void ImportarClasses();
    void ImportarSubclasses();
    void ImportarCategorias();

    // Sellers, users, stations, fiscal printers; accountants, accounts,
    // payment terms and profiles (uMigracaoUsuarios.cpp).
    void ImportarVendedores();
    void ImportarUsuarios();
    void ImportarEstacoes();
    void ImportarECFs();
    void ImportarContabilistas();
    void ImportarContas();
    void ImportarPrazos();
    void ImportarPerfisPgto();

    // Suppliers and customers; mechanics, vehicles, situations
    // (uMigracaoPessoas.cpp).
    void ImportarFornecedores();
    void ImportarClientes();
    void ImportarMecanicos();
    void ImportarTiposVeiculos();
    void ImportarVeiculos();
    void ImportarSituacoes();

    // Products; product-supplier codes and budget models (uMigracaoProdutos.cpp).
    void ImportarProdutos();
    void ImportarProdutosFornecedores();
    void ImportarOrcamentosModelos();
    void ImportarOrcamentosModelosItens();

    // System configuration; CFOP operations and note types; Z reductions
    // (uMigracaoConfiguracao.cpp).
    void ImportarParametros();
    void ImportarOperacoes();
    void ImportarTiposNota();
    void ImportarTiposNotaCFOPs();
    void ImportarECFRZ();

    // Fiscal notes (uMigracaoNotas.cpp).
    void ImportarNotas();
    void ImportarNotasItens();
    void ImportarNotasPgtos();
    void ImportarNotasCheques();
    void LigarPedidosNotas();
    void LigarCuponsNotas();
    // A link step: each source row (the note's id, then the value) written
    // back into notes already copied; the source is read whole first, with
    // Desde bound to its one date parameter.
    void LigarNotas(const QString& Controle, const QString& Abertura, bool AberturaAntesDasTriggers,
                    const QString& Progresso, const QStringList& Origem, const QDate& Desde, const QString& Coluna,
                    Migracao::TContagem Contagem);

    // Orders; receivables and payables (uMigracaoPedidos.cpp).
    void ImportarPedidos();
    void ImportarItensPedido();
    void ImportarPedidosCheques();
    void ImportarPedidosPgtos();
    void ImportarPedidosUnificados();
    void ImportarPedidosHist();
    void MigrarContasReceber();
    void MigrarContasPagar();

    // The closing adjustments.
    void AjustarSaldosContas();
    void GerarInventario();
    void AtualizarPermissoes();

private:
    void MontarPassos();
    // Each unit of steps gives the steps it runs their Executar.
    void Ligar(const char* Operacao, std::function<void()> Executar);
    void RegistrarPassosEstoque();
    void RegistrarPassosBasicos();
    void RegistrarPassosUsuarios();
    void RegistrarPassosPessoas();
    void RegistrarPassosProdutos();
    void RegistrarPassosConfiguracao();
    void RegistrarPassosNotas();
    void RegistrarPassosPedidos();
    QString FLinhaRecusada;  // "registro 7 (auf=DF)" of the pass that failed
    QString FPassoAtual;     // the control name of the step under way
    void LerVersaoOrigem();

    bool FImportarEstoque = false;
    bool FImportarDocumentosFiscais = false;
    bool FImportarContasReceber = false;
    bool FImportarContasPagar = false;
    bool FZerarEstoqueNegativo = false;
    bool FContinuarComEstoqueReservado = false;
    QDate FDataInicialPedidos;
};
