// The returns by product and the RMA follow-up, read back from their PDFs:
// the totals are those of plain queries, the other company and the other
// period stay out, each RMA is listed once with its days open.
#include "BancoDevolucoesTelas.h"
#include "../../qd_telas_base/tests/RelatoriosPrevistos.h"

#include <QuickRpt.h>
#include <fmDlgParamRelDevolucoes.h>
#include <repAcompProdutoEmRMA.h>
#include <repDevolucoesNoPeriodo.h>
#include <repDevolucoesNoPeriodoPorProduto.h>
#include <repListagemSolicitacaoTroca.h>
#include <repResumoDevolucoesPorMotivo.h>
#include <uAppCoreValores.h>
#include <uAppCore.h>

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Math.h>
#include <SysUtils.h>

#include <QCheckBox>
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace tst_repDevolucoes_impl {

// Most tests here insert rows, define a report with its filters, export it through Texto and
// search the resulting text. The expected figures come from separate SQL or fixed numbers, so an
// error in a report's own query can't confirm itself.
class RelatoriosDevolucoesTeste : public TBancoDevolucoesTelas {
protected:
    // Reason 1 is needed by Devolucao, which assigns it to the returns it inserts.
    RelatoriosDevolucoesTeste() {
        Executar(QStringLiteral("insert into motivos_devolucoes (id, codigo, descricao) values (1, '01', "
                                "'PRODUTO COM DEFEITO')"));
        // Product 0010 exists in company 2 too: a join on the code alone doubles lines.
        Executar(QStringLiteral("insert into produtos (acodproduto, acodempresa, adescricao, aunidade) values "
                                "('0010', '2', 'FURADEIRA DA FILIAL', 'UN')"));
    }
    // Inserts a return with its items as product, quantity, price and discount percentage. The
    // header's value stays 0, so a report that adds up items isn't helped by it; a test of a
    // report that reads the header must set the value afterwards. Id also serves as the return's
    // number.
    void Devolucao(int Id, const char* Empresa, const char* Data, int Cliente,
                   std::initializer_list<std::tuple<const char*, double, double, double>> Itens) {
        Executar(QStringLiteral("insert into devolucoes (id, acodempresa, numero, dh_emissao, cliente_id, motivo_id, "
                                "status, valor) values (:i, :e, :i, :d, :c, 1, 'B', 0)"),
                 {{QStringLiteral("i"), Id},
                  {QStringLiteral("e"), QLatin1String(Empresa)},
                  {QStringLiteral("d"), QLatin1String(Data)},
                  {QStringLiteral("c"), Cliente}});
        // Items of return 1 get 11, 12 and so on, those of return 2 start at 21. This leaves room
        // for ten items per return; an eleventh would take the first id of the next one.
        int item = Id * 10;
        for (const auto& [produto, qtde, preco, desc] : Itens)
            Executar(QStringLiteral("insert into devolucoes_items (id, devolucao_id, acodproduto, nqtde, npreco, "
                                    "npercdesc) values (:i, :d, :p, :q, :v, :x)"),
                     {{QStringLiteral("i"), ++item},
                      {QStringLiteral("d"), Id},
                      {QStringLiteral("p"), QLatin1String(produto)},
                      {QStringLiteral("q"), qtde},
                      {QStringLiteral("v"), preco},
                      {QStringLiteral("x"), desc}});
    }
    // Needs the pdftotext program on the path. The layout option keeps the columns of a printed
    // row on one line, which the row patterns in the tests rely on. If the program can't run, the
    // text is empty, and a check that something is absent would pass; that is why those checks
    // stand beside others that expect text.
    QString Texto(TQuickRep& R) {
        // The same file name is used for each export, so a second report in a test replaces the
        // first; the text must be taken before that, as it is here.
        const QString pdf = FPasta.Arquivo(QStringLiteral("r.pdf"));
        R.ExportToPdf(pdf);
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    // Collects the number after each occurrence of the label, in printed order, so a repeated
    // total line gives a list. "Total Geral:   609,15" yields "609,15". The label is escaped
    // because some contain parentheses, such as "Quantidade (Total):", which would otherwise act
    // as a group.
    static QStringList Valores(const QString& Texto, const QString& Rotulo) {
        QStringList l;
        const QRegularExpression re(QRegularExpression::escape(Rotulo) + QStringLiteral("\\s+([0-9.,]+)"));
        for (auto m = re.globalMatch(Texto); m.hasNext();) l << m.next().captured(1);
        return l;
    }
    QdTeste::TPastaTemporaria FPasta;
};

// Gives a query's value the look it has on paper, so the two can be compared as text.
QString Dinheiro(const QVariant& V) {
    // The exact type is checked as well as the conversion, because a double or a text may convert
    // to Currency too and must take the path below.
    if (V.canConvert<Currency>() && V.metaType() == QMetaType::fromType<Currency>())
        return FormatCurr(QStringLiteral("###,###,##0.00"), V.value<Currency>());
    QString texto = V.toString();
    // The variant's text has a decimal point, while StrToCurr reads the comma used in these
    // reports: "579.71" becomes "579,71" before it is parsed.
    texto.replace(u'.', u',');
    return FormatCurr(QStringLiteral("###,###,##0.00"), StrToCurr(texto));
}

}  // namespace tst_repDevolucoes_impl

using namespace tst_repDevolucoes_impl;

// Product 0010: 2 x 199,90 = 399,80 plus 199,90 less 10% = 179,91 makes 579,71. Product 0020: 3 x
// 10,33 = 30,99 less 1,55 makes 29,44. Together they are 609,15.
TEST_F(RelatoriosDevolucoesTeste, TotaisPorProdutoIguaisAosDeUmaConsultaSimples) {
    Devolucao(1, "1", "2026-12-02 10:00", 10, {{"0010", 2, 199.90, 0}, {"0020", 3, 10.33, 5}});
    Devolucao(2, "1", "2026-12-15 23:59", 11, {{"0010", 1, 199.90, 10}});
    Devolucao(3, "1", "2026-11-30 18:00", 10, {{"0010", 7, 199.90, 0}});  // before the period
    Devolucao(4, "2", "2026-12-05 09:00", 10, {{"0010", 5, 150.00, 0}});  // the other company
    uRelatoriosDevolucoes::TFiltrosPorProduto f;
    f.Inicio = FromQDate(QDate(2026, 12, 1));
    // The end is given as a date without a time, yet the whole last day counts: the comparison
    // query below spells this out as 23:59:59.999.
    f.Fim = FromQDate(QDate(2026, 12, 31));
    // The printed totals are compared as a list, so the order chosen here has to agree with the
    // query's order by product code.
    f.OrdemProduto = 0;
    TqrDevolucoesNoPeriodoPorProduto rel;
    rel.Definir(f);
    const QString t = Texto(rel);
    QStringList esperado;
    // Gross amount and discount are rounded to cents separately for each item before they are
    // added. For 0020 the 5% is 1,5495 and rounds to 1,55. The products table is left out, so the
    // code shared by two companies can't double a line here.
    for (const auto& l : Consultar(QStringLiteral(
             "select sum(cast(di.nqtde * di.npreco as numeric(18,2)) - cast(di.nqtde * di.npreco * di.npercdesc / 100 "
             "as numeric(18,2))) from devolucoes d join devolucoes_items di on (di.devolucao_id = d.id) where "
             "d.acodempresa = '1' and d.dh_emissao between '2026-12-01' and '2026-12-31 23:59:59.999' group by "
             "di.acodproduto order by di.acodproduto")))
        esperado << Dinheiro(l[0]);
    // Fixed figures guard the query itself: without them, a query that returned nothing would
    // agree with a report that printed nothing.
    EXPECT_EQ(esperado, (QStringList{QStringLiteral("579,71"), QStringLiteral("29,44")}));
    EXPECT_EQ(Valores(t, QStringLiteral("Total do Produto:")), esperado) << t.toStdString();
    EXPECT_EQ(Valores(t, QStringLiteral("Total Geral:")), QStringList{QStringLiteral("609,15")});
    // The branch describes the same code 0010 as "FURADEIRA DA FILIAL"; finding that word would
    // mean that the product was joined without its company.
    EXPECT_FALSE(t.contains(QStringLiteral("FILIAL")));
    EXPECT_TRUE(t.contains(QStringLiteral("de 01/12/2026 a 31/12/2026"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("15/12/2026 23:59")));

    // The other filters stay as they were, so return 2 alone remains: 199,90 less 10% is 179,91.
    // The heading must name the customer, with the code padded to six digits.
    f.Cliente = 11;
    TqrDevolucoesNoPeriodoPorProduto doCliente;
    doCliente.Definir(f);
    const QString c = Texto(doCliente);
    EXPECT_EQ(Valores(c, QStringLiteral("Total Geral:")), QStringList{QStringLiteral("179,91")});
    EXPECT_TRUE(c.contains(QStringLiteral("Filtros: Cliente: 000011-FERRAGENS JOSE LTDA"))) << c.toStdString();
}

// Dates are counted from today, because the days of an open RMA grow with the calendar and fixed
// dates would give another number tomorrow.
TEST_F(RelatoriosDevolucoesTeste, AcompanhamentoListaCadaRMAUmaVezComDiasEmAberto) {
    Executar(QStringLiteral("insert into rma_motivos (id, acodempresa, codigo, descricao) values (1, '1', 7, 'GARANTIA')"));
    // Abertura is an offset in days from today, so -5 means opened five days ago. Id is also the
    // RMA's number.
    const auto rma = [this](int Id, const char* Empresa, const char* Status, int Abertura, const QVariant& Conclusao) {
        Executar(QStringLiteral("insert into rma (id, numero, acodempresa, status, finalidade, acodproduto, cliente_id, "
                                "motivo_id, dh_abertura, dh_conclusao) values (:i, :i, :e, :s, '2', '0010', 10, 1, "
                                "dateadd(:a day to cast(:hoje as date)), :c)"),
                 {{QStringLiteral("i"), Id},
                  {QStringLiteral("hoje"), ToQDateTime(Date())},
                  {QStringLiteral("e"), QLatin1String(Empresa)},
                  {QStringLiteral("s"), QLatin1String(Status)},
                  {QStringLiteral("a"), Abertura},
                  {QStringLiteral("c"), Conclusao}});
    };
    rma(101, "1", "3", -5, QVariant());
    rma(102, "1", "9", -20, QVariant());
    // Opened 20 days ago and concluded 8 days ago, this RMA must show 12 days: the count stops at
    // the conclusion instead of running on to today.
    Executar(QStringLiteral("update rma set dh_conclusao = dateadd(-8 day to cast(:hoje as date)) where id = 102"),
             {{QStringLiteral("hoje"), ToQDateTime(Date())}});
    rma(103, "1", "C", -2, QVariant());
    rma(104, "2", "1", -1, QVariant());
    uRelatoriosDevolucoes::TFiltrosAcompanhamento f;
    // The period covers the four openings, so 103 and 104 can be left out only for their status
    // and their company.
    f.Inicio = Date() - 30;
    f.Fim = Date();
    f.Status = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("8"), QStringLiteral("9")};
    TqrAcompProdutoEmRMA rel;
    // The text is only what the heading prints; the selection follows f.Status. RMA 101 has status
    // 3, which the text doesn't mention, and is still listed.
    rel.Definir(f, QStringLiteral("Ag. Entrada de Mercadoria, Ag. Envio p/ Fabricante"), false);
    const QString t = Texto(rel);
    const auto vezes = [&t](const char* Numero) { return int(t.count(QLatin1String(Numero))); };
    EXPECT_EQ(vezes("0000000101"), 1) << t.toStdString();
    EXPECT_EQ(vezes("0000000102"), 1);
    EXPECT_EQ(vezes("0000000103"), 0);  // cancelled, not checked
    EXPECT_EQ(vezes("0000000104"), 0);  // the other company
    // "---" stands where an open RMA has no conclusion date. The word boundary after the 5 keeps a
    // number such as 50 from matching.
    const QRegularExpression aberta(QStringLiteral("0000000101\\s+\\S+\\s+---\\s+5\\b"));
    EXPECT_TRUE(aberta.match(t).hasMatch()) << t.toStdString();
    const QRegularExpression concluida(QStringLiteral("0000000102\\s+\\S+\\s+\\S+\\s+12\\b"));
    EXPECT_TRUE(concluida.match(t).hasMatch()) << t.toStdString();
    EXPECT_EQ(Valores(t, QStringLiteral("Quantidade (Total):")), QStringList{QStringLiteral("2")});
    EXPECT_TRUE(t.contains(QStringLiteral("Filtros: Tipo de Data: Abertura, Status: Ag. Entrada")));

    // RMA 102 was concluded 8 days ago, inside the same 30 days, and stays. RMA 101 has no
    // conclusion date to compare and drops out.
    f.TipoData = 1;  // by conclusion: open RMAs never listed
    TqrAcompProdutoEmRMA conclusao;
    conclusao.Definir(f, QString(), false);
    const QString c = Texto(conclusao);
    EXPECT_EQ(int(c.count(QStringLiteral("0000000101"))), 0);
    EXPECT_EQ(int(c.count(QStringLiteral("0000000102"))), 1);
}

// Filtros validates as it reads the dialog and throws on the first wrong choice. The dialog stays
// usable after a refusal, so the steps share one instance.
TEST_F(RelatoriosDevolucoesTeste, DialogoDoAcompanhamentoRecusaSemStatus) {
    TFormPtr<TfrmDlgParamRelAcompProdutoEmRMA> d(TForm::Create<TfrmDlgParamRelAcompProdutoEmRMA>());
    d->show();
    EXPECT_EQ(d->lstStatus->item(5)->checkState(), Qt::Unchecked);  // "Cancelado" starts unchecked
    FotografarWidget(*d, QStringLiteral("fmDlgParamRelAcompProdutoEmRMA"));
    for (int i = 0; i < d->lstStatus->count(); ++i) d->lstStatus->item(i)->setCheckState(Qt::Unchecked);
    try {
        (void)d->Filtros();
        // Reached only if Filtros accepted the choice; FAIL ends the test at once. An exception of
        // another type isn't caught here and fails the test as well.
        FAIL() << "aceito";
    } catch (const uAppCore::EValidationError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Selecione pelo menos 1(um) status e tente novamente"));
    }
    for (int i = 0; i < d->lstStatus->count(); ++i) d->lstStatus->item(i)->setCheckState(Qt::Checked);
    EXPECT_EQ(d->TextoStatus(), QStringLiteral("Todos"));
    // The code is validated because its filter is switched on; 999 is not a registered customer.
    d->chkCliente->click();
    d->edtCodCliente->SetText(QStringLiteral("999"));
    try {
        (void)d->Filtros();
        FAIL() << "aceito";
    } catch (const uAppCore::EValidationError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Informe um cliente válido ou desmarque o seu filtro e tente novamente"));
    }
    TFormPtr<TfrmDlgParamRelDevolucoesNoPeriodoPorProduto> p(TForm::Create<TfrmDlgParamRelDevolucoesNoPeriodoPorProduto>());
    p->show();
    FotografarWidget(*p, QStringLiteral("fmDlgParamRelDevolucoesNoPeriodoPorProduto"));
}

// Checks the edges of the period first, then one filter at a time, with the same dates throughout.
TEST_F(RelatoriosDevolucoesTeste, ListagemDeSolicitacoesPorPeriodoECliente) {
    const auto solicitacao = [this](int Id, const char* Empresa, const char* Data, int Cliente, const char* Status) {
        Executar(QStringLiteral("insert into solicitacoes_troca (id, acodempresa, tipo, status, motivo, cliente_id, "
                                "dh_lanc) values (:i, :e, 'T', :s, 'DF', :c, :d)"),
                 {{QStringLiteral("i"), Id},
                  {QStringLiteral("e"), QLatin1String(Empresa)},
                  {QStringLiteral("s"), QLatin1String(Status)},
                  {QStringLiteral("c"), Cliente},
                  {QStringLiteral("d"), QLatin1String(Data)}});
    };
    // The first two sit on the edges: the first minute of the first day and the last minute of the
    // last day both belong to the period, while midnight of 1 January no longer does.
    solicitacao(71, "1", "2026-12-01 00:00", 10, "A");
    solicitacao(72, "1", "2026-12-31 23:59", 11, "B");
    solicitacao(73, "1", "2027-01-01 00:00", 10, "A");  // after the period
    solicitacao(74, "2", "2026-12-10 10:00", 10, "A");  // the branch's
    uRelatoriosDevolucoes::TFiltrosSolicitacoes f;
    f.Inicio = FromQDate(QDate(2026, 12, 1));
    f.Fim = FromQDate(QDate(2026, 12, 31));
    // Builds a new report for each set of filters and returns the request numbers in printed
    // order.
    const auto numeros = [this](const uRelatoriosDevolucoes::TFiltrosSolicitacoes& F) {
        TqrListagemSolicitacaoTroca rel;
        rel.Definir(F);
        const QString t = Texto(rel);
        QStringList l;
        // Requests print with five digits, 71 as 00071, and the ids in the seventies keep the
        // pattern away from other numbers on the page. The boundaries reject longer runs of digits
        // that merely contain it.
        static const QRegularExpression re(QStringLiteral("\\b000(7\\d)\\b"));
        for (auto m = re.globalMatch(t); m.hasNext();) l << m.next().captured(1);
        return l;
    };
    EXPECT_EQ(numeros(f), (QStringList{QStringLiteral("71"), QStringLiteral("72")}));
    f.Cliente = 10;
    EXPECT_EQ(numeros(f), QStringList{QStringLiteral("71")});
    // Zero means no customer filter: request 72, of customer 11, comes back. An empty status list
    // likewise filters nothing, as the first call showed by listing both an "A" and a "B".
    f.Cliente = 0;
    f.Status = {QStringLiteral("B"), QStringLiteral("C")};
    EXPECT_EQ(numeros(f), QStringList{QStringLiteral("72")});
}

// Each return's value once per day, however many items it has; a return
// without credit or RMA shows "-" in both.
TEST_F(RelatoriosDevolucoesTeste, DevolucoesPorDiaComTotaisIguaisAosDaConsulta) {
    // Return 1 has two items on purpose. If the report joined the items, its 429,24 would count
    // twice and the day would show 1.038,39 instead of 429,24 + 179,91 = 609,15.
    Devolucao(1, "1", "2026-12-02 10:00", 10, {{"0010", 2, 199.90, 0}, {"0020", 3, 10.33, 5}});
    Devolucao(2, "1", "2026-12-02 17:30", 11, {{"0010", 1, 199.90, 10}});
    Devolucao(3, "1", "2026-12-09 09:00", 10, {{"0020", 1, 10.33, 0}});
    Devolucao(4, "2", "2026-12-05 09:00", 10, {{"0010", 5, 150.00, 0}});
    // Devolucao leaves the value at 0, and this report adds the header's value, so it is set here
    // to what the items come to: 399,80 + 29,44 = 429,24 for return 1.
    Executar(QStringLiteral("update devolucoes set valor = 429.24 where id = 1"));
    Executar(QStringLiteral("update devolucoes set valor = 179.91 where id = 2"));
    Executar(QStringLiteral("update devolucoes set valor = 10.33 where id = 3"));
    Executar(QStringLiteral("insert into creditos_lanc (id, devolucao_id, valor) values (55, 2, 179.91)"));
    uRelatoriosDevolucoes::TFiltrosDevolucoes f;
    f.Inicio = FromQDate(QDate(2026, 12, 1));
    f.Fim = FromQDate(QDate(2026, 12, 31));
    TqrDevolucoesNoPeriodo rel;
    rel.Definir(f);
    const QString t = Texto(rel);
    QStringList esperado;
    // Sorted by amount, largest first. With these figures that puts 2 December before 9 December,
    // the order expected on paper; other amounts could need another sort.
    for (const auto& l : Consultar(QStringLiteral("select sum(valor) from devolucoes where acodempresa = '1' and "
                                                  "dh_emissao between '2026-12-01' and '2026-12-31 23:59:59.999' "
                                                  "group by cast(dh_emissao as date) order by 1 desc")))
        esperado << Dinheiro(l[0]);
    EXPECT_EQ(esperado, (QStringList{QStringLiteral("609,15"), QStringLiteral("10,33")}));
    EXPECT_EQ(Valores(t, QStringLiteral("Total do Dia:")), (QStringList{QStringLiteral("609,15"), QStringLiteral("10,33")}))
        << t.toStdString();
    EXPECT_EQ(Valores(t, QStringLiteral("Total Geral:")), QStringList{QStringLiteral("619,48")});
    // The whole row of return 1 is matched, so the two dashes are known to be its own credit and
    // RMA columns. Return 2 has credit 55, which must appear with nine digits.
    const QRegularExpression semCredito(QStringLiteral("000000001\\s+000010-MARIA DA SILVA\\s+01-PRODUTO COM DEFEITO\\s+-\\s+-"));
    EXPECT_TRUE(semCredito.match(t).hasMatch()) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("000000055")));
    // The other company's return kept the value 0 and wouldn't alter a total, so its absence is
    // judged by its number.
    EXPECT_FALSE(t.contains(QStringLiteral("000000004")));
}

