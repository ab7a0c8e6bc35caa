#include "BancoInventario.h"

#include <QScopeGuard>

#include <dmInventario.h>

#include <SysUtils.h>

namespace tst_dmInventario_impl {

class TInventarioTest : public TBancoInventario {
protected:
    TInventarioTest() {
        Inventario = std::make_unique<TInventario>(nullptr, Sessao->Contexto());
        Inventario->OnTotaisAlterados = [this](const QString& Qtde, ::Currency Compra, ::Currency Custo,
                                               ::Currency Venda, ::Currency Contabil) {
            Totais = QStringLiteral("%1|%2|%3|%4|%5")
                         .arg(Qtde, Texto(Compra), Texto(Custo), Texto(Venda), Texto(Contabil));
        };
    }
    ~TInventarioTest() override { Inventario.reset(); }

    // Inventory Id of company "1" with one item per (code, quantity, sale price).
    void NovoInventario(int Id, const QList<std::tuple<QString, double, double>>& Itens) {
        Executar(QStringLiteral("insert into inventarios (id, acodempresa, descricao, data) values (:i, '1', 'INV', "
                                "'2026-11-30')"),
                 {{QStringLiteral("i"), Id}});
        for (const auto& [codigo, quant, venda] : Itens)
            Executar(QStringLiteral("insert into inventarios_items (inventario_id, acodempresa, acodproduto, quant, "
                                    "preco_venda, preco_compra, preco_custo, preco_contabil) values (:i, '1', :p, :q, "
                                    ":v, 1, 2, 3)"),
                     {{QStringLiteral("i"), Id},
                      {QStringLiteral("p"), codigo},
                      {QStringLiteral("q"), quant},
                      {QStringLiteral("v"), venda}});
    }
    QString Codigos() {
        QStringList codigos;
        TClientDataSet& itens = Inventario->Itens();
        for (itens.First(); !itens.Eof(); itens.Next()) codigos << itens.FieldByName(QStringLiteral("ACODPRODUTO")).AsString();
        return codigos.join(u',');
    }

    static QString Texto(::Currency Valor) { return CurrToStrF(Valor, ffFixed, 2); }

