#include "dmContabilista.h"

#include <MessageHook.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConnection.h>
#include <dmEmpresas.h>
#include <uTypes.h>

namespace dmContabilista_impl {

// A delta field that came without a value of its own.
bool SemValor(const TField& Campo) {
    const QVariant v = Campo.NewValue();
    return VarIsClear(v) || v.isNull() || VarToStr(v).trimmed().isEmpty();
}

}  // namespace dmContabilista_impl

TContabilista::TContabilista(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    cdsDados.setObjectName(QStringLiteral("cdsDados"));
    qryDados.SQL().SetText(QStringLiteral("select * from contabilista"));
    qryDados.Campos = QStringLiteral("*");
    qryDados.Tabelas = QStringLiteral("contabilista");
    // The provider reads and writes through the object's transaction.
    qryDados.SetCachedUpdates(false);
    qryDados.SetUpdateObject(nullptr);

    dspDados.SetOptions(poIncFieldProps | poPropogateChanges);
    dspDados.SetUpdateMode(upWhereKeyOnly);
    cdsDados.SetProvider(&dspDados);

    cdsDados.AfterOpen = [this](TDataSet& D) { cdsDadosAfterOpen(D); };
    cdsDados.OnNewRecord = [this](TDataSet& D) { cdsDadosNewRecord(D); };
    cdsDados.AfterPost = [this](TDataSet& D) { cdsDadosAfterPost(D); };
    cdsDados.AfterDelete = [this](TDataSet& D) { cdsDadosAfterPost(D); };
    // The apply stops at the refused row and every change stays in the log,
    // so nothing the user typed is lost.
    cdsDados.OnReconcileError = [this](TClientDataSet&, EReconcileError& E, TUpdateKind, TReconcileAction& Action) {
        Perguntar(E.Message(), QStringLiteral("Erro aplicando as alterações"), MB_OK | MB_ICONERROR);
        Action = raAbort;
    };
    dspDados.OnGetTableName = [](QObject*, TDataSet&, QString& Tabela) { Tabela = QStringLiteral("CONTABILISTA"); };
    dspDados.OnUpdateData = [](QObject*, TDeltaDataSet& D) {
        D.FieldByName(QStringLiteral("row_id")).SetProviderFlags(pfInUpdate | pfInWhere | pfInKey);
    };
}

TContabilista::~TContabilista() {
    cdsDados.AfterOpen = nullptr;
    cdsDados.OnNewRecord = nullptr;
    cdsDados.AfterPost = nullptr;
    cdsDados.AfterDelete = nullptr;
    cdsDados.OnReconcileError = nullptr;
    cdsDados.Close();
    dspDados.OnGetTableName = nullptr;
    dspDados.OnUpdateData = nullptr;
}

TDataSet& TContabilista::GetDataSet() { return cdsDados; }

// The company and the code are bound, never pasted into the statement.
bool TContabilista::FindByKey(const QVariant& Key) {
    const QString codigo = VarIsNull(Key) ? QString() : VarToStr(Key).trimmed();
    bool numero = false;
    const int valor = codigo.toInt(&numero);
    if (!numero || valor == -1) return AbrirComCondicoes({QStringLiteral("row_id is null")});
    return AbrirComCondicoes({QStringLiteral("ACODEMPRESA = :acodempresa"), QStringLiteral("codigo = :codigo")},
                             {{QStringLiteral("acodempresa"), CodigoEmpresaAtual()}, {QStringLiteral("codigo"), valor}});
}

bool TContabilista::FindAll(const QString&, int) {
    throw EQDApplicationError(QStringLiteral("Método não implementado TDataSetBizObj1.FindAll"));
}

bool TContabilista::CheckExist(const QVariant&) {
    throw EQDApplicationError(QStringLiteral("Método não implementado TDataSetBizObj1.CheckExist"));
}

QString TContabilista::Texto(const char* Coluna) {
    const TField& campo = cdsDados.FieldByName(QLatin1String(Coluna));
    return campo.IsNull() ? QString() : campo.AsString();
}

void TContabilista::DefinirTexto(const char* Coluna, const QString& Valor) {
    cdsDados.FieldByName(QLatin1String(Coluna)).SetAsString(Valor);
}

int TContabilista::GetCodigo() { return cdsDados.FieldByName(QStringLiteral("codigo")).AsInteger(); }
QString TContabilista::GetNome() { return Texto("nome"); }
QString TContabilista::GetCPF() { return Texto("cpf"); }
QString TContabilista::GetCNPJ() { return Texto("cnpj"); }
QString TContabilista::GetCRC() { return Texto("crc"); }
QString TContabilista::GetCEP() { return Texto("cep"); }
QString TContabilista::GetEndereco() { return Texto("endereco"); }
int TContabilista::GetNumero() { return cdsDados.FieldByName(QStringLiteral("numero")).AsInteger(); }
QString TContabilista::GetEnderecoCompl() { return Texto("endereco_compl"); }
QString TContabilista::GetBairro() { return Texto("bairro"); }
QString TContabilista::GetFone() { return Texto("fone"); }
QString TContabilista::GetFax() { return Texto("fax"); }
QString TContabilista::GetEmail() { return Texto("email"); }
QString TContabilista::GetCodMunicipio() { return Texto("cod_municipio"); }
void TContabilista::SetCEP(const QString& Value) { DefinirTexto("cep", Value); }
void TContabilista::SetEndereco(const QString& Value) { DefinirTexto("endereco", Value); }
void TContabilista::SetBairro(const QString& Value) { DefinirTexto("bairro", Value); }
void TContabilista::SetCidade(const QString& Value) { DefinirTexto("cidade", Value); }
void TContabilista::SetUF(const QString& Value) { DefinirTexto("uf", Value); }
void TContabilista::SetCodMunicipio(const QString& Value) { DefinirTexto("cod_municipio", Value); }

void TContabilista::cdsDadosAfterOpen(TDataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("cnpj")).SetEditMask(QStringLiteral("99.999.999/9999-99;0;_"));
    DataSet.FieldByName(QStringLiteral("cpf")).SetEditMask(QStringLiteral("999.999.999-99;0;_"));
    DataSet.FieldByName(QStringLiteral("row_id")).SetRequired(false);
    DataSet.FieldByName(QStringLiteral("acodempresa")).SetRequired(false);
}

void TContabilista::cdsDadosNewRecord(TDataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
}

// The change goes to the database at once; a refused row stays in the log and
// the caller's save stops silently (the box has told the user why).
void TContabilista::cdsDadosAfterPost(TDataSet&) {
    if (ApplyUpdates() != 0) Abort();
}

void TContabilista::dspDadosBeforeUpdateRecord(QObject* Sender, TDataSet& SourceDS, TDeltaDataSet& DeltaDS,
                                               TUpdateKind UpdateKind, bool& Applied) {
    TDataSetBizObj::dspDadosBeforeUpdateRecord(Sender, SourceDS, DeltaDS, UpdateKind, Applied);
    if (UpdateKind != ukInsert) return;
    TField& empresa = DeltaDS.FieldByName(QStringLiteral("acodempresa"));
    if (dmContabilista_impl::SemValor(empresa)) empresa.SetNewValue(QStringLiteral("1"));
    TField& id = DeltaDS.FieldByName(QStringLiteral("row_id"));
    if (dmContabilista_impl::SemValor(id)) id.SetNewValue(Connection->ProximoValorGerador(QStringLiteral("GEN_CONTABILISTA_ID"), 1));
    DeltaDS.FieldByName(QStringLiteral("codigo")).SetNewValue(id.NewValue());
}
