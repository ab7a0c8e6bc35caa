// The register closing reports on a small session worked out by hand: the
// closing for conference as text (its sections split by payment form), and
// the period report whose accumulators must equal what the session's
// movements give when summed directly.
#include "../../qd_telas_base/tests/BancoTelas.h"

#include <Math.h>
#include <QuickRpt.h>
#include <QdTesting.h>
#include <Forms.h>
#include <fmDlgParamRelMovCaixaPDVs.h>
#include <frPeriodo.h>
#include <repFechamentoCaixa.h>
#include <repFechamentoCaixaSintetico.h>
#include <repMovimentacaoCaixaNoPeriodo.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace tst_repFechamentoCaixa_impl {

class TFechamentoCaixaTest : public TBancoTelas {
protected:
    TFechamentoCaixaTest() {
        NovoUsuario(7, QStringLiteral("MARIA"));
        const char* sql[] = {
            "insert into formas_pgto (id, codigo, descricao, flags) values (1, '00', 'DINHEIRO', 0)",
            "insert into formas_pgto (id, codigo, descricao, flags) values (2, '01', 'CHEQUE', 0)",
            "insert into formas_pgto (id, codigo, descricao, flags) values (3, '03', 'DUPLICATA', 0)",
            "insert into formas_pgto (id, codigo, descricao, flags) values (5, '10', 'CARTAO CREDITO', 16)",
            "insert into formas_pgto (id, codigo, descricao, flags) values (7, '17', 'PIX', 129)",
            "insert into formas_pgto (id, codigo, descricao, flags) values (8, '93', 'TROCO', 0)",
            "insert into formas_pgto (id, codigo, descricao, flags) values (9, '97', 'VALE CREDITO', 2)",
            "insert into formas_pgto (id, codigo, descricao, flags) values (10, '50', 'INTERNA', 2)",
            "insert into cliente (acodcliente, anome, acodempresa, nnumero, nnumero2) values (55, 'JOSE DA SILVA', '1', 0, 0)",
            "insert into vendedores (acodvendedor, anome) values (3, 'ANA VENDAS')",
            "insert into fornecedor (acodfornecedor, arazaosocial) values (66, 'DISTRIBUIDORA SUL')",
            "insert into contaspagar (id, fornecedor_id, acodempresa, documento) values (801, 66, '1', 'NF-77')",
            "insert into pedidos (id, numero, tipo, status, acodempresa) values (7001, 123, 'V', 'F', '1')",
            "insert into pedidos (id, numero, tipo, status, acodempresa, valorpedido, cliente_id, nomecliente, "
            "vendedor_id, dataemissao) values (7002, 456, 'P', 'C', '1', 60, 55, 'JOSE DA SILVA', 3, "
            "'2026-12-10 10:00')",
            "insert into notas (id, acodempresa, tipo, documento, astatus, valor_contabil, dvenda, acodcliente, "
            "anomecliente, acodvendedor, pedido_id) values (9001, '1', 'S', 1234, 'E', 150, '2026-12-10 09:00', 55, "
            "'JOSE DA SILVA', 3, 7001)",
            "insert into notas (id, acodempresa, tipo, documento, astatus, valor_contabil, dvenda) "
            "values (9002, '1', 'S', 1235, 'C', 80, '2026-12-10 09:30')",
            "insert into entregas (id, numero, status) values (501, 45, 'F')",
            "insert into caixa (pk_id, id, acodempresa, status, data, dh_abertura, datahora_fechamento, cod_operador) "
            "values (412, 3, '1', 0, '2026-12-10', '2026-12-10 07:55', '2026-12-10 18:10', 7)",
            "insert into caixa (pk_id, id, acodempresa, status, data, dh_abertura, cod_operador) "
            "values (413, 3, '1', 1, '2026-12-11', '2026-12-11 08:00', 7)",
            "insert into caixa_sessao_rec (id, numero, cliente_id, dh_pgto, vr_pago) "
            "values (301, 42, 55, '2026-12-10 11:00', 230)",
            "insert into caixa_sessao_pag (id, numero, contas_pagar_id, dh_pgto, vr_pago) "
            "values (401, 7, 801, '2026-12-10 11:30', 90)",
            "insert into caixa_sessao_pag (id, numero, dh_pgto, vr_pago) values (402, 8, '2026-12-10 11:40', 15)",
            "insert into adiantamentos (id, numero, cliente_id) values (601, 3, 55)",
            "insert into adiantamentos_pgtos (id, adiantamento_id, pgto_id, valor, nsu, num_aut, qtd_parc, pos_id) "
            "values (1, 601, '10', 40, 'NSU3', 'AUT3', 2, 1)",
            "insert into ressarcimentos (id, numero, cliente_id, observacoes, acodempresa) "
            "values (701, 5, 55, 'TROCA DE PRODUTO', '1')",
            "insert into pos (id, nome, serial) values (1, 'BALCAO', 'POS-77')",
            "insert into notas_pgtos (id, nota_id, pgto_id, valor, nsu, num_aut, qtd_parc, pos_id) "
            "values (1, 9001, '10', 50, 'NSU1', 'AUT1', 1, 1)",
            "insert into notas_pgtos (id, nota_id, pgto_id, valor) values (2, 9001, '00', 80)",
            "insert into caixa_sessao_rec_pgtos (id, recebimento_id, cod_fp, valor) values (1, 301, '03', 200)",
            "insert into caixa_fp (caixa_id, sessao_id, pagamento, valor_em_cx) values (3, 412, '00', 230)",
            "insert into caixa_fp (caixa_id, sessao_id, pagamento, valor_em_cx) values (3, 412, '10', 90)",
            "insert into caixa_fp (caixa_id, sessao_id, pagamento, valor_em_cx) values (3, 412, '93', 5)",
            "insert into caixa_fp (caixa_id, sessao_id, pagamento, valor_em_cx) values (3, 412, '50', 10)",
            "insert into caixa_fp (caixa_id, sessao_id, pagamento, valor_em_cx) values (3, 412, '97', 7)",
            "insert into caixa_fp (caixa_id, sessao_id, pagamento, valor_em_cx) values (3, 413, '00', 33)",
        };
        for (const char* s : sql) Executar(QString::fromUtf8(s));
        // Session 412: the sale with an order in cash and by card with its
        // change (and a "93" line the sections leave out), the cancelled sale
        // ("61": the document's value), an order paid by PIX and partly
        // cancelled ("60": the movement's value), a receipt, a payment and the
        // reversal of another, the supplies, a withdrawal, an expense, an
        // advance by card and a refund.
        const struct {
            int Id, Sessao;
            const char *Empresa, *Hora, *Pagamento, *Descricao;
            double Valor;
            const char *Operacao, *CodOp;
            const char* Coluna;  // the document the movement belongs to
            int Documento, Entrega;
        } movimentos[] = {
            {1, 412, "1", "08:00:00", "00", "ABERTURA", 100, "E", "01", "despesa_id", 0, 0},
            {2, 412, "1", "09:00:00", "00", "VENDA 1234", 100, "E", "10", "nota_id", 9001, 501},
            {3, 412, "1", "09:00:00", "10", "VENDA 1234", 50, "E", "10", "nota_id", 9001, 501},
            {4, 412, "1", "09:01:00", "00", "TROCO 1234", 20, "S", "11", "nota_id", 9001, 501},
            {5, 412, "1", "09:02:00", "93", "ARREDONDAMENTO", 5, "E", "10", "nota_id", 9001, 501},
            {6, 412, "1", "09:30:00", "01", "VENDA 1235", 80, "E", "10", "nota_id", 9002, 0},
            {7, 412, "1", "09:35:00", "01", "CANCELAMENTO 1235", 80, "S", "61", "nota_id", 9002, 0},
            {8, 412, "1", "10:00:00", "17", "PEDIDO 456", 60, "E", "10", "pedido_id", 7002, 0},
            {9, 412, "1", "10:05:00", "17", "CANC. PARCIAL PEDIDO 456", 25, "S", "60", "pedido_id", 7002, 0},
            {10, 412, "1", "11:00:00", "03", "RECEBIMENTO 42", 200, "E", "40", "recebimento_id", 301, 0},
            {11, 412, "1", "11:00:00", "17", "RECEBIMENTO 42", 30, "E", "40", "recebimento_id", 301, 0},
            {12, 412, "1", "11:30:00", "00", "PAGAMENTO 7", 90, "S", "81", "pagamento_id", 401, 0},
            {13, 412, "1", "11:40:00", "00", "ESTORNO PAGAMENTO 8", 15, "E", "81", "pagamento_id", 402, 0},
            {14, 412, "1", "12:00:00", "00", "REFORCO", 50, "E", "49", "despesa_id", 0, 0},
            {15, 412, "1", "13:00:00", "00", "SANGRIA", 70, "S", "50", "despesa_id", 0, 0},
            {16, 412, "1", "14:00:00", "00", "DESPESA CAFE", 25, "S", "82", "despesa_id", 0, 0},
            {17, 412, "1", "15:00:00", "10", "ADIANTAMENTO 3", 40, "E", "20", "adiantamento_id", 601, 0},
            {18, 412, "1", "16:00:00", "00", "RESSARCIMENTO 5", 12, "S", "70", "ressarcimento_id", 701, 0},
            // The next day's session and the branch's register under the same numbers.
            {19, 413, "1", "08:00:00", "00", "ABERTURA", 33, "E", "01", "despesa_id", 0, 0},
            {20, 412, "2", "08:00:00", "00", "ABERTURA FILIAL", 888, "E", "01", "despesa_id", 0, 0},
        };
        for (const auto& m : movimentos)
            Executar(QStringLiteral("insert into movcaixa (id, acodempresa, cxid, sessao_id, datacaixa, hora, pagamento, "
                                    "descricao, nvalorrecebido, operacao, cod_op, entrega_id, %1) values (:i, :e, 3, :s, "
                                    ":d, :h, :p, :ds, :v, :o, :c, :en, :doc)")
                         .arg(QLatin1String(m.Coluna)),
                     {{QStringLiteral("i"), m.Id},
                      {QStringLiteral("e"), QLatin1String(m.Empresa)},
                      {QStringLiteral("s"), m.Sessao},
                      {QStringLiteral("d"), m.Sessao == 412 ? QDate(2026, 12, 10) : QDate(2026, 12, 11)},
                      {QStringLiteral("h"), QTime::fromString(QLatin1String(m.Hora))},
                      {QStringLiteral("p"), QLatin1String(m.Pagamento)},
                      {QStringLiteral("ds"), QLatin1String(m.Descricao)},
                      {QStringLiteral("v"), m.Valor},
                      {QStringLiteral("o"), QLatin1String(m.Operacao)},
                      {QStringLiteral("c"), QLatin1String(m.CodOp)},
                      {QStringLiteral("en"), m.Entrega ? QVariant(m.Entrega) : QVariant()},
                      {QStringLiteral("doc"), m.Documento ? QVariant(m.Documento) : QVariant()}});
    }

