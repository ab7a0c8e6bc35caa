#include "uCriteriaImpl.h"

#include <Classes.h>
#include <EncdDecd.h>
#include <SysUtils.h>
#include <Variants.h>
#include <fbIdentifier.h>

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>

#include <cmath>
#include <functional>

IRestricoes* Restricoes = nullptr;
IOrdens* Ordens = nullptr;
ICriteriaFactory* CriteriaFactory = nullptr;

namespace uCriteriaImpl_impl {

constexpr QStringView MsgCriterionRequerido = u"Criterion é requerido";

// ---- Checks on what reaches the SQL text unquoted --------------------------

bool EhLetraAscii(QChar C) { return (C >= u'A' && C <= u'Z') || (C >= u'a' && C <= u'z'); }

bool EhDigitoAscii(QChar C) { return C >= u'0' && C <= u'9'; }

// A column, alone or after its table's alias ("c.row_id").
bool EhIdentificador(QStringView Nome) {
    const qsizetype ponto = Nome.indexOf(u'.');
    if (ponto < 0) return fb::IsPlainIdentifier(Nome);
    return fb::IsPlainIdentifier(Nome.left(ponto)) && fb::IsPlainIdentifier(Nome.mid(ponto + 1));
}

// An expression written in code ("(cast(x as varchar(9)) collate PT_BR)",
// "coalesce(trim(x), '')"): parentheses balance and quotes close, so the
// rendered criterion keeps its own parentheses, and nothing can end the
// statement or comment the rest out.
bool EhExpressao(QStringView Texto) {
    constexpr QStringView Pontuacao = u"_$.,+-*/|<>= \t\r\n";
    int Nivel = 0;
    bool TemParenteses = false;
    const qsizetype N = Texto.size();
    for (qsizetype i = 0; i < N; ++i) {
        const QChar C = Texto[i];
        const QChar Proximo = i + 1 < N ? Texto[i + 1] : QChar();
        if (C == u'\'') {
            for (++i;; ++i) {
                if (i >= N) return false;
                if (Texto[i] == u'\'') {
                    if (i + 1 < N && Texto[i + 1] == u'\'') {
                        ++i;
                        continue;
                    }
                    break;
                }
            }
        } else if ((C == u'-' && Proximo == u'-') || (C == u'/' && Proximo == u'*')) {
            return false;
        } else if (C == u'(') {
            ++Nivel;
            TemParenteses = true;
        } else if (C == u')') {
            if (--Nivel < 0) return false;
        } else if (!EhLetraAscii(C) && !EhDigitoAscii(C) && !Pontuacao.contains(C)) {
            return false;
        }
    }
    return TemParenteses && Nivel == 0;
}

void VerificarColuna(const QString& Nome) {
    if (!EhIdentificador(Nome) && !EhExpressao(Nome))
        throw EArgumentoInvalido(QStringLiteral("Invalid column expression in criteria: \"%1\"").arg(Nome));
}

void VerificarOperador(const QString& Oper, std::initializer_list<const char16_t*> Validos) {
    for (const char16_t* Valido : Validos)
        if (Oper == QStringView(Valido)) return;
    throw EArgumentoInvalido(Format(QStringLiteral("Operador não suportado: %s"), {Oper}));
}

void VerificarOperadorComparacao(const QString& Oper) {
    VerificarOperador(Oper, {u"=", u">", u"<", u"<=", u">=", u"<>"});
}

void VerificarOperadorLogico(const QString& Oper) { VerificarOperador(Oper, {u"and", u"or"}); }

template <class T>
std::shared_ptr<T> Requerido(std::shared_ptr<T> Objeto, QStringView Mensagem = MsgCriterionRequerido) {
    if (!Objeto) throw EArgumentoInvalido(Mensagem.toString());
    return Objeto;
}

// ---- Literals --------------------------------------------------------------

// The general format (15 significant digits, scientific for tiny and huge
// values) with a decimal point: FloatToStr writes the regional separator.
QString Numero(double Valor) {
    QString Texto = FloatToStr(Valor);
    if (FormatSettings.DecimalSeparator != u'.') Texto.replace(FormatSettings.DecimalSeparator, u'.');
    return Texto;
}

// Quoted so that ":" never follows the regional time separator.
constexpr QStringView FormatoData = u"yyyy-mm-dd";
constexpr QStringView FormatoHora = u"hh':'nn':'ss";
constexpr QStringView FormatoDataHora = u"yyyy-mm-dd hh':'nn':'ss";

QString DataHora(const QVariant& Valor, QStringView Formato) {
    return FormatDateTime(Formato.toString(), VarToDateTime(Valor));
}

TFieldType TipoEfetivo(const QVariant& Valor) {
    switch (VarType(Valor)) {
        case varSmallint:
        case varShortInt:
        case varByte:
            return ftSmallint;
        case varInteger:
        case varWord:
            return ftInteger;
        case varSingle:
        case varDouble:
        case varLongWord:
            return ftFloat;
        case varCurrency:
            return ftBCD;
        case varDate:
            return ftDateTime;
        case varOleStr:
        case varString:
            return ftString;
        case varBoolean:
            return ftBoolean;
        case varInt64:
            return ftLargeint;
        default:
            return ftUnknown;
    }
}

// The text of a value whose type has no literal of its own. Numbers keep a
// decimal point and dates the ISO form: a decimal comma or dd/mm/yyyy inside
// quotes would fail the server's conversion, or read a day as the month.
QString TextoGeral(const QVariant& Valor) {
    switch (VarType(Valor)) {
        case varSingle:
        case varDouble:
        case varCurrency:
            return Numero(VarToFloat(Valor));
        case varDate:
            return DataHora(Valor, FormatoDataHora);
        default:
            return VarToStr(Valor);
    }
}

bool EhTexto(const QVariant& Valor) {
    const Word Tipo = VarType(Valor);
    return Tipo == varString || Tipo == varOleStr;
}

bool EhDataHora(const QVariant& Valor) { return VarType(Valor) == varDate; }

ICritValuePtr NovoValor(const QVariant& Valor, TFieldType DataType) {
    return std::make_shared<TCritValue>(Valor, DataType);
}

ICriterionPtr Simples(const QString& PropName, const QString& Oper, const QVariant& Valor, TFieldType DataType) {
    return std::make_shared<TSimpleExpression>(PropName, Oper, NovoValor(Valor, DataType));
}

ICriterionPtr Propriedades(const QString& PropName, const QString& Oper, const QString& OtherPropName) {
    return std::make_shared<TPropertyExpression>(PropName, Oper, OtherPropName);
}

// A variant array gives one value per element, in order; anything else one value.
TCritValues ValoresDe(const QVariant& Valores, TFieldType DataType) {
    TCritValues Lista;
    if (Valores.metaType() == QMetaType::fromType<QVariantList>()) {
        for (const QVariant& V : Valores.toList()) Lista.append(NovoValor(V, DataType));
    } else if (Valores.metaType() == QMetaType::fromType<QStringList>()) {
        for (const QString& S : Valores.toStringList()) Lista.append(NovoValor(S, DataType));
    } else {
        Lista.append(NovoValor(Valores, DataType));
    }
    return Lista;
}

QString Juntar(const QList<ICritValuePtr>& Valores) {
    QStringList Textos;
    Textos.reserve(Valores.size());
    for (const ICritValuePtr& V : Valores) Textos.append(V->GetSQL());
    return Textos.join(u',');
}

// Criterion texts joined with Separador; texts left empty by memberless
// junctions are skipped, so no separator dangles.
QString JuntarCriterios(const QList<ICriterionPtr>& Criterios, const QString& Separador) {
    QString Texto;
    for (const ICriterionPtr& C : Criterios) {
        const QString Sql = C->GetSQL();
        if (Sql.isEmpty()) continue;
        if (!Texto.isEmpty()) Texto += Separador;
        Texto += Sql;
    }
    return Texto;
}

// ---- JSON ------------------------------------------------------------------

QJsonObject ParaJSON(const IJSONSerializable& Objeto) {
    QJsonObject Json;
    Objeto.ToJSON(Json);
    return Json;
}

template <class T>
QJsonArray ListaParaJSON(const QList<std::shared_ptr<T>>& Lista) {
    QJsonArray Array;
    for (const auto& Item : Lista) Array.append(ParaJSON(*Item));
    return Array;
}

QJsonObject ObjetoRequerido(const QJsonObject& Json, const QString& Chave, const QString& Classe) {
    const QJsonValue Valor = Json.value(Chave);
    if (!Valor.isObject())
        throw EArgumentoInvalido(QStringLiteral("%1: \"%2\" is missing from the JSON object").arg(Classe, Chave));
    return Valor.toObject();
}

ICritValuePtr LerValor(const QJsonObject& Json, const QString& Chave, const QString& Classe) {
    return TJSONSerializable::CreateFromJSON<TCritValue>(ObjetoRequerido(Json, Chave, Classe));
}

ICriterionPtr LerCriterio(const QJsonObject& Json, const QString& Chave, const QString& Classe) {
    return TCriterionFactory::CriarDoJSON(ObjetoRequerido(Json, Chave, Classe));
}

TCritValues LerValores(const QJsonArray& Array) {
    TCritValues Lista;
    for (const QJsonValue& Item : Array) Lista.append(TJSONSerializable::CreateFromJSON<TCritValue>(Item.toObject()));
    return Lista;
}

QList<ICriterionPtr> LerCriterios(const QJsonArray& Array) {
    QList<ICriterionPtr> Lista;
    for (const QJsonValue& Item : Array) Lista.append(TCriterionFactory::CriarDoJSON(Item.toObject()));
    return Lista;
}

// Column expressions are code's privilege: one read from JSON could carry a
// sub-select or a function with side effects, so JSON names plain columns.
QString LerColuna(const QJsonObject& Json, const QString& Chave) {
    const QString Nome = Json.value(Chave).toString();
    if (!EhIdentificador(Nome))
        throw EArgumentoInvalido(QStringLiteral("Invalid column name in criteria read from JSON: \"%1\"").arg(Nome));
    return Nome;
}

// The type becomes a TFieldType: a number the enumeration lacks would be cast
// into it unchecked.
Byte LerTipo(const QJsonObject& Json) {
    const QJsonValue Valor = Json.value(u"DataType");
    const double Tipo = Valor.toDouble(-1);
    if (!Valor.isDouble() || Tipo != std::trunc(Tipo) || Tipo < double(ftUnknown) || Tipo > double(ftFMTBcd))
        throw EArgumentoInvalido(
            QStringLiteral("Critério lido do JSON: tipo de dado inválido no campo \"DataType\": \"%1\"")
                .arg(Valor.toVariant().toString()));
    return Byte(Tipo);
}

// ---- Registry --------------------------------------------------------------

using TCriarDoJSON = std::function<IJSONSerializablePtr(const QJsonObject&)>;

struct TRegistro {
    TRestricoesFactory Restricoes;
    TOrdensFactory Ordens;
    TCriteriaFactory Criteria;
    QHash<QString, TCriarDoJSON> Classes;
};
TRegistro* Registro = nullptr;

template <class T>
void Registrar(TRegistro& R) {
    R.Classes.insert(T().ClassName(), [](const QJsonObject& Json) -> IJSONSerializablePtr {
        return TJSONSerializable::CreateFromJSON<T>(Json);
    });
}

std::unique_ptr<TRegistro> NovoRegistro() {
    auto R = std::make_unique<TRegistro>();
    Registrar<TCritValue>(*R);
    Registrar<TBetweenExpression>(*R);
    Registrar<TLogicalExpression>(*R);
    Registrar<TNotNullExpression>(*R);
    Registrar<TNullExpression>(*R);
    Registrar<TPropertyExpression>(*R);
    Registrar<TSimpleExpression>(*R);
    Registrar<TNotExpression>(*R);
    Registrar<TInExpression>(*R);
    Registrar<TConjuncao>(*R);
    Registrar<TDisjuncao>(*R);
    Registrar<TCriteria>(*R);
    return R;
}

}  // namespace uCriteriaImpl_impl

