// The pre-entry dialog on a supplier's signed NF-e file: choose it, tie its
// item to a product, confirm, and what the entry forms read afterwards; the
// refusals and the dialog's own rules.
#include "../../qd_configuracoes_telas/tests/AcoesUsuario.h"
#include "../../qd_nfecore/tests/CertificadosTeste.h"
#include "../../qd_pre_lancamento/tests/NFeFornecedorTeste.h"

#include <CustomEdit.h>
#include <DBGrids.h>
#include <NfeCoreXml.h>
#include <fmDlgPesquisaPedidoCompra.h>
#include <fmDlgPreLanNFeEnt.h>
#include <ztButton.h>

#include <QdFotos.h>
#include <QdTelas.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_fmDlgPreLanNFeEnt_impl {

using namespace NFeFornecedorTeste;
using T = TfrmDlgPreLanNFeEnt;

// A test queues its script with Roteiro before calling T::Executar. Executar opens the dialog,
// Modal hands it to the script, and the number the script returns becomes the modal result.
// Arquivos stands in for the file chooser and Caixas for the message boxes, so what they answer
// has to be set before the click that needs it.
class TPreLanNFeEntDialogoTest : public TBancoRecebimento {
protected:
    // The starting folder is taken in the initialiser list, before the body moves to the test's
    // own folder; taken later, the destructor would restore the wrong one.
    TPreLanNFeEntDialogoTest() : FPastaAnterior(QDir::currentPath()) {
        // The searches write their grids' layouts into the current folder.
        QDir::setCurrent(Pasta.Caminho());
        // EXPECT rather than ASSERT: a fatal assertion returns from the function, which GoogleTest
        // does not support in a constructor. A failure here is recorded and the test body still
        // runs.
        EXPECT_TRUE(CertificadosTeste::Arquivos().Ok) << CertificadosTeste::Arquivos().Saida.toStdString();
        EsquecerSenhaCertificado();
        DefinirPastasCertificados({CertificadosTeste::Arquivos().Usuario(), CertificadosTeste::Arquivos().Maquina()});
        DefinirPedidoSenhaCertificado([](const QString&, QString& Resposta) {
            Resposta = CertificadosTeste::Senha;
            return true;
        });
        GetLocalConfig().SetUsarCodBarras(false);
        GetLocalConfig().SetPastaSchemasNFe(qEnvironmentVariable("QD_SOURCE_DIR") + QStringLiteral("/esquemas"));
        Executar(QStringLiteral("insert into produtos_unidades (id, acodproduto, unidade) values (1, '0010', 'UN')"));
        // Committed because another transaction does not see uncommitted rows; a new transaction
        // is then started for the statements a test runs later.
        Sessao->Commit();
        Sessao->StartTransaction();
    }
    // The current folder, the certificate folders and the password prompt outlive the fixture, so
    // each is put back for the next test in the same process.
    ~TPreLanNFeEntDialogoTest() override {
        QDir::setCurrent(FPastaAnterior);
        EsquecerSenhaCertificado();
        DefinirPedidoSenhaCertificado({});
        DefinirPastasCertificados(PastasCertificadosPadrao());
    }

    // Nota signed by the test certificate, written as a file; its path.
    QString ArquivoAssinado(const TNFe& Nota, const char* Nome = "nfe-assinada.xml", bool Adulterar = false) {
        TArquivoXml xml;
        xml.Carregar(Nota.NFe());
        xml.Assinar(QStringLiteral("infNFe"), CertificadosTeste::SerialCadeia, 1);
        QString assinada = xml.ObterXml();
        if (assinada.startsWith(QLatin1String("<?xml"))) assinada = assinada.mid(assinada.indexOf(u'>') + 1);
        // Changed after signing, so the signed digest no longer matches. One digit replaces
        // another, which keeps the XML well formed and leaves the signature as the thing that
        // fails. It depends on the note having an item described as PARAFUSO 8MM; without that
        // text the file would stay valid.
        if (Adulterar) assinada.replace(QStringLiteral("PARAFUSO 8MM"), QStringLiteral("PARAFUSO 9MM"));
        const QString arquivo = Pasta.Arquivo(QLatin1String(Nome));
        QdTeste::GravarArquivo(arquivo, Nota.Xml(assinada));
        return arquivo;
    }