    // The printed text from the title on, without the page footer, spaces
    // between words kept as one.
    QString Texto(TQuickRep& Relatorio, const QString& Nome) {
        const QString pdf = FPastaPdf.Arquivo(Nome + QStringLiteral(".pdf"));
        const TQRPreparedReport p = Relatorio.Prepare();
        p.ExportToPdf(pdf);
        if (const QString fotos = qEnvironmentVariable("QD_FOTOS"); !fotos.isEmpty())
            for (int i = 0; i < p.PageCount(); ++i)
                p.ExportToPng(QDir(fotos).filePath(QStringLiteral("%1_%2.png").arg(Nome).arg(i + 1)), i, 96);
        // Each page's header runs down to the title; its footer starts at the
        // maker's notice.
        QStringList linhas;
        bool dentro = false;
        for (const QString& l : QdTeste::TextoDoPdf(pdf).split(u'\n')) {
            if (l.contains(QStringLiteral("RELATÓRIO DE FECHAMENTO"))) {
                dentro = true;
                if (!linhas.isEmpty()) continue;
            }
            if (l.contains(QStringLiteral("©")) || l.contains(QStringLiteral("Página:"))) dentro = false;
            if (!dentro || l.trimmed().isEmpty()) continue;
            linhas << l.simplified();
        }
        return linhas.join(u'\n');
    }
    QVariant Soma(const QString& Sql) { return Consultar(Sql).value(0).value(0); }

