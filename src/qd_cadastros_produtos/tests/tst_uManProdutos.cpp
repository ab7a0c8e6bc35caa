// The bulk product editing: the cell rules, many rows at once, undo, and the
// save that writes all or nothing.
#include "BancoProdutosCadastro.h"

#include <uManProdutos.h>

#include <Variants.h>
#include <uAppCoreExcecoes.h>

#include <gtest/gtest.h>

namespace tst_uManProdutos_impl {

class ManProdutos : public TBancoProdutosCadastro {
protected:
    ManProdutos() {
        Executar(QStringLiteral("insert into classes (acodclasse, adescricao, acodempresa) values "
                                "(812, 'FERRAMENTAS', '1')"));
        Executar(QStringLiteral("insert into classes (acodclasse, adescricao, acodempresa) values "
                                "(815, 'PARAFUSOS', '1')"));
        Executar(QStringLiteral("insert into classes (acodclasse, adescricao, acodempresa) values "
                                "(899, 'DE OUTRA LOJA', '2')"));
        Executar(QStringLiteral("insert into fornecedor (acodfornecedor, arazaosocial, acodempresa) values "
                                "(9301, 'ACOS DO VALE LTDA', '1')"));
        Executar(QStringLiteral("insert into marcas (id, descricao) values (9401, 'TRAMONTINA')"));
        Executar(QStringLiteral("insert into unidades_medida (id, unidade, descricao) values (9501, 'CX12', "
                                "'CAIXA COM 12')"));
        for (const char* ncm : {"12", "1234", "84672999"})
            Executar(QStringLiteral("insert into tabela_ncm (codigo, descricao) values (:c, 'NCM DE TESTE')"),
                     {{QStringLiteral("c"), QLatin1String(ncm)}});
    }

    // Products 2001.. with a group, no discount and no fractional sale.
    void Produtos(int Quantos, const QVariantMap& Outros = {}) {
        for (int i = 1; i <= Quantos; ++i) {
            QVariantMap colunas = {{QStringLiteral("aclasse"), 812},
                                   {QStringLiteral("noutros"), 0},
                                   {QStringLiteral("ncomisvend"), 0},
                                   {QStringLiteral("nicmsvenda"), 0},
                                   {QStringLiteral("venda_frac"), QStringLiteral("F")}};
            colunas.insert(Outros);
            NovoProduto(QString::number(2000 + i), colunas);
        }
    }
    TManProdutos& Tela() {
        if (!FMan) FMan = std::make_unique<TManProdutos>();
        return *FMan;
    }
    TField& Campo(const char* Nome) { return Tela().cdsDados.FieldByName(QLatin1String(Nome)); }
    void IrPara(const QString& Codigo) {
        TClientDataSet& d = Tela().cdsDados;
        for (d.First(); !d.Eof(); d.Next())
            if (d.FieldByName(QStringLiteral("acodproduto")).AsString().trimmed() == Codigo) return;
        ADD_FAILURE() << "produto fora da lista: " << Codigo.toStdString();
    }
    // Sets one cell of the current row as typing does; the message refused ("" when taken).
    QString Digitar(const char* Nome, const QString& Texto) {
        TClientDataSet& d = Tela().cdsDados;
        try {
            d.Edit();
            Campo(Nome).SetText(Texto);
            d.Post();
        } catch (const Exception& e) {
            d.Cancel();
            return e.Message();
        }
        return {};
    }
    QString Salvar() {
        try {
            Tela().Salvar();
        } catch (const ESalvarManProdutos& e) {
            return e.Message();
        }
        return {};
    }
    QString Valor(const QString& Sql) {
        const QList<fb::Row> linhas = Consultar(Sql);
        return linhas.isEmpty() ? QStringLiteral("<nenhum>") : VarToStr(linhas[0].value(0)).trimmed();
    }

    std::unique_ptr<TManProdutos> FMan;
};

}  // namespace tst_uManProdutos_impl

