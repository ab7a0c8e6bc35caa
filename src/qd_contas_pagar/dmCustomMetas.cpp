#include "dmCustomMetas.h"

#include <Variants.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <uAppCoreCampos.h>

#include <QStringList>

namespace dmCustomMetas_impl {

QStringList Colunas(const QString& Chave, const QStringList& Familias) {
    QStringList c{QStringLiteral("ACODEMPRESA"), QStringLiteral("ANO"), Chave.toUpper(), QStringLiteral("ID")};
    for (const QString& f : Familias)
        for (int m = 1; m <= 12; ++m) c << TCustomMetas::CampoMes(m, f);
    return c;
}

QStringList Totais(const QStringList& Familias) {
    QStringList t;
    for (const QString& f : Familias) {
        for (int q = 1; q <= 4; ++q) t << TCustomMetas::CampoTrimestre(q, f);
        t << TCustomMetas::CampoAnual(f);
    }
    return t;
}

}  // namespace dmCustomMetas_impl

using namespace dmCustomMetas_impl;

TCustomMetas::TCustomMetas(QObject* Owner, TDBContext Ctx, const QString& Tabela, const QString& Chave,
                           const QString& Campos, const QString& Tabelas, const QStringList& Familias)
    : TDataSetBizObj(Owner, Ctx), FTabela(Tabela), FChave(Chave), FFamilias(Familias) {
    qryDados.Campos = Campos;
    qryDados.Tabelas = Tabelas;
    qryDados.SQL().SetText(QStringLiteral("select ") + Campos + QStringLiteral(" from ") + Tabelas);
    const QStringList colunas = Colunas(Chave, Familias);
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
    for (const QString& t : Totais(Familias)) qryDados.AddField(t, ftBCD, 4, fkCalculated);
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

QString TCustomMetas::CampoMes(int Mes, const QString& Familia) {
    const QString mes = QStringLiteral("MES_%1").arg(Mes, 2, 10, QLatin1Char('0'));
    return Familia.isEmpty() ? mes : mes + u'_' + Familia.toUpper();
}

QString TCustomMetas::CampoTrimestre(int Trimestre, const QString& Familia) {
    return QStringLiteral("VR_%1TRIMESTRE_%2").arg(Familia.isEmpty() ? QString() : Familia.toUpper() + u'_').arg(Trimestre);
}

QString TCustomMetas::CampoAnual(const QString& Familia) {
    return QStringLiteral("VR_%1ANUAL").arg(Familia.isEmpty() ? QString() : Familia.toUpper() + u'_');
}

// Budgets and goals are the company's own: a key (a cost-centre code, a
// seller's code) may name another company's row.
bool TCustomMetas::FindByAnoChave(int Ano, const QString& CondicaoCodigo, int Codigo) {
    return AbrirComCondicoes({QStringLiteral("mc.ano = :ano"), CondicaoCodigo,
                              QStringLiteral("mc.acodempresa = :acodempresa")},
                             {{QStringLiteral("ano"), Ano},
                              {QStringLiteral("codigo"), Codigo},
                              {QStringLiteral("acodempresa"), CodigoEmpresaAtual()}});
}

bool TCustomMetas::Existe(const QString& Sql, int Ano, int Codigo) {
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(Sql);
    q->ParamByName(QStringLiteral("ano")).SetAsInteger(Ano);
    q->ParamByName(QStringLiteral("codigo")).SetAsInteger(Codigo);
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    q->Open();
    return q->Fields()[0].AsInteger() > 0;
}

bool TCustomMetas::AbrirDaEmpresa() {
    qryDados.Ordem.clear();
    return AbrirComCondicoes({QStringLiteral("mc.acodempresa = :acodempresa")},
                             {{QStringLiteral("acodempresa"), CodigoEmpresaAtual()}});
}

bool TCustomMetas::FindByAnoChaveNaEmpresa(int Ano, int Codigo) {
    return FindByAnoChave(Ano, QStringLiteral("mc.%1 = :codigo").arg(FChave), Codigo);
}

bool TCustomMetas::ExisteNaEmpresa(const QString& Tabela, const QString& Chave, int Ano, int Codigo) {
    return Existe(QStringLiteral("select count(*) from %1 where ano = :ano and %2 = :codigo and acodempresa = "
                                 ":acodempresa")
                      .arg(Tabela, Chave),
                  Ano, Codigo);
}

void TCustomMetas::qryDadosAfterOpen(TDataSet& DataSet) {
    // The months' rule says what a row needs; the joined columns need nothing.
    for (const auto& Campo : DataSet.Fields()) Campo->SetRequired(false);
    for (const QString& familia : FFamilias)
        for (int m = 1; m <= 12; ++m) {
            TField& f = DataSet.FieldByName(CampoMes(m, familia));
            f.OnValidate = TValidadorCampos::ValidarValor;
            f.SetDisplayFormat(QStringLiteral("#,###,###,##0.00"));
        }
    for (const QString& t : Totais(FFamilias)) DataSet.FieldByName(t).SetDisplayFormat(QStringLiteral("#,###,###,##0.00"));
}

void TCustomMetas::qryDadosNewRecord(TDataSet& DataSet) {
    for (const QString& familia : FFamilias)
        for (int m = 1; m <= 12; ++m) DataSet.FieldByName(CampoMes(m, familia)).SetAsCurrency(Currency());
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
    for (const QString& familia : FFamilias) {
        Currency ano;
        for (int t = 1; t <= 4; ++t) {
            Currency trimestre;
            for (int m = 3 * t - 2; m <= 3 * t; ++m)
                trimestre = trimestre + DataSet.FieldByName(CampoMes(m, familia)).AsCurrency();
            DataSet.FieldByName(CampoTrimestre(t, familia)).SetAsCurrency(trimestre);
            ano = ano + trimestre;
        }
        DataSet.FieldByName(CampoAnual(familia)).SetAsCurrency(ano);
    }
}