    QdTeste::TPastaTemporaria FPastaPdf;
};

}  // namespace tst_repFechamentoCaixa_impl

using namespace tst_repFechamentoCaixa_impl;

// The whole closing for conference with its detail lines.
TEST_F(TFechamentoCaixaTest, ClosingForConferenceMatchesTheWorkedOutText) {
    TqrFechamentoCaixa r;
    r.Caixa = 3;
    r.Sessao = 412;
    r.SetExibirDetalhes(true);
    const QString texto = Texto(r, QStringLiteral("fechamento_caixa"));
    EXPECT_TRUE(QdTeste::ConfereGolden(QStringLiteral("FechamentoCaixa.txt"), texto.toUtf8()));
    // What the worked-out session must show whatever the layout.
    const char* linhas[] = {
        // cash 100 - 20, card 50, the "93" line left out; the order's number in ten digits
        "1234 150,00 DAV0000000123 80,00 - - - 50,00 - - 130,00 - -",
        // the cancelled sale: no order, its whole value cancelled
        "1235 80,00 0000000000 - - - - - - - - 80,00 -",
        // a reversal of a payment is money coming back: negative
        "000000008 15,00 -15,00 - - - - - - -15,00 -",
        "000000007 90,00 NF-77 90,00 - - - - - - 90,00 -",
        "Fornecedor: 000066 DISTRIBUIDORA SUL",
        // the "93" form of the drawer is in the summary, the flag-2 form out, "97" kept
        "93 TROCO 5,00", "97 VALE CREDITO 7,00", "Total 332,00"};
    for (const char* l : linhas) EXPECT_TRUE(texto.contains(QString::fromUtf8(l))) << l << '\n' << texto.toStdString();
    for (const char* fora : {"888,00", "33,00", "INTERNA"}) EXPECT_FALSE(texto.contains(QLatin1String(fora))) << fora;
}