// ---- TCritValue ------------------------------------------------------------

TCritValue::TCritValue(const QVariant& Value, TFieldType DataType) : FDataType(Byte(DataType)), FValue(Value) {}

QString TCritValue::GetSQL() const {
    if (VarIsNull(FValue)) return QStringLiteral("NULL");
    TFieldType Tipo = GetDataType();
    if (Tipo == ftVariant) Tipo = uCriteriaImpl_impl::TipoEfetivo(FValue);
    switch (Tipo) {
        case ftString:
            return QuotedStr(VarToStr(FValue));
        case ftSmallint:
        case ftInteger:
            return IntToStr(VarAsType(FValue, varInteger).toInt());
        case ftFloat:
        case ftBCD:
        case ftFMTBcd:
            return uCriteriaImpl_impl::Numero(VarToFloat(FValue));
        case ftBoolean:
            return VarToBool(FValue) ? QStringLiteral("'T'") : QStringLiteral("'F'");
        case ftDate:
            return QuotedStr(uCriteriaImpl_impl::DataHora(FValue, uCriteriaImpl_impl::FormatoData));
        case ftTime:
            return QuotedStr(uCriteriaImpl_impl::DataHora(FValue, uCriteriaImpl_impl::FormatoHora));
        case ftDateTime:
        case ftTimeStamp:
            return QuotedStr(uCriteriaImpl_impl::DataHora(FValue, uCriteriaImpl_impl::FormatoDataHora));
        default:
            return QuotedStr(uCriteriaImpl_impl::TextoGeral(FValue));
    }
}