    std::unique_ptr<TInventario> Inventario;
    QString Totais;
};

TEST_F(TInventarioTest, NovoInventarioENovoItem) {
    Inventario->FindByKey(-1);
    Inventario->Append();
    EXPECT_EQ(Inventario->FieldByName(QStringLiteral("DESCRICAO")).AsString(), QStringLiteral("INVENT. EM 13/12/2026"));
    EXPECT_EQ(Inventario->GetDataInventario(), Now());
    EXPECT_EQ(Inventario->FieldByName(QStringLiteral("ACODEMPRESA")).AsString(), QStringLiteral("1"));
    Inventario->Itens().Append();
    EXPECT_EQ(Inventario->Itens().FieldByName(QStringLiteral("QUANT")).AsFloat(), 1);
    for (const char* p : {"PRECO_VENDA", "PRECO_COMPRA", "PRECO_CUSTO", "PRECO_CONTABIL"})
        EXPECT_EQ(Inventario->Itens().FieldByName(QString::fromLatin1(p)).AsFloat(), 0) << p;
}

// Storing writes the header with an id from inventarios_idgen and every item
// with that id; the product columns come from the product typed.
TEST_F(TInventarioTest, GravarNovoInventarioComItens) {
    Parametro(QStringLiteral("qtdedigcodproduto = 6"));
    GetLocalConfig().SetUsarCodBarras(false);
    NovoProduto(QStringLiteral("000012"), {{QStringLiteral("areferencia"), QStringLiteral("REF-12")},
                                           {QStringLiteral("tipoproduto"), QStringLiteral("4")}});
    NovoProduto(QStringLiteral("000013"), {{QStringLiteral("acodbarras"), QStringLiteral("7890000000013")}});
    Executar(QStringLiteral("set generator inventarios_idgen to 40"));
    Inventario->FindByKey(-1);
    Inventario->Append();
    TClientDataSet& itens = Inventario->Itens();
    itens.Append();
    itens.FieldByName(QStringLiteral("ACODPRODUTO")).SetText(QStringLiteral("12"));  // padded to the code length
    itens.FieldByName(QStringLiteral("QUANT")).SetAsFloat(3);
    itens.FieldByName(QStringLiteral("PRECO_VENDA")).SetAsFloat(2.5);
    EXPECT_EQ(itens.FieldByName(QStringLiteral("ADESCRICAO")).AsString(), QStringLiteral("PRODUTO 000012"));
    EXPECT_EQ(itens.FieldByName(QStringLiteral("DESCR_TIPOPRODUTO")).AsString(), QStringLiteral("4 - Consumo"));
    EXPECT_EQ(itens.FieldByName(QStringLiteral("ST_PRECO_VENDA")).AsFloat(), 7.5);
    itens.Post();
    itens.Append();
    itens.FieldByName(QStringLiteral("ACODBARRAS")).SetAsString(QStringLiteral("7890000000013"));
    EXPECT_EQ(itens.FieldByName(QStringLiteral("ACODPRODUTO")).AsString(), QStringLiteral("000013"));
    itens.Post();
    EXPECT_EQ(Totais, QStringLiteral("2|0,00|0,00|7,50|0,00"));
    Inventario->Post();
    Sessao->Commit();

    EXPECT_EQ(Linhas(QStringLiteral("select id, acodempresa, descricao from inventarios")),
              QStringLiteral("41:1:INVENT. EM 13/12/2026"));
    EXPECT_EQ(Linhas(QStringLiteral("select inventario_id, acodempresa, acodproduto, quant, preco_venda from "
                                    "inventarios_items order by acodproduto")),
              QStringLiteral("41:1:000012:3:2,5;41:1:000013:1:0"));
}

TEST_F(TInventarioTest, ProdutoDesconhecidoRecusado) {
    Inventario->FindByKey(-1);
    Inventario->Append();
    Inventario->Itens().Append();
    EXPECT_EQ(Erro<uAppCore::EValidationError>([&] {
                  Inventario->Itens().FieldByName(QStringLiteral("AREFERENCIA")).SetAsString(QStringLiteral("NADA"));
              }),
              QStringLiteral("Produto não cadastrado"));
}

// The same product twice is refused and the list stands on the first, in edit.
TEST_F(TInventarioTest, ProdutoRepetidoVaiAoItemExistente) {
    NovoProduto(QStringLiteral("A"), {{QStringLiteral("areferencia"), QStringLiteral("RA")}});
    NovoProduto(QStringLiteral("B"));
    NovoInventario(7, {{QStringLiteral("A"), 2, 1}, {QStringLiteral("B"), 3, 1}});
    ASSERT_TRUE(Inventario->FindByKey(7));
    TClientDataSet& itens = Inventario->Itens();
    itens.Last();
    itens.Append();
    Parametro(QStringLiteral("qtdedigcodproduto = 0"));
    itens.FieldByName(QStringLiteral("ACODPRODUTO")).SetText(QStringLiteral("A"));
    EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { itens.Post(); }),
              QStringLiteral("Produto: A (RA) - PRODUTO A\r\nDetalhes: Já consta no inventário."));
    EXPECT_EQ(itens.State(), dsEdit);
    EXPECT_EQ(itens.FieldByName(QStringLiteral("ACODPRODUTO")).AsString(), QStringLiteral("A"));
    EXPECT_EQ(itens.FieldByName(QStringLiteral("QUANT")).AsFloat(), 2);
    EXPECT_EQ(itens.RecordCount(), 2);
}

struct TCasoValor {
    const char* Campo;
    double Valor;
    const char* Erro;
};

class TInventarioValoresTest : public TInventarioTest, public ::testing::WithParamInterface<TCasoValor> {};

TEST_P(TInventarioValoresTest, NegativosForaDaTolerancia) {
    const TCasoValor& c = GetParam();
    NovoProduto(QStringLiteral("A"));
    NovoInventario(7, {{QStringLiteral("A"), 2, 1}});
    Inventario->FindByKey(7);
    Inventario->Itens().Edit();
    EXPECT_EQ(Erro<uAppCore::EValidationError>([&] {
                  Inventario->Itens().FieldByName(QString::fromLatin1(c.Campo)).SetAsFloat(c.Valor);
              }),
              QString::fromUtf8(c.Erro));
}

INSTANTIATE_TEST_SUITE_P(Casos, TInventarioValoresTest,
                         ::testing::Values(TCasoValor{"QUANT", -0.0005, "<nada>"},
                                           TCasoValor{"QUANT", -0.002, "Quantidade deve ser maior ou igual a 0(zero)"},
                                           TCasoValor{"PRECO_CUSTO", -0.0005, "<nada>"},
                                           TCasoValor{"PRECO_CUSTO", -0.002, "Valor deve ser maior ou igual a 0(zero)"}));

