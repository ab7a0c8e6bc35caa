// The product composition screen: a product's composition typed with its
// units and line is saved whole and drawn as a tree; a refused cell shows its
// message and goes back to what it held; a refused save keeps everything
// typed; the tree waits for an edit to end; deleting asks first; files
// attached go with the product's save and open from the grid.
#include "TelasProducao.h"

#include <CustomEdit.h>
#include <dmConfig.h>
#include <fmCadProdutosComposicao.h>
#include <fmDlgJpegPreview.h>
#include <uAppCore.h>
#include <uAppCoreExcecoes.h>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <ztButton.h>

#include <gtest/gtest.h>

namespace tst_fmCadProdutosComposicao_impl {

class TCadProdutosComposicaoTest : public TTelasProducao {
protected:
    TCadProdutosComposicaoTest() {
        Executar(QStringLiteral("insert into tabperm (acodusuario, acodprograma, lacessar, lincluir, lgravar, "
                                "lexcluir, lconsultar, limprimir) values (1, 'COMPOS_PRODUTOS', 'T', 'T', 'T', 'T', "
                                "'T', 'T')"));
        Logar(1);
        int id = 0;
        for (const char* u : {"UN", "KG", "CX", "MM"})
            Executar(QStringLiteral("insert into unidades_medida (id, unidade, descricao) values (:i, :u, :d)"),
                     {{QStringLiteral("i"), ++id}, {QStringLiteral("u"), QLatin1String(u)},
                      {QStringLiteral("d"), QStringLiteral("UNIDADE ") + u}});
        NovoProduto(QStringLiteral("2003"), {{QStringLiteral("tipoproduto"), QStringLiteral("P")},
                                             {QStringLiteral("adescricao"), QStringLiteral("ARAME")},
                                             {QStringLiteral("aunidade"), QStringLiteral("MM")}});
        Fator(QStringLiteral("1000"), QStringLiteral("UN"), 1);
        Executar(QStringLiteral("insert into pcp_linhas (id, codigo, descricao) values (2, 2, 'LINHA PINTURA')"));
        Gravar();
        f.reset(TForm::Create<TfrmCadProdutosComposicao>());
        f->show();
    }
    void Abrir(const QString& Codigo) {
        f->edtCodigo->SetText(Codigo);
        f->edtCodigoExit();
    }
    static void Digitar(QTableWidget& G, int L, int C, const QString& T) { G.item(L, C)->setText(T); }
    QString Composicao(const QString& Produto) {
        QStringList s;
        for (const auto& l : Consultar(QStringLiteral("select item_id, cast(qtde * 10 as integer), unid from "
                                                      "pcp_composicao where acodproduto = :p order by id"),
                                       {{QStringLiteral("p"), Produto}})) {
            QStringList c;
            for (const QVariant& v : l) c << v.toString().trimmed();
            s << c.join(u'|');
        }
        return s.join(u' ');
    }
    static QStringList Ramos(const QTreeWidgetItem* No) {
        QStringList s;
        for (int i = 0; i < No->childCount(); ++i) s << No->child(i)->text(0);
        return s;
    }
    TFormPtr<TfrmCadProdutosComposicao> f;
};

TEST_F(TCadProdutosComposicaoTest, ACompositionTypedIsSavedWholeAndDrawn) {
    Abrir(QStringLiteral("1000"));
    ASSERT_EQ(f->dbgComposicao->rowCount(), 2);
    EXPECT_EQ(f->edtDescLinha->Text(), QStringLiteral("LINHA MONTAGEM"));
    ASSERT_EQ(f->tvComposicao->topLevelItemCount(), 1);
    QTreeWidgetItem* composicao = f->tvComposicao->topLevelItem(0)->child(0);
    EXPECT_EQ(composicao->text(0), QStringLiteral("Composição"));
    EXPECT_EQ(Ramos(composicao), (QStringList{QStringLiteral("2001-PRODUTO 2001"), QStringLiteral("2002-PRODUTO 2002")}));
    f->tvComposicao->setCurrentItem(composicao->child(1));
    ASSERT_EQ(f->lvComposicao->topLevelItemCount(), 1);
    EXPECT_EQ(f->lvComposicao->topLevelItem(0)->text(0), QStringLiteral("0,5"));
    EXPECT_EQ(f->lvComposicao->topLevelItem(0)->text(1), QStringLiteral("KG"));

    f->IncluirItem();
    EXPECT_TRUE(f->Editando());
    EXPECT_FALSE(f->edtCodigo->isEnabled());
    Digitar(*f->dbgComposicao, 2, 0, QStringLiteral("2003"));
    EXPECT_EQ(f->dbgComposicao->item(2, 1)->text(), QStringLiteral("ARAME"));
    EXPECT_EQ(f->dbgComposicao->item(2, 3)->text(), QStringLiteral("MM"));
    Digitar(*f->dbgComposicao, 2, 2, QStringLiteral("6000"));
    Digitar(*f->dbgComposicao, 0, 3, QStringLiteral("kg"));
    EXPECT_EQ(f->dbgComposicao->item(0, 3)->text(), QStringLiteral("KG"));
    f->edtCodLinha->SetAsInteger(2);
    f->edtCodLinhaExit();
    EXPECT_EQ(f->edtDescLinha->Text(), QStringLiteral("LINHA PINTURA"));

    // No purchase unit yet: refused, on the units' tab, nothing lost.
    EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { f->Salvar(); }),
              QStringLiteral("Não é possível salvar um produto sem unidade de medida de compra"));
    EXPECT_EQ(f->pgcPaginas->currentWidget(), f->tsUnidades);
    EXPECT_EQ(f->dbgComposicao->rowCount(), 3);
    f->IncluirUnidade(true);
    Digitar(*f->dbgUnidades, 0, 0, QStringLiteral("cx"));
    EXPECT_EQ(f->dbgUnidades->item(0, 2)->text(), QStringLiteral("UNIDADE CX"));
    Digitar(*f->dbgUnidades, 0, 1, QStringLiteral("0,00005"));
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("O fator de conversão não pode ser menor ou igual a 0 (zero)"));
    EXPECT_EQ(f->dbgUnidades->item(0, 1)->text(), QStringLiteral("1"));
    Digitar(*f->dbgUnidades, 0, 1, QStringLiteral("12"));
    FotografarWidget(*f, QStringLiteral("fmCadProdutosComposicao_unidades"));
    f->Salvar();

    EXPECT_FALSE(f->Editando());
    EXPECT_EQ(Composicao(QStringLiteral("1000")), QStringLiteral("2001|20|KG 2002|5|KG 2003|60000|MM"));
    EXPECT_EQ(Consultar(QStringLiteral("select unidade, cast(fator_conv as integer) from produtos_unidades where "
                                       "acodproduto = '1000'")),
              (QList<QVariantList>{{QStringLiteral("CX"), 12}}));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from produtos where acodproduto = '1000' and acodempresa = '1' "
                                    "and linha_producao_id = 2")),
              1);
    EXPECT_EQ(f->pgcPaginas->currentWidget(), f->tsComposicao);
    composicao = f->tvComposicao->topLevelItem(0)->child(0);
    EXPECT_EQ(Ramos(composicao).value(2), QStringLiteral("2003-ARAME"));
    f->tvComposicao->setCurrentItem(composicao->child(2));
    EXPECT_EQ(f->lvComposicao->topLevelItem(0)->text(0), QStringLiteral("6.000"));
    FotografarWidget(*f, QStringLiteral("fmCadProdutosComposicao_arvore"));
}

