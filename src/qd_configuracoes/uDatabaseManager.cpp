#include "uDatabaseManager.h"

#include "dmConfig.h"
#include "uQD_Proc.h"

#include <IniFiles.h>
#include <IBDatabase.h>
#include <IBSQL.h>
#include <SysUtils.h>
#include <dmConsulta.h>
#include <dmSequencias.h>
#include <uAppCoreLogger.h>
#include <uAppCorePermissoes.h>
#include <uEmpresaAtual.h>
#include <uVarConst.h>

#include <qd_esquema.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <tuple>
#include <utility>

namespace uDatabaseManager_impl {

// Without an undo log, as every session: a rolled-back correction is marked
// dead instead of backed out (and correction 26 takes a sequence number).
QString TransacaoWait() { return QStringLiteral("read_committed\nrec_version\nwait\nno_auto_undo"); }
QString TransacaoNowait() { return QStringLiteral("read_committed\nrec_version\nnowait\nno_auto_undo"); }
// The word that ends the program list's log texts.
QString Cadprog() { return QStringLiteral("\"cadprog\""); }
constexpr int TamanhoLote = 20;

// The corrections that log in as the application: an attachment and a
// transaction of their own, with the station's database login.
class TAnexoPrivado {
public:
    TAnexoPrivado(const QString& Banco, const QString& Usuario, const QString& Senha) {
        Database.Params().SetText(QStringLiteral("user_name=%1\npassword=%2\nlc_ctype=ISO8859_1").arg(Usuario, Senha));
        Database.SetLoginPrompt(false);
        Database.SetDatabaseName(Banco);
        Database.SetDefaultTransaction(&Transaction);
        Transaction.SetDefaultDatabase(&Database);
        Transaction.Params().SetText(TransacaoNowait());
        Database.Open();
        Transaction.StartTransaction();
    }
    TDBContext Contexto() { return {&Database, &Transaction}; }

    // Declared in lifetime order: the transaction ends before the attachment.
    TIBDatabase Database;
    TIBTransaction Transaction;
};

void Executar(TIBSQL& SQL, const QString& Texto) {
    SQL.Close();
    SQL.SQL().SetText(Texto);
    SQL.ExecQuery();
}

// The first column of the first row, as an integer (0 without a row or for Null).
int PrimeiroInteiro(TIBSQL& SQL) {
    SQL.ExecQuery();
    const int valor = SQL.Eof() ? 0 : SQL.Fields()[0].AsInteger();
    SQL.Close();
    return valor;
}

int ContarCorrecao(TIBSQL& SQL, int Codigo) {
    SQL.Close();
    SQL.SQL().SetText(QStringLiteral("select count(*) from correcoes_db where cod_correcao = :cod_correcao"));
    SQL.ParamByName(QStringLiteral("cod_correcao")).SetAsInteger(Codigo);
    return PrimeiroInteiro(SQL);
}

// The program codes are this program's constants, so they are rendered into
// the statement as the old program did.
void ApagarProgramas(TIBSQL& SQL, std::initializer_list<const char*> Codigos) {
    for (const char* codigo : Codigos)
        Executar(SQL, Format(QStringLiteral("DELETE FROM CADPROG WHERE ACODPROGRAMA = '%s'"),
                             {QString::fromLatin1(codigo)}));
}

// A database that already holds the new code (merged by an older program)
// would refuse the rename with a key violation at every start-up; there the
// old row just goes.
void RenomearPrograma(TIBSQL& SQL, const QString& Texto, const QString& De, const QString& Para) {
    SQL.Close();
    SQL.SQL().SetText(QStringLiteral("select count(*) from cadprog where acodprograma = :acodprograma"));
    SQL.ParamByName(QStringLiteral("acodprograma")).SetAsString(Para);
    if (PrimeiroInteiro(SQL) > 0)
        Executar(SQL, Format(QStringLiteral("DELETE FROM CADPROG WHERE ACODPROGRAMA = '%s'"), {De}));
    else
        Executar(SQL, Format(Texto, {Para}));
}

// The catalogue's entries that CADPROG lacks or describes otherwise: the
// merge writes only those, so an unchanged list costs one read and no write.
// Trailing blanks don't count, as in the engine's own comparison.
QList<IPermissaoPtr> ProgramasAlterados(TIBSQL& SQL, const TPermissoes& Catalogo) {
    QHash<QString, QString> gravados;
    SQL.Close();
    SQL.SQL().SetText(QStringLiteral("select acodprograma, adescprograma from cadprog"));
    for (SQL.ExecQuery(); !SQL.Eof(); SQL.Next())
        gravados.insert(TrimRight(SQL.Fields()[0].AsString()), TrimRight(SQL.Fields()[1].AsString()));
    SQL.Close();
    QList<IPermissaoPtr> alterados;
    for (int i = 0; i < Catalogo.Count(); ++i) {
        const IPermissaoPtr p = Catalogo.GetItem(i);
        const auto gravado = gravados.constFind(TrimRight(p->GetChave()));
        if (gravado == gravados.cend() || *gravado != TrimRight(p->GetDescricao())) alterados << p;
    }
    return alterados;
}

// SHA-256 of the catalogue's codes and descriptions, as CADPROG keeps them.
QString SomaCatalogo(const TPermissoes& Catalogo) {
    QCryptographicHash soma(QCryptographicHash::Sha256);
    for (int i = 0; i < Catalogo.Count(); ++i) {
        const IPermissaoPtr p = Catalogo.GetItem(i);
        soma.addData((TrimRight(p->GetChave()) + u'\t' + TrimRight(p->GetDescricao()) + u'\n').toUtf8());
    }
    return QString::fromLatin1(soma.result().toHex());
}

QString MergeProgramas(const QList<IPermissaoPtr>& Programas, qsizetype Inicio, qsizetype Fim) {
    QStringList linhas;
    for (qsizetype i = Inicio; i < Fim; ++i) {
        const IPermissaoPtr& p = Programas[i];
        if (!linhas.isEmpty()) linhas << QStringLiteral("union");
        // Descriptions hold apostrophes ("Cadastro de CFOP's").
        linhas << QStringLiteral(
                      "select cast(%1 as varchar(30) character set NONE) acodprograma, "
                      "cast(%2 as varchar(100) character set NONE) adescprograma from rdb$database")
                      .arg(QuotedStr(p->GetChave()), QuotedStr(p->GetDescricao()));
    }
    return QStringLiteral("merge into cadprog d \nusing (") + linhas.join(u'\n') +
           QStringLiteral(
               ") s on (d.acodprograma = s.acodprograma)\n"
               "when matched then update set acodprograma = s.acodprograma, adescprograma = s.adescprograma\n"
               "when not matched then insert (acodprograma, adescprograma) values (s.acodprograma, "
               "s.adescprograma)");
}

// The rights-copying block: for every user's rows of Origem, the same flags
// on that user's rows of the programs Destino selects. Its :names are
// variables of the block, not parameters.
QString CopiaDeDireitos(const QString& Origem, const QString& Destino) {
    return QStringList{
        QStringLiteral("execute block"),
        QStringLiteral("as"),
        QStringLiteral("  declare variable acodusuario smallint;"),
        QStringLiteral("  declare variable lacessar bool_str;"),
        QStringLiteral("  declare variable lgravar bool_str;"),
        QStringLiteral("  declare variable lexcluir bool_str;"),
        QStringLiteral("  declare variable lincluir bool_str;"),
        QStringLiteral("  declare variable lconsultar bool_str;"),
        QStringLiteral("  declare variable limprimir bool_str;"),
        QStringLiteral("begin"),
        QStringLiteral("  for select acodusuario, lacessar, lgravar, lexcluir, lincluir, lconsultar, limprimir"),
        QStringLiteral("  from tabperm"),
        QStringLiteral("  where acodprograma = '%1'").arg(Origem),
        QStringLiteral("  into :acodusuario, :lacessar, :lgravar, :lexcluir, :lincluir, :lconsultar, :limprimir"),
        QStringLiteral("  do"),
        QStringLiteral("  begin"),
        QStringLiteral("    update tabperm set"),
        QStringLiteral("      lacessar = :lacessar,"),
        QStringLiteral("      lgravar = :lgravar,"),
        QStringLiteral("      lexcluir = :lexcluir,"),
        QStringLiteral("      lincluir = :lincluir,"),
        QStringLiteral("      lconsultar = :lconsultar,"),
        QStringLiteral("      limprimir = :limprimir"),
        QStringLiteral("    where acodusuario = :acodusuario and %1;").arg(Destino),
        QStringLiteral("  end"),
        QStringLiteral("end"),
    }
        .join(u'\n');
}

void ApagarArquivo(const QString& Caminho) {
    QFile arquivo(Caminho);
    if (arquivo.exists() && !arquivo.remove())
        throw EInOutError(QStringLiteral("Cannot delete %1: %2").arg(arquivo.fileName(), arquivo.errorString()));
}

// A grid layout made again: the user's, and one an older build left in the program's folder.
void ApagarArquivoDoPrograma(const QString& Nome) {
    ApagarArquivo(PastaDoPrograma() + Nome);
    if (Nome.endsWith(QStringLiteral(".col"))) ApagarArquivo(ArquivoLayoutColunas(Nome));
}

QString EmpresaAtual() { return DadosEmpresaAtual().Codigo; }

// The customer-personalisation code of the process-wide company settings.
int CodClienteEmpresa() {
    if (!Config) throw EInvalidOperation(QStringLiteral("TQDDatabaseManager: the company settings are not loaded"));
    return Config->GetCodCliente();
}

// Major, minor, release, build of the running program; missing numbers are 0.
QList<int> VersaoPrograma() {
    const QStringList partes = QCoreApplication::applicationVersion().split(u'.');
    QList<int> numeros;
    for (int i = 0; i < 4; ++i) numeros << (i < partes.size() ? partes[i].toInt() : 0);
    return numeros;
}

bool Conflito(const EIBError& E) { return E.IsUniqueViolation() || E.IsLockConflict(); }

// Opens Colunas of tabparam's row for the current company, else of the
// lowest key: the row every version check reads.
void AbrirParametrosDaEmpresa(IConsulta& Q, const QString& Colunas) {
    Q.GetSQL().SetText(QStringLiteral("select %1 from tabparam\n"
                                      "order by case when acodempresa = :acodempresa then 0 else 1 end, "
                                      "acodempresa")
                           .arg(Colunas));
    const QString empresa = EmpresaAtual();
    Q.ParamByName(QStringLiteral("acodempresa")).SetValue(empresa.isEmpty() ? QVariant() : QVariant(empresa));
    Q.Open();
    Q.First();
}

}  // namespace uDatabaseManager_impl

