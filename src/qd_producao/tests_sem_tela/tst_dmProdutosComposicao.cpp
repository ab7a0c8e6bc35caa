// The product composition record: the checks of an item as it is typed (a
// composition that would hold itself, directly or through a component, is
// refused), the save of the lists and the line, the checks before saving,
// the attachments, and the drawn bill of materials.
#include "BancoProducao.h"

#include <QdTesting.h>
#include <dmProdutosComposicao.h>
#include <uComandoProducao.h>
#include <uAppCoreExcecoes.h>

#include <gtest/gtest.h>

#include <functional>

namespace tst_dmProdutosComposicao_impl {

class TProdutosComposicaoTest : public TBancoProducao {
protected:
    TProdutosComposicaoTest() {
        for (const char* u : {"UN", "KG", "CX", "MM"})
            Executar(QStringLiteral("insert into unidades_medida (id, unidade, descricao) values (gen_id(gen_unidades_"
                                    "medida_id, 1), :u, :d)"),
                     {{QStringLiteral("u"), QLatin1String(u)}, {QStringLiteral("d"), QStringLiteral("UNIDADE ") + u}});
        NovoProduto(QStringLiteral("2003"), {{QStringLiteral("tipoproduto"), QStringLiteral("P")},
                                             {QStringLiteral("aunidade"), QStringLiteral("MM")}});
        NovoProduto(QStringLiteral("3000"), {{QStringLiteral("tipoproduto"), QStringLiteral("S")}});
        NovoProduto(QStringLiteral("4000"), {{QStringLiteral("tipoproduto"), QStringLiteral("1")}});
        // The same code in company 2 is a raw material: the checks read the company's own.
        NovoProduto(QStringLiteral("4000"), {{QStringLiteral("acodempresa"), QStringLiteral("2")},
                                             {QStringLiteral("tipoproduto"), QStringLiteral("P")}});
        Executar(QStringLiteral("insert into produtos_unidades (acodproduto, unidade, fator_conv) values ('1000', "
                                "'CX', 12)"));
        Fator(QStringLiteral("1000"), QStringLiteral("UN"), 1);
        Executar(QStringLiteral("insert into pcp_linhas (id, codigo, descricao) values (2, 2, 'LINHA PINTURA')"));
    }
    TProdutoComposicao Carregado(const QString& Codigo) {
        TProdutoComposicao p;
        EXPECT_TRUE(TProdutosComposicao::Carregar(Sessao->Contexto(), Codigo, p));
        return p;
    }
    static QString Itens(const TProdutoComposicao& P) {
        QStringList s;
        for (const TItemComposicaoProduto& i : P.Itens)
            s << QStringLiteral("%1 %2 %3 %4").arg(i.Item).arg(i.Qtde).arg(i.Unid, i.Observacao).trimmed();
        return s.join(QStringLiteral("; "));
    }
};

TEST_F(TProdutosComposicaoTest, AnItemTypedIsCheckedInTheCompanysOwnProducts) {
    // 2002 is made with 2001, and 2003 with 2002: typing either into 2001
    // would make 2001 a component of itself.
    Composicao(QStringLiteral("2002"), QStringLiteral("2001"), 1, QStringLiteral("UN"));
    Composicao(QStringLiteral("2003"), QStringLiteral("2002"), 1, QStringLiteral("UN"));
    const struct {
        const char* Produto;
        QStringList Itens;  // the last one is the row typed
        QString Erro;
    } casos[] = {
        {"1000", {QStringLiteral("2001"), QStringLiteral(" ")}, {}},
        {"1000", {QStringLiteral("2003")}, {}},
        {"1000", {QStringLiteral("9999")}, QStringLiteral("Item não cadastrado.")},
        {"1000", {QStringLiteral("3000")}, QStringLiteral("O ítem 3000 não é matéria-prima.")},
        {"1000", {QStringLiteral("4000")}, QStringLiteral("O ítem 4000 não é matéria-prima.")},
        {"2001", {QStringLiteral("2001")},
         QStringLiteral("Não é possível fazer com que um produto seja composto dele mesmo.")},
        {"1000", {QStringLiteral("2001"), QStringLiteral("2002"), QStringLiteral("2001")},
         QStringLiteral("Este item já consta na composição")},
        {"2001", {QStringLiteral("2002")},
         QStringLiteral("O item 2002 já leva o produto 2001 na sua composição: um não pode compor o outro.")},
        {"2001", {QStringLiteral("2003")},
         QStringLiteral("O item 2003 já leva o produto 2001 na sua composição: um não pode compor o outro.")},
    };
    for (const auto& c : casos) {
        TProdutoComposicao p;
        p.CodProduto = QLatin1String(c.Produto);
        for (const QString& i : c.Itens) p.Itens.append({0, i, {}, 1, QStringLiteral("UN"), 0, {}});
        QString erro;
        try {
            TProdutosComposicao::ValidarItem(Sessao->Contexto(), p, int(p.Itens.size()) - 1);
        } catch (const uAppCore::EValidationError& e) {
            erro = e.Message();
        }
        EXPECT_EQ(erro, c.Erro) << c.Produto << " " << c.Itens.join(u',').toStdString();
    }
}

TEST_F(TProdutosComposicaoTest, TheTypedItemBringsItsNameAndStockUnit) {
    TItemComposicaoProduto l;
    ASSERT_TRUE(TProdutosComposicao::CarregarItem(Sessao->Contexto(), QStringLiteral(" 2003"), l));
    EXPECT_EQ(l.Item, QStringLiteral("2003"));
    EXPECT_EQ(l.Unid, QStringLiteral("MM"));
    EXPECT_FALSE(l.Descricao.isEmpty());
    // A unit already chosen stays.
    l.Unid = QStringLiteral("KG");
    TProdutosComposicao::CarregarItem(Sessao->Contexto(), QStringLiteral("2001"), l);
    EXPECT_EQ(l.Unid, QStringLiteral("KG"));
    EXPECT_FALSE(TProdutosComposicao::CarregarItem(Sessao->Contexto(), QStringLiteral("9999"), l));
    EXPECT_TRUE(l.Item.isEmpty() && l.Unid.isEmpty() && l.Descricao.isEmpty());
}

TEST_F(TProdutosComposicaoTest, TheRecordIsSavedWholeAndReadBackAsSaved) {
    TProdutoComposicao p = Carregado(QStringLiteral("1000"));
    EXPECT_EQ(Itens(p).count(u';'), 1);
    EXPECT_EQ(p.LinhaId, 1);
    ASSERT_EQ(p.UnidadesCompra.size(), 1);
    EXPECT_EQ(p.UnidadesCompra[0].Descricao, QStringLiteral("UNIDADE CX"));
    // 2002 leaves, 2001 changes, 2003 and the semi-finished 3000 (already
    // allowed in a composition) come in; a unit of each list changes.
    p.Itens.removeAt(1);
    p.Itens[0].Qtde = 3;
    p.Itens[0].Observacao = QStringLiteral("cortar antes");
    p.Itens.append({0, QStringLiteral("2003"), {}, 6000, QStringLiteral("MM"), 0.5, {}});
    p.Itens.append({0, QStringLiteral("3000"), {}, 1, QStringLiteral("UN"), 0, {}});
    p.UnidadesCompra.append({0, QStringLiteral("KG"), 1 / 8.78, {}});
    p.UnidadesComposicao[0].Fator = 0;  // a composition factor may be 0
    p.LinhaId = 2;
    TProdutosComposicao::Gravar(Sessao->Contexto(), p);
    for (const auto& i : p.Itens) EXPECT_GT(i.Id, 0);
    EXPECT_GT(p.UnidadesCompra.last().Id, 0);
    Gravar();

    const TProdutoComposicao lido = Carregado(QStringLiteral("1000"));
    EXPECT_EQ(Itens(lido), QStringLiteral("2001 3 UN cortar antes; 2003 6000 MM; 3000 1 UN"));
    EXPECT_EQ(lido.Itens[2].Descricao, QStringLiteral("PRODUTO 3000"));
    EXPECT_EQ(lido.Itens[1].Peso, 0.5);
    EXPECT_EQ(lido.UnidadesCompra.size(), 2);
    EXPECT_NEAR(lido.UnidadesCompra[1].Fator, 1 / 8.78, 1e-12);
    EXPECT_EQ(lido.UnidadesComposicao.value(0).Fator, 0);
    EXPECT_EQ(lido.LinhaId, 2);
    EXPECT_EQ(lido.DescLinha, QStringLiteral("LINHA PINTURA"));

    // A line code of 0 keeps the stored line.
    TProdutoComposicao semLinha = lido;
    semLinha.LinhaId = 0;
    TProdutosComposicao::Gravar(Sessao->Contexto(), semLinha);
    EXPECT_EQ(Carregado(QStringLiteral("1000")).LinhaId, 2);
}

// A file attached under a subject travels whole with the product's save,
// in its own company only; the refusals keep the list as it was; a removed
// attachment goes at the next save, and one is written back under its own
// name only, whatever folder a stored name carries.
TEST_F(TProdutosComposicaoTest, AttachmentsAreKeptWholeWithTheProduct) {
    QdTeste::TPastaTemporaria pasta;
    QByteArray binario;
    for (int i = 0; i < 256; ++i) binario.append(char(i));
    const QString desenho = pasta.Arquivo(QStringLiteral("desenho técnico.pdf"));
    QdTeste::GravarArquivo(desenho, binario);
    const QString grande = pasta.Arquivo(QStringLiteral("grande.dwg"));
    QdTeste::GravarArquivo(grande, QByteArray(int(TProdutosComposicao::TamanhoMaximoAnexo) + 1, 'x'));
    const QString limite = pasta.Arquivo(QStringLiteral("limite.dwg"));
    QdTeste::GravarArquivo(limite, QByteArray(int(TProdutosComposicao::TamanhoMaximoAnexo), 'y'));

    TProdutoComposicao p = Carregado(QStringLiteral("1000"));
    EXPECT_TRUE(p.Anexos.isEmpty());
    p.Anexos.append(TProdutosComposicao::NovoAnexo(p, desenho, QStringLiteral("  Desenho da montagem ")));
    const struct {
        QString Arquivo, Assunto, Erro;
    } recusas[] = {
        {desenho, QStringLiteral(" Foto "), QStringLiteral("Informe um assunto/descrição válido e tente novamente.")},
        {desenho, QStringLiteral("DESENHO DA MONTAGEM"),
         QStringLiteral("Já existe um anexo com este mesmo assunto/descrição, informe outro e tente novamente.")},
        {pasta.Arquivo(QStringLiteral("nenhum.pdf")), QStringLiteral("Ficha técnica"),
         QStringLiteral("O arquivo a ser anexado não foi localizado")},
        {grande, QStringLiteral("Planta grande"), QStringLiteral("O arquivo selecionado excede o limite de tamanho de 2 MB")},
    };
    for (const auto& r : recusas) {
        SCOPED_TRACE(r.Assunto.toStdString());
        try {
            TProdutosComposicao::NovoAnexo(p, r.Arquivo, r.Assunto);
            ADD_FAILURE();
        } catch (const uAppCore::EValidationError& e) {
            EXPECT_EQ(e.Message(), r.Erro);
        }
    }
    p.Anexos.append(TProdutosComposicao::NovoAnexo(p, limite, QStringLiteral("Planta no limite")));
    TProdutosComposicao::Gravar(Sessao->Contexto(), p);
    Gravar();

    TProdutoComposicao lido = Carregado(QStringLiteral("1000"));
    ASSERT_EQ(lido.Anexos.size(), 2);
    EXPECT_EQ(lido.Anexos[0].Descricao, QStringLiteral("Desenho da montagem"));
    EXPECT_EQ(lido.Anexos[0].NomeArquivo, QStringLiteral("desenho técnico.pdf"));
    EXPECT_EQ(lido.Anexos[0].Conteudo, binario);
    EXPECT_EQ(lido.Anexos[0].UsuarioId, 1);
    EXPECT_EQ(lido.Anexos[0].NomeUsuario, QStringLiteral("ANA PRODUCAO"));
    EXPECT_EQ(lido.Anexos[1].Conteudo.size(), TProdutosComposicao::TamanhoMaximoAnexo);
    // Stored under the current company.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from produtos_anexos where acodempresa = '1' and acodproduto = "
                                    "'1000'")),
              2);

    TAnexoProduto fora = lido.Anexos[0];
    fora.NomeArquivo = QStringLiteral("..\\..\\sistema\\desenho.pdf");
    const QString escrito = TProdutosComposicao::GravarArquivoAnexo(fora, pasta.Caminho());
    EXPECT_EQ(escrito, QDir(pasta.Caminho()).filePath(QStringLiteral("desenho.pdf")));
    EXPECT_EQ(QdTeste::LerArquivo(escrito), binario);

    lido.Anexos.removeAt(0);
    TProdutosComposicao::Gravar(Sessao->Contexto(), lido);
    Gravar();
    const TProdutoComposicao sobrou = Carregado(QStringLiteral("1000"));
    ASSERT_EQ(sobrou.Anexos.size(), 1);
    EXPECT_EQ(sobrou.Anexos[0].Descricao, QStringLiteral("Planta no limite"));
}

