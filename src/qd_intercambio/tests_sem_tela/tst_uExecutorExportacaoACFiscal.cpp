// The export run on a small database of its own: which documents become
// which records, the payments, rates and discounts that must survive, and a
// failed step that names itself and leaves the chosen file as it was.
#include "../../qd_negocio/tests/BancoNegocio.h"

#include <MessageHook.h>
#include <QdTesting.h>
#include <SysUtils.h>
#include <uExecutorExportacaoACFiscal.h>
#include <uExportadorACFiscal.h>

#include <QBuffer>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace ACFiscal;

namespace tst_uExecutorExportacaoACFiscal_impl {

class TExecutorTest : public TBancoNegocio {
protected:
    TExecutorTest() {
        Executar(QStringLiteral("insert into cademp (acodemp, arazaosocial, auf, cod_municipio, crt, "
                                "equiparada_industria) values ('1', 'LOJA MODELO', 'SP', 3550308, '3', 'F')"));
        Executar(QStringLiteral("insert into cademp (acodemp, arazaosocial, auf, crt) values ('2', 'OUTRA', 'RJ', "
                                "'3')"));
        Executar(QStringLiteral("insert into regioes (auf, anomeuf, nicmsvenda, nicmslocal) values ('SP', 'SP', 18, "
                                "18)"));
        Executar(QStringLiteral("insert into formas_pgto (id, codigo, descricao, is_cash) values (1, '01', "
                                "'DINHEIRO', 'T')"));
        Executar(QStringLiteral("insert into formas_pgto (id, codigo, descricao, is_cash) values (2, '03', "
                                "'CREDIARIO', 'F')"));
        for (const char* p : {"0001", "0002", "0003", "0004", "0005", "0006", "0007"})
            Executar(QStringLiteral("insert into produtos (acodempresa, acodproduto, adescricao, aunidade, "
                                    "tipoproduto, linativo, asituacaotrib, alegendaaliquota) values ('1', :p, "
                                    "'PRODUTO ' || :p, 'UN', '1', 'F', '000', 'T')"),
                     {{QStringLiteral("p"), QString::fromLatin1(p)}});
        Executor.Opcoes.CodigoEstabelecimento = 7;
        Executor.Opcoes.VersaoLayout = QStringLiteral("111");
        Executor.Opcoes.InformarItensDocumentos = true;
    }

    void Nota(int Id, const char* Modelo, const char* Tipo, const char* Status, int Documento, const char* Empresa = "1",
              const char* Dia = "2026-12-10") {
        Executar(QStringLiteral("insert into notas (id, acodempresa, tipo, especie, modelo, documento, astatus, "
                                "emitida, dvenda, dentsaid, acodcliente, auf, cfop, valor_contabil, num_ecf) values "
                                "(:i, :e, :t, 'N', :m, :d, :s, 'T', :dia, :dia, 5, 'SP', '5102', 100, 1)"),
                 {{QStringLiteral("i"), Id},
                  {QStringLiteral("e"), QString::fromLatin1(Empresa)},
                  {QStringLiteral("t"), QString::fromLatin1(Tipo)},
                  {QStringLiteral("m"), QString::fromLatin1(Modelo)},
                  {QStringLiteral("d"), Documento},
                  {QStringLiteral("s"), QString::fromLatin1(Status)},
                  {QStringLiteral("dia"), QString::fromLatin1(Dia)}});
    }
    void Item(int Nota, int Item, const char* Produto, double Valor, const char* Tributacao = "T", double Aliquota = 18,
              const char* Status = "E", double Desconto = 0) {
        Executar(QStringLiteral("insert into notas_items (id, nota_id, item_id, acodproduto, acodempresa, aunidade, "
                                "nqtde, nsubtotal, nvalorliquido, vr_liq, nvalordesc, tributacao, cst, cfop, "
                                "vr_base_icms, npercicms, vr_icms, astatus) values (:n * 100 + :it, :n, :it, :p, '1', "
                                "'UN', 1, :v, :v, :v, :desc, :t, '000', '5102', :v, :a, :v * :a / 100, :s)"),
                 {{QStringLiteral("n"), Nota},
                  {QStringLiteral("it"), Item},
                  {QStringLiteral("p"), QString::fromLatin1(Produto)},
                  {QStringLiteral("v"), Valor},
                  {QStringLiteral("desc"), Desconto},
                  {QStringLiteral("t"), QString::fromLatin1(Tributacao)},
                  {QStringLiteral("a"), Aliquota},
                  {QStringLiteral("s"), QString::fromLatin1(Status)}});
    }
    void Pagamento(int Id, int Nota, const char* Forma, double Valor) {
        Executar(QStringLiteral("insert into notas_pgtos (id, nota_id, pgto_id, valor) values (:i, :n, :f, :v)"),
                 {{QStringLiteral("i"), Id},
                  {QStringLiteral("n"), Nota},
                  {QStringLiteral("f"), QString::fromLatin1(Forma)},
                  {QStringLiteral("v"), Valor}});
    }

