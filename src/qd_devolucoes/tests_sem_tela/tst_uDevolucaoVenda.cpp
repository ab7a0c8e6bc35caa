// A sales return from the sale's look-up to the committed rows: the values of
// each line, the documents the look-up finds or refuses, and a save that is
// all or nothing, bounded by what other stations already returned.
#include "BancoDevolucoes.h"
#include "../../qd_nfe/tests/LogMemoriaNFe.h"

#include <QdTesting.h>
#include <uAppCoreExcecoes.h>
#include <uCreditos.h>
#include <uDevolucaoVenda.h>
#include <uPesquisaDocVenda.h>
#include <uValidacaoDevolucaoVenda.h>
#include <uVarConst.h>
#include <DateUtils.h>

#include <gtest/gtest.h>

#include <QScopeGuard>

#include <algorithm>

#include <functional>
#include <iterator>

namespace tst_uDevolucaoVenda_impl {

using QdTeste::Lanca;

Currency R(const char* Texto) { return Currency(QString::fromLatin1(Texto).toDouble()); }

const QString Cpf = QStringLiteral("12345678909");
const QString ChaveNFCe = QStringLiteral("35261211222333000181650010000004561000004561");
const QString ChaveNFe = QStringLiteral("35261211222333000181550010000007891000007891");
const QString OpcaoDevolucao = QStringLiteral("LAN_DEV_VENDA");
const QString OpcaoCreditos = QStringLiteral("MAN_CREDITOS");

QString AcessoNegado(const char* Opcao) {
    return QStringLiteral("Acesso negado. Por favor, solicite acesso à opção \"%1\" ao Administrador do sistema")
        .arg(QString::fromUtf8(Opcao));
}

// Five lines of a sale, 10 % off each, 20,00 of freight spread over them by
// value as the note stored it (the last line taking the remainder).
TItemDocVenda Linha(int Id, double Qtde, const char* Preco, const char* Bruto, const char* Desc, const char* Frete) {
    TItemDocVenda i;
    i.Id = Id;
    i.NotaId = 900;
    i.Produto = QString::number(100 + Id);
    i.QtdeVendida = Qtde;
    i.Preco = R(Preco);
    i.Bruto = R(Bruto);
    i.Desconto = R(Desc);
    i.Frete = R(Frete);
    return i;
}

TEST(TValoresDevolucaoTest, ThreeOfFiveLinesTakeTheirShareOfDiscountAndFreight) {
    const QList<TItemDocVenda> nota{Linha(1, 2, "35.90", "71.80", "7.18", "4.43"),
                                    Linha(2, 1, "129.99", "129.99", "13.00", "8.02"),
                                    Linha(3, 3, "12.45", "37.35", "3.74", "2.30"),
                                    Linha(4, 5, "4.99", "24.95", "2.50", "1.54"),
                                    Linha(5, 1, "60.00", "60.00", "6.00", "3.71")};
    TDocVenda doc;
    doc.PagRessarcivel = R("60");
    doc.PagNaoRessarcivel = R("40");
    const struct {
        int Linha;
        double Qtde;
        const char *Bruto, *Desc, *Frete, *Total, *Ress, *NaoRess;
    } casos[] = {
        {0, 2, "71.80", "7.18", "4.43", "69.05", "41.43", "27.62"},  // the whole line: its stored values
        {2, 1, "12.45", "1.25", "0.77", "11.97", "7.18", "4.79"},    // 1 of 3: 3,74 / 3 = 1,2467
        {3, 2, "9.98", "1.00", "0.62", "9.60", "5.76", "3.84"},      // 2 of 5: 1,54 x 0,4 = 0,616
    };
    Currency total;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Linha);
        const TLinhaDevolucao l = uDevolucaoVenda::CalcularLinha(nota[c.Linha], c.Qtde, doc);
        EXPECT_EQ(l.Bruto, R(c.Bruto));
        EXPECT_EQ(l.Desconto, R(c.Desc));
        EXPECT_EQ(l.Frete, R(c.Frete));
        EXPECT_EQ(l.Total, R(c.Total));
        // 60 % refundable, truncated; the other part is the rest of the line.
        EXPECT_EQ(l.Ressarcivel, R(c.Ress));
        EXPECT_EQ(l.NaoRessarcivel, R(c.NaoRess));
        EXPECT_EQ(l.Ressarcivel + l.NaoRessarcivel, l.Total);
        total += l.Total;
    }
    EXPECT_EQ(total, R("90.62"));
}

// The credit of a return never falls short of its value: the lines of one
// sale split as one, the last taking what the others' truncation left.
TEST(TValoresDevolucaoTest, CreditPartsAddUpToEachLineAndToTheReturn) {
    const auto linha = [](int NotaId, const char* Total, const char* Ress, const char* NaoRess) {
        TLinhaDevolucao l;
        l.NotaId = NotaId;
        l.Total = R(Total);
        l.PagRessarcivel = R(Ress);
        l.PagNaoRessarcivel = R(NaoRess);
        return l;
    };
    const struct {
        const char* Caso;
        QList<TLinhaDevolucao> Itens;
        QList<std::pair<const char*, const char*>> Quotas;  // refundable, not refundable
    } casos[] = {
        // 150,00 paid 49,99 in cash and 100,01 on a form not refundable.
        {"one sale",
         {linha(1, "100.00", "49.99", "100.01"), linha(1, "50.00", "49.99", "100.01")},
         {{"33.32", "66.68"}, {"16.67", "33.33"}}},
        {"three thirds",
         {linha(1, "10.00", "1", "2"), linha(1, "10.00", "1", "2"), linha(1, "10.00", "1", "2")},
         {{"3.33", "6.67"}, {"3.33", "6.67"}, {"3.34", "6.66"}}},
        // Each sale by its own payments.
        {"two sales",
         {linha(1, "10.00", "1", "2"), linha(2, "10.00", "3", "0"), linha(1, "10.00", "1", "2")},
         {{"3.33", "6.67"}, {"10.00", "0.00"}, {"3.33", "6.67"}}},
        // A sale with no payment on record (a note typed without them) still
        // gives back its value, in store credit only: nothing shows it was
        // paid in a form that goes back as money.
        {"no payment on record", {linha(1, "10.00", "0", "0"), linha(1, "5.00", "0", "0")},
         {{"0.00", "10.00"}, {"0.00", "5.00"}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        QList<TLinhaDevolucao> itens = c.Itens;
        uDevolucaoVenda::RepartirCredito(itens);
        ASSERT_EQ(itens.size(), c.Quotas.size());
        for (int i = 0; i < itens.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(itens[i].Ressarcivel, R(c.Quotas[i].first));
            EXPECT_EQ(itens[i].NaoRessarcivel, R(c.Quotas[i].second));
        }
    }
}

// The quantity that ends a line takes what the earlier returns left, so the
// returns of a line add up to the sale's values to the centavo.
TEST(TValoresDevolucaoTest, TheLastReturnOfALineTakesWhatIsLeft) {
    TItemDocVenda i = Linha(3, 3, "12.45", "37.35", "3.74", "2.30");
    const TDocVenda doc;
    for (int vez = 0; vez < 3; ++vez) {
        const TLinhaDevolucao l = uDevolucaoVenda::CalcularLinha(i, 1, doc);
        i.QtdeDevolvida += 1;
        i.BrutoDevolvido += l.Bruto;
        i.DescontoDevolvido += l.Desconto;
        i.FreteDevolvido += l.Frete;
    }
    EXPECT_EQ(i.BrutoDevolvido, R("37.35"));
    EXPECT_EQ(i.DescontoDevolvido, R("3.74"));
    EXPECT_EQ(i.FreteDevolvido, R("2.30"));
}

// Half of a line by the company's rounding: truncated or half to even.
TEST(TValoresDevolucaoTest, HalfALineFollowsTheCompanyRounding) {
    const struct {
        const char* Bruto;
        TRegraDinheiro Regra;
        const char* Parte;
    } casos[] = {
        {"0.75", TRegraDinheiro::Truncar, "0.37"},
        {"0.75", TRegraDinheiro::ABNT, "0.38"},
        {"0.25", TRegraDinheiro::Truncar, "0.12"},
        {"0.25", TRegraDinheiro::ABNT, "0.12"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Parte);
        const TItemDocVenda i = Linha(1, 1, c.Bruto, c.Bruto, "0", "0");
        EXPECT_EQ(uDevolucaoVenda::CalcularLinha(i, 0.5, TDocVenda(), c.Regra).Bruto, R(c.Parte));
    }
}

// The confirmations of a reason, by what it leaves undone.
TEST(TValoresDevolucaoTest, EachReasonAsksWhatItLeavesUndone) {
    const QString nada = QStringLiteral("NÃO ESTORNAR a comissão do vendedor e NÃO GERAR CRÉDITO p/ o cliente");
    const QString credito = QStringLiteral("NÃO GERAR CRÉDITO p/ o cliente");
    const QString comissao = QStringLiteral("NÃO ESTORNAR a comissão do vendedor");
    const QString pedidos = QStringLiteral("NÃO CANCELAR as solicitações de compras abertas vinculadas aos itens");
    const struct {
        bool Credito, Comissao, Cancela;
        QStringList Avisos;
    } casos[] = {
        {true, true, true, {}},
        {false, false, true, {nada}},
        {false, true, true, {credito}},
        {true, false, true, {comissao}},
        {true, true, false, {pedidos}},
        {false, false, false, {nada, pedidos}},
    };
    for (const auto& c : casos) {
        TMotivoDevolucaoVenda m;
        m.GeraCredito = c.Credito;
        m.EstornaComissao = c.Comissao;
        m.CancelaSolicitCompra = c.Cancela;
        QStringList esperado;
        for (const QString& a : c.Avisos)
            esperado << QStringLiteral("Atenção! O motivo de devolução informado está configurado p/ %1. Confirma?").arg(a);
        EXPECT_EQ(uDevolucaoVenda::AvisosDoMotivo(m), esperado) << c.Credito << c.Comissao << c.Cancela;
    }
}

TEST(TValoresDevolucaoTest, QuantityBeyondWhatIsLeftOrNotAboveZeroIsRefused) {
    TItemDocVenda i = Linha(1, 2, "35.90", "71.80", "7.18", "4.43");
    i.QtdeDevolvida = 1.5;
    const TDocVenda doc;
    EXPECT_NO_THROW(uDevolucaoVenda::CalcularLinha(i, 0.5, doc));
    const struct {
        double Qtde;
        const char* Recusa;
    } casos[] = {
        {0.502, "Quantidade informada inválida: Deve ser menor ou igual a quantidade disponível (0,50)."},
        {0.001, "Quantidade deve ser maior do que 0(zero)"},
        {0.0, "Quantidade deve ser maior do que 0(zero)"},
        {-1.0, "Quantidade deve ser maior do que 0(zero)"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Qtde);
        try {
            uDevolucaoVenda::CalcularLinha(i, c.Qtde, doc);
            ADD_FAILURE() << "accepted";
        } catch (const uAppCore::EValidationError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Recusa));
        }
    }
    i.Status = QStringLiteral("C");
    EXPECT_THROW(uDevolucaoVenda::CalcularLinha(i, 0.5, doc), uAppCore::EValidationError);
}

// The first pass before saving, in the order the operator corrects the
// return; each message names what to correct and, for a line, its product.
TEST(TValoresDevolucaoTest, FirstCheckBeforeSavingRefusesInTheOperatorsOrder) {
    TDevolucaoVenda base;
    base.ClienteId = 10;
    base.CpfCnpj = QStringLiteral("123.456.789-09");
    TLinhaDevolucao l;
    l.NotaItemId = 9001;
    l.Produto = QStringLiteral("101");
    l.Descricao = QStringLiteral("MARTELO");
    l.QtdeVendida = 3;
    l.QtdeDevolvida = 1;
    l.Qtde = 2;
    base.Itens << l;
    TMotivoDevolucaoVenda motivo;
    motivo.Id = 5;
    motivo.EmiteNFe = true;
    const QString produto = QStringLiteral("\r\nProduto: 101-MARTELO");
    const struct {
        std::function<void(TDevolucaoVenda&, TMotivoDevolucaoVenda&)> Muda;
        QString Recusa;  // empty: accepted
    } casos[] = {
        {[](auto&, auto&) {}, {}},
        {[](auto& d, auto&) { d.CpfCnpj = QStringLiteral("..-"); },
         QStringLiteral("Informe um CPF ou CNPJ válido e tente novamente")},
        {[](auto& d, auto&) { d.CpfCnpj = QStringLiteral("12345678900"); }, QStringLiteral("O CPF informado é inválido")},
        {[](auto& d, auto&) { d.CpfCnpj = QStringLiteral("11222333000180"); }, QStringLiteral("O CNPJ informado é inválido")},
        {[](auto& d, auto&) { d.ClienteId = 0; }, QStringLiteral("Cliente não cadastrado")},
        {[](auto& d, auto& m) { d.ClienteId = 0, m.Id = 0; }, QStringLiteral("Cliente não cadastrado")},
        {[](auto&, auto& m) { m.Id = 0; }, QStringLiteral("Informe o motivo da devolução e tente novamente")},
        {[](auto& d, auto& m) { d.Itens.clear(), m.ExigeRMA = true; },
         QStringLiteral("Não é possível gravar uma devolução sem itens")},
        {[](auto&, auto& m) { m.ExigeRMA = true; },
         QStringLiteral("O motivo da devolução exige um RMA vinculado.\r\nVerifique e tente novamente")},
        {[](auto& d, auto&) { d.Itens[0].Qtde = 2.002; },
         QStringLiteral("Informe uma quantidade válida e tente novamente") + produto},
        {[](auto& d, auto&) { d.Itens[0].Qtde = 2.0005; }, {}},
        // One sale line on two return lines: 1 + 1,5 is more than the 2 left.
        {[](auto& d, auto&) {
             d.Itens[0].Qtde = 1;
             const TLinhaDevolucao outra = d.Itens[0];
             d.Itens << outra;
             d.Itens[1].Qtde = 1.5;
         },
         QStringLiteral("Informe uma quantidade válida e tente novamente") + produto},
        {[](auto& d, auto&) { d.Itens[0].Qtde = 0.001; },
         QStringLiteral("Quantidade não pode ser 0(zero). Verifique e tente novamente") + produto},
        {[](auto& d, auto&) { d.Itens[0].Qtde = -1; },
         QStringLiteral("Quantidade não pode ser 0(zero). Verifique e tente novamente") + produto},
        {[](auto& d, auto&) { d.RmaId = 1; d.Itens[0].Produto = QStringLiteral("102"); },
         QStringLiteral("Este item difere do item informado no RMA.\r\nVerifique e tente novamente\r\nProduto: 102-MARTELO")},
        {[](auto& d, auto&) { d.RmaId = 1; }, {}},
        {[](auto& d, auto& m) { d.RmaId = 1, m.EmiteNFe = false; },
         QStringLiteral("O motivo da devolução esta configurado para não emitir NF-e. Portanto, o RMA não pode ser informado")},
        {[](auto& d, auto&) {
             d.RmaId = 1;
             d.Itens[0].Qtde = 1;
             const TLinhaDevolucao outra = d.Itens[0];
             d.Itens << outra;
         },
         QStringLiteral("Não é possível adicionar mais de 1(um) item quando houver um RMA vinculado")},
    };
    for (size_t i = 0; i < std::size(casos); ++i) {
        SCOPED_TRACE(i);
        TDevolucaoVenda d = base;
        TMotivoDevolucaoVenda m = motivo;
        casos[i].Muda(d, m);
        QString recusa;
        try {
            uDevolucaoVenda::Validar(d, m, QStringLiteral("101"));
        } catch (const Exception& e) {
            recusa = e.Message();
        }
        EXPECT_EQ(recusa, casos[i].Recusa);
    }
}

