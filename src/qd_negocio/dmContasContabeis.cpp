#include "dmContasContabeis.h"

#include "dmEmpresas.h"
#include "uSQLNegocio.h"

#include <IB.h>
#include <Variants.h>
#include <dmConsulta.h>
#include <uAppCore.h>

#include <map>
#include <mutex>
#include <set>

namespace dmContasContabeis_impl {

const QString Tabela = QStringLiteral("CONTAS_CONTABEIS");
// The schema's unique constraint on the code, named in the engine's message.
const QString ConstraintCodigo = QStringLiteral("UNQ_CONTAS_CONTABEIS_CODIGO");

struct TContaCICC {
    int Id = 0;
    QString Codigo;
};

// The process-wide CICC cache: it only grows, and later remappings in the
// database are not seen. Guarded because a worker may create accounts on its
// own attachment.
struct TCacheCICC {
    std::mutex Trava;
    std::map<QString, TContaCICC> Contas;  // by CICC code as given

    bool Buscar(const QString& CICC, TContaCICC& Conta) {
        std::lock_guard<std::mutex> g(Trava);
        auto it = Contas.find(CICC);
        if (it == Contas.end()) return false;
        Conta = it->second;
        return true;
    }
    void Adicionar(const QString& CICC, const TContaCICC& Conta) {
        std::lock_guard<std::mutex> g(Trava);
        Contas.emplace(CICC, Conta);
    }
};

TCacheCICC& CacheCICC() {
    static TCacheCICC Cache;
    return Cache;
}

IConsultaPtr NovaConsulta(const QString& Sql) {
    IConsultaPtr Q = ConsultaFactory->NovaConsulta();
    Q->GetSQL().SetText(Sql);
    return Q;
}

IConsultaPtr NovaConsultaNaTransacao(TIBDatabase& Database, TIBTransaction& Transaction, const QString& Sql) {
    auto* Fabrica = dynamic_cast<IConsultaFactoryIBX*>(ConsultaFactory.get());
    if (!Fabrica) throw EOperacaoInvalida(QStringLiteral("TContasContabeis: no query factory for a given transaction"));
    IConsultaPtr Q = Fabrica->NovaConsultaNaTransacao(Database, Transaction);
    Q->GetSQL().SetText(Sql);
    return Q;
}

// First column of the first row, Null when there is none.
QVariant Primeiro(IConsulta& Q) {
    Q.Open();
    if (Q.IsEmpty()) return {};
    return Q.Fields()[0].Value();
}

// Sql ends with the parameter ":codigo".
QVariant ValorPorCodigo(QString Sql, const QString& Codigo) {
    Sql.replace(QStringLiteral(":codigo"), ParametroTexto(QStringLiteral("codigo"), Codigo));
    IConsultaPtr Q = NovaConsulta(Sql);
    Q->ParamByName(QStringLiteral("codigo")).SetAsString(Codigo);
    return Primeiro(*Q);
}

bool Localizar(IConsulta& Q, const QString& CodigoCICC, int& RowID, QString& Codigo) {
    const QString CICC = CodigoCICC.trimmed();
    Q.GetSQL().SetText(QStringLiteral("select row_id, codigo from contas_contabeis where codigo_cicc = ") +
                       ParametroTexto(QStringLiteral("codigo_cicc"), CICC));
    Q.ParamByName(QStringLiteral("codigo_cicc")).SetAsString(CICC);
    Q.Open();
    if (Q.IsEmpty()) return false;
    RowID = Q.FieldByName(QStringLiteral("row_id")).AsInteger();
    Codigo = Q.FieldByName(QStringLiteral("codigo")).AsString();
    CacheCICC().Adicionar(CodigoCICC, {RowID, Codigo});
    return true;
}

[[noreturn]] void ContaCICCNaoLocalizada(const QString& CodigoCICC) {
    throw uAppCore::ERecNotFoundError(
        QString::fromUtf8("Conta correspondente ao CICC %1 não foi localizada. Por favor atualize o plano de "
                          "contas e tente novamente")
            .arg(CodigoCICC));
}

// Cache first, then the database through Q (the caller's transaction).
TContaCICC ContaPorCICC(const QString& CodigoCICC, IConsulta& Q) {
    TContaCICC Conta;
    if (CacheCICC().Buscar(CodigoCICC, Conta)) return Conta;
    if (!Localizar(Q, CodigoCICC, Conta.Id, Conta.Codigo)) ContaCICCNaoLocalizada(CodigoCICC);
    return Conta;
}

TContaCICC ContaPorCICC(const QString& CodigoCICC) {
    TContaCICC Conta;
    if (CacheCICC().Buscar(CodigoCICC, Conta)) return Conta;
    if (!TContasContabeis::LocalizarContaPorCICC(CodigoCICC, Conta.Id, Conta.Codigo))
        ContaCICCNaoLocalizada(CodigoCICC);
    return Conta;
}

QString Aspas(const QString& Texto) {
    QString t = Texto;
    return u'\'' + t.replace(u'\'', QStringLiteral("''")) + u'\'';
}

}  // namespace dmContasContabeis_impl

