// The inbound layer on the fixture database: the price-marking flag, the
// inbound item checks, the PIS base, the payables of the titles grid, where
// the items enter stock, the items refused before the cost update, and the
// products' FCI, barcode and NCM taken from the note.
#include "LancamentoEntTeste.h"

#include <DBClient.h>
#include <Dinheiro.h>
#include <MessageHook.h>
#include <uQD_Classes.h>
#include <ztDBEdits.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

class LanNotaEntTeste : public TLancamentoEntTeste {};

// A new inbound note: not emitted, no order, the supplier's box, the inbound
// types only and the price-update choice of the station.
TEST_F(LanNotaEntTeste, NovaNotaDeEntrada) {
    TDataSet& d = Ent().Dados();
    EXPECT_EQ(d.FieldByName(QStringLiteral("EMITIDA")).AsString(), QStringLiteral("F"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("AG_MARC_PRECO")).AsString(), QStringLiteral("F"));
    EXPECT_EQ(Ent().edtPedCompra->text(), QStringLiteral("000000"));
    EXPECT_TRUE(Ent().PedidoCompra().IsEmpty());
    EXPECT_TRUE(Ent().radPrecoCustoMedio->isChecked());
    EXPECT_FALSE(Ent().radPrecoCustoMedio->isVisible());
    QStringList tipos;
    TDataSet& lista = *Ent().dlcbTipo->ListSource()->DataSet();
    for (lista.First(); !lista.Eof(); lista.Next()) tipos << lista.FieldByName(QStringLiteral("atipo")).AsString();
    EXPECT_EQ(tipos.join(u','), QStringLiteral("02,03,06,07"));
    EXPECT_EQ(Ent().edtCodParticipante->DataField().toUpper(), QStringLiteral("ACODFORNECEDOR"));
}

// With bloq_estoq_marc_prc the flag follows the type as it is chosen, and the
// save keeps it only for a purchase with a resale item.
TEST_F(LanNotaEntTeste, AguardandoMarcacaoDePrecos) {
    const struct {
        const char* Caso;
        bool Bloqueio;
        QStringList CFOPs;
        const char* Gravado;
    } casos[] = {
        {"revenda com bloqueio", true, {QStringLiteral("1102"), QStringLiteral("1556")}, "T"},
        {"so uso e ativo com bloqueio", true, {QStringLiteral("1556"), QStringLiteral("1551")}, "F"},
        {"revenda sem bloqueio", false, {QStringLiteral("1102")}, "F"},
    };
    int numero = 300;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Parametro(c.Bloqueio ? QStringLiteral("bloq_estoq_marc_prc = 'T'") : QStringLiteral("bloq_estoq_marc_prc = 'F'"));
        Reabrir();
        Cabecalho(QString::number(++numero).rightJustified(6, u'0'));
        TipoNota(7);
        EXPECT_EQ(Ent().Dados().FieldByName(QStringLiteral("AG_MARC_PRECO")).AsString(), QStringLiteral("F"));
        TipoNota(2);
        EXPECT_EQ(Ent().Dados().FieldByName(QStringLiteral("AG_MARC_PRECO")).AsString(),
                  c.Bloqueio ? QStringLiteral("T") : QStringLiteral("F"));
        for (const QString& cfop : c.CFOPs) ItemEnt(QStringLiteral("0020"), 1, Currency(5), cfop);
        Ent().GravarLancamento();
        // The price marking reads the flag under its other name: both agree.
        EXPECT_EQ(Valor(QStringLiteral("select ag_marc_preco || ag_marc_precos from notas where documento = :d"),
                        {{QStringLiteral("d"), numero}}),
                  QString::fromLatin1(c.Gravado).repeated(2));
    }
}

// A purchase of resale goods (2 boxes of 12), use-and-consumption goods and a
// fixed asset under bloq_estoq_marc_prc: the resale goods wait blocked in the
// note's sector, the others are available in sectors 4 and 5.
TEST_F(LanNotaEntTeste, EstoqueDaCompraPorSetor) {
    Parametro(QStringLiteral("bloq_estoq_marc_prc = 'T'"));
    Reabrir();
    Cabecalho();
    ItemEnt(QStringLiteral("0010"), 2, Currency(120), QStringLiteral("1102"), QStringLiteral("CX"));
    ASSERT_DOUBLE_EQ(Ent().Itens().FieldByName(QStringLiteral("nunid_trans")).AsFloat(), 12);
    ItemEnt(QStringLiteral("0020"), 3, Currency(5), QStringLiteral("1556"));
    ItemEnt(QStringLiteral("0030"), 1, Currency(900), QStringLiteral("1551"));
    Ent().GravarLancamento();
    EXPECT_EQ(Linhas(QStringLiteral("select acodproduto, setor_id, cast(nestoqatual as integer), "
                                    "cast(coalesce(nestoqbloq, 0) as integer) from produtos_estoque where "
                                    "nestoqatual <> 0 or coalesce(nestoqbloq, 0) <> 0 order by acodproduto")),
              QStringLiteral("0010:1:0:24;0020:4:3:0;0030:5:1:0"));
    // The fixed asset's cost is updated like any goods of a purchase.
    EXPECT_EQ(Valor(QStringLiteral("select cast(nprecocompra as numeric(9,2)) from produtos where acodproduto = "
                                   "'0030'")),
              QStringLiteral("900"));
}