// Sales of customer 10 (CPF 123.456.789-09): an NF-e of two lines paid in
// cash, an NFC-e, a CF-e, an order billed as NFC-e and a cancelled NF-e;
// a return reason that gives credit and issues the note, into sector 3.
// User 1 holds the rights of the return and of the credit it gives.
class TDevolucaoVendaTest : public TBancoDevolucoes {
protected:
    TDevolucaoVendaTest() {
        Conceder(1, OpcaoDevolucao);
        Conceder(1, OpcaoCreditos);
        Executar(QStringLiteral("update cadprog set adescprograma = 'Lançamento de Devolução de Venda' "
                                "where acodprograma = 'LAN_DEV_VENDA'"));
        Executar(QStringLiteral("update cadprog set adescprograma = 'Manutenção de Créditos' "
                                "where acodprograma = 'MAN_CREDITOS'"));
        Logar(1);
        Executar(QStringLiteral("update cliente set acgc = :c, auf = 'SP', acidade = 'SAO PAULO' where acodcliente = 10"),
                 {{QStringLiteral("c"), Cpf}});
        // The note in the customer's name comes from its supplier record.
        Executar(QStringLiteral("insert into fornecedor (acodfornecedor, acodempresa, arazaosocial, acpf) values (60, '1', 'CLIENTE DEZ', "
                                "'123.456.789-09')"));
        Executar(QStringLiteral("set generator notas_items_idgen to 100000"));
        Executar(QStringLiteral("set generator notas_idgen to 100000"));
        Executar(QStringLiteral("update or insert into cademp (acodemp, auf) values ('1', 'SP') matching (acodemp)"));
        for (int p : {101, 102}) {
            Executar(QStringLiteral("insert into produtos (acodproduto, acodempresa, adescricao, aunidade, linativo) "
                                    "values (:p, '1', 'MARTELO', 'UN', 'F')"),
                     {{QStringLiteral("p"), p}});
            Executar(QStringLiteral("insert into produtos_estoque (acodempresa, acodproduto, setor_id, nestoqatual) "
                                    "values ('1', :p, 3, 4)"),
                     {{QStringLiteral("p"), p}});
        }
        Executar(QStringLiteral("insert into motivos_devolucoes (id, acodempresa, codigo, descricao, setor_id, "
                                "gera_credito, emite_nfe, exige_rma) values (5, '1', '5', 'DEFEITO', 3, 'T', 'T', 'F')"));
        for (const char* cfop : {"1.202", "2.202", "1.411", "2.411", "5.102"})
            Executar(QStringLiteral("insert into operacoes (acodnatope, adescnatope) values (:c, 'OPERACAO')"),
                     {{QStringLiteral("c"), QString::fromLatin1(cfop)}});
        CfopsDoMotivo(5, "1202", "1411", "2202", "2411");
        // The reasons' note type: an inbound return of series 1 and the
        // return CFOPs the reasons name.
        Executar(QStringLiteral("update or insert into tipos_nota (id, atipo, adescricao, serie_default_nfe, cst_pis, "
                                "cst_cofins, cst_ipi, emitir_dev_proprio_nome) values (3, '03', 'DEVOLUCAO DE VENDA', 1, "
                                "'98', '98', '49', 'F') matching (id)"));
        for (const char* cfop : {"1.202", "2.202", "1.411", "2.411"})
            Executar(QStringLiteral("insert into tipos_nota_cfops (tipo_id, cfop) values (3, :c)"),
                     {{QStringLiteral("c"), QString::fromLatin1(cfop)}});
        Executar(QStringLiteral("update or insert into formas_pgto (id, codigo, descricao, e_ressarcivel) "
                                "values (1, '00', 'DINHEIRO', 'T') matching (codigo)"));
        Venda(900, QStringLiteral("55"), 789, QStringLiteral("1"), ChaveNFe, QStringLiteral("E"));
        Item(9001, 900, 1, 101, 2, QStringLiteral("60.00"), QStringLiteral("120.00"));
        Item(9002, 900, 2, 102, 1, QStringLiteral("30.00"), QStringLiteral("30.00"));
        Executar(QStringLiteral("insert into notas_pgtos (id, nota_id, pgto_id, valor) values (1, 900, '00', 150)"));
        Venda(901, QStringLiteral("65"), 456, QStringLiteral("1"), ChaveNFCe, QStringLiteral("E"));
        Item(9011, 901, 1, 101, 1, QStringLiteral("60.00"), QStringLiteral("60.00"));
        Venda(902, QStringLiteral("59"), 321, QString(), QString(), QStringLiteral("E"));
        Executar(QStringLiteral("update notas set numero_serie_ecf = '900004019' where id = 902"));
        Item(9021, 902, 1, 102, 1, QStringLiteral("30.00"), QStringLiteral("30.00"));
        Executar(QStringLiteral("insert into pedidos (id, numero, tipo, acodempresa) values (77, 4410, 'P', '1')"));
        Venda(903, QStringLiteral("65"), 457, QStringLiteral("1"), QString(), QStringLiteral("E"));
        Executar(QStringLiteral("update notas set pedido_id = 77 where id = 903"));
        Item(9031, 903, 1, 101, 1, QStringLiteral("60.00"), QStringLiteral("60.00"));
        Venda(904, QStringLiteral("55"), 790, QStringLiteral("1"), QString(), QStringLiteral("C"));
        Item(9041, 904, 1, 101, 1, QStringLiteral("60.00"), QStringLiteral("60.00"));
    }
    // The reason's CFOPs, and a note type (none of whose situations it sets).
    void CfopsDoMotivo(int Motivo, const char* DentroTrib, const char* DentroSubst, const char* ForaTrib,
                       const char* ForaSubst) {
        Executar(QStringLiteral("update motivos_devolucoes set cfop_dentro_trib = :dt, cfop_dentro_subst = :ds, "
                                "cfop_fora_trib = :ft, cfop_fora_subst = :fs, tipo_nota_id = 3 where id = :id"),
                 {{QStringLiteral("id"), Motivo},
                  {QStringLiteral("dt"), QString::fromLatin1(DentroTrib)},
                  {QStringLiteral("ds"), QString::fromLatin1(DentroSubst)},
                  {QStringLiteral("ft"), QString::fromLatin1(ForaTrib)},
                  {QStringLiteral("fs"), QString::fromLatin1(ForaSubst)}});
    }
    void Venda(int Id, const QString& Modelo, int Documento, const QString& Serie, const QString& Chave,
               const QString& Status) {
        Executar(QStringLiteral("insert into notas (id, acodempresa, tipo, modelo, documento, serie, chave_acesso, "
                                "astatus, dvenda, acodcliente, acgc, valor_contabil) values (:id, '1', 'S', :m, :d, :s, "
                                ":k, :st, '2026-12-10 10:00', 10, :c, 150)"),
                 {{QStringLiteral("id"), Id},
                  {QStringLiteral("m"), Modelo},
                  {QStringLiteral("d"), Documento},
                  {QStringLiteral("s"), Serie.isEmpty() ? QVariant() : QVariant(Serie)},
                  {QStringLiteral("k"), Chave.isEmpty() ? QVariant() : QVariant(Chave)},
                  {QStringLiteral("st"), Status},
                  {QStringLiteral("c"), Cpf}});
    }
    void Item(int Id, int Nota, int ItemId, int Produto, double Qtde, const QString& Preco, const QString& Bruto) {
        Executar(QStringLiteral("insert into notas_items (id, nota_id, item_id, acodproduto, nqtde, npreco, nsubtotal, "
                                "nvalordesc, nvalorliquido, qtde_dev, astatus, aunidade, cod_ncm) values (:i, :n, "
                                ":it, :p, :q, :pr, :b, 0, :b, 0, 'E', 'UN', '82055900')"),
                 {{QStringLiteral("i"), Id},
                  {QStringLiteral("n"), Nota},
                  {QStringLiteral("it"), ItemId},
                  {QStringLiteral("p"), Produto},
                  {QStringLiteral("q"), Qtde},
                  {QStringLiteral("pr"), Preco},
                  {QStringLiteral("b"), Bruto}});
    }

    TDocVenda Pesquisar(const TFiltroDocVenda& F, const QString& Doc = Cpf) {
        return uDevolucaoVenda::PesquisarDocumento(TDBContext::Compartilhado(), QStringLiteral("1"), F, Doc);
    }
    // The whole of the NF-e sale as one return.
    TDevolucaoVenda DevolucaoDaNFe() {
        TFiltroDocVenda f;
        f.Modelo = TModeloDocVenda::NFe;
        f.Chave = ChaveNFe;
        return DevolucaoDe(Pesquisar(f), QStringLiteral("1"), 5);
    }
    // The whole NF-e under RMA 1, awaiting the goods (sector 9 ready).
    TDevolucaoVenda DevolucaoComRMA() {
        NovoRMA(1, QStringLiteral("1"));
        Executar(QStringLiteral("update rma set acodproduto = '101', nota_venda_id = 900 where id = 1"));
        Executar(QStringLiteral("insert into produtos_estoque (acodempresa, acodproduto, setor_id, nestoqatual) values "
                                "('1', '101', 9, 0)"));
        TDevolucaoVenda d = DevolucaoDaNFe();
        d.RmaId = 1;
        return d;
    }
    // All that is left of Doc's lines, returned by customer 10 to Empresa.
    TDevolucaoVenda DevolucaoDe(const TDocVenda& Doc, const QString& Empresa, int Motivo) {
        TDevolucaoVenda d;
        d.Empresa = Empresa;
        d.ClienteId = 10;
        d.CpfCnpj = Cpf;
        d.MotivoId = Motivo;
        d.UsuarioId = 1;
        for (const TItemDocVenda& i : Doc.Itens) d.Itens << uDevolucaoVenda::CalcularLinha(i, i.Disponivel(), Doc);
        return d;
    }
    // The refusal of the checks that read the database, in a transaction of
    // their own; empty when the return passes.
    QString RecusaDoBanco(const TDevolucaoVenda& Dev) {
        IConnectionSessionPtr s = Connection->NovaSessao();
        s->StartTransaction();
        QString recusa;
        try {
            uValidacaoDevolucaoVenda::Validar(s->Contexto(), Dev.Empresa, Dev,
                                              uDevolucaoVenda::CarregarMotivo(s->Contexto(), Dev.Empresa, Dev.MotivoId));
        } catch (const Exception& e) {
            recusa = e.Message();
        }
        s->Rollback();
        return recusa;
    }
    QString Ler(const QString& Sql) {
        QStringList linhas;
        for (const auto& linha : Consultar(Sql)) {
            QStringList campos;
            for (const QVariant& v : linha) campos << v.toString().trimmed();
            linhas << campos.join(u':');
        }
        return linhas.join(u';');
    }
    // Everything a save writes, as counts.
    QString Rastro() {
        return Ler(QStringLiteral(
            "select (select count(*) from devolucoes), (select count(*) from devolucoes_items), "
            "(select cast(sum(qtde_dev) as double precision) from notas_items where nota_id = 900), "
            "(select count(*) from movestoq where devolucao_id is not null), (select count(*) from creditos_lanc), "
            "(select count(*) from notas where fin_nfe = '4') from rdb$database"));
    }
};