// Deleting 1 200 zero-quantity items reports progress at 500 and 1 000; the
// database keeps them until the apply.
TEST_F(TInventarioTest, ExcluirQuantidadeZeroComProgresso) {
    Executar(QStringLiteral("insert into inventarios (id, acodempresa, data) values (9, '1', '2026-11-30')"));
    Executar(QStringLiteral("execute block as declare i integer = 0; begin while (i < 1200) do begin "
                            "insert into inventarios_items (inventario_id, acodempresa, acodproduto, quant) "
                            "values (9, null, 'Z' || :i, iif(:i = 7, -1, 0)); i = i + 1; end end"));
    Executar(QStringLiteral("insert into inventarios_items (inventario_id, acodproduto, quant, preco_venda) values "
                            "(9, 'MANTIDO', 2, 5)"));
    Inventario->FindByKey(9);
    QStringList eventos;
    Inventario->OnInicioProcesso = [&](TInventario& I) { eventos << QString::fromLatin1(I.Processando() ? "inicio" : "?"); };
    Inventario->OnMensagem = [&](TInventario&, const QString& M) { eventos << M; };
    Inventario->OnFimProcesso = [&](TInventario& I) { eventos << QString::fromLatin1(I.Processando() ? "?" : "fim"); };
    Inventario->ExcluirQuantMenorOuIgualAZero();

    EXPECT_EQ(eventos, QStringList({QStringLiteral("inicio"),
                                    QStringLiteral("Aguarde, excluindo itens com quantidade menor ou igual a 0(zero)..."),
                                    QStringLiteral("Aguarde, excluindo itens com quantidade menor ou igual a 0(zero)... "
                                                   "500 de 1200"),
                                    QStringLiteral("Aguarde, excluindo itens com quantidade menor ou igual a 0(zero)... "
                                                   "1000 de 1200"),
                                    QStringLiteral("fim")}));
    EXPECT_EQ(Codigos(), QStringLiteral("MANTIDO"));
    EXPECT_FALSE(Inventario->Itens().Filtered());
    EXPECT_EQ(Totais, QStringLiteral("1|0,00|0,00|10,00|0,00"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from inventarios_items")), QStringLiteral("1201"));
    Inventario->Post();
    Sessao->Commit();
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from inventarios_items")), QStringLiteral("1"));
}

TEST_F(TInventarioTest, ExcluirPorTipoDeProduto) {
    const QList<std::pair<const char*, const char*>> produtos = {
        {"M", "1"}, {"S2", "2"}, {"S3", "3"}, {"C", "4"}, {"I", "5"}, {"O", "6"}};
    QList<std::tuple<QString, double, double>> itens;
    for (const auto& [codigo, tipo] : produtos) {
        NovoProduto(QString::fromLatin1(codigo), {{QStringLiteral("tipoproduto"), QString::fromLatin1(tipo)}});
        itens << std::tuple<QString, double, double>{QString::fromLatin1(codigo), 1, 1};
    }
    NovoInventario(3, itens);
    Inventario->FindByKey(3);
    Inventario->ExcluirServicos();
    EXPECT_EQ(Codigos(), QStringLiteral("C,I,M,O"));
    Inventario->ExcluirImobilizados();
    EXPECT_EQ(Codigos(), QStringLiteral("C,M,O"));
    Inventario->ExcluirConsumo();
    EXPECT_EQ(Codigos(), QStringLiteral("M,O"));
}

// A filter value is a value: a quote in it is no syntax.
TEST_F(TInventarioTest, FiltrarERemoverFiltro) {
    for (const char* p : {"AB", "AC", "B'1"}) NovoProduto(QString::fromLatin1(p));
    NovoInventario(4, {{QStringLiteral("AB"), 1, 10}, {QStringLiteral("AC"), 5, 20}, {QStringLiteral("B'1"), 2, 30}});
    Inventario->FindByKey(4);
    Inventario->Filtrar(QStringLiteral("ACODPRODUTO"), QStringLiteral("like"), QStringLiteral("A"));
    EXPECT_EQ(Codigos(), QStringLiteral("AB,AC"));
    EXPECT_EQ(Totais, QStringLiteral("2|6,00|12,00|110,00|18,00"));
    Inventario->Filtrar(QStringLiteral("QUANT"), QStringLiteral(">="), QStringLiteral("2"));
    EXPECT_EQ(Codigos(), QStringLiteral("AC,B'1"));
    Inventario->Filtrar(QStringLiteral("ACODPRODUTO"), QStringLiteral("="), QStringLiteral("B'1"));
    EXPECT_EQ(Codigos(), QStringLiteral("B'1"));
    Inventario->RemoverFiltro();
    EXPECT_EQ(Codigos(), QStringLiteral("AB,AC,B'1"));
    EXPECT_EQ(Totais, QStringLiteral("3|8,00|16,00|170,00|24,00"));
}

// Deleting an inventory takes its items with it and leaves its audit line, in
// the same transaction.
TEST_F(TInventarioTest, ExcluirLevaOsItensEGravaAuditoria) {
    NovoProduto(QStringLiteral("A"));
    NovoProduto(QStringLiteral("B"));
    NovoInventario(7, {{QStringLiteral("A"), 2, 1}, {QStringLiteral("B"), 3, 1}});
    NovoInventario(8, {{QStringLiteral("A"), 5, 1}});
    NovoUsuario(9, QStringLiteral("ANA"));
    Logar(9);
    ASSERT_TRUE(Inventario->FindByKey(7));
    Inventario->OnPergunta = Tela;
    Inventario->Delete();
    Inventario->Post();
    EXPECT_EQ(Mensagens, QStringList());
    Sessao->Commit();
    EXPECT_EQ(Linhas(QStringLiteral("select inventario_id, count(*) from inventarios_items group by 1")),
              QStringLiteral("8:1"));
    EXPECT_EQ(Linhas(QStringLiteral("select id from inventarios")), QStringLiteral("8"));
    EXPECT_EQ(Linhas(QStringLiteral("select tipo, observacoes from log_sys")),
              QStringLiteral("03:Inventário Excluído: Data do Inventário: 30/11/2026 Descrição: 00007 - INV"));
}

// Only the current company's inventories; the existence check sees every company's.
TEST_F(TInventarioTest, SoDaEmpresaAtual) {
    NovoInventario(1, {});
    Executar(QStringLiteral("insert into inventarios (id, acodempresa, data) values (2, '2', '2026-11-30')"));
    EXPECT_TRUE(Inventario->FindByKey(1));
    EXPECT_FALSE(Inventario->FindByKey(2));
    EXPECT_TRUE(Inventario->CheckExist(2));
    EXPECT_FALSE(Inventario->CheckExist(3));
    EXPECT_TRUE(Inventario->FindAll(QStringLiteral("id"), 0));
    EXPECT_EQ(Inventario->RecordCount(), 1);
    EXPECT_EQ(Inventario->FieldByName(QStringLiteral("ID")).DisplayText(), QStringLiteral("000001"));
}

}  // namespace tst_dmInventario_impl

using namespace tst_dmInventario_impl;

// Product 0099 is company 2's only: company 1's inventory refuses it, company
// 2's takes it with its description.
TEST_F(TInventarioTest, ProdutoSoDaOutraEmpresaRecusado) {
    NovoProduto(QStringLiteral("0099"), {{QStringLiteral("acodempresa"), QStringLiteral("2")},
                                         {QStringLiteral("adescricao"), QStringLiteral("SO DA LOJA 2")}},
                {});
    const auto restaurar = qScopeGuard([this] { DefinirEmpresa("1"); });
    for (const char* empresa : {"1", "2"}) {
        SCOPED_TRACE(empresa);
        DefinirEmpresa(empresa);
        TInventario inventario(nullptr, Sessao->Contexto());
        inventario.FindByKey(QVariant());
        inventario.Append();
        TClientDataSet& itens = inventario.Itens();
        itens.Append();
        QString r;
        try {
            itens.FieldByName(QStringLiteral("ACODPRODUTO")).SetAsString(QStringLiteral("0099"));
            r = itens.FieldByName(QStringLiteral("ADESCRICAO")).AsString();
        } catch (const Exception& e) {
            r = e.Message();
        }
        EXPECT_EQ(r.toStdString(), *empresa == '1' ? "Produto não cadastrado" : "SO DA LOJA 2");
        itens.Cancel();
        inventario.Cancel();
    }
}
