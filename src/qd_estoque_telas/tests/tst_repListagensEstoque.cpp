// The stock listings over fixture notes and requisitions: what counts as
// consumption, the fiscal statement's balances and colours, and the stock
// card's running balances, each also read back from its PDF.
#include "../../qd_estoque/tests/BancoInventario.h"

#include <Currency.h>
#include <DateUtils.h>
#include <QRPrntr.h>
#include <QuickRpt.h>
#include <repDemonstFiscalEstoque.h>
#include <repFichaKardex.h>
#include <repListagemConsumoEstoque.h>

#include <QRegularExpression>

namespace {

class TListagensEstoqueTest : public TBancoInventario {
protected:
    TListagensEstoqueTest() {
        const char* const tipos[] = {"01", "02", "03", "04", "05", "06", "07", "08", "09"};
        for (int i = 0; i < 9; ++i)
            Executar(QStringLiteral("insert into tipos_nota (id, atipo, adescricao) values (:i, :t, :t)"),
                     {{QStringLiteral("i"), i + 1}, {QStringLiteral("t"), QLatin1String(tipos[i])}});
        NovoProduto(QStringLiteral("0001"), {{QStringLiteral("adescricao"), QStringLiteral("LIXA GRAO 220")},
                                             {QStringLiteral("areferencia"), QStringLiteral("LX220")},
                                             {QStringLiteral("aunidade"), QStringLiteral("UN")}});
        NovoProduto(QStringLiteral("0002"), {{QStringLiteral("adescricao"), QStringLiteral("ROLO DE LA")},
                                             {QStringLiteral("aunidade"), QStringLiteral("UN")}});
        NovoProduto(QStringLiteral("0001"), {{QStringLiteral("acodempresa"), QStringLiteral("2")}});
    }

    struct TLinha {
        const char* Produto;
        double Qtde;
        double VrLiq = 0;
        double Fator = 1;
        const char* Cfop = "5102";
        const char* Status = "E";
        double PrecoCusto = 0;
    };
    // A note of type Tipo ("01"…), direction 'E' or 'S', state Status, at
    // Quando (launch and entry), with its lines.
    int NovaNota(const char* Tipo, const char* Direcao, const char* Status, TDateTime Quando,
                 std::initializer_list<TLinha> Linhas, const char* Empresa = "1") {
        const int id = ++FUltimaNota;
        Executar(QStringLiteral("insert into notas (id, acodempresa, tipo, tipo_nota_id, astatus, dvenda, dentsaid, "
                                "documento) values (:id, :e, :d, :t, :s, :q, :q, :id)"),
                 {{QStringLiteral("id"), id},
                  {QStringLiteral("e"), QLatin1String(Empresa)},
                  {QStringLiteral("d"), QLatin1String(Direcao)},
                  {QStringLiteral("t"), QString::fromLatin1(Tipo).toInt()},
                  {QStringLiteral("s"), QLatin1String(Status)},
                  {QStringLiteral("q"), QVariant::fromValue(Quando)}});
        for (const TLinha& l : Linhas)
            Executar(QStringLiteral("insert into notas_items (id, nota_id, acodempresa, acodproduto, nqtde, nunid_trans, "
                                    "vr_liq, cfop, astatus, cst, nprecocusto, aunidade) values (:id, :n, :e, :p, :q, "
                                    ":f, :v, :c, :s, '000', :pc, 'UN')"),
                     {{QStringLiteral("id"), ++FUltimoItem},
                      {QStringLiteral("n"), id},
                      {QStringLiteral("e"), QLatin1String(Empresa)},
                      {QStringLiteral("p"), QLatin1String(l.Produto)},
                      {QStringLiteral("q"), l.Qtde},
                      {QStringLiteral("f"), l.Fator},
                      {QStringLiteral("v"), l.VrLiq},
                      {QStringLiteral("c"), QLatin1String(l.Cfop)},
                      {QStringLiteral("s"), QLatin1String(l.Status)},
                      {QStringLiteral("pc"), l.PrecoCusto}});
        return id;
    }
    // A requisition in Status attended at Atendida (none: Null), one line.
    void NovaRequisicao(const char* Status, const QVariant& Atendida, const char* Produto, double Qtde) {
        const int id = ++FUltimaRequisicao;
        Executar(QStringLiteral("insert into requisicoes (id, acodempresa, tipo, status, dh_lanc, dh_atend) "
                                "values (:id, '1', '0', :s, '2026-12-01 08:00', :a)"),
                 {{QStringLiteral("id"), id}, {QStringLiteral("s"), QLatin1String(Status)}, {QStringLiteral("a"), Atendida}});
        Executar(QStringLiteral("insert into requisicoes_items (requisicao_id, item_id, acodproduto, qtde) "
                                "values (:id, 1, :p, :q)"),
                 {{QStringLiteral("id"), id}, {QStringLiteral("p"), QLatin1String(Produto)}, {QStringLiteral("q"), Qtde}});
    }
    static TDateTime Dia(int Ano, int Mes, int DiaMes, int Hora = 10) {
        return EncodeDateTime(Ano, Mes, DiaMes, Hora, 0, 0, 0);
    }
    static IPeriodoPtr Periodo(TDateTime Ini, TDateTime Fim) {
        return std::make_shared<TPeriodo>(QVariant::fromValue(Ini), QVariant::fromValue(Fim));
    }
    QString Pdf(TQuickRep& Relatorio) {
        const QString pdf = Pasta.Arquivo(QStringLiteral("listagem.pdf"));
        Relatorio.ExportToPdf(pdf);
        return QdTeste::TextoDoPdf(pdf).replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    }
    // The texts of each detail band, joined, with the colour of its first text.
    static QStringList Detalhes(TQuickRep& Relatorio) {
        QStringList linhas;
        for (const TQRPreparedPage& pagina : Relatorio.Prepare().Pages)
            for (const TQRBandInstance& b : pagina.Bands) {
                if (b.Name != QLatin1String("qrbDetail")) continue;
                QStringList textos;
                QString cor;
                for (const TQRPrimitive& i : b.Items)
                    if (i.Kind == TQRPrimitiveKind::Text && !i.Text.isEmpty()) {
                        textos << i.Text;
                        if (cor.isEmpty()) cor = i.Color.name();
                    }
                linhas << textos.join(u' ') + u' ' + cor;
            }
        return linhas;
    }