using namespace tst_uManProdutos_impl;

// The rules of a typed cell, each against one product of group 812.
TEST_F(ManProdutos, CellRulesRefuseWithTheirMessageAndKeepTheOldValue) {
    Produtos(1, {{QStringLiteral("asituacaotrib"), QStringLiteral("041")},
                 {QStringLiteral("alegendaaliquota"), QStringLiteral("I")}});
    Tela().Pesquisar({});
    const struct {
        const char* Campo;
        const char* Texto;
        const char* Erro;  // "" when taken
    } casos[] = {
        {"aclasse", "12A", "Valor informado inválido. Só serão permitidos números."},
        {"aclasse", "899", "Grupo não cadastrado."},
        {"aclasse", "815", ""},
        {"aunidade", "un", "Valor informado inválido. Só serão permitidos números e letras."},
        {"aunidade", "UN", "Unidade de medida não cadastrada."},
        {"aunidade", "CX12", ""},
        {"marca_id", "9401", ""},
        {"marca_id", "9402", "Marca não cadastrada."},
        {"icodforn", "9302", "Fornecedor não cadastrado."},
        {"fabricante_id", "9302", "Fabricante não cadastrado."},
        {"class_fiscal", "99999999", "NCM não cadastrado."},
        {"cod_anp", "810101001", "ANP não cadastrado."},
        {"asituacaotrib", "960", "CST (ICMS) inválido."},
        {"asituacaotrib", "00", "CST (ICMS) inválido."},
        {"asituacaotrib", "0A0", "Valor informado inválido. Só serão permitidos números."},
        {"cst_ipi", "06", "CST (IPI) inválido."},
        {"cst_ipi", "50", ""},
        {"cest", "123456", "CEST inválido."},
        {"cest", "", ""},
        {"cest", "1234567", ""},
        {"nfatorreducao", "1,01", "Fator de redução inválido."},
        {"nfatorreducao", "1", ""},
        {"nfatorreducao", "", ""},
        {"ncomisvend", "", "Campo requerido (% Comissão). Faixa de valores válidos: 0..100"},
        {"ncomisvend", "100,5", "Valor fora da faixa para o campo (% Comissão). Faixa de valores válidos: 0..100"},
        {"ncomisvend", "100", ""},
        {"nicmsvenda", "", "Campo requerido (% Icms Vda). Faixa de valores válidos: 0..100"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Campo) + " = " + c.Texto);
        const QString antes = Campo(c.Campo).AsString();
        EXPECT_EQ(Digitar(c.Campo, QString::fromUtf8(c.Texto)), QString::fromUtf8(c.Erro));
        if (*c.Erro) {
            EXPECT_EQ(Campo(c.Campo).AsString(), antes);
        }
    }
}

// The CST decides the legend; a code and its description go together.
TEST_F(ManProdutos, TypedCodesBringTheirDescriptionAndTheCstItsLegend) {
    Produtos(1, {{QStringLiteral("alegendaaliquota"), QStringLiteral("I")}});
    Tela().Pesquisar({});
    const struct {
        const char* Cst;
        const char* Legenda;
    } csts[] = {{"060", "F"}, {"000", "T"}, {"041", "T"}, {"260", "F"}};
    for (const auto& c : csts) {
        SCOPED_TRACE(c.Cst);
        EXPECT_EQ(Digitar("asituacaotrib", QLatin1String(c.Cst)), QString());
        EXPECT_EQ(Campo("alegendaaliquota").AsString(), QLatin1String(c.Legenda));
    }
    EXPECT_EQ(Digitar("icodforn", QStringLiteral("9301")), QString());
    EXPECT_EQ(Campo("fornecedor").AsString(), QStringLiteral("ACOS DO VALE LTDA"));
    EXPECT_EQ(Digitar("aclasse", QStringLiteral("815")), QString());
    EXPECT_EQ(Campo("descr_classe").AsString(), QStringLiteral("PARAFUSOS"));
    EXPECT_EQ(Digitar("aclasse", QString()), QString());
    EXPECT_TRUE(Campo("descr_classe").IsNull());
    EXPECT_EQ(Campo("alegendaaliquota").DisplayText(), QStringLiteral("F - Subst Trib."));
}

