// The RMA registry as the staff use it: a new RMA typed and saved, the keys
// the linked notes settle, files attached (a large photograph reduced, a
// program refused) and opened back, and the RMA search.
#include "BancoDevolucoesTelas.h"

#include <CustomEdit.h>
#include <DBGrids.h>
#include <dmRMA.h>
#include <fmCadRMA.h>
#include <fmDlgItensDocumento.h>
#include <fmDlgPesquisaRMA.h>
#include <uRMAAnexos.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>
#include <ztButton.h>

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTableWidget>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_fmCadRMA_impl {

const char* const Chave = "35261211222333000181550010000001231000001230";

class CadRMATeste : public TBancoDevolucoesTelas {
protected:
    CadRMATeste() {
        Executar(QStringLiteral("update or insert into cademp (acodemp, arazaosocial, acgc) values ('1', 'LOJA', "
                                "'11222333000181') matching (acodemp)"));
        Executar(QStringLiteral("insert into notas (id, acodempresa, documento, acodcliente, chave_acesso, modelo, "
                                "serie) values (500, '1', 123, 10, :k, '55', '1')"),
                 {{QStringLiteral("k"), QLatin1String(Chave)}});
        Executar(QStringLiteral("insert into notas_items (id, nota_id, acodproduto, nqtde) values (1, 500, '0010', 1)"));
        Executar(QStringLiteral("insert into notas (id, acodempresa, documento, chave_acesso, modelo) values (501, "
                                "'1', 124, '35261211222333000181550010000001241000001245', '55')"));
        Executar(QStringLiteral("insert into rma_motivos (id, acodempresa, codigo, descricao) values (1, '1', 7, "
                                "'GARANTIA DO FABRICANTE')"));
        Executar(QStringLiteral("insert into tbl_sequencias (acodempresa, nome, valor) values ('1', 'RMA', 41)"));
        Executar(QStringLiteral("set generator gen_rma_id to 900"));
    }
    // An RMA of product 0010 of the sale, written directly.
    void NovoRMA(int Id, int Numero, const QString& Status, const QString& Empresa = QStringLiteral("1")) {
        Executar(QStringLiteral("insert into rma (id, numero, acodempresa, status, finalidade, acodproduto, "
                                "cliente_id, motivo_id, nota_venda_id, chave_acesso_venda, dh_abertura, descricao) "
                                "values (:i, :n, :e, :s, '2', '0010', 10, 1, 500, :k, '2026-12-01 09:00', "
                                "'NAO LIGA DEPOIS DE UMA SEMANA')"),
                 {{QStringLiteral("i"), Id},
                  {QStringLiteral("n"), Numero},
                  {QStringLiteral("e"), Empresa},
                  {QStringLiteral("s"), Status},
                  {QStringLiteral("k"), QLatin1String(Chave)}});
    }
    void Digitar(QWidget* W, const QString& Texto) {
        W->setFocus();
        if (auto* e = qobject_cast<QLineEdit*>(W)) e->selectAll();
        QTest::keyClicks(W, Texto);
        QTest::keyClick(W, Qt::Key_Tab);
    }
    void Carregar(TfrmCadRMA* f, int Numero) {
        f->edtNumRMA->setFocus();
        f->edtNumRMA->selectAll();
        QTest::keyClicks(f->edtNumRMA, QString::number(Numero));
        QTest::keyClick(f->edtNumRMA, Qt::Key_Tab);
    }
    QString Recusa(TfrmCadRMA* f, const std::function<void()>& Acao) {
        Caixas.Limpar();
        try {
            Acao();
        } catch (const Exception& e) {
            return e.Message();
        }
        return Caixas.Caixas().isEmpty() ? QString() : Caixas.Ultima().Texto;
    }
};

}  // namespace tst_fmCadRMA_impl

using namespace tst_fmCadRMA_impl;

