// Unit uDatabaseManager: at start-up, the check that the database's schema
// version fits the program, the merge of the permission catalogue into
// CADPROG, and the one-time corrections recorded in correcoes_db.
#pragma once

#include <dmConnection.h>

#include <System.h>

#include <QSet>
#include <QString>

#include <functional>
#include <optional>

class TIBSQL;
class TLocalConfig;

QD_DECLARE_EXCEPTION(EDatabaseWrongVersion, Exception)

// SHA-256 of the db/schema scripts the program was built from, which
// qd-dbtool stamps into TABPARAM.VER_ESQUEMA of the databases it makes.
QString EsquemaPrograma();

// Each correction runs at most once per database, also when two stations
// start together: its row of correcoes_db is written before its work, in the
// same transaction, so the second station conflicts there and skips it. A
// correction whose rows another station holds locked is rolled back, row
// and all, and waits for the next start-up. Runs on the thread that owns the
// connection.
class TQDDatabaseManager {
public:
    using TProgressoEvent = std::function<void(void* Data, TQDDatabaseManager* Sender, const QString& Mensagem)>;

    // Estacao: the station settings the corrections change, whose database
    // login the private attachments use. Neither is owned; both outlive the manager.
    TQDDatabaseManager(TConnection& Connection, TLocalConfig& Estacao);
    explicit TQDDatabaseManager(TConnection& Connection);  // the process-wide station settings
    TQDDatabaseManager(const TQDDatabaseManager&) = delete;
    TQDDatabaseManager& operator=(const TQDDatabaseManager&) = delete;

    void SetOnProgresso(TProgressoEvent Callback, void* Data);
    // An empty text clears the display; steps end with it.
    void ReportarProgresso(const QString& Mensagem);
    // The current company's row of tabparam (the lowest ACODEMPRESA when the
    // company is unknown or has none); Release is always 0.
    void LerVersaoBanco(int& Major, int& Minor, int& Release, int& Build);
    // The program's version is the running application's version (major,
    // minor, release, build); release is not compared. Permissive: the
    // program may run on a database of its own or a newer version. A
    // database of the program's own version must also carry its schema
    // checksum, or none (made by the old program).
    void VerificarVersao(bool PermiteVersaoDiferente);
    // Clean-up of obsolete codes once (correction 5), then the permission
    // catalogue merged into CADPROG twenty entries per statement, each batch
    // committed retaining. On error the batch in progress is rolled back and
    // the error raised; rows locked by another station's merge end the merge
    // quietly (it runs again at every start-up).
    void AtualizarProgramas();
    // Stops at the first failing correction, which is rolled back and raised.
    void AplicarCorrecoes();
    // Correction 8: fiscal twins of the first ten sectors and their stock.
    void PrepararControlePorSetor();

private:
    enum TTransacaoCorrecao { tcPrivada, tcSessaoWait, tcSessaoNowait };
    using TTrabalhoCorrecao = std::function<void(TDBContext Ctx, TIBSQL& SQL)>;

    // Opens the transaction, and unless row Codigo exists (then JaAplicada
    // runs) records it and runs Trabalho; commits, or rolls back and raises.
    // A conflict on the row (another station applying it) or a lock conflict
    // in the work rolls back and is logged.
    void Corrigir(int Codigo, TTransacaoCorrecao Transacao, const TTrabalhoCorrecao& Trabalho,
                  const std::function<void()>& JaAplicada = {});
    // A correction of the program list (Sessao, "wait"), with its texts for
    // "done before" and for the commit.
    void CorrigirProgramas(int Codigo, const std::function<void(TIBSQL& SQL)>& Trabalho);
    // Inserts row Codigo; false when another station holds it.
    bool RegistrarCorrecao(TIBSQL& SQL, int Codigo);
    // Whether row Codigo was there when the markers were first read.
    bool CorrecaoJaRegistrada(int Codigo);
    void VerificarEsquema();
    void Debug(const QString& Texto);

    void ApagarTriggerMovCaixa();          // 3
    void CorrigirLayoutNFe();              // 2
    void ConfigurarDescontoPorPecas();     // 9
    void ConfigurarModelosService();       // 12
    void CorrigirLayoutCFe();              // 13
    void ConfigurarTemaSistema();          // 14
    void ConfigurarRomaneioFormasPgto();   // 15
    void ApagarPermissoesCancelamento();   // 16
    void UnificarPermissaoCancEstoOS();    // 17
    void CopiarPermissoesHistorico();      // 20
    void ConfigurarImpressorasService();   // 21
    void ApagarPermissaoCustoMedio();      // 29
    void ConfigurarImpressorasPdfEmail();  // 23
    void RenomearPermissoesRejeicao();     // 22
    void ApagarPermissaoNFEntSemPedido();  // 24
    void VincularPedidosCompraNotas();     // 25
    void CriarSequenciaPedidoCompra();     // 26
    void CorrigirEmbalagemProdutos();      // 27
    void CorrigirIndicadoresPedidos();     // 30
    void ApagarColunasSugestaoConsulta();  // 31
    void ApagarColunasSugestao();          // 32
    void ApagarColunasContasPagar();       // 33

    TConnection* Connection;  // not owned
    TLocalConfig* Estacao;    // not owned
    IConnectionSessionPtr Sessao;
    TProgressoEvent OnProgresso;
    void* FDadosProgresso = nullptr;
    std::optional<QSet<int>> FCorrecoesRegistradas;
};