void TCritValue::ToJSON(QJsonObject& Json) const {
    Json.insert(u"DataType", int(FDataType));
    Json.insert(u"Value", QString::fromLatin1(EncodeBase64(TVarSerialization::Serialize(FValue), true)));
}

void TCritValue::FromJSON(const QJsonObject& Json) {
    FDataType = uCriteriaImpl_impl::LerTipo(Json);
    FValue = TVarSerialization::Deserialize(DecodeBase64(Json.value(u"Value").toString().toLatin1()));
}

// ---- TSimpleExpression -----------------------------------------------------

TSimpleExpression::TSimpleExpression(const QString& PropName, const QString& Oper, ICritValuePtr Value)
    : FPropName(PropName), FOper(Oper), FValue(std::move(Value)) {
    uCriteriaImpl_impl::VerificarColuna(FPropName);
    uCriteriaImpl_impl::VerificarOperador(FOper, {u"=", u">", u"<", u"<=", u">=", u"<>", u"like"});
}

QString TSimpleExpression::GetSQL() const {
    if (VarIsNull(FValue->GetValue())) {
        if (FOper == u"=") return QStringLiteral("(%1 is %2)").arg(FPropName, FValue->GetSQL());
        if (FOper == u"<>") return QStringLiteral("(%1 is not %2)").arg(FPropName, FValue->GetSQL());
    }
    return QStringLiteral("(%1 %2 %3)").arg(FPropName, FOper, FValue->GetSQL());
}