TEST_F(CadRMATeste, NovoRMADigitadoEGravado) {
    auto* f = Abrir<TfrmCadRMA>();
    f->actDataSetInsert->Execute();
    EXPECT_EQ(f->edtNumRMA->Text(), QStringLiteral("(Auto)"));
    Digitar(f->edtCpfCnpj, QStringLiteral("52998224725"));
    Digitar(f->edtCodMotivo, QStringLiteral("7"));
    f->memDescricao->setFocus();
    QTest::keyClicks(f->memDescricao, QStringLiteral("NAO LIGA DEPOIS DE UMA SEMANA"));
    Digitar(f->edtChave[0], QLatin1String(Chave));
    Digitar(f->edtCodProduto, QStringLiteral("0010"));
    Digitar(f->edtNumSerie, QStringLiteral("SN-77"));
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(f->edtNomeCliente->text(), QStringLiteral("MARIA DA SILVA"));
    EXPECT_EQ(f->edtDescrMotivo->text(), QStringLiteral("GARANTIA DO FABRICANTE"));
    EXPECT_EQ(f->edtDescrProduto->text(), QStringLiteral("FURADEIRA 0010"));
    f->AtualizarAcoes();
    f->actDataSetPost->Execute();
    ASSERT_FALSE(Caixas.Caixas().isEmpty());
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Registro salvo com sucesso"));
    EXPECT_EQ(f->edtNumRMA->Text(), QStringLiteral("0000000042"));
    EXPECT_EQ(Consultar(QStringLiteral("select numero, status, cliente_id, num_serie from rma"))[0],
              (fb::Row{42, QStringLiteral("1"), 10, QStringLiteral("SN-77")}));
    EXPECT_EQ(f->grdHistorico->rowCount(), 1);
    EXPECT_EQ(f->edtStatus->text(), QStringLiteral("Ag. Entrada de Mercadoria"));
    FotografarWidget(*f, QStringLiteral("fmCadRMA_novo"));
    f->pgcPaginas->setCurrentIndex(2);
    FotografarWidget(*f, QStringLiteral("fmCadRMA_historico"));
}

// A refused save keeps what was typed and writes nothing.
TEST_F(CadRMATeste, GravarRecusadoGuardaODigitado) {
    auto* f = Abrir<TfrmCadRMA>();
    f->actDataSetInsert->Execute();
    // The product search asks for the sale first.
    EXPECT_EQ(Recusa(f, [&] { f->PesquisarProduto(); }), QStringLiteral("Informe o documento de venda e tente novamente!"));
    Digitar(f->edtCpfCnpj, QStringLiteral("52998224725"));
    f->memDescricao->setFocus();
    QTest::keyClicks(f->memDescricao, QStringLiteral("CURTA"));
    f->AtualizarAcoes();
    EXPECT_EQ(Recusa(f, [&] { f->actDataSetPost->Execute(); }),
              QString::fromUtf8("Informe uma descrição com no mínimo 10 caracteres e tente novamente"));
    EXPECT_EQ(f->memDescricao->toPlainText(), QStringLiteral("CURTA"));
    EXPECT_EQ(f->edtNomeCliente->text(), QStringLiteral("MARIA DA SILVA"));
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from rma"))[0][0].toInt(), 0);
    EXPECT_EQ(Recusa(f, [&] { Digitar(f->edtChave[0], QStringLiteral("35261299888777000166550010000001231000001230")); }),
              QString::fromUtf8("O documento informado não foi emitido pela empresa"));

}

TEST_F(CadRMATeste, NotasVinculadasTravamAsChavesAnteriores) {
    NovoRMA(1, 5, QStringLiteral("3"));
    Executar(QStringLiteral("update rma set nota_entrada_id = 501, nota_remessa_id = 501 where id = 1"));
    auto* f = Abrir<TfrmCadRMA>();
    Carregar(f, 5);
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(f->edtStatus->text(), QStringLiteral("Ag. Retorno do Fabricante"));
    EXPECT_TRUE(f->edtChave[0]->isReadOnly());
    EXPECT_TRUE(f->edtCpfCnpj->isReadOnly());
    EXPECT_FALSE(f->cboFinalidade->isEnabled());
    EXPECT_TRUE(f->edtChave[1]->isReadOnly());
    EXPECT_FALSE(f->edtChave[2]->isReadOnly());
    EXPECT_FALSE(f->edtChave[4]->isReadOnly());
    FotografarWidget(*f, QStringLiteral("fmCadRMA_travado"));
    Carregar(f, 77);
    ASSERT_FALSE(Caixas.Caixas().isEmpty());
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Registro não encontrado"));
}