// Zero prices: refused on a purchase and a sale return, accepted on other inbound notes.
TEST_F(LanNotaEntTeste, PrecoZeroPorTipoDeNota) {
    const struct {
        int Tipo;
        const char* CFOP;
        double Preco;
        bool Recusado;
    } casos[] = {{2, "1102", 0, true}, {3, "1202", 0, true}, {7, "1949", 0, false}, {3, "1202", 1, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Tipo);
        Reabrir();
        Cabecalho();
        TipoNota(c.Tipo);
        ItemEnt(QStringLiteral("0020"), 1, Currency(c.Preco), QLatin1String(c.CFOP));
        if (c.Tipo != 2) {
            // Returns and other inbound notes take the PIS and COFINS of other entries.
            TDataSet& i = Ent().Itens();
            i.Edit();
            i.FieldByName(QStringLiteral("cst_pis")).SetAsString(QStringLiteral("98"));
            i.FieldByName(QStringLiteral("cst_cofins")).SetAsString(QStringLiteral("98"));
            i.Post();
        }
        const QString erro = ErroDe([&] { Ent().ValidarItem(Ent().Itens()); });
        EXPECT_EQ(erro, c.Recusado ? QString::fromUtf8("Produto: 0020 () - PRODUTO 0020\r\nDetalhes: O valor unitário "
                                                        "do produto não pode ser zero")
                                   : QStringLiteral("<nada>"));
    }
}

// A service, and a product whose stored purchase still awaits price
// marking, ask before they go on; No ends the check silently.
TEST_F(LanNotaEntTeste, ItensQuePerguntamAntes) {
    Executar(QStringLiteral("update produtos set tipoproduto = '2' where acodproduto = '0020'"));
    Executar(QStringLiteral("insert into notas (id, acodempresa, tipo, modelo, documento, astatus, ag_marc_preco) "
                            "values (800, '1', 'E', '01', 555, 'E', 'T')"));
    Executar(QStringLiteral("insert into notas_items (nota_id, item_id, acodproduto, nqtde, npreco, astatus) values "
                            "(800, 1, '0030', 1, 5, 'E')"));
    const struct {
        const char* Produto;
        const char* Pergunta;
    } casos[] = {
        {"0020", "Validar Item|O item 0020 -  - PRODUTO 0020 está configurado como SERVIÇO"},
        {"0030", "Validar Item|O produto 0030 () - PRODUTO 0030 está aguardando marcação de preços."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Produto);
        Reabrir();
        Cabecalho();
        ItemEnt(QLatin1String(c.Produto), 1, Currency(5), QStringLiteral("1102"));
        Mensagens.clear();
        Respostas = {IDNO};
        EXPECT_THROW(Ent().ValidarItem(Ent().Itens()), EAbort);
        ASSERT_EQ(Mensagens.size(), 1);
        EXPECT_TRUE(Mensagens[0].startsWith(QString::fromUtf8(c.Pergunta))) << Mensagens[0].toStdString();
    }
}

// PIS and COFINS bases of inbound items: none for the CSTs of operations without credit.
TEST_F(LanNotaEntTeste, BasePISSemCredito) {
    Cabecalho();
    ItemEnt(QStringLiteral("0020"), 2, Currency(10), QStringLiteral("1102"));
    TDataSet& i = Ent().Itens();
    const struct {
        const char* CST;
        const char* Base;
    } casos[] = {{"70", "0,00"}, {"75", "0,00"}, {"50", "20,00"}, {"07", "20,00"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.CST);
        i.Edit();
        i.FieldByName(QStringLiteral("cst_pis")).SetAsString(QLatin1String(c.CST));
        i.FieldByName(QStringLiteral("cst_cofins")).SetAsString(QLatin1String(c.CST));
        i.Post();
        EXPECT_EQ(i.FieldByName(QStringLiteral("vr_base_pis")).DisplayText(), QLatin1String(c.Base));
        EXPECT_EQ(i.FieldByName(QStringLiteral("vr_base_cofins")).DisplayText(), QLatin1String(c.Base));
    }
}

