#include "dmNotasServicos.h"
#include "DBCampos.h"

#include <SysUtils.h>
#include <Variants.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <dmUsuarios.h>
#include <uAppCoreCampos.h>
#include <uQD_Classes.h>

#include <cmath>

namespace dmNotasServicos_impl {


bool Zero(const TField& F) { return F.IsNull() || std::fabs(F.AsFloat()) < 0.001; }

[[noreturn]] void Recusar(const QString& Mensagem) { throw uQD_Classes::EValidationError(Mensagem); }

}  // namespace dmNotasServicos_impl

using namespace dmNotasServicos_impl;

TNotasServicos::TNotasServicos(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    qryDados.OnNewRecord = [this](TDataSet& D) { NovoRegistro(D); };
    qryDados.BeforePost = [this](TDataSet& D) { AntesDeGravar(D); };
    qryDados.AfterOpen = [this](TDataSet& D) { DepoisDeAbrir(D); };
    qryDados.OnUpdateRecord = [this](TDataSet& D, TUpdateKind K, TIBUpdateAction& A) {
        TTableDataUpdater::UpdateRecord(GetTabelaGravacao(), D, K, A, QStringLiteral("ID"), GetCamposParticipante());
    };
}

TNotasServicos::~TNotasServicos() {
    qryDados.OnNewRecord = nullptr;
    qryDados.BeforePost = nullptr;
    qryDados.AfterOpen = nullptr;
    qryDados.OnUpdateRecord = nullptr;
}

QString TNotasServicos::FormatarDocumento(qint64 Numero) { return Format(QStringLiteral("%.8d"), {Numero}); }

void TNotasServicos::Preparar() {
    qryDados.Campos = GetCampos();
    qryDados.Tabelas = GetNomeTabela();
}

bool TNotasServicos::FindByKey(const QVariant& Key) {
    Preparar();
    if (VarIsNull(Key) || Key.toInt() < 0) return AbrirComCondicoes({QStringLiteral("1 = 0")});
    return AbrirComCondicoes({QStringLiteral("n.id = :id")}, {{QStringLiteral("id"), Key.toInt()}});
}

bool TNotasServicos::FindAll(const QString& Ordem, int) {
    Preparar();
    return AbrirTodos(Ordem);
}

bool TNotasServicos::CheckExist(const QVariant& Key) {
    IConsultaPtr q = NovaConsultaNoContexto();
    q->GetSQL().SetText(QStringLiteral("select count(*) from ") + GetNomeTabela() + QStringLiteral(" where n.id = :id"));
    q->ParamByName(QStringLiteral("id")).SetValue(Key);
    q->Open();
    return q->Fields()[0].AsInteger() > 0;
}

bool TNotasServicos::Localizar(const QVariant& Documento, const QVariant& Participante) {
    Preparar();
    // The number and participant name one invoice per company: another
    // company's of the same pair is not this one's.
    QStringList condicoes{QStringLiteral("n.acodempresa = :acodempresa")};
    QVariantMap parametros{{QStringLiteral("acodempresa"), CodigoEmpresaAtual()}};
    if (!VarIsNull(Documento)) {
        condicoes << QStringLiteral("n.documento = :documento");
        parametros.insert(QStringLiteral("documento"), VarToStr(Documento));
    }
    if (!VarIsNull(Participante)) {
        condicoes << QStringLiteral("n.participante_id = :participante_id");
        parametros.insert(QStringLiteral("participante_id"), Participante);
    }
    return AbrirComCondicoes(condicoes, parametros);
}

int TNotasServicos::ContarDocumento(const QString& Documento, const QVariant& Participante, const QVariant& ExcetoId) {
    IConsultaPtr q = NovaConsultaNoContexto();
    QString sql = QStringLiteral("select count(*) from ") + GetNomeTabela() +
                  QStringLiteral(" where n.documento = :documento and n.participante_id = :participante_id");
    if (!VarIsNull(ExcetoId)) sql += QStringLiteral(" and n.id <> :id");
    q->GetSQL().SetText(sql);
    q->ParamByName(QStringLiteral("documento")).SetAsString(Documento);
    q->ParamByName(QStringLiteral("participante_id")).SetValue(Participante);
    if (!VarIsNull(ExcetoId)) q->ParamByName(QStringLiteral("id")).SetValue(ExcetoId);
    q->Open();
    return q->Fields()[0].AsInteger();
}

int TNotasServicos::ContarRepetidasNaEmpresa() {
    TDataSet& d = GetDataSet();
    IConsultaPtr q = NovaConsultaNoContexto();
    q->GetSQL().SetText(QStringLiteral("select count(*) from %1 where documento = :documento and "
                                       "participante_id = :participante_id and acodempresa = :acodempresa and "
                                       "id is distinct from :id")
                            .arg(GetTabelaGravacao()));
    q->ParamByName(QStringLiteral("documento")).SetAsString(d.FieldByName(QStringLiteral("DOCUMENTO")).AsString());
    q->ParamByName(QStringLiteral("participante_id")).SetValue(d.FieldByName(QStringLiteral("PARTICIPANTE_ID")).Value());
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    q->ParamByName(QStringLiteral("id")).SetValue(d.FieldByName(QStringLiteral("ID")).Value());
    q->Open();
    return q->Fields()[0].AsInteger();
}