void TSimpleExpression::ToJSON(QJsonObject& Json) const {
    Json.insert(u"ClassName", ClassName());
    Json.insert(u"PropName", FPropName);
    Json.insert(u"Value", uCriteriaImpl_impl::ParaJSON(*FValue));
    Json.insert(u"Oper", FOper);
}

void TSimpleExpression::FromJSON(const QJsonObject& Json) {
    *this = TSimpleExpression(uCriteriaImpl_impl::LerColuna(Json, QStringLiteral("PropName")),
                              Json.value(u"Oper").toString(),
                              uCriteriaImpl_impl::LerValor(Json, QStringLiteral("Value"), ClassName()));
}

// ---- TPropertyExpression ---------------------------------------------------

TPropertyExpression::TPropertyExpression(const QString& PropName, const QString& Oper, const QString& OtherPropName)
    : FPropName(PropName), FOper(Oper), FOtherPropName(OtherPropName) {
    uCriteriaImpl_impl::VerificarColuna(FPropName);
    uCriteriaImpl_impl::VerificarColuna(FOtherPropName);
    uCriteriaImpl_impl::VerificarOperadorComparacao(FOper);
}

QString TPropertyExpression::GetSQL() const {
    return QStringLiteral("(%1 %2 %3)").arg(FPropName, FOper, FOtherPropName);
}

void TPropertyExpression::ToJSON(QJsonObject& Json) const {
    Json.insert(u"ClassName", ClassName());
    Json.insert(u"PropName", FPropName);
    Json.insert(u"OtherPropName", FOtherPropName);
    Json.insert(u"Oper", FOper);
}

void TPropertyExpression::FromJSON(const QJsonObject& Json) {
    *this = TPropertyExpression(uCriteriaImpl_impl::LerColuna(Json, QStringLiteral("PropName")),
                                Json.value(u"Oper").toString(),
                                uCriteriaImpl_impl::LerColuna(Json, QStringLiteral("OtherPropName")));
}

// ---- TBetweenExpression ----------------------------------------------------

TBetweenExpression::TBetweenExpression(const QString& PropName, ICritValuePtr LowValue, ICritValuePtr HighValue)
    : FPropName(PropName), FLowValue(std::move(LowValue)), FHighValue(std::move(HighValue)) {
    uCriteriaImpl_impl::VerificarColuna(FPropName);
}

QString TBetweenExpression::GetSQL() const {
    return QStringLiteral("(%1 between %2 and %3)").arg(FPropName, FLowValue->GetSQL(), FHighValue->GetSQL());
}

void TBetweenExpression::ToJSON(QJsonObject& Json) const {
    Json.insert(u"ClassName", ClassName());
    Json.insert(u"PropName", FPropName);
    Json.insert(u"LowValue", uCriteriaImpl_impl::ParaJSON(*FLowValue));
    Json.insert(u"HighValue", uCriteriaImpl_impl::ParaJSON(*FHighValue));
}

void TBetweenExpression::FromJSON(const QJsonObject& Json) {
    *this = TBetweenExpression(uCriteriaImpl_impl::LerColuna(Json, QStringLiteral("PropName")),
                               uCriteriaImpl_impl::LerValor(Json, QStringLiteral("LowValue"), ClassName()),
                               uCriteriaImpl_impl::LerValor(Json, QStringLiteral("HighValue"), ClassName()));
}

// ---- TInExpression ---------------------------------------------------------