TContasContabeis::TContasContabeis(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    qryDados.SetTransaction(&trsConsulta);
    qryDados.SQL().SetText(QStringLiteral("select * from contas_contabeis"));
    qryDados.Campos = QStringLiteral("*");
    qryDados.Tabelas = QStringLiteral("CONTAS_CONTABEIS");
    // The row id given before the write goes with it, so the row saved is the row the client holds.
    IBUpdateSQL1.InsertSQL().SetText(QStringLiteral(
        "insert into CONTAS_CONTABEIS\n"
        "  (ROW_ID, CLASSIFICACAO, CODIGO, CONTA_MAE_ID, DT_ABERTURA, NOME, TIPO, CODIGO_CICC)\n"
        "values\n"
        "  (:ROW_ID, :CLASSIFICACAO, :CODIGO, :CONTA_MAE_ID, :DT_ABERTURA, :NOME, :TIPO, :CODIGO_CICC)"));
    IBUpdateSQL1.ModifySQL().SetText(
        QStringLiteral("update CONTAS_CONTABEIS\nset\n  CLASSIFICACAO = :CLASSIFICACAO,\n  CODIGO = :CODIGO,\n"
                       "  CONTA_MAE_ID = :CONTA_MAE_ID,\n  DT_ABERTURA = :DT_ABERTURA,\n  NOME = :NOME,\n"
                       "  TIPO = :TIPO,\n  CODIGO_CICC = :CODIGO_CICC\nwhere\n  ROW_ID = :OLD_ROW_ID"));
    IBUpdateSQL1.DeleteSQL().SetText(QStringLiteral("delete from CONTAS_CONTABEIS\nwhere\n  ROW_ID = :OLD_ROW_ID"));
    IBUpdateSQL1.RefreshSQL().SetText(
        QStringLiteral("select ROW_ID, CODIGO, NOME, DT_ABERTURA, TIPO, CLASSIFICACAO, CONTA_MAE_ID, UID\n"
                       "from CONTAS_CONTABEIS\nwhere\n  ROW_ID = :ROW_ID"));
    qryDados.AfterOpen = [this](TDataSet& D) { qryDadosAfterOpen(D); };
    qryDados.BeforeDelete = [this](TDataSet& D) { qryDadosBeforeDelete(D); };
    dspDados.OnUpdateData = [this](QObject* S, TDeltaDataSet& D) { dspDadosUpdateData(S, D); };
}

TContasContabeis::~TContasContabeis() {
    qryDados.AfterOpen = nullptr;
    qryDados.BeforeDelete = nullptr;
    dspDados.OnUpdateData = nullptr;
}

// The code is bound, never pasted into the statement.
bool TContasContabeis::FindByKey(const QVariant& Key) {
    return AbrirPorChave(QStringLiteral("codigo"), VarIsNull(Key) ? QVariant() : QVariant(VarToStr(Key)));
}

bool TContasContabeis::FindByRowID(int RowID) { return AbrirPorChave(QStringLiteral("row_id"), RowID); }

bool TContasContabeis::FindAll(const QString& Ordem, int Opcao) {
    Q_UNUSED(Ordem);
    Q_UNUSED(Opcao);
    return AbrirTodos(QString());
}

// The key is a row id, bound as an integer; text that is no number names no row.
bool TContasContabeis::CheckExist(const QVariant& Key) {
    bool Ok = false;
    const int RowID = VarToStr(Key).trimmed().toInt(&Ok);
    return Ok && ExisteChave(QStringLiteral("contas_contabeis"), QStringLiteral("row_id"), RowID);
}