QString EsquemaPrograma() { return QStringLiteral(QD_ESQUEMA); }

TQDDatabaseManager::TQDDatabaseManager(TConnection& Connection, TLocalConfig& Estacao)
    : Connection(&Connection), Estacao(&Estacao), Sessao(Connection.NovaSessao()) {}

TQDDatabaseManager::TQDDatabaseManager(TConnection& Connection) : TQDDatabaseManager(Connection, GetLocalConfig()) {}

void TQDDatabaseManager::SetOnProgresso(TProgressoEvent Callback, void* Data) {
    OnProgresso = std::move(Callback);
    FDadosProgresso = Data;
}

void TQDDatabaseManager::ReportarProgresso(const QString& Mensagem) {
    if (OnProgresso) OnProgresso(FDadosProgresso, this, Mensagem);
}

void TQDDatabaseManager::Debug(const QString& Texto) {
    if (auto log = GetLogger()) log->Debug(Texto);
}

void TQDDatabaseManager::LerVersaoBanco(int& Major, int& Minor, int& Release, int& Build) {
    Connection->Ler([&](IConnectionSession& Leitura) {
        IConsultaPtr Q = Leitura.NovaConsulta();
        uDatabaseManager_impl::AbrirParametrosDaEmpresa(*Q, QStringLiteral("ver_major, ver_minor, ver_build"));
        Major = Q->FieldByName(QStringLiteral("ver_major")).AsInteger();
        Minor = Q->FieldByName(QStringLiteral("ver_minor")).AsInteger();
        Release = 0;
        Build = Q->FieldByName(QStringLiteral("ver_build")).AsInteger();
        Q->Close();
    });
}

void TQDDatabaseManager::VerificarVersao(bool PermiteVersaoDiferente) {
    int major = 0, minor = 0, release = 0, build = 0;
    LerVersaoBanco(major, minor, release, build);
    const QList<int> programa = uDatabaseManager_impl::VersaoPrograma();
    const int pMajor = programa[0], pMinor = programa[1], pBuild = programa[3];
    const QList<TVarRec> numeros{major, minor, build, pMajor, pMinor, pBuild};
    if (auto log = GetLogger())
        log->DebugFmt(QStringLiteral("Inicialização: Versão do banco de dados: %d.%d.%d Versão do sistema: %d.%d.%d"),
                      numeros);

    // (major, minor, build) in that order of weight: 8.2.11 runs on 8.3.10.
    const auto doPrograma = std::make_tuple(pMajor, pMinor, pBuild);
    const auto doBanco = std::make_tuple(major, minor, build);
    if (PermiteVersaoDiferente) {
        if (doBanco < doPrograma)
            throw EDatabaseWrongVersion(Format(QStringLiteral("ATENÇÃO! A versão do seu Banco de Dados é: %d.%d.%d \r\n"
                                                              "A versão mínima requerida para executar esta versão é: "
                                                              "%d.%d.%d. "),
                                               numeros));
        if (auto log = GetLogger()) log->Warn(QStringLiteral("Sistema com versão diferente da do banco de dados"));
        // A newer database has a newer schema: only the version decides.
        if (doBanco != doPrograma) return;
    } else if (doBanco != doPrograma) {
        throw EDatabaseWrongVersion(
            Format(QStringLiteral("ATENÇÃO! A versão do seu Banco de Dados é: %d.%d.%d \r\n"
                                  "A sua versão é: %d.%d.%d.\r\n"
                                  "Para executar o sistema as duas versões precisam ser iguais."),
                   numeros));
    }
    VerificarEsquema();
}