// Copy a discount to 40 rows, undo one, mark all as not fractional (as they
// are), save: 39 products changed, one history line each, nothing pending.
TEST_F(ManProdutos, CopyToAllUndoOneMarkAllSaveWritesThirtyNineWithOneHistoryLineEach) {
    Parametro(QStringLiteral("auditar_alt_precos_produto = 'T'"));
    Produtos(40);
    Tela().Pesquisar({});
    ASSERT_EQ(Tela().cdsDados.RecordCount(), 40);
    IrPara(QStringLiteral("2001"));
    ASSERT_EQ(Digitar("noutros", QStringLiteral("5")), QString());
    Tela().CopiarParaTodos(QStringLiteral("noutros"));
    EXPECT_EQ(Tela().cdsDados.ChangeCount(), 40);
    EXPECT_EQ(Tela().cdsDados.FieldByName(QStringLiteral("acodproduto")).AsString().trimmed(), QStringLiteral("2001"))
        << "the current row stays where it was";
    IrPara(QStringLiteral("2017"));
    Tela().DesfazerAtual();
    EXPECT_EQ(Campo("noutros").AsFloat(), 0.0);
    Tela().MarcarTodos(QStringLiteral("venda_frac"), false);
    EXPECT_EQ(Tela().cdsDados.ChangeCount(), 39);

    EXPECT_EQ(Salvar(), QString());
    EXPECT_EQ(Tela().cdsDados.ChangeCount(), 0);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from produtos where noutros = 5")), QStringLiteral("39"));
    EXPECT_EQ(Valor(QStringLiteral("select noutros from produtos where acodproduto = '2017'")), QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("select count(distinct produto_id) || '/' || count(*) from produtos_historico "
                                   "where tipo = 5 and campo = 'NOUTROS' and aobservacao = "
                                   "'Valor anterior: 0,00, atual: 5,00' and acodusuario = 7")),
              QStringLiteral("39/39"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from produtos_historico where campo <> 'NOUTROS'")),
              QStringLiteral("0"));
}

// Undo all after a copy restores every row; undoing the selected rows only those.
TEST_F(ManProdutos, UndoSelectedRowsRevertsOnlyThose) {
    Produtos(4);
    Tela().Pesquisar({});
    IrPara(QStringLiteral("2001"));
    ASSERT_EQ(Digitar("ncomisvend", QStringLiteral("3")), QString());
    Tela().CopiarParaTodos(QStringLiteral("ncomisvend"));
    QList<TBookmark> selecionadas;
    for (const char* c : {"2002", "2004"}) {
        IrPara(QLatin1String(c));
        selecionadas << Tela().cdsDados.GetBookmark();
    }
    Tela().DesfazerLinhas(selecionadas);
    EXPECT_EQ(Tela().cdsDados.ChangeCount(), 2);
    IrPara(QStringLiteral("2004"));
    EXPECT_EQ(Campo("ncomisvend").AsFloat(), 0.0);
    IrPara(QStringLiteral("2003"));
    EXPECT_EQ(Campo("ncomisvend").AsFloat(), 3.0);
    Tela().DesfazerTudo();
    EXPECT_EQ(Tela().cdsDados.ChangeCount(), 0);
    EXPECT_EQ(Campo("ncomisvend").AsFloat(), 0.0);
}

