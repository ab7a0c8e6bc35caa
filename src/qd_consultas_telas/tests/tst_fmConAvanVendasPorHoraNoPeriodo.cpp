// The sales per hour on the demo's October: each filter gives the hours,
// counts and values a plain query over the company's sale documents gives;
// the weekdays add up to the total and the average divides by six; the
// chart of a weekday is the table's column with the hours between at zero;
// refused choices keep what was shown; the workbook and the listing.
#include "BancoConsultas.h"

#include <fmConAvanVendasPorHoraNoPeriodo.h>
#include <DBGrids.h>
#include <Math.h>

#include <Chart.h>
#include <CustomEdit.h>
#include <DateUtils.h>
#include <QdFotos.h>
#include <TeEngine.h>
#include <dmConAvanVendasPorHoraModel.h>
#include <frPeriodo.h>
#include <uFiltrosCompras.h>
#include <ztDBCtrls.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QListWidget>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace tst_fmConAvanVendasPorHoraNoPeriodo_impl {

using TT = TfrmConAvanVendasPorHoraNoPeriodo;

class ConAvanVendasPorHoraTest : public TBancoConsultas {
protected:
    std::unique_ptr<TT> Abrir() {
        std::unique_ptr<TT> t(TForm::Create<TT>());
        t->show();
        Outubro(*t);
        return t;
    }
    static void Outubro(TT& T) {
        T.fmePeriodo1->SetDataInicial(QVariant::fromValue(EncodeDate(2025, 10, 1)));
        T.fmePeriodo1->SetDataFinal(QVariant::fromValue(EncodeDate(2025, 10, 31)));
        for (QCheckBox* c : {T.chkCliente, T.chkVendedor, T.chkCorretor, T.chkEntregador, T.chkTipoFrete, T.chkIndPres,
                             T.chkTipoEntrega, T.chkTipoPedido})
            c->setChecked(false);
        // As the screen opens: every seller marked, nothing else.
        MarcarTodos(*T.ckbVendedores, true);
        for (QListWidget* l : {T.ckbCorretores, T.ckbEntregadores, T.ckbTipoFrete, T.ckbIndPres, T.ckbTipoEntrega,
                               T.ckbTipoPedido})
            MarcarTodos(*l, false);
    }
    // "hora count value" of each hour, as the query's rows read.
    static QString Horas(TDataSet& D) {
        QStringList s;
        for (D.First(); !D.Eof(); D.Next())
            s << QStringLiteral("%1 %2 %3")
                     .arg(D.FieldByName(QStringLiteral("HORA")).AsString(),
                          D.FieldByName(QStringLiteral("QTDE_TOTAL")).AsString())
                     .arg(D.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat(), 0, 'f', 2);
        D.First();
        return s.join(u',');
    }
    QString HorasPlanas(const QString& Onde) {
        QStringList s;
        const QString sql = QStringLiteral(
                                "select lpad(extract(hour from n.dvenda), 2, '0') || ':00', count(*), "
                                "cast(sum(n.valor_contabil) as double precision) from notas n left join tipos_nota tn on (tn.id = n.tipo_nota_id) "
                                "left join pedidos pv on (pv.id = n.pedido_id) where n.acodempresa = '1' and "
                                "n.tipo = 'S' and coalesce(tn.atipo, '01') = '01' and n.astatus in ('E', 'T') and "
                                "n.dvenda >= '2025-10-01' and "
                                "n.dvenda < '2025-11-01' and (%1) group by 1 order by 1")
                                .arg(Onde);
        for (const auto& l : Consultar(sql))
            s << QStringLiteral("%1 %2 %3").arg(l.value(0).toString(), l.value(1).toString()).arg(l.value(2).toDouble(), 0, 'f', 2);
        return s.join(u',');
    }
};

void Marcar(QCheckBox* Caixa, QListWidget* Lista, const QStringList& Codigos) {
    Caixa->setChecked(true);
    for (int i = 0; i < Lista->count(); ++i)
        Lista->item(i)->setCheckState(Codigos.contains(Lista->item(i)->data(Qt::UserRole).toString()) ? Qt::Checked
                                                                                                        : Qt::Unchecked);
}