// The summary by reason: each reason's returns of the company and the
// period, largest first, with its share of the total and the running total
// the Pareto line draws; a cancelled return, another company's and one
// outside the period stay out.
TEST_F(RelatoriosDevolucoesTeste, ResumoPorMotivoOrdenaComParticipacaoEPareto) {
    // Reasons 2 and 3 join the one from the fixture, so there are enough to rank.
    Executar(QStringLiteral("insert into motivos_devolucoes (id, codigo, descricao) values (2, '02', 'DESISTENCIA')"));
    Executar(QStringLiteral("insert into motivos_devolucoes (id, codigo, descricao) values (3, '03', 'TAMANHO ERRADO')"));
    // What counts is 100 + 50 for reason 1, 30 for reason 2 and 20 for reason 3, 200 in total. The
    // rows to be left out carry larger values (500, 999, 777), so letting one in would change the
    // ranking as well as the sums. Status "A" counts just as "B" does.
    const struct {
        int Id;
        const char* Empresa;
        const char* Data;
        int Motivo;
        const char* Status;
        double Valor;
    } devolucoes[] = {
        {1, "1", "2026-11-03 10:00", 1, "B", 100}, {2, "1", "2026-11-20 10:00", 1, "A", 50},
        {3, "1", "2026-11-21 10:00", 3, "B", 20},  {4, "1", "2026-11-22 10:00", 2, "B", 30},
        {5, "1", "2026-11-23 10:00", 3, "C", 500}, {6, "2", "2026-11-23 10:00", 2, "B", 999},
        {7, "1", "2026-12-01 10:00", 3, "B", 777},
    };
    for (const auto& d : devolucoes)
        Executar(QStringLiteral("insert into devolucoes (id, acodempresa, numero, dh_emissao, cliente_id, motivo_id, "
                                "status, valor) values (:i, :e, :i, :d, 1, :m, :s, :v)"),
                 {{QStringLiteral("i"), d.Id},
                  {QStringLiteral("e"), QLatin1String(d.Empresa)},
                  {QStringLiteral("d"), QLatin1String(d.Data)},
                  {QStringLiteral("m"), d.Motivo},
                  {QStringLiteral("s"), QLatin1String(d.Status)},
                  {QStringLiteral("v"), d.Valor}});
    const auto novembro = std::make_shared<TPeriodo>(QVariant::fromValue(TDateTime(EncodeDate(2026, 11, 1))),
                                                     QVariant::fromValue(TDateTime(EncodeDate(2026, 11, 30))));
    // Here the prepared report is examined instead of the PDF's text, which gives access to the
    // bands and to the chart's data. The callback does the printing, and a single report must come
    // out of it before p[0] is used.
    const QList<QdRelatorios::TPrevisto> p = QdRelatorios::Previstos(
        FPasta.Caminho(), QStringLiteral("repResumoDevolucoesPorMotivo"),
        [&] { TqrResumoDevolucoesPorMotivo::Imprimir(novembro, QVariant()); });
    ASSERT_EQ(p.size(), 1);
    // Each row reads code, description, number of returns, value, position and share: 150 of 200
    // is 75,0, 30 is 15,0 and 20 is 10,0. Reason 2 comes before reason 3 by value, although reason
    // 3 was inserted first.
    EXPECT_EQ(QdRelatorios::Bandas(p[0].Preparado, QStringLiteral("qrbDetail")),
              QStringList({"01|PRODUTO COM DEFEITO|2|150,00|1|75,0", "02|DESISTENCIA|1|30,00|2|15,0",
                           "03|TAMANHO ERRADO|1|20,00|3|10,0"}));
    const QStringList total = QdRelatorios::Bandas(p[0].Preparado, QStringLiteral("qrbSummary"));
    ASSERT_EQ(total.size(), 1);
    // Compares only the start of the band, the count of 4 and the 200,00; whatever else the band
    // holds is left open.
    EXPECT_TRUE(total[0].startsWith(QStringLiteral("Total:|4|200,00"))) << total[0].toStdString();
    const TChartDescription* g = QdRelatorios::GraficoDe(p[0].Preparado);
    ASSERT_NE(g, nullptr);
    // The first series repeats the values in the order of the rows. The second adds them up in
    // money, not in percent: 150, then 180, then 200, so its last point equals the report's total.
    EXPECT_EQ(QdRelatorios::Valores(g->Series[0]), QList<double>({150, 30, 20}));
    EXPECT_EQ(QdRelatorios::Valores(g->Series[1]), QList<double>({150, 180, 200}));
}