TEST_F(TDevolucaoVendaTest, EachKindOfSaleIsFoundAndACancelledOneRefused) {
    const struct {
        TModeloDocVenda Modelo;
        const char* Chave;
        int Numero;
        const char* Serie;
        int Nota;
    } casos[] = {
        {TModeloDocVenda::NFe, "35261211222333000181550010000007891000007891", 0, "", 900},
        {TModeloDocVenda::NFe, "", 789, "1", 900},
        {TModeloDocVenda::NFCe, "35261211222333000181650010000004561000004561", 0, "", 901},
        {TModeloDocVenda::NFCe, "", 456, "1", 901},
        {TModeloDocVenda::CFe, "", 321, "900004019", 902},
        {TModeloDocVenda::Pedido, "", 4410, "", 903},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nota);
        TFiltroDocVenda f{c.Modelo, QString::fromLatin1(c.Chave), c.Numero, QString::fromLatin1(c.Serie)};
        const TDocVenda d = Pesquisar(f);
        EXPECT_EQ(d.NotaId, c.Nota);
        EXPECT_FALSE(d.Itens.isEmpty());
    }
    const TDocVenda pedido = Pesquisar({TModeloDocVenda::Pedido, {}, 4410, {}});
    EXPECT_EQ(pedido.TipoPed, QStringLiteral("PV"));

    try {
        Pesquisar({TModeloDocVenda::NFe, {}, 790, QStringLiteral("1")});
        ADD_FAILURE() << "cancelled note loaded";
    } catch (const uAppCore::EValidationError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("O documento 790 está cancelado e não pode ser devolvido"));
    }
    EXPECT_THROW(Pesquisar({TModeloDocVenda::NFe, ChaveNFe.left(43), 0, {}}), uAppCore::EValidationError);
    EXPECT_THROW(Pesquisar({TModeloDocVenda::NFCe, {}, 456, QStringLiteral("2")}), uAppCore::ERecNotFoundError);
    // Another company does not see this sale.
    EXPECT_THROW(uDevolucaoVenda::PesquisarDocumento(TDBContext::Compartilhado(), QStringLiteral("2"),
                                                     {TModeloDocVenda::NFe, ChaveNFe, 0, {}}, Cpf),
                 uAppCore::ERecNotFoundError);
    // Another customer's CPF does not take this sale.
    EXPECT_THROW(Pesquisar({TModeloDocVenda::NFe, ChaveNFe, 0, {}}, QStringLiteral("52998224725")),
                 uAppCore::EValidationError);
}

// What the sale was paid with goes back as money where the form says so,
// and always for cash (00) and store credit (97); change (80) and its
// counterpart (82) are no payment at all.
TEST_F(TDevolucaoVendaTest, EachPaymentOfTheSaleIsRefundableOrNotByItsForm) {
    Executar(QStringLiteral("update or insert into formas_pgto (id, codigo, descricao, e_ressarcivel) "
                            "values (3, '03', 'CARTAO', 'F') matching (codigo)"));
    Executar(QStringLiteral("update or insert into formas_pgto (id, codigo, descricao, e_ressarcivel) "
                            "values (4, '04', 'PIX', 'T') matching (codigo)"));
    const struct {
        int Id;
        const char* Forma;
        int Valor;
    } pagamentos[] = {{11, "97", 7}, {12, "03", 11}, {13, "80", 13}, {14, "04", 17}, {15, "82", 19}, {16, "00", 23}};
    for (const auto& p : pagamentos)
        Executar(QStringLiteral("insert into notas_pgtos (id, nota_id, pgto_id, valor) values (:i, 901, :f, :v)"),
                 {{QStringLiteral("i"), p.Id}, {QStringLiteral("f"), QString::fromLatin1(p.Forma)},
                  {QStringLiteral("v"), p.Valor}});
    const TDocVenda d = Pesquisar({TModeloDocVenda::NFCe, {}, 456, QStringLiteral("1")});
    QStringList formas;
    for (const TPagamentoDocVenda& p : d.Pagamentos)
        formas << p.Forma + (p.Ressarcivel ? QStringLiteral("+") : QStringLiteral("-"));
    EXPECT_EQ(formas.join(u' '), QStringLiteral("00+ 03- 04+ 97+"));
    EXPECT_EQ(d.PagRessarcivel, R("47"));     // 23 + 17 + 7
    EXPECT_EQ(d.PagNaoRessarcivel, R("11"));  // the card
}