    int FUltimaNota = 0, FUltimoItem = 0, FUltimaRequisicao = 0;
};

// Only regular sales and transfers out launched in the period, and the
// requisitions attended in it, count; another company's, a cancelled note, a
// requisition attended after the period or never attended do not.
TEST_F(TListagensEstoqueTest, ConsumoSomaVendasTransferenciasERequisicoesDoPeriodo) {
    NovaNota("01", "S", "E", Dia(2026, 12, 2), {{"0001", 3}});
    NovaNota("05", "S", "E", Dia(2026, 12, 3), {{"0001", 2}});
    NovaNota("01", "S", "C", Dia(2026, 12, 3), {{"0001", 50}});
    NovaNota("01", "S", "E", Dia(2026, 11, 30, 23), {{"0001", 70}});
    NovaNota("02", "E", "E", Dia(2026, 12, 3), {{"0001", 90}});
    NovaNota("01", "S", "E", Dia(2026, 12, 3), {{"0001", 80}}, "2");
    NovaRequisicao("B", QVariant::fromValue(Dia(2026, 12, 10, 23)), "0001", 4);
    NovaRequisicao("B", QVariant::fromValue(Dia(2027, 1, 2)), "0001", 60);
    NovaRequisicao("A", QVariant(), "0001", 40);
    NovaRequisicao("B", QVariant::fromValue(Dia(2026, 12, 5)), "0002", 1);

    TqrListagemConsumoEstoque listagem;
    listagem.DefinirPeriodo(*Periodo(Dia(2026, 12, 1, 0), Dia(2026, 12, 10, 0)));
    EXPECT_EQ(Detalhes(listagem), (QStringList{QStringLiteral("0001 LX220 LIXA GRAO 220 UN - 3 2 4 9 #000000"),
                                               QStringLiteral("0002 ROLO DE LA UN - - - 1 1 #000000")}));
    const QString texto = Pdf(listagem);
    EXPECT_TRUE(texto.contains(QStringLiteral("CONSUMO DO ESTOQUE DE MERCADORIAS/PRODUTOS"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Período de 01/12/2026 a 10/12/2026"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Vendas Transf Uso/Cons Total"))) << texto.toStdString();
}

// Initial quantity plus entries (in stock units) less exits (5929 left out),
// a product never initialised starting at zero,
// against the stock recorded now: equal prints black with 0, different in
// red; cancelled notes and simple emissions do not count.
TEST_F(TListagensEstoqueTest, DemonstrativoFiscalComparaSaldoFinalEAtual) {
    // 0001 initialised in two sectors (10 and 0): one start of 10.
    NovoMovimento(QStringLiteral("0001"), 10, Dia(2026, 1, 2));
    NovoMovimento(QStringLiteral("0001"), 0, Dia(2026, 1, 2));
    Executar(QStringLiteral("update movestoq set atipomov = 'I'"));
    NovaNota("02", "E", "E", Dia(2026, 3, 1), {{"0001", 5, 0, 2}, {"0002", 3}});
    NovaNota("01", "S", "T", Dia(2026, 4, 1), {{"0001", 4}, {"0001", 1, 0, 1, "5929"}});
    NovaNota("01", "S", "C", Dia(2026, 4, 2), {{"0001", 30}});
    NovaNota("09", "S", "E", Dia(2026, 4, 3), {{"0001", 20}});
    NovaNota("01", "S", "E", Dia(2026, 4, 4), {{"0001", 7, 0, 1, "5102", "C"}});
    Executar(QStringLiteral("update produtos set nestoqatual = 14, nestoqreserv = 2 where acodproduto = '0001'"));
    Executar(QStringLiteral("update produtos set nestoqatual = 5 where acodproduto = '0002'"));

    TqrDemonstFiscalEstoque demonstrativo;
    demonstrativo.Preparar();
    EXPECT_EQ(Detalhes(demonstrativo),
              (QStringList{QStringLiteral("0001 LX220 LIXA GRAO 220 UN 10 10 4 16 16 0 #000000"),
                           QStringLiteral("0002 ROLO DE LA UN 0 3 0 3 5 2 #ff0000")}));
    const QString texto = Pdf(demonstrativo);
    EXPECT_TRUE(texto.contains(QStringLiteral("DEMONSTRATIVO FISCAL DO ESTOQUE"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Saldo Ini. Entradas Saídas Saldo Fin. Saldo Atu. Diferença")))
        << texto.toStdString();
}

// 10 bought at 5,00 then 4 sold at 5,00: 10 and 6, 50,00 and 30,00; a
// purchase return of 2 is a negative entry lowering both; a sales return a
// negative exit raising them. Rows outside the period, of another product or
// company, and cancelled lines stay out.
TEST_F(TListagensEstoqueTest, FichaKardexAcumulaSaldos) {
    NovaNota("02", "E", "E", Dia(2026, 12, 1), {{"0001", 10, 50}, {"0002", 1, 9}});
    NovaNota("01", "S", "E", Dia(2026, 12, 2), {{"0001", 4, 20}, {"0001", 9, 9, 1, "5102", "C"}});
    NovaNota("04", "S", "E", Dia(2026, 12, 3), {{"0001", 2, 10}});
    NovaNota("03", "E", "E", Dia(2026, 12, 4), {{"0001", 1, 5, 1, "1202", "E", 5}});
    NovaNota("02", "E", "E", Dia(2026, 12, 20), {{"0001", 100, 100}});
    NovaNota("02", "E", "E", Dia(2026, 12, 2), {{"0001", 100, 100}}, "2");

    TqrFichaKardex ficha;
    ficha.Preparar(*Periodo(Dia(2026, 12, 1, 0), Dia(2026, 12, 10, 0)), QStringLiteral("0001"));
    EXPECT_EQ(Detalhes(ficha),
              (QStringList{QStringLiteral("01/12/2026 Compra UN 10 5,00 50,00 - - - 10 50,00 #000000"),
                           QStringLiteral("02/12/2026 Venda UN - - - 4 5,00 20,00 6 30,00 #000000"),
                           QStringLiteral("03/12/2026 Devolução de compra UN -2 5,00 -10,00 - - - 4 20,00 #000000"),
                           QStringLiteral("04/12/2026 Devolução de venda UN - - - -1 5,00 -5,00 5 25,00 #000000")}));
    EXPECT_EQ(ficha.SaldoQuantidade(), 5);
    EXPECT_EQ(ficha.SaldoValor(), Currency(25));
    const QString texto = Pdf(ficha);
    EXPECT_TRUE(texto.contains(QStringLiteral("FICHA KARDEX"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Produto: 0001 - LIXA GRAO 220"))) << texto.toStdString();
}

TEST_F(TListagensEstoqueTest, FichaKardexSemProdutoRecusa) {
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [] { TqrFichaKardex::Imprimir(nullptr, QVariantList{}); }, QStringLiteral("Informe o período e o produto da "
                                                                                    "ficha Kardex.")));
}

}  // namespace