// The schema changes within a version while it is being written; its
// checksum tells a database made from other scripts apart before a missing
// column fails somewhere later. Nothing is changed in the database.
void TQDDatabaseManager::VerificarEsquema() {
    QString esquema;
    Connection->Ler([&esquema](IConnectionSession& Leitura) {
        IConsultaPtr Q = Leitura.NovaConsulta();
        Q->GetSQL().SetText(
            QStringLiteral("select count(*) from rdb$relation_fields "
                           "where rdb$relation_name = 'TABPARAM' and rdb$field_name = 'VER_ESQUEMA'"));
        Q->Open();
        const bool temColuna = Q->Fields()[0].AsInteger() > 0;
        Q->Close();
        if (temColuna) {
            uDatabaseManager_impl::AbrirParametrosDaEmpresa(*Q, QStringLiteral("ver_esquema"));
            esquema = Q->Fields()[0].AsString().trimmed();
            Q->Close();
        }
    });
    if (esquema.isEmpty()) {
        // Databases of the old program carry no checksum.
        Debug(QStringLiteral("Inicialização: Banco de dados sem o código da estrutura; estrutura não conferida"));
        return;
    }
    if (esquema == EsquemaPrograma()) return;
    throw EDatabaseWrongVersion(
        QStringLiteral("ATENÇÃO! O Banco de Dados %1 foi criado com outra estrutura (código %2) e esta versão do "
                       "sistema usa a estrutura %3.\r\nO banco não foi alterado. Abra-o com a versão do sistema "
                       "que o criou, ou crie um banco novo com o qd-dbtool e informe o caminho dele na chave "
                       "quindora da seção [Data Location] de qd_config.ini.")
            .arg(Connection->Database1.DatabaseName(), esquema.left(12), EsquemaPrograma().left(12)));
}

void TQDDatabaseManager::AtualizarProgramas() {
    using namespace uDatabaseManager_impl;
    Assert(CatalogoPermissoes != nullptr, QStringLiteral("TQDDatabaseManager: the permission catalogue is not built"));
    ReportarProgresso(QStringLiteral("Atualizando todos os programas..."));
    Debug(QStringLiteral("Inicialização: Verificando a necessidade de corrigir os programas ") + Cadprog());
    // The catalogue changes with the program, not between its starts: once
    // merged, the next starts find its digest and stop there.
    const QString soma = SomaCatalogo(*CatalogoPermissoes);
    if (CorrecaoJaRegistrada(5)) {
        QString gravada;
        Connection->Ler([&gravada](IConnectionSession& Leitura) {
            IConsultaPtr Q = Leitura.NovaConsulta();
            Q->GetSQL().SetText(QStringLiteral("select soma from catalogo_programas where id = 1"));
            Q->Open();
            if (!Q->IsEmpty()) gravada = Q->Fields()[0].AsString();
            Q->Close();
        });
        if (gravada == soma) {
            Debug(QStringLiteral("Inicialização: Programas sem alteração ") + Cadprog());
            ReportarProgresso(QString());
            return;
        }
    }
    Sessao->StartTransactionComParametros(TransacaoWait());
    TIBSQL sql;
    sql.SetDatabase(&Sessao->GetDatabase());
    sql.SetTransaction(&Sessao->GetTransaction());
    try {
        if (ContarCorrecao(sql, 5) > 0) {
            Debug(QStringLiteral("Inicialização: Correção dos programas realizadas anteriormente ") + Cadprog());
        } else if (!RegistrarCorrecao(sql, 5)) {
            Sessao->Rollback();
            Sessao->StartTransactionComParametros(TransacaoWait());
        } else {
            Debug(QStringLiteral("Inicialização: Iniciando a correção de todos os programas ") + Cadprog());
            ApagarProgramas(
                sql, {"LANFATURAS", "RELANAVENDAS", "RELSINTVENDAS", "CON_NF_ENT", "CON_NF_SAI", "LAN_NFA_ENT_CPR",
                      "LAN_NFA_ENT_OUT", "PRODSEMSAIDAN", "REL_VDA_VDR_SIN", "REL_RES_CP_SIT", "REL_RES_CP_TPDC",
                      "REL_RES_CP_CAT", "REL_RES_CR_SIT", "REL_RES_CR_TPDC", "REL_RES_CR_CAT", "REL_RES_CP_TDS",
                      "REL_RES_CR_TDS", "DEMO_FISCAL_EST", "EMI_NF_ESTN_SAI"});
            RenomearPrograma(
                sql, QStringLiteral("UPDATE CADPROG SET ACODPROGRAMA = '%s' WHERE ACODPROGRAMA = 'FAZERREFORCO'"),
                QStringLiteral("FAZERREFORCO"), QStringLiteral("FZ_SUPRIMENTO"));
            RenomearPrograma(
                sql, QStringLiteral("UPDATE CADPROG SET ACODPROGRAMA = '%s' WHERE ACODPROGRAMA = 'FAZERSANGRIA'"),
                QStringLiteral("FAZERSANGRIA"), QStringLiteral("FZ_SANGRIA"));
        }

        Debug(QStringLiteral("Inicialização: Atualizando todos programas ") + Cadprog());
        const QList<IPermissaoPtr> alterados = ProgramasAlterados(sql, *CatalogoPermissoes);
        for (qsizetype inicio = 0; inicio < alterados.size(); inicio += TamanhoLote) {
            try {
                Executar(sql, MergeProgramas(alterados, inicio, std::min(inicio + TamanhoLote, alterados.size())));
            } catch (const EIBError& e) {
                if (!Conflito(e)) throw;
                // Another station is merging the same rows right now (its new
                // codes are locked, or already in once it commits); the merge
                // runs again at every start-up.
                Sessao->Rollback();
                if (auto log = GetLogger())
                    log->Warn(QStringLiteral("Inicialização: Programas em atualização por outra estação: %1")
                                  .arg(e.Message()));
                ReportarProgresso(QString());
                return;
            }
            Sessao->CommitRetaining();
        }
        sql.Close();
        sql.SQL().SetText(
            QStringLiteral("update or insert into catalogo_programas (id, soma) values (1, :soma) matching (id)"));
        sql.ParamByName(QStringLiteral("soma")).SetAsString(soma);
        try {
            sql.ExecQuery();
        } catch (const EIBError& e) {
            if (!Conflito(e)) throw;
            // A station merging at the same time wrote the digest first: the
            // merge above stands, and a start-up that finds another digest
            // merges again.
            if (auto log = GetLogger())
                log->Warn(
                    QStringLiteral("Inicialização: Soma dos programas gravada por outra estação: %1").arg(e.Message()));
        }
        ReportarProgresso(QStringLiteral("Comitando alterações..."));
        Debug(QStringLiteral("Inicialização: Comitando as alterações nos programas ") + Cadprog());
        Sessao->Commit();
    } catch (...) {
        Sessao->Rollback();
        throw;
    }
    ReportarProgresso(QString());
}