// A group copied to every row takes its name along and is not looked up per
// row: a code the registry lacks passes; the character test still refuses.
TEST_F(ManProdutos, BulkCopyCarriesTheDescriptionAndSkipsLookUps) {
    Produtos(3);
    Tela().Pesquisar({});
    Tela().AlterarTodos(QStringLiteral("aclasse"), 815, QStringLiteral("PARAFUSOS"));
    for (Tela().cdsDados.First(); !Tela().cdsDados.Eof(); Tela().cdsDados.Next())
        EXPECT_EQ(Campo("aclasse").AsString() + u'-' + Campo("descr_classe").AsString(),
                  QStringLiteral("815-PARAFUSOS"));
    Tela().AlterarTodos(QStringLiteral("aclasse"), 777);
    EXPECT_EQ(Campo("aclasse").AsInteger(), 777);
    EXPECT_THROW(Tela().AlterarTodos(QStringLiteral("cest"), QStringLiteral("12X4567")),
                 uAppCore::EValidationError);
    EXPECT_FALSE(Tela().EmLote());
}

// The first refused row cancels the whole save: nothing written, every
// change still pending, the message naming the product and the field.
TEST_F(ManProdutos, RefusedSaveKeepsEveryChangePendingAndNamesProductAndField) {
    Parametro(QStringLiteral("auditar_alt_precos_produto = 'T'"));
    Produtos(3, {{QStringLiteral("alegendaaliquota"), QStringLiteral("I")},
                 {QStringLiteral("aposicaoaliquota"), QStringLiteral("II")}});
    Executar(QStringLiteral("update produtos set nestoqreserv = 2 where acodproduto = '2003'"));
    const struct {
        const char* Caso;
        std::function<void()> Alterar;
        const char* Mensagem;
        const char* Campo;
    } casos[] = {
        {"ICMS de venda com legenda Isento",
         [&] {
             IrPara(QStringLiteral("2002"));
             ASSERT_EQ(Digitar("nicmsvenda", QStringLiteral("18")), QString());
         },
         "A alíquota ICMS venda está incompatível com o tipo de tributação. Código do Produto: 2002",
         "% Icms Vda"},
        {"balanço com reserva",
         [&] { Tela().MarcarTodos(QStringLiteral("lbalanco"), true); },
         "Não é possível marcar para balanço. O produto '2003' tem reservas de estoque. Cancele ou Recupere as "
         "reservas e tente novamente",
         "Em balanço"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        FMan.reset();
        Tela().Pesquisar({});
        IrPara(QStringLiteral("2001"));
        ASSERT_EQ(Digitar("ncomisvend", QStringLiteral("4")), QString());
        Tela().CopiarParaTodos(QStringLiteral("ncomisvend"));
        c.Alterar();
        const int pendentes = Tela().cdsDados.ChangeCount();
        const QString erro = Salvar();
        EXPECT_TRUE(erro.startsWith(QString::fromUtf8(c.Mensagem))) << erro.toStdString();
        EXPECT_TRUE(erro.endsWith(QStringLiteral("Campo recusado: ") + QString::fromUtf8(c.Campo)))
            << erro.toStdString();
        EXPECT_EQ(Tela().cdsDados.ChangeCount(), pendentes);
        EXPECT_EQ(Valor(QStringLiteral("select count(*) from produtos where ncomisvend <> 0 or lbalanco = 'T'")),
                  QStringLiteral("0"));
        EXPECT_EQ(Valor(QStringLiteral("select count(*) from produtos_historico")), QStringLiteral("0"));
        IrPara(QStringLiteral("2001"));
        EXPECT_EQ(Campo("ncomisvend").AsFloat(), 4.0) << "the grid keeps the values typed";
    }
    // The refused row undone, the others save.
    IrPara(QStringLiteral("2003"));
    Tela().DesfazerAtual();
    EXPECT_EQ(Salvar(), QString());
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from produtos where ncomisvend = 4 and lbalanco = 'T'")),
              QStringLiteral("2"));
}