TInExpression::TInExpression(const QString& PropName, const TCritValues& Values)
    : FPropName(PropName), FValues(Values) {
    uCriteriaImpl_impl::VerificarColuna(FPropName);
}

QString TInExpression::GetSQL() const {
    if (FValues.isEmpty()) return QStringLiteral("(1 = 0)");
    return QStringLiteral("(%1 in (%2))").arg(FPropName, uCriteriaImpl_impl::Juntar(FValues));
}

void TInExpression::ToJSON(QJsonObject& Json) const {
    Json.insert(u"ClassName", ClassName());
    Json.insert(u"PropName", FPropName);
    Json.insert(u"Values", uCriteriaImpl_impl::ListaParaJSON(FValues));
}

void TInExpression::FromJSON(const QJsonObject& Json) {
    *this = TInExpression(uCriteriaImpl_impl::LerColuna(Json, QStringLiteral("PropName")),
                          uCriteriaImpl_impl::LerValores(Json.value(u"Values").toArray()));
}

// ---- TNullExpression, TNotNullExpression -----------------------------------

TNullExpression::TNullExpression(const QString& PropName) : FPropName(PropName) {
    uCriteriaImpl_impl::VerificarColuna(FPropName);
}

QString TNullExpression::GetSQL() const { return QStringLiteral("(%1 is null)").arg(FPropName); }

void TNullExpression::ToJSON(QJsonObject& Json) const {
    Json.insert(u"ClassName", ClassName());
    Json.insert(u"PropName", FPropName);
}

void TNullExpression::FromJSON(const QJsonObject& Json) {
    FPropName = uCriteriaImpl_impl::LerColuna(Json, QStringLiteral("PropName"));
}

QString TNotNullExpression::GetSQL() const { return QStringLiteral("(%1 is not null)").arg(FPropName); }

// ---- TNotExpression --------------------------------------------------------

TNotExpression::TNotExpression(ICriterionPtr Criterion)
    : FCriterion(uCriteriaImpl_impl::Requerido(std::move(Criterion))) {}

// Negating a memberless junction gives no condition at all, not a bare "not ".
QString TNotExpression::GetSQL() const {
    const QString Interno = FCriterion->GetSQL();
    return Interno.isEmpty() ? QString() : QStringLiteral("not ") + Interno;
}

void TNotExpression::ToJSON(QJsonObject& Json) const {
    Json.insert(u"ClassName", ClassName());
    Json.insert(u"Criterion", uCriteriaImpl_impl::ParaJSON(*FCriterion));
}

void TNotExpression::FromJSON(const QJsonObject& Json) {
    FCriterion = uCriteriaImpl_impl::LerCriterio(Json, QStringLiteral("Criterion"), ClassName());
}

// ---- TLogicalExpression ----------------------------------------------------

TLogicalExpression::TLogicalExpression(ICriterionPtr Left, ICriterionPtr Right, const QString& Oper)
    : FLeft(uCriteriaImpl_impl::Requerido(std::move(Left))),
      FRight(uCriteriaImpl_impl::Requerido(std::move(Right))),
      FOper(Oper) {
    uCriteriaImpl_impl::VerificarOperadorLogico(FOper);
}

// A side without text (a memberless junction) drops out with its operator.
QString TLogicalExpression::GetSQL() const {
    const QString Esquerda = FLeft->GetSQL();
    const QString Direita = FRight->GetSQL();
    if (Esquerda.isEmpty() || Direita.isEmpty()) return Esquerda + Direita;
    return QStringLiteral("(%1 %2 %3)").arg(Esquerda, FOper, Direita);
}

void TLogicalExpression::ToJSON(QJsonObject& Json) const {
    Json.insert(u"ClassName", ClassName());
    Json.insert(u"Left", uCriteriaImpl_impl::ParaJSON(*FLeft));
    Json.insert(u"Right", uCriteriaImpl_impl::ParaJSON(*FRight));
    Json.insert(u"Oper", FOper);
}

void TLogicalExpression::FromJSON(const QJsonObject& Json) {
    *this = TLogicalExpression(uCriteriaImpl_impl::LerCriterio(Json, QStringLiteral("Left"), ClassName()),
                               uCriteriaImpl_impl::LerCriterio(Json, QStringLiteral("Right"), ClassName()),
                               Json.value(u"Oper").toString());
}

// ---- TSQLCriterion ---------------------------------------------------------

TSQLCriterion::TSQLCriterion(const QString& Sql, const TCritValueArray& Values) : FSql(Sql), FValues(Values) {}

void TSQLCriterion::ToJSON(QJsonObject& Json) const {
    Json.insert(u"ClassName", ClassName());
    Json.insert(u"Sql", FSql);
    Json.insert(u"Values", uCriteriaImpl_impl::ListaParaJSON(FValues));
}