QString TContasContabeis::GetCodigo() { return FieldByName(QStringLiteral("codigo")).AsString(); }
QString TContasContabeis::GetNome() { return FieldByName(QStringLiteral("nome")).AsString(); }
QString TContasContabeis::GetCodigoCICC() { return FieldByName(QStringLiteral("codigo_cicc")).AsString(); }
int TContasContabeis::GetRowID() { return FieldByName(QStringLiteral("row_id")).AsInteger(); }

bool TContasContabeis::TemContasFilhas() {
    if (IsEmpty()) return false;
    IConsultaPtr Q = dmContasContabeis_impl::NovaConsultaNaTransacao(
        *qryDados.Database(), *qryDados.Transaction(),
        QStringLiteral("select count(*)\nfrom contas_contabeis\nwhere conta_mae_id = :conta_mae_id"));
    Q->ParamByName(QStringLiteral("conta_mae_id")).SetAsInteger(GetRowID());
    return VarToInt(dmContasContabeis_impl::Primeiro(*Q)) > 0;
}

bool TContasContabeis::TemLancamentos() {
    IConsultaPtr Q = dmContasContabeis_impl::NovaConsultaNaTransacao(
        *qryDados.Database(), *qryDados.Transaction(),
        QStringLiteral("select count(*)\nfrom contas_contabeis cc\n"
                       " inner join contas_contabeis_lanc ccl on ((cc.row_id = ccl.conta_deb_id) or "
                       "(cc.row_id = ccl.conta_cred_id))\nwhere cc.row_id = :id"));
    Q->ParamByName(QStringLiteral("id")).SetAsInteger(GetRowID());
    return VarToInt(dmContasContabeis_impl::Primeiro(*Q)) > 0;
}

QString TContasContabeis::ObterNome(const QString& Codigo) {
    return VarToStr(dmContasContabeis_impl::ValorPorCodigo(
        QStringLiteral("select nome from contas_contabeis where codigo = :codigo"), Codigo.trimmed()));
}

int TContasContabeis::ObterRowID(const QString& Codigo) {
    const QVariant v = dmContasContabeis_impl::ValorPorCodigo(
        QStringLiteral("select row_id from contas_contabeis where codigo = :codigo"), Codigo.trimmed());
    return VarIsNull(v) ? -1 : VarToInt(v);
}

QString TContasContabeis::ObterCodigo(int RowID) {
    IConsultaPtr Q = dmContasContabeis_impl::NovaConsulta(
        QStringLiteral("select codigo from contas_contabeis where row_id = :row_id"));
    Q->ParamByName(QStringLiteral("row_id")).SetAsInteger(RowID);
    return VarToStr(dmContasContabeis_impl::Primeiro(*Q));
}

QString TContasContabeis::ObterCodigoMae(const QString& Codigo) {
    return VarToStr(dmContasContabeis_impl::ValorPorCodigo(
        QStringLiteral("select cc1.codigo CodigoMae from contas_contabeis cc inner join contas_contabeis cc1 on "
                       "(cc.conta_mae_id = cc1.row_id) where cc.codigo = :codigo"),
        Codigo.trimmed()));
}

QString TContasContabeis::ObterNomeMae(const QString& Codigo) {
    return VarToStr(dmContasContabeis_impl::ValorPorCodigo(
        QStringLiteral("select cc1.nome DescricaoMae from contas_contabeis cc inner join contas_contabeis cc1 on "
                       "(cc.conta_mae_id = cc1.row_id) where cc.codigo = :codigo"),
        Codigo.trimmed()));
}

QString TContasContabeis::ObterDescricaoCICC(const QString& CodigoCICC) {
    return VarToStr(dmContasContabeis_impl::ValorPorCodigo(
        QStringLiteral("select descricao from tabela_CICC where codigo = :codigo"), CodigoCICC.trimmed()));
}

// The row id is bound, not pasted into the call.
QString TContasContabeis::ObterNomeCompletoPorID(int RowID) {
    TContasContabeis Contas;
    if (!Contas.CheckExist(RowID)) return {};
    IConsultaPtr Q =
        dmContasContabeis_impl::NovaConsulta(QStringLiteral("select * from sp_get_nome_compl_conta_ctb(:row_id)"));
    Q->ParamByName(QStringLiteral("row_id")).SetAsInteger(RowID);
    return VarToStr(dmContasContabeis_impl::Primeiro(*Q));
}