TEST_F(TProdutosComposicaoTest, ASaveIsRefusedBeforeAnythingIsWritten) {
    const TProdutoComposicao base = Carregado(QStringLiteral("1000"));
    NovoProduto(QStringLiteral("9000"), {{QStringLiteral("tipoproduto"), QStringLiteral("2")},
                                         {QStringLiteral("adescricao"), QStringLiteral("MONTAGEM")}});
    const struct {
        const char* Caso;
        std::function<void(TProdutoComposicao&)> Mudar;
        QString Erro;
    } casos[] = {
        {"numeric name", [](TProdutoComposicao& p) { p.Descricao = QStringLiteral("1234 - 56"); },
         QStringLiteral("Descrição inválida. Não é permitido uma descrição apenas numérica")},
        {"no purchase unit", [](TProdutoComposicao& p) { p.UnidadesCompra.clear(); },
         QStringLiteral("Não é possível salvar um produto sem unidade de medida de compra")},
        {"no composition unit", [](TProdutoComposicao& p) { p.UnidadesComposicao.clear(); },
         QStringLiteral("Não é possível salvar um produto sem unidade de conversão da composicao")},
        {"purchase factor", [](TProdutoComposicao& p) { p.UnidadesCompra[0].Fator = 0.00005; },
         QStringLiteral("O fator de conversão não pode ser menor ou igual a 0 (zero)")},
        {"unit twice", [](TProdutoComposicao& p) { p.UnidadesComposicao.append({0, QStringLiteral("UN"), 2, {}}); },
         QStringLiteral("Esta unidade de medida já consta na lista.")},
        {"unknown unit", [](TProdutoComposicao& p) { p.UnidadesCompra[0].Unidade = QStringLiteral("XYZ"); },
         QStringLiteral("Unidade de medida não cadastrada.")},
        {"item unit", [](TProdutoComposicao& p) { p.Itens[0].Unid = QStringLiteral("ZZ"); },
         QStringLiteral("Unidade de medida não cadastrada.")},
        {"resale item", [](TProdutoComposicao& p) { p.Itens.append({0, QStringLiteral("4000"), {}, 1, {}, 0, {}}); },
         QStringLiteral("O ítem 4000 não é matéria-prima.")},
    };
    for (const auto& c : casos) {
        TProdutoComposicao p = base;
        c.Mudar(p);
        QString erro;
        try {
            TProdutosComposicao::Gravar(Sessao->Contexto(), p);
        } catch (const uAppCore::EValidationError& e) {
            erro = e.Message();
        }
        EXPECT_EQ(erro, c.Erro) << c.Caso;
        EXPECT_EQ(Itens(Carregado(QStringLiteral("1000"))), Itens(base)) << c.Caso;
    }
    // A service needs no purchase unit.
    TProdutoComposicao servico = Carregado(QStringLiteral("9000"));
    servico.UnidadesComposicao.append({0, QStringLiteral("UN"), 1, {}});
    EXPECT_NO_THROW(TProdutosComposicao::Gravar(Sessao->Contexto(), servico));
}