// The series offered for each model: the active SAT serials, newest first;
// the series the company used on NF-e and NFC-e (together) in the last 60
// days; the packing slips' apart; none for an order.
TEST_F(TDevolucaoVendaTest, EachModelOffersTheSeriesInUse) {
    Executar(QStringLiteral("update notas set dvenda = current_date - 1"));
    const struct {
        int Id;
        const char* Empresa;
        const char* Modelo;
        const char* Serie;
        int Dias;
    } notas[] = {
        {905, "1", "55", "3", 61},  // too old
        {906, "2", "65", "4", 1},   // another company's
        {907, "1", "00", "7", 5},
        {908, "1", "55", "2", 59},
    };
    for (const auto& n : notas)
        Executar(QStringLiteral("insert into notas (id, acodempresa, tipo, modelo, documento, serie, astatus, dvenda) "
                                "values (:id, :e, 'S', :m, 1, :s, 'E', current_date - %1)")
                     .arg(n.Dias),
                 {{QStringLiteral("id"), n.Id},
                  {QStringLiteral("e"), QString::fromLatin1(n.Empresa)},
                  {QStringLiteral("m"), QString::fromLatin1(n.Modelo)},
                  {QStringLiteral("s"), QString::fromLatin1(n.Serie)}});
    Executar(QStringLiteral("insert into mfe (id, num_serie, inativo) values (1, '900004019', 'F')"));
    Executar(QStringLiteral("insert into mfe (id, num_serie, inativo) values (2, '900004020', 'F')"));
    Executar(QStringLiteral("insert into mfe (id, num_serie, inativo) values (3, '900004099', 'T')"));
    const struct {
        TModeloDocVenda Modelo;
        const char* Series;
    } casos[] = {
        {TModeloDocVenda::CFe, "900004020 900004019"},
        {TModeloDocVenda::NFCe, "1 2"},
        {TModeloDocVenda::NFe, "1 2"},
        {TModeloDocVenda::Romaneio, "7"},
        {TModeloDocVenda::Pedido, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(static_cast<int>(c.Modelo));
        EXPECT_EQ(uPesquisaDocVenda::Series({}, QStringLiteral("1"), c.Modelo).join(u' '), QLatin1String(c.Series));
    }
}

TEST_F(TDevolucaoVendaTest, SavedReturnGivesCreditStockAndItsNoteInOneCommit) {
    TGravacaoDevolucaoVenda g;
    int enviada = 0;
    g.EnviarNFe = [&](int NotaId) { enviada = NotaId; };
    const TResultadoDevolucao r = g.Gravar(DevolucaoDaNFe());
    ASSERT_GT(r.Id, 0);
    EXPECT_EQ(r.Numero, 1);
    EXPECT_EQ(enviada, r.NotaId);
    EXPECT_FALSE(r.NFePendente);
    EXPECT_EQ(Ler(QStringLiteral("select status, cast(valor as double precision), credito_gerado, nota_id, char_length(md5) from devolucoes")),
              QStringLiteral("B:150:T:%1:32").arg(r.NotaId));
    // The ledger's "00-Lançamento", all of it refundable (paid in cash).
    EXPECT_EQ(Ler(QStringLiteral("select cl.cod_op, cast(cl.valor as double precision), cast(cl.vr_ressarcivel as double precision), cl.devolucao_id from creditos_lanc cl")),
              QStringLiteral("00:150:150:%1").arg(r.Id));
    EXPECT_EQ(Ler(QStringLiteral("select cast(vr_saldo as double precision), cast(vr_ressarcivel as double precision) from creditos where cpf_cnpj = '12345678909'")),
              QStringLiteral("150:150"));
    // Back in the reason's sector.
    EXPECT_EQ(Ler(QStringLiteral("select acodproduto, setor_id, cast(nqtdemov as double precision), atipomov from movestoq where devolucao_id = %1 "
                                 "order by acodproduto").arg(r.Id)),
              QStringLiteral("101:3:2:E;102:3:1:E"));
    EXPECT_EQ(Ler(QStringLiteral("select cast(nestoqatual as double precision) from produtos_estoque where setor_id = 3 order by acodproduto")),
              QStringLiteral("6;5"));
    EXPECT_EQ(Ler(QStringLiteral("select cast(qtde_dev as double precision) from notas_items where nota_id = 900 order by id")),
              QStringLiteral("2;1"));
    // The return's note: inbound, purpose 4, referencing the sale's key.
    EXPECT_EQ(Ler(QStringLiteral("select tipo, modelo, fin_nfe, cfop, acgc, cast(valor_contabil as double precision) from notas where id = %1")
                      .arg(r.NotaId)),
              QStringLiteral("E:55:4:1202:12345678909:150"));
    EXPECT_EQ(Ler(QStringLiteral("select count(*), cast(sum(nqtde) as double precision) from notas_items where nota_id = %1").arg(r.NotaId)),
              QStringLiteral("2:3"));
    EXPECT_EQ(Ler(QStringLiteral("select tipo, chave_acesso, nota_id_ref from notas_ref where nota_id = %1").arg(r.NotaId)),
              QStringLiteral("NFE:%1:900").arg(ChaveNFe));
}

// The return's lines in any order: its stock rows are written product by
// product, as every save writes them.
TEST_F(TDevolucaoVendaTest, TheReturnWritesItsStockRowsInProductOrder) {
    RastrearEstoque();
    TDevolucaoVenda d = DevolucaoDaNFe();
    ASSERT_EQ(d.Itens.size(), 2);
    std::reverse(d.Itens.begin(), d.Itens.end());
    ASSERT_EQ(d.Itens[0].Produto, QStringLiteral("102"));
    TGravacaoDevolucaoVenda g;
    g.EnviarNFe = [](int) {};
    ASSERT_GT(g.Gravar(d).Id, 0);
    EXPECT_EQ(EscritasDeEstoque().join(u' '), QStringLiteral("101 102"));
    EXPECT_EQ(Ler(QStringLiteral("select cast(nestoqatual as double precision) from produtos_estoque where setor_id = "
                                 "3 order by acodproduto")),
              QStringLiteral("6;5"));
}

// Company 2 sells product 101 too (its own row and stock) and has its own
// reason: its return is numbered in its own sequence, enters its own stock
// and issues its own note; company 1's reason is not its.
// The return's note is typed, numbered and placed as the reason's note type
// and the company's settings say, names the return it refers to, and the
// stock movement names it: so the goods reach the stock card.
TEST_F(TDevolucaoVendaTest, TheReturnNoteFollowsItsNoteTypeAndTheCompanysSettings) {
    Executar(QStringLiteral("update tipos_nota set serie_default_nfe = 2 where id = 3"));
    Executar(QStringLiteral("update or insert into tabparam (acodempresa, ambiente) values ('1', 1) matching (acodempresa)"));
    TDevolucaoVenda d = DevolucaoDaNFe();
    d.Observacoes = QStringLiteral("CAIXA AMASSADA");
    const TResultadoDevolucao r = TGravacaoDevolucaoVenda().Gravar(d);
    EXPECT_EQ(Ler(QStringLiteral("select tipo_nota_id, serie, documento, setor_id, ambiente, aobservacao from notas "
                                 "where id = %1").arg(r.NotaId)),
              QStringLiteral("3:002:1:3:1:Referente a Devolução No.: 000001\r\nCAIXA AMASSADA"));
    EXPECT_EQ(Ler(QStringLiteral("select distinct anumnota from movestoq where devolucao_id = %1").arg(r.Id)),
              QString::number(r.NotaId));
}

// The return's note takes each line's NCM from the product: a sale line that
// kept none (most of the older ones) would send the note to SEFAZ with an
// empty NCM, which its schema refuses; one that kept another gives way too.
TEST_F(TDevolucaoVendaTest, TheReturnNoteTakesTheNcmFromTheProduct) {
    Executar(QStringLiteral("update notas_items set cod_ncm = iif(mod(item_id, 2) = 0, null, '99999999')"));
    Executar(QStringLiteral("update produtos set class_fiscal = '82052000' where acodempresa = '1'"));
    const TResultadoDevolucao r = TGravacaoDevolucaoVenda().Gravar(DevolucaoDaNFe());
    const QString ncms = Ler(QStringLiteral("select list(distinct coalesce(cod_ncm, '<nulo>')) from notas_items "
                                            "where nota_id = %1").arg(r.NotaId));
    EXPECT_EQ(ncms, QStringLiteral("82052000"));
}

// Half of a line sold to a final consumer with IPI, ICMS-ST and FCP comes
// back with the taxes of its value as any entry computes them: IPI 10 % of
// 60,00; the IPI in the ICMS and FCP bases (66,00: the buyer is no
// contributor); the ST base (60,00 + 6,00) x 1,5 = 99,00 paying 18 % less
// the own 11,88; the FCP 2 % of 66,00 and the FCP-ST 2 % of 99,00 less it;
// the IBS/CBS base of the reform's full code without the ICMS and FCP, with
// the IPI the note shows as other expenses (a company not industry-
// equivalent): 60,00 + 6,00 − 11,88 − 1,32 = 52,80; and
// the note's total with the taxes charged on top of the goods.
TEST_F(TDevolucaoVendaTest, AReturnedLineCarriesTheTaxesOfItsPart) {
    Executar(QStringLiteral("update notas_items set cst = '010', npercicms = 18, vr_base_icms = 132, vr_icms = 23.76, "
                            "mva = 50, perc_icms_st = 18, npercipi = 10, perc_fcp = 2, perc_fcp_st = 2 where id = 9001"));
    Executar(QStringLiteral("update tipos_nota set cst_ibs_cbs = '000', class_trib_ibs_cbs = '000001' where id = 3"));
    TFiltroDocVenda f;
    f.Modelo = TModeloDocVenda::NFe;
    f.Chave = ChaveNFe;
    const TDocVenda doc = Pesquisar(f);
    TDevolucaoVenda d = DevolucaoDe(doc, QStringLiteral("1"), 5);
    d.Itens = {uDevolucaoVenda::CalcularLinha(doc.Itens[0], 1, doc)};
    const TResultadoDevolucao r = TGravacaoDevolucaoVenda().Gravar(d);
    ASSERT_GT(r.NotaId, 0);
    const QString dinheiro = QStringLiteral("cast(%1 as double precision)");
    QStringList colunas;
    for (const char* c : {"nvaloripi", "vr_base_icms_st", "vr_icms_st", "vr_fcp", "vr_fcp_st", "vr_icms", "vr_base_ibs_cbs"})
        colunas << dinheiro.arg(QLatin1String(c));
    EXPECT_EQ(Ler(QStringLiteral("select %1, cst_ibs_cbs from notas_items where nota_id = %2")
                      .arg(colunas.join(u','))
                      .arg(r.NotaId)),
              QStringLiteral("6:99:5.94:1.32:0.66:11.88:52.8:000"));
    EXPECT_EQ(Ler(QStringLiteral("select %1, %2, %3 from notas where id = %4")
                      .arg(dinheiro.arg(QStringLiteral("valor_ipi")), dinheiro.arg(QStringLiteral("vr_icms_subst")),
                           dinheiro.arg(QStringLiteral("valor_contabil")))
                      .arg(r.NotaId)),
              QStringLiteral("6:5.94:72.6"));
}

// The note type's checks of an inbound return, and its CFOPs, refuse the
// save before anything is written.
TEST_F(TDevolucaoVendaTest, ANoteTypeUnfitForAReturnRefusesTheSave) {
    const QString antes = Rastro();
    const struct {
        const char* Sql;
        const char* Desfazer;
        QString Mensagem;
    } casos[] = {
        {"update motivos_devolucoes set tipo_nota_id = 77 where id = 5", "update motivos_devolucoes set tipo_nota_id = 3 where id = 5",
         QStringLiteral("Tipo de nota de devolução não localizado (Cód.: 77).\r\nVerifique o cadastro de motivos de "
                        "devolução e tente novamente")},
        {"update tipos_nota set serie_default_nfe = null where id = 3", "update tipos_nota set serie_default_nfe = 1 where id = 3",
         QStringLiteral("O Número de série da NF-e não foi informado corretamente. \r\nConfigure no cadastro de tipos de "
                        "nota e tente novamente")},
        {"update tipos_nota set cst_pis = '01' where id = 3", "update tipos_nota set cst_pis = '98' where id = 3",
         QStringLiteral("O código CST do PIS de devolução é inválida. \r\nConfigure no cadastro de tipos de nota e tente "
                        "novamente")},
        {"update tipos_nota set cst_ipi = '50' where id = 3", "update tipos_nota set cst_ipi = '49' where id = 3",
         QStringLiteral("O código CST do IPI de devolução é inválido. \r\nConfigure no cadastro de tipos de nota e tente "
                        "novamente")},
        {"delete from tipos_nota_cfops where tipo_id = 3 and cfop = '1.202'", "insert into tipos_nota_cfops (tipo_id, cfop) values (3, '1.202')",
         QStringLiteral("CFOP (1202) incompatível com o tipo de Nota DEVOLUCAO DE VENDA")},
        {"update tipos_nota set emitir_dev_proprio_nome = 'T' where id = 3", "update tipos_nota set emitir_dev_proprio_nome = 'F' where id = 3",
         QStringLiteral("Fornecedor correspondente ao cadastro da empresa não localizado. CPF/CNPJ: \r\nVerifique e tente "
                        "novamente")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Sql);
        Executar(QString::fromLatin1(c.Sql));
        try {
            TGravacaoDevolucaoVenda().Gravar(DevolucaoDaNFe());
            ADD_FAILURE() << "saved";
        } catch (const EGravacaoDevolucao& e) {
            EXPECT_EQ(e.Message(),
                      QStringLiteral("Não foi possível gravar a devolução (etapa \"nota fiscal\"): ") + c.Mensagem);
        }
        EXPECT_EQ(Rastro(), antes);
        Executar(QString::fromLatin1(c.Desfazer));
    }
}

// The return's note carries the IBS/CBS group exactly when a sale of the
// same issuer and day does: in production from 2026 for the normal regime
// (CRT 3), from 2027 for the Simples Nacional and the MEI (CRT 1, 4), with the
// station setting off (production does not heed it). A note type without
// the codes is refused then, before anything is written, and only then.
TEST_F(TDevolucaoVendaTest, TheReformCodesAreAskedForExactlyWhereASaleCarriesTheGroup) {
    Executar(QStringLiteral("update or insert into tabparam (acodempresa, ambiente) values ('1', 1) matching (acodempresa)"));
    ASSERT_TRUE(ConfiguracaoAplicacao);
    ConfiguracaoAplicacao->SetBoolean(QStringLiteral("fiscal.enviar_tags_reforma_tributaria"), false);
    const auto religar = qScopeGuard(
        [] { ConfiguracaoAplicacao->SetBoolean(QStringLiteral("fiscal.enviar_tags_reforma_tributaria"), true); });
    for (const char* crt : {"1", "3", "4"})
        for (int ano : {2026, 2027}) {
            SCOPED_TRACE(testing::Message() << "CRT " << crt << ", " << ano);
            const QString antes = Rastro();
            Executar(QStringLiteral("update cademp set crt = :c where acodemp = '1'"), {{QStringLiteral("c"), QLatin1String(crt)}});
            QdTeste::Relogio().Definir(EncodeDateTime(ano, ano == 2026 ? 12 : 1, ano == 2026 ? 13 : 4, 10, 30, 0, 0));
            const bool devido = ano >= (QLatin1String(crt) == QLatin1String("3") ? 2026 : 2027);
            try {
                TGravacaoDevolucaoVenda().Gravar(DevolucaoDaNFe());
                EXPECT_FALSE(devido) << "saved";
            } catch (const EGravacaoDevolucao& e) {
                EXPECT_TRUE(devido) << e.Message().toStdString();
                EXPECT_EQ(e.Message(), QStringLiteral("Não foi possível gravar a devolução (etapa \"nota fiscal\"): O CST "
                                                      "IBS/CBS não foi informado no tipo de nota 03 - DEVOLUCAO DE VENDA. "
                                                      "Por favor, preencha o CST IBS/CBS e o cClassTrib no cadastro de "
                                                      "tipos de nota, aba Reforma Tributária"));
                EXPECT_EQ(Rastro(), antes);
            }
            Executar(QStringLiteral("update notas_items set qtde_dev = 0"));
        }
}

// In the company's own name the note's counterpart is the company: its
// supplier record, its name, address and state registration.
TEST_F(TDevolucaoVendaTest, InTheCompanysOwnNameTheNoteNamesTheCompany) {
    Executar(QStringLiteral("update tipos_nota set emitir_dev_proprio_nome = 'T' where id = 3"));
    Executar(QStringLiteral("update cademp set acgc = '11222333000181', arazaosocial = 'FERRAGENS SAO JOAO LTDA', "
                            "acgf = '244123456117', acidade = 'CAMPINAS' where acodemp = '1'"));
    Executar(QStringLiteral("insert into fornecedor (acodfornecedor, arazaosocial, acgc) values (40, 'FERRAGENS SAO "
                            "JOAO LTDA', '11.222.333/0001-81')"));
    const TResultadoDevolucao r = TGravacaoDevolucaoVenda().Gravar(DevolucaoDaNFe());
    EXPECT_EQ(Ler(QStringLiteral("select acodfornecedor, anomecliente, acgc, acgf, acidade from notas where id = %1")
                      .arg(r.NotaId)),
              QStringLiteral("40:FERRAGENS SAO JOAO LTDA:11222333000181:244123456117:CAMPINAS"));
    // The reason tells the screen its note type's choice; the operator's
    // choice for this return wins over it.
    EXPECT_TRUE(uDevolucaoVenda::CarregarMotivo({}, QStringLiteral("1"), 5).ProprioNome);
    Executar(QStringLiteral("update notas_items set qtde_dev = 0 where nota_id = 900"));
    TDevolucaoVenda d = DevolucaoDaNFe();
    d.ProprioNome = false;
    const TResultadoDevolucao c = TGravacaoDevolucaoVenda().Gravar(d);
    EXPECT_EQ(Ler(QStringLiteral("select acgc from notas where id = %1").arg(c.NotaId)), Cpf);
}

// Paid 49,99 in cash and 100,01 on a form that gives no money back, the
// return of 150,00 credits 150,00, 49,99 of it refundable.
TEST_F(TDevolucaoVendaTest, TheCreditOfAReturnIsItsWholeValue) {
    Executar(QStringLiteral("update or insert into formas_pgto (id, codigo, descricao, e_ressarcivel) "
                            "values (2, '05', 'VALE', 'F') matching (codigo)"));
    Executar(QStringLiteral("update notas_pgtos set valor = 49.99 where nota_id = 900"));
    Executar(QStringLiteral("insert into notas_pgtos (id, nota_id, pgto_id, valor) values (2, 900, '05', 100.01)"));
    TGravacaoDevolucaoVenda g;
    const TResultadoDevolucao r = g.Gravar(DevolucaoDaNFe());
    EXPECT_EQ(Ler(QStringLiteral("select cast(valor as double precision), cast(vr_ressarcivel as double precision) "
                                 "from creditos_lanc where devolucao_id = %1").arg(r.Id)),
              QStringLiteral("150:49.99"));
}

TEST_F(TDevolucaoVendaTest, ACompanyTwoReturnKeepsToItsCompany) {
    TGravacaoDevolucaoVenda().Gravar(DevolucaoDaNFe());
    Executar(QStringLiteral("update or insert into cademp (acodemp, auf) values ('2', 'SP') matching (acodemp)"));
    Executar(QStringLiteral("insert into produtos (acodproduto, acodempresa, adescricao, aunidade, linativo) values "
                            "(101, '2', 'MARTELO', 'UN', 'F')"));
    Executar(QStringLiteral("insert into produtos_estoque (acodempresa, acodproduto, setor_id, nestoqatual) values "
                            "('2', 101, 4, 10)"));
    Executar(QStringLiteral("insert into motivos_devolucoes (id, acodempresa, codigo, descricao, setor_id, gera_credito, "
                            "emite_nfe, exige_rma) values (6, '2', '1', 'TROCA', 4, 'T', 'T', 'F')"));
    CfopsDoMotivo(6, "1202", "1411", "2202", "2411");
    // The note of company 2 names company 2's supplier of the customer.
    Executar(QStringLiteral("insert into fornecedor (acodfornecedor, acodempresa, arazaosocial, acpf) values (61, '2', "
                            "'CLIENTE DEZ', '123.456.789-09')"));
    Executar(QStringLiteral("insert into notas (id, acodempresa, tipo, modelo, documento, serie, astatus, dvenda, "
                            "acodcliente, acgc, valor_contabil) values (910, '2', 'S', '65', 456, '1', 'E', "
                            "'2026-12-10 10:00', 10, :c, 60)"),
             {{QStringLiteral("c"), Cpf}});
    Item(9101, 910, 1, 101, 1, QStringLiteral("60.00"), QStringLiteral("60.00"));
    Executar(QStringLiteral("insert into notas_pgtos (id, nota_id, pgto_id, valor) values (2, 910, '00', 60)"));

    // Number and series of company 1's NFC-e 456: company 2 finds its own.
    const TDocVenda doc = uDevolucaoVenda::PesquisarDocumento(
        TDBContext::Compartilhado(), QStringLiteral("2"), {TModeloDocVenda::NFCe, {}, 456, QStringLiteral("1")}, Cpf);
    ASSERT_EQ(doc.NotaId, 910);
    TDevolucaoVenda d = DevolucaoDe(doc, QStringLiteral("2"), 5);
    EXPECT_THROW(TGravacaoDevolucaoVenda().Gravar(d), uAppCore::ERecNotFoundError);
    d.MotivoId = 6;
    const TResultadoDevolucao r = TGravacaoDevolucaoVenda().Gravar(d);
    EXPECT_EQ(r.Numero, 1);
    EXPECT_EQ(Ler(QStringLiteral("select acodempresa, numero, cast(valor as double precision) from devolucoes order by id")),
              QStringLiteral("1:1:150;2:1:60"));
    EXPECT_EQ(Ler(QStringLiteral("select acodempresa, setor_id, cast(nestoqatual as double precision) from "
                                 "produtos_estoque where acodproduto = 101 order by acodempresa, setor_id")),
              QStringLiteral("1:3:6;2:4:11"));
    EXPECT_EQ(Ler(QStringLiteral("select acodempresa, fin_nfe, acodfornecedor from notas where id = %1").arg(r.NotaId)),
              QStringLiteral("2:4:61"));
}

// The company's setting "T" truncates; any other, or none, rounds.
TEST_F(TDevolucaoVendaTest, EachCompanyRoundsByItsOwnSetting) {
    Executar(QStringLiteral("update or insert into tabparam (acodempresa, metodo_arred) values ('1', 'T') matching "
                            "(acodempresa)"));
    Executar(QStringLiteral("update or insert into tabparam (acodempresa, metodo_arred) values ('2', 'A') matching "
                            "(acodempresa)"));
    const struct {
        const char* Empresa;
        TRegraDinheiro Regra;
    } casos[] = {{"1", TRegraDinheiro::Truncar}, {"2", TRegraDinheiro::ABNT}, {"3", TRegraDinheiro::ABNT}};
    for (const auto& c : casos)
        EXPECT_EQ(uDevolucaoVenda::RegraArredondamento(TDBContext::Compartilhado(), QString::fromLatin1(c.Empresa)),
                  c.Regra)
            << c.Empresa;
}

// A failure after the stock step leaves nothing of the return and says
// which step failed.
TEST_F(TDevolucaoVendaTest, FailureAfterTheStockStepLeavesNothing) {
    const QString antes = Rastro();
    for (const QString& etapa : {QStringLiteral("crédito"), QStringLiteral("nota fiscal")}) {
        SCOPED_TRACE(etapa.toStdString());
        TGravacaoDevolucaoVenda g;
        g.AoIniciarEtapa = [&](const QString& E) {
            if (E == etapa) throw EInvalidOperation(QStringLiteral("disco cheio"));
        };
        try {
            g.Gravar(DevolucaoDaNFe());
            ADD_FAILURE() << "saved";
        } catch (const EGravacaoDevolucao& e) {
            EXPECT_EQ(e.Etapa(), etapa);
            EXPECT_EQ(e.Message(),
                      QStringLiteral("Não foi possível gravar a devolução (etapa \"%1\"): disco cheio").arg(etapa));
        }
        EXPECT_EQ(Rastro(), antes);
    }
    EXPECT_EQ(Ler(QStringLiteral("select cast(nestoqatual as double precision) from produtos_estoque where setor_id = 3 order by acodproduto")),
              QStringLiteral("4;4"));
}

// Two stations load the same sale; the second saves after the first
// committed the whole line and is refused inside its own transaction.
TEST_F(TDevolucaoVendaTest, ALineReturnedByAnotherStationIsRefusedOnceUsedUp) {
    const TDevolucaoVenda primeira = DevolucaoDaNFe();
    const TDevolucaoVenda segunda = DevolucaoDaNFe();
    TGravacaoDevolucaoVenda(Connection->NovaSessao()).Gravar(primeira);
    const QString depois = Rastro();
    try {
        TGravacaoDevolucaoVenda(Connection->NovaSessao()).Gravar(segunda);
        ADD_FAILURE() << "returned twice";
    } catch (const EGravacaoDevolucao& e) {
        EXPECT_EQ(e.Etapa(), QStringLiteral("itens"));
        EXPECT_TRUE(e.Message().contains(QStringLiteral("item #9001 já foi devolvida"))) << e.Message().toStdString();
    }
    EXPECT_EQ(Rastro(), depois);
}

TEST_F(TDevolucaoVendaTest, ALineTwiceInOneReturnIsRefusedBeforeWriting) {
    TDevolucaoVenda d = DevolucaoDaNFe();
    d.Itens << d.Itens.first();
    const QString antes = Rastro();
    EXPECT_THROW(TGravacaoDevolucaoVenda().Gravar(d), uAppCore::EValidationError);
    EXPECT_EQ(Rastro(), antes);
}

// The return, the credit put in and the credit reversed are each refused
// to a user without their right, as a batch or a second screen would call
// them, with the option's message and before anything is written; with the
// right each writes. The return gives credit, so it needs both rights; a
// return whose reason gives none needs only its own.
TEST_F(TDevolucaoVendaTest, EachCreditWriterNeedsItsRight) {
    Executar(QStringLiteral("insert into creditos (id, cpf_cnpj, vr_saldo, vr_ressarcivel) values (5, :c, 150, 150)"),
             {{QStringLiteral("c"), Cpf}});
    Executar(QStringLiteral("insert into creditos_lanc (id, credito_id, cod_op, acodempresa, dh_lanc, valor, "
                            "vr_ressarcivel) values (41, 5, '01', '1', '2026-12-09 10:00', 150, 150)"));
    Executar(QStringLiteral("set generator gen_creditos_lanc_id to 100"));
    Executar(QStringLiteral("insert into motivos_devolucoes (id, acodempresa, codigo, descricao, setor_id, "
                            "gera_credito, emite_nfe, exige_rma) values (6, '1', '6', 'TROCA', 3, 'F', 'F', 'F')"));
    TFiltroDocVenda f;
    f.Modelo = TModeloDocVenda::NFe;
    f.Chave = ChaveNFe;
    const TDocVenda venda = Pesquisar(f);
    // One unit of the NF-e's first line: the sale has two to give back.
    const auto devolver = [&](int Motivo) {
        return [&venda, Motivo] {
            TDevolucaoVenda d;
            d.Empresa = QStringLiteral("1");
            d.ClienteId = 10;
            d.CpfCnpj = Cpf;
            d.MotivoId = Motivo;
            d.UsuarioId = 1;
            d.Itens << uDevolucaoVenda::CalcularLinha(venda.Itens.first(), 1, venda);
            TGravacaoDevolucaoVenda().Gravar(d);
        };
    };
    const auto naSessao = [](const std::function<void(TCreditos&)>& Acao) {
        return [Acao] {
            IConnectionSessionPtr s = Connection->NovaSessao();
            s->StartTransaction();
            try {
                TCreditos c(s->Contexto());
                Acao(c);
            } catch (...) {
                s->Rollback();
                throw;
            }
            s->Commit();
        };
    };
    const std::function<void()> lancar = naSessao([](TCreditos& C) {
        C.LancarCredito(Cpf, QStringLiteral("01"), Currency(20), Currency(0), Now(), 1, {}, {}, {});
    });
    const std::function<void()> estornar = naSessao([](TCreditos& C) { C.EstornarLancamento(41, 1, false); });
    const struct {
        const char* Caso;
        std::function<void()> Gravar;
        bool Logado, Devolucao, Creditos;
        const char* Recusa;  // the option the refusal names; null: written
    } casos[] = {
        {"return, nobody logged on", devolver(5), false, false, false, "Lançamento de Devolução de Venda"},
        {"return, no right", devolver(5), true, false, false, "Lançamento de Devolução de Venda"},
        {"return, the credit's right only", devolver(5), true, false, true, "Lançamento de Devolução de Venda"},
        {"return giving credit, its own right only", devolver(5), true, true, false, "Manutenção de Créditos"},
        {"return giving credit, both rights", devolver(5), true, true, true, nullptr},
        {"return giving no credit, its own right only", devolver(6), true, true, false, nullptr},
        {"credit put in, nobody logged on", lancar, false, false, false, "Manutenção de Créditos"},
        {"credit put in, the return's right only", lancar, true, true, false, "Manutenção de Créditos"},
        {"credit put in, its right", lancar, true, false, true, nullptr},
        {"credit reversed, nobody logged on", estornar, false, false, false, "Manutenção de Créditos"},
        {"credit reversed, the return's right only", estornar, true, true, false, "Manutenção de Créditos"},
        {"credit reversed, its right", estornar, true, false, true, nullptr},
    };
    const auto escrito = [&] {
        return Rastro() + u'|' +
               Ler(QStringLiteral("select count(*), cast(sum(vr_saldo) as numeric(15,2)), "
                                  "cast(sum(vr_ressarcivel) as numeric(15,2)) from creditos"));
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Conceder(1, OpcaoDevolucao, c.Devolucao ? "TTTTTT" : "FTTTTT");
        Conceder(1, OpcaoCreditos, c.Creditos ? "TTTTTT" : "FTTTTT");
        Logar(1);
        if (!c.Logado) UsuarioLogado = nullptr;
        const QString antes = escrito();
        if (c.Recusa) {
            EXPECT_TRUE(Lanca<ESecurityError>(c.Gravar, AcessoNegado(c.Recusa)));
            EXPECT_EQ(escrito(), antes);
        } else {
            EXPECT_NO_THROW(c.Gravar());
            EXPECT_NE(escrito(), antes);
        }
    }
}

// The engine refusing a step, or the return's status once its note is
// authorised, is told in Portuguese with what failed, never in the engine's
// English ("violation of ..."), which the log keeps.
TEST_F(TDevolucaoVendaTest, TheDatabasesRefusalsAreToldInPortuguese) {
    QdTeste::TPastaTemporaria pasta;
    TLogMemoriaNFe log(pasta.Caminho());
    const QString recusa =
        QStringLiteral("o banco de dados recusou a gravação. Os detalhes técnicos estão no log do sistema");
    const struct {
        const char* Caso;
        const char* Tabela;
        const char* Restricao;
        const char* Regra;
        std::function<QString()> Mensagem;
        QString Esperada;
    } casos[] = {
        {"the lines' step", "devolucoes_items", "uq_dev_teste", "unique (devolucao_id)",
         [&] {
             try {
                 TGravacaoDevolucaoVenda().Gravar(DevolucaoDaNFe());
             } catch (const EGravacaoDevolucao& e) {
                 EXPECT_EQ(e.Etapa(), QStringLiteral("itens"));
                 return e.Message();
             }
             return QString();
         },
         QStringLiteral("Não foi possível gravar a devolução (etapa \"itens\"): ") + recusa},
        {"the status after the note", "devolucoes", "ck_dev_teste", "check (status <> 'B')",
         [&] {
             TGravacaoDevolucaoVenda g;
             g.EnviarNFe = [](int) {};
             return g.Gravar(DevolucaoDaNFe()).Aviso;
         },
         QStringLiteral("A NF-e de devolução foi autorizada, mas não foi possível marcar a devolução como baixada: ") +
             recusa},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Executar(QStringLiteral("alter table %1 add constraint %2 %3")
                     .arg(QLatin1String(c.Tabela), QLatin1String(c.Restricao), QLatin1String(c.Regra)));
        EXPECT_EQ(c.Mensagem(), c.Esperada);
        const QStringList linhas = log.Linhas();
        EXPECT_TRUE(std::any_of(linhas.cbegin(), linhas.cend(), [&](const QString& L) {
            return L.startsWith(QStringLiteral("ERROR")) && L.contains(QLatin1String(c.Restricao), Qt::CaseInsensitive);
        })) << linhas.join(u'\n').toStdString();
        Executar(QStringLiteral("alter table %1 drop constraint %2")
                     .arg(QLatin1String(c.Tabela), QLatin1String(c.Restricao)));
    }
}

// SEFAZ refusing the note leaves the return saved, its note pending.
TEST_F(TDevolucaoVendaTest, RejectedNoteLeavesTheReturnSavedWithItsNotePending) {
    TGravacaoDevolucaoVenda g;
    g.EnviarNFe = [](int) { throw EInvalidOperation(QStringLiteral("Rejeição 225: Falha no Schema XML")); };
    const TResultadoDevolucao r = g.Gravar(DevolucaoDaNFe());
    EXPECT_TRUE(r.NFePendente);
    EXPECT_EQ(r.MotivoPendencia, QStringLiteral("Rejeição 225: Falha no Schema XML"));
    EXPECT_EQ(Ler(QStringLiteral("select d.status, d.credito_gerado, n.astatus from devolucoes d inner join notas n on "
                                 "(n.id = d.nota_id)")),
              QStringLiteral("A:T:V"));
}

// SEFAZ authorised the note but the return's status could not be written:
// that update is rolled back, the session keeps no transaction open, and the
// operator is told the note went through while the return stays open.
TEST_F(TDevolucaoVendaTest, AuthorisedNoteWhoseStatusFailsLeavesNoTransactionOpen) {
    Executar(QStringLiteral("create exception e_status_dev 'situacao recusada'"));
    Executar(QStringLiteral("create trigger devolucoes_recusa_baixa for devolucoes before update as begin "
                            "if (new.status = 'B') then exception e_status_dev; end"));
    IConnectionSessionPtr sessao = Connection->NovaSessao();
    TGravacaoDevolucaoVenda g(sessao);
    g.EnviarNFe = [](int) {};
    const TResultadoDevolucao r = g.Gravar(DevolucaoDaNFe());
    EXPECT_FALSE(sessao->GetTransaction().InTransaction());
    EXPECT_FALSE(r.NFePendente);
    EXPECT_TRUE(r.Aviso.startsWith(QStringLiteral("A NF-e de devolução foi autorizada, mas não foi possível marcar "
                                                  "a devolução como baixada: ")))
        << r.Aviso.toStdString();
    EXPECT_EQ(Ler(QStringLiteral("select status, nota_id from devolucoes where id = %1").arg(r.Id)),
              QStringLiteral("A:%1").arg(r.NotaId));
}

}  // namespace tst_uDevolucaoVenda_impl