TEST_F(ConAvanVendasPorHoraTest, FiltrosListamOQueAConsultaSimplesSeleciona) {
    auto tela = Abrir();
    const struct {
        const char* Nome;
        std::function<void(TT&)> Filtro;
        const char* Onde;
    } casos[] = {
        {"the whole month", [](TT&) {}, "1 = 1"},
        {"a seller whose code has four digits", [](TT& T) { Marcar(T.chkVendedor, T.ckbVendedores, {"1503"}); },
         "n.acodvendedor = 1503"},
        {"every seller of the list", [](TT& T) { T.chkVendedor->setChecked(true); },
         "n.acodvendedor in (select acodvendedor from vendedores where atipo_vendedor = 'V')"},
        {"a broker", [](TT& T) { Marcar(T.chkCorretor, T.ckbCorretores, {"1502"}); }, "n.acodcorretor = 1502"},
        {"a deliverer", [](TT& T) { Marcar(T.chkEntregador, T.ckbEntregadores, {"18800"}); },
         "n.acodentregador = 18800"},
        {"a customer", [](TT& T) {
             T.chkCliente->setChecked(true);
             T.edtCodCliente->SetAsInteger(2);
         },
         "n.acodcliente = 2"},
        {"freight by the sender", [](TT& T) {
             T.chkTipoFrete->setChecked(true);
             MarcarPeloTexto(*T.ckbTipoFrete, QStringLiteral("100000"));
         },
         "n.frete = '0'"},
        {"bought over the internet", [](TT& T) {
             T.chkIndPres->setChecked(true);
             MarcarPeloTexto(*T.ckbIndPres, QStringLiteral("0010000"));
         },
         "n.ind_pres = '2'"},
        {"pre-sales", [](TT& T) {
             T.chkTipoPedido->setChecked(true);
             MarcarPeloTexto(*T.ckbTipoPedido, QStringLiteral("1000"));
         },
         "pv.tipo = 'P'"},
        {"picked up later", [](TT& T) {
             T.chkTipoEntrega->setChecked(true);
             MarcarPeloTexto(*T.ckbTipoEntrega, QStringLiteral("0100"));
         },
         "pv.tipo_entrega = 'R'"},
        {"a type ticked with nothing marked lists nothing", [](TT& T) { T.chkTipoFrete->setChecked(true); },
         "1 = 0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Outubro(*tela);
        c.Filtro(*tela);
        tela->btnPesquisarClick();
        const QString esperado = HorasPlanas(QString::fromUtf8(c.Onde));
        if (std::string(c.Onde) != "1 = 0") {
            EXPECT_FALSE(esperado.isEmpty()) << "the demo holds rows for each choice";
        }
        EXPECT_EQ(Horas(tela->Model().GetDados()), esperado);
        EXPECT_EQ(tela->PageControl1->currentWidget(), tela->tbsResultados);
    }
}

// Each hour's weekdays add up to its total, the average is the total over
// six whatever the period; the chart of each weekday is its column, every
// hour from the first to the last with a sale, those without at zero.
TEST_F(ConAvanVendasPorHoraTest, DiasSomamOTotalEOGraficoEhATabela) {
    auto tela = Abrir();
    tela->btnPesquisarClick();
    TClientDataSet& d = tela->Model().GetDados();
    ASSERT_GT(d.RecordCount(), 3);
    EXPECT_EQ(d.FieldByName(QStringLiteral("HORA")).AsString(), QStringLiteral("08:00"));
    QMap<QString, std::pair<double, double>> tabela[7];
    for (d.First(); !d.Eof(); d.Next()) {
        SCOPED_TRACE(d.FieldByName(QStringLiteral("HORA")).AsString().toStdString());
        double qtde = 0, valor = 0;
        for (int i = 0; i < 7; ++i) {
            const QString s = TConAvanVendasPorHoraModel::Sufixos[i];
            const double q = d.FieldByName(QStringLiteral("QTDE_") + s).AsFloat();
            const double v = d.FieldByName(QStringLiteral("VALOR_") + s).AsFloat();
            tabela[i][d.FieldByName(QStringLiteral("HORA")).AsString().left(2)] = {v, q};
            qtde += q;
            valor += v;
        }
        const double total = d.FieldByName(QStringLiteral("QTDE_TOTAL")).AsFloat();
        EXPECT_DOUBLE_EQ(qtde, total);
        EXPECT_NEAR(valor, d.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat(), 0.005);
        EXPECT_DOUBLE_EQ(d.FieldByName(QStringLiteral("QTDE_MEDIA")).AsFloat(), std::floor(total / 6));
        EXPECT_NEAR(d.FieldByName(QStringLiteral("VALOR_MEDIA")).AsFloat(), valor / 6, 0.0001);
    }
    // The last minute of the month counts, the first of the next does not.
    EXPECT_EQ(d.FieldByName(QStringLiteral("HORA")).AsString(), QStringLiteral("23:00"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("QTDE_TOTAL")).AsInteger(), 1);
    d.First();
    const auto& valores = tela->chtHorariosPicoSemana->Description().Series[0].Points;
    const auto& qtdes = tela->chtQtdePicoSemana->Description().Series[0].Points;
    EXPECT_EQ(valores.size(), 16u) << "Monday after every search, from 08 to 23";
    EXPECT_EQ(tela->grpDias->checkedButton()->objectName(), QStringLiteral("spdSeg"));
    for (int i = 0; i < 7; ++i) {
        const QString s = TConAvanVendasPorHoraModel::Sufixos[i];
        SCOPED_TRACE(s.toStdString());
        tela->spdDiaClick(s);
        ASSERT_EQ(valores.size(), 16u);
        ASSERT_EQ(qtdes.size(), 16u);
        for (size_t p = 0; p < valores.size(); ++p) {
            const QString hora = QStringLiteral("%1").arg(8 + int(p), 2, 10, QLatin1Char('0'));
            EXPECT_EQ(valores[p].Label, hora);
            EXPECT_EQ(qtdes[p].Label, hora);
            EXPECT_NEAR(valores[p].Value, tabela[i].value(hora).first, 0.005) << hora.toStdString();
            EXPECT_DOUBLE_EQ(qtdes[p].Value, tabela[i].value(hora).second) << hora.toStdString();
        }
    }
    EXPECT_EQ(d.RecNo(), 1) << "the chart reads apart from the grid's row";
    // Each weekday's pair under its band; the footer sums the whole result.
    TDBGrid& grade = *tela->dbgResultados;
    const auto coluna = [&](const char* Campo) -> TColumn& {
        return grade.Columns()[grade.Columns().IndexOf(QLatin1String(Campo))];
    };
    const auto rodape = [&](const char* Campo) { return grade.TextoRodape(coluna(Campo)); };
    QStringList faixas;
    for (const TDBGrid::TTrechoFaixa& t : grade.TrechosFaixas()) faixas << t.Titulo;
    EXPECT_EQ(faixas.join(u'|'), QString::fromUtf8("|Dom|Seg|Ter|Qua|Qui|Sex|Sáb|Média|Total"));
    EXPECT_EQ(coluna("QTDE_SAB").Faixa(), QString::fromUtf8("Sáb"));
    EXPECT_EQ(coluna("VALOR_SAB").Faixa(), QString::fromUtf8("Sáb"));
    EXPECT_EQ(coluna("VALOR_MEDIA").Faixa(), QString::fromUtf8("Média"));
    EXPECT_EQ(coluna("HORA").Faixa(), QString());
    EXPECT_EQ(tela->dbgResultados->Columns()[2].Title().Caption(), QStringLiteral("Valor"));
    for (const char* campo : {"QTDE_SEG", "VALOR_SEG", "QTDE_TOTAL", "VALOR_TOTAL", "VALOR_MEDIA"}) {
        SCOPED_TRACE(campo);
        Currency soma;
        for (d.First(); !d.Eof(); d.Next()) soma += d.FieldByName(QLatin1String(campo)).AsCurrency();
        EXPECT_EQ(rodape(campo), FormatCurr(QStringLiteral(",0.00"), soma));
    }
    EXPECT_EQ(rodape("QTDE_TOTAL").right(3),
              QStringLiteral(",00"));
    d.First();
    tela->spdDiaClick(QStringLiteral("SEG"));
    FotografarWidget(*tela, QStringLiteral("fmConAvanVendasPorHoraNoPeriodo_resultados"));
}

// December's sales of each company, the CF-e kept without a note type among
// them (16701, 50,00 on 12/12): the footer's count and value are those of a
// plain query over the company's outbound notes of the period that are sales
// or untyped, cancelled, denied and pending ones left out.
TEST_F(ConAvanVendasPorHoraTest, RodapeSomaAsVendasDoPeriodoTambemSemTipo) {
    const QString plano = QStringLiteral(
        "select count(*), cast(sum(n.valor_contabil) * 100 as bigint), "
        "cast(sum(case when n.id = 16701 then 1 else 0 end) as integer) from notas n "
        "where n.acodempresa = '%1' and n.tipo = 'S' and n.dvenda >= '2026-12-01' and n.dvenda < '2027-01-01' "
        "and n.astatus in ('E', 'T') and (n.tipo_nota_id is null or "
        "exists (select 1 from tipos_nota t where t.id = n.tipo_nota_id and t.atipo = '01'))");
    for (const char* empresa : {"1", "2"}) {
        SCOPED_TRACE(empresa);
        DefinirEmpresa(empresa);
        auto tela = Abrir();
        tela->fmePeriodo1->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 12, 1)));
        tela->fmePeriodo1->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 12, 31)));
        tela->btnPesquisarClick();
        const auto linhas = Consultar(plano.arg(QLatin1String(empresa)));
        ASSERT_EQ(linhas.size(), 1);
        const qint64 notas = linhas[0].value(0).toLongLong();
        ASSERT_GT(notas, 0) << "the demo's December holds sales of each company";
        if (QLatin1String(empresa) == QLatin1String("1")) EXPECT_EQ(linhas[0].value(2).toInt(), 1) << "16701 counts";
        const Currency valor = Currency::FromUnits(linhas[0].value(1).toLongLong() * (Currency::Scale / 100));
        TDBGrid& grade = *tela->dbgResultados;
        const auto rodape = [&](const char* Campo) {
            return grade.TextoRodape(grade.Columns()[grade.Columns().IndexOf(QLatin1String(Campo))]);
        };
        EXPECT_EQ(rodape("VALOR_TOTAL"), FormatCurr(QStringLiteral(",0.00"), valor));
        EXPECT_EQ(rodape("QTDE_TOTAL"),
                  FormatCurr(QStringLiteral(",0.00"), Currency::FromInt64(notas)));
    }
}