// A telephone's photograph of 6000 x 4000 is reduced to fit, stored, and
// opened back from the private folder; a program is refused.
TEST_F(CadRMATeste, AnexosFotoReduzidaEProgramaRecusado) {
    NovoRMA(1, 5, QStringLiteral("2"));
    QdTeste::TPastaTemporaria pasta;
    QImage foto(6000, 4000, QImage::Format_RGB32);
    auto* gerador = QRandomGenerator::global();
    for (int y = 0; y < foto.height(); ++y) {
        auto* linha = reinterpret_cast<QRgb*>(foto.scanLine(y));
        for (int x = 0; x < foto.width(); ++x) linha[x] = qRgb(x * 255 / 6000, y * 255 / 4000, gerador->bounded(256));
    }
    const QString caminhoFoto = pasta.Arquivo(QStringLiteral("defeito.jpg"));
    ASSERT_TRUE(foto.save(caminhoFoto, "JPG", 95));
    ASSERT_GT(QFileInfo(caminhoFoto).size(), TRMAAnexos::TamanhoMaximo);
    const QString programa = pasta.Arquivo(QStringLiteral("instalador.exe"));
    QdTeste::GravarArquivo(programa, "MZ");

    auto* f = Abrir<TfrmCadRMA>();
    Carregar(f, 5);
    f->pgcPaginas->setCurrentIndex(1);
    f->edtDescricaoAnexo->SetText(QStringLiteral("PROGRAMA DO CLIENTE"));
    f->edtAnexo->SetText(programa);
    EXPECT_EQ(Recusa(f, [&] { f->btnInserirAnexo->click(); }),
              QString::fromUtf8("O tipo do arquivo \"instalador.exe\" não é permitido. Anexe um destes: jpg, jpeg, doc, "
                                "docx, xls, xlsx, csv, txt, xml, pdf"));
    f->edtDescricaoAnexo->SetText(QStringLiteral("FOTO DO DEFEITO"));
    f->edtAnexo->SetText(caminhoFoto);
    EXPECT_EQ(Recusa(f, [&] { f->btnInserirAnexo->click(); }), QString());
    ASSERT_EQ(f->grdAnexos->rowCount(), 1);
    EXPECT_EQ(f->grdAnexos->item(0, 2)->text(), QStringLiteral("defeito.jpg"));
    const auto linhas = Consultar(QStringLiteral("select octet_length(conteudo) from rma_anexos"));
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_LE(linhas[0][0].toLongLong(), TRMAAnexos::TamanhoMaximo);
    FotografarWidget(*f, QStringLiteral("fmCadRMA_anexos"));

    QdTeste::TShellRoteirizado shell;
    f->grdAnexos->setCurrentCell(0, 0);
    f->btnAbrirAnexo->click();
    ASSERT_EQ(shell.Abertos.size(), 1);
    const QString aberto = shell.Abertos[0];
    EXPECT_TRUE(QFileInfo(aberto).canonicalFilePath().startsWith(QFileInfo(TRMAAnexos::PastaTemporaria()).canonicalFilePath()));
    QImageReader leitor(aberto);
    const QSize tamanho = leitor.size();
    EXPECT_EQ(tamanho, QSize(2560, 1707)) << tamanho.width() << "x" << tamanho.height();
    EXPECT_EQ(Consultar(QStringLiteral("select descricao from rma_hist"))[0][0].toString(),
              QString::fromUtf8("INCLUSÃO DE ANEXO: FOTO DO DEFEITO"));
}

