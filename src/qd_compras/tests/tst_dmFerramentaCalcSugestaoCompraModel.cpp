/*
 * Tests the purchase suggestion tool from the search to the written requests. A search loads
 * products with their outputs, the model derives consumption, forecast and suggested quantity,
 * marked rows go into a summary, and the summary becomes one purchase request per row. The tests
 * follow that order, because each stage reads what the one before left in the model. List filters
 * hide rows without taking them out of the data, so several tests compare what is shown with what
 * is still recalculated or marked.
 */
#include "BancoSugestao.h"

#include <SysUtils.h>
#include <Variants.h>
#include <dmFerramentaCalcSugestaoCompraModel.h>
#include <uCompras.h>
#include <uAppCore.h>

#include <gtest/gtest.h>

namespace {

class SugestaoCompra : public TBancoSugestao {
protected:
    // Clears both the parameters and the list filters, so a repeated search in one test does not
    // inherit what an earlier one hid. SetCalcSobreMediaMensal is not among the calls here: a test
    // sets it before calling this, and the choice has to outlive LimparParametros.
    bool Pesquisar(const IPeriodoPtr& P, const QString& Filtro = {}, bool Incluir = false) {
        Model.LimparParametros();
        Model.LimparFiltros();
        Model.SetIncluirEmProcessoCompra(Incluir);
        const TDateTime ini = VarToDateTime(P->GetDataInicial()), fin = VarToDateTime(P->GetDataFinal());
        // Counts both ends of the period: 01/11 to 30/11 is 30 days, and a single day is 1.
        Model.SetDiasPeriodo(int(fin - ini) + 1);
        Model.SetPeriodo(P);
        Model.SetFiltroProdutos(Filtro);
        return Model.Pesquisar();
    }
    // The rows the list shows, "codigo:saidas:consumo:previsao:sugerida".
    QString Linhas() {
        // Walks the dataset as filtered, so hidden rows do not appear. The cursor stays on the
        // last row afterwards, and tests that read a field straight after this call rely on that.
        QStringList l;
        TClientDataSet& d = Model.GetDados();
        for (d.First(); !d.Eof(); d.Next()) {
            QStringList c{d.FieldByName(QStringLiteral("ACODPRODUTO")).AsString().trimmed()};
            for (const char* f : {"QTDE", "nQtdeMedia", "PREVISAO_CONSUMO", "nQtdeSugerida"})
                c << QString::number(d.FieldByName(QString::fromLatin1(f)).AsFloat(), 'f', 2);
            l << c.join(u':');
        }
        return l.join(u';');
    }
    void Marcar(const QString& Codigo) {
        TClientDataSet& d = Model.GetDados();
        // ASSERT_TRUE leaves only this helper when the product is not found; the calling test goes
        // on with a recorded failure.
        ASSERT_TRUE(d.Locate(QStringLiteral("ACODPRODUTO"), Codigo));
        d.Edit();
        d.FieldByName(QStringLiteral("SELECIONADO")).SetAsString(QStringLiteral("T"));
        d.Post();
    }
    // Walks the summary and leaves its cursor on the last line, which is the line a test reads or
    // edits next.
    QString CodigosResumo() {
        QStringList l;
        TClientDataSet& r = Model.GetResumo();
        for (r.First(); !r.Eof(); r.Next())
            l << r.FieldByName(QStringLiteral("ACODPRODUTO")).AsString() + u':' +
                     QString::number(r.FieldByName(QStringLiteral("QTDE")).AsFloat());
        return l.join(u';');
    }