TEST_F(TCadProdutosComposicaoTest, ARefusedItemShowsWhyAndLeavesTheRowAsItWas) {
    // 2002 is made with 2001 elsewhere: 2001 cannot take 2002.
    Executar(QStringLiteral("insert into pcp_composicao (acodproduto, item_id, qtde, unid) values ('2002', '2001', 1, "
                            "'UN')"));
    Gravar();
    const struct {
        const char* Produto;
        const char* Digitado;
        QString Mensagem;
    } casos[] = {
        {"1000", "2001", QStringLiteral("Este item já consta na composição")},
        {"1000", "1000", QStringLiteral("O ítem 1000 não é matéria-prima.")},
        {"1000", "77", QStringLiteral("Item não cadastrado.")},
        {"2001", "2001", QStringLiteral("Não é possível fazer com que um produto seja composto dele mesmo.")},
        {"2001", "2002",
         QStringLiteral("O item 2002 já leva o produto 2001 na sua composição: um não pode compor o outro.")},
    };
    for (const auto& c : casos) {
        Abrir(QLatin1String(c.Produto));
        const int linhas = f->dbgComposicao->rowCount();
        f->IncluirItem();
        Digitar(*f->dbgComposicao, linhas, 0, QLatin1String(c.Digitado));
        EXPECT_EQ(Caixas.Ultima().Texto, c.Mensagem) << c.Produto << " " << c.Digitado;
        EXPECT_EQ(f->dbgComposicao->item(linhas, 0)->text(), QString()) << c.Digitado;
        EXPECT_EQ(f->Produto().Itens.value(linhas).Item, QString()) << c.Digitado;
        f->Cancelar();
        EXPECT_EQ(f->dbgComposicao->rowCount(), linhas);
    }
    EXPECT_EQ(Composicao(QStringLiteral("2001")), QString());
}

