#include "dmFeriados.h"

#include "dmEmpresas.h"
#include "uSQLNegocio.h"

#include <DateUtils.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConsulta.h>
#include <uAppCore.h>

namespace dmFeriados_impl {

// Loaded for one company: a look-up for another one goes to the table, so a
// change of company never borrows the first one's holidays.
struct TCache {
    QList<TDateTime> Datas;
    QString Empresa;
    bool Carregado = false;
};

TCache& Cache() {
    static TCache cache;
    return cache;
}

bool FimDeSemana(TDateTime Dia) { return DayOfTheWeek(Dia) >= 6; }

bool FeriadoNaTabela(TDateTime Dia) {
    IConsultaPtr Q = ConsultaFactory->NovaConsulta();
    Q->GetSQL().SetText(
        QStringLiteral("select count(*) from feriados where data = :data and acodempresa = :acodempresa"));
    Q->ParamByName(QStringLiteral("data")).SetAsDate(Dia);
    Q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    Q->Open();
    const bool Achou = Q->Fields()[0].AsInteger() > 0;
    Q->Close();
    return Achou;
}

// The day weight is a share of a working day: 0 closed, 1 a full day.
void ValidarPesoDia(TField& Campo) {
    if (Campo.IsNull())
        throw uAppCore::EValidationError(
            QString::fromUtf8("Campo requerido (%1). Faixa de valores válidos: Entre 0 e 1").arg(Campo.DisplayLabel()));
    const double Peso = Campo.AsFloat();
    if (Peso < 0 || Peso > 1)
        throw uAppCore::EValidationError(
            QString::fromUtf8("Valor fora da faixa para o campo (%1). Faixa de valores válidos: Entre 0 e 1")
                .arg(Campo.DisplayLabel()));
}

TDateTime DataDaChave(const QVariant& Key) {
    if (Key.typeId() == QMetaType::QString) return StrToDate(Key.toString());
    return DateOf(VarToDateTime(Key));
}

}  // namespace dmFeriados_impl

using namespace dmFeriados_impl;

TFeriados::TFeriados(QObject* Owner, TDBContext Ctx) : TCodDescBizObj(Owner, Ctx) {
    CampoCodigo = QStringLiteral("id");
    qryDados.SQL().SetText(QStringLiteral("select * from FERIADOS"));
    qryDados.Campos = QStringLiteral("*");
    qryDados.Tabelas = QStringLiteral("FERIADOS");
    DefinirAtualizacao(IBUpdateSQL1, QStringLiteral("FERIADOS"),
                       QStringLiteral("ID ACODEMPRESA ADESCRICAO DATA PESO_DIA").split(u' '), QStringLiteral("ID"));
    qryDados.OnNewRecord = [this](TDataSet& D) { qryDadosNewRecord(D); };
    qryDados.AfterOpen = [this](TDataSet& D) { qryDadosAfterOpen(D); };
    qryDados.BeforePost = [this](TDataSet& D) { qryDadosBeforePost(D); };
}

TFeriados::~TFeriados() {
    qryDados.OnNewRecord = nullptr;
    qryDados.AfterOpen = nullptr;
    qryDados.BeforePost = nullptr;
}

// The date is bound as a date, whatever form the key came in.
bool TFeriados::FindByKey(const QVariant& Key) {
    const TCondicoesChave Chave =
        ChaveNaEmpresa(QStringLiteral("data"), VarIsNull(Key) ? QVariant() : QVariant(ToQDate(DataDaChave(Key))));
    return AbrirComCondicoes(Chave.Condicoes, Chave.Parametros);
}

bool TFeriados::FindAll(const QString& Filtro, int Opcao) {
    Q_UNUSED(Opcao);
    qryDados.Ordem = Filtro;
    return AbrirComCondicoes({QStringLiteral("acodempresa = :acodempresa")},
                             {{QStringLiteral("acodempresa"), CodigoEmpresaAtual()}});
}

bool TFeriados::CheckExist(const QVariant& Key) {
    if (VarIsNull(Key)) return false;
    IConsultaPtr Q = NovaConsultaNoContexto();
    Q->GetSQL().SetText(
        QStringLiteral("select count(*) from feriados where data = :data and acodempresa = :acodempresa"));
    Q->ParamByName(QStringLiteral("data")).SetAsDate(DataDaChave(Key));
    Q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    Q->Open();
    return Q->Fields()[0].AsInteger() > 0;
}

double TFeriados::GetPesoDia() { return FieldByName(QStringLiteral("peso_dia")).AsFloat(); }

void TFeriados::InicializarCache() {
    TCache& C = Cache();
    C.Datas.clear();
    C.Carregado = false;
    C.Empresa = CodigoEmpresaAtual();
    IConsultaPtr Q = ConsultaFactory->NovaConsulta();
    Q->GetSQL().SetText(QStringLiteral("select data from feriados where acodempresa = :acodempresa order by 1"));
    Q->ParamByName(QStringLiteral("acodempresa")).SetAsString(C.Empresa);
    Q->Open();
    for (Q->First(); !Q->Eof(); Q->Next()) C.Datas.append(Q->Fields()[0].AsDateTime());
    Q->Close();
    C.Carregado = true;
}

void TFeriados::LiberarCache() { Cache() = TCache(); }

bool TFeriados::CacheCarregado() { return Cache().Carregado; }

QList<TDateTime> TFeriados::DatasEmCache() { return Cache().Datas; }

bool TFeriados::EFeriado(TDateTime Data) {
    const TDateTime Dia = DateOf(Data);
    const TCache& C = Cache();
    if (C.Carregado && C.Empresa == CodigoEmpresaAtual()) return C.Datas.contains(Dia);
    return FeriadoNaTabela(Dia);
}

// A holiday on a Friday before a Monday holiday, or a weekend after a
// holiday, keeps moving the day until one is worked.
TDateTime TFeriados::ProximoDiaUtil(TDateTime Data) { return ProximoDiaUtil(Data, &TFeriados::EFeriado); }

TDateTime TFeriados::ProximoDiaUtil(TDateTime Data, const std::function<bool(TDateTime Dia)>& Feriado) {
    TDateTime Dia = IncDay(DateOf(Data));
    while (FimDeSemana(Dia) || Feriado(Dia)) Dia = IncDay(Dia);
    return Dia;
}

void TFeriados::qryDadosNewRecord(TDataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    DataSet.FieldByName(QStringLiteral("peso_dia")).SetAsFloat(0);
}

void TFeriados::qryDadosAfterOpen(TDataSet& DataSet) {
    TField& Peso = DataSet.FieldByName(QStringLiteral("peso_dia"));
    Peso.SetDisplayLabel(QStringLiteral("Peso/Dia"));
    Peso.OnValidate = ValidarPesoDia;
}

void TFeriados::qryDadosBeforePost(TDataSet& DataSet) {
    if (DataSet.State() != dsInsert) return;
    TField& Id = DataSet.FieldByName(QStringLiteral("ID"));
    if (Id.IsNull()) Id.SetAsInteger(Connection->ProximoValorGerador(QStringLiteral("GEN_FERIADOS_ID"), 1));
}