// Nearly every start-up finds every correction done: the markers are read
// once, and a correction found among them costs neither an attachment nor a
// transaction. One not found is still checked again in its own transaction,
// where another station may have recorded it meanwhile.
bool TQDDatabaseManager::CorrecaoJaRegistrada(int Codigo) {
    if (!FCorrecoesRegistradas) {
        QSet<int> registradas;
        Connection->Ler([&registradas](IConnectionSession& Leitura) {
            IConsultaPtr Q = Leitura.NovaConsulta();
            Q->GetSQL().SetText(QStringLiteral("select cod_correcao from correcoes_db"));
            Q->Open();
            for (Q->First(); !Q->Eof(); Q->Next()) registradas.insert(Q->Fields()[0].AsInteger());
            Q->Close();
        });
        FCorrecoesRegistradas = std::move(registradas);
    }
    return FCorrecoesRegistradas->contains(Codigo);
}

bool TQDDatabaseManager::RegistrarCorrecao(TIBSQL& SQL, int Codigo) {
    SQL.Close();
    SQL.SQL().SetText(QStringLiteral("insert into correcoes_db (cod_correcao) values (:cod_correcao)"));
    SQL.ParamByName(QStringLiteral("cod_correcao")).SetAsInteger(Codigo);
    try {
        SQL.ExecQuery();
    } catch (const EIBError& e) {
        if (!uDatabaseManager_impl::Conflito(e)) throw;
        if (auto log = GetLogger())
            log->Info(
                QStringLiteral("Inicialização: Correção %1 já está sendo aplicada por outra estação").arg(Codigo));
        return false;
    }
    return true;
}

void TQDDatabaseManager::Corrigir(int Codigo, TTransacaoCorrecao Transacao, const TTrabalhoCorrecao& Trabalho,
                                  const std::function<void()>& JaAplicada) {
    using namespace uDatabaseManager_impl;
    if (CorrecaoJaRegistrada(Codigo)) {
        if (JaAplicada) JaAplicada();
        ReportarProgresso(QString());
        return;
    }
    std::unique_ptr<TAnexoPrivado> privado;
    TDBContext ctx;
    if (Transacao == tcPrivada) {
        privado = std::make_unique<TAnexoPrivado>(Connection->Database1.DatabaseName(), Estacao->GetDbUser(),
                                                  Estacao->GetDbPassword());
        ctx = privado->Contexto();
    } else {
        if (!Sessao->GetTransaction().InTransaction())
            Sessao->StartTransactionComParametros(Transacao == tcSessaoWait ? TransacaoWait() : TransacaoNowait());
        ctx = Sessao->Contexto();
    }
    TIBSQL sql;
    sql.SetDatabase(ctx.Database);
    sql.SetTransaction(ctx.Transaction);
    try {
        if (ContarCorrecao(sql, Codigo) > 0) {
            if (JaAplicada) JaAplicada();
            ctx.Transaction->Commit();
        } else if (!RegistrarCorrecao(sql, Codigo)) {
            ctx.Transaction->Rollback();
        } else {
            Trabalho(ctx, sql);
            ctx.Transaction->Commit();
        }
    } catch (const EIBError& e) {
        if (ctx.Transaction->InTransaction()) ctx.Transaction->Rollback();
        if (!e.IsLockConflict()) throw;
        // Rows held by another station (its own correction, or a user's
        // edit): without its row the correction runs at the next start-up.
        if (auto log = GetLogger())
            log->Warn(QStringLiteral("Inicialização: Correção %1 adiada para a próxima inicialização: %2")
                          .arg(Codigo)
                          .arg(e.Message()));
    } catch (...) {
        if (ctx.Transaction->InTransaction()) ctx.Transaction->Rollback();
        throw;
    }
    ReportarProgresso(QString());
}

void TQDDatabaseManager::AplicarCorrecoes() {
    Debug(QStringLiteral("Inicialização: Corrigindo Problemas no Banco de Dados"));
    ApagarTriggerMovCaixa();
    CorrigirLayoutNFe();
    ConfigurarDescontoPorPecas();
    ConfigurarModelosService();
    CorrigirLayoutCFe();
    ConfigurarTemaSistema();
    ConfigurarRomaneioFormasPgto();
    ApagarPermissoesCancelamento();
    UnificarPermissaoCancEstoOS();
    CopiarPermissoesHistorico();
    ConfigurarImpressorasService();
    ApagarPermissaoCustoMedio();
    ConfigurarImpressorasPdfEmail();
    RenomearPermissoesRejeicao();
    ApagarPermissaoNFEntSemPedido();
    VincularPedidosCompraNotas();
    CriarSequenciaPedidoCompra();
    CorrigirEmbalagemProdutos();
    CorrigirIndicadoresPedidos();
    ApagarColunasSugestaoConsulta();
    ApagarColunasSugestao();
    ApagarColunasContasPagar();
}

void TQDDatabaseManager::ApagarTriggerMovCaixa() {
    using namespace uDatabaseManager_impl;
    Debug(QStringLiteral("Inicialização: Deletando trigger mov caixa insert"));
    Corrigir(3, tcPrivada, [this](TDBContext, TIBSQL& sql) {
        ReportarProgresso(QStringLiteral("Checando a existência da trigger MOVCAIXA_INSERT na tabela MOVCAIXA..."));
        sql.Close();
        sql.SQL().SetText(QStringLiteral(
            "select count(*) from rdb$triggers where upper(rdb$trigger_name) = upper('MOVCAIXA_INSERT') "));
        if (PrimeiroInteiro(sql) > 0) {
            ReportarProgresso(QStringLiteral("Deletando Trigger MOVCAIXA_INSERT da tabela MOVCAIXA..."));
            Executar(sql, QStringLiteral("DROP TRIGGER MOVCAIXA_INSERT"));
        }
        ReportarProgresso(QStringLiteral("Comitando alterações..."));
        Debug(QStringLiteral("Inicialização: Deletando trigger mov caixa insert (comitando alterações)"));
    });
}