    // The NF-e and older notes of one direction, as the dialog chooses them.
    void NotasEletronicas(bool Saida) {
        Executor.Opcoes.ExportarNotas = true;
        Executor.Opcoes.ExportarNFe = true;
        Executor.Opcoes.TipoOperacao = Saida ? 1 : 0;
    }
    std::unique_ptr<TRegistroCAB> Montar() {
        return Executor.Montar(EncodeDate(2026, 12, 1), EncodeDate(2026, 12, 31));
    }
    static QString Linhas(const TRegistroCAB& C) {
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        TExportadorACFiscal().Exportar(C, b);
        return QString::fromLatin1(b.data());
    }

    TExecutorExportacao Executor;
};

// A consumer note paid half in cash and half on credit is one note (not one
// per payment), on credit; a note paid only in cash is "V".
TEST_F(TExecutorTest, AConsumerNoteWithTwoPaymentsIsExportedOnce) {
    Nota(10, "02", "S", "E", 501);
    Item(10, 1, "0001", 100);
    Pagamento(1, 10, "01", 50);
    Pagamento(2, 10, "03", 50);
    Nota(11, "02", "S", "E", 502);
    Item(11, 1, "0002", 40);
    Pagamento(3, 11, "01", 40);
    Executor.Opcoes.ExportarNotas = true;
    auto c = Montar();
    ASSERT_EQ(c->NotasConsumidor.Count(), 2);
    const TRegistroNVC& n = c->NotasConsumidor.Itens(0);
    EXPECT_EQ(n.Numero.Valor(), QStringLiteral("501"));
    EXPECT_EQ(n.Fatura.Valor(), QStringLiteral("P"));
    EXPECT_EQ(n.Itens.Count(), 1);
    EXPECT_EQ(n.ValorProdutos, Currency(100));
    EXPECT_EQ(c->NotasConsumidor.Itens(1).Fatura.Valor(), QStringLiteral("V"));
}

// A Z reduction whose coupons carry six ICMS rates gives six rate lines: none is dropped.
TEST_F(TExecutorTest, AZReductionKeepsEverySixRates) {
    Executar(QStringLiteral("insert into ecf (id, num_serie, num_seq) values (1, 'BE0001', 3)"));
    Executar(QStringLiteral("insert into ecf_rz (id, ecf_id, dt_mov, cont_ordem_op, cont_reducao_z, "
                            "cont_reinicio_op, vr_venda_bruta_dia) values (1, 1, '2026-12-10', 55, 12, 1, 210)"));
    const double aliquotas[] = {4, 7, 12, 18, 25, 27};
    for (int i = 0; i < 6; ++i) {
        Nota(20 + i, "37", "S", "E", 1000 + i);
        Executar(QStringLiteral("update notas set rz_id = 1 where id = :i"), {{QStringLiteral("i"), 20 + i}});
        Item(20 + i, 1, "0001", 10 * (i + 1), "T", aliquotas[i]);
    }
    Executor.Opcoes.ExportarCupons = true;
    auto c = Montar();
    ASSERT_EQ(c->MovimentosECF.Count(), 1);
    const TRegistroCFC& d = c->MovimentosECF.Itens(0);
    EXPECT_EQ(d.NumeroECF.Valor(), QStringLiteral("003"));
    EXPECT_EQ(d.COOInicial.Valor(), QStringLiteral("001000"));
    EXPECT_EQ(d.COOFinal.Valor(), QStringLiteral("001005"));
    EXPECT_EQ(d.Cupons.Count(), 6);
    ASSERT_EQ(d.ResumosICMS.Count(), 6);
    for (int i = 0; i < 6; ++i) {
        const TRegistroICF& r = d.ResumosICMS.Itens(i);
        EXPECT_EQ(r.AliquotaICMS, aliquotas[i]);
        EXPECT_EQ(r.ValorContabil, Currency(10 * (i + 1)));
        EXPECT_EQ(r.CFOP.Valor(), QStringLiteral("5102"));
    }
    EXPECT_EQ(d.ResumosICMS.Itens(5).ValorICMS, Currency(16.2));
    EXPECT_EQ(Linhas(*c).count(QStringLiteral("\r\nICF|")), 6);
}

// The discount is spread in ascending net value; the last share takes the
// remainder, also when the last item in that order is cancelled.
TEST(TDistribuirDescontoCupom, TheSharesAlwaysAddUpToTheDiscount) {
    const struct {
        const char* Caso;
        double Desconto;
        std::vector<std::pair<double, bool>> Itens;  // net value, cancelled
        std::vector<double> Quinhoes;  // each item's share of the discount
    } casos[] = {
        {"três itens", 10, {{3.33, false}, {3.33, false}, {3.34, false}}, {3.33, 3.33, 3.34}},
        {"último cancelado", 10, {{3.33, false}, {3.33, false}, {9.99, true}}, {5, 5, 0}},
        {"arredondamento", 1, {{1, false}, {1, false}, {1, false}}, {0.33, 0.33, 0.34}},
        {"sem desconto", 0, {{5, false}}, {0}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        std::vector<TItemDescontoCupom> itens;
        int id = 0;
        for (const auto& [valor, cancelado] : c.Itens) itens.push_back({++id, Currency(valor), cancelado, {}});
        TExecutorExportacao::DistribuirDescontoCupom(Currency(c.Desconto), itens);
        Currency soma;
        for (size_t i = 0; i < itens.size(); ++i) {
            EXPECT_EQ(itens[i].Desconto, Currency(c.Quinhoes[i])) << i;
            soma += itens[i].Desconto;
        }
        EXPECT_EQ(soma, Currency(c.Desconto));
    }
}

// A coupon's discount reaches its items' lines, the remainder kept.
TEST_F(TExecutorTest, ACouponDiscountReachesItsItems) {
    Executar(QStringLiteral("insert into ecf (id, num_serie, num_seq) values (1, 'BE0001', 3)"));
    Executar(QStringLiteral("insert into ecf_rz (id, ecf_id, dt_mov) values (1, 1, '2026-12-10')"));
    Nota(30, "37", "S", "E", 2000);
    Executar(QStringLiteral("update notas set rz_id = 1, nvalordesc = 10 where id = 30"));
    Item(30, 1, "0001", 3.33);
    Item(30, 2, "0002", 3.33);
    Item(30, 3, "0003", 9.99, "T", 18, "C");
    Executor.Opcoes.ExportarCupons = true;
    auto c = Montar();
    const TRegistroCCF& cupom = c->MovimentosECF.Itens(0).Cupons.Itens(0);
    ASSERT_EQ(cupom.Itens.Count(), 3);
    EXPECT_EQ(cupom.Itens.Itens(0).ValorDesconto + cupom.Itens.Itens(1).ValorDesconto, Currency(10));
    EXPECT_EQ(cupom.Itens.Itens(2).ValorCancelado, Currency(9.99));
    EXPECT_EQ(cupom.Itens.Itens(2).ValorLiquido, Currency());
}

// Outbound notes of the period and company: a note with two items and a
// cancelled one, the other company's note left out.
TEST_F(TExecutorTest, OutboundNotesBecomeTheirRecords) {
    Nota(40, "55", "S", "E", 123);
    Item(40, 1, "0001", 100);
    Item(40, 2, "0002", 50, "T", 12);
    Nota(41, "55", "S", "C", 124);
    Item(41, 1, "0003", 70);
    Nota(42, "55", "S", "E", 125, "2");
    Item(42, 1, "0004", 10);
    Executar(QStringLiteral("update notas set chave_acesso = '3526121234567800019955001000000123100000123X', "
                            "justificativa_canc = 'Erro de digitacao' where id in (40, 41)"));
    NotasEletronicas(true);
    auto c = Montar();
    ASSERT_EQ(c->NotasFiscais.Count(), 2);
    const TRegistroNFM& n = c->NotasFiscais.Itens(0);
    EXPECT_EQ(n.Numero.Valor(), QStringLiteral("000000123"));
    EXPECT_EQ(n.Itens.Count(), 2);
    EXPECT_EQ(n.ValorProdutos, Currency(150));
    ASSERT_EQ(n.ResumosICMS.Count(), 2);  // 18 % and 12 %, same CFOP
    EXPECT_EQ(n.ResumosICMS.Itens(1).ValorICMS, Currency(6));
    EXPECT_EQ(n.CodigoParticipante, 25);
    const TRegistroNFM& cancelada = c->NotasFiscais.Itens(1);
    EXPECT_TRUE(cancelada.Cancelada);
    EXPECT_EQ(cancelada.Situacao.Valor(), QStringLiteral("1"));
    EXPECT_EQ(cancelada.JustificativaCancelamento.Valor(), QStringLiteral("Erro de digitacao"));
    EXPECT_EQ(cancelada.Itens.Count(), 0);
    EXPECT_EQ(cancelada.ResumosICMS.Count(), 0);
}

// NFC-e have no kind in the layout: with the NF-e they are left out and
// counted once in the run's messages, never written as numberless notes.
TEST_F(TExecutorTest, ConsumerElectronicNotesAreLeftOutAndCounted) {
    Nota(46, "55", "S", "E", 140);
    Nota(47, "65", "S", "E", 141);
    Nota(48, "65", "S", "C", 142);
    Nota(49, "65", "S", "E", 143, "2");
    NotasEletronicas(true);
    auto c = Montar();
    ASSERT_EQ(c->NotasFiscais.Count(), 1);
    EXPECT_EQ(c->NotasFiscais.Itens(0).Numero.Valor(), QStringLiteral("000000140"));
    EXPECT_EQ(Executor.NumeroErros(), 0);
    EXPECT_EQ(Executor.Mensagens(),
              QStringList{QString::fromUtf8("Aviso: NFC-e (modelo 65) não exportadas: 2. O layout do Fortes AC Fiscal "
                                            "não tem espécie para a NFC-e.")});
}

// A note whose items carry six (rate, CFOP) pairs keeps all six in its ICMS summary.
TEST_F(TExecutorTest, ANoteKeepsEveryRateOfItsSummary) {
    Nota(45, "55", "S", "E", 130);
    const double aliquotas[] = {4, 7, 12, 18, 25, 27};
    for (int i = 0; i < 6; ++i) Item(45, i + 1, "0001", 10, "T", aliquotas[i]);
    NotasEletronicas(true);
    auto c = Montar();
    ASSERT_EQ(c->NotasFiscais.Count(), 1);
    const TRegistroNFM& n = c->NotasFiscais.Itens(0);
    ASSERT_EQ(n.ResumosICMS.Count(), 6);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(n.ResumosICMS.Itens(i).AliquotaICMS, aliquotas[i]);
    EXPECT_EQ(n.ResumosICMS.Itens(5).ValorICMS, Currency(2.7));
}

// The registries of the notes of the period: a customer abroad loses its
// Brazilian documents, an exempt registration is left out, and a product
// without its unit among its conversions is reported and still written.
TEST_F(TExecutorTest, RegistriesOfTheNotesOfThePeriod) {
    Executar(QStringLiteral("insert into cliente (acodcliente, anome, auf, acgc, acgf, cod_municipio, cod_pais, ind_ie, "
                            "nnumero) values (5, 'CLIENTE', 'SP', '12.345.678/0001-99', 'ISENTO', 3550308, '1058', '9', "
                            "10)"));
    Executar(QStringLiteral("insert into cliente (acodcliente, anome, auf, acgc, acgf, cod_municipio, cod_pais) values "
                            "(6, 'IMPORTADORA', 'EX', '12.345.678/0001-99', '123', 9999999, '0249')"));
    Executar(QStringLiteral("insert into unidades_medida (id, unidade, descricao) values (1, 'UN', 'UNIDADE')"));
    Executar(QStringLiteral("insert into unidades_medida (id, unidade, descricao) values (2, 'M2/H', 'METRO')"));
    Executar(QStringLiteral("insert into produtos_unidades (id, acodproduto, unidade, fator_conv) values (1, '0001', "
                            "'UN', 1)"));
    Executar(QStringLiteral("update produtos set class_fiscal = '10063021' where acodproduto = '0001'"));
    // The other company's product of the same code is neither listed nor read for the note's lines.
    Executar(QStringLiteral("insert into produtos (acodempresa, acodproduto, adescricao, aunidade, tipoproduto, "
                            "linativo, asituacaotrib, alegendaaliquota, class_fiscal) values ('2', '0001', 'OUTRA', "
                            "'CX', '1', 'F', '000', 'T', '99999999')"));
    Nota(80, "55", "S", "E", 900);
    Item(80, 1, "0001", 10);
    Nota(81, "55", "S", "E", 901);
    Executar(QStringLiteral("update notas set acodcliente = 6 where id = 81"));
    Item(81, 1, "0002", 10);
    NotasEletronicas(true);
    Executor.Opcoes.ExportarParticipantes = true;
    Executor.Opcoes.ExportarProdutos = true;
    Executor.Opcoes.GeneroProdutos = QStringLiteral("00");
    auto c = Montar();
    ASSERT_EQ(c->Participantes.Count(), 2);
    const TRegistroPAR& local = c->Participantes.Itens(0);
    EXPECT_EQ(local.Codigo, 25);
    EXPECT_EQ(local.CNPJCPF.Valor(), QStringLiteral("12345678000199"));
    EXPECT_TRUE(local.InscricaoEstadual.Vazio());
    EXPECT_EQ(local.CodigoMunicipio.Valor(), QStringLiteral("50308"));
    EXPECT_EQ(local.IndicadorIE.Valor(), QStringLiteral("3"));
    const TRegistroPAR& exterior = c->Participantes.Itens(1);
    EXPECT_TRUE(exterior.Estrangeiro);
    EXPECT_TRUE(exterior.UF.Vazio());
    EXPECT_TRUE(exterior.CNPJCPF.Vazio());
    EXPECT_EQ(exterior.CodigoPais.Valor(), QStringLiteral("0249"));
    ASSERT_EQ(c->Unidades.Count(), 2);
    ASSERT_EQ(c->Produtos.Count(), 2);
    const TRegistroPRO& arroz = c->Produtos.Itens(0);
    EXPECT_EQ(arroz.NCM.Valor(), QStringLiteral("10063021"));
    EXPECT_EQ(arroz.NCMReduzido.Valor(), QStringLiteral("10063021"));
    EXPECT_EQ(arroz.Genero.Valor(), QStringLiteral("10"));
    EXPECT_EQ(arroz.CodigoUnidade.Valor(), QStringLiteral("29"));
    EXPECT_EQ(arroz.OutrasUnidades.Count(), 1);
    EXPECT_EQ(c->Produtos.Itens(1).Genero.Valor(), QStringLiteral("00"));
    EXPECT_EQ(Executor.Mensagens(),
              (QStringList{QString::fromUtf8("Aviso: Possivelmente a unidade de medida M2/H não existe e/ou é inválida"),
                           QString::fromUtf8("Erro: Erro ao tentar exportar a(s) unidade(s) de medida do produto 0002. "
                                             "Unidade de medida não informada no cadastro de produtos"),
                           QString::fromUtf8("Erro: Erro ao tentar exportar a(s) unidade(s) de medida do produto 0002. "
                                             "Unidade de medida informada no cadastro do produto difere da unidade de "
                                             "tranformação")}));
}

// An inbound note: a substitution item gives its substitution line and still
// counts in its rate's group; a fully taxed item gives its rate-difference line.
TEST_F(TExecutorTest, InboundItemsGiveSubstitutionAndRateDifferenceLines) {
    Nota(90, "55", "E", "E", 950);
    Executar(QStringLiteral("update notas set acodfornecedor = 7, cfop = '1102' where id = 90"));
    Item(90, 1, "0001", 40, "F", 12);
    Item(90, 2, "0002", 60, "T", 12);
    Executar(QStringLiteral("update notas_items set cst = '010', cfop = '1403' where id = 9001"));
    Executar(QStringLiteral("update notas_items set cfop = '1102' where id = 9002"));
    NotasEletronicas(false);
    auto c = Montar();
    ASSERT_EQ(c->NotasFiscais.Count(), 1);
    const TRegistroNFM& n = c->NotasFiscais.Itens(0);
    EXPECT_EQ(n.CodigoParticipante, 17);
    ASSERT_EQ(n.SubstituicoesICMS.Count(), 1);
    EXPECT_EQ(n.SubstituicoesICMS.Itens(0).Valor, Currency(40));
    EXPECT_EQ(n.SubstituicoesICMS.Itens(0).Aliquota, 12.0);
    ASSERT_EQ(n.DiferenciaisAliquota.Count(), 1);
    EXPECT_EQ(n.DiferenciaisAliquota.Itens(0).AliquotaInterna, 18.0);
    ASSERT_EQ(n.ResumosICMS.Count(), 2);  // 12 % on CFOP 1403 and on 1102
    EXPECT_EQ(n.ResumosICMS.Itens(0).CFOP.Valor(), QStringLiteral("1403"));
    EXPECT_EQ(n.Itens.Itens(0).ClasseCSTICMS.Valor(), QStringLiteral("1"));
    EXPECT_EQ(n.Itens.Itens(1).ClasseCSTICMS.Valor(), QStringLiteral("3"));
    EXPECT_EQ(n.Itens.Itens(1).CSTIPI.Valor(), QStringLiteral("49"));
}

// A freight bill over two notes of the period is written once; the inventory
// line takes the chosen price.
TEST_F(TExecutorTest, FreightBillOnceAndInventoryLine) {
    Executar(QStringLiteral("insert into fornecedor (acodfornecedor, arazaosocial, auf, cod_municipio) values "
                            "(42, 'TRANSPORTES', 'SP', 3550308)"));
    Nota(50, "55", "E", "E", 700);
    Nota(51, "55", "E", "E", 701);
    Executar(QStringLiteral("insert into conhecimento_transp (id, acodempresa, documento, transportadora_id, cfop, "
                            "frete, modelo, serie, dt_emissao, vr_total, cst) values (1, '1', 4567, 42, '1353', '0', "
                            "'57', '1', '2026-12-03', 150, '00')"));
    Executar(QStringLiteral("insert into conhecimento_transp_items (id, conhecimento_transp_id, nota_id) values "
                            "(1, 1, 50)"));
    Executar(QStringLiteral("insert into conhecimento_transp_items (id, conhecimento_transp_id, nota_id) values "
                            "(2, 1, 51)"));
    Executar(QStringLiteral("insert into inventarios (id, data, acodempresa, descricao) values (9, '2025-12-31', "
                            "'1', 'INVENTARIO')"));
    Executar(QStringLiteral("insert into inventarios_items (id, inventario_id, acodproduto, acodempresa, quant, "
                            "preco_compra, preco_venda, preco_custo) values (1, 9, '0001', '1', 2.5, 10, 15, "
                            "12.3456)"));
    Executor.Opcoes.ExportarConhecimentos = true;
    Executor.Opcoes.ExportarInventario = true;
    Executor.Opcoes.InventarioId = 9;
    Executor.Opcoes.TipoPrecoInventario = 2;
    Executor.Opcoes.DataBaseInventario = EncodeDate(2025, 12, 31);
    auto c = Montar();
    ASSERT_EQ(c->Conhecimentos.Count(), 1);
    EXPECT_EQ(c->Conhecimentos.Itens(0).Especie.Valor(), QStringLiteral("CTE"));
    EXPECT_EQ(c->Conhecimentos.Itens(0).ModalidadeFrete.Valor(), QStringLiteral("C"));
    EXPECT_EQ(c->Conhecimentos.Itens(0).Remetente.Valor(), QStringLiteral("142"));
    ASSERT_EQ(c->ItensInventario.Count(), 1);
    EXPECT_EQ(c->ItensInventario.Itens(0).ValorUnitario, Currency(12.3456));
    EXPECT_TRUE(Linhas(*c).contains(QStringLiteral("IIV|0007|20251231|0001|2.50|UN|12.35|||")));
}

// A step that fails names itself and its document, and the chosen file keeps
// what it held: nothing half-written, no temporary file left behind.
TEST_F(TExecutorTest, AFailedStepLeavesTheFileAsItWas) {
    Executar(QStringLiteral("insert into ecf (id, num_serie, num_seq) values (1, 'BE0001', 3)"));
    Executar(QStringLiteral("insert into ecf_rz (id, ecf_id, dt_mov) values (1, 1, '2026-12-10')"));
    Nota(60, "37", "S", "E", 321);
    Executar(QStringLiteral("update notas set rz_id = 1 where id = 60"));
    Item(60, 1, "0001", 10);
    Executar(QStringLiteral("alter table notas_items drop perc_cofins"));
    QdTeste::TPastaTemporaria pasta;
    const QString arquivo = pasta.Arquivo(QStringLiteral("QuindoraToFortes.fs"));
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("antigo");
    }
    Executor.OnPergunta = [](const QString&, const QString&, int) { return IDYES; };
    Executor.Opcoes.ExportarCupons = true;
    try {
        Executor.Executar(EncodeDate(2026, 12, 1), EncodeDate(2026, 12, 31), arquivo);
        ADD_FAILURE() << "the run should fail";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Falha ao exportar Cupons Fiscais, cupom 321 de 10/12/2026: ")))
            << e.Message().toStdString();
    }
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("antigo"));
    EXPECT_EQ(QDir(pasta.Caminho()).entryList(QDir::Files), QStringList{QStringLiteral("QuindoraToFortes.fs")});
}