namespace tst_uDevolucaoVenda_impl {

// With an RMA the goods enter sector 9 whatever the reason's sector, and
// the return holds its one line only.
TEST_F(TDevolucaoVendaTest, ReturnWithAnRmaEntersSectorNineWithOneLine) {
    TDevolucaoVenda d = DevolucaoComRMA();
    EXPECT_THROW(TGravacaoDevolucaoVenda().Gravar(d), uAppCore::EValidationError);
    d.Itens.removeLast();
    const TResultadoDevolucao r = TGravacaoDevolucaoVenda().Gravar(d);
    EXPECT_EQ(Ler(QStringLiteral("select acodproduto, setor_id from movestoq where devolucao_id = %1").arg(r.Id)),
              QStringLiteral("101:9"));
    EXPECT_EQ(Ler(QStringLiteral("select rma_id from devolucoes where id = %1").arg(r.Id)), QStringLiteral("1"));
}

}  // namespace tst_uDevolucaoVenda_impl

namespace tst_uDevolucaoVenda_impl {

// The sale of note 900 by seller 7 and broker 8, whose whole line 9001 paid
// them 10,00 and 3,00; each has a credit account; product 101 has an open
// purchase request; the sale's delivery is recorded.
class TEfeitosDevolucaoTest : public TDevolucaoVendaTest {
protected:
    TEfeitosDevolucaoTest() {
        for (int v : {7, 8}) {
            Executar(QStringLiteral("insert into contas (id, nome, numero, tipo, acodempresa, limite, check_limite, "
                                    "bloqueada, permite_saldo_negat, saldo, datacriacao) values (:c, 'COMISSOES', :c, 'C', "
                                    "'1', 0, 'F', 'F', 'T', 0, '2026-01-02 08:00')"),
                     {{QStringLiteral("c"), v * 10}});
            Executar(QStringLiteral("insert into vendedores (acodvendedor, anome, freq_pgto_fatura, acodempresa, conta_id) "
                                    "values (:v, 'VENDEDOR', 'M', '1', :c)"),
                     {{QStringLiteral("v"), v}, {QStringLiteral("c"), v * 10}});
        }
        Executar(QStringLiteral("update notas set acodvendedor = 7, acodcorretor = 8 where id = 900"));
        Executar(QStringLiteral("update notas_items set nvr_comissao_vend = 10, nvr_comissao_corr = 3 where id = 9001"));
        Executar(QStringLiteral("insert into solicitacoes_compras (id, codigo, acodempresa, descricao, status, "
                                "status_aprov, codigo_produto, qtde) values (31, 31, '1', 'MARTELOS', 'A', 'A', '101', 5)"));
        // The branch's own request for its product of the same code is none of this return's business.
        Executar(QStringLiteral("insert into solicitacoes_compras (id, codigo, acodempresa, descricao, status, "
                                "status_aprov, codigo_produto, qtde) values (32, 31, '2', 'MARTELOS', 'A', 'A', '101', 5)"));
        Executar(QStringLiteral("insert into entregas (id, numero, status, nota_id, caixa_id) values (41, 41, 'F', 900, 4)"));
    }
    void Entrega(const char* Status) {
        Executar(QStringLiteral("update entregas set status = :s where id = 41"), {{QStringLiteral("s"), QString::fromLatin1(Status)}});
    }
    void FaturaDeComissoes(bool Usar) {
        Executar(QStringLiteral("update or insert into tabparam (acodempresa, usar_fatura_comissoes) values ('1', :u) "
                                "matching (acodempresa)"),
                 {{QStringLiteral("u"), Usar ? QStringLiteral("T") : QStringLiteral("F")}});
    }
    // What the save changes outside the return's own rows.
    QString Efeitos() {
        return Ler(QStringLiteral(
            "select (select list(conta_id || '=' || cast(valor as numeric(15,2)), ',') from "
            "(select conta_id, valor from historicocontas order by conta_id)), "
            "(select list(cast(valor as numeric(15,2)), ',') from (select valor from tbl_comissoes_lanc order by valor)), "
            "(select status from solicitacoes_compras where id = 31), (select status from entregas where id = 41), "
            "(select count(*) from creditos_lanc), (select count(*) from devolucoes) from rdb$database"));
    }
};

// Each effect of a return, by the company's commission setting and the
// state of the sale's delivery: the commissions go back to the account or
// the invoice, the company's request is cancelled (not the branch's of the
// same product code), a delivery that came back is cancelled and gives no credit.
TEST_F(TEfeitosDevolucaoTest, ReturnGivesBackCommissionsCancelsRequestsAndDelivery) {
    const struct {
        bool Fatura;
        const char* Entrega;
        const char* Efeitos;
    } casos[] = {
        {false, "F", "70=-10.00,80=-3.00::C:F:1:1"},
        {true, "F", ":-10.00,-3.00:C:F:1:1"},
        {false, "D", "70=-10.00,80=-3.00::C:C:0:1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Efeitos);
        Executar(QStringLiteral("delete from creditos_lanc"));
        Executar(QStringLiteral("delete from creditos"));
        Executar(QStringLiteral("delete from historicocontas"));
        Executar(QStringLiteral("delete from tbl_comissoes_lanc"));
        Executar(QStringLiteral("delete from devolucoes_items"));
        Executar(QStringLiteral("delete from devolucoes"));
        Executar(QStringLiteral("update notas_items set qtde_dev = 0 where nota_id = 900"));
        Executar(QStringLiteral("update solicitacoes_compras set status = 'A' where id = 31"));
        FaturaDeComissoes(c.Fatura);
        Entrega(c.Entrega);
        TGravacaoDevolucaoVenda().Gravar(DevolucaoDaNFe());
        EXPECT_EQ(Efeitos(), QString::fromLatin1(c.Efeitos));
        EXPECT_EQ(Ler(QStringLiteral("select status from solicitacoes_compras where id = 32")), QStringLiteral("A"));
    }
}

// A delivery still on its way refuses the return, naming its cash desk; one
// that came back takes the whole sale with its titles cancelled.
TEST_F(TEfeitosDevolucaoTest, DeliveryStateDecidesWhetherTheReturnMaySave) {
    const QString antes = Efeitos();
    // Loaded before the delivery left: the save itself refuses.
    const TDevolucaoVenda carregada = DevolucaoDaNFe();
    Entrega("E");
    try {
        DevolucaoDaNFe();
        ADD_FAILURE() << "sale with a delivery on its way loaded";
    } catch (const uAppCore::EValidationError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("caixa nº 004"))) << e.Message().toStdString();
    }
    try {
        TGravacaoDevolucaoVenda().Gravar(carregada);
        ADD_FAILURE() << "saved with a delivery on its way";
    } catch (const EGravacaoDevolucao& e) {
        EXPECT_EQ(e.Etapa(), QStringLiteral("entrega"));
        EXPECT_TRUE(e.Message().contains(QStringLiteral("caixa nº 004"))) << e.Message().toStdString();
    }
    Entrega("D");
    TDevolucaoVenda parte = DevolucaoDaNFe();
    parte.Itens.removeLast();
    EXPECT_THROW(TGravacaoDevolucaoVenda().Gravar(parte), EGravacaoDevolucao);
    Executar(QStringLiteral("insert into contasreceber (id, acodempresa, venda_id, status, valor_nominal) values "
                            "(51, '1', 900, 'A', 150)"));
    EXPECT_THROW(TGravacaoDevolucaoVenda().Gravar(DevolucaoDaNFe()), EGravacaoDevolucao);
    Entrega("F");
    EXPECT_EQ(Efeitos(), antes);
}

