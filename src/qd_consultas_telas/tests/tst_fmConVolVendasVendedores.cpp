// The sales volume per salesperson on the demo: each salesperson's goals and
// net sales of the year as plain queries give them, the TOTAL row and the
// shares; refusals keep the last result; the weights and the quarters kept;
// the grid exported.
#include "BancoConsultas.h"

#include <fmConVolVendasVendedores.h>
#include <fmConVolVendasVendedores2.h>
#include <frPlanResultados2.h>
#include <frPlanResultados3.h>

#include <Chart.h>
#include <CustomEdit.h>
#include <DBGrids.h>
#include <DateUtils.h>
#include <QdFotos.h>
#include <TeEngine.h>
#include <dmConfig.h>
#include <DBGrids.h>

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace tst_fmConVolVendasVendedores_impl {

using TT = TfrmConVolVendasVendedores;

// The captions of the bands the grid paints, left to right (none for the
// columns that stand alone).
QStringList Faixas(TDBGrid& Grade) {
    QStringList r;
    for (const TDBGrid::TTrechoFaixa& t : Grade.TrechosFaixas())
        if (!t.Titulo.isEmpty()) r << t.Titulo;
    return r;
}

// The groups the grid's columns belong to, shown or not, once each.
QStringList Grupos(TDBGrid& Grade) {
    QStringList r;
    for (int i = 0; i < Grade.Columns().Count(); ++i)
        if (const QString g = Grade.Columns()[i].Faixa(); !g.isEmpty() && !r.contains(g)) r << g;
    return r;
}

class ConVolVendasVendedoresTest : public TBancoConsultas {
protected:
    // The demo's goals cover the year it was made and the one before, its
    // sales the twelve months back from that day: today is that day.
    ConVolVendasVendedoresTest() { HojeNoDiaDoBanco(); }
    std::unique_ptr<TT> Abrir() {
        std::unique_ptr<TT> t(TForm::Create<TT>());
        t->show();
        return t;
    }
    // "descricao month value" of every month with something, as a plain query gives it.
    QMap<QString, double> Plano(const QString& Sql) {
        QMap<QString, double> m;
        for (const auto& l : Consultar(Sql))
            m[l.value(0).toString().trimmed() + u' ' + l.value(1).toString()] = l.value(2).toDouble();
        return m;
    }
    static QMap<QString, double> DoFrame(TfmePlanResultados2& F, const char* SubCampo) {
        QMap<QString, double> m;
        TClientDataSet& d = F.ClientDataSet1;
        for (d.First(); !d.Eof(); d.Next()) {
            const QString p = d.FieldByName(QStringLiteral("participante")).AsString();
            if (p == u"TOTAL") continue;
            for (int mes = 1; mes <= 12; ++mes) {
                const double v = d.FieldByName(TfmePlanResultados2::Campo("m", mes, SubCampo)).AsFloat();
                if (std::fabs(v) > 0.0001) m[p + u' ' + QString::number(mes)] = v;
            }
        }
        d.First();
        return m;
    }
};

const char* const Empresa = "n.acodempresa = '1'";

TEST_F(ConVolVendasVendedoresTest, MetasEVendasDoAnoComoAsConsultasSimples) {
    const QDate hoje = ToQDate(Date());
    const QString ano = QString::number(hoje.year());
    // A sale of today does not count yet (the day is not over), by the
    // code's today, whatever day the server's clock says.
    Executar(QStringLiteral("update notas set dvenda = :hoje where id = (select min(n.id) from notas n join tipos_nota "
                            "tn on (tn.id = n.tipo_nota_id) where n.acodempresa = '1' and n.tipo = 'S' and "
                            "n.acodvendedor = 1 and n.pedido_id is not null and tn.atipo = '01' and n.astatus = 'E' "
                            "and extract(year from n.dvenda) = :ano)"),
             {{QStringLiteral("hoje"), hoje}, {QStringLiteral("ano"), hoje.year()}});
    auto tela = Abrir();
    tela->btnConsultarClick();
    TfmePlanResultados2& f = *tela->fmePlanResultados;
    const auto metas = Plano(
        QStringLiteral("select trim(iif(v.acodvendedor < 1000, lpad(v.acodvendedor, 3, '0'), cast(v.acodvendedor as "
                       "varchar(11))) || '-' || v.anome), m.mes, cast(m.valor as double precision) from ("
                       "select acodvendedor, 1 mes, mes_01 valor from metas_venda where acodempresa = '1' and ano = %1 "
                       "union all select acodvendedor, 6, mes_06 from metas_venda where acodempresa = '1' and ano = %1 "
                       "union all select acodvendedor, 12, mes_12 from metas_venda where acodempresa = '1' and ano = %1"
                       ") m join vendedores v on (v.acodvendedor = m.acodvendedor) where v.atipo_vendedor = 'V'")
            .arg(ano));
    ASSERT_FALSE(metas.isEmpty());
    const auto planejado = DoFrame(f, "planejado");
    EXPECT_TRUE(planejado.contains(QStringLiteral("1503-RAFAEL OLIVEIRA 1"))) << "a code of four digits kept whole";
    for (auto it = metas.begin(); it != metas.end(); ++it)
        EXPECT_DOUBLE_EQ(planejado.value(it.key()), *it) << it.key().toStdString();
    const auto vendas = Plano(
        QStringLiteral(
            "select trim(iif(v.acodvendedor < 1000, lpad(v.acodvendedor, 3, '0'), cast(v.acodvendedor as varchar(11))) "
            "|| '-' || v.anome), extract(month from n.dvenda), "
            "cast(sum(n.valor_contabil - coalesce(n.valor_ipi, 0) - coalesce(n.vr_icms_subst, 0)) as double precision) "
            "from notas n "
            "left join tipos_nota tn on (tn.id = n.tipo_nota_id) join pedidos p on (p.id = n.pedido_id) "
            "join vendedores v on (v.acodvendedor = n.acodvendedor) where %1 and n.tipo = 'S' and "
            "n.modelo in ('00','01','55','59','65') and (tn.atipo in ('01','08') or tn.id is null) and "
            "n.astatus in ('E','T') "
            "and extract(year from n.dvenda) = %2 and n.dvenda < '%3' and v.atipo_vendedor = 'V' "
            "and exists (select 1 from metas_venda m where m.acodvendedor = v.acodvendedor and "
            "m.acodempresa = '1' and m.ano = %2) group by 1, 2")
            .arg(QLatin1String(Empresa), ano, hoje.toString(Qt::ISODate)));
    EXPECT_FALSE(vendas.isEmpty()) << "the demo has sales with goals this year";
    const auto realizado = DoFrame(f, "realizado");
    for (auto it = vendas.begin(); it != vendas.end(); ++it)
        EXPECT_NEAR(realizado.value(it.key()), *it, 0.005) << it.key().toStdString();
    EXPECT_EQ(realizado.size(), vendas.size());

    // The TOTAL row sums the others and holds the whole team.
    TClientDataSet& d = f.ClientDataSet1;
    double soma = 0, partes = 0;
    for (d.First(); !d.Eof(); d.Next())
        if (d.FieldByName(QStringLiteral("participante")).AsString() != u"TOTAL") {
            soma += d.FieldByName(QStringLiteral("total.realizado")).AsFloat();
            partes += d.FieldByName(QStringLiteral("total.perc_total")).AsFloat();
        }
    d.Last();
    EXPECT_EQ(d.FieldByName(QStringLiteral("participante")).AsString(), QStringLiteral("TOTAL"));
    EXPECT_NEAR(d.FieldByName(QStringLiteral("total.realizado")).AsFloat(), soma, 0.005);
    EXPECT_NEAR(d.FieldByName(QStringLiteral("total.perc_total")).AsFloat(), 100, 1e-6);
    EXPECT_NEAR(partes, 100, 1e-6);
    // Only today's month shows what is still needed per day.
    const int mes = hoje.month();
    TColumns& colunas = f.DBGrid1->Columns();
    for (int m = 1; m <= 12; ++m) {
        const int i = colunas.IndexOf(TfmePlanResultados2::Campo("m", m, "media_diaria_realizar"));
        ASSERT_GE(i, 0);
        EXPECT_EQ(colunas[i].Visible(), m == mes) << m;
    }
    // Each group's parts under a band of its own; the share and the average stand alone.
    const struct {
        const char* Campo;
        const char* Faixa;  // UTF-8; null: no band
        const char* Titulo;
    } grupos[] = {{"m_03.qtde", "mar", "Qtd Vendas"},
                  {"trim_02.planejado", "2º Trim", "Vr Planejado"},
                  {"total.media_diaria_realizada", "Total", "Vr Realizada/Dia"},
                  {"total.perc_total", nullptr, ""},
                  {"media", nullptr, ""}};
    for (const auto& g : grupos) {
        SCOPED_TRACE(g.Campo);
        const int i = colunas.IndexOf(QLatin1String(g.Campo));
        if (i < 0 && !g.Faixa) continue;
        ASSERT_GE(i, 0);
        const TColumn& c = colunas[i];
        EXPECT_EQ(c.Faixa(), g.Faixa ? QString::fromUtf8(g.Faixa) : QString());
        if (g.Faixa) EXPECT_EQ(c.Title().Caption(), QLatin1String(g.Titulo));
    }
    EXPECT_EQ(Grupos(*f.DBGrid1).size(), 17);
    // Collapsed, a month keeps its band over what was sold alone.
    f.SetSumario(true);
    EXPECT_EQ(Faixas(*f.DBGrid1).count(QStringLiteral("jan")), 1);
    EXPECT_FALSE(colunas[colunas.IndexOf(QStringLiteral("m_01.planejado"))].Visible());
    EXPECT_TRUE(colunas[colunas.IndexOf(QStringLiteral("m_01.realizado"))].Visible());
    f.SetSumario(false);
    d.First();
    EXPECT_EQ(f.chrEvolucaoNoAno->Description().Series[0].Points.size(), 12u);
    FotografarWidget(*tela, QStringLiteral("fmConVolVendasVendedores_resultados"));
}

// Nobody checked, or a weight outside 0 … 1, is told and nothing is lost.
TEST_F(ConVolVendasVendedoresTest, RecusasNaoPerdemNada) {
    auto tela = Abrir();
    tela->btnConsultarClick();
    const int linhas = tela->fmePlanResultados->ClientDataSet1.RecordCount();
    ASSERT_GT(linhas, 1);
    for (int i = 0; i < tela->ckbVendedores->count(); ++i) tela->ckbVendedores->item(i)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(QdTeste::Recusa(Caixas, [&] { tela->btnConsultarClick(); }),
              QStringLiteral("Selecione pelo menos um vendedor e tente novamente"));
    EXPECT_EQ(tela->fmePlanResultados->ClientDataSet1.RecordCount(), linhas);
    const struct {
        const char* Texto;
        bool Aceito;
    } pesos[] = {{"0,5", true}, {"0", true}, {"1", true}, {"1,5", false}, {"-1", false}};
    for (const auto& p : pesos) {
        SCOPED_TRACE(p.Texto);
        tela->edtPesos[3]->SetText(QLatin1String(p.Texto));
        const QString recusa = QdTeste::Recusa(Caixas, [&] { tela->edtPesoExit(tela->edtPesos[3]); });
        if (p.Aceito)
            EXPECT_EQ(recusa, QStringLiteral("<0 caixas>"));
        else
            EXPECT_TRUE(recusa.startsWith(QStringLiteral("Informe um valor entre [0 e 1]."))) << recusa.toStdString();
        EXPECT_EQ(tela->edtPesos[3]->Text(), QLatin1String(p.Texto));
    }
}

// A station without weights shows 1 on every day; the weights and the
// quarters shown come back on the next opening; a hidden quarter hides its
// group and its months.
TEST_F(ConVolVendasVendedoresTest, PesosETrimestresGuardados) {
    {
        auto tela = Abrir();
        for (TztEdit* e : tela->edtPesos) EXPECT_EQ(e->TextToFloat(e->Text()), 1.0);
        tela->edtPesos[0]->SetText(QStringLiteral("0"));
        tela->edtPesos[6]->SetText(QStringLiteral("0,5"));
        tela->chkTrimestre[0]->setChecked(false);
        TColumns& colunas = tela->fmePlanResultados->DBGrid1->Columns();
        for (int i = 0; i < colunas.Count(); ++i) {
            const QString campo = colunas[i].FieldName();
            const QString grupo = campo.section(u'.', 0, 0);
            if (QStringList{"m_01", "m_02", "m_03", "trim_01"}.contains(grupo)) {
                EXPECT_FALSE(colunas[i].Visible()) << campo.toStdString();
            } else if (grupo == u"m_04" && !campo.endsWith(QStringLiteral("media_diaria_realizar"))) {
                EXPECT_TRUE(colunas[i].Visible()) << campo.toStdString();
            }
        }
        tela->close();
    }
    auto tela = Abrir();
    const auto pesos = tela->LerPesos();
    EXPECT_DOUBLE_EQ(pesos[0], 0);
    EXPECT_DOUBLE_EQ(pesos[1], 1);
    EXPECT_DOUBLE_EQ(pesos[6], 0.5);
    EXPECT_FALSE(tela->chkTrimestre[0]->isChecked());
    EXPECT_TRUE(tela->chkTrimestre[1]->isChecked());
}

// Without seller 5's goals of the year: the screen with daily averages leaves
// him out, the other one shows his sales with empty goals and shares.
TEST_F(ConVolVendasVendedoresTest, VendedorSemMetaSoNaSegundaTela) {
    Executar(QStringLiteral("delete from metas_venda where acodvendedor = 5 and acodempresa = '1' and ano = :a"),
             {{QStringLiteral("a"), ToQDate(Date()).year()}});
    const QString paula = QStringLiteral("005-PAULA REGINA MENDES");
    {
        auto tela = Abrir();
        tela->btnConsultarClick();
        EXPECT_FALSE(tela->fmePlanResultados->ClientDataSet1.Locate(QStringLiteral("participante"), paula, {}));
    }
    std::unique_ptr<TfrmConVolVendasVendedores2> tela(TForm::Create<TfrmConVolVendasVendedores2>());
    tela->show();
    tela->btnConsultarClick();
    TClientDataSet& d = tela->fmePlanResultados->ClientDataSet1;
    ASSERT_TRUE(d.Locate(QStringLiteral("participante"), paula, {}));
    EXPECT_GT(d.FieldByName(QStringLiteral("total.realizado")).AsFloat(), 0);
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        EXPECT_TRUE(d.FieldByName(TfmePlanResultados2::Campo("m", m, "planejado")).IsNull());
        EXPECT_TRUE(d.FieldByName(TfmePlanResultados2::Campo("m", m, "percentual")).IsNull());
        EXPECT_TRUE(d.FieldByName(TfmePlanResultados2::Campo("m", m, "restante")).IsNull());
    }
    d.Last();
    EXPECT_EQ(d.FieldByName(QStringLiteral("participante")).AsString(), QStringLiteral("TOTAL"));
    EXPECT_NEAR(d.FieldByName(QStringLiteral("total.perc_total")).AsFloat(), 100, 1e-6);
    EXPECT_EQ(d.FieldByName(QStringLiteral("participante")).DisplayLabel(), QStringLiteral("Vendedor"));
    TDBGrid& grade = *tela->fmePlanResultados->dbgResultados;
    EXPECT_EQ(Grupos(grade).size(), 17);
    TColumns& cols = grade.Columns();
    EXPECT_EQ(cols[cols.IndexOf(QStringLiteral("trim_04.valor_medio"))].Faixa(), QString::fromUtf8("4º Trim"));
    if (const int media = cols.IndexOf(QStringLiteral("media")); media >= 0) EXPECT_EQ(cols[media].Faixa(), QString());
    FotografarWidget(*tela, QStringLiteral("fmConVolVendasVendedores2_resultados"));
}

