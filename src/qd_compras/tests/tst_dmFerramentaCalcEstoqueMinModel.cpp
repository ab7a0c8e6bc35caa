/*
 * Runs the minimum-stock tool against a test database and checks its numbers and its saves. A test
 * creates products and outputs, searches a period, and reads the result twice: from the model's
 * dataset through Linhas and from the produtos table through MinimosGravados. Comparing the two
 * shows whether a change is still pending in memory or already written. The order is search,
 * accept, save, since accepting works on the rows the search loaded and saving sends the changes
 * that accepting made.
 */
#include "BancoSugestao.h"

#include <Variants.h>
#include <dmFerramentaCalcEstoqueMinModel.h>

#include <gtest/gtest.h>

namespace {

class EstoqueMinimo : public TBancoSugestao {
protected:
    // Hands the model its parameters the way a caller must: clear the old ones first, then days of
    // the period, days to cover, period and product filter, then search. The days of the period
    // are passed separately from the period itself, so the two have to agree.
    bool Pesquisar(const IPeriodoPtr& P, int Dias, const QString& Filtro = {}) {
        Model.LimparParametros();
        const TDateTime ini = VarToDateTime(P->GetDataInicial()), fin = VarToDateTime(P->GetDataFinal());
        // Both ends of the period count, hence the + 1: 2026-11-01 to 2026-11-30 is 29 days apart
        // but gives 30, and a period that starts and ends on the same day gives 1, not a zero
        // divisor.
        Model.SetDiasPeriodo(int(fin - ini) + 1);
        Model.SetDiasEstoqueMin(Dias);
        Model.SetPeriodo(P);
        Model.SetFiltroProdutos(Filtro);
        return Model.Pesquisar();
    }
    // "codigo:saidas:consumo:proposto:minimo" per row.
    QString Linhas() {
        // A null QTDE is written as "-", so a product without outputs can be told from one whose
        // outputs add up to zero. The walk moves the dataset's cursor to the end.
        QStringList l;
        TClientDataSet& d = Model.GetDados();
        for (d.First(); !d.Eof(); d.Next())
            l << QStringList{d.FieldByName(QStringLiteral("ACODPRODUTO")).AsString().trimmed(),
                             d.FieldByName(QStringLiteral("QTDE")).IsNull()
                                 ? QStringLiteral("-")
                                 : QString::number(d.FieldByName(QStringLiteral("QTDE")).AsFloat()),
                             QString::number(d.FieldByName(QStringLiteral("nQtdeMedia")).AsFloat()),
                             QString::number(d.FieldByName(QStringLiteral("nQtdeSugerida")).AsFloat()),
                             QString::number(d.FieldByName(QStringLiteral("NESTOQUEMIN")).AsFloat())}
                     .join(u':');
        return l.join(u';');
    }
    QString MinimosGravados() {
        QStringList l;
        // Reads the table and not the model's dataset, so pending changes do not show. Ordering by
        // company and then product keeps the expected text stable.
        for (const auto& r : Consultar(QStringLiteral("select acodempresa, acodproduto, cast(nestoquemin as double precision) from produtos "
                                                      "where acodproduto starting with '01' order by 1, 2")))
            l << r.at(0).toString().trimmed() + u'/' + r.at(1).toString().trimmed() + u'=' +
                     QString::number(r.at(2).toDouble());
        return l.join(u' ');
    }

    TFerramentaCalcEstoqueMinModel Model;
};

TEST_F(EstoqueMinimo, PropoeConsumoDosDiasPedidos) {
    // Consumption is outputs divided by days, rounded to two places, and the proposal is
    // consumption times the days asked, rounded to a whole number. So 10 / 30 gives 0.33, 0.33 * 8
    // gives 2.64, and the proposal is 3. The last figure is the product's present minimum, 2 in
    // all three cases because nothing is accepted here.
    struct {
        const char* Nome;
        double Saidas;
        const char* Fim;
        int Dias;
        const char* Esperado;
    } casos[] = {
        {"45 em 30 dias para 8 dias", 45, "2026-11-30", 8, "45:1.5:12:2"},
        {"10 em 30 dias para 8 dias: 2,64 sobe para 3", 10, "2026-11-30", 8, "10:0.33:3:2"},
        {"um dia", 4, "2026-11-01", 2, "4:4:8:2"},
    };
    Produto(QStringLiteral("0101"), 2, 0);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        // The cases share one product, so the outputs of the case before must go; otherwise the
        // second would count 45 + 10 = 55.
        Executar(QStringLiteral("delete from notas_items"));
        Saida(QStringLiteral("0101"), c.Saidas, "2026-11-01");
        ASSERT_TRUE(Pesquisar(Periodo("2026-11-01", c.Fim), c.Dias, QStringLiteral("p.acodproduto = '0101'")));
        EXPECT_EQ(Linhas(), QStringLiteral("0101:") + QString::fromLatin1(c.Esperado));
    }
}