    // The dialog's script: choose Arquivo, then Passos; the modal result.
    void Roteiro(const QString& Arquivo, std::function<int(T&)> Passos) {
        Modal.Esperar([this, Arquivo, Passos](TForm& Form) {
            // The cast to a reference throws std::bad_cast if some other form opens first, so a
            // script cannot run on the wrong window.
            auto& d = dynamic_cast<T&>(Form);
            EXPECT_FALSE(d.findChild<TztButton*>(QStringLiteral("btnOk"))->isEnabled());
            // Set before the click, which asks for the file and reads it before returning; the
            // steps that follow already see the result.
            Arquivos.Escolhido = Arquivo;
            d.spdFindArquivoXML->click();
            return Passos(d);
        });
    }

    static TztButton* Ok(T& D) { return D.findChild<TztButton*>(QStringLiteral("btnOk")); }

    QString FPastaAnterior;
    AcoesUsuario::TArquivosRoteirizados Arquivos;
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado Modal;
};

// The script does the user's part and ends with an accepted OK. The lambda given to Executar then
// plays the entry form, reading the dialog's fields and datasets after confirmation.
TEST_F(TPreLanNFeEntDialogoTest, ASignedFileIsReadAssociatedConfirmedAndHandedOver) {
    TNFe nota;
    const QString arquivo = ArquivoAssinado(nota);
    Roteiro(arquivo, [&](T& d) {
        EXPECT_TRUE(Ok(d)->isEnabled());
        EXPECT_EQ(d.edtArquivoXML->text(), arquivo);
        EXPECT_EQ(d.edtDocEmitente->text(), CNPJEmitente);
        EXPECT_EQ(d.cdsItens.RecordCount(), 1);
        EXPECT_EQ(d.cdsDuplicatas.RecordCount(), 3);
        // OK with an item still without a product: refused, the grid shown.
        Caixas.Responder(IDNO);
        Ok(d)->Click();
        EXPECT_EQ(d.ModalResult(), mrNone);
        EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Nem todos os itens foram associados a um produto interno"));
        EXPECT_EQ(d.pgcMain->currentWidget(), d.tsProdutos);
        // The registration of the missing products gets the item; cancelled, nothing is tied.
        Modal.Esperar([](TForm& Cadastro) {
            EXPECT_EQ(QString::fromLatin1(Cadastro.metaObject()->className()),
                      QStringLiteral("TfrmDlgCadProdutosPorCompra"));
            return int(mrCancel);
        });
        // The answer for the registration window is queued just above because this click opens it
        // modally and returns only once it has closed.
        d.btnCadastrarProdutos->click();
        EXPECT_TRUE(d.cdsItens.FieldByName(QStringLiteral("ACODPRODUTO")).AsString().isEmpty());
        // A reference typed in lower case is kept in upper case (no product has it).
        d.cdsItens.Edit();
        d.cdsItens.FieldByName(QStringLiteral("AREFERENCIA")).SetText(QStringLiteral("abc"));
        d.cdsItens.Post();
        EXPECT_EQ(d.cdsItens.FieldByName(QStringLiteral("AREFERENCIA")).AsString(), QStringLiteral("ABC"));
        // The code typed as the user types it: 10 becomes 0010.
        d.cdsItens.First();
        d.cdsItens.Edit();
        d.cdsItens.FieldByName(QStringLiteral("ACODPRODUTO")).SetText(QStringLiteral("10"));
        d.cdsItens.Post();
        EXPECT_EQ(d.cdsItens.FieldByName(QStringLiteral("ACODPRODUTO")).AsString(), QStringLiteral("0010"));
        EXPECT_FALSE(d.cdsItens.FieldByName(QStringLiteral("ADESCRICAO")).AsString().isEmpty());
        FotografarWidget(d, QStringLiteral("fmDlgPreLanNFeEnt-produtos"));
        d.pgcMain->setCurrentWidget(d.tsNFe);
        FotografarWidget(d, QStringLiteral("fmDlgPreLanNFeEnt"));
        Ok(d)->Click();
        // Returns what OK itself set instead of a fixed mrOk, so an OK that was refused would show
        // up as a failed Executar below.
        return int(d.ModalResult());
    });
    QString lidoArquivo, lidoItem, lidoChave;
    // Starts at -1 because 0 is the value expected for a note without an order; a 0 afterwards
    // proves that the lambda really read it.
    int pedido = -1;
    // Fatal on failure, as the checks below compare values that only this lambda fills in.
    ASSERT_TRUE(T::Executar(false, [&](T& d) {
        lidoArquivo = d.edtArquivoXML->text();
        lidoItem = d.cdsItens.FieldByName(QStringLiteral("ACODPRODUTO")).AsString() + u'|' +
                   d.cdsItens.FieldByName(QStringLiteral("qCom")).AsString();
        lidoChave = d.cdsDados.FieldByName(QStringLiteral("infProt_chNFe")).AsString();
        pedido = d.NumPedCompra();
        EXPECT_TRUE(d.chkManterNCM->isChecked());
    }));
    EXPECT_EQ(lidoArquivo, arquivo);
    // The product code and the quantity joined by '|': the quantity 2 reads as 2,0000, with a
    // decimal comma and four places.
    EXPECT_EQ(lidoItem, QStringLiteral("0010|2,0000"));
    EXPECT_EQ(lidoChave, Chave);
    EXPECT_EQ(pedido, 0);
    // The link stays for the next note of this supplier.
    EXPECT_EQ(Valor(QStringLiteral("select acodproduto from produtos_fornecedor where acodproduto_fornecedor = "
                                   "'P-100' and cnpj_fornecedor = :c"),
                    {{QStringLiteral("c"), CNPJEmitente}}),
              QStringLiteral("0010"));
}