TEST_F(CadRMATeste, PesquisaDaEmpresaEPorCliente) {
    NovoRMA(1, 5, QStringLiteral("2"));
    NovoRMA(2, 6, QStringLiteral("9"));
    NovoRMA(3, 5, QStringLiteral("1"), QStringLiteral("2"));
    Executar(QStringLiteral("update rma set cliente_id = 11 where id = 2"));
    TFormPtr<TfrmDlgPesquisaRMA> d(TForm::Create<TfrmDlgPesquisaRMA>());
    d->show();
    d->btnPesquisar->click();
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(d->Query1.RecordCount(), 2);
    d->cboCampo->setCurrentIndex(8);  // product description
    d->edtWhat->SetText(QStringLiteral("furadeira"));
    d->btnPesquisar->click();
    EXPECT_EQ(d->Query1.RecordCount(), 2);
    FotografarWidget(*d, QStringLiteral("fmDlgPesquisaRMA"));
    TFormPtr<TfrmDlgPesquisaRMA> c(TForm::Create<TfrmDlgPesquisaRMA>());
    c->DefinirCliente(11);
    EXPECT_EQ(c->windowTitle(), QStringLiteral("Pesquisa de RMA (Cliente: 000011-FERRAGENS JOSE LTDA)"));
    c->show();
    c->btnPesquisar->click();
    ASSERT_EQ(c->Query1.RecordCount(), 1);
    EXPECT_EQ(c->Query1.FieldByName(QStringLiteral("numero")).AsInteger(), 6);
}

// A CPF of no customer asks to register one; declining (or cancelling the
// registration) leaves the RMA without customer and the value untaken.
TEST_F(CadRMATeste, CpfDesconhecidoPerguntaSeCadastra) {
    auto* f = Abrir<TfrmCadRMA>();
    f->actDataSetInsert->Execute();
    for (int resposta : {IDNO, IDYES}) {
        SCOPED_TRACE(resposta);
        Caixas.Limpar();
        Caixas.Responder(resposta);
        QdTeste::TModalRoteirizado modal;
        if (resposta == IDYES)
            modal.Esperar([](TForm& Dialogo) {
                EXPECT_EQ(QString::fromLatin1(Dialogo.metaObject()->className()),
                          QStringLiteral("TfrmDlgCadClienteSimplificado"));
                return int(mrCancel);
            });
        Digitar(f->edtCpfCnpj, QStringLiteral("11144477735"));
        ASSERT_EQ(Caixas.Caixas().size(), 1);
        EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Cliente não cadastrado. Deseja cadastrá-lo agora?"));
        EXPECT_EQ(Caixas.Ultima().Titulo, QStringLiteral("Erro"));
        EXPECT_TRUE(f->RMA()->GetDataSet().FieldByName(QStringLiteral("CLIENTE_ID")).IsNull());
        EXPECT_TRUE(f->RMA()->GetDataSet().FieldByName(QStringLiteral("CPF_CNPJ")).AsString().isEmpty());
    }
}

// Each document's search opens the outbound or the inbound note search; a
// cancelled search changes nothing, and a view button of no linked note
// opens nothing.
TEST_F(CadRMATeste, PesquisaDosDocumentosPorTipoDeNota) {
    NovoRMA(1, 5, QStringLiteral("1"));
    auto* f = Abrir<TfrmCadRMA>();
    Carregar(f, 5);
    const char* const dialogos[] = {"TfrmDlgPesquisaNotaSaida", "TfrmDlgPesquisaNotaEntrada",
                                    "TfrmDlgPesquisaNotaSaida", "TfrmDlgPesquisaNotaEntrada",
                                    "TfrmDlgPesquisaNotaSaida"};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        QdTeste::TModalRoteirizado modal;
        modal.Esperar([&](TForm& Dialogo) {
            EXPECT_EQ(QString::fromLatin1(Dialogo.metaObject()->className()), QLatin1String(dialogos[i]));
            return int(mrCancel);
        });
        f->spdFindDoc[i]->click();
        EXPECT_EQ(modal.Executados(), 1);
        const int antes = QApplication::topLevelWidgets().size();
        if (i > 0) f->spdVerDoc[i]->click();
        EXPECT_EQ(QApplication::topLevelWidgets().size(), antes);
    }
    EXPECT_EQ(f->edtChave[0]->text(), QLatin1String(Chave));
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    f->pgcPaginas->setCurrentIndex(0);
    FotografarWidget(*f, QStringLiteral("fmCadRMA_documentos"));
}