// Each title in the grid is one payable, in grid order, each for the note,
// with priority 1, the chosen category and bank, and the note's number.
TEST_F(LanNotaEntTeste, CadaTituloUmaContaAPagar) {
    Executar(QStringLiteral("insert into categoria (acodcategoria, adescricao) values (40, 'COMPRAS')"));
    Executar(QStringLiteral("insert into bancos (acodbanco, adescricao) values ('341', 'ITAU')"));
    Cabecalho();
    ItemEnt(QStringLiteral("0020"), 5, Currency(100), QStringLiteral("1102"));
    for (QComboBox* c : {static_cast<QComboBox*>(Ent().dlcbCategoria), static_cast<QComboBox*>(Ent().dlcbBanco)})
        c->setCurrentIndex(0);
    TDataSet& t = Ent().cdsCPCR;
    const struct {
        const char* Desdobramento;
        int Dia;
        double Valor;
    } titulos[] = {{"A", 10, 100}, {"B", 9, 100}, {"", 8, 100}, {"002", 11, 100}, {"001", 12, 100}};
    for (const auto& r : titulos) {
        t.Append();
        t.FieldByName(QStringLiteral("DOCUMENTO")).SetAsString(QStringLiteral("N000123"));
        t.FieldByName(QStringLiteral("DESDOBRAMENTO")).SetAsString(QLatin1String(r.Desdobramento));
        t.FieldByName(QStringLiteral("DATA_EMISSAO")).SetAsDateTime(TDateTime(EncodeDate(2026, 12, 10)));
        t.FieldByName(QStringLiteral("DATA_VENCTO")).SetAsDateTime(TDateTime(EncodeDate(2027, 1, r.Dia)));
        t.FieldByName(QStringLiteral("VALOR_NOMINAL")).SetAsCurrency(Currency(r.Valor));
        t.Post();
    }
    Ent().GravarLancamento();
    EXPECT_EQ(Linhas(QStringLiteral("select cp.documento, coalesce(cp.desdobramento, ''), extract(day from "
                                    "cp.data_vencto), cast(cp.valor_nominal as integer), cp.prioridade, "
                                    "cp.categoria_id, cp.banco, cp.lanc_autom, cp.fornecedor_id, cp.observacao, "
                                    "cp.status, cp.tipo_doc, case when cp.nota_id = n.id then 'nota' end from "
                                    "contaspagar cp, notas n order by cp.id")),
              QString::fromUtf8("N000123:A:10:100:1:40:341:T:7:Duplicata referente a NF No.: 000123:A:D:nota;"
                                "N000123:B:9:100:1:40:341:T:7:Duplicata referente a NF No.: 000123:A:D:nota;"
                                "N000123::8:100:1:40:341:T:7:Duplicata referente a NF No.: 000123:A:D:nota;"
                                // A supplier's XML numbers its instalments "001", "002": both are kept whole.
                                "N000123:002:11:100:1:40:341:T:7:Duplicata referente a NF No.: 000123:A:D:nota;"
                                "N000123:001:12:100:1:40:341:T:7:Duplicata referente a NF No.: 000123:A:D:nota"));
    // The header as the inbound insert writes it, the address number included.
    EXPECT_EQ(Linhas(QStringLiteral("select tipo, especie, emitida, limpresso, nnumero, acodfornecedor, "
                                    "coalesce(pedido_id, 0), coalesce(acodcorretor, 0) from notas")),
              QStringLiteral("E:N:F:F:100:7:0:0"));
    // A stored note shows its payables in the titles grid again.
    Ent().Dados().Cancel();
    Ent().edtSerie->setText(QStringLiteral("1"));
    Ent().edtNumNota->setText(QStringLiteral("000123"));
    ASSERT_TRUE(Ent().CarregarNota(7));
    EXPECT_EQ(Ent().cdsCPCR.RecordCount(), 5);
}

