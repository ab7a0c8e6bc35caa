#include "dmCustomMetas.h"

#include <Variants.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <uAppCoreCampos.h>

#include <QStringList>

namespace dmCustomMetas_impl {

QString Mes(int M) { return QStringLiteral("MES_%1").arg(M, 2, 10, QLatin1Char('0')); }

QStringList Colunas(const QString& Chave) {
    QStringList c{QStringLiteral("ACODEMPRESA"), QStringLiteral("ANO"), Chave.toUpper(), QStringLiteral("ID")};
    for (int m = 1; m <= 12; ++m) c << Mes(m);
    return c;
}

const char* const Totais[] = {"VR_TRIMESTRE_1", "VR_TRIMESTRE_2", "VR_TRIMESTRE_3", "VR_TRIMESTRE_4", "VR_ANUAL"};

}  // namespace dmCustomMetas_impl

using namespace dmCustomMetas_impl;

TCustomMetas::TCustomMetas(QObject* Owner, TDBContext Ctx, const QString& Tabela, const QString& Chave,
                           const QString& Campos, const QString& Tabelas)
    : TDataSetBizObj(Owner, Ctx), FTabela(Tabela) {
    qryDados.Campos = Campos;
    qryDados.Tabelas = Tabelas;
    qryDados.SQL().SetText(QStringLiteral("select ") + Campos + QStringLiteral(" from ") + Tabelas);
    const QStringList colunas = Colunas(Chave);
    QStringList parametros, atribuicoes;
    for (const QString& c : colunas) {
        parametros << u':' + c;
        atribuicoes << QStringLiteral("  %1 = :%1").arg(c);
    }
    const QString tabela = Tabela.toUpper();
    IBUpdateSQL1.InsertSQL().SetText(QStringLiteral("insert into %1\n  (%2)\nvalues\n  (%3)")
                                         .arg(tabela, colunas.join(QStringLiteral(", ")),
                                              parametros.join(QStringLiteral(", "))));
    IBUpdateSQL1.ModifySQL().SetText(QStringLiteral("update %1\nset\n%2\nwhere\n  ID = :OLD_ID")
                                         .arg(tabela, atribuicoes.join(QStringLiteral(",\n"))));
    IBUpdateSQL1.DeleteSQL().SetText(QStringLiteral("delete from %1\nwhere\n  ID = :OLD_ID").arg(tabela));
    IBUpdateSQL1.RefreshSQL().SetText(QStringLiteral("Select *\nfrom %1 \nwhere\n  ID = :ID").arg(tabela));
    for (const char* t : Totais) qryDados.AddField(QLatin1String(t), ftBCD, 4, fkCalculated);
    qryDados.OnCalcFields = [this](TDataSet& D) { qryDadosCalcFields(D); };
    qryDados.AfterOpen = [this](TDataSet& D) { qryDadosAfterOpen(D); };
    qryDados.OnNewRecord = [this](TDataSet& D) { qryDadosNewRecord(D); };
    qryDados.BeforePost = [this](TDataSet& D) { qryDadosBeforePost(D); };
}

TCustomMetas::~TCustomMetas() {
    qryDados.Close();
    qryDados.OnCalcFields = nullptr;
    qryDados.AfterOpen = nullptr;
    qryDados.OnNewRecord = nullptr;
    qryDados.BeforePost = nullptr;
}

bool TCustomMetas::FindByKey(const QVariant& Key) {
    bool numero = false;
    const int id = VarIsNull(Key) ? 0 : VarToStr(Key).trimmed().toInt(&numero);
    if (!numero) return AbrirComCondicoes({QStringLiteral("mc.id is null")});
    return AbrirComCondicoes({QStringLiteral("mc.id = :id")}, {{QStringLiteral("id"), id}});
}

bool TCustomMetas::FindAll(const QString& Ordem, int) { return AbrirTodos(Ordem); }

bool TCustomMetas::CheckExist(const QVariant& Key) {
    bool numero = false;
    const int id = VarToStr(Key).trimmed().toInt(&numero);
    return numero && ExisteChave(FTabela, QStringLiteral("id"), id);
}

void TCustomMetas::SetAno(int Ano) { qryDados.FieldByName(QStringLiteral("ANO")).SetAsInteger(Ano); }

bool TCustomMetas::FindByAnoChave(int Ano, const QString& CondicaoCodigo, int Codigo) {
    return AbrirComCondicoes({QStringLiteral("mc.ano = :ano"), CondicaoCodigo},
                             {{QStringLiteral("ano"), Ano}, {QStringLiteral("codigo"), Codigo}});
}

bool TCustomMetas::Existe(const QString& Sql, int Ano, int Codigo) {
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(Sql);
    q->ParamByName(QStringLiteral("ano")).SetAsInteger(Ano);
    q->ParamByName(QStringLiteral("codigo")).SetAsInteger(Codigo);
    q->Open();
    return q->Fields()[0].AsInteger() > 0;
}

void TCustomMetas::qryDadosAfterOpen(TDataSet& DataSet) {
    // The months' rule says what a row needs; the joined columns need nothing.
    for (const auto& Campo : DataSet.Fields()) Campo->SetRequired(false);
    for (int m = 1; m <= 12; ++m) {
        TField& f = DataSet.FieldByName(Mes(m));
        f.OnValidate = TValidadorCampos::ValidarValor;
        f.SetDisplayFormat(QStringLiteral("#,###,###,##0.00"));
    }
    for (const char* t : Totais) DataSet.FieldByName(QLatin1String(t)).SetDisplayFormat(QStringLiteral("#,###,###,##0.00"));
}

void TCustomMetas::qryDadosNewRecord(TDataSet& DataSet) {
    for (int m = 1; m <= 12; ++m) DataSet.FieldByName(Mes(m)).SetAsCurrency(Currency());
    DataSet.FieldByName(QStringLiteral("ACODEMPRESA")).SetAsString(CodigoEmpresaAtual());
}

// The database would give the id too, but the row kept here must know it
// for a change or a deletion made before it is read again.
void TCustomMetas::qryDadosBeforePost(TDataSet& DataSet) {
    TField& id = DataSet.FieldByName(QStringLiteral("ID"));
    if (!id.IsNull()) return;
    IConsultaPtr q = NovaConsultaNoContexto();
    q->GetSQL().SetText(QStringLiteral("select gen_id(gen_%1_id, 1) from rdb$database").arg(FTabela));
    q->Open();
    id.SetAsInteger(q->Fields()[0].AsInteger());
}

void TCustomMetas::qryDadosCalcFields(TDataSet& DataSet) {
    Currency ano;
    for (int t = 0; t < 4; ++t) {
        Currency trimestre;
        for (int m = 3 * t + 1; m <= 3 * t + 3; ++m) trimestre = trimestre + DataSet.FieldByName(Mes(m)).AsCurrency();
        DataSet.FieldByName(QLatin1String(Totais[t])).SetAsCurrency(trimestre);
        ano = ano + trimestre;
    }
    DataSet.FieldByName(QStringLiteral("VR_ANUAL")).SetAsCurrency(ano);
}