// Without details only the orders keep their detail line.
TEST_F(TFechamentoCaixaTest, WithoutDetailsOnlyTheOrdersKeepTheirLine) {
    TqrFechamentoCaixa r;
    r.Caixa = 3;
    r.Sessao = 412;
    const QString texto = Texto(r, QStringLiteral("fechamento_caixa_sem_detalhes"));
    EXPECT_FALSE(texto.contains(QStringLiteral("Fornecedor:")));
    EXPECT_FALSE(texto.contains(QStringLiteral("Vend: ANA VENDAS Finalizada")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Data/Hora: 10/12/2026 10:00:00 Vend: ANA VENDAS Cliente: 000055")));
}

// A session that does not exist prints the header and the empty summary.
TEST_F(TFechamentoCaixaTest, UnknownSessionPrintsTheHeaderOnly) {
    TqrFechamentoCaixa r;
    r.Caixa = 3;
    r.Sessao = 999;
    const QString texto = Texto(r, QStringLiteral("fechamento_caixa_vazio"));
    EXPECT_FALSE(texto.contains(QStringLiteral("Vendas")));
    EXPECT_FALSE(texto.contains(QStringLiteral("Resumo por Forma")));
}

// Over the period each accumulator equals the movements summed directly,
// and the sections of each session print under it.
TEST_F(TFechamentoCaixaTest, PeriodTotalsEqualTheSessionsMovements) {
    TqrMovimentacaoCaixaNoPeriodo r;
    r.Estacao = 3;
    r.Periodo = std::make_shared<TPeriodo>(QVariant::fromValue(TDateTime(EncodeDate(2026, 12, 1))),
                                           QVariant::fromValue(TDateTime(EncodeDate(2026, 12, 31))));
    const QString texto = Texto(r, QStringLiteral("fechamento_caixa_periodo"));
    const QString base = QStringLiteral(
        "select cast(coalesce(sum(iif(m.operacao = '%1', m.nvalorrecebido, -m.nvalorrecebido)), 0) as double precision) "
        "from movcaixa m where m.cxid = 3 and m.acodempresa = '1' and m.datacaixa between '2026-12-01' and "
        "'2026-12-31' and %2");
    const QStringList linhas = r.Totalizadores();
    ASSERT_FALSE(linhas.isEmpty()) << texto.toStdString();
    const auto moeda = [](const QVariant& V) { return FormatFloat(QStringLiteral("#,##0.00"), V.toDouble()); };
    // "   Totais" follows each section's caption line in the order sales, orders, receipts, payments.
    QStringList totais;
    for (const QString& l : linhas)
        if (l.startsWith(QStringLiteral("   Totais"))) totais << l;
    ASSERT_EQ(totais.size(), 4);
    const struct {
        int Linha, Coluna;
        QString Sql;
    } casos[] = {
        {0, 8, base.arg(QStringLiteral("E"), QStringLiteral("m.nota_id is not null and m.pagamento <> '93'"))},
        {0, 1, base.arg(QStringLiteral("E"), QStringLiteral("m.nota_id is not null and m.pagamento in ('00','92')"))},
        {1, 8, base.arg(QStringLiteral("E"), QStringLiteral("m.pedido_id is not null and m.nota_id is null"))},
        {2, 8, base.arg(QStringLiteral("E"), QStringLiteral("m.recebimento_id is not null"))},
        {3, 8, base.arg(QStringLiteral("S"), QStringLiteral("m.pagamento_id is not null"))},
        {3, 1, base.arg(QStringLiteral("S"), QStringLiteral("m.pagamento_id is not null and m.pagamento = '00'"))},
    };
    for (const auto& c : casos) {
        const QString esperado = moeda(Soma(c.Sql));
        EXPECT_NE(esperado, QStringLiteral("0,00")) << c.Sql.toStdString();
        EXPECT_EQ(totais[c.Linha].mid(22).split(u' ', Qt::SkipEmptyParts).value(c.Coluna), esperado) << c.Sql.toStdString();
    }
    // Supplies of both sessions; the other company's opening never enters.
    EXPECT_TRUE(linhas.join(u'\n').contains(QRegularExpression(QStringLiteral("   Suprimentos\\s+183,00"))))
        << linhas.join(u'\n').toStdString();
    // Cash held 263 against sales 80, orders 0, receipts 0, supplies 183,
    // cash advances 0, withdrawals 70, cash expenses 25, cash refunds 12:
    // 263 - (80 + 183 - 70 - 12 - 25) = 107.
    EXPECT_TRUE(linhas.join(u'\n').contains(QRegularExpression(QStringLiteral("^00\\s+DINHEIRO\\s+263,00 .* 107,00$"),
                                                               QRegularExpression::MultilineOption)))
        << linhas.join(u'\n').toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Data do Caixa: 11/12/2026")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Caixa: 003")));
}