    TFerramentaCalcSugestaoCompraModel Model;
};

// Consumption, forecast and suggestion of one product alone in the search.
TEST_F(SugestaoCompra, ConsumoPrevisaoESugestaoPorProduto) {
    // The forecast is consumption times 3 days, rounded to a whole number, and the suggestion is
    // forecast plus minimum less stock. First case: 90 / 30 = 3, 3 * 3 = 9, 9 + 5 - 4 = 10.
    // Fourth: 3 + 2 - 50 is below zero, so the suggestion is 0. Last: 0.33 * 3 = 0.99, which
    // becomes 1.
    struct {
        const char* Nome;
        double Saidas, Minimo, Estoque, MediaMensal;
        bool SobreMedia;
        const char* Fim;  // of a period that starts on 01/11
        const char* Esperado;
    } casos[] = {
        {"noventa em trinta dias", 90, 5, 4, 0, false, "2026-11-30", "3.00:9.00:10.00"},
        {"média mensal de 52", 90, 0, 0, 52, true, "2026-11-30", "2.00:6.00:6.00"},
        {"período de um dia", 12, 0, 0, 0, false, "2026-11-01", "12.00:36.00:36.00"},
        {"estoque já cobre: zero, nunca negativo", 30, 2, 50, 0, false, "2026-11-30", "1.00:3.00:0.00"},
        {"meio arredondado para cima", 10, 0, 0, 0, false, "2026-11-30", "0.33:1.00:1.00"},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        // Gives each case its own product, 0101 to 0105, so the outputs of one case do not add to
        // the next and nothing has to be deleted between them.
        const QString codigo = QStringLiteral("%1").arg(++n + 100, 4, 10, QLatin1Char('0'));
        Produto(codigo, c.Minimo, c.Estoque);
        Saida(codigo, c.Saidas, "2026-11-01");
        if (c.MediaMensal > 0) Media(codigo, c.MediaMensal);
        // With the monthly average switched on, 52 gives a consumption of 2.00 a day, while the 90
        // outputs over 30 days would have given 3.00. The flag is set in every round, so the
        // second case does not leak into the third.
        Model.SetCalcSobreMediaMensal(c.SobreMedia);
        ASSERT_TRUE(Pesquisar(Periodo("2026-11-01", c.Fim), QStringLiteral("p.acodproduto = '%1'").arg(codigo)));
        // Drops the code and the outputs, the first two parts, and compares the three calculated
        // ones.
        EXPECT_EQ(Linhas().section(u':', 2), QString::fromLatin1(c.Esperado));
        EXPECT_EQ(Model.GetDados().FieldByName(QStringLiteral("DIAS")).AsInteger(), 3);
    }
}

// The current company's products and sales only; unsold products and
// products in a purchase are left out, a product with two open requests
// comes once when they are included.
TEST_F(SugestaoCompra, ListaApenasProdutosDaEmpresaComSaidas) {
    Produto(QStringLiteral("0101"), 0, 0);
    Saida(QStringLiteral("0101"), 10);
    Saida(QStringLiteral("0101"), 5, "2026-11-20", "2");           // another company's sale
    // A transfer out counts as an output like a sale, so the expected total is 10 + 7 = 17.
    Saida(QStringLiteral("0101"), 7, "2026-11-20", "1", TransfSaida);
    Saida(QStringLiteral("0101"), 100, "2026-11-20", "1", Compra);  // an inbound note is no output
    Saida(QStringLiteral("0101"), 100, "2026-12-01");               // after the period
    Produto(QStringLiteral("0102"), 10, 0);                         // never sold
    Produto(QStringLiteral("0103"), 0, 0);
    Saida(QStringLiteral("0103"), 3);
    // Two requests for one product: a search that simply joined them would list 0103 twice.
    NovaSolicitacao(QStringLiteral("A"), QStringLiteral("P"), QStringLiteral("0103"));
    NovaSolicitacao(QStringLiteral("P"), QStringLiteral("A"), QStringLiteral("0103"));
    Produto(QStringLiteral("0104"), 0, 0, {{QStringLiteral("acodempresa"), QStringLiteral("2")}});
    Saida(QStringLiteral("0104"), 3, "2026-11-10", "2");
    Media(QStringLiteral("0101"), 99, "2");  // another company's average

    ASSERT_TRUE(Pesquisar(Periodo()));
    // 17 / 30 is 0.57 and 0.57 * 3 = 1.71, which rounds to a forecast of 2. For 0103 further down,
    // 3 / 30 = 0.10 and 0.30 rounds to 0, so a sold product may be listed with nothing to buy.
    EXPECT_EQ(Linhas(), QStringLiteral("0101:17.00:0.57:2.00:2.00"));
    // The average of 99 belongs to company 2, so company 1 has to read zero here.
    EXPECT_DOUBLE_EQ(Model.GetDados().FieldByName(QStringLiteral("MEDIA")).AsFloat(), 0);

    ASSERT_TRUE(Pesquisar(Periodo(), {}, true));
    EXPECT_EQ(Linhas(), QStringLiteral("0101:17.00:0.57:2.00:2.00;0103:3.00:0.10:0.00:0.00"));
    Model.GetDados().Locate(QStringLiteral("ACODPRODUTO"), QStringLiteral("0103"));
    EXPECT_EQ(Model.GetDados().FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString().trimmed(),
              QStringLiteral("0103"));
}

// Another connection never sees this search's outputs.
TEST_F(SugestaoCompra, SaidasPrivadasDaConexao) {
    Produto(QStringLiteral("0101"), 0, 0);
    Saida(QStringLiteral("0101"), 10);
    ASSERT_TRUE(Pesquisar(Periodo()));
    // This query finds the row the search left in tbl_tmp_qtde_prod, while the count through
    // Consultar is 0. The table is there for both; its rows are not.
    IConsultaPtr q = uCompras::Consulta(TDBContext(), QStringLiteral("select acodproduto, qtde from tbl_tmp_qtde_prod"));
    q->Open();
    EXPECT_EQ(q->Fields()[0].AsString().trimmed() + u':' + q->Fields()[1].AsString(), QStringLiteral("0101:10"));
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from tbl_tmp_qtde_prod")).at(0).at(0).toInt(), 0);
}

TEST_F(SugestaoCompra, FiltrosDaListaERecalculo) {
    Produto(QStringLiteral("0101"), 0, 0);
    Saida(QStringLiteral("0101"), 90);
    Produto(QStringLiteral("0102"), 0, 100);
    Saida(QStringLiteral("0102"), 30);
    ASSERT_TRUE(Pesquisar(Periodo()));

    // On twice, off once: off.
    Model.SetApenasComSugestao(true);
    Model.SetApenasComSugestao(true);
    EXPECT_EQ(Linhas(), QStringLiteral("0101:90.00:3.00:9.00:9.00"));
    Model.SetApenasComSugestao(false);
    EXPECT_EQ(Model.GetDados().RecordCount(), 2);

    // The forecasts are 9 for 0101 and 3 for 0102, so the range 2 to 5 keeps 0102 alone. Adding
    // the same text twice must store it once, otherwise removing it once would leave it working.
    Model.AdicionarFiltro(QStringLiteral("(previsao_consumo between 2 and 5)"));
    Model.AdicionarFiltro(QStringLiteral("(previsao_consumo between 2 and 5)"));
    EXPECT_EQ(Model.Filtros(), QStringList{QStringLiteral("(previsao_consumo between 2 and 5)")});
    EXPECT_EQ(Linhas(), QStringLiteral("0102:30.00:1.00:3.00:0.00"));

    // Rows the filter hides get the new days too.
    Model.SetDiasCompra(10);
    Model.LimparFiltros();
    EXPECT_EQ(Linhas(), QStringLiteral("0101:90.00:3.00:30.00:30.00;0102:30.00:1.00:10.00:0.00"));

    // The text starts and ends with a bracket but is two groups joined by "or". It is refused as a
    // whole, and the filter list, emptied just above, stays empty.
    EXPECT_THROW(Model.AdicionarFiltro(QStringLiteral("(1=1) or (media > 0)")), uAppCore::EValidationError);
    EXPECT_TRUE(Model.Filtros().isEmpty());
}

TEST_F(SugestaoCompra, ResumoLevaMarcadosOcultosPeloFiltro) {
    Produto(QStringLiteral("0101"), 0, 0);
    Saida(QStringLiteral("0101"), 90);
    Produto(QStringLiteral("0102"), 0, 100);
    Saida(QStringLiteral("0102"), 30);
    ASSERT_TRUE(Pesquisar(Periodo()));
    // With no row marked, ValidarSelecao raises. The Erro helper turns the exception into its
    // message, or into "<nada>" when nothing is raised, so both outcomes can be compared as text.
    EXPECT_EQ(uCompras::Tx("Nenhum item foi selecionado.\r\nPor favor, selecione pelo menos um item da lista antes "
                           "de continuar."),
              TBancoProdutos::Erro<uAppCore::EValidationError>([&] { Model.ValidarSelecao(); }));

    Marcar(QStringLiteral("0101"));
    Marcar(QStringLiteral("0102"));
    // 0102 has a suggestion of 0 and disappears from the list after it was marked. The summary
    // must still take it, since marking belongs to the row and not to the view.
    Model.SetApenasComSugestao(true);
    ASSERT_EQ(Model.GetDados().RecordCount(), 1);
    Model.ValidarSelecao();
    // The argument picks the quantity: true takes the suggestion, 9 and 0, and false takes the
    // outputs, 90 and 30. A second call replaces the lines of the first instead of adding to them.
    Model.GerarResumo(true);
    EXPECT_EQ(CodigosResumo(), QStringLiteral("0101:9;0102:0"));
    // Freshly generated lines are not pending changes; only what the buyer edits afterwards should
    // count as one.
    EXPECT_EQ(Model.GetResumo().ChangeCount(), 0);
    Model.GerarResumo(false);
    EXPECT_EQ(CodigosResumo(), QStringLiteral("0101:90;0102:30"));
    TClientDataSet& r = Model.GetResumo();
    EXPECT_EQ(r.FieldByName(QStringLiteral("TIPO")).AsString(), QStringLiteral("R"));
    // DateOf drops the time of day before comparing. The defaults are tomorrow for the need and
    // the day after for the limit, so a new line already satisfies need before limit.
    EXPECT_EQ(DateOf(r.FieldByName(QStringLiteral("DH_NECESSIDADE")).AsDateTime()), IncDay(Date(), 1));
    EXPECT_EQ(DateOf(r.FieldByName(QStringLiteral("DH_LIMITE")).AsDateTime()), IncDay(Date(), 2));
}

TEST_F(SugestaoCompra, ConferenciasDaLinhaDoResumo) {
    // A unit made of one blank counts as not filled in.
    Produto(QStringLiteral("0101"), 0, 0, {{QStringLiteral("aunidade"), QStringLiteral(" ")}});
    Saida(QStringLiteral("0101"), 90);
    Produto(QStringLiteral("0102"), 0, 0);
    Saida(QStringLiteral("0102"), 90);
    ASSERT_TRUE(Pesquisar(Periodo()));
    Marcar(QStringLiteral("0101"));
    EXPECT_EQ(uCompras::Tx("A unidade do item 0101 - ITEM 0101 não foi informada.\r\nPor favor, preencha a unidade "
                           "antes de continuar."),
              TBancoProdutos::Erro<uAppCore::EValidationError>([&] { Model.GerarResumo(true); }));

    // 0101 must be unmarked first, or GerarResumo would stop again at its blank unit and never
    // build the line for 0102.
    Model.GetDados().Locate(QStringLiteral("ACODPRODUTO"), QStringLiteral("0101"));
    Model.GetDados().Edit();
    Model.GetDados().FieldByName(QStringLiteral("SELECIONADO")).SetAsString(QStringLiteral("F"));
    Model.GetDados().Post();
    Marcar(QStringLiteral("0102"));
    Model.GerarResumo(true);
    TClientDataSet& r = Model.GetResumo();
    // Each case breaks one field of a valid line whose need is today + 1 and limit today + 2. A
    // limit of yesterday is also before the need, yet the expected message is the one about the
    // past, so that check comes first. A need of today + 5 passes the past check and fails against
    // the limit. Zero is a valid quantity; -1 is not.
    struct {
        const char* Campo;
        QVariant Valor;
        const char* Mensagem;
    } casos[] = {
        {"QTDE", -1.0, "A quantidade do item 0102 - ITEM 0102 é inválida (-1,00).\r\nInforme um valor maior ou igual "
                       "a zero."},
        {"DH_NECESSIDADE", QVariant::fromValue(IncDay(Date(), -1)),
         "A data de necessidade do item 0102 - ITEM 0102 não pode ser anterior à data atual."},
        {"DH_LIMITE", QVariant::fromValue(IncDay(Date(), -1)),
         "A data limite do item 0102 - ITEM 0102 não pode ser anterior à data atual."},
        {"DH_NECESSIDADE", QVariant::fromValue(IncDay(Date(), 5)),
         "A data de necessidade do item 0102 - ITEM 0102 não pode ser posterior à data limite."},
        {"TIPO", QStringLiteral("X"),
         "O tipo de solicitação do item 0102 - ITEM 0102 é inválido.\r\nValores aceitos: Rotineira ou Emergencial."},
        {"QTDE", 0.0, "<nada>"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Campo);
        r.Edit();
        r.FieldByName(QString::fromLatin1(c.Campo)).SetValue(c.Valor);
        EXPECT_EQ(TBancoProdutos::Erro<uAppCore::EValidationError>([&] { r.Post(); }), uCompras::Tx(c.Mensagem));
        // A refused Post leaves the line in edit state. Cancelling restores its values, so the
        // next case again starts from a valid line.
        if (r.State() == dsEdit) r.Cancel();
    }
}

TEST_F(SugestaoCompra, GeraUmaSolicitacaoPorLinhaDoResumo) {
    // The parameter is changed in the database, so the configuration has to be reloaded before the
    // run for the new value to count.
    Parametro(QStringLiteral("aprovar_solicit_compra_auto = 'T'"));
    Config->RecarregarParametros();
    for (const char* c : {"0101", "0102", "0103"}) {
        Produto(QString::fromLatin1(c), 5, 4);
        Saida(QString::fromLatin1(c), 90);
    }
    ASSERT_TRUE(Pesquisar(Periodo()));
    Model.MarcarTodos(true);
    Model.GerarResumo(true);
    QStringList mensagens, andamento;
    // Both callbacks write to lists local to this test, so they must not be called after it ends.
    Model.SetOnMensagem([&](const QString& t) { mensagens << t; });
    Model.SetOnAndamento([&](int Feitos, int Total) { andamento << QStringLiteral("%1/%2").arg(Feitos).arg(Total); });
    ASSERT_TRUE(Model.GerarSolicitacoes());
    // Each product needs 3 * 3 + 5 - 4 = 10. Progress is reported once before the first row and
    // once after each row, hence four steps for three rows.
    EXPECT_EQ(Solicitacoes(), QStringLiteral("0101:10:A;0102:10:A;0103:10:A"));
    EXPECT_EQ(andamento.join(u' '), QStringLiteral("0/3 1/3 2/3 3/3"));
    EXPECT_EQ(mensagens.last(), uCompras::Tx("Gerando as solicitações de compras... Item (3/3): 0103-ITEM 0103"));
    const auto linha = Consultar(QStringLiteral(
        "select descricao, origem, status, tipo, nome_solicitador, acodempresa, usuario_id, unidade_produto "
        "from solicitacoes_compras where codigo_produto = '0101'"));
    EXPECT_EQ(linha.at(0).at(0).toString(), uCompras::Tx("SOLICITAÇÃO DE COMPRA GERADA VIA SUGESTÃO DE COMPRA"));
    QStringList resto;
    // Starts at 1 because the description in column 0 was compared on its own just above. Trimming
    // takes off the padding of fixed-width columns.
    for (int i = 1; i < linha.at(0).size(); ++i) resto << linha.at(0).at(i).toString().trimmed();
    EXPECT_EQ(resto.join(u':'), QStringLiteral("L:A:R:ANA COMPRAS:1:1:UN"));
    // The run resets the tool.
    EXPECT_TRUE(Model.GetResumo().IsEmpty());
    EXPECT_FALSE(Model.GetDados().Active());
}

// The buyer stops the run at its second row: nothing stays written.
TEST_F(SugestaoCompra, GeracaoCanceladaNaoDeixaSolicitacao) {
    for (const char* c : {"0101", "0102", "0103"}) {
        Produto(QString::fromLatin1(c), 5, 4);
        Saida(QString::fromLatin1(c), 90);
    }
    ASSERT_TRUE(Pesquisar(Periodo()));
    Model.MarcarTodos(true);
    Model.GerarResumo(true);
    // The cancel request comes from inside the run, through the message callback, when the second
    // of three rows is announced. The first row has been handled by then, so an empty
    // Solicitacoes() shows that its work is undone too.
    Model.SetOnMensagem([&](const QString& t) {
        if (t.contains(QStringLiteral("(2/3)"))) Model.SolicitarCancelamento();
    });
    EXPECT_EQ(Erro([&] { Model.GerarSolicitacoes(); }),
              uCompras::Tx("Ocorreu um erro ao gerar as solicitações de compras: \r\nErro: Processo cancelado pelo "
                           "usuário"));
    EXPECT_EQ(Solicitacoes(), QString());
    // Unlike a finished run, a cancelled one keeps the summary, so the buyer can start again with
    // the same three lines. Gerando must go back to false although the run ended in an exception.
    EXPECT_EQ(Model.GetResumo().RecordCount(), 3);
    EXPECT_FALSE(Model.Gerando());
}

}  // namespace