// The follow-up filters by the supplier of the RMA's product, which its
// dialog checks exists, and names it in the heading.
TEST_F(RelatoriosDevolucoesTeste, AcompanhamentoFiltraPeloFornecedorDoProduto) {
    // Two RMAs alike except for number and product let the supplier alone decide which is listed.
    Executar(QStringLiteral("insert into rma_motivos (id, acodempresa, codigo, descricao) values (1, '1', 7, 'GARANTIA')"));
    Executar(QStringLiteral("insert into fornecedor (acodfornecedor, arazaosocial) values (77, 'FERRAMENTAS TUPA LTDA')"));
    // Applies to code 0010 in both companies. Product 0020 isn't given this supplier, so RMA 202
    // must be filtered out.
    Executar(QStringLiteral("update produtos set icodforn = 77 where acodproduto = '0010'"));
    for (const auto& [id, produto] : {std::pair{201, "0010"}, std::pair{202, "0020"}})
        Executar(QStringLiteral("insert into rma (id, numero, acodempresa, status, finalidade, acodproduto, cliente_id, "
                                "motivo_id, dh_abertura) values (:i, :i, '1', '1', '2', :p, 10, 1, "
                                "cast(:hoje as date))"),
                 {{QStringLiteral("i"), id},
                  {QStringLiteral("p"), QLatin1String(produto)},
                  {QStringLiteral("hoje"), ToQDateTime(Date())}});

    TFormPtr<TfrmDlgParamRelAcompProdutoEmRMA> d(TForm::Create<TfrmDlgParamRelAcompProdutoEmRMA>());
    d->show();
    d->chkFornecedor->click();
    // An unregistered supplier must be refused instead of giving an empty report, which could be
    // taken for "no RMAs".
    d->edtCodFornecedor->SetText(QStringLiteral("999"));
    try {
        (void)d->Filtros();
        FAIL() << "aceito";
    } catch (const uAppCore::EValidationError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Informe um fornecedor válido ou desmarque o seu filtro e tente novamente"));
    }
    d->edtCodFornecedor->SetText(QStringLiteral("77"));
    // The filters come from the dialog itself, so the test covers the way from the typed code to
    // the report's query. The statuses it starts with include "1", that of both RMAs.
    uRelatoriosDevolucoes::TFiltrosAcompanhamento f = d->Filtros();
    EXPECT_EQ(f.Fornecedor, 77);
    // The period is set here so that the result doesn't depend on the dates the dialog proposes;
    // both RMAs were opened today.
    f.Inicio = Date() - 1;
    f.Fim = Date();
    TqrAcompProdutoEmRMA rel;
    rel.Definir(f, QString(), false);
    const QString t = Texto(rel);
    EXPECT_EQ(int(t.count(QStringLiteral("0000000201"))), 1) << t.toStdString();
    EXPECT_EQ(int(t.count(QStringLiteral("0000000202"))), 0);
    EXPECT_TRUE(t.contains(QStringLiteral("Fornecedor: 000077-FERRAMENTAS TUPA LTDA"))) << t.toStdString();
}