// A failure at any later step leaves none of the effects of the earlier ones.
TEST_F(TEfeitosDevolucaoTest, FailureAtAnyStepUndoesEveryEffect) {
    TDevolucaoVenda d = DevolucaoComRMA();
    d.Itens.removeLast();
    const QString antes = Efeitos() + Rastro();
    for (const QString& etapa : TGravacaoDevolucaoVenda::Etapas()) {
        SCOPED_TRACE(etapa.toStdString());
        TGravacaoDevolucaoVenda g;
        g.AoIniciarEtapa = [&](const QString& E) {
            if (E == etapa) throw EInvalidOperation(QStringLiteral("disco cheio"));
        };
        EXPECT_THROW(g.Gravar(d), EGravacaoDevolucao);
        EXPECT_EQ(Efeitos() + Rastro(), antes);
        EXPECT_EQ(Ler(QStringLiteral("select status from rma where id = 1")), QStringLiteral("1"));
    }
    const TResultadoDevolucao r = TGravacaoDevolucaoVenda().Gravar(d);
    EXPECT_EQ(Ler(QStringLiteral("select status, nota_entrada_id from rma where id = 1")),
              QStringLiteral("2:%1").arg(r.NotaId));
}

// The reason's CFOP for each line, by the customer's state against the
// company's (SP) and the line's ICMS situation: each refusal in its order
// (not informed, not registered, of the wrong kind, of the wrong direction).
// A situation ending in "10" needs both the substitution and the taxed CFOP.
TEST_F(TDevolucaoVendaTest, EachLineNeedsTheReasonsCfopForItsDirectionAndTax) {
    const char* const ViaCfg = "\r\nVerifique o cadastro de motivos da devolução";
    const struct {
        const char* Uf;
        const char* Cst;
        const char* Coluna;  // the reason's CFOP changed from 1202/1411/2202/2411
        const char* Cfop;
        QString Recusa;
    } casos[] = {
        {"SP", "000", nullptr, nullptr, {}},
        {"SP", "060", nullptr, nullptr, {}},
        {"RJ", "000", nullptr, nullptr, {}},
        {"RJ", "070", nullptr, nullptr, {}},
        {"SP", "000", "cfop_dentro_trib", "",
         QStringLiteral("O CFOP para itens tributados para dentro do estado não foi informado no cadastro de motivos da devolução")},
        {"SP", "000", "cfop_dentro_trib", "1203",
         QStringLiteral("O CFOP para itens tributados para dentro do estado não cadastrado")},
        {"SP", "000", "cfop_dentro_trib", "5102",
         QStringLiteral("O CFOP (5102) informado para itens tributados para dentro do estado é inválido.") + ViaCfg},
        {"SP", "000", "cfop_dentro_trib", "2202",
         QStringLiteral("O CFOP (2202) informado para itens tributados é inválido para operações dentro do estado. "
                        "Verifique e tente novamente")},
        {"SP", "060", "cfop_dentro_subst", "",
         QStringLiteral("O CFOP para itens substituição tributária para dentro do estado não foi informado no cadastro "
                        "de motivos da devolução")},
        {"SP", "060", "cfop_dentro_subst", "2411",
         QStringLiteral("O CFOP (2411) informado para itens substituição tributária é inválido para operações dentro do "
                        "estado. Verifique e tente novamente")},
        {"RJ", "000", "cfop_fora_trib", "",
         QStringLiteral("O CFOP para itens tributados para fora do estado não foi informado no cadastro de motivos da devolução")},
        {"RJ", "000", "cfop_fora_trib", "1202",
         QStringLiteral("O CFOP (1202) informado é inválido para operações interestaduais. Verifique e tente novamente")},
        {"RJ", "060", "cfop_fora_subst", "1203",
         QStringLiteral("O CFOP para itens substituição tributária para fora do estado não cadastrado")},
        // A return of the sale, but not one under substitution.
        {"RJ", "060", "cfop_fora_subst", "2202",
         QStringLiteral("O CFOP (2202) informado para itens substituição tributária para fora do estado é inválido.") + ViaCfg},
        {"RJ", "060", "cfop_fora_subst", "1411",
         QStringLiteral("O CFOP (1411) informado é inválido para operações interestaduais. Verifique e tente novamente")},
        {"SP", "010", "cfop_dentro_subst", "",
         QStringLiteral("O CFOP para itens substituição tributária para dentro do estado não foi informado no cadastro "
                        "de motivos da devolução")},
        {"SP", "010", "cfop_dentro_trib", "",
         QStringLiteral("O CFOP para itens tributados para dentro do estado não foi informado no cadastro de motivos da devolução")},
        {"RJ", "010", "cfop_fora_trib", "5102",
         QStringLiteral("O CFOP (5102) informado para itens tributados para fora do estado é inválido.") + ViaCfg},
    };
    const TDevolucaoVenda carregada = DevolucaoDaNFe();
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Uf) + " " + c.Cst + " " + (c.Coluna ? c.Coluna : "") + "=" + (c.Cfop ? c.Cfop : ""));
        CfopsDoMotivo(5, "1202", "1411", "2202", "2411");
        if (c.Coluna)
            Executar(QStringLiteral("update motivos_devolucoes set %1 = :c where id = 5").arg(QLatin1String(c.Coluna)),
                     {{QStringLiteral("c"), QString::fromLatin1(c.Cfop)}});
        Executar(QStringLiteral("update cliente set auf = :uf where acodcliente = 10"),
                 {{QStringLiteral("uf"), QString::fromLatin1(c.Uf)}});
        TDevolucaoVenda d = carregada;
        d.Itens.last().Cst = QString::fromLatin1(c.Cst);
        EXPECT_EQ(RecusaDoBanco(d), c.Recusa);
    }

    // The reason's note type and stock sector are asked for too.
    CfopsDoMotivo(5, "1202", "1411", "2202", "2411");
    const struct {
        const char* Muda;
        QString Recusa;
    } motivo[] = {
        {"update motivos_devolucoes set tipo_nota_id = null where id = 5",
         QStringLiteral("O tipo de nota não foi informado no cadastro de motivos da devolução")},
        {"update motivos_devolucoes set tipo_nota_id = 3, setor_id = null where id = 5",
         QStringLiteral("O setor para movimentação do estoque não foi informado no cadastro de motivos da devolução")},
    };
    for (const auto& m : motivo) {
        Executar(QString::fromLatin1(m.Muda));
        EXPECT_EQ(RecusaDoBanco(carregada), m.Recusa);
    }
    Executar(QStringLiteral("update motivos_devolucoes set setor_id = 3 where id = 5"));
    // A product made inactive since the sale takes no goods back.
    Executar(QStringLiteral("update produtos set linativo = 'T' where acodproduto = '102' and acodempresa = '1'"));
    EXPECT_EQ(RecusaDoBanco(carregada), QStringLiteral("Atenção! O produto \"102-MARTELO\" está inativo. Não é possível "
                                                       "dar entrada em um produto enquanto estiver nesta condição"));
    Executar(QStringLiteral("update produtos set linativo = 'F' where acodproduto = '102' and acodempresa = '1'"));

    // A reason that issues no note asks for no CFOP.
    Executar(QStringLiteral("update motivos_devolucoes set emite_nfe = 'F', cfop_dentro_trib = null where id = 5"));
    EXPECT_EQ(RecusaDoBanco(carregada), QString());
    // The save refuses before writing anything.
    Executar(QStringLiteral("update motivos_devolucoes set emite_nfe = 'T', cfop_fora_trib = null where id = 5"));
    const QString antes = Rastro();
    EXPECT_THROW(TGravacaoDevolucaoVenda().Gravar(carregada), uAppCore::EValidationError);
    EXPECT_EQ(Rastro(), antes);
}

// The return's note carries on each line the CFOP its ICMS situation and
// the customer's state call for, the substitution ones included; the header
// keeps the taxed one. A customer without a state is within the company's.
TEST_F(TDevolucaoVendaTest, EachLineOfTheNoteCarriesTheCfopOfItsTax) {
    Executar(QStringLiteral("update notas_items set cst = '060' where id = 9001"));
    Executar(QStringLiteral("update notas_items set cst = '010' where id = 9002"));
    const struct {
        const char* Uf;
        const char* Cabecalho;
        const char* Linhas;  // 9001 (060), 9002 (010)
        const char* UfNota;
    } casos[] = {
        {"SP", "1202", "1411;1202", "SP"},
        {"RJ", "2202", "2411;2202", "RJ"},
        {"", "1202", "1411;1202", "SP"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Uf);
        Executar(QStringLiteral("update cliente set auf = :uf where acodcliente = 10"),
                 {{QStringLiteral("uf"), QString::fromLatin1(c.Uf)}});
        IConnectionSessionPtr s = Connection->NovaSessao();
        TGravacaoDevolucaoVenda g(s);
        const TDevolucaoVenda d = DevolucaoDaNFe();
        // The note's rows, read in the save's own transaction, which is then
        // undone so the next case finds the sale whole.
        QString cabecalho, linhas;
        g.AoIniciarEtapa = [&](const QString& Etapa) {
            if (Etapa != QLatin1String("RMA")) return;
            Ctx = s->Contexto();
            cabecalho = NaSessao(QStringLiteral("select cfop, auf from notas where fin_nfe = '4'"));
            linhas = NaSessao(QStringLiteral("select i.cfop from notas_items i inner join notas n on (n.id = i.nota_id) "
                                             "where n.fin_nfe = '4' order by i.item_ref_id"));
            throw EInvalidOperation(QStringLiteral("parar antes do commit"));
        };
        EXPECT_THROW(g.Gravar(d), EGravacaoDevolucao);
        EXPECT_EQ(cabecalho, QStringLiteral("%1:%2").arg(QLatin1String(c.Cabecalho), QLatin1String(c.UfNota)));
        EXPECT_EQ(linhas, QString::fromLatin1(c.Linhas));
    }
}