// A word typed where a number goes is refused by the column's name and the
// cell gets back what it held; it used to be taken as 0 without a word.
TEST_F(TCadProdutosComposicaoTest, TextTypedInANumberCellIsRefusedByName) {
    Abrir(QStringLiteral("1000"));
    f->IncluirUnidade(true);
    Digitar(*f->dbgUnidades, 0, 0, QStringLiteral("cx"));
    const struct {
        QTableWidget* Grade;
        int Coluna;
        const char* Digitado;
        QString Mensagem;
    } casos[] = {
        {f->dbgComposicao, 2, "dez", QStringLiteral("Qtde: \"dez\" não é um número válido")},
        {f->dbgComposicao, 4, "1,2,3", QStringLiteral("Peso(KG): \"1,2,3\" não é um número válido")},
        {f->dbgUnidades, 1, "doze", QStringLiteral("Fator Conv.: \"doze\" não é um número válido")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Digitado);
        const QString antes = c.Grade->item(0, c.Coluna)->text();
        Digitar(*c.Grade, 0, c.Coluna, QLatin1String(c.Digitado));
        EXPECT_EQ(Caixas.Ultima().Texto, c.Mensagem);
        EXPECT_EQ(c.Grade->item(0, c.Coluna)->text(), antes);
    }
    EXPECT_EQ(f->Produto().Itens.value(0).Qtde, 2);
    // Blank still means none.
    Digitar(*f->dbgComposicao, 0, 4, QStringLiteral(" "));
    EXPECT_EQ(f->Produto().Itens.value(0).Peso, 0);
}

TEST_F(TCadProdutosComposicaoTest, WithFixedDigitsATypedItemIsZeroPadded) {
    NovoProduto(QStringLiteral("000042"), {{QStringLiteral("tipoproduto"), QStringLiteral("P")}});
    NovoProduto(QStringLiteral("000100"), {{QStringLiteral("tipoproduto"), QStringLiteral("A")}});
    Gravar();
    Parametro(QStringLiteral("qtdedigcodproduto = 6"));
    // Items are padded only where codes are not read from barcodes.
    GetLocalConfig().SetUsarCodBarras(false);
    Abrir(QStringLiteral("100"));
    EXPECT_EQ(f->edtCodigo->Text(), QStringLiteral("000100"));
    f->IncluirItem();
    ASSERT_EQ(f->dbgComposicao->rowCount(), 1);
    Digitar(*f->dbgComposicao, 0, 0, QStringLiteral("42"));
    EXPECT_EQ(f->dbgComposicao->item(0, 0)->text(), QStringLiteral("000042"));
    f->Cancelar();
    Abrir(QStringLiteral("0"));
    EXPECT_EQ(Caixas.Ultima().Texto,
              QStringLiteral("Código de produto inválido. Informe um código válido e tente novamente."));
    Abrir(QStringLiteral("1234567"));
    EXPECT_EQ(Caixas.Ultima().Texto,
              QStringLiteral("Tamanho do codigo inválido. Informe um código válido e tente novamente."));
}

TEST_F(TCadProdutosComposicaoTest, TheTreeWaitsForTheEditAndDeletingAsksFirst) {
    Abrir(QStringLiteral("1000"));
    f->dbgComposicao->setCurrentCell(0, 0);
    f->ExcluirItem();
    EXPECT_EQ(f->dbgComposicao->rowCount(), 1);
    f->btnArvoreClick();
    EXPECT_TRUE(Caixas.Ultima().Texto.startsWith(QStringLiteral("Em modo do edição.")));
    f->Cancelar();
    EXPECT_EQ(f->dbgComposicao->rowCount(), 2);
    EXPECT_EQ(Composicao(QStringLiteral("1000")), QStringLiteral("2001|20|UN 2002|5|KG"));

    Caixas.Responder(IDNO);
    f->Excluir();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Tem certeza?"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from produtos where acodproduto = '1000'")), 1);
    Caixas.Responder(IDYES);
    f->Excluir();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from produtos where acodproduto = '1000'")), 0);
    EXPECT_EQ(Composicao(QStringLiteral("1000")), QString());
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from log_sys where observacoes starting with 'Produto "
                                    "Excluído: 1000-'")),
              1);
}