void TQDDatabaseManager::CorrigirLayoutNFe() {
    using namespace uDatabaseManager_impl;
    Debug(QStringLiteral("Inicialização: Corrigindo LayOut da NF-e"));
    Corrigir(2, tcPrivada, [this](TDBContext, TIBSQL& sql) {
        ReportarProgresso(QStringLiteral("Atualizando Layout NFe..."));
        Executar(sql, QStringLiteral("update tabparam set layout_nfe = 4 where layout_nfe < 4"));
        Debug(QStringLiteral("Inicialização: Corrigindo LayOut da NF-e (Comitando alterações)"));
    });
}

void TQDDatabaseManager::ConfigurarDescontoPorPecas() {
    const QString texto = QStringLiteral("Inicialização: Configurando parâmetro de descontos por peças");
    Debug(texto);
    Corrigir(9, tcPrivada, [this, &texto](TDBContext, TIBSQL& sql) {
        ReportarProgresso(QStringLiteral("Configurando parâmetro de descontos por peças..."));
        sql.Close();
        sql.SQL().SetText(
            QStringLiteral("update tabparam set desconto_por_pecas = :desconto_por_pecas, "
                           "qtde_pecas_para_desconto = :qtde_pecas_para_desconto"));
        sql.ParamByName(QStringLiteral("desconto_por_pecas")).SetAsString(QStringLiteral("F"));
        sql.ParamByName(QStringLiteral("qtde_pecas_para_desconto")).SetAsInteger(-1);
        sql.ExecQuery();
        Debug(texto);
    });
    // Per station, at every start-up: the keys moved to the company settings.
    Estacao->Arquivo().DeleteKey(QStringLiteral("miscelaneas"), QStringLiteral("DescontoPorPecas"));
    Estacao->Arquivo().DeleteKey(QStringLiteral("miscelaneas"), QStringLiteral("QtdePecasParaDesconto"));
}

void TQDDatabaseManager::CorrigirLayoutCFe() {
    using namespace uDatabaseManager_impl;
    Debug(QStringLiteral("Inicialização: Corrindo o LayOut do CFe"));
    Corrigir(13, tcPrivada, [this](TDBContext, TIBSQL& sql) {
        ReportarProgresso(QStringLiteral("Corrigindo o layout do CFE..."));
        sql.Close();
        sql.SQL().SetText(
            QStringLiteral("select versao_layout_mfe_cfe from tabparam\n"
                           "order by case when acodempresa = :acodempresa then 0 else 1 end, "
                           "acodempresa"));
        const QString empresa = EmpresaAtual();
        sql.ParamByName(QStringLiteral("acodempresa")).SetValue(empresa.isEmpty() ? QVariant() : QVariant(empresa));
        sql.ExecQuery();
        const QString versao = sql.Eof() ? QString() : sql.Fields()[0].AsString();
        sql.Close();
        if (versao == QLatin1String("00.07"))
            Executar(sql, QStringLiteral("update tabparam set versao_layout_mfe_cfe = '0.07'"));
        else if (versao == QLatin1String("00.08"))
            Executar(sql, QStringLiteral("update tabparam set versao_layout_mfe_cfe = '0.08'"));
    });
}

void TQDDatabaseManager::ConfigurarRomaneioFormasPgto() {
    using namespace uDatabaseManager_impl;
    Debug(QStringLiteral("Inicialização: Configurando Formas de pgto para emitirem romaneio"));
    Corrigir(15, tcPrivada, [this](TDBContext, TIBSQL& sql) {
        ReportarProgresso(QStringLiteral("Preparando os setores..."));
        if (CodClienteEmpresa() == 6)
            Executar(sql, QStringLiteral("update formas_pgto set pode_emitir_romaneio = 'T' "));
        else
            Executar(sql, QStringLiteral("update formas_pgto set pode_emitir_romaneio = 'T' where is_cash = 'T'"));
        Debug(QStringLiteral("Inicialização: Banco de dados preparado com sucesso. (Comitando alterações)"));
    });
}

void TQDDatabaseManager::CorrigirProgramas(int Codigo, const std::function<void(TIBSQL& SQL)>& Trabalho) {
    using namespace uDatabaseManager_impl;
    Corrigir(
        Codigo, tcSessaoWait,
        [&](TDBContext, TIBSQL& sql) {
            Trabalho(sql);
            ReportarProgresso(QStringLiteral("Comitando alterações..."));
            Debug(QStringLiteral("Inicialização: Comitando as alterações nos programas ") + Cadprog());
        },
        [this] {
            Debug(QStringLiteral("Inicialização: Correção dos programas realizadas anteriormente ") + Cadprog());
        });
}

void TQDDatabaseManager::ApagarPermissoesCancelamento() {
    ReportarProgresso(QStringLiteral("Apagando permissoes nao usadas, para cancelamento de DAV e PV..."));
    Debug(QStringLiteral("Inicialização: Apagando permissoes nao usadas, para cancelamento de DAV e PV"));
    CorrigirProgramas(16, [](TIBSQL& sql) {
        uDatabaseManager_impl::ApagarProgramas(sql, {"CANCELAR_DAV", "CANCELAR_PV"});
    });
}

// The rights of the joint program go to each of the two that replace it,
// user by user; user 0 holds every right anyway.
void TQDDatabaseManager::UnificarPermissaoCancEstoOS() {
    CorrigirProgramas(17, [](TIBSQL& sql) {
        TIBSQL leitura;
        leitura.SetDatabase(sql.Database());
        leitura.SetTransaction(sql.Transaction());
        leitura.SQL().SetText(
            QStringLiteral("select * from tabperm where acodprograma = :acodprograma order by acodusuario"));
        leitura.ParamByName(QStringLiteral("acodprograma")).SetAsString(QStringLiteral("S_CANC_ESTO_OS"));
        sql.Close();
        sql.SQL().SetText(
            QStringLiteral("update tabperm \n"
                           "set lacessar = :lacessar, lgravar = :lgravar, lexcluir = :lexcluir, lincluir = :lincluir, "
                           "lconsultar = :lconsultar, acategoria = :acategoria, limprimir = :limprimir \n"
                           "where (acodusuario = :acodusuario) and (acodusuario <> 0) and\n"
                           "      (acodprograma in ('S_CANC_OS','S_ESTO_OS')) "));
        static const char* const colunas[] = {"lacessar",   "lgravar",    "lexcluir",  "lincluir",
                                              "lconsultar", "acategoria", "limprimir", "acodusuario"};
        for (leitura.ExecQuery(); !leitura.Eof(); leitura.Next()) {
            for (const char* coluna : colunas)
                sql.ParamByName(QLatin1String(coluna)).SetValue(leitura.FieldByName(QLatin1String(coluna)).Value());
            sql.ExecQuery();
        }
        leitura.Close();
        uDatabaseManager_impl::ApagarProgramas(sql, {"S_CANC_ESTO_OS"});
    });
}