// A sale whose delivery came back gives no credit; under a reason that
// would give it, the sale's seller (7) and broker (8) must each have a
// credit account for their commission to come back from.
TEST_F(TEfeitosDevolucaoTest, ADeliveryThatCameBackNeedsTheSellersCreditAccounts) {
    const struct {
        const char* Entrega;
        const char* Muda;
        const char* Desfaz;
        QString Recusa;
    } casos[] = {
        {"D", nullptr, nullptr, {}},
        {"D", "delete from vendedores where acodvendedor = 7",
         "insert into vendedores (acodvendedor, anome, freq_pgto_fatura, acodempresa, conta_id) values (7, 'VENDEDOR', "
         "'M', '1', 70)",
         QStringLiteral("Vendedor não cadastrado")},
        {"D", "update vendedores set conta_id = null where acodvendedor = 8",
         "update vendedores set conta_id = 80 where acodvendedor = 8",
         QStringLiteral("Não foi possível estornar a comissão do corretor 8 porque a conta não foi encontrada.\r\nCrie "
                        "uma conta do tipo crédito p/ o corretor e tente novamente")},
        {"D", "update contas set tipo = 'D' where id = 70", "update contas set tipo = 'C' where id = 70",
         QStringLiteral("O tipo de conta do vendedor deveria ser 'Crédito'")},
        // The delivery done: the credit is given and nothing is asked here.
        {"F", "update contas set tipo = 'D' where id = 70", "update contas set tipo = 'C' where id = 70", {}},
    };
    const TDevolucaoVenda d = DevolucaoDaNFe();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Muda ? c.Muda : "as set");
        Entrega(c.Entrega);
        if (c.Muda) Executar(QString::fromLatin1(c.Muda));
        EXPECT_EQ(RecusaDoBanco(d), c.Recusa);
        if (c.Desfaz) Executar(QString::fromLatin1(c.Desfaz));
    }
    // A reason that gives no credit asks nothing of the sellers.
    Entrega("D");
    Executar(QStringLiteral("update contas set tipo = 'D' where id = 70"));
    Executar(QStringLiteral("update motivos_devolucoes set gera_credito = 'F' where id = 5"));
    EXPECT_EQ(RecusaDoBanco(d), QString());
}

// Packing slip 55 of series 1 issued at cash desk 2, and an NFC-e issued for
// it (purpose 2) and another adjusting it (purpose 3).
class TRomaneioDevolucaoTest : public TDevolucaoVendaTest {
protected:
    TRomaneioDevolucaoTest() {
        Venda(920, QStringLiteral("00"), 55, QStringLiteral("1"), QString(), QStringLiteral("E"));
        Executar(QStringLiteral("update notas set sestacao = 2, fin_cupom = '1', valor_contabil = 60 where id = 920"));
        Item(9201, 920, 1, 101, 1, QStringLiteral("60.00"), QStringLiteral("60.00"));
        Executar(QStringLiteral("insert into notas_pgtos (id, nota_id, pgto_id, valor) values (3, 920, '00', 60)"));
        Venda(921, QStringLiteral("65"), 458, QStringLiteral("1"), QString(), QStringLiteral("E"));
        Venda(922, QStringLiteral("65"), 459, QStringLiteral("1"), QString(), QStringLiteral("E"));
        Executar(QStringLiteral("update notas set cupom_id = 920, fin_cupom = '2' where id = 921"));
        Executar(QStringLiteral("update notas set fin_cupom = '3' where id = 922"));
        for (int n : {921, 922}) Item(n * 10 + 1, n, 1, 101, 1, QStringLiteral("60.00"), QStringLiteral("60.00"));
    }
    static TFiltroDocVenda Romaneio(int Numero, const char* Serie, int Caixa, const QString& Chave = {}) {
        TFiltroDocVenda f{TModeloDocVenda::Romaneio, Chave, Numero, QString::fromLatin1(Serie)};
        f.Caixa = Caixa;
        return f;
    }
};

// A packing slip is found only when number, series and cash desk all match;
// a key typed is no criterion for it.
TEST_F(TRomaneioDevolucaoTest, APackingSlipIsFoundByNumberSeriesAndCashDesk) {
    const struct {
        TFiltroDocVenda Filtro;
        int Nota;  // 0: not found
    } casos[] = {
        {Romaneio(55, "1", 2), 920},
        {Romaneio(55, "1", 2, ChaveNFe), 920},
        {Romaneio(55, "1", 3), 0},
        {Romaneio(55, "2", 2), 0},
        {Romaneio(56, "1", 2), 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Filtro.Numero * 100 + c.Filtro.Caixa);
        if (!c.Nota) {
            EXPECT_THROW(Pesquisar(c.Filtro), uAppCore::ERecNotFoundError);
            continue;
        }
        const TDocVenda d = Pesquisar(c.Filtro);
        EXPECT_EQ(d.NotaId, c.Nota);
        EXPECT_EQ(d.Itens.size(), 1);
    }
    try {
        Pesquisar(Romaneio(55, " ", 2));
        ADD_FAILURE() << "searched without a series";
    } catch (const uAppCore::EValidationError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("O número de série do documento não foi informado. Verifique e tente novamente"));
    }
}

// The fiscal documents of a packing slip go back through the slip.
TEST_F(TRomaneioDevolucaoTest, TheFiscalDocumentsOfAPackingSlipAreRefused) {
    const struct {
        int Numero;
        QString Recusa;
    } casos[] = {
        {458, QStringLiteral("Erro: Documento vinculado ao Romaneio Nº: 55. Use a opção de devolução de venda no menu "
                             "faturamento")},
        {459, QStringLiteral("Erro: Documento de ajuste fiscal. Use a opção de devolução de venda no menu faturamento")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Numero);
        try {
            Pesquisar({TModeloDocVenda::NFCe, {}, c.Numero, QStringLiteral("1")});
            ADD_FAILURE() << "loaded";
        } catch (const uAppCore::EValidationError& e) {
            EXPECT_EQ(e.Message(), c.Recusa);
        }
    }
}

// Where the company issues packing slips, goods returned without a note
// enter the sector 1000 above the reason's; with a note, or without the
// setting, the reason's own.
TEST_F(TRomaneioDevolucaoTest, GoodsBackWithoutANoteKeepToThePackingSlipSectors) {
    Executar(QStringLiteral("insert into produtos_estoque (acodempresa, acodproduto, setor_id, nestoqatual) values "
                            "('1', 101, 1003, 0)"));
    const struct {
        bool Romaneio, Nota;
        int Setor;
    } casos[] = {{true, false, 1003}, {false, false, 3}, {true, true, 3}};
    for (const auto& c : casos) {
        SCOPED_TRACE(int(c.Romaneio) * 10 + int(c.Nota));
        Executar(QStringLiteral("update or insert into tabparam (acodempresa, permite_emissao_romaneio) values ('1', :r) "
                                "matching (acodempresa)"),
                 {{QStringLiteral("r"), c.Romaneio ? QStringLiteral("T") : QStringLiteral("F")}});
        Executar(QStringLiteral("update motivos_devolucoes set emite_nfe = :n where id = 5"),
                 {{QStringLiteral("n"), c.Nota ? QStringLiteral("T") : QStringLiteral("F")}});
        Executar(QStringLiteral("update notas_items set qtde_dev = 0 where id = 9201"));
        const TDocVenda doc = Pesquisar(Romaneio(55, "1", 2));
        const TResultadoDevolucao r = TGravacaoDevolucaoVenda().Gravar(DevolucaoDe(doc, QStringLiteral("1"), 5));
        EXPECT_EQ(Ler(QStringLiteral("select setor_id from movestoq where devolucao_id = %1").arg(r.Id)),
                  QString::number(c.Setor));
        // The slip's return says so in the stock history.
        EXPECT_TRUE(Ler(QStringLiteral("select aobservacao from movestoq where devolucao_id = %1").arg(r.Id))
                        .contains(QStringLiteral("Vda: (Rom-55-1, PDV: 002)")));
    }
}

// A receipt of three lines and 9,78 off its subtotal, apportioned by the SAT
// (vRatDesc). The third line had a discount of its own, and its stored
// discount already holds its share of the subtotal's (0,40 + 0,60).
const QString ChaveCFe = QStringLiteral("35261211222333000181599000040190001234567890");

QByteArray ReciboCFe(bool Assinado) {
    const QString det = QStringLiteral(
        "<det nItem=\"%1\"><prod><cProd>%2</cProd><xProd>MARTELO</xProd><CFOP>5102</CFOP><uCom>UN</uCom>"
        "<qCom>%3</qCom><vUnCom>%4</vUnCom><vProd>%5</vProd><indRegra>A</indRegra>%6<vItem>%7</vItem>"
        "<vRatDesc>%8</vRatDesc></prod></det>");
    const QString xml =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><CFe><infCFe Id=\"CFe%1\" versao=\"0.08\" "
                       "versaoDadosEnt=\"0.08\" versaoSB=\"010000\"><emit><CNPJ>11222333000181</CNPJ>"
                       "<xNome>LOJA</xNome><IE>111111111111</IE><indRatISSQN>N</indRatISSQN></emit>")
            .arg(ChaveCFe) +
        det.arg(QStringLiteral("1"), QStringLiteral("101"), QStringLiteral("2.0000"), QStringLiteral("60.000"),
                QStringLiteral("120.00"), QString(), QStringLiteral("120.00"), QStringLiteral("7.33")) +
        det.arg(QStringLiteral("2"), QStringLiteral("102"), QStringLiteral("3.0000"), QStringLiteral("10.100"),
                QStringLiteral("30.30"), QString(), QStringLiteral("30.30"), QStringLiteral("1.85")) +
        det.arg(QStringLiteral("3"), QStringLiteral("101"), QStringLiteral("1.0000"), QStringLiteral("9.990"),
                QStringLiteral("9.99"), QStringLiteral("<vDesc>0.40</vDesc>"), QStringLiteral("9.59"),
                QStringLiteral("0.60")) +
        QStringLiteral("<total><vCFe>150.11</vCFe></total></infCFe>") +
        (Assinado ? QStringLiteral("<Signature><SignatureValue>c2lnbmVk</SignatureValue></Signature>") : QString()) +
        QStringLiteral("</CFe>");
    return xml.toUtf8();
}

// A CF-e's lines are worth what the customer paid for them: returning the
// whole receipt gives back its total to the centavo, whichever model the
// operator had chosen when the key found it. A receipt that cannot be read
// leaves the stored values.
TEST_F(TDevolucaoVendaTest, ACfeReturnTakesTheReceiptsSubtotalDiscount) {
    Venda(905, QStringLiteral("59"), 322, QString(), ChaveCFe, QStringLiteral("E"));
    Executar(QStringLiteral("update notas set numero_serie_ecf = '900004019' where id = 905"));
    Item(9051, 905, 1, 101, 2, QStringLiteral("60.00"), QStringLiteral("120.00"));
    Item(9052, 905, 2, 102, 3, QStringLiteral("10.10"), QStringLiteral("30.30"));
    Item(9053, 905, 3, 101, 1, QStringLiteral("9.99"), QStringLiteral("9.99"));
    Executar(QStringLiteral("update notas_items set nvalordesc = 1, nvalorliquido = 8.99 where id = 9053"));
    const struct {
        bool Assinado;
        TFiltroDocVenda Filtro;
        const char* Totais;
    } casos[] = {
        {true, {TModeloDocVenda::CFe, {}, 322, QStringLiteral("900004019")}, "112,67 28,45 8,99 = 150,11"},
        {true, {TModeloDocVenda::NFCe, ChaveCFe, 0, {}}, "112,67 28,45 8,99 = 150,11"},
        {false, {TModeloDocVenda::CFe, ChaveCFe, 0, {}}, "120,00 30,30 8,99 = 159,29"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Totais);
        Executar(QStringLiteral("update notas set nfe_xml = :x where id = 905"),
                 {{QStringLiteral("x"), QString::fromUtf8(ReciboCFe(c.Assinado))}});
        const TDocVenda doc = Pesquisar(c.Filtro);
        QStringList totais;
        Currency soma;
        for (const TItemDocVenda& i : doc.Itens) {
            const TLinhaDevolucao l = uDevolucaoVenda::CalcularLinha(i, i.Disponivel(), doc);
            totais << CurrToStrF(l.Total, ffFixed, 2);
            soma += l.Total;
        }
        EXPECT_EQ(totais.join(u' ') + QStringLiteral(" = ") + CurrToStrF(soma, ffFixed, 2),
                  QLatin1String(c.Totais));
    }
}


// The note's lines carry the unit factor of the sale's lines (1 where the
// sale kept none): the stock card counts the goods back as it counted them
// out, not as nothing.
TEST_F(TDevolucaoVendaTest, TheReturnNoteCountsItsUnitsAsTheSaleDid) {
    Executar(QStringLiteral("update notas_items set nunid_trans = 12 where nota_id = 900 and acodproduto = '101'"));
    Executar(QStringLiteral("update notas_items set nunid_trans = null where nota_id = 900 and acodproduto = '102'"));
    TGravacaoDevolucaoVenda g;
    g.EnviarNFe = [](int) {};
    const TResultadoDevolucao r = g.Gravar(DevolucaoDaNFe());
    ASSERT_GT(r.NotaId, 0);
    EXPECT_EQ(Ler(QStringLiteral("select acodproduto, cast(nqtde * nunid_trans as double precision) from notas_items "
                                 "where nota_id = %1 order by acodproduto")
                      .arg(r.NotaId)),
              QStringLiteral("101:24;102:1"));
}