// Its text reaches the statement unchecked, so only code may write it.
void TSQLCriterion::FromJSON(const QJsonObject&) {
    throw EArgumentoInvalido(QStringLiteral("TSQLCriterion is built in code only, never read from JSON"));
}

// ---- TJuncao ---------------------------------------------------------------

TJuncao::TJuncao(const QString& Oper) : FOper(Oper) { uCriteriaImpl_impl::VerificarOperadorLogico(FOper); }

// A missing criterion is refused here as in TCriteria::Add: kept, it would
// only fail later, when the junction renders.
IJuncaoPtr TJuncao::Add(ICriterionPtr Criterion) {
    FCriteria.append(uCriteriaImpl_impl::Requerido(std::move(Criterion)));
    return shared_from_this();
}

QString TJuncao::GetSQL() const {
    const QString Membros = uCriteriaImpl_impl::JuntarCriterios(FCriteria, QLatin1Char(' ') + FOper + QLatin1Char(' '));
    return Membros.isEmpty() ? QString() : QLatin1Char('(') + Membros + QLatin1Char(')');
}

void TJuncao::ToJSON(QJsonObject& Json) const {
    Json.insert(u"ClassName", ClassName());
    Json.insert(u"Criteria", uCriteriaImpl_impl::ListaParaJSON(FCriteria));
    Json.insert(u"Oper", FOper);
}

// The operator comes from "Oper", whichever junction class "ClassName" named.
void TJuncao::FromJSON(const QJsonObject& Json) {
    const QString Oper = Json.value(u"Oper").toString();
    uCriteriaImpl_impl::VerificarOperadorLogico(Oper);
    FCriteria = uCriteriaImpl_impl::LerCriterios(Json.value(u"Criteria").toArray());
    FOper = Oper;
}

// ---- TOrder ----------------------------------------------------------------

TOrder::TOrder(const QString& PropName, bool Asc) : FPropName(PropName), FAsc(Asc) {
    uCriteriaImpl_impl::VerificarColuna(FPropName);
}

QString TOrder::GetSQL() const { return FPropName + (FAsc ? QStringLiteral(" asc") : QStringLiteral(" desc")); }

IOrderPtr TOrder::Asc() {
    FAsc = true;
    return shared_from_this();
}

IOrderPtr TOrder::Desc() {
    FAsc = false;
    return shared_from_this();
}

void TOrder::ToJSON(QJsonObject& Json) const {
    Json.insert(u"ClassName", ClassName());
    Json.insert(u"PropName", FPropName);
    Json.insert(u"Asc", FAsc);
}

void TOrder::FromJSON(const QJsonObject& Json) {
    FPropName = uCriteriaImpl_impl::LerColuna(Json, QStringLiteral("PropName"));
    FAsc = Json.value(u"Asc").toBool();
}

// ---- TCriteria -------------------------------------------------------------

void TCriteria::Clear() {
    FCritList.clear();
    FOrdList.clear();
}

ICriteriaPtr TCriteria::Add(ICriterionPtr Criterion) {
    FCritList.append(uCriteriaImpl_impl::Requerido(std::move(Criterion)));
    return shared_from_this();
}

// The old class took a missing item without a word and failed only when
// rendering the order text; refusing it here names the caller.
ICriteriaPtr TCriteria::AddOrder(IOrderPtr Order) {
    FOrdList.append(uCriteriaImpl_impl::Requerido(std::move(Order), QStringLiteral("Order é requerido")));
    return shared_from_this();
}

QString TCriteria::GetSQL() const { return uCriteriaImpl_impl::JuntarCriterios(FCritList, QStringLiteral(" and ")); }

QString TCriteria::GetWhere() const { return uCriteriaImpl_impl::JuntarCriterios(FCritList, QStringLiteral(" and ")); }

QString TCriteria::GetOrderBy() const {
    QStringList Textos;
    Textos.reserve(FOrdList.size());
    for (const IOrderPtr& O : FOrdList) Textos.append(O->GetSQL());
    return Textos.join(QStringLiteral(", "));
}

void TCriteria::ToJSON(QJsonObject& Json) const {
    Json.insert(u"ClassName", ClassName());
    Json.insert(u"MaxRes", FMaxRes);
    Json.insert(u"SkipCount", FSkipCount);
    Json.insert(u"CritList", uCriteriaImpl_impl::ListaParaJSON(FCritList));
    Json.insert(u"OrdList", uCriteriaImpl_impl::ListaParaJSON(FOrdList));
    Json.insert(u"CustomParams", FCustomParams);
}