TEST_F(TProdutosComposicaoTest, ACycleWrittenMeanwhileStopsTheSave) {
    // 2001 takes 2002 on the composition screen, while 2002 was given 2001
    // elsewhere after the item was typed.
    TProdutoComposicao p = Carregado(QStringLiteral("2001"));
    p.UnidadesCompra.append({0, QStringLiteral("UN"), 1, {}});
    p.Itens.append({0, QStringLiteral("2002"), {}, 1, QStringLiteral("KG"), 0, {}});
    Composicao(QStringLiteral("2002"), QStringLiteral("2001"), 1, QStringLiteral("UN"));
    EXPECT_THROW(TProdutosComposicao::Gravar(Sessao->Contexto(), p), uAppCore::EValidationError);
}

TEST_F(TProdutosComposicaoTest, TheBillOfMaterialsIsDrawnLevelByLevel) {
    // 5000: 2 of 1000 (itself 2001 and 2002) and 6000 MM of 2003.
    NovoProduto(QStringLiteral("5000"), {{QStringLiteral("adescricao"), QStringLiteral("CADEIRA")}});
    Composicao(QStringLiteral("5000"), QStringLiteral("1000"), 2, QStringLiteral("UN"));
    Composicao(QStringLiteral("5000"), QStringLiteral("2003"), 6000, QStringLiteral("MM"));
    Executar(QStringLiteral("update pcp_composicao set observacao = 'ASSENTO' where acodproduto = '5000' and item_id "
                            "= '1000'"));
    const QList<TNoComposicao> a = TProdutosComposicao::Arvore(Sessao->Contexto(), QStringLiteral("5000"));
    const std::function<QString(const QList<TNoComposicao>&)> texto = [&](const QList<TNoComposicao>& Nos) {
        QStringList s;
        for (const TNoComposicao& n : Nos)
            s << (n.Itens.isEmpty() ? n.Codigo : n.Codigo + u'(' + texto(n.Itens) + u')');
        return s.join(u' ');
    };
    EXPECT_EQ(texto(a), QStringLiteral("1000(2001 2002) 2003"));
    QString d;
    DescricaoProdutoProducao(Sessao->Contexto(), QStringLiteral("2003"), d);
    EXPECT_EQ(a.value(1).Descricao, d);

    TDetalheItemComposicao det;
    ASSERT_TRUE(TProdutosComposicao::DetalheItem(Sessao->Contexto(), QStringLiteral("5000"), QStringLiteral("1000"), det));
    EXPECT_EQ(det.Qtde, 2);
    EXPECT_EQ(det.Unid, QStringLiteral("UN"));
    EXPECT_EQ(det.Observacao, QStringLiteral("ASSENTO"));
    ASSERT_TRUE(TProdutosComposicao::DetalheItem(Sessao->Contexto(), QStringLiteral("1000"), QStringLiteral("2002"), det));
    EXPECT_EQ(det.Qtde, 0.5);
    EXPECT_FALSE(TProdutosComposicao::DetalheItem(Sessao->Contexto(), QStringLiteral("5000"), QStringLiteral("2002"), det));
}

}  // namespace tst_dmProdutosComposicao_impl