void TQDDatabaseManager::CopiarPermissoesHistorico() {
    using namespace uDatabaseManager_impl;
    ReportarProgresso(QStringLiteral("Atualizando todos os programas..."));
    Debug(QStringLiteral("Inicialização: Verificando a necessidade de corrigir os programas ") + Cadprog());
    CorrigirProgramas(20, [this](TIBSQL& sql) {
        Debug(QStringLiteral("Inicialização: Iniciando a correção de todos os programas ") + Cadprog());
        Executar(sql, CopiaDeDireitos(QStringLiteral("VER_HIST_CV_PRD"),
                                      QStringLiteral("acodprograma in ('VER_HIST_CP_PRD','VER_HIST_VD_PRD')")));
        ApagarProgramas(sql, {"VER_HIST_CV_PRD"});
    });
}

void TQDDatabaseManager::ApagarPermissaoCustoMedio() {
    ReportarProgresso(
        QStringLiteral("Apagando permissoes nao usadas, para cálculo de custo medio no cadastro de produtos..."));
    Debug(QStringLiteral(
        "Inicialização: Apagando permissoes nao usadas, para cálculo de custo medio no cadastro de produtos..."));
    CorrigirProgramas(29, [](TIBSQL& sql) { uDatabaseManager_impl::ApagarProgramas(sql, {"ATLZ_CUSTO_MED"}); });
}

void TQDDatabaseManager::RenomearPermissoesRejeicao() {
    using namespace uDatabaseManager_impl;
    ReportarProgresso(QStringLiteral("Renomeando a permissão de rejeição da solicitação de compra..."));
    Debug(QStringLiteral("Inicialização: Renomeando a permissão de rejeição da solicitação de compra"));
    CorrigirProgramas(22, [](TIBSQL& sql) {
        Executar(sql, CopiaDeDireitos(QStringLiteral("SOLIC_CPR_REJEI"),
                                      QStringLiteral("acodprograma = 'SOLIC_CPR_RECUS'")));
        ApagarProgramas(sql, {"SOLIC_CPR_REJEI"});
        Executar(sql,
                 CopiaDeDireitos(QStringLiteral("REJEIT_PED_COMP"), QStringLiteral("acodprograma = 'RECUS_PED_COMP'")));
        ApagarProgramas(sql, {"REJEIT_PED_COMP"});
    });
}

void TQDDatabaseManager::ApagarPermissaoNFEntSemPedido() {
    ReportarProgresso(QStringLiteral("Apagando permissoes nao usadas, para lancamento de nf de entrada sem pedido..."));
    Debug(QStringLiteral(
        "Inicialização: Apagando permissoes nao usadas, para lançamento de nf de entrada sem pedido..."));
    CorrigirProgramas(24, [](TIBSQL& sql) { uDatabaseManager_impl::ApagarProgramas(sql, {"LAN_NFENT_S_PED"}); });
}

// The old program committed retaining every tenth note. With its row of
// correcoes_db written first, a failure after such a commit would leave the
// rest of the notes unlinked for good, so all of it is one transaction.
void TQDDatabaseManager::VincularPedidosCompraNotas() {
    Corrigir(25, tcSessaoNowait, [this](TDBContext, TIBSQL& sql) {
        ReportarProgresso(
            QStringLiteral("Obtendo dados para iniciar processamento de vinculação do pedido de compra com as nfs..."));
        sql.Close();
        sql.SQL().SetText(
            QStringLiteral("select \n distinct n.id nota_id, p.id pedido_id, n.pedido_id pedido_id_nf \n"
                           "from \n notas n \n inner join pedidos p on (n.pedido_id = p.numero) \n"
                           "where \n n.tipo = 'E' and \n n.pedido_id is not null and \n p.tipo = 'C' "));
        QList<std::pair<QVariant, QVariant>> vinculos;
        for (sql.ExecQuery(); !sql.Eof(); sql.Next())
            vinculos.append({sql.FieldByName(QStringLiteral("nota_id")).Value(),
                             sql.FieldByName(QStringLiteral("pedido_id")).Value()});
        sql.Close();
        sql.SQL().SetText(QStringLiteral("update notas set pedido_id = :pedido_id where id = :nota_id"));
        for (qsizetype i = 0; i < vinculos.size(); ++i) {
            sql.ParamByName(QStringLiteral("pedido_id")).SetValue(vinculos[i].second);
            sql.ParamByName(QStringLiteral("nota_id")).SetValue(vinculos[i].first);
            sql.ExecQuery();
            ReportarProgresso(
                Format(QStringLiteral("Registros processados: %d/%d"), {int(i + 1), int(vinculos.size())}));
        }
    });
}

// The purchase orders' own sequence continues from the company's last
// purchase-order number: the current company's counter, or the lowest
// company's when the company is unknown.
void TQDDatabaseManager::CriarSequenciaPedidoCompra() {
    Corrigir(26, tcSessaoNowait, [this](TDBContext ctx, TIBSQL& sql) {
        ReportarProgresso(QStringLiteral("Criando sequencia de uso exclusivo do pedido de compra"));
        Debug(QStringLiteral("Inicialização: Criando sequencia de uso exclusivo do pedido de compra"));
        QString empresa = uDatabaseManager_impl::EmpresaAtual();
        sql.Close();
        if (empresa.isEmpty()) {
            sql.SQL().SetText(QStringLiteral(
                "select u.acodempresa, u.ult_pedido_compra from ultimos_numeros u order by u.acodempresa"));
        } else {
            sql.SQL().SetText(
                QStringLiteral("select u.acodempresa, u.ult_pedido_compra from ultimos_numeros u "
                               "where u.acodempresa = :acodempresa"));
            sql.ParamByName(QStringLiteral("acodempresa")).SetAsString(empresa);
        }
        sql.ExecQuery();
        int ultimo = 0;
        if (!sql.Eof()) {
            empresa = sql.FieldByName(QStringLiteral("acodempresa")).AsString().trimmed();
            ultimo = sql.FieldByName(QStringLiteral("ult_pedido_compra")).AsInteger();
        }
        sql.Close();
        if (empresa.isEmpty()) return;  // no company has numbers yet: nothing to continue from
        TSequencias::CreateComTransacao(*ctx.Database, *ctx.Transaction)
            ->ProximoValorSequencia(QStringLiteral("pedidos_compra"), empresa, ultimo);
    });
}