QString TContasContabeis::ObterNomeCompleto(const QString& Codigo) {
    const int RowID = ObterRowID(Codigo);
    return RowID == -1 ? QString() : ObterNomeCompletoPorID(RowID);
}

bool TContasContabeis::EhAnalitica(const QString& Codigo) {
    return VarToStr(dmContasContabeis_impl::ValorPorCodigo(
               QStringLiteral("select classificacao from contas_contabeis where codigo = :codigo"),
               Codigo.trimmed())) == u"A";
}

bool TContasContabeis::EhContaDescendente(const QString& CodigoAncestral, const QString& Codigo) {
    if (CodigoAncestral.trimmed() == Codigo.trimmed()) return false;
    const int Ancestral = ObterRowID(CodigoAncestral);
    int Atual = ObterRowID(Codigo);
    if (Ancestral == -1 || Atual == -1) return false;
    IConsultaPtr Q = dmContasContabeis_impl::NovaConsulta(
        QStringLiteral("select conta_mae_id from contas_contabeis where row_id = :rowid"));
    std::set<int> Visitadas;  // a loop in the tree must not hang the climb
    while (Atual != Ancestral) {
        if (!Visitadas.insert(Atual).second) return false;
        Q->Close();
        Q->ParamByName(QStringLiteral("rowid")).SetAsInteger(Atual);
        Q->Open();
        if (Q->IsEmpty()) return false;
        Atual = Q->Fields()[0].AsInteger();  // no parent reads 0, which has no row
    }
    return true;
}

bool TContasContabeis::EhContaDisponivel(const QString& Codigo) {
    IConsultaPtr Q = dmContasContabeis_impl::NovaConsulta(QStringLiteral(
        "with recursive ctas as (\n"
        " select\n   ct.row_id,\n   ct.codigo,\n   ct.nome,\n   ct.tipo,\n   ct.classificacao,\n"
        "   ct.invisivel\n from contas_contabeis ct\n where ct.codigo_cicc = '1.1.01'\n union all\n"
        " select\n   ctb.row_id,\n   ctb.codigo,\n   ctb.nome,\n   ctb.tipo,\n   ctb.classificacao,\n"
        "   ctb.invisivel\n from contas_contabeis ctb inner join ctas t on (ctb.conta_mae_id = t.row_id)\n"
        ")\nselect o.*,\ncase o.tipo\nwhen 'D' then 'DEBITO' \nwhen 'C' then 'CREDITO' end desc_tipo,\n"
        "case o.classificacao\nwhen 'A' then 'ANALITICO' \nwhen 'S' then 'SINTETICO' end "
        "desc_classificacao\nfrom ctas o"));
    Q->Open();
    const QString Procurado = Codigo.trimmed();
    for (Q->First(); !Q->Eof(); Q->Next())
        if (Q->FieldByName(QStringLiteral("codigo")).AsString() == Procurado) return true;
    return false;
}

bool TContasContabeis::ContaTemLancamentos(const QString& Codigo) {
    return VarToInt(dmContasContabeis_impl::ValorPorCodigo(
               QStringLiteral("select count(*)\nfrom contas_contabeis cc\n"
                              " inner join contas_contabeis_lanc ccl on ((cc.row_id = ccl.conta_deb_id) or "
                              "(cc.row_id = ccl.conta_cred_id))\nwhere cc.codigo = :codigo"),
               Codigo)) > 0;
}

Currency TContasContabeis::ObterSaldoPorID(int RowID, TDateTime Data) {
    IConsultaPtr Q = dmContasContabeis_impl::NovaConsulta(
        QStringLiteral("select saldo from sp_get_saldo_conta(:codempresa, :conta_id, :dtsaldo) as saldo"));
    Q->ParamByName(QStringLiteral("codempresa")).SetAsInteger(CodigoEmpresaAtual().trimmed().toInt());
    Q->ParamByName(QStringLiteral("conta_id")).SetAsInteger(RowID);
    Q->ParamByName(QStringLiteral("dtsaldo")).SetAsDate(Data);
    const QVariant v = dmContasContabeis_impl::Primeiro(*Q);
    return VarIsNull(v) ? Currency() : VarToCurr(v);
}