// Products without outputs are listed with zeros; another company's are not;
// accepting changes nothing until saved, and saving writes only the current
// company's rows.
TEST_F(EstoqueMinimo, AceitarESalvarGravaOMinimoDaEmpresa) {
    Produto(QStringLiteral("0101"), 2, 0);
    Saida(QStringLiteral("0101"), 45);
    Produto(QStringLiteral("0102"), 7, 0);
    // Same code in company 2 with a minimum of 9: a search or an update keyed on the code alone
    // would show up here.
    Produto(QStringLiteral("0101"), 9, 0, {{QStringLiteral("acodempresa"), QStringLiteral("2")}});
    ASSERT_TRUE(Pesquisar(Periodo(), 8, QStringLiteral("p.acodproduto starting with '01'")));
    EXPECT_EQ(Linhas(), QStringLiteral("0101:45:1.5:12:2;0102:-:0:0:7"));

    // Accepting copies the proposal over the minimum in every listed row, also where the proposal
    // is zero: 0101 goes from 2 to 12, and the unsold 0102 from 7 to 0.
    Model.AceitarSugestoes();
    EXPECT_EQ(Linhas(), QStringLiteral("0101:45:1.5:12:12;0102:-:0:0:0"));
    EXPECT_EQ(MinimosGravados(), QStringLiteral("1/0101=2 1/0102=7 2/0101=9"));
    // Dropping the pending changes leaves Salvar with nothing to write, and it must accept that
    // without touching the table.
    Model.GetDados().CancelUpdates();
    Model.Salvar();
    EXPECT_EQ(MinimosGravados(), QStringLiteral("1/0101=2 1/0102=7 2/0101=9"));

    // CancelUpdates put the minimums back to 2 and 7, so the proposals have to be accepted again
    // before there is something to save.
    Model.AceitarSugestoes();
    EXPECT_NO_THROW(Model.Salvar());
    EXPECT_EQ(Model.GetDados().ChangeCount(), 0);
    EXPECT_EQ(MinimosGravados(), QStringLiteral("1/0101=12 1/0102=0 2/0101=9"));
}

// A row the database refuses (its product moved meanwhile) reaches the caller
// as an error; nothing is written and every change stays pending.
TEST_F(EstoqueMinimo, RecusaAoSalvarChegaComoErroEMantemAsMudancas) {
    Produto(QStringLiteral("0101"), 2, 0);
    Saida(QStringLiteral("0101"), 45);
    Produto(QStringLiteral("0102"), 7, 0);
    Saida(QStringLiteral("0102"), 90);
    ASSERT_TRUE(Pesquisar(Periodo(), 8, QStringLiteral("p.acodproduto starting with '01'")));
    Model.AceitarSugestoes();
    // Moves 0102 to company 2 behind the model's back, after its row was loaded and changed. The
    // row for 0101 is still good, so the checks below also show that one refused row holds back
    // the others.
    Executar(QStringLiteral("update produtos set acodempresa = '2' where acodproduto = '0102'"));
    try {
        Model.Salvar();
        ADD_FAILURE() << "a refused row must raise";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("Record not found or changed by another user")))
            << e.Message().toStdString();
    }
    EXPECT_EQ(Model.GetDados().ChangeCount(), 2);
    EXPECT_EQ(MinimosGravados(), QStringLiteral("1/0101=2 2/0102=7"));
}

TEST_F(EstoqueMinimo, NoMaximoQuinzeMilProdutos) {
    // One statement inserts the products for i = 0 to 15000, which is 15001 rows with codes
    // X000000 to X015000, and a produtos_estoque row for each.
    Executar(QStringLiteral(
        "execute block as declare i integer = 0; declare c varchar(14); begin "
        "while (i < 15001) do begin c = 'X' || lpad(i, 6, '0'); "
        "insert into produtos (id, acodempresa, acodproduto, adescricao, tipoproduto, alegendaaliquota, "
        "aposicaoaliquota, lbalanco, nestoqatual, nestoqreserv) values (100000 + :i, '1', :c, 'P ' || :c, '1', "
        "'F', '00', 'F', 0, 0); "
        "insert into produtos_estoque (acodempresa, acodproduto, setor_id) values ('1', :c, 1); "
        "i = i + 1; end end"));
    // A search with more matches than the list takes still returns true; the list is cut at
    // MaximoRegistros and no error is raised.
    ASSERT_TRUE(Pesquisar(Periodo(), 8, QStringLiteral("p.acodproduto starting with 'X'")));
    EXPECT_EQ(Model.GetDados().RecordCount(), TFerramentaCalcEstoqueMinModel::MaximoRegistros);
}

}  // namespace