void TCriteria::FromJSON(const QJsonObject& Json) {
    QList<ICriterionPtr> Criterios;
    QList<IOrderPtr> Itens;
    if (Json.contains(u"CritList")) Criterios = uCriteriaImpl_impl::LerCriterios(Json.value(u"CritList").toArray());
    if (Json.contains(u"OrdList"))
        for (const QJsonValue& Item : Json.value(u"OrdList").toArray())
            Itens.append(TJSONSerializable::CreateFromJSON<TOrder>(Item.toObject()));
    FMaxRes = Json.value(u"MaxRes").toInt();
    FSkipCount = Json.value(u"SkipCount").toInt();
    FCustomParams = Json.value(u"CustomParams").toString();
    FCritList = Criterios;
    FOrdList = Itens;
}

// ---- TRestricoesFactory ----------------------------------------------------

ICriterionPtr TRestricoesFactory::Comparar(const QString& PropName, const QString& Oper, const QVariant& Value,
                                           TFieldType DataType) {
    uCriteriaImpl_impl::VerificarOperadorComparacao(Oper);
    return uCriteriaImpl_impl::Simples(PropName, Oper, Value, DataType);
}

ICriterionPtr TRestricoesFactory::CompararPropriedades(const QString& PropName, const QString& Oper,
                                                       const QString& OtherPropName) {
    uCriteriaImpl_impl::VerificarOperadorComparacao(Oper);
    return uCriteriaImpl_impl::Propriedades(PropName, Oper, OtherPropName);
}

ICriterionPtr TRestricoesFactory::And(ICriterionPtr Left, ICriterionPtr Right) {
    return std::make_shared<TLogicalExpression>(std::move(Left), std::move(Right), QStringLiteral("and"));
}

ICriterionPtr TRestricoesFactory::Between(const QString& PropName, const QVariant& Low, const QVariant& High,
                                          TFieldType DataType) {
    // Both ends as dates, so that neither renders a time of day.
    if (DataType == ftVariant && (uCriteriaImpl_impl::EhDataHora(Low) || uCriteriaImpl_impl::EhDataHora(High)))
        DataType = ftDate;
    return std::make_shared<TBetweenExpression>(PropName, uCriteriaImpl_impl::NovoValor(Low, DataType),
                                                uCriteriaImpl_impl::NovoValor(High, DataType));
}

ICriterionPtr TRestricoesFactory::Eq(const QString& PropName, const QVariant& Value, TFieldType DataType) {
    return uCriteriaImpl_impl::Simples(PropName, QStringLiteral("="), Value, DataType);
}

ICriterionPtr TRestricoesFactory::EqProperty(const QString& PropName, const QString& OtherPropName) {
    return uCriteriaImpl_impl::Propriedades(PropName, QStringLiteral("="), OtherPropName);
}

ICriterionPtr TRestricoesFactory::Ge(const QString& PropName, const QVariant& Value, TFieldType DataType) {
    return uCriteriaImpl_impl::Simples(PropName, QStringLiteral(">="), Value, DataType);
}

ICriterionPtr TRestricoesFactory::GeProperty(const QString& PropName, const QString& OtherPropName) {
    return uCriteriaImpl_impl::Propriedades(PropName, QStringLiteral(">="), OtherPropName);
}

ICriterionPtr TRestricoesFactory::Gt(const QString& PropName, const QVariant& Value, TFieldType DataType) {
    return uCriteriaImpl_impl::Simples(PropName, QStringLiteral(">"), Value, DataType);
}

ICriterionPtr TRestricoesFactory::GtProperty(const QString& PropName, const QString& OtherPropName) {
    return uCriteriaImpl_impl::Propriedades(PropName, QStringLiteral(">"), OtherPropName);
}

ICriterionPtr TRestricoesFactory::In(const QString& PropName, const QVariant& Values, TFieldType DataType) {
    return std::make_shared<TInExpression>(PropName, uCriteriaImpl_impl::ValoresDe(Values, DataType));
}

ICriterionPtr TRestricoesFactory::IsNotNull(const QString& PropName) {
    return std::make_shared<TNotNullExpression>(PropName);
}

ICriterionPtr TRestricoesFactory::IsNull(const QString& PropName) {
    return std::make_shared<TNullExpression>(PropName);
}

ICriterionPtr TRestricoesFactory::Le(const QString& PropName, const QVariant& Value, TFieldType DataType) {
    return uCriteriaImpl_impl::Simples(PropName, QStringLiteral("<="), Value, DataType);
}

ICriterionPtr TRestricoesFactory::LeProperty(const QString& PropName, const QString& OtherPropName) {
    return uCriteriaImpl_impl::Propriedades(PropName, QStringLiteral("<="), OtherPropName);
}

