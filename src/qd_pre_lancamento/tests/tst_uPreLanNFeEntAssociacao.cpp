#include "NFeFornecedorTeste.h"

using NFeFornecedorTeste::CNPJEmitente;
using NFeFornecedorTeste::Det;
using NFeFornecedorTeste::TNFe;
using TTipo = TPreLanNFeEnt::TTipoCodigoProduto;

namespace {

class TAssociacaoTest : public TBancoRecebimento {
protected:
    TAssociacaoTest() {
        NovoProduto(QStringLiteral("0030"), {{QStringLiteral("areferencia"), QStringLiteral("ABC")},
                                             {QStringLiteral("acodbarras"), QStringLiteral("7891234567895")},
                                             {QStringLiteral("adescricao"), QStringLiteral("PARAFUSO ABC")}});
        NovoProduto(QStringLiteral("0040"), {{QStringLiteral("tipoproduto"), QStringLiteral("3")},
                                             {QStringLiteral("adescricao"), QStringLiteral("MONTAGEM")}});
        Nota.Dets = {Det(1, QStringLiteral("P-100"), QStringLiteral("ABC-123 PARAFUSO")),
                     Det(2, QStringLiteral("P-200"), QStringLiteral("PORCA SEXTAVADA"))};
    }
    void Vinculo(const QString& CodFornecedor, const QString& Produto) {
        Executar(QStringLiteral("insert into produtos_fornecedor (acodproduto, acodproduto_fornecedor, "
                                "cnpj_fornecedor) values (:p, :f, :c)"),
                 {{QStringLiteral("p"), Produto}, {QStringLiteral("f"), CodFornecedor}, {QStringLiteral("c"), CNPJEmitente}});
    }
    // The committed links of the issuer, as "supplier code=product;...".
    QString Vinculos() {
        QStringList linhas;
        for (const fb::Row& r : Consultar(QStringLiteral("select acodproduto_fornecedor, acodproduto from "
                                                         "produtos_fornecedor where cnpj_fornecedor = :c order by 1"),
                                          {{QStringLiteral("c"), CNPJEmitente}}))
            linhas << r[0].toString().trimmed() + u'=' + r[1].toString().trimmed();
        return linhas.join(u';');
    }
    // Types Valor into Campo of item Item (1-based), as the grid does.
    void Digitar(int Item, const char* Campo, const QString& Valor) {
        PreLan->cdsItens.First();
        PreLan->cdsItens.MoveBy(Item - 1);
        PreLan->cdsItens.Edit();
        PreLan->cdsItens.FieldByName(QLatin1String(Campo)).SetAsString(Valor);
        if (PreLan->cdsItens.State() != dsBrowse) PreLan->cdsItens.Post();
    }
    QString Item(int Numero, const char* Campos) {
        PreLan->cdsItens.First();
        PreLan->cdsItens.MoveBy(Numero - 1);
        QStringList valores;
        for (const QString& campo : QString::fromLatin1(Campos).split(u','))
            valores << PreLan->cdsItens.FieldByName(campo).AsString();
        return valores.join(u'|');
    }