// Half a unit of the "outras" line and the whole of the three others, for a
// taxpayer ("1"), an exempt one ("2") and a non-taxpayer ("9"). Each line
// carries its part of the sold line; the header sums them.
TEST_F(TDevolucaoVendaTest, TheReturnNoteCarriesEveryColumnOfItsPartOfTheSale) {
    // The sale of four lines, one per ICMS book: 9001 "outras" (2 units with
    // discount, freight, insurance, expenses, FCI, fuel data, approximate
    // taxes and commission), 9002 taxed, 9003 exempt and 9004 not taxed.
    Executar(QStringLiteral(
        "update notas_items set nvalordesc = 10, nvalorliquido = 110, vr_liq = 110, vr_frete = 8, vr_seguro = 4, "
        "vr_despesas = 6, npercfrete = 7.2727, npercseguro = 3.6364, npercdespesas = 5.4545, tributacao = 'F', "
        "cst = '090', vr_base_outras_icms = 100, num_fci = 'B01F70AF-10BF-4B1F-848C-65FF57F616FE', "
        "cod_anp = '320102001', desc_anp = 'GASOLINA C COMUM', uf_consumo = 'SP', nprecocusto = 35, "
        "nprecocompra = 30, nvr_comissao_vend = 6, vr_tot_imp = 20, vr_imp_fed = 12, vr_imp_est = 8 where id = 9001"));
    Executar(QStringLiteral("update notas_items set tributacao = 'T', cst = '000', npercicms = 18, vr_base_icms = 30, "
                            "vr_icms = 5.40, vr_liq = 30 where id = 9002"));
    Executar(QStringLiteral("insert into notas_items (id, nota_id, item_id, acodproduto, nqtde, npreco, nsubtotal, "
                            "nvalordesc, nvalorliquido, vr_liq, qtde_dev, astatus, aunidade, cod_ncm, tributacao, cst, "
                            "vr_base_isentas_icms) values (9003, 900, 3, 101, 4, 10, 40, 0, 40, 40, 0, 'E', 'UN', "
                            "'82055900', 'I', '040', 40)"));
    Executar(QStringLiteral("insert into notas_items (id, nota_id, item_id, acodproduto, nqtde, npreco, nsubtotal, "
                            "nvalordesc, nvalorliquido, vr_liq, qtde_dev, astatus, aunidade, cod_ncm, tributacao, cst, "
                            "vr_base_nao_trib_icms) values (9004, 900, 4, 102, 1, 20, 20, 0, 20, 20, 0, 'E', 'UN', "
                            "'82055900', 'N', '041', 20)"));
    Executar(QStringLiteral("update cliente set acgf = '110042490114' where acodcliente = 10"));
    const QString d = QStringLiteral("cast(%1 as double precision)");
    QStringList colunas;
    for (const char* c : {"item_id", "acodproduto", "cfop", "cst", "tributacao"}) colunas << QLatin1String(c);
    for (const char* c : {"nqtde", "npreco", "nsubtotal", "nvalordesc"}) colunas << d.arg(QLatin1String(c));
    colunas << QStringLiteral("cast(round(npercdesc, 4) as double precision)");
    for (const char* c : {"nvalorliquido", "vr_liq", "vr_frete", "vr_seguro", "vr_despesas", "npercfrete",
                          "npercseguro", "npercdespesas", "npercicms", "vr_base_icms", "vr_icms",
                          "vr_base_outras_icms", "vr_base_isentas_icms", "vr_base_nao_trib_icms", "nprecocusto",
                          "nprecocompra", "nvr_comissao_vend", "vr_tot_imp", "vr_imp_fed", "vr_imp_est",
                          "vr_rateio_desc"})
        colunas << d.arg(QLatin1String(c));
    for (const char* c : {"num_fci", "cod_anp", "desc_anp", "uf_consumo", "item_ref_id", "cst_pis", "cst_cofins", "cst_ipi"})
        colunas << QLatin1String(c);
    // Worked from the sale: 0,5 of 2 units is a quarter of 120,00 gross
    // (30,00), of the discount 10,00 (2,50, 8,3333 %), freight 8,00 (2,00),
    // insurance 4,00 (1,00), expenses 6,00 (1,50), "outras" base 100,00
    // (25,00), commission 6,00 (1,50), approximate taxes 20,00 = 12,00 +
    // 8,00 (5,00 = 3,00 + 2,00); the rates and codes as sold.
    const QString linhas =
        QStringLiteral("1:101:1202:090:F:0.5:60:30:2.5:8.3333:27.5:27.5:2:1:1.5:7.2727:3.6364:5.4545:0:0:0:25:::35:30:1.5:5:3:2:0:"
                       "B01F70AF-10BF-4B1F-848C-65FF57F616FE:320102001:GASOLINA C COMUM:SP:9001:98:98:49;"
                       "2:102:1202:000:T:1:30:30:0:0:30:30:0::::::18:30:5.4::::::0::::0:::::9002:98:98:49;"
                       "3:101:1202:040:I:4:10:40:0:0:40:40:0::::::0:0:0::40::::0::::0:::::9003:98:98:49;"
                       "4:102:1202:041:N:1:20:20:0:0:20:20:0::::::0:0:0:::20:::0::::0:::::9004:98:98:49");
    const struct {
        const char* IndIE;
        const char* Final;  // ind_final:acgf
    } casos[] = {{"1", "F:110042490114"}, {"2", "F:110042490114"}, {"9", "T:"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.IndIE);
        Executar(QStringLiteral("update cliente set ind_ie = :i where acodcliente = 10"),
                 {{QStringLiteral("i"), QString::fromLatin1(c.IndIE)}});
        TFiltroDocVenda f;
        f.Modelo = TModeloDocVenda::NFe;
        f.Chave = ChaveNFe;
        const TDocVenda doc = Pesquisar(f);
        ASSERT_EQ(doc.Itens.size(), 4);
        TDevolucaoVenda dev = DevolucaoDe(doc, QStringLiteral("1"), 5);
        dev.Itens[0] = uDevolucaoVenda::CalcularLinha(doc.Itens[0], 0.5, doc);
        const TResultadoDevolucao r = TGravacaoDevolucaoVenda().Gravar(dev);
        ASSERT_GT(r.NotaId, 0);
        EXPECT_EQ(Ler(QStringLiteral("select %1 from notas_items where nota_id = %2 order by item_id")
                          .arg(colunas.join(u','))
                          .arg(r.NotaId)),
                  linhas);
        // Goods 30 + 30 + 40 + 20 = 120,00, less the line discount 2,50,
        // plus freight 2,00, insurance 1,00 and expenses 1,50: 122,00.
        EXPECT_EQ(Ler(QStringLiteral("select ind_final, acgf, tipofatura, can_cancel, destacar_trib_ibpt, totalizado, "
                                     "%1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12 from notas where id = %13")
                          .arg(d.arg(QStringLiteral("ntotal")), d.arg(QStringLiteral("ntotdescit")),
                               d.arg(QStringLiteral("nvalordesc")), d.arg(QStringLiteral("valor_frete")),
                               d.arg(QStringLiteral("valor_seguro")), d.arg(QStringLiteral("outras_despesas")),
                               d.arg(QStringLiteral("base_icms_normal")), d.arg(QStringLiteral("vr_icms_normal")),
                               d.arg(QStringLiteral("base_outras")), d.arg(QStringLiteral("base_isentas")),
                               d.arg(QStringLiteral("base_nao_trib_icms")), d.arg(QStringLiteral("valor_contabil")))
                          .arg(r.NotaId)),
                  QStringLiteral("%1:1:T:F:T:120:2.5:0:2:1:1.5:30:5.4:25:40:20:122").arg(QLatin1String(c.Final)));
        // The next case returns the same sale again.
        Executar(QStringLiteral("update devolucoes set status = 'C'"));
        Executar(QStringLiteral("update notas set astatus = 'C' where fin_nfe = '4'"));
        Executar(QStringLiteral("update notas_items set qtde_dev = 0 where nota_id = 900"));
    }
}

// The note spreads its own (zero) discount over the lines and keeps each
// line's part of the freight and of the ICMS the sale charged: the sale
// taxed 30,00 of goods and 10,00 of freight on half the base, 20,00 at 18 %,
// 3,60; the whole line returned is refunded 40,00 and takes back 3,60.
TEST_F(TDevolucaoVendaTest, AReturnedLineKeepsTheFreightAndTheIcmsItsSaleCharged) {
    Executar(QStringLiteral("update notas_items set tributacao = 'T', cst = '020', npercicms = 18, nfator_red = 0.5, "
                            "vr_frete = 10, vr_base_icms = 20, vr_icms = 3.60, vr_liq = 30, vr_rateio_desc = null "
                            "where id = 9002"));
    TFiltroDocVenda f;
    f.Modelo = TModeloDocVenda::NFe;
    f.Chave = ChaveNFe;
    const TDocVenda doc = Pesquisar(f);
    ASSERT_EQ(doc.Itens.size(), 2);
    TDevolucaoVenda dev = DevolucaoDe(doc, QStringLiteral("1"), 5);
    dev.Itens = {uDevolucaoVenda::CalcularLinha(doc.Itens[1], 1, doc)};
    const TResultadoDevolucao r = TGravacaoDevolucaoVenda().Gravar(dev);
    ASSERT_GT(r.NotaId, 0);
    const QString d = QStringLiteral("cast(%1 as double precision)");
    QStringList linha;
    for (const char* c : {"nvalorliquido", "vr_liq", "vr_rateio_desc", "vr_frete", "vr_base_icms", "vr_icms"})
        linha << d.arg(QLatin1String(c));
    EXPECT_EQ(Ler(QStringLiteral("select %1 from notas_items where nota_id = %2").arg(linha.join(u','), QString::number(r.NotaId))),
              QStringLiteral("30:30:0:10:20:3.6"));
    QStringList cabecalho;
    for (const char* c : {"nvalordesc", "ntotal", "valor_frete", "base_icms_normal", "vr_icms_normal", "valor_contabil"})
        cabecalho << d.arg(QLatin1String(c));
    EXPECT_EQ(Ler(QStringLiteral("select frete, %1 from notas where id = %2").arg(cabecalho.join(u','), QString::number(r.NotaId))),
              QStringLiteral("9:0:30:10:20:3.6:40"));
    EXPECT_EQ(Ler(QStringLiteral("select cast(valor as double precision) from devolucoes where nota_id = %1").arg(r.NotaId)),
              QStringLiteral("40"));
}

// One reference each time the lines pass to another sale: A, B, A gives
// three, A, A, B two.
TEST_F(TDevolucaoVendaTest, TheNoteReferencesEachChangeOfSale) {
    TFiltroDocVenda f;
    f.Modelo = TModeloDocVenda::NFe;
    f.Chave = ChaveNFe;
    const TDocVenda a = Pesquisar(f);
    f.Modelo = TModeloDocVenda::NFCe;
    f.Chave = ChaveNFCe;
    const TDocVenda b = Pesquisar(f);
    const struct {
        QList<TLinhaDevolucao> Linhas;
        QString Referencias;
    } casos[] = {
        {{uDevolucaoVenda::CalcularLinha(a.Itens[0], 1, a), uDevolucaoVenda::CalcularLinha(b.Itens[0], 1, b),
          uDevolucaoVenda::CalcularLinha(a.Itens[1], 1, a)},
         QStringLiteral("1:%1:900;2:%2:901;3:%1:900").arg(ChaveNFe, ChaveNFCe)},
        {{uDevolucaoVenda::CalcularLinha(a.Itens[0], 1, a), uDevolucaoVenda::CalcularLinha(a.Itens[1], 1, a),
          uDevolucaoVenda::CalcularLinha(b.Itens[0], 1, b)},
         QStringLiteral("1:%1:900;2:%2:901").arg(ChaveNFe, ChaveNFCe)},
    };
    for (const auto& c : casos) {
        TDevolucaoVenda dev = DevolucaoDe(a, QStringLiteral("1"), 5);
        dev.Itens = c.Linhas;
        const TResultadoDevolucao r = TGravacaoDevolucaoVenda().Gravar(dev);
        ASSERT_GT(r.NotaId, 0);
        EXPECT_EQ(Ler(QStringLiteral("select ref_id, chave_acesso, nota_id_ref from notas_ref where nota_id = %1 "
                                     "order by ref_id").arg(r.NotaId)),
                  c.Referencias);
        Executar(QStringLiteral("update notas_items set qtde_dev = 0 where nota_id in (900, 901)"));
        Executar(QStringLiteral("update devolucoes set status = 'C'"));
        Executar(QStringLiteral("update notas set astatus = 'C' where fin_nfe = '4'"));
    }
}

// In the customer's name the note comes from the supplier that carries the
// customer's CPF/CNPJ; without one the save is refused, nothing written.
TEST_F(TDevolucaoVendaTest, WithoutTheCustomersSupplierTheNoteIsRefused) {
    Executar(QStringLiteral("delete from fornecedor where acodfornecedor = 60"));
    const QString antes = Rastro();
    try {
        TGravacaoDevolucaoVenda().Gravar(DevolucaoDaNFe());
        ADD_FAILURE() << "saved";
    } catch (const EGravacaoDevolucao& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Não foi possível gravar a devolução (etapa \"nota fiscal\"): Fornecedor "
                                              "correspondente ao cliente não localizado. CPF/CNPJ: 12345678909\r\n"
                                              "Verifique e tente novamente"));
    }
    EXPECT_EQ(Rastro(), antes);
    EXPECT_EQ(Ler(QStringLiteral("select count(*) from fornecedor")), QStringLiteral("0"));
}

}  // namespace tst_uDevolucaoVenda_impl
