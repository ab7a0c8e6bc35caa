#include "dmEntregadores.h"

#include <SysUtils.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <uAppCore.h>
#include <uAppCoreCampos.h>
#include <uChaveNumerica.h>
#include <uEmpresaAtual.h>
#include <uSQLNegocio.h>

#include <Variants.h>

#include <QDate>

TEntregadores::TEntregadores(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    qryDados.SQL().SetText(QStringLiteral("select * from entregadores where acodentregador = :acodentregador"));
    qryDados.Campos = QStringLiteral("*");
    qryDados.Tabelas = QStringLiteral("ENTREGADORES");
    DefinirAtualizacao(IBUpdateSQL1, QStringLiteral("ENTREGADORES"),
                       QStringLiteral("AAPELIDO ABAIRRO ACEP ACGC ACGF ACIDADE ACOD_MUNICIPIO ACODEMPRESA ACODENTREGADOR "
                                      "ACPF AEMAIL AENDERECO AFONE ANOME ARG ATIPO AUF DATA_NASC DCADASTRO FACEBOOK "
                                      "INATIVO INSTAGRAM NNUMERO OBSERVACOES SEXO TWITTER WHATSAPP")
                           .split(u' '),
                       QStringLiteral("ACODENTREGADOR"));
    qryDados.AfterOpen = [this](TDataSet& D) { qryDadosAfterOpen(D); };
    qryDados.OnNewRecord = [this](TDataSet& D) { qryDadosNewRecord(D); };
    qryDados.BeforePost = [this](TDataSet& D) { qryDadosBeforePost(D); };
}

TEntregadores::~TEntregadores() {
    qryDados.AfterOpen = nullptr;
    qryDados.OnNewRecord = nullptr;
    qryDados.BeforePost = nullptr;
}

// The key travels as a parameter: the old look-up pasted its text into the
// statement.
bool TEntregadores::FindByKey(const QVariant& Key) {
    qryDados.SetCachedUpdates(true);
    return AbrirPorChave(QStringLiteral("acodentregador"), ChaveNumerica(Key));
}

bool TEntregadores::FindAll(const QString& Ordem, int Opcoes) {
    Q_UNUSED(Opcoes);
    qryDados.Ordem = Ordem;
    return AbrirComCondicoes({QStringLiteral("ACODEMPRESA = :acodempresa")},
                             {{QStringLiteral("acodempresa"), CodigoEmpresaAtual()}});
}

bool TEntregadores::CheckExist(const QVariant& Key) {
    const QVariant chave = ChaveNumerica(Key);
    if (chave.isNull()) return false;
    return ExisteChave(QStringLiteral("entregadores"), QStringLiteral("acodentregador"), chave);
}

int TEntregadores::GetCodigo() { return FieldByName(QStringLiteral("acodentregador")).AsInteger(); }
QString TEntregadores::GetNome() { return FieldByName(QStringLiteral("anome")).AsString(); }
QString TEntregadores::GetCEP() { return FieldByName(QStringLiteral("acep")).AsString(); }
void TEntregadores::SetEndereco(const QString& Value) { FieldByName(QStringLiteral("aendereco")).SetAsString(Value); }
void TEntregadores::SetBairro(const QString& Value) { FieldByName(QStringLiteral("abairro")).SetAsString(Value); }
void TEntregadores::SetCidade(const QString& Value) { FieldByName(QStringLiteral("acidade")).SetAsString(Value); }
void TEntregadores::SetUF(const QString& Value) { FieldByName(QStringLiteral("auf")).SetAsString(Value); }
void TEntregadores::SetCEP(const QString& Value) { FieldByName(QStringLiteral("acep")).SetAsString(Value); }
void TEntregadores::SetCodMunicipio(const QString& Value) {
    FieldByName(QStringLiteral("acod_municipio")).SetAsString(Value);
}

bool TEntregadores::ObterNomeApelido(int Codigo, QString& Nome, QString& Apelido) {
    Nome.clear();
    Apelido.clear();
    IConsultaPtr Q = ConsultaFactory->NovaConsulta();
    Q->GetSQL().SetText(QStringLiteral("select anome, aapelido from entregadores where acodentregador = :codigo"));
    Q->ParamByName(QStringLiteral("codigo")).SetAsInteger(Codigo);
    Q->Open();
    if (Q->Eof()) return false;
    Nome = Q->Fields()[0].AsString();
    Apelido = Q->Fields()[1].AsString();
    return true;
}

void TEntregadores::qryDadosAfterOpen(TDataSet& DataSet) {
    const auto Validar = [&DataSet](const char* Campo, void (*Validador)(TField&)) {
        if (TField* f = DataSet.FindField(QString::fromLatin1(Campo))) f->OnValidate = Validador;
    };
    Validar("aemail", TValidadorCampos::ValidarEmail);
    Validar("acod_municipio", TValidadorCampos::ValidarCodigoMunicipio);
    Validar("acep", TValidadorCampos::ValidarCEP);
    Validar("afone", TValidadorCampos::ValidarTelefone);
    Validar("data_nasc", TValidadorCampos::ValidarData);
    Validar("dcadastro", TValidadorCampos::ValidarData);
    if (TField* f = DataSet.FindField(QStringLiteral("ACGC"))) f->SetEditMask(QStringLiteral("99.999.999/9999-99;0;_"));
    if (TField* f = DataSet.FindField(QStringLiteral("ACPF"))) f->SetEditMask(QStringLiteral("999.999.999-99;0;_"));
}

void TEntregadores::qryDadosNewRecord(TDataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    DataSet.FieldByName(QStringLiteral("inativo")).SetAsString(QStringLiteral("F"));
    DataSet.FieldByName(QStringLiteral("nnumero")).SetAsInteger(0);
    DataSet.FieldByName(QStringLiteral("dcadastro")).SetAsDateTime(Date());
    DataSet.FieldByName(QStringLiteral("sexo")).SetAsString(QStringLiteral("M"));
    DataSet.FieldByName(QStringLiteral("auf")).SetAsString(DadosEmpresaAtual().UF);
    DataSet.FieldByName(QStringLiteral("atipo")).SetAsString(QStringLiteral("F"));
}

void TEntregadores::qryDadosBeforePost(TDataSet& DataSet) {
    const auto Vazio = [&DataSet](const char* Campo) {
        return DataSet.FieldByName(QString::fromLatin1(Campo)).AsString().trimmed().isEmpty();
    };
    if (Vazio("anome")) throw uAppCore::EValidationError(QStringLiteral("Nome inválido. Verifique e tente novamente"));
    if (Vazio("aapelido"))
        throw uAppCore::EValidationError(QStringLiteral("Apelido inválido. Verifique e tente novamente"));
    if (Vazio("afone"))
        throw uAppCore::EValidationError(QStringLiteral("Telefone inválido. Verifique e tente novamente"));
    TField& codigo = DataSet.FieldByName(QStringLiteral("acodentregador"));
    if (DataSet.State() == dsInsert && codigo.IsNull())
        codigo.SetAsInteger(Connection->ProximoValorGerador(QStringLiteral("ENTREGADORES_IDGEN"), 1));
}