// Station 0 and a missing period are refused before anything is built, as
// is the synthetic closing of a session the register never had.
TEST_F(TFechamentoCaixaTest, ReportsRefuseWhatIsMissing) {
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>([] { TqrFechamentoCaixaSintetico::Visualizar(3, 999); },
                                                           QString::fromUtf8("Sessão não encontrada")));
    const IPeriodoPtr periodo = std::make_shared<TPeriodo>(QVariant::fromValue(TDateTime(EncodeDate(2026, 12, 1))),
                                                           QVariant::fromValue(TDateTime(EncodeDate(2026, 12, 31))));
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { TqrMovimentacaoCaixaNoPeriodo::Visualizar(0, periodo, false); },
        QString::fromUtf8("Informe uma estação e tente novamente")));
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { TqrMovimentacaoCaixaNoPeriodo::Visualizar(3, nullptr, false); },
        QString::fromUtf8("Nenhum período foi informado! Verifique e tente novamente")));
}

// The day moves by the arrow and page keys, whole days whatever part of the
// date the cursor is on; the sessions follow the station and the day left,
// the alert shows while there is none; the details go with the conference.
TEST_F(TFechamentoCaixaTest, SessionDialogFollowsStationAndDay) {
    Executar(QStringLiteral("insert into estacoes (id, acodempresa, nome_desc) values (3, '1', 'CAIXA 03')"));
    std::unique_ptr<TfrmDlgParamRelMovCaixaPDVs> d(TForm::Create<TfrmDlgParamRelMovCaixaPDVs>(nullptr));
    d->edtData->setDate(QDate(2026, 12, 1));
    const struct {
        Qt::Key Tecla;
        QDate Data;
    } teclas[] = {{Qt::Key_PageUp, QDate(2026, 12, 11)},
                  {Qt::Key_Down, QDate(2026, 12, 10)},
                  {Qt::Key_PageDown, QDate(2026, 11, 30)},
                  {Qt::Key_Up, QDate(2026, 12, 1)}};
    for (const auto& t : teclas) {
        QTest::keyClick(d->edtData, t.Tecla);
        EXPECT_EQ(d->edtData->date(), t.Data);
    }
    d->dlcbEstacao->setCurrentIndex(d->dlcbEstacao->findData(3));
    EXPECT_EQ(d->cboSessoes->count(), 0);
    EXPECT_TRUE(d->lblAlerta->isVisibleTo(d.get()));
    QTest::keyClick(d->edtData, Qt::Key_PageUp);
    QTest::keyClick(d->edtData, Qt::Key_Down);
    EXPECT_EQ(d->cboSessoes->count(), 0);  // not until the day is left
    emit d->edtData->editingFinished();
    EXPECT_EQ(d->cboSessoes->currentText(), QStringLiteral("412"));
    EXPECT_EQ(d->cboSessoes->count(), 1);
    EXPECT_FALSE(d->lblAlerta->isVisibleTo(d.get()));
    EXPECT_FALSE(d->chkExibirDetalhes->isVisibleTo(d.get()));
    d->rgTipoRel[2]->setChecked(true);
    EXPECT_TRUE(d->chkExibirDetalhes->isVisibleTo(d.get()));
    d->rgTipoRel[1]->setChecked(true);
    EXPECT_FALSE(d->chkExibirDetalhes->isVisibleTo(d.get()));
}