// The cost update divides by the quantity, and for a transfer by the price:
// such items are refused with their names before anything is written.
TEST_F(LanNotaEntTeste, ItemRecusadoAntesDaAtualizacaoDeCusto) {
    const struct {
        const char* Caso;
        int Tipo;
        const char* CFOP;
        double Qtde, Preco;
        const char* Detalhe;
    } casos[] = {{"compra de quantidade zero", 2, "1102", 0, 5, "A quantidade do produto não pode ser zero"},
                 {"transferencia a preco zero", 6, "1152", 2, 0, "O valor unitário do produto não pode ser zero"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Reabrir();
        Cabecalho();
        TipoNota(c.Tipo);
        ItemEnt(QStringLiteral("0020"), c.Qtde, Currency(c.Preco), QLatin1String(c.CFOP));
        const QString antes = NaTela(QStringLiteral("select nprecocompra from produtos where acodproduto = '0020'"));
        EXPECT_EQ(ErroDe([&] { Ent().GravacaoEntrada().DoBaixarEstoque(1); }),
                  QString::fromUtf8("Produto: 0020 () - PRODUTO 0020\r\nDetalhes: ") + QString::fromUtf8(c.Detalhe));
        EXPECT_EQ(NaTela(QStringLiteral("select nprecocompra from produtos where acodproduto = '0020'")), antes);
    }
}

// The products' FCI, barcode and NCM from a purchase: a blank one is filled
// without a question, a different one asks, an equal one is left alone; the
// barcode is compared whatever happened to the FCI; a transfer only offers
// the NCM.
TEST_F(LanNotaEntTeste, FCIGTINENCMDaNota) {
    Executar(QStringLiteral("update produtos set num_fci = null, acodbarras = '7890000000017', class_fiscal = "
                            "'73181500' where acodproduto = '0010'"));
    Executar(QStringLiteral("update produtos set num_fci = 'FCI-VELHA', acodbarras = '7890000000024', class_fiscal = "
                            "'73181500' where acodproduto = '0020'"));
    Executar(QStringLiteral("insert into tabela_ncm (codigo, descricao) values ('84713012', 'COMPUTADORES')"));
    // The barcode is part of the product's identity.
    Executar(QStringLiteral("update or insert into tabperm (acodusuario, acodprograma, lacessar) values (1, "
                            "'ALTER_IDENT_PRD', 'T') matching (acodusuario, acodprograma)"));
    Logar(1);
    const struct {
        const char* Caso;
        int Tipo;
        std::deque<int> Respostas;
        QStringList Perguntas;  // the titles asked, in order
        const char* Produtos;   // code:fci:barcode:ncm of 0010 and 0020
    } casos[] = {
        {"compra, tudo sim",
         2,
         {IDYES, IDYES, IDYES, IDYES},
         {QStringLiteral("Atualizar GTIN14"), QStringLiteral("Atualizar GTIN14"), QStringLiteral("Atualizar NCM"),
          QStringLiteral("Atualizar NCM")},
         "0010:FCI-NOVA:7890000000031:84713012;0020:FCI-VELHA:7890000000048:84713012"},
        {"compra, tudo nao",
         2,
         {IDNO, IDNO, IDNO, IDNO},
         {QStringLiteral("Atualizar GTIN14"), QStringLiteral("Atualizar GTIN14"), QStringLiteral("Atualizar NCM"),
          QStringLiteral("Atualizar NCM")},
         "0010:FCI-NOVA:7890000000017:73181500;0020:FCI-VELHA:7890000000024:73181500"},
        {"transferencia",
         6,
         {IDYES, IDYES},
         {QStringLiteral("Atualizar NCM"), QStringLiteral("Atualizar NCM")},
         "0010::7890000000017:84713012;0020:FCI-VELHA:7890000000024:84713012"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Reabrir();
        Cabecalho();
        TipoNota(c.Tipo);
        for (const char* p : {"0010", "0020"}) {
            ItemEnt(QLatin1String(p), 1, Currency(5), c.Tipo == 2 ? QStringLiteral("1102") : QStringLiteral("1152"));
            TDataSet& i = Ent().Itens();
            i.Edit();
            // 0010 takes the note's FCI; 0020's FCI is the same as the product's.
            i.FieldByName(QStringLiteral("NUM_FCI"))
                .SetAsString(QLatin1String(p) == u"0010" ? QStringLiteral("FCI-NOVA") : QStringLiteral("FCI-VELHA"));
            i.FieldByName(QStringLiteral("GTIN14"))
                .SetAsString(QLatin1String(p) == u"0010" ? QStringLiteral("7890000000031") : QStringLiteral("7890000000048"));
            i.FieldByName(QStringLiteral("COD_NCM")).SetAsString(QStringLiteral("84713012"));
            i.Post();
        }
        Mensagens.clear();
        Respostas = c.Respostas;
        Ent().GravacaoEntrada().AtualizarFCIGTINProdutos();
        Ent().GravacaoEntrada().AtualizarNCMProdutos();
        QStringList titulos;
        for (const QString& m : Mensagens) titulos << m.section(u'|', 0, 0);
        EXPECT_EQ(titulos, c.Perguntas);
        EXPECT_EQ(NaTela(QStringLiteral("select acodproduto, coalesce(num_fci, ''), acodbarras, class_fiscal "
                                                "from produtos where acodproduto in ('0010', '0020') order by 1")),
                  QLatin1String(c.Produtos));
    }
}