TEST_F(TCadProdutosComposicaoTest, AFileAttachedIsSavedWithTheProductAndOpens) {
    Executar(QStringLiteral("insert into produtos_unidades (acodproduto, unidade, fator_conv) values ('1000', 'CX', 12)"));
    Gravar();
    const QString desenho = QDir::current().filePath(QStringLiteral("montagem.pdf"));
    QdTeste::GravarArquivo(desenho, QByteArray("%PDF-1.4 desenho\n\0\xff", 19));
    const QString grande = QDir::current().filePath(QStringLiteral("planta.dwg"));
    QdTeste::GravarArquivo(grande, QByteArray(int(TProdutosComposicao::TamanhoMaximoAnexo) + 1, 'x'));
    Abrir(QStringLiteral("1000"));
    f->pgcPaginas->setCurrentWidget(f->tsAnexos);

    // A short subject is told and what was typed stays; a file too large is told and both are cleared.
    f->edtAnexo->SetText(desenho);
    f->edtDescricaoAnexo->SetText(QStringLiteral("Foto"));
    f->btnInserirAnexo->click();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Informe um assunto/descrição válido e tente novamente."));
    EXPECT_EQ(f->edtAnexo->Text(), desenho);
    EXPECT_FALSE(f->Editando());
    f->edtAnexo->SetText(grande);
    f->edtDescricaoAnexo->SetText(QStringLiteral("Planta da fábrica"));
    f->btnInserirAnexo->click();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("O arquivo selecionado excede o limite de tamanho de 2 MB"));
    EXPECT_EQ(Caixas.Ultima().Titulo, QStringLiteral("Anexar arquivos"));
    EXPECT_TRUE(f->edtAnexo->Text().isEmpty());
    EXPECT_TRUE(f->edtDescricaoAnexo->Text().isEmpty());

    f->edtAnexo->SetText(desenho);
    f->edtDescricaoAnexo->SetText(QStringLiteral("Desenho da montagem"));
    f->btnInserirAnexo->click();
    EXPECT_TRUE(f->Editando());
    ASSERT_EQ(f->dbgAnexos->rowCount(), 1);
    EXPECT_EQ(f->dbgAnexos->item(0, 1)->text(), QStringLiteral("Desenho da montagem"));
    EXPECT_EQ(f->dbgAnexos->item(0, 2)->text(), QStringLiteral("montagem.pdf"));
    EXPECT_EQ(f->dbgAnexos->item(0, 4)->text(), QStringLiteral("ANA PRODUCAO"));
    f->Salvar();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from produtos_anexos where acodempresa = '1' and acodproduto = "
                                    "'1000' and octet_length(conteudo) = 19")),
              1);
    f->pgcPaginas->setCurrentWidget(f->tsAnexos);
    ASSERT_EQ(f->dbgAnexos->rowCount(), 1);
    FotografarWidget(*f, QStringLiteral("fmCadProdutosComposicao_anexos"));

    // "Abrir Anexo": the stored bytes under the stored name, opened by the desktop.
    QdTeste::TShellRoteirizado shell;
    f->dbgAnexos->setCurrentCell(0, 1);
    f->actAbrirAnexo->trigger();
    ASSERT_EQ(shell.Abertos.size(), 1);
    EXPECT_EQ(QFileInfo(shell.Abertos[0]).fileName(), QStringLiteral("montagem.pdf"));
    EXPECT_EQ(QdTeste::LerArquivo(shell.Abertos[0]), QdTeste::LerArquivo(desenho));

    // "Excluir Anexo" asks; No keeps it, Yes removes it at the next save.
    Caixas.Responder(IDNO);
    f->actExcluirAnexo->trigger();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Confirma a exclusão do anexo?"));
    EXPECT_EQ(f->dbgAnexos->rowCount(), 1);
    Caixas.Responder(IDYES);
    f->actExcluirAnexo->trigger();
    EXPECT_EQ(f->dbgAnexos->rowCount(), 0);
    f->Salvar();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from produtos_anexos")), 0);
}