ICriterionPtr TRestricoesFactory::Like(const QString& PropName, const QVariant& Value, TFieldType DataType) {
    QVariant Padrao = Value;
    if (uCriteriaImpl_impl::EhTexto(Value) && !VarToStr(Value).contains(u'%')) Padrao = VarToStr(Value) + u'%';
    return uCriteriaImpl_impl::Simples(PropName, QStringLiteral("like"), Padrao, DataType);
}

ICriterionPtr TRestricoesFactory::Lt(const QString& PropName, const QVariant& Value, TFieldType DataType) {
    return uCriteriaImpl_impl::Simples(PropName, QStringLiteral("<"), Value, DataType);
}

ICriterionPtr TRestricoesFactory::LtProperty(const QString& PropName, const QString& OtherPropName) {
    return uCriteriaImpl_impl::Propriedades(PropName, QStringLiteral("<"), OtherPropName);
}

ICriterionPtr TRestricoesFactory::Ne(const QString& PropName, const QVariant& Value, TFieldType DataType) {
    return uCriteriaImpl_impl::Simples(PropName, QStringLiteral("<>"), Value, DataType);
}

ICriterionPtr TRestricoesFactory::NeProperty(const QString& PropName, const QString& OtherPropName) {
    return uCriteriaImpl_impl::Propriedades(PropName, QStringLiteral("<>"), OtherPropName);
}

ICriterionPtr TRestricoesFactory::Not(ICriterionPtr Criterion) {
    return std::make_shared<TNotExpression>(std::move(Criterion));
}

ICriterionPtr TRestricoesFactory::Or(ICriterionPtr Left, ICriterionPtr Right) {
    return std::make_shared<TLogicalExpression>(std::move(Left), std::move(Right), QStringLiteral("or"));
}

ICriterionPtr TRestricoesFactory::Sql(const QString& SqlText, const QVariant& Values, TFieldType DataType) {
    return std::make_shared<TSQLCriterion>(SqlText, uCriteriaImpl_impl::ValoresDe(Values, DataType));
}

IJuncaoPtr TRestricoesFactory::Conjunction() { return std::make_shared<TConjuncao>(); }

IJuncaoPtr TRestricoesFactory::Disjunction() { return std::make_shared<TDisjuncao>(); }

IOrderPtr TRestricoesFactory::Ordem(const QString& PropName) { return std::make_shared<TOrder>(PropName, true); }

// ---- TOrdensFactory, TCriteriaFactory, TCriterionFactory -------------------

IOrderPtr TOrdensFactory::Asc(const QString& PropName) { return std::make_shared<TOrder>(PropName, true); }

IOrderPtr TOrdensFactory::Desc(const QString& PropName) { return std::make_shared<TOrder>(PropName, false); }

ICriteriaPtr TCriteriaFactory::NovaCriteria() { return std::make_shared<TCriteria>(); }

ICriteriaPtr TCriteriaFactory::NovaCriteriaJSON(const QJsonObject& Json) {
    return TJSONSerializable::CreateFromJSON<TCriteria>(Json);
}

ICriterionPtr TCriterionFactory::CriarDoJSON(const QJsonObject& Json) {
    const QString Nome = Json.value(u"ClassName").toString();
    const uCriteriaImpl_impl::TCriarDoJSON Criar = uCriteriaImpl_impl::Registro
                                                       ? uCriteriaImpl_impl::Registro->Classes.value(Nome)
                                                       : uCriteriaImpl_impl::TCriarDoJSON();
    if (!Criar) throw EClassNotFound(Format(QStringLiteral("Class %s not found"), {Nome}));
    ICriterionPtr Criterio = std::dynamic_pointer_cast<ICriterion>(Criar(Json));
    if (!Criterio) throw EArgumentoInvalido(QStringLiteral("CriarDoJSON: %1 is not a criterion").arg(Nome));
    return Criterio;
}

// ---- Registration ----------------------------------------------------------

void RegistrarClassesCriteria() {
    if (uCriteriaImpl_impl::Registro) return;
    uCriteriaImpl_impl::Registro = uCriteriaImpl_impl::NovoRegistro().release();
    Restricoes = &uCriteriaImpl_impl::Registro->Restricoes;
    Ordens = &uCriteriaImpl_impl::Registro->Ordens;
    CriteriaFactory = &uCriteriaImpl_impl::Registro->Criteria;
}

void LiberarClassesCriteria() {
    Restricoes = nullptr;
    Ordens = nullptr;
    CriteriaFactory = nullptr;
    delete uCriteriaImpl_impl::Registro;
    uCriteriaImpl_impl::Registro = nullptr;
}