TEST_F(TPreLanNFeEntDialogoTest, FilesThatCannotBeTrustedAreRefusedAndOkStaysOff) {
    TNFe nota;
    const QString boa = ArquivoAssinado(nota, "boa.xml");
    const QString adulterada = ArquivoAssinado(nota, "adulterada.xml", true);
    TNFe semAssinatura;
    const QString semAss = Pasta.Arquivo(QStringLiteral("sem-assinatura.xml"));
    // Xml() without a signed text gives the note unsigned. The expected message is the schema's,
    // not the signature's: the official layout requires the signature element, so its absence is
    // already a schema error.
    QdTeste::GravarArquivo(semAss, semAssinatura.Xml());
    const struct {
        const char* Caso;
        QString Arquivo;
        const char* Inicio;  // of the message shown
    } casos[] = {
        {"assinatura não confere", adulterada, "A assinatura digital da NF-e"},
        {"sem assinatura", semAss, "O XML da NF-e não confere com o esquema oficial"},
        {"arquivo sumiu", Pasta.Arquivo(QStringLiteral("nao-existe.xml")), "O arquivo não foi localizado."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        // Forgets the boxes of the case before; otherwise an old message could satisfy the checks
        // on the last one shown.
        Caixas.Limpar();
        // A good file first, then the bad one: nothing of the good stays confirmable.
        Roteiro(boa, [&](T& d) {
            EXPECT_TRUE(Ok(d)->isEnabled());
            Arquivos.Escolhido = c.Arquivo;
            d.spdFindArquivoXML->click();
            EXPECT_FALSE(Ok(d)->isEnabled());
            return int(mrCancel);
        });
        EXPECT_FALSE(T::Executar(false, {}));
        ASSERT_FALSE(Caixas.Caixas().isEmpty());
        EXPECT_TRUE(Caixas.Ultima().Texto.startsWith(QString::fromUtf8(c.Inicio)))
            << Caixas.Ultima().Texto.toStdString();
    }
}

TEST_F(TPreLanNFeEntDialogoTest, ASecondFileReplacesTheFirst) {
    TNFe outra;
    outra.Dets = {Det(1, QStringLiteral("A-1"), QStringLiteral("ARRUELA")),
                  Det(2, QStringLiteral("B-2"), QStringLiteral("BUCHA"))};
    // The default note brings three instalments, as the first test checks. With none in this one,
    // a count of 0 shows that the first file's rows were cleared and not merely added to.
    outra.Cobr.clear();
    const QString segunda = ArquivoAssinado(outra, "segunda.xml");
    Roteiro(ArquivoAssinado(TNFe()), [&](T& d) {
        Arquivos.Escolhido = segunda;
        d.spdFindArquivoXML->click();
        EXPECT_TRUE(Ok(d)->isEnabled());
        EXPECT_EQ(d.edtArquivoXML->text(), segunda);
        EXPECT_EQ(Coluna(d.cdsItens, "cProd"), QStringLiteral("A-1;B-2"));
        EXPECT_EQ(d.cdsDuplicatas.RecordCount(), 0);
        return int(mrCancel);
    });
    T::Executar(false, {});
}

TEST_F(TPreLanNFeEntDialogoTest, CancelAsksFirstAndItemRowsNeitherComeNorGo) {
    TNFe nota;
    Roteiro(ArquivoAssinado(nota), [&](T& d) {
        const int antes = d.cdsItens.RecordCount();
        // Both refused silently (EAbort, which the grid's guard swallows).
        EXPECT_THROW(d.cdsItens.Append(), EAbort);
        EXPECT_THROW(d.cdsItens.Delete(), EAbort);
        EXPECT_EQ(d.cdsItens.RecordCount(), antes);
        // Del in the grid asks to unlink the item; Ctrl+Del removes no row.
        EXPECT_TRUE(QdTeste::Ativar(&d));
        d.pgcMain->setCurrentWidget(d.tsProdutos);
        d.dbgItems->setFocus();
        Caixas.Responder(IDNO);
        QTest::keyClick(d.dbgItems, Qt::Key_Delete);
        EXPECT_EQ(Caixas.Ultima().Texto,
                  QString::fromUtf8("Tem certeza que deseja desligar esse código do produto da NF-e?"));
        QTest::keyClick(d.dbgItems, Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_EQ(d.cdsItens.RecordCount(), antes);
        // Two answers for two clicks: the first Cancel gets IDNO and leaves the dialog open with
        // mrNone, the second gets IDYES and closes it.
        Caixas.Responder(IDNO).Responder(IDYES);
        d.findChild<TztButton*>(QStringLiteral("btnCancela"))->Click();
        EXPECT_EQ(d.ModalResult(), mrNone);
        EXPECT_EQ(Caixas.Ultima(), (QdTeste::TCaixa{QStringLiteral("Tem certeza que quer cancelar?"),
                                                    QStringLiteral("Cancelar"), MB_YESNO | MB_ICONQUESTION}));
        d.findChild<TztButton*>(QStringLiteral("btnCancela"))->Click();
        return int(d.ModalResult());
    });
    // After a cancel the reading lambda must not be called at all, so being called is itself the
    // failure.
    EXPECT_FALSE(T::Executar(false, [](T&) { ADD_FAILURE() << "nada a ler"; }));
}

TEST_F(TPreLanNFeEntDialogoTest, OkRefusesInPortugueseAndResetsTheOrderWhereItMust) {
    NovoPedidoCompra(101, QStringLiteral("B"), QStringLiteral("T"));
    Sessao->Commit();
    Sessao->StartTransaction();
    const QString arquivo = ArquivoAssinado(TNFe());
    // The first case also shows the order of the checks: order 101 alone would be refused as fully
    // served and reset to 0, yet with the note already entered that message comes first and 101
    // stays. Order 999 is never created.
    const struct {
        const char* Caso;
        bool JaLancada;
        int Pedido;
        QList<int> Respostas;
        const char* Mensagem;
        int PedidoDepois;
    } casos[] = {
        {"nota já lançada", true, 101, {}, "Nota fiscal já lançada no sistema", 101},
        {"pedido atendido", false, 101, {}, "O pedido de compra informado já foi totalmente atendido!", 0},
        {"pedido inexistente",
         false,
         999,
         {},
         "O pedido de compra informado não foi encontrado. Verifique e tente "
         "novamente.",
         0},
        {"sem pedido, desiste", false, 0, {IDNO}, "Operação cancelada pelo usuário", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        // Removes the row the first case inserts; left in place, it would make the later cases
        // stop at the already entered note.
        Executar(QStringLiteral("delete from notas where id = 9901"));
        if (c.JaLancada)
            Executar(QStringLiteral("insert into notas (id, acodempresa, tipo, especie, modelo, serie, documento, "
                                    "chave_acesso) values (9901, '1', 'E', 'N', '55', '1', 456, :c)"),
                     {{QStringLiteral("c"), Chave}});
        Sessao->Commit();
        Sessao->StartTransaction();
        Caixas.Limpar();
        Roteiro(arquivo, [&](T& d) {
            d.SetNumPedCompra(c.Pedido);
            // Starts on another page, so that finding tsNFe current afterwards proves the refusal
            // moved the user to the order number.
            d.pgcMain->setCurrentWidget(d.tsTotais);
            for (int r : c.Respostas) Caixas.Responder(r);
            Ok(d)->Click();
            EXPECT_EQ(d.ModalResult(), mrNone);
            EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8(c.Mensagem));
            EXPECT_EQ(d.NumPedCompra(), c.PedidoDepois);
            if (c.PedidoDepois == 0 && !c.JaLancada) { EXPECT_EQ(d.pgcMain->currentWidget(), d.tsNFe); }
            return int(mrCancel);
        });
        EXPECT_FALSE(T::Executar(true, {}));
    }
}

TEST_F(TPreLanNFeEntDialogoTest, F3SearchesWhereItMeansSomething) {
    NovoPedidoCompra(102, QStringLiteral("P"), QStringLiteral("P"));
    Sessao->Commit();
    Sessao->StartTransaction();
    Roteiro(ArquivoAssinado(TNFe()), [&](T& d) {
        EXPECT_TRUE(QdTeste::Ativar(&d));
        // Calls the form's key handler directly. The key is a fresh local each time because the
        // handler takes it by reference and may change it.
        const auto f3 = [&d] {
            Word tecla = VK_F3;
            d.FormKeyDown(tecla, TShiftState());
        };
        // The supplier's code column: nothing opens.
        d.pgcMain->setCurrentWidget(d.tsProdutos);
        d.dbgItems->setFocus();
        d.dbgItems->setCurrentIndex(d.dbgItems->model()->index(0, 6));
        f3();
        // Our code column: the product search, whose choice associates the item.
        d.dbgItems->setCurrentIndex(d.dbgItems->model()->index(0, 1));
        Modal.Esperar([](TForm& Pesquisa) {
            EXPECT_EQ(Pesquisa.objectName(), QStringLiteral("frmDlgPesquisaProduto"));
            return int(mrCancel);
        });
        f3();
        // The order number: the order search, whose choice fills it.
        d.pgcMain->setCurrentWidget(d.tsNFe);
        EXPECT_TRUE(QdTeste::Ativar(&d));  // the search took the activation with it
        d.edtNumPedCompra->setFocus();
        // What F3 opens depends on where the focus is, so the focus is confirmed before the key is
        // sent.
        EXPECT_EQ(QApplication::focusWidget(), d.edtNumPedCompra);
        Modal.Esperar([](TForm& Pesquisa) {
            auto& p = dynamic_cast<TfrmDlgPesquisaPedidoCompra&>(Pesquisa);
            p.cboCampo->setCurrentIndex(TfrmDlgPesquisaPedidoCompra::CampoNumero);
            p.edtWhat->SetText(QStringLiteral("102"));
            p.btnPesquisar->Click();
            return int(mrOk);
        });
        f3();
        EXPECT_EQ(d.NumPedCompra(), 102);
        // The edit pads the number to eleven digits: 102 shows as eight zeros and 102.
        EXPECT_EQ(d.edtNumPedCompra->Text(), QStringLiteral("00000000102"));
        return int(mrCancel);
    });
    T::Executar(true, {});
    // The three are the dialog itself, the product search and the order search; F3 on the
    // supplier's code column therefore opened nothing.
    EXPECT_EQ(Modal.Executados(), 3);
}

TEST_F(TPreLanNFeEntDialogoTest, StartValuesFollowTheCompanyAndServicesAreDrawnRed) {
    for (const bool substituido : {false, true}) {
        SCOPED_TRACE(substituido);
        Parametro(QStringLiteral("substituidotributario = :s"),
                  {{QStringLiteral("s"), QString::fromLatin1(substituido ? "T" : "F")}});
        // Created without Executar, since the start values are there before a file is chosen; the
        // deleter frees the form at the end of each round.
        std::unique_ptr<T, TFormDeleter> d(TForm::Create<T>());
        EXPECT_EQ(d->chkIcmsRetidoPorST->isChecked(), substituido);
        EXPECT_TRUE(d->chkManterNCM->isChecked());
        EXPECT_EQ(d->pgcMain->currentWidget(), d->tsNFe);
        EXPECT_EQ(d->edtNumPedCompra->Text(), QStringLiteral("00000000000"));
    }
    Roteiro(ArquivoAssinado(TNFe()), [&](T& d) {
        const auto cor = [&d] {
            TCellStyle estilo;
            // Asks the grid's style event directly for row 0, column 1, with a new style each
            // time, so the colour comes from the item's present TIPOPRODUTO and not from an
            // earlier call.
            d.dbgItems->OnGetCellStyle(0, d.dbgItems->Columns()[1], estilo);
            return estilo.Foreground;
        };
        EXPECT_NE(cor(), QColor(Qt::red));
        d.cdsItens.Edit();
        d.cdsItens.FieldByName(QStringLiteral("TIPOPRODUTO")).SetAsString(QStringLiteral("3"));
        d.cdsItens.Post();
        EXPECT_EQ(cor(), QColor(Qt::red));
        return int(mrCancel);
    });
    T::Executar(false, {});
}

// Our five columns of the product (number to description) under one band
// as the grid paints it; the supplier's columns after it under none.
TEST_F(TPreLanNFeEntDialogoTest, OurProductColumnsShareOneBand) {
    Roteiro(ArquivoAssinado(TNFe()), [&](T& d) {
        d.pgcMain->setCurrentWidget(d.tsProdutos);
        // Lets the pending layout events run first; the rectangles read below are those of the
        // laid-out grid.
        QApplication::processEvents();
        TDBGrid& g = *d.dbgItems;
        const auto trechos = g.TrechosFaixas();
        EXPECT_GE(trechos.size(), 2u);
        // A plain return in place of ASSERT, which cannot be used in a lambda that returns a
        // value; it keeps trechos[1] from being read when there are fewer than two.
        if (trechos.size() < 2) return int(mrCancel);
        EXPECT_EQ(trechos[0].Titulo, QString::fromUtf8("Identificação do produto (Quindora)"));
        EXPECT_EQ(trechos[1].Titulo, QString());
        const QHeaderView* cab = g.horizontalHeader();
        const int x = g.viewport()->x();
        // Header positions count from the header's own viewport, so the grid viewport's x is added
        // to compare them with the band's rectangle.
        EXPECT_EQ(trechos[0].Retangulo.left(), x + cab->sectionViewportPosition(0));
        // The right edge is taken as left plus width and must meet the end of column 4, the fifth,
        // where that column's start and size add up.
        EXPECT_EQ(trechos[0].Retangulo.left() + trechos[0].Retangulo.width(),
                  x + cab->sectionViewportPosition(4) + cab->sectionSize(4));
        QStringList sob;
        for (int i = 0; i < 6; ++i) sob << g.Model().headerData(i, Qt::Horizontal).toString();
        EXPECT_EQ(sob.join(u'|'), QString::fromUtf8("#|Código|EAN (Cód. Barras)|Referência|Descrição|Tipo de Produto"));
        return int(mrCancel);
    });
    T::Executar(false, {});
}

}  // namespace tst_fmDlgPreLanNFeEnt_impl