// A picture is previewed and reduced before it is attached: a photo over
// the limit goes in at the size chosen, under its own name; cancelling the
// preview clears what was typed; a file that only carries a picture's name
// is told in Portuguese before any preview, and what was typed stays.
TEST_F(TCadProdutosComposicaoTest, APictureIsReducedAsPreviewedBeforeItIsAttached) {
    Executar(QStringLiteral("insert into produtos_unidades (acodproduto, unidade, fator_conv) values ('1000', 'CX', 12)"));
    Gravar();
    // A photo of fine grain at full quality: more than the limit as taken.
    QImage imagem(1600, 1200, QImage::Format_RGB32);
    quint32 semente = 12345;
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x) {
            semente = semente * 1103515245u + 12345u;
            const int grao = int(semente >> 24) % 96;
            imagem.setPixel(x, y, qRgb((x / 8 + grao) % 256, (y / 6 + grao) % 256, (128 + grao) % 256));
        }
    const QString foto = QDir::current().filePath(QStringLiteral("bancada.jpg"));
    ASSERT_TRUE(imagem.save(foto, "JPEG", 100));
    ASSERT_GT(QFileInfo(foto).size(), TProdutosComposicao::TamanhoMaximoAnexo);
    const QString lista = QDir::current().filePath(QStringLiteral("lista.jpg"));
    QdTeste::GravarArquivo(lista, QByteArrayLiteral("lista de pecas\n"));
    Abrir(QStringLiteral("1000"));
    f->pgcPaginas->setCurrentWidget(f->tsAnexos);

    f->edtAnexo->SetText(lista);
    f->edtDescricaoAnexo->SetText(QStringLiteral("Lista de peças"));
    f->btnInserirAnexo->click();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("O arquivo selecionado não é uma imagem JPEG válida"));
    EXPECT_EQ(f->edtAnexo->Text(), lista);
    EXPECT_EQ(Modal.Executados(), 0);

    Modal.Esperar([](TForm&) { return int(mrCancel); });
    f->edtAnexo->SetText(foto);
    f->edtDescricaoAnexo->SetText(QStringLiteral("Foto da bancada"));
    f->btnInserirAnexo->click();
    EXPECT_EQ(Modal.Executados(), 1);
    EXPECT_TRUE(f->edtAnexo->Text().isEmpty());
    EXPECT_TRUE(f->edtDescricaoAnexo->Text().isEmpty());
    EXPECT_EQ(f->dbgAnexos->rowCount(), 0);
    EXPECT_FALSE(f->Editando());

    QString oferecidos;
    Modal.Esperar([&](TForm& Form) {
        auto& d = dynamic_cast<TfrmDlgJpegPreview&>(Form);
        oferecidos = d.edtTamanho->Text() + u' ' + d.edtCompressao->Text();
        d.edtTamanho->SetText(QStringLiteral("50"));
        d.btnVisualizar->Click();
        FotografarWidget(d, QStringLiteral("fmCadProdutosComposicao_previa_jpeg"));
        return int(mrOk);
    });
    f->edtAnexo->SetText(foto);
    f->edtDescricaoAnexo->SetText(QStringLiteral("Foto da bancada"));
    f->btnInserirAnexo->click();
    EXPECT_EQ(oferecidos, QStringLiteral("100 60"));
    ASSERT_EQ(f->dbgAnexos->rowCount(), 1);
    EXPECT_EQ(f->dbgAnexos->item(0, 2)->text(), QStringLiteral("bancada.jpg"));
    f->Salvar();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from produtos_anexos where acodproduto = '1000' and "
                                    "nome_arquivo = 'bancada.jpg' and octet_length(conteudo) <= 2097152")),
              1);
    // What was stored is the picture at half its sides, the chosen file untouched.
    QdTeste::TShellRoteirizado shell;
    f->pgcPaginas->setCurrentWidget(f->tsAnexos);
    f->dbgAnexos->setCurrentCell(0, 1);
    f->actAbrirAnexo->trigger();
    ASSERT_EQ(shell.Abertos.size(), 1);
    QImageReader guardada(shell.Abertos[0]);
    EXPECT_EQ(guardada.format(), QByteArray("jpeg"));
    EXPECT_EQ(guardada.size(), QSize(800, 600));
    EXPECT_GT(QFileInfo(foto).size(), TProdutosComposicao::TamanhoMaximoAnexo);
}

}  // namespace tst_fmCadProdutosComposicao_impl