// Declining to replace a file keeps it; an end before the start is refused.
TEST_F(TExecutorTest, ExistingFileKeptAndPeriodChecked) {
    QdTeste::TPastaTemporaria pasta;
    const QString arquivo = pasta.Arquivo(QStringLiteral("a.fs"));
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("antigo");
    }
    EXPECT_FALSE(Executor.Executar(EncodeDate(2026, 12, 1), EncodeDate(2026, 12, 31), arquivo));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("antigo"));
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { Executor.Executar(EncodeDate(2026, 12, 31), EncodeDate(2026, 12, 1), pasta.Arquivo(QStringLiteral("b.fs"))); },
        QString::fromUtf8("A data final do período é anterior à data inicial.")));
    EXPECT_FALSE(QFile::exists(pasta.Arquivo(QStringLiteral("b.fs"))));
}

// A whole run: the file holds the header and the closing count, and the
// writer's adjustments reach the run's messages: an observation's bar and
// line break are replaced once, by the writer, and noted.
TEST_F(TExecutorTest, ARunWritesTheFileAndNotesAdjustments) {
    Nota(70, "02", "S", "E", 801);
    Item(70, 1, "0001", 20);
    Pagamento(1, 70, "01", 20);
    Executar(QStringLiteral("update notas set aobservacao = 'Entrega|fundos' || ascii_char(13) || ascii_char(10) || "
                            "'casa 2' where id = 70"));
    Executor.Opcoes.ExportarNotas = true;
    Executor.Opcoes.NomeEmpresa = QString::fromUtf8("Ação");
    QdTeste::TPastaTemporaria pasta;
    const QString arquivo = pasta.Arquivo(QStringLiteral("x.fs"));
    ASSERT_TRUE(Executor.Executar(EncodeDate(2026, 12, 1), EncodeDate(2026, 12, 31), arquivo));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.contains(QByteArray::fromHex("41E7E36F")));
    EXPECT_TRUE(bytes.endsWith("\r\nTRA|5"));  // CAB, NVC, PNC, IVC, TRA
    EXPECT_TRUE(bytes.contains("|Entrega;fundos casa 2|"));
    EXPECT_EQ(Executor.NumeroAvisos(), 1);
    EXPECT_EQ(Executor.Mensagens().value(0),
              QString::fromUtf8("Aviso: Linha 2 (NVC), campo 26: \"|\" trocado por \";\" e quebra de linha trocada por "
                                "espaço."));
}

