#include "dmRegioes.h"

#include "uSQLNegocio.h"

#include <dmConsulta.h>
#include <uAppCore.h>
#include <uAppCoreCampos.h>

#include <Variants.h>

namespace dmRegioes_impl {

// The state's row on a fresh instance, or the not-found error naming it.
QVariant ValorDaUF(const QString& UF, const QString& Coluna) {
    TRegioes Regioes;
    if (!Regioes.FindByKey(UF)) throw uAppCore::ERecNotFoundError(QStringLiteral("UF"), UF);
    return Regioes.FieldByName(Coluna).Value();
}

double MVA(IConsulta& Q, const QString& UF) {
    Q.GetSQL().SetText(QStringLiteral("select mva from regioes where auf = :auf"));
    Q.ParamByName(QStringLiteral("auf")).SetAsString(UF);
    Q.Open();
    return Q.IsEmpty() ? 0 : Q.Fields()[0].AsFloat();
}

}  // namespace dmRegioes_impl

TRegioes::TRegioes(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    qryDados.SQL().SetText(QStringLiteral("select * from regioes"));
    qryDados.Campos = QStringLiteral("*");
    qryDados.Tabelas = QStringLiteral("regioes");
    DefinirAtualizacao(IBUpdateSQL1, QStringLiteral("regioes"),
                       QStringLiteral("AUF ANOMEUF ACODUF NICMSVENDA NICMSVENDA_NC NICMSVENDA_IMP NICMSVENDA_IMP_NC "
                                      "NICMSCOMPRA NICMSLOCAL MVA IE_ST DESTACAIMPOSTOPRAFORA CALC_DIFAL_POR_DENTRO")
                           .split(u' '),
                       QStringLiteral("AUF"));
    qryDados.AfterOpen = [this](TDataSet& D) { qryDadosAfterOpen(D); };
    qryDados.OnNewRecord = [this](TDataSet& D) { qryDadosNewRecord(D); };
}

TRegioes::~TRegioes() {
    qryDados.AfterOpen = nullptr;
    qryDados.OnNewRecord = nullptr;
}

bool TRegioes::FindByKey(const QVariant& Key) {
    return AbrirPorChave(QStringLiteral("auf"), VarIsNull(Key) ? QVariant() : QVariant(VarToStr(Key)));
}

bool TRegioes::FindAll(const QString& Ordem, int Opcoes) {
    Q_UNUSED(Ordem);
    Q_UNUSED(Opcoes);
    return AbrirTodos(QString());
}

bool TRegioes::CheckExist(const QVariant& Key) {
    return ExisteChave(QStringLiteral("regioes"), QStringLiteral("auf"), VarToStr(Key));
}

double TRegioes::GetICMSCompra() { return FieldByName(QStringLiteral("nicmscompra")).AsFloat(); }
double TRegioes::GetICMSVenda() { return FieldByName(QStringLiteral("nicmsvenda")).AsFloat(); }
double TRegioes::GetICMSLocal() { return FieldByName(QStringLiteral("nicmslocal")).AsFloat(); }
double TRegioes::GetICMSVendaImportado() { return FieldByName(QStringLiteral("nicmsvenda_imp")).AsFloat(); }
double TRegioes::GetICMSVendaImportadoNC() { return FieldByName(QStringLiteral("nicmsvenda_imp_nc")).AsFloat(); }

void TRegioes::GetCodUF(QVariant& Valor) {
    const TField& Campo = FieldByName(QStringLiteral("acoduf"));
    Valor = Campo.IsNull() ? Null() : QVariant(Campo.AsString());
}

void TRegioes::GetIEST(QString& Texto) { Texto = FieldByName(QStringLiteral("ie_st")).AsString(); }

bool TRegioes::GetCalcDifalPorDentro() {
    return FieldByName(QStringLiteral("calc_difal_por_dentro")).AsString() == u"T";
}

void TRegioes::ObterCodUFPorSigla(const QString& UF, QString& Codigo) {
    Codigo.clear();
    if (FindByKey(UF)) Codigo = FieldByName(QStringLiteral("acoduf")).AsString();
}

void TRegioes::ObterIESTPorSigla(const QString& UF, QString& IE) {
    IE.clear();
    if (FindByKey(UF)) GetIEST(IE);
}

double TRegioes::GetMVA(const QString& UF) { return dmRegioes_impl::MVA(*NovaConsultaNoContexto(), UF); }

double TRegioes::ObterICMSVenda(const QString& UF) {
    return dmRegioes_impl::ValorDaUF(UF, QStringLiteral("nicmsvenda")).toDouble();
}

double TRegioes::ObterICMSCompra(const QString& UF) {
    return dmRegioes_impl::ValorDaUF(UF, QStringLiteral("nicmscompra")).toDouble();
}

double TRegioes::ObterICMSLocal(const QString& UF) {
    return dmRegioes_impl::ValorDaUF(UF, QStringLiteral("nicmslocal")).toDouble();
}

double TRegioes::ObterICMSVendaImportado(const QString& UF) {
    return dmRegioes_impl::ValorDaUF(UF, QStringLiteral("nicmsvenda_imp")).toDouble();
}

double TRegioes::ObterICMSVendaImportadoNC(const QString& UF) {
    return dmRegioes_impl::ValorDaUF(UF, QStringLiteral("nicmsvenda_imp_nc")).toDouble();
}

bool TRegioes::ObterCalcDifalPorDentro(const QString& UF) {
    return VarToStr(dmRegioes_impl::ValorDaUF(UF, QStringLiteral("calc_difal_por_dentro"))) == u"T";
}

void TRegioes::ObterCodUF(const QString& UF, QString& Codigo) {
    TRegioes Regioes;
    Regioes.ObterCodUFPorSigla(UF, Codigo);
}

double TRegioes::ObterMVA(const QString& UF) { return dmRegioes_impl::MVA(*ConsultaFactory->NovaConsulta(), UF); }

void TRegioes::qryDadosAfterOpen(TDataSet& DataSet) {
    for (const char16_t* Coluna : {u"nicmsvenda", u"nicmscompra", u"mva"})
        DataSet.FieldByName(QString::fromUtf16(Coluna)).OnValidate = TValidadorCampos::ValidarPercentual;
}

void TRegioes::qryDadosNewRecord(TDataSet& DataSet) {
    for (const char16_t* Coluna : {u"nicmsvenda", u"nicmsvenda_nc", u"nicmsvenda_imp", u"nicmsvenda_imp_nc",
                                   u"nicmscompra", u"nicmslocal", u"mva"})
        DataSet.FieldByName(QString::fromUtf16(Coluna)).SetAsFloat(0);
    DataSet.FieldByName(QStringLiteral("destacaimpostoprafora")).SetAsString(QStringLiteral("F"));
}
