#include "dmRegioes.h"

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
    IBUpdateSQL1.RefreshSQL().SetText(QStringLiteral("select * from regioes\nwhere\n  AUF = :AUF"));
    IBUpdateSQL1.ModifySQL().SetText(QStringLiteral(
        "update regioes\nset\n  AUF = :AUF,\n  ANOMEUF = :ANOMEUF,\n  ACODUF = :ACODUF,\n  NICMSVENDA = :NICMSVENDA,\n"
        "  NICMSVENDA_NC = :NICMSVENDA_NC,\n  NICMSVENDA_IMP = :NICMSVENDA_IMP,\n"
        "  NICMSVENDA_IMP_NC = :NICMSVENDA_IMP_NC,\n  NICMSCOMPRA = :NICMSCOMPRA,\n  NICMSLOCAL = :NICMSLOCAL,\n"
        "  MVA = :MVA,\n  IE_ST = :IE_ST,\n  DESTACAIMPOSTOPRAFORA = :DESTACAIMPOSTOPRAFORA,\n"
        "  CALC_DIFAL_POR_DENTRO = :CALC_DIFAL_POR_DENTRO\nwhere\n  AUF = :OLD_AUF"));
    IBUpdateSQL1.InsertSQL().SetText(QStringLiteral(
        "insert into regioes\n  (AUF, ANOMEUF, ACODUF, NICMSVENDA, NICMSVENDA_NC, NICMSVENDA_IMP, NICMSVENDA_IMP_NC,\n"
        "   NICMSCOMPRA, NICMSLOCAL, MVA, IE_ST, DESTACAIMPOSTOPRAFORA, CALC_DIFAL_POR_DENTRO)\nvalues\n"
        "  (:AUF, :ANOMEUF, :ACODUF, :NICMSVENDA, :NICMSVENDA_NC, :NICMSVENDA_IMP, :NICMSVENDA_IMP_NC,\n"
        "   :NICMSCOMPRA, :NICMSLOCAL, :MVA, :IE_ST, :DESTACAIMPOSTOPRAFORA, :CALC_DIFAL_POR_DENTRO)"));
    IBUpdateSQL1.DeleteSQL().SetText(QStringLiteral("delete from regioes\nwhere\n  AUF = :OLD_AUF"));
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
    TDataSet& ds = GetDataSet();
    ds.Close();
    qryDados.Condicoes.Clear();
    qryDados.Ordem.clear();
    qryDados.MontarSQL();
    ds.Open();
    return !IsEmpty();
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

double TRegioes::GetMVA(const QString& UF) {
    auto* Fabrica = dynamic_cast<IConsultaFactoryIBX*>(ConsultaFactory.get());
    IConsultaPtr Q = Fabrica && Ctx.Database && Ctx.Transaction
                         ? Fabrica->NovaConsultaNaTransacao(*Ctx.Database, *Ctx.Transaction)
                         : ConsultaFactory->NovaConsulta();
    return dmRegioes_impl::MVA(*Q, UF);
}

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