// Which notes of the period each direction takes: inbound by the day it
// came in (not the day it was issued) and only entered ones; outbound by its
// day and the statuses the layout knows (not one waiting for SEFAZ or still
// to be sent); a service note only with the service notes.
TEST_F(TExecutorTest, EachDirectionTakesTheNotesOfItsOwnDayAndStatus) {
    Nota(60, "55", "E", "E", 601, "1", "2026-11-28");
    Executar(QStringLiteral("update notas set dentsaid = '2026-12-02' where id = 60"));
    Nota(61, "55", "E", "E", 602, "1", "2026-12-05");
    Executar(QStringLiteral("update notas set dentsaid = '2027-01-03' where id = 61"));
    Nota(62, "55", "E", "C", 603);
    Nota(63, "55", "S", "E", 604);
    Nota(64, "55", "S", "R", 605);
    Nota(65, "55", "S", "V", 606);
    Nota(66, "55", "S", "D", 607);
    Nota(67, "55", "S", "E", 608);
    Executar(QStringLiteral("update notas set base_iss = 10 where id = 67"));
    Executar(QStringLiteral("update notas set base_iss = 0 where id <> 67"));
    // A note saved without an ISS base is no service note either.
    Executar(QStringLiteral("update notas set base_iss = null where id = 66"));
    const auto numeros = [this] {
        QStringList r;
        auto c = Montar();
        for (int i = 0; i < c->NotasFiscais.Count(); ++i) r << c->NotasFiscais.Itens(i).Numero.Valor();
        return r;
    };
    const struct {
        bool Saida;
        bool ComServicos;
        QStringList Numeros;
    } casos[] = {
        {false, true, {QStringLiteral("000000601")}},
        {true, true, {QStringLiteral("000000604"), QStringLiteral("000000607"), QStringLiteral("000000608")}},
        {true, false, {QStringLiteral("000000604"), QStringLiteral("000000607")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.Saida) + std::to_string(c.ComServicos));
        NotasEletronicas(c.Saida);
        Executor.Opcoes.ExportarNotasServico = c.ComServicos;
        EXPECT_EQ(numeros(), c.Numeros);
    }
}