// The save-time fiscal checks of one changed row, each case on a fresh list.
TEST_F(ManProdutos, SaveChecksTheFiscalCodesOfTheChangedRow) {
    Produtos(1, {{QStringLiteral("class_fiscal"), QStringLiteral("84672999")},
                 {QStringLiteral("alegendaaliquota"), QStringLiteral("F")},
                 {QStringLiteral("asituacaotrib"), QStringLiteral("060")},
                 {QStringLiteral("aposicaoaliquota"), QStringLiteral("II")}});
    const struct {
        const char* Caso;
        const char* Crt;
        QList<std::pair<const char*, QVariant>> Valores;
        const char* Erro;  // start of the message; "" saves
    } casos[] = {
        {"NCM de dois dígitos", "1", {{"class_fiscal", QStringLiteral("12")}}, ""},
        {"NCM de quatro dígitos", "1", {{"class_fiscal", QStringLiteral("1234")}}, "NCM inválido."},
        {"sem NCM, regime normal", "3", {{"class_fiscal", QVariant()}},
         "Atenção! Para empresas do regime de tributação NORMAL"},
        {"sem NCM, simples", "1", {{"class_fiscal", QVariant()}}, ""},
        {"legenda T com ICMS 0", "1", {{"alegendaaliquota", QStringLiteral("T")}, {"asituacaotrib", QStringLiteral("000")}}, ""},
        {"legenda T na posição 00", "1",
         {{"alegendaaliquota", QStringLiteral("T")}, {"asituacaotrib", QStringLiteral("000")},
          {"aposicaoaliquota", QStringLiteral("00")}},
         "A alíquota do ICMS na venda está incompatível"},
        {"legenda F com CST 000", "1", {{"asituacaotrib", QStringLiteral("000")}, {"alegendaaliquota", QStringLiteral("F")}},
         "O CST do produto não está compatível"},
        {"legenda F sem CST", "1", {{"asituacaotrib", QVariant()}}, ""},
        {"estoque mínimo negativo", "1", {{"nestoquemin", -1}}, "O estoque mínimo não pode ser negativo."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Executar(QStringLiteral("update cademp set crt = :c"), {{QStringLiteral("c"), QLatin1String(c.Crt)}});
        FEmpresas->FindByKey(QStringLiteral("1"));
        FMan.reset();
        Tela().Pesquisar({});
        Tela().cdsDados.Edit();
        for (const auto& [campo, valor] : c.Valores) Campo(campo).SetValue(valor);
        Tela().cdsDados.Post();
        const QString erro = Salvar();
        if (*c.Erro) {
            EXPECT_TRUE(erro.startsWith(QString::fromUtf8(c.Erro))) << erro.toStdString();
            EXPECT_TRUE(erro.contains(QStringLiteral("Código do Produto: 2001"))) << erro.toStdString();
        } else {
            EXPECT_EQ(erro, QString());
        }
        Executar(QStringLiteral("update produtos set class_fiscal = '84672999', alegendaaliquota = 'F', "
                                "asituacaotrib = '060', aposicaoaliquota = 'II', nestoquemin = 0"));
    }
}

// Unmarking the stock count resets the counted quantities whether or not the
// history is kept; a group change is told with both codes and names.
TEST_F(ManProdutos, StockCountFlagAndHistoryTexts) {
    Produtos(2, {{QStringLiteral("lbalanco"), QStringLiteral("T")}});
    Executar(QStringLiteral("update produtos_estoque set quant_cont = 5, data_cont = current_date"));
    // The branch's product of the same code, being counted there.
    Executar(QStringLiteral("insert into produtos_estoque (acodempresa, acodproduto, setor_id, nestoqatual, quant_cont, "
                            "data_cont) values ('2', '2001', 21, 0, 7, current_date)"));
    Tela().Pesquisar({});
    Tela().MarcarTodos(QStringLiteral("lbalanco"), false);
    EXPECT_EQ(Salvar(), QString());
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from produtos_estoque where quant_cont = 0 and data_cont is null")),
              QStringLiteral("2"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from produtos_estoque where acodempresa = '2' and quant_cont = 7 "
                                   "and data_cont is not null")),
              QStringLiteral("1"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from produtos_historico")), QStringLiteral("0"));

    Parametro(QStringLiteral("auditar_alt_precos_produto = 'T'"));
    IrPara(QStringLiteral("2001"));
    ASSERT_EQ(Digitar("aclasse", QStringLiteral("815")), QString());
    ASSERT_EQ(Digitar("lpesavel", QStringLiteral("T")), QString());
    ASSERT_EQ(Digitar("alocalizacao", QStringLiteral("A-12")), QString());
    EXPECT_EQ(Salvar(), QString());
    const QList<fb::Row> linhas =
        Consultar(QStringLiteral("select campo, aobservacao from produtos_historico order by campo"));
    QStringList textos;
    for (const fb::Row& l : linhas) textos << VarToStr(l.value(0)).trimmed() + u'|' + VarToStr(l.value(1));
    EXPECT_EQ(textos, (QStringList{QStringLiteral("ACLASSE|Valor anterior: 812-FERRAMENTAS, atual: 815-PARAFUSOS"),
                                   QStringLiteral("ALOCALIZACAO|Valor anterior: Vazio, atual: A-12"),
                                   QStringLiteral("LPESAVEL|Valor anterior: Não, atual: Sim")}));
}

// Rows are only changed: adding or deleting one does nothing.
TEST_F(ManProdutos, RowsCannotBeAddedOrDeleted) {
    Produtos(2);
    Tela().Pesquisar({});
    EXPECT_THROW(Tela().cdsDados.Append(), EAbort);
    EXPECT_THROW(Tela().cdsDados.Delete(), EAbort);
    EXPECT_EQ(Tela().cdsDados.RecordCount(), 2);
    EXPECT_EQ(Tela().cdsDados.ChangeCount(), 0);
}

// A view keeps the six leading columns and its own; "id" hides inside "unidade".
TEST(ManProdutosVisoes, ViewsShowTheirListedColumns) {
    const QStringList visoes = TManProdutos::Visoes();
    ASSERT_EQ(visoes.size(), 14);
    const int localizacao = int(visoes.indexOf(QStringLiteral("Configurar para edição da localização")));
    const int estoque = int(visoes.indexOf(QStringLiteral("Configurar para edição dos campos de estoque")));
    const struct {
        int Visao;
        const char* Campo;
        bool Visivel;
    } casos[] = {
        {0, "product_id", true},       {localizacao, "id", true},        {localizacao, "alocalizacao", true},
        {localizacao, "aclasse", false}, {estoque, "nestoquemin", true}, {estoque, "nestoqatual", false},
        {localizacao, "product_id", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TManProdutos::ColunaNaVisao(c.Visao, QLatin1String(c.Campo)), c.Visivel) << c.Visao << c.Campo;
    EXPECT_TRUE(TManProdutos::CopiaPedeAtencao(QStringLiteral("MARCA")));
    EXPECT_FALSE(TManProdutos::CopiaPedeAtencao(QStringLiteral("class_fiscal")));
}

// A row another station changed meanwhile is refused by the database: the
// save stops there, names the product and the fields it changed, and keeps
// every change pending.
TEST_F(ManProdutos, RowChangedElsewhereRefusesTheWholeSave) {
    Produtos(3);
    Tela().Pesquisar({});
    IrPara(QStringLiteral("2001"));
    ASSERT_EQ(Digitar("ncomisvend", QStringLiteral("4")), QString());
    Tela().CopiarParaTodos(QStringLiteral("ncomisvend"));
    Executar(QStringLiteral("update produtos set ncomisvend = 9 where acodproduto = '2002'"));
    const QString erro = Salvar();
    EXPECT_TRUE(erro.contains(QStringLiteral("\r\nProduto: 2002 - PRODUTO 2002\r\nCampo recusado: % Comissão")))
        << erro.toStdString();
    EXPECT_EQ(Tela().cdsDados.ChangeCount(), 3);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from produtos where ncomisvend = 4")), QStringLiteral("0"));
}