Currency TContasContabeis::ObterSaldo(const QString& Codigo, TDateTime Data) {
    const int RowID = ObterRowID(Codigo);
    return RowID == -1 ? Currency() : ObterSaldoPorID(RowID, Data);
}

Currency TContasContabeis::ObterMovimentoPeriodo(const QString& Codigo, TDateTime DataIni, TDateTime DataFim) {
    return ObterSaldo(Codigo, DataFim) - ObterSaldo(Codigo, DataIni - 1);
}

// Quotes inside a code are doubled, so the list stays one SQL literal per code.
QString TContasContabeis::ObterCodigosFilhosCICC(const QString& CodigoCICC) {
    IConsultaPtr Q = dmContasContabeis_impl::NovaConsulta(
        QStringLiteral("select cc.codigo CodigoFilho from contas_contabeis cc inner join contas_contabeis cc1 on "
                       "(cc.conta_mae_id = cc1.row_id) where cc1.codigo_cicc = ") +
        ParametroTexto(QStringLiteral("codigo_cicc"), CodigoCICC));
    Q->ParamByName(QStringLiteral("codigo_cicc")).SetAsString(CodigoCICC);
    Q->Open();
    QStringList Codigos;
    for (Q->First(); !Q->Eof(); Q->Next()) Codigos << dmContasContabeis_impl::Aspas(Q->Fields()[0].AsString());
    return Codigos.join(u',');
}

int TContasContabeis::ObterIDPorCICC(const QString& CodigoCICC) {
    return dmContasContabeis_impl::ContaPorCICC(CodigoCICC).Id;
}

QString TContasContabeis::ObterCodigoPorCICC(const QString& CodigoCICC) {
    return dmContasContabeis_impl::ContaPorCICC(CodigoCICC).Codigo;
}

bool TContasContabeis::LocalizarContaPorCICC(const QString& CodigoCICC, int& RowID, QString& Codigo) {
    IConsultaPtr Q = ConsultaFactory->NovaConsulta();
    return dmContasContabeis_impl::Localizar(*Q, CodigoCICC, RowID, Codigo);
}

// The code is unique in the table: when another station inserts the same
// account between our look-up and our insert, the insert fails and the
// look-up runs again, so both stations end with the one row. While the other
// station's transaction is still open its row cannot be seen; then the
// caller is told to try again instead of getting a second account.
int TContasContabeis::CriarContaPessoa(TIBDatabase& Database, TIBTransaction& Transaction, int Numero,
                                       const QString& CICCMae) {
    using namespace dmContasContabeis_impl;
    const bool Cliente = CICCMae == CICCClientes;
    IConsultaPtr Q = NovaConsultaNaTransacao(Database, Transaction, QString());
    const TContaCICC Mae = ContaPorCICC(Cliente ? CICCClientes : CICCFornecedores, *Q);
    const QString Numero7 = QStringLiteral("%1").arg(Numero, 7, 10, QLatin1Char('0'));
    const QString Codigo = Mae.Codigo + u'.' + Numero7;

    auto Existente = [&]() -> QVariant {
        IConsultaPtr Busca = NovaConsultaNaTransacao(
            Database, Transaction, QStringLiteral("select row_id from %1 where codigo = :codigo").arg(Tabela));
        Busca->ParamByName(QStringLiteral("codigo")).SetAsString(Codigo);
        return Primeiro(*Busca);
    };
    QVariant RowID = Existente();
    if (!VarIsNull(RowID)) return int(VarToInt(RowID));

    IConsultaPtr Ins = NovaConsultaNaTransacao(
        Database, Transaction,
        QStringLiteral("insert into %1\n(codigo, nome, dt_abertura, tipo, classificacao, conta_mae_id, sistema, "
                       "invisivel)\nvalues\n(:codigo, :nome, current_date, :tipo, 'A', :conta_mae_id, 'T', 'T')")
            .arg(Tabela));
    Ins->ParamByName(QStringLiteral("codigo")).SetAsString(Codigo);
    Ins->ParamByName(QStringLiteral("nome"))
        .SetAsString((Cliente ? QStringLiteral("C-") : QStringLiteral("F-")) + Numero7);
    Ins->ParamByName(QStringLiteral("tipo")).SetAsString(Cliente ? QStringLiteral("D") : QStringLiteral("C"));
    Ins->ParamByName(QStringLiteral("conta_mae_id")).SetAsInteger(Mae.Id);
    try {
        Ins->Execute();
    } catch (const EIBError& E) {
        if (!E.IsUniqueViolation() && !E.IsLockConflict()) throw;
        RowID = Existente();
        if (!VarIsNull(RowID)) return int(VarToInt(RowID));
        // Only a clash on the code is another station's account; a row id
        // already taken (a generator set back) is an error of its own.
        const bool CodigoRepetido =
            E.IsUniqueViolation() && E.Message().contains(ConstraintCodigo, Qt::CaseInsensitive);
        if (!E.IsLockConflict() && !CodigoRepetido) throw;
        throw EOperationError(QString::fromUtf8("A conta contábil %1 está sendo criada em outra estação. "
                                                "Aguarde um instante e tente novamente.")
                                  .arg(Codigo));
    }
    RowID = Existente();
    return int(VarToInt(RowID));
}