// A ticked people list with nobody marked, or an open period, is told before
// anything runs: the Filtros page, what was typed and the last result stay.
TEST_F(ConAvanVendasPorHoraTest, EscolhaRecusadaNaoPerdeNada) {
    auto tela = Abrir();
    tela->btnPesquisarClick();
    const QString antes = Horas(tela->Model().GetDados());
    const struct {
        const char* Nome;
        std::function<void(TT&)> Filtro;
        const char* Mensagem;
    } casos[] = {
        {"no seller", [](TT& T) { Marcar(T.chkVendedor, T.ckbVendedores, {}); },
         "Selecione pelo menos um vendedor e tente novamente"},
        {"no broker", [](TT& T) { Marcar(T.chkCorretor, T.ckbCorretores, {}); },
         "Selecione pelo menos um corretor e tente novamente"},
        {"no deliverer", [](TT& T) { Marcar(T.chkEntregador, T.ckbEntregadores, {}); },
         "Selecione pelo menos um entregador e tente novamente"},
        {"no end of the period", [](TT& T) { T.fmePeriodo1->SetDataFinal(QVariant()); },
         "Informe um período válido e tente novamente"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Outubro(*tela);
        tela->PageControl1->setCurrentWidget(tela->tbsFiltros);
        c.Filtro(*tela);
        EXPECT_EQ(QdTeste::Recusa(Caixas, [&] { tela->btnPesquisarClick(); }), QString::fromUtf8(c.Mensagem));
        EXPECT_EQ(tela->PageControl1->currentWidget(), tela->tbsFiltros);
        EXPECT_EQ(Horas(tela->Model().GetDados()), antes);
    }
    tela->fmePeriodo1->SetDataFinal(QVariant::fromValue(EncodeDate(2025, 10, 31)));
    EXPECT_EQ(tela->fmePeriodo1->GetDataFinal().value<TDateTime>(), EncodeDate(2025, 10, 31));
}

// Typing part of a nickname finds the person (green), Ctrl+Space ticks or
// unticks him; a name nobody has turns the edit red and selects no one.
TEST_F(ConAvanVendasPorHoraTest, BuscaNaListaDePessoas) {
    auto tela = Abrir();
    tela->chkVendedor->setChecked(true);
    TztEdit& filtro = *tela->edtFiltroVendedores;
    filtro.SetText(QStringLiteral("raf"));
    QListWidgetItem* rafa = tela->ckbVendedores->currentItem();
    ASSERT_NE(rafa, nullptr);
    EXPECT_EQ(rafa->data(Qt::UserRole).toString(), QStringLiteral("1503"));
    EXPECT_EQ(filtro.palette().color(QPalette::Base), QColor(204, 255, 204));
    ASSERT_EQ(rafa->checkState(), Qt::Checked);
    QTest::keyClick(&filtro, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(rafa->checkState(), Qt::Unchecked);
    EXPECT_EQ(filtro.Text(), QStringLiteral("raf")) << "the key is swallowed";
    QTest::keyClick(&filtro, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(rafa->checkState(), Qt::Checked);
    filtro.SetText(QStringLiteral("ninguém"));
    EXPECT_EQ(tela->ckbVendedores->currentItem(), nullptr);
    EXPECT_EQ(filtro.palette().color(QPalette::Base), QColor(255, 204, 204));
}

TEST_F(ConAvanVendasPorHoraTest, ExportadoEListado) {
    auto tela = Abrir();
    tela->btnPesquisarClick();
    TClientDataSet& d = tela->Model().GetDados();
    // Sorting by a column's title: the busiest hour first on the second click.
    TColumns& colunas = tela->dbgResultados->Columns();
    TColumn& total = colunas[colunas.IndexOf(QStringLiteral("QTDE_TOTAL"))];
    tela->dbgResultadosTitleClick(total);
    tela->dbgResultadosTitleClick(total);
    d.First();
    const int maior = d.FieldByName(QStringLiteral("QTDE_TOTAL")).AsInteger();
    for (; !d.Eof(); d.Next()) EXPECT_LE(d.FieldByName(QStringLiteral("QTDE_TOTAL")).AsInteger(), maior);
    d.First();
    const QString primeira = d.FieldByName(QStringLiteral("HORA")).AsString();
    if (!QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty()) {
        const QList<QStringList> celulas = Exportar(*tela, QStringLiteral("vendas_por_hora.xlsx"));
        // The weekdays' bands first, then the titles and the rows.
        ASSERT_GE(celulas.size(), 3);
        EXPECT_TRUE(celulas[0].contains(QString::fromUtf8("Sáb"))) << celulas[0].join(u'|').toStdString();
        EXPECT_EQ(celulas[1].count(QStringLiteral("Qtde")), 9) << celulas[1].join(u'|').toStdString();
        EXPECT_TRUE(celulas[2].contains(primeira)) << celulas[2].join(u'|').toStdString();
    }
    std::unique_ptr<TQuickRep> listagem = tela->CriarListagem(QStringLiteral("VENDAS POR HORA DE OUTUBRO"));
    const QString texto = TextoDoPdf(*listagem, QStringLiteral("vendas_por_hora"));
    for (const QString& t : {QStringLiteral("VENDAS POR HORA DE OUTUBRO"), QStringLiteral("08:00"),
                             QStringLiteral("23:00"), QStringLiteral("Valor")})
        EXPECT_TRUE(texto.contains(t)) << t.toStdString() << "\n" << texto.toStdString();
}

}  // namespace tst_fmConAvanVendasPorHoraNoPeriodo_impl