void TQDDatabaseManager::CorrigirEmbalagemProdutos() {
    Corrigir(27, tcSessaoNowait, [this](TDBContext, TIBSQL& sql) {
        ReportarProgresso(QStringLiteral("Corrigindo a quantidade da embalagem no cadastro de produtos"));
        uDatabaseManager_impl::Executar(
            sql,
            QStringLiteral("update produtos p set p.aembalagem = 1 where p.aembalagem is null or p.aembalagem = 0"));
    });
}

void TQDDatabaseManager::CorrigirIndicadoresPedidos() {
    using namespace uDatabaseManager_impl;
    Corrigir(30, tcSessaoNowait, [this](TDBContext, TIBSQL& sql) {
        ReportarProgresso(
            QStringLiteral("Corrigindo o indicador do intermediador e presença dos pedidos com valor indefinido"));
        Executar(sql, QStringLiteral("update pedidos p set p.validade = 365 where p.validade > 365"));
        Executar(sql, QStringLiteral("update pedidos p set p.ind_intermed = '0' where p.ind_intermed is null"));
        Executar(sql, QStringLiteral("update pedidos p set p.ind_pres = 1 where p.ind_pres is null"));
    });
}

void TQDDatabaseManager::ApagarColunasSugestaoConsulta() {
    Corrigir(31, tcSessaoNowait, [this](TDBContext, TIBSQL&) {
        ReportarProgresso(QStringLiteral(
            "Refazendo as definições das colunas da ferramenta de Sugestao de compras e Consulta de produtos"));
        uDatabaseManager_impl::ApagarArquivoDoPrograma(QStringLiteral("DlgFerramentaCalcSugestaoCompra.col"));
        uDatabaseManager_impl::ApagarArquivoDoPrograma(QStringLiteral("ConAvanProdutos.col"));
    });
}

void TQDDatabaseManager::ApagarColunasSugestao() {
    Corrigir(32, tcSessaoNowait, [this](TDBContext, TIBSQL&) {
        ReportarProgresso(QStringLiteral(
            "Refazendo as definições das colunas da ferramenta de Sugestao de compras e Consulta de produtos"));
        uDatabaseManager_impl::ApagarArquivoDoPrograma(QStringLiteral("DlgFerramentaCalcSugestaoCompra.col"));
    });
}

void TQDDatabaseManager::ApagarColunasContasPagar() {
    Corrigir(33, tcSessaoNowait, [this](TDBContext, TIBSQL&) {
        ReportarProgresso(QStringLiteral("Refazendo as definições das colunas consulta de contas a pagar"));
        uDatabaseManager_impl::ApagarArquivoDoPrograma(QStringLiteral("ConPagamentos.col"));
    });
}

namespace uDatabaseManager_impl {

// Fiscal twins (id + 1000) of the first ten sectors.
QString MergeSetoresGemeos() {
    return QStringList{QStringLiteral("merge into setores_emp d "),
                       QStringLiteral("using (select id + 1000 as id, nome || ' F' as nome, acodempresa, "
                                      "sigla || 'F' as sigla, tipo from setores_emp where id <= 10 order "
                                      "by 1 desc) s on (s.id = d.id) "),
                       QStringLiteral("when matched then "),
                       QStringLiteral("update set "),
                       QStringLiteral(" id = s.id, "),
                       QStringLiteral(" nome = s.nome, "),
                       QStringLiteral(" acodempresa = s.acodempresa, "),
                       QStringLiteral(" sigla = s.sigla, "),
                       QStringLiteral(" tipo = s.tipo "),
                       QStringLiteral("when not matched then "),
                       QStringLiteral(" insert (id, nome, acodempresa, sigla, tipo) "),
                       QStringLiteral(" values (s.id, s.nome, s.acodempresa, s.sigla, s.tipo)")}
        .join(u'\n');
}

// Only twin rows that exist take the stock of their sector.
QString MergeEstoqueGemeos() {
    return QStringList{
        QStringLiteral("merge into produtos_estoque pe "),
        QStringLiteral("using (select p.acodempresa, p.acodproduto, (p.setor_id + 1000) setor_id, p.nestoqatual, "
                       "p.nestoqreserv, p.nestoqbloq, (p.nestoqatual + p.nestoqreserv + p.nestoqbloq) "
                       "nestoqinicial "),
        QStringLiteral("       from produtos_estoque p "),
        QStringLiteral("       where (p.setor_id between 1 and 10)) e on (pe.acodempresa = e.acodempresa and "
                       "pe.acodproduto = e.acodproduto and pe.setor_id = e.setor_id) "),
        QStringLiteral("when matched then "),
        QStringLiteral("  update set "),
        QStringLiteral("    nestoqatual = e.nestoqatual, "),
        QStringLiteral("    nestoqreserv = e.nestoqreserv, "),
        QStringLiteral("    nestoqbloq = e.nestoqbloq, "),
        QStringLiteral("    nestoqinicial = e.nestoqinicial; ")}
        .join(u'\n');
}

// An initial stock movement in the twin for each stock row of sectors 1 to
// 10 of every product that is not a service.
QString InsertEstoqueInicial() {
    return QStringList{
        QStringLiteral("insert into movestoq "),
        QStringLiteral("(dimplantacao, acodempresa, acodproduto, nqtdemov, aobservacao, acodusuario, "),
        QStringLiteral(" acodcliente, acodfornecedor, anumnota, atipomov, estoqueatual, data_hora, setor_id, "
                       "preco_compra, "),
        QStringLiteral(" preco_custo, preco_venda, preco_transf)"),
        QStringLiteral("select current_timestamp, pe.acodempresa, pe.acodproduto, pe.nestoqatual + "
                       "pe.nestoqreserv + pe.nestoqbloq, 'Estoque Inicial', 0, NULL, "),
        QStringLiteral(" NULL, NULL, 'I', 0, current_timestamp, pe.setor_id + 1000, 0, 0, 0, 0 "),
        QStringLiteral("from produtos p "),
        QStringLiteral("  inner join produtos_estoque pe on (p.acodproduto = pe.acodproduto and p.acodempresa "
                       "= pe.acodempresa) "),
        QStringLiteral("where p.tipoproduto not in ('2','3') and (pe.setor_id between 1 and 10) ")}
        .join(u'\n');
}

}  // namespace uDatabaseManager_impl