bool TNotasServicos::ExisteDocumento(const QString& Documento, const QVariant& Participante) {
    return ContarDocumento(Documento, Participante, QVariant()) > 0;
}

void TNotasServicos::SetDocumento(const QString& Texto) {
    GetDataSet().FieldByName(QStringLiteral("DOCUMENTO")).SetAsString(Texto);
}

void TNotasServicos::NovoRegistro(TDataSet& D) {
    D.FieldByName(QStringLiteral("ACODEMPRESA")).SetAsString(CodigoEmpresaAtual());
    D.FieldByName(QStringLiteral("USUARIO_ID")).SetAsInteger(UsuarioLogado ? UsuarioLogado->GetCodigo().toInt() : 0);
    D.FieldByName(QStringLiteral("DT_EMISSAO")).SetAsDateTime(Now());
    for (const char* c : {"VR_TOTAL", "VR_BASE_ISS", "ALIQ_ISS", "VR_ISS"})
        D.FieldByName(QLatin1String(c)).SetAsCurrency(Currency());
}

void TNotasServicos::AntesDeGravar(TDataSet& D) {
    Validar();
    // The invoice's id comes from its table's generator, in the object's transaction.
    TField& id = D.FieldByName(QStringLiteral("ID"));
    if (!id.IsNull()) return;
    IConsultaPtr q = NovaConsultaNoContexto();
    q->GetSQL().SetText(QStringLiteral("select gen_id(%1, 1) from rdb$database").arg(GetGerador()));
    q->Open();
    id.SetAsInteger(q->Fields()[0].AsInteger());
}

void TNotasServicos::DepoisDeAbrir(TDataSet& D) {
    for (const auto& campo : D.Fields()) campo->SetRequired(false);
    D.FieldByName(QStringLiteral("DT_EMISSAO")).SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    for (const char* c : {"ALIQ_ISS", "VR_BASE_ISS", "VR_ISS", "VR_TOTAL"})
        D.FieldByName(QLatin1String(c)).SetDisplayFormat(QStringLiteral("###,###,##0.00"));
}

void TNotasServicos::Validar() {
    TDataSet& d = GetDataSet();
    const auto campo = [&d](const char* Nome) -> TField& { return d.FieldByName(QLatin1String(Nome)); };
    if (CampoEmBranco(campo("DOCUMENTO"))) Recusar(QString::fromUtf8("Informe o número do doumento e tente novamente."));
    if (campo("PARTICIPANTE_ID").IsNull()) Recusar(QString::fromUtf8("Informe o participante e tente novamente."));
    if (campo("DT_EMISSAO").IsNull())
        Recusar(QString::fromUtf8("Informe a data da emissão da nota e tente novamente."));
    if (CampoEmBranco(campo("COD_ATIV_SERV")))
        Recusar(QString::fromUtf8("Informe o código de atividade do serviço e tente novamente"));
    const double aliquota = campo("ALIQ_ISS").AsFloat();
    if (aliquota < 0 || aliquota > 100) Recusar(QString::fromUtf8("Erro: Valor do campo Alíquota ISS inválido"));
    if (Zero(campo("VR_TOTAL"))) Recusar(QString::fromUtf8("Erro: Valor do campo Vr. Total inválido"));
    if (Zero(campo("VR_BASE_ISS"))) Recusar(QString::fromUtf8("Erro: Valor do campo Vr. Base ISS inválido"));
    if (Zero(campo("VR_ISS"))) Recusar(QString::fromUtf8("Erro: Valor do campo Vr. ISS inválido"));
}

// ---------------------------------------------------------------------------------------------------------------
TNotasServicosPrestados::TNotasServicosPrestados(QObject* Owner, TDBContext Ctx) : TNotasServicos(Owner, Ctx) {}

QString TNotasServicosPrestados::GetNomeTabela() const {
    return QStringLiteral("notas_serv_prest n inner join cliente c on (n.participante_id = c.acodcliente)");
}

QString TNotasServicosPrestados::GetCampos() const {
    return QStringLiteral("n.*, c.anome nome_participante, c.aendereco, c.acidade, c.abairro, c.auf, c.nnumero, "
                          "c.acep, c.cod_municipio, c.afone, c.acgf, "
                          "coalesce(nullif(trim(c.acgc), ''), c.acpf) cpf_cnpj");
}

QString TNotasServicosPrestados::GetCamposParticipante() const {
    return QStringLiteral("nome_participante aendereco acidade abairro auf nnumero acep cod_municipio afone acgf "
                          "cpf_cnpj");
}

void TNotasServicosPrestados::Validar() {
    TNotasServicos::Validar();
    if (ContarRepetidasNaEmpresa() > 0)
        Recusar(QString::fromUtf8("Já existe um documento cadastrado com esse número para esse participante."));
}
