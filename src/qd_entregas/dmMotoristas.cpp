#include "dmMotoristas.h"

#include <SysUtils.h>
#include <Variants.h>
#include <dmConnection.h>
#include <dmEmpresas.h>
#include <uAppCore.h>
#include <uAppCoreCampos.h>
#include <uEmpresaAtual.h>
#include <uSQLNegocio.h>
#include <uTypes.h>

#include "uEntregasComum.h"

TMotoristas::TMotoristas(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    qryDados.Campos = QStringLiteral("*");
    qryDados.Tabelas = QStringLiteral("motoristas");
    DefinirAtualizacao(IBUpdateSQL1, QStringLiteral("MOTORISTAS"),
                       QStringLiteral("ID CODIGO NOME ENDERECO NUMERO BAIRRO CIDADE UF CEP COD_MUNICIPIO COD_PAIS "
                                      "PONTO_REFERENCIA FONE CELULAR OBSERVACOES ACODEMPRESA")
                           .split(u' '),
                       QStringLiteral("ID"));
    qryDados.AfterOpen = [this](TDataSet& D) { qryDadosAfterOpen(D); };
    qryDados.OnNewRecord = [this](TDataSet& D) { qryDadosNewRecord(D); };
    qryDados.BeforePost = [this](TDataSet& D) { qryDadosBeforePost(D); };
}

TMotoristas::~TMotoristas() {
    qryDados.AfterOpen = nullptr;
    qryDados.OnNewRecord = nullptr;
    qryDados.BeforePost = nullptr;
}

// The number travels as a parameter; the old look-up pasted the typed text
// into the statement.
bool TMotoristas::FindByKey(const QVariant& Key) {
    qryDados.SetCachedUpdates(true);
    const QVariant codigo = uEntregasComum::IdDaChave(Key);
    QVariantMap parametros{{QStringLiteral("acodempresa"), CodigoEmpresaAtual()}};
    if (!codigo.isNull()) parametros.insert(QStringLiteral("codigo"), codigo);
    return AbrirComCondicoes({QStringLiteral("ACODEMPRESA = :acodempresa"),
                              codigo.isNull() ? QStringLiteral("codigo is null") : QStringLiteral("codigo = :codigo")},
                             parametros);
}

bool TMotoristas::FindAll(const QString&, int) {
    throw EQDApplicationError(QStringLiteral("Método não implementado TMotoristas.FindAll"));
}

bool TMotoristas::CheckExist(const QVariant&) {
    throw EQDApplicationError(QStringLiteral("Método não implementado TMotoristas.CheckExist"));
}

int TMotoristas::GetCodigo() { return FieldByName(QStringLiteral("codigo")).AsInteger(); }
QString TMotoristas::GetNome() { return FieldByName(QStringLiteral("nome")).AsString(); }
void TMotoristas::SetEndereco(const QString& Value) { FieldByName(QStringLiteral("endereco")).SetAsString(Value); }
void TMotoristas::SetBairro(const QString& Value) { FieldByName(QStringLiteral("bairro")).SetAsString(Value); }
void TMotoristas::SetCidade(const QString& Value) { FieldByName(QStringLiteral("cidade")).SetAsString(Value); }
void TMotoristas::SetUF(const QString& Value) { FieldByName(QStringLiteral("uf")).SetAsString(Value); }
void TMotoristas::SetCEP(const QString& Value) { FieldByName(QStringLiteral("cep")).SetAsString(Value); }
void TMotoristas::SetCodMunicipio(const QString& Value) {
    FieldByName(QStringLiteral("cod_municipio")).SetAsString(Value);
}

void TMotoristas::qryDadosAfterOpen(TDataSet& DataSet) {
    const auto Validar = [&DataSet](const char* Campo, void (*Validador)(TField&)) {
        if (TField* f = DataSet.FindField(QString::fromLatin1(Campo))) f->OnValidate = Validador;
    };
    Validar("cep", TValidadorCampos::ValidarCEP);
    Validar("cod_municipio", TValidadorCampos::ValidarCodigoMunicipio);
    Validar("numero", TValidadorCampos::ValidarNumerico);
    Validar("fone", TValidadorCampos::ValidarTelefone);
    Validar("celular", TValidadorCampos::ValidarTelefone);
    for (const char* c : {"id", "codigo", "acodempresa"})
        if (TField* f = DataSet.FindField(QString::fromLatin1(c))) f->SetRequired(false);
}

void TMotoristas::qryDadosNewRecord(TDataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    DataSet.FieldByName(QStringLiteral("cod_pais")).SetAsString(QStringLiteral("1058"));
    DataSet.FieldByName(QStringLiteral("numero")).SetAsInteger(0);
    DataSet.FieldByName(QStringLiteral("uf")).SetAsString(DadosEmpresaAtual().UF);
}

void TMotoristas::qryDadosBeforePost(TDataSet& DataSet) {
    if (DataSet.State() != dsInsert) return;
    TField& empresa = DataSet.FieldByName(QStringLiteral("acodempresa"));
    if (empresa.AsString().trimmed().isEmpty()) empresa.SetAsString(QStringLiteral("1"));
    TField& id = DataSet.FieldByName(QStringLiteral("id"));
    if (id.IsNull() || id.AsString().trimmed().isEmpty())
        id.SetAsInteger(Connection->ProximoValorGerador(QStringLiteral("MOTORISTAS_IDGEN"), 1));
    DataSet.FieldByName(QStringLiteral("codigo")).SetAsInteger(id.AsInteger());
}