// The colour a cell of Campo on Linha is painted with, read a little inside
// its corner (away from the text and the grid lines).
QColor CorDaCelula(TDBGrid& Grade, int Linha, const QString& Campo) {
    int coluna = -1;
    for (int i = 0; i < Grade.Model().columnCount(); ++i)
        if (Grade.ColumnOf(i)->FieldName() == Campo) coluna = i;
    EXPECT_GE(coluna, 0) << Campo.toStdString();
    if (coluna < 0) return {};
    const QModelIndex indice = Grade.Model().index(Linha, coluna);
    Grade.scrollTo(indice);
    QApplication::processEvents();
    const QRect r = Grade.visualRect(indice);
    return Grade.viewport()->grab().toImage().pixelColor(r.left() + 3, r.top() + 2);
}

// Both frames paint the selected cell pale orange, the quarters' and the
// year's columns in their tints: the colours read off the painted grid.
TEST_F(ConVolVendasVendedoresTest, CoresDaGradeComoPintadas) {
    const QColor laranja(240, 208, 174);
    struct TCaso {
        const char* Nome;
        std::function<TDBGrid&()> Grade;
        QColor Trimestre, Total;
    };
    auto diaria = Abrir();
    diaria->btnConsultarClick();
    std::unique_ptr<TfrmConVolVendasVendedores2> basica(TForm::Create<TfrmConVolVendasVendedores2>());
    basica->show();
    basica->btnConsultarClick();
    const TCaso casos[] = {
        {"daily", [&]() -> TDBGrid& { return *diaria->fmePlanResultados->DBGrid1; }, QColor(210, 230, 210),
         QColor(202, 238, 251)},
        {"basic", [&]() -> TDBGrid& { return *basica->fmePlanResultados->dbgResultados; }, QColor(192, 220, 192),
         QColor(166, 202, 240)},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Nome);
        TDBGrid& g = c.Grade();
        ASSERT_GE(g.Model().rowCount(), 2);
        g.DataSet()->First();
        QApplication::processEvents();
        const QString trimestre = QStringLiteral("trim_01.planejado"), total = QStringLiteral("total.planejado");
        g.Columns()[g.Columns().IndexOf(trimestre)].SetVisible(true);  // the quarters may be kept closed
        EXPECT_EQ(CorDaCelula(g, 1, trimestre), c.Trimestre);
        EXPECT_EQ(CorDaCelula(g, 1, total), c.Total);
        // The current cell, selected: pale orange over the tint.
        int coluna = -1;
        for (int i = 0; i < g.Model().columnCount(); ++i)
            if (g.ColumnOf(i)->FieldName() == total) coluna = i;
        g.setCurrentIndex(g.Model().index(0, coluna));
        EXPECT_EQ(CorDaCelula(g, 0, total), laranja);
        EXPECT_EQ(g.palette().color(QPalette::Active, QPalette::HighlightedText),
                  g.palette().color(QPalette::Active, QPalette::WindowText));
    }
}

}  // namespace tst_fmConVolVendasVendedores_impl