// Linked to its sale, the RMA takes its product from that note's lines, listed
// by description and sorted by a title's click; a cancelled list changes
// nothing.
TEST_F(CadRMATeste, ProdutoEscolhidoNosItensDaVenda) {
    Executar(QStringLiteral("update notas_items set descr_servico = 'FURADEIRA DE IMPACTO' where id = 1"));
    Executar(QStringLiteral("insert into notas_items (id, nota_id, acodproduto, nqtde, descr_servico) values (2, 500, "
                            "'0020', 1, 'FURADEIRA DE BANCADA')"));
    NovoRMA(1, 5, QStringLiteral("1"));
    auto* f = Abrir<TfrmCadRMA>();
    Carregar(f, 5);
    for (int resposta : {int(mrCancel), int(mrOk)}) {
        SCOPED_TRACE(resposta);
        QdTeste::TModalRoteirizado modal;
        modal.Esperar([&](TForm& Dialogo) {
            auto* d = qobject_cast<TfrmDlgItensDocumento*>(&Dialogo);
            if (!d) {
                ADD_FAILURE() << Dialogo.metaObject()->className();
                return int(mrCancel);
            }
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Listagem de Itens do Documento: ") + QLatin1String(Chave));
            const auto codigos = [d] {
                QStringList c;
                for (int r = 0; r < d->dbgItens->model()->rowCount(); ++r)
                    c << d->dbgItens->model()->index(r, 0).data().toString();
                return c.join(u',');
            };
            EXPECT_EQ(codigos(), QStringLiteral("0010,0020"));  // by the product's description
            TColumn& codigo = d->dbgItens->Columns()[0];
            d->OrdenarPorColuna(codigo);
            EXPECT_EQ(d->cdsItens.IndexName(), QStringLiteral("idx_ACODPRODUTO"));
            EXPECT_EQ(d->dbgItens->SortMarker(codigo), smUp);
            d->OrdenarPorColuna(codigo);
            EXPECT_EQ(d->cdsItens.IndexName(), QStringLiteral("idx_ACODPRODUTO$Desc"));
            EXPECT_EQ(d->dbgItens->SortMarker(codigo), smDown);
            EXPECT_EQ(codigos(), QStringLiteral("0020,0010"));
            d->cdsItens.First();
            return resposta;
        });
        f->spdFindProduto->click();
        EXPECT_EQ(modal.Executados(), 1);
        EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
        EXPECT_EQ(f->RMA()->GetDataSet().FieldByName(QStringLiteral("ACODPRODUTO")).AsString(),
                  resposta == mrOk ? QStringLiteral("0020") : QStringLiteral("0010"));
    }
}

// A double click or Enter in the list chooses its line, as Ok does; in an
// empty list a double click chooses nothing.
TEST_F(CadRMATeste, ListaDeItensEscolhePorDuploCliqueOuEnter) {
    const struct {
        const char* Nome;
        int Nota;
        bool Enter;
        int Resultado;
    } casos[] = {{"duplo clique", 500, false, mrOk}, {"Enter", 500, true, mrOk}, {"nota sem itens", 501, false, mrNone}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TFormPtr<TfrmDlgItensDocumento> d(TForm::Create<TfrmDlgItensDocumento>());
        const int linhas = d->Carregar(c.Nota);
        EXPECT_EQ(linhas, c.Nota == 500 ? 1 : 0);
        d->show();
        ASSERT_TRUE(QdTeste::Ativar(d.get()));
        d->dbgItens->setFocus();
        if (c.Enter) {
            QTest::keyClick(d->dbgItens, Qt::Key_Return);
        } else {
            emit d->dbgItens->doubleClicked(d->dbgItens->model()->index(0, 0));
        }
        EXPECT_EQ(int(d->ModalResult()), c.Resultado);
    }
}