    TNFe Nota;
};

// A stored link associates while the file is read, with no question even
// for a service, and the same link stays.
TEST_F(TAssociacaoTest, VinculoGuardadoAssociaNaLeitura) {
    Vinculo(QStringLiteral("P-100"), QStringLiteral("0030"));
    Vinculo(QStringLiteral("P-200"), QStringLiteral("0040"));
    Carregar(Nota);
    EXPECT_EQ(Item(1, "ACODPRODUTO,AREFERENCIA,ACODBARRAS,ADESCRICAO,TIPOPRODUTO"),
              u"0030|ABC|7891234567895|PARAFUSO ABC|1");
    EXPECT_EQ(Item(2, "ACODPRODUTO,ADESCRICAO,TIPOPRODUTO"), u"0040|MONTAGEM|3");
    EXPECT_TRUE(Item(2, "DESCR_TIPOPRODUTO").startsWith(u"3 - "));
    EXPECT_TRUE(Perguntas.isEmpty()) << Perguntas.join(u'\n').toStdString();
    EXPECT_EQ(Vinculos(), u"P-100=0030;P-200=0040");
}

// What typing each identifier does to the other two, and to the link.
TEST_F(TAssociacaoTest, IdentificadorDigitadoPreencheOuLimpaOsOutros) {
    Carregar(Nota);
    Digitar(1, "ACODPRODUTO", QStringLiteral("0030"));
    EXPECT_EQ(Item(1, "ACODPRODUTO,AREFERENCIA,ACODBARRAS,ADESCRICAO"), u"0030|ABC|7891234567895|PARAFUSO ABC");
    EXPECT_EQ(Vinculos(), u"P-100=0030");
    // A code no product has: reference and barcode go, code and description stay.
    Digitar(1, "ACODPRODUTO", QStringLiteral("9999"));
    EXPECT_EQ(Item(1, "ACODPRODUTO,AREFERENCIA,ACODBARRAS,ADESCRICAO"), u"9999|||PARAFUSO ABC");
    // A reference no product has leaves the item without a product.
    Digitar(1, "AREFERENCIA", QStringLiteral("ZZZ"));
    EXPECT_EQ(Item(1, "ACODPRODUTO,AREFERENCIA,ACODBARRAS"), u"|ZZZ|");
    // By barcode, then changed to another product: the link follows.
    Digitar(1, "ACODBARRAS", QStringLiteral("7891234567895"));
    EXPECT_EQ(Item(1, "ACODPRODUTO,AREFERENCIA"), u"0030|ABC");
    Digitar(1, "ACODPRODUTO", QStringLiteral("0010"));
    EXPECT_EQ(Vinculos(), u"P-100=0010");
    EXPECT_TRUE(Perguntas.isEmpty()) << Perguntas.join(u'\n').toStdString();
}

// A code another item holds, or a service, is asked about; No leaves the
// item as it was.
TEST_F(TAssociacaoTest, CodigoRepetidoEServicoPerguntam) {
    Carregar(Nota);
    Digitar(1, "ACODPRODUTO", QStringLiteral("0030"));
    Digitar(2, "ACODPRODUTO", QStringLiteral("0030"));
    ASSERT_EQ(Perguntas.size(), 1);
    EXPECT_EQ(Perguntas[0], u"Associar produtos: Atenção! Este código já foi associado ao produto P-100-ABC-123 "
                            u"PARAFUSO. Deseja continuar mesmo assim?");
    EXPECT_EQ(Item(2, "ACODPRODUTO"), u"");
    Respostas = {IDNO};
    Digitar(2, "ACODPRODUTO", QStringLiteral("0040"));
    ASSERT_EQ(Perguntas.size(), 2);
    EXPECT_TRUE(Perguntas[1].startsWith(u"Associação de itens: O item selecionado está configurado como SERVIÇO"));
    EXPECT_EQ(Item(2, "ACODPRODUTO"), u"");
    Respostas = {IDYES};
    Digitar(2, "ACODPRODUTO", QStringLiteral("0040"));
    EXPECT_EQ(Item(2, "ACODPRODUTO,TIPOPRODUTO"), u"0040|3");
}

TEST_F(TAssociacaoTest, CodigoDigitadoComZerosConformeAEmpresa) {
    GetLocalConfig().SetUsarCodBarras(false);
    struct {
        const char* Parametros;
        const char* Digitado;
        const char* Gravado;
    } const casos[] = {
        {"qtdedigcodproduto = 6, lreferenciaoucodigo = 'F'", "45", "000045"},
        {"qtdedigcodproduto = 0, lreferenciaoucodigo = 'F'", "45", "45"},
        {"qtdedigcodproduto = 6, lreferenciaoucodigo = 'T'", "45", "45"},
    };
    // A station that reads barcodes into code fields keeps the text too.
    for (const auto& c : casos) {
        Parametro(QString::fromLatin1(c.Parametros));
        EXPECT_EQ(TPreLanNFeEnt::FormatarCodigoDigitado(QString::fromLatin1(c.Digitado)), QString::fromLatin1(c.Gravado))
            << c.Parametros;
    }
    // Letters typed into the grid.
    struct {
        const char* Campo;
        char Tecla;
        bool Aceita;
        char Gravada;
    } const teclas[] = {{"AREFERENCIA", 'a', true, 'A'}, {"ACODPRODUTO", 'b', false, 'b'},
                        {"ACODPRODUTO", '7', true, '7'}, {"xProd", 'c', true, 'c'}};
    for (const auto& t : teclas) {
        QChar tecla = QLatin1Char(t.Tecla);
        EXPECT_EQ(TPreLanNFeEnt::FiltrarTecla(QLatin1String(t.Campo), tecla), t.Aceita) << t.Campo;
        EXPECT_EQ(tecla, QLatin1Char(t.Gravada)) << t.Campo;
    }
    Parametro(QStringLiteral("qtdedigcodproduto = 0"));
    QChar tecla = u'b';
    EXPECT_TRUE(TPreLanNFeEnt::FiltrarTecla(QStringLiteral("ACODPRODUTO"), tecla));
    EXPECT_EQ(tecla, u'B');

    Parametro(QStringLiteral("qtdedigcodproduto = 6, lreferenciaoucodigo = 'F'"));
    GetLocalConfig().SetUsarCodBarras(true);
    EXPECT_EQ(TPreLanNFeEnt::FormatarCodigoDigitado(QStringLiteral("45")), u"45");
    GetLocalConfig().SetUsarCodBarras(false);
    EXPECT_THROW(TPreLanNFeEnt::FormatarCodigoDigitado(QStringLiteral("4A")), EConvertError);
}

// The popup actions over the items without a product, and the clearing of
// every association with its links.
TEST_F(TAssociacaoTest, LocalizarPelaDescricaoELimparTudo) {
    EXPECT_EQ(TPreLanNFeEnt::ReferenciaDaDescricao(QStringLiteral("abc-123 PARAFUSO")), u"ABC");
    EXPECT_EQ(TPreLanNFeEnt::ReferenciaDaDescricao(QStringLiteral(" X -Y")), u" X ");
    EXPECT_EQ(TPreLanNFeEnt::ReferenciaDaDescricao(QStringLiteral("PORCA")), u"");
    Carregar(Nota);
    PreLan->LocalizarPorDescricao();
    EXPECT_EQ(Item(1, "ACODPRODUTO,AREFERENCIA"), u"0030|ABC");
    EXPECT_EQ(Item(2, "ACODPRODUTO,AREFERENCIA"), u"|");
    Executar(QStringLiteral("update produtos set areferencia = 'P-200' where acodproduto = '0010'"));
    PreLan->LocalizarPorCodigoNFe();
    EXPECT_EQ(Item(2, "ACODPRODUTO,AREFERENCIA"), u"0010|P-200");
    ASSERT_EQ(Vinculos(), u"P-100=0030;P-200=0010");

    Respostas = {IDYES};
    PreLan->LimparTodasAssociacoes();
    EXPECT_EQ(Itens("ACODPRODUTO"), u";");
    EXPECT_EQ(Itens("AREFERENCIA"), u";");
    EXPECT_EQ(Vinculos(), u"");
}

class TConfirmacaoTest : public TAssociacaoTest {
protected:
    TConfirmacaoTest() {
        Vinculo(QStringLiteral("P-100"), QStringLiteral("0010"));
        Vinculo(QStringLiteral("P-200"), QStringLiteral("0020"));
        Executar(QStringLiteral("insert into produtos_unidades (id, acodproduto, unidade) values (1, '0010', 'UN')"));
        Executar(QStringLiteral("insert into produtos_unidades (id, acodproduto, unidade) values (2, '0020', 'UN')"));
        Carregar(Nota);
        PreLan->ValidarPedidoCompra = true;
    }
    // The refusal of a confirmation with order Numero, and the number left.
    QString Confirmar(int& Numero) { return Erro([&] { PreLan->ValidarConfirmacao(Numero); }); }
};

TEST_F(TConfirmacaoTest, PedidoDeCompraConferido) {
    NovoFornecedor(8, QStringLiteral("OUTRA FIRMA"), {{QStringLiteral("acgc"), QStringLiteral("99888777000166")},
                                                     {QStringLiteral("atipo"), QStringLiteral("J")}});
    NovoFornecedor(9, QStringLiteral("FILIAL"), {{QStringLiteral("acgc"), QStringLiteral("11222333000262")},
                                                {QStringLiteral("atipo"), QStringLiteral("J")}});
    const auto pedido = [this](int Numero, const char* Status, int Fornecedor) {
        NovoPedidoCompra(Numero, QString::fromLatin1(Status));
        Executar(QStringLiteral("update pedidos set acodfornecedor = :f where id = :i"),
                 {{QStringLiteral("f"), Fornecedor}, {QStringLiteral("i"), Numero}});
    };
    pedido(11, "B", 7);
    pedido(12, "C", 7);
    pedido(13, "A", 7);
    pedido(14, "G", 7);
    pedido(15, "E", 8);
    pedido(16, "E", 7);
    pedido(17, "E", 9);
    // Approved, of the note's supplier, but company 2's order.
    pedido(18, "E", 7);
    Executar(QStringLiteral("update pedidos set acodempresa = '2' where id = 18"));
    struct {
        int Numero;
        QList<int> Respostas;
        const char* Mensagem;
        int NumeroDepois;
    } const casos[] = {
        {0, {IDNO}, "Operação cancelada pelo usuário", 0},
        {0, {IDYES}, "<nada>", 0},
        {99, {}, "O pedido de compra informado não foi encontrado. Verifique e tente novamente.", 0},
        {11, {}, "O pedido de compra informado já foi totalmente atendido!", 0},
        {12, {}, "O pedido de compra informado está cancelado!", 0},
        {13, {}, "O pedido de compra informado não foi aprovado!", 0},
        {14, {}, "O pedido de compra informado não foi aprovado!", 0},
        {15, {}, "O fornecedor do pedido de compra informado não corresponde ao fornecedor do XML. Verifique e tente "
                 "novamente.", 0},
        {16, {}, "<nada>", 16},
        {17, {IDNO}, "Operação cancelada pelo usuário", 17},
        {17, {IDYES}, "<nada>", 17},
        {18, {}, "O pedido de compra informado não foi encontrado. Verifique e tente novamente.", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Numero);
        Respostas = c.Respostas;
        int numero = c.Numero;
        EXPECT_EQ(Confirmar(numero), QString::fromUtf8(c.Mensagem));
        EXPECT_EQ(numero, c.NumeroDepois);
    }
    // Not asked for: no question, the number ignored.
    PreLan->ValidarPedidoCompra = false;
    Perguntas.clear();
    int numero = 11;
    EXPECT_EQ(Confirmar(numero), u"<nada>");
    EXPECT_TRUE(Perguntas.isEmpty());
}

TEST_F(TConfirmacaoTest, NotaJaLancadaItensSemProdutoEUnidades) {
    PreLan->ValidarPedidoCompra = false;
    int numero = 0;
    // An item without product stops it; No registers nothing.
    Respostas = {IDYES};  // "desligar esse código"
    PreLan->cdsItens.Last();
    PreLan->LimparAssociacao();
    Respostas = {IDNO};
    EXPECT_EQ(Confirmar(numero), u"Nem todos os itens foram associados a um produto interno");
    EXPECT_EQ(Perguntas.last(),
              u"Cadastro de produtos: Existem itens que ainda não foram associados. Deseja cadastrá-los agora?");
    Digitar(2, "ACODPRODUTO", QStringLiteral("0020"));

    // A unit the product does not have goes to the unit registration.
    Executar(QStringLiteral("delete from produtos_unidades"));
    // With nobody to register them (a batch) the confirmation is refused.
    PreLan->CadastrarUnidades = nullptr;
    EXPECT_EQ(Confirmar(numero), u"Verifique as unidades de conversão e seus respectivos fatores e tente novamente.");
    std::vector<QStringList> pedidas;
    bool aceitar = false;
    PreLan->CadastrarUnidades = [&](const std::vector<QStringList>& Unidades) {
        pedidas = Unidades;
        return aceitar;
    };
    EXPECT_EQ(Confirmar(numero), u"Verifique as unidades de conversão e seus respectivos fatores e tente novamente.");
    ASSERT_EQ(pedidas.size(), 2u);
    EXPECT_EQ(pedidas[0].join(u'|'), u"0010|PRODUTO 0010|UN");
    aceitar = true;
    EXPECT_EQ(Confirmar(numero), u"<nada>");

    Executar(QStringLiteral("insert into notas (id, tipo, chave_acesso) values (1, 'E', :c)"),
             {{QStringLiteral("c"), NFeFornecedorTeste::Chave}});
    EXPECT_EQ(Confirmar(numero), u"Nota fiscal já lançada no sistema");
}

}  // namespace