// An item's CST taxation chooses the part of the note's ICMS summary it goes
// to and the layout's class of its CST, which outbound is always 0.
TEST(TExecutorExportacaoCST, TaxationChoosesTheSummaryPartAndTheClass) {
    using P = TExecutorExportacao::TParteResumoICMS;
    const struct {
        const char* Tributacao;
        P Parte;
        const char* ClasseEntrada;
    } casos[] = {
        {"00", P::Tributada, "3"},       {"20", P::Tributada, "2"},     {"90", P::Tributada, "0"},
        {"10", P::ComSubstituicao, "1"}, {"30", P::ComSubstituicao, "1"}, {"70", P::ComSubstituicao, "1"},
        {"60", P::Outras, "0"},          {"40", P::Isenta, "0"},        {"41", P::Isenta, "0"},
        {"50", P::SemAliquota, "0"},     {"51", P::SemAliquota, "0"},   {"", P::SemAliquota, ""},
        {"99", P::SemAliquota, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Tributacao);
        const QString t = QLatin1String(c.Tributacao);
        EXPECT_EQ(TExecutorExportacao::ParteResumoICMS(t), c.Parte);
        EXPECT_EQ(TExecutorExportacao::ClasseCSTICMS(t, false), QLatin1String(c.ClasseEntrada));
        EXPECT_EQ(TExecutorExportacao::ClasseCSTICMS(t, true), QStringLiteral("0"));
    }
}