int TContasContabeis::CriarContaCliente(TIBDatabase& Database, TIBTransaction& Transaction, int Numero) {
    return CriarContaPessoa(Database, Transaction, Numero, CICCClientes);
}

int TContasContabeis::CriarContaFornecedor(TIBDatabase& Database, TIBTransaction& Transaction, int Numero) {
    return CriarContaPessoa(Database, Transaction, Numero, CICCFornecedores);
}

void TContasContabeis::CriarContasClientes() {
    IConnectionSessionPtr Sessao = Connection->NovaSessao(QStringLiteral("read_committed\nrec_version\nnowait"));
    Sessao->StartTransaction();
    try {
        TIBDatabase& Database = Sessao->GetDatabase();
        TIBTransaction& Transaction = Sessao->GetTransaction();
        IConsultaPtr Clientes = dmContasContabeis_impl::NovaConsultaNaTransacao(
            Database, Transaction, QStringLiteral("select acodcliente from cliente where conta_cliente_id is null"));
        IConsultaPtr Atualizar = dmContasContabeis_impl::NovaConsultaNaTransacao(
            Database, Transaction,
            QStringLiteral("update cliente set conta_cliente_id = :conta_cliente_id where acodcliente = :acodcliente"));
        Clientes->Open();
        for (Clientes->First(); !Clientes->Eof(); Clientes->Next()) {
            const int Cliente = Clientes->Fields()[0].AsInteger();
            const int Conta = CriarContaCliente(Database, Transaction, Cliente);
            Atualizar->ParamByName(QStringLiteral("conta_cliente_id")).SetAsInteger(Conta);
            Atualizar->ParamByName(QStringLiteral("acodcliente")).SetAsInteger(Cliente);
            Atualizar->Execute();
        }
        Sessao->Commit();
    } catch (...) {
        Sessao->Rollback();
        throw;
    }
}

void TContasContabeis::qryDadosAfterOpen(TDataSet& DataSet) {
    for (const auto& Campo : DataSet.Fields()) Campo->SetRequired(false);
}

void TContasContabeis::qryDadosBeforeDelete(TDataSet&) {
    if (TemContasFilhas())
        throw EOperacaoInvalida(QString::fromUtf8("Não será possível exluir. Há contas filhas desta conta"));
    if (TemLancamentos())
        throw EOperacaoInvalida(QString::fromUtf8("Não é possível exluir. Há lançamentos feitos para esta conta"));
}

void TContasContabeis::dspDadosBeforeUpdateRecord(QObject* Sender, TDataSet& SourceDS, TDeltaDataSet& DeltaDS,
                                                  TUpdateKind UpdateKind, bool& Applied) {
    TDataSetBizObj::dspDadosBeforeUpdateRecord(Sender, SourceDS, DeltaDS, UpdateKind, Applied);
    if (UpdateKind != ukInsert) return;
    TField& RowID = DeltaDS.FieldByName(QStringLiteral("row_id"));
    if (VarIsClear(RowID.NewValue()))
        RowID.SetNewValue(Connection->ProximoValorGerador(QStringLiteral("GEN_CONTAS_CTB_ID"), 1));
}

void TContasContabeis::dspDadosUpdateData(QObject*, TDeltaDataSet& DataSet) {
    if (TField* RowID = DataSet.FindField(QStringLiteral("row_id")))
        RowID->SetProviderFlags(pfInUpdate | pfInWhere | pfInKey);
}