void TQDDatabaseManager::PrepararControlePorSetor() {
    using namespace uDatabaseManager_impl;
    Debug(QStringLiteral("Inicialização: Preparando o banco pra controle por setor"));
    Corrigir(8, tcPrivada, [this](TDBContext ctx, TIBSQL&) {
        ReportarProgresso(QStringLiteral("Preparando os setores..."));
        TIBSQL sql;
        sql.SetDatabase(ctx.Database);
        sql.SetTransaction(ctx.Transaction);
        Executar(sql, MergeSetoresGemeos());
        if (CodClienteEmpresa() != 6) {
            Executar(sql, MergeEstoqueGemeos());
            Executar(sql, InsertEstoqueInicial());
        }
        Debug(QStringLiteral("Inicialização: Banco de dados preparado com sucesso. (Comitando alterações)"));
    });
}

namespace uDatabaseManager_impl {

// The settings row of the correction's transaction, changed by Ajustar
// (given the row's cod_cliente) and written at once.
void AjustarConfig(TDBContext Ctx, const std::function<void(TConfig& Cfg, int CodCliente)>& Ajustar) {
    TConfig cfg(nullptr, Ctx);
    cfg.Tab_Param.Open();
    cfg.Tab_Param.Edit();
    Ajustar(cfg, cfg.GetCodCliente());
    cfg.Tab_Param.Post();
    cfg.Tab_Param.ApplyUpdates();
}

}  // namespace uDatabaseManager_impl

void TQDDatabaseManager::ConfigurarModelosService() {
    Corrigir(12, tcSessaoNowait, [this](TDBContext ctx, TIBSQL&) {
        ReportarProgresso(QStringLiteral("Obtendo dados para iniciar processamento..."));
        uDatabaseManager_impl::AjustarConfig(ctx, [](TConfig& cfg, int codCliente) {
            const int modelo = codCliente == 20 ? 1 : (codCliente == 31 || codCliente == 38) ? 2 : 0;
            cfg.SetModeloServiceOS(modelo);
            cfg.SetModeloServiceOrcamento(modelo);
        });
    });
}

void TQDDatabaseManager::ConfigurarTemaSistema() {
    Corrigir(14, tcSessaoNowait, [this](TDBContext ctx, TIBSQL&) {
        ReportarProgresso(QStringLiteral("Obtendo dados para iniciar processamento..."));
        uDatabaseManager_impl::AjustarConfig(ctx, [](TConfig& cfg, int codCliente) {
            static const QList<int> tematicos{4,  5,  11, 12, 15, 16, 17, 20, 23, 24, 25,
                                              30, 31, 32, 33, 34, 37, 38, 39, 40, 41};
            cfg.SetTemaSistema(tematicos.contains(codCliente) ? 1 : 0);
        });
    });
}

namespace uDatabaseManager_impl {

void CopiarDispositivo(const TImpressoraConfigLeitura& De, TImpressoraConfigCompleta& Para) {
    Para.SetModelo(De.GetModelo());
    Para.SetPorta(De.GetPorta());
    Para.SetNomeImpPadrao(De.GetNomeImpPadrao());
    Para.SetTipoComunicacao(De.GetTipoComunicacao());
    Para.SetVelocidade(De.GetVelocidade());
    Para.SetQtdeLinhasAvancar(De.GetQtdeLinhasAvancar());
    Para.SetAtivarGuilhotina(De.GetAtivarGuilhotina());
}

}  // namespace uDatabaseManager_impl

// The old program logged in as the engine's administrator for this and the
// next printer correction without touching the database; the application's
// login records them just as well. The station file changes only after the
// correction's commit: one that fails runs again at the next start-up and
// must still find the [Impressoras] section it moves. (Corrigir passes over
// lock conflicts, which come from inserting the row, never from its commit.)
void TQDDatabaseManager::ConfigurarImpressorasService() {
    Debug(QStringLiteral("Inicialização: Configurando novas impressoras do Service (Orçamento e Ordem de serviços)"));
    bool registrada = false;
    Corrigir(21, tcPrivada, [this, &registrada](TDBContext, TIBSQL&) {
        ReportarProgresso(QStringLiteral("Configurando as impressoras do service (Orçamento e Ordem de serviço)..."));
        registrada = true;
    });
    if (!registrada) return;
    TLocalConfig& e = *Estacao;
    uDatabaseManager_impl::CopiarDispositivo(e.ImpressoraOrcamento(), e.ImpressoraServiceOrcamentos());
    uDatabaseManager_impl::CopiarDispositivo(e.ImpressoraDAV(), e.ImpressoraServiceOS());
    const std::pair<TImpressoraConfigSimples*, const char*> simples[] = {
        {&e.ImpressoraRelatorios(), "Relatorios"},
        {&e.ImpressoraBloquetos(), "Bloquetos"},
        {&e.ImpressoraComandas(), "Comandas"},
        {&e.ImpressoraNotaFiscal(), "NotaFiscal"},
        {&e.ImpressoraEtiquetaCodBarra(), "EtiquetaCodBarra"},
    };
    for (const auto& [impressora, chave] : simples) {
        impressora->SetNomeImpPadrao(
            e.Arquivo().ReadString(QStringLiteral("Impressoras"), QLatin1String(chave), QString()));
        impressora->SetPreVisualizar(true);
    }
    e.Arquivo().EraseSection(QStringLiteral("Impressoras"));
    Debug(
        QStringLiteral("Inicialização: Configuração das impressoras do service (Orçamento e Ordem de serviço) "
                       "efetuadas com sucesso"));
}

void TQDDatabaseManager::ConfigurarImpressorasPdfEmail() {
    Debug(QStringLiteral("Inicialização: Configurando novas impressoras do Service (Orçamento e Ordem de serviços)"));
    Corrigir(23, tcPrivada, [this](TDBContext, TIBSQL&) {
        ReportarProgresso(
            QStringLiteral("Configurando as impressoras para Pdf/Email (Pedidos, serviços e orçamentos)..."));
        TLocalConfig& e = *Estacao;
        const std::pair<TImpressoraConfigCompleta*, TImpressoraConfigSimples*> pares[] = {
            {&e.ImpressoraOrcamento(), &e.ImpressoraOrcamentoPdfEmail()},
            {&e.ImpressoraDAV(), &e.ImpressoraDAVPdfEmail()},
            {&e.ImpressoraPreVenda(), &e.ImpressoraPreVendaPdfEmail()},
            {&e.ImpressoraServiceOrcamentos(), &e.ImpressoraServiceOrcamentosPdfEmail()},
            {&e.ImpressoraServiceOS(), &e.ImpressoraServiceOSPdfEmail()},
        };
        for (const auto& [impressora, pdfEmail] : pares) {
            pdfEmail->SetNomeImpPadrao(impressora->GetNomeImpPadrao());
            pdfEmail->SetPreVisualizar(impressora->GetPreVisualizar());
        }
        Debug(
            QStringLiteral("Inicialização: Configuração das impressoras para Pdf/Email (Pedidos, serviços e "
                           "orçamentos) efetuadas com sucesso"));
    });
}