// The IPI class: a company equated to industry is 1 whatever the CST.
TEST(TExecutorExportacaoCST, IpiClass) {
    for (const char* cst : {"00", "01", "50", "51"}) {
        EXPECT_EQ(TExecutorExportacao::ClasseCSTIPI(false, QLatin1String(cst)), QStringLiteral("2")) << cst;
        EXPECT_EQ(TExecutorExportacao::ClasseCSTIPI(true, QLatin1String(cst)), QStringLiteral("1")) << cst;
    }
    for (const char* cst : {"", "02", "49", "52", "99"}) {
        EXPECT_EQ(TExecutorExportacao::ClasseCSTIPI(false, QLatin1String(cst)), QStringLiteral("3")) << cst;
        EXPECT_EQ(TExecutorExportacao::ClasseCSTIPI(true, QLatin1String(cst)), QStringLiteral("1")) << cst;
    }
}

// A PIS/COFINS CST without incidence and no nature from the NCM takes 306;
// a nature the NCM gives is kept; a taxed CST keeps what it has, even none.
TEST(TExecutorExportacaoCST, RevenueNatureOfAnUntaxedPisCofins) {
    const struct {
        const char* CST;
        const char* Natureza;
        const char* Esperada;
    } casos[] = {
        {"02", "", "306"}, {"06", "", "306"}, {"09", "", "306"}, {"04", "101", "101"},
        {"01", "", ""},    {"50", "", ""},    {"", "", ""},      {"01", "999", "999"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TExecutorExportacao::NaturezaReceitaPisCofins(QLatin1String(c.CST), QLatin1String(c.Natureza)),
                  QLatin1String(c.Esperada))
            << c.CST << "/" << c.Natureza;
}

// A note's kind and number by its model: six digits for model 01, nine for
// 1B and 55, none for another model; a document that is no number raises.
TEST(TExecutorExportacaoNota, KindAndNumberByModel) {
    const struct {
        const char* Modelo;
        const char* Especie;
        const char* Numero;
    } casos[] = {{"01", "NF1", "000042"}, {"1B", "NFA", "000000042"}, {"55", "NFE", "000000042"}, {"02", "NFE", ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Modelo);
        EXPECT_EQ(TExecutorExportacao::EspecieNota(QLatin1String(c.Modelo)), QLatin1String(c.Especie));
        EXPECT_EQ(TExecutorExportacao::NumeroNota(QLatin1String(c.Modelo), QStringLiteral(" 42")),
                  QLatin1String(c.Numero));
    }
    EXPECT_THROW(TExecutorExportacao::NumeroNota(QStringLiteral("55"), QStringLiteral("12A")), EConvertError);
}

// On real or presumed profit a coupon item sends its PIS or COFINS rate for
// the taxed and credit CSTs; 66 is a COFINS one only.
TEST(TExecutorExportacaoCupom, PisCofinsRateByCst) {
    for (const char* cst : {"03", "05", "50", "56", "60", "65", "67", "75"}) {
        EXPECT_TRUE(TExecutorExportacao::CSTComAliquotaPisCofins(QLatin1String(cst), true)) << cst;
        EXPECT_TRUE(TExecutorExportacao::CSTComAliquotaPisCofins(QLatin1String(cst), false)) << cst;
    }
    EXPECT_FALSE(TExecutorExportacao::CSTComAliquotaPisCofins(QStringLiteral("66"), true));
    EXPECT_TRUE(TExecutorExportacao::CSTComAliquotaPisCofins(QStringLiteral("66"), false));
    for (const char* cst : {"", "01", "02", "04", "06", "49", "70", "99"}) {
        EXPECT_FALSE(TExecutorExportacao::CSTComAliquotaPisCofins(QLatin1String(cst), true)) << cst;
        EXPECT_FALSE(TExecutorExportacao::CSTComAliquotaPisCofins(QLatin1String(cst), false)) << cst;
    }
}

}  // namespace tst_uExecutorExportacaoACFiscal_impl
