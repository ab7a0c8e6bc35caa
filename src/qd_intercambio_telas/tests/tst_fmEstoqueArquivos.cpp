// The stock file dialogs on the demo database: the initial balance of one
// product (shown, confirmed, changed, cleared) or of a file; the count export
// and import and the scale export with their folders and messages; the
// transfer screen's directions and a database that does not open.
#include "../../qd_telas_base/tests/BancoTelas.h"

#include <fmDlgAlterarSaldoInicialProd.h>
#include <fmDlgContagemBalanco.h>
#include <fmSincProdutos.h>

#include <CustomEdit.h>
#include <Forms.h>
#include <QdFixtureBanco.h>
#include <QdTelas.h>
#include <fbapi.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConnection.h>
#include <uAberturasProdutos.h>
#include <Variants.h>
#include <uAlteracaoSaldoInicial.h>
#include <uAppCore.h>
#include <uEstoque.h>
#include <ztButton.h>

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace tst_fmEstoqueArquivos_impl {

// Null when the form has no TztButton of that name; the tests use the result without checking it.
TztButton* Botao(QWidget& F, const char* Nome) { return F.findChild<TztButton*>(QString::fromLatin1(Nome)); }

// Gives every test two products that differ in one respect: EX1 has an initial balance in sector 1
// and EX2 has none. The tests use EX1 for changes that must succeed and EX2 for those the stock
// rules must refuse.
class TEstoqueArquivosTest : public TBancoTelas {
protected:
    TEstoqueArquivosTest() {
        // The barcode is the product code itself, which is why the count export later shows EX1
        // padded with zeros to 13 characters.
        for (const char* p : {"EX1", "EX2"}) {
            Executar(QStringLiteral("insert into produtos (acodempresa, acodproduto, adescricao, aunidade, "
                                    "tipoproduto, linativo, asituacaotrib, alegendaaliquota, lbalanco, lpesavel, "
                                    "nprecovenda, acodbarras) values ('1', :p, :d, 'KG', '1', 'F', '000', 'T', 'T', "
                                    "'T', 19.9, :p)"),
                     {{QStringLiteral("p"), QString::fromLatin1(p)},
                      {QStringLiteral("d"), QStringLiteral("ÁGUA DE COCO ") + QString::fromLatin1(p)}});
            // Both products get a row in each sector, so EX2 lacks only the initial movement.
            // Sector 1 is where the initial balance is changed, and 1001 is where the count import
            // writes.
            for (int s : {1, 2, 1001, 1002})
                Executar(QStringLiteral("insert into produtos_estoque (acodempresa, acodproduto, setor_id) values "
                                        "('1', :p, :s)"),
                         {{QStringLiteral("p"), QString::fromLatin1(p)}, {QStringLiteral("s"), s}});
        }
        // The balance is made in a transaction of its own and must be committed before the update
        // below and before the dialogs run, because other transactions do not see uncommitted
        // rows.
        IConnectionSessionPtr sessao = Connection->NovaSessao();
        sessao->StartTransaction();
        IEstoquePtr e =
            TEstoqueFactory::CriarEstrategia(&sessao->GetDatabase(), &sessao->GetTransaction(), true, true,
                                             Config->GetPermiteEmissaoRomaneio());
        e->_InicializeEstoque(QStringLiteral("EX1"), QStringLiteral("1"), 4, EncodeDate(2026, 1, 5), 1, 1);
        sessao->Commit();
        // Gives the initial row a known cost, so that EX1 starts every test as "4:2" in the form
        // Inicial returns.
        Executar(QStringLiteral("update movestoq set preco_custo = 2 where acodproduto = 'EX1' and atipomov = 'I'"));
        GetLocalConfig().SetUsarCodBarras(false);
    }
    // The rows of a query as "a:b;c:d".
    QString Linhas(const QString& Sql, const fb::ParamValues& Params = {}) {
        // No rows give an empty string. Rows keep the order the database returns them in, so a
        // query that can yield several needs its own "order by".
        QStringList linhas;
        for (const fb::Row& linha : Consultar(Sql, Params)) {
            QStringList campos;
            // Trimming drops the padding of fixed-width columns. Decimals come out with a comma,
            // so expected values are written as "7,5" and not "7.5".
            for (const QVariant& v : linha) campos << VarToStr(v).trimmed();
            linhas << campos.join(u':');
        }
        return linhas.join(u';');
    }
    // Quantity and cost of the initial movement in sector 1, as in "4:2". An empty string means
    // that the product has no such row; two rows would show up as two pairs joined by a semicolon.
    QString Inicial(const char* Produto) {
        return Linhas(QStringLiteral("select nqtdemov, preco_custo from movestoq where acodempresa = '1' and "
                                     "acodproduto = :p and atipomov = 'I' and setor_id = 1"),
                      {{QStringLiteral("p"), QString::fromLatin1(Produto)}});
    }
    QdTeste::TPastaTemporaria FPasta;
    QdTeste::TCaixasRoteirizadas Caixas;
};

// ---- Initial balance -------------------------------------------------------------------

TEST_F(TEstoqueArquivosTest, OneProductIsShownConfirmedChangedAndCleared) {
    // Follows one product through a refused and then an accepted change. OK stays disabled until a
    // product is loaded.
    TFormPtr<TfrmDlgAlterarSaldoInicialProd> f(TForm::Create<TfrmDlgAlterarSaldoInicialProd>());
    EXPECT_EQ(f->Setor(), 1);
    EXPECT_EQ(f->Tipo(), int(tasCustoEQuantidade));
    EXPECT_FALSE(Botao(*f, "btnOk")->isEnabled());
    f->edtIdentProduto->SetText(QStringLiteral("EX1"));
    // Setting the text alone is not relied on to look the product up; the tests call this after
    // each new code, and the fields and buttons checked below reflect its result.
    f->CarregarProduto();
    EXPECT_EQ(f->edtCodProduto->Text(), QStringLiteral("EX1"));
    EXPECT_EQ(f->edtSaldoInicialAtual->Text(), QStringLiteral("4"));
    EXPECT_EQ(f->edtDataInicial->Text(), QStringLiteral("05/01/2026"));
    EXPECT_EQ(f->edtEstoqueAtualSetor->Text(), QStringLiteral("4"));
    EXPECT_TRUE(Botao(*f, "btnOk")->isEnabled());
    EXPECT_TRUE(Botao(*f, "btnAuditoria")->isEnabled());

    f->edtNovoSaldoInicial->SetText(QStringLiteral("7,5"));
    f->edtNovoPrCusto->SetText(QStringLiteral("3,25"));
    // The answer has to be queued before the call, because the question is asked and answered
    // inside btnOkClick.
    Caixas.Responder(IDNO);
    f->btnOkClick();
    EXPECT_EQ(Caixas.Ultima().Texto,
              QStringLiteral("Confirma a alteração do preço de custo e saldo inicial do produto EX1?"));
    // Answering No leaves the row as the constructor made it.
    EXPECT_EQ(Inicial("EX1"), QStringLiteral("4:2"));
    Caixas.Responder(IDYES);
    // This run shows two boxes, the question and then the result, so the last one is now the
    // success message. The typed 7,5 and 3,25 both reach the initial row, which becomes
    // "7,5:3,25".
    f->btnOkClick();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Saldo inicial alterado com sucesso"));
    EXPECT_EQ(Inicial("EX1"), QStringLiteral("7,5:3,25"));
    EXPECT_TRUE(f->edtIdentProduto->Text().isEmpty());
    EXPECT_TRUE(f->isVisible() || !f->Modal());  // the dialog stays for the next one

    // The counted quantity's question names the initialisation date.
    f->edtIdentProduto->SetText(QStringLiteral("EX1"));
    f->CarregarProduto();
    // The group's button ids are the values of the type enumeration, so a button is picked by its
    // meaning and not by its position. Choosing the counted quantity also relabels the balance
    // field and locks the cost.
    f->rgTipo->button(tasQtdeContada)->click();
    EXPECT_EQ(f->lblNovoSaldoInicial->text(), QStringLiteral("Qtde Contada"));
    EXPECT_FALSE(f->edtNovoPrCusto->isEnabled());
    Caixas.Responder(IDNO);
    f->btnOkClick();
    EXPECT_TRUE(Caixas.Ultima().Texto.contains(QStringLiteral("o estoque inicial do dia 05/01/2026 será alterado")));
}

// The refusals run one after the other on the same form, and each step loads its own product so
// that nothing depends on what the previous one left in the fields.
TEST_F(TEstoqueArquivosTest, WhatCannotBeChangedIsSaidAndNothingMoves) {
    TFormPtr<TfrmDlgAlterarSaldoInicialProd> f(TForm::Create<TfrmDlgAlterarSaldoInicialProd>());
    // An unknown code is not an error: the description says so and OK stays disabled.
    f->edtIdentProduto->SetText(QStringLiteral("NAOHA"));
    f->CarregarProduto();
    EXPECT_EQ(f->edtDescricaoProd->Text(), QStringLiteral("(PRODUTO NÃO CADASTRADO)"));
    EXPECT_FALSE(Botao(*f, "btnOk")->isEnabled());
    // A zero cost is refused before any question.
    f->edtIdentProduto->SetText(QStringLiteral("EX1"));
    f->CarregarProduto();
    f->edtNovoPrCusto->SetText(QStringLiteral("0,00"));
    // No answer is queued for this call, and the empty list of boxes proves that the check comes
    // before the confirmation.
    EXPECT_THROW(f->btnOkClick(), uAppCore::EValidationError);
    EXPECT_TRUE(Caixas.Caixas().isEmpty());
    // A product never initialised in the sector: the stock rules refuse it.
    f->edtIdentProduto->SetText(QStringLiteral("EX2"));
    f->CarregarProduto();
    // Only the quantity is to change, so the cost check above plays no part. The question is
    // answered Yes and the refusal comes after it, from the stock rules, as another exception
    // type.
    f->rgTipo->button(tasQuantidade)->click();
    f->edtNovoSaldoInicial->SetText(QStringLiteral("3"));
    Caixas.Responder(IDYES);
    EXPECT_THROW(f->btnOkClick(), EOperacaoInvalida);
    // Empty means that no row exists: the refused change did not create an initial balance for
    // EX2.
    EXPECT_EQ(Inicial("EX2"), QString());
    // The stock audit needs its right: without it only the message.
    QStringList auditados;
    // The hook is static and this lambda holds a reference to a local list, so it is set back to
    // null right after the click; left in place, it would outlive the list.
    TAberturasProdutos::AuditoriaDesdeImplantacao = [&](const QString& Codigo) { auditados << Codigo; };
    f->btnAuditoriaClick();
    TAberturasProdutos::AuditoriaDesdeImplantacao = nullptr;
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Você não tem permissão de acesso a esta opção"));
    EXPECT_TRUE(auditados.isEmpty());
    // Two initial rows in the sector: nothing can be chosen.
    Executar(QStringLiteral("insert into movestoq (dimplantacao, acodempresa, acodproduto, nqtdemov, atipomov, "
                            "setor_id) values ('2026-02-01', '1', 'EX1', 1, 'I', 1)"));
    // The insert above gives EX1 a second initial row in sector 1, dated 1 February beside the one
    // of 5 January. The dialog cannot tell which to change, so it shows no date and keeps OK
    // disabled.
    f->edtIdentProduto->SetText(QStringLiteral("EX1"));
    f->CarregarProduto();
    EXPECT_FALSE(Botao(*f, "btnOk")->isEnabled());
    EXPECT_EQ(f->edtDataInicial->Text(), QString());
}

TEST_F(TEstoqueArquivosTest, AFileIsTakenWholeOrRefused) {
    TFormPtr<TfrmDlgAlterarSaldoInicialProd> f(TForm::Create<TfrmDlgAlterarSaldoInicialProd>());
    // Whether OK is enabled depends on the page: here it waits for a file name and not for a
    // product.
    f->pgcTipoAlteracao->setCurrentWidget(f->tbsImportacaoArquivo);
    EXPECT_FALSE(Botao(*f, "btnOk")->isEnabled());
    const QString arquivo = FPasta.Arquivo(QStringLiteral("saldos.qd"));
    struct TCaso {
        QByteArray Conteudo;
        QString Mensagem;
        // Quantity and cost of EX1 expected after the case, in the form Inicial returns.
        const char* Inicial;
    } casos[] = {
        {"CAB|1\r\nINV|SALDO|20260105||1\r\nIIV|EX1|nove|1.00|1.00|1.00|1.00\r\nTRA|4\r\n",
         QStringLiteral("Erros na importação. Veja arquivo .err para mais detalhes"), "4:2"},
        {"CAB|1\r\nINV|SALDO|20260105||1\r\nIIV|EX1|9.5|1.00|1.00|1.00|1.00\r\nTRA|4\r\n",
         QStringLiteral("Importação concluída com sucesso. Produtos alterados: 1"), "9,5:2"},
    };
    // "nove" is not a number, so EX1 stays at "4:2". The second file writes 9.5 with a point,
    // which reads back as "9,5", while the cost remains 2 although the file carries 1.00 in its
    // other columns: only the quantity is taken.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Mensagem.toStdString());
        QdTeste::GravarArquivo(arquivo, c.Conteudo);
        f->edtNomeArquivo->setText(arquivo);
        ASSERT_TRUE(Botao(*f, "btnOk")->isEnabled());
        Caixas.Responder(IDYES);
        f->btnOkClick();
        EXPECT_EQ(Caixas.Ultima().Texto, c.Mensagem);
        EXPECT_EQ(Inicial("EX1"), QString::fromLatin1(c.Inicial));
        EXPECT_TRUE(Botao(*f, "btnOk")->isEnabled());
    }
    // A product the stock rules refuse: the whole file is undone.
    QdTeste::GravarArquivo(arquivo, "CAB|1\r\nINV|SALDO|20260105||1\r\nIIV|EX1|1|1.00|1.00|1.00|1.00\r\n"
                                    "IIV|EX2|1|1.00|1.00|1.00|1.00\r\nTRA|5\r\n");
    Caixas.Responder(IDYES);
    // EX1 comes first in the file and would be accepted alone; EX2 is refused for having no
    // initial balance. EX1 still at 9,5 and not at 1 shows that the line already handled was
    // undone, so the order of the two lines matters to this check.
    EXPECT_THROW(f->btnOkClick(), uAppCore::EValidationError);
    EXPECT_EQ(Inicial("EX1"), QStringLiteral("9,5:2"));
    EXPECT_TRUE(Botao(*f, "btnOk")->isEnabled());
}

// ---- Count and scale files ----------------------------------------------------------------

TEST_F(TEstoqueArquivosTest, ExportsWriteTheirFileAndKeepTheFolder) {
    // A static setting shared by the export dialogs, so it is put back to 100 at the end for
    // whatever runs later in the same process.
    TfrmDlgExportacaoDispositivo::PausaProgresso = 0;
    {
        // Each dialog lives in its own block, so the first is closed and destroyed before the
        // remembered folder is checked and the second one is created.
        TFormPtr<TfrmDlgExpContagemBalanco> f(TForm::Create<TfrmDlgExpContagemBalanco>());
        EXPECT_EQ(f->edtNomeArquivo->text(), QStringLiteral("Exporta.txt"));
        // Only a path is built here; no such folder is made, and OK must refuse it before writing.
        f->edtPasta->setText(FPasta.Arquivo(QStringLiteral("nao-existe")));
        EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
            [&] { f->btnOkClick(); }, QStringLiteral("Erro: O diretório selecionado é inválido")));
        f->edtPasta->setText(FPasta.Caminho());
        f->btnOkClick();
        EXPECT_EQ(f->StatusBar1->currentMessage(), QStringLiteral("Operação realizada com sucesso"));
        // The accented description is compared as UTF-8 bytes, so this also pins the encoding of
        // the file. The line holds the code, the barcode filled to 13 characters and the
        // description.
        EXPECT_TRUE(QdTeste::LerArquivo(FPasta.Arquivo(QStringLiteral("Exporta.txt")))
                        .contains(QStringLiteral("EX1|0000000000EX1|ÁGUA DE COCO EX1").toUtf8()));
        f->Close();
    }
    // Compared as directories and not as text, so a trailing separator or another spelling of the
    // same path makes no difference.
    EXPECT_EQ(QDir(GetLocalConfig().GetDiretorioBalanco()), QDir(FPasta.Caminho()));
    {
        TFormPtr<TfrmDlgExportarItensMGV> f(TForm::Create<TfrmDlgExportarItensMGV>());
        EXPECT_EQ(f->edtCodDepto->text(), QStringLiteral("01"));
        EXPECT_EQ(f->edtNomeArquivo->text(), QStringLiteral("TxItens.txt"));
        f->edtPasta->setText(FPasta.Caminho());
        // An empty department is the writer's refusal, told in the error box.
        f->edtCodDepto->setText(QString());
        EXPECT_THROW(f->btnOkClick(), uAppCore::EValidationError);
        f->edtCodDepto->setText(QStringLiteral("03"));
        f->btnOkClick();
        EXPECT_EQ(f->StatusBar1->currentMessage(), QStringLiteral("Operação realizada com sucesso"));
        // The record opens with the 03 just typed, which shows that the department comes from the
        // field and not from its initial 01.
        EXPECT_TRUE(QdTeste::LerArquivo(FPasta.Arquivo(QStringLiteral("TxItens.txt"))).startsWith("0312"));
    }
    TfrmDlgExportacaoDispositivo::PausaProgresso = 100;
}

TEST_F(TEstoqueArquivosTest, TheCountComesBackIntoTheChosenSector) {
    TFormPtr<TfrmDlgImpContagemBalanco> f(TForm::Create<TfrmDlgImpContagemBalanco>());
    // The demo company issues packing slips: its other goods' sectors only.
    ASSERT_TRUE(Config->GetPermiteEmissaoRomaneio());
    ASSERT_GT(f->dlcbSetor->count(), 0);
    // The sector preselected in the list, and the one the stored counts are looked up in at the
    // end.
    EXPECT_EQ(f->dlcbSetor->currentData().toInt(), 1001);
    f->edtPasta->setText(FPasta.Caminho());
    // The unknown XX9 stands between two known products, so the question arises after EX1 has been
    // read and before EX2.
    QdTeste::GravarArquivo(FPasta.Arquivo(QStringLiteral("Importa.txt")), "EX1;5,5\r\nXX9;1\r\nEX2;2\r\n");
    Caixas.Responder(IDNO);
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>([&] { f->btnOkClick(); },
                                                           QStringLiteral("Operação cancelada pelo usuário")));
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Item não encontrado: (XX9). Deseja continuar?"));
    // Answering No must leave EX1 uncounted as well, although its line came first. A null count
    // does not satisfy "<> 0", so rows never counted are not picked up either.
    EXPECT_EQ(Linhas(QStringLiteral("select count(*) from produtos_estoque where acodproduto in ('EX1', 'EX2') and "
                                    "quant_cont <> 0")),
              QStringLiteral("0"));
    Caixas.Responder(IDYES);
    // The same file again, now answered Yes: XX9 is skipped, and EX1 and EX2 get 5,5 and 2. Here
    // success also sets the modal result, which ends the dialog.
    f->btnOkClick();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Operação realizada com sucesso."));
    EXPECT_EQ(f->ModalResult(), mrOk);
    EXPECT_EQ(Linhas(QStringLiteral("select acodproduto, quant_cont from produtos_estoque where acodproduto in "
                                    "('EX1', 'EX2') and setor_id = 1001 order by 1")),
              QStringLiteral("EX1:5,5;EX2:2"));
}

// ---- Transfer database --------------------------------------------------------------------

TEST_F(TEstoqueArquivosTest, TheTransferScreenShowsItsDirectionAndRefusesWhatDoesNotOpen) {
    // The form has to be shown first, because isVisible is false for every child of a hidden
    // window and the checks on the two lists would mean nothing.
    TFormPtr<TfrmSincProdutos> f(TForm::Create<TfrmSincProdutos>());
    f->show();
    EXPECT_EQ(f->Direcao(), 1);
    EXPECT_TRUE(f->cboTipo->isVisible());
    EXPECT_FALSE(f->cboTipoAtlz->isVisible());
    EXPECT_EQ(f->cboTipo->currentText(), QStringLiteral("Básica"));
    // Changing direction swaps the two type lists, so exactly one of them is visible at a time.
    f->rbGerar->click();
    EXPECT_TRUE(f->cboTipoAtlz->isVisible());
    EXPECT_FALSE(f->cboTipo->isVisible());
    EXPECT_EQ(f->cboTipoAtlz->currentText(), QStringLiteral("Alterados & Incluidos"));
    // Refused because no database file has been named yet; the next step names one that does not
    // exist and gets as far as trying to open it.
    EXPECT_THROW(f->btnExecutarClick(), uAppCore::EValidationError);
    f->edtDestFileName->setText(FPasta.Arquivo(QStringLiteral("NAOEXISTE.GDB")));
    try {
        f->btnExecutarClick();
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        // Only the start of the message is fixed here; what follows it is left free and printed if
        // the check fails.
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Não foi possível abrir o banco de dados")))
            << e.Message().toStdString();
    }
}

// "Gerar para Arquivo ": this company's products (all of them with "Todos")
// and the suppliers go into the transfer file, opened with the station's login.
TEST_F(TEstoqueArquivosTest, GenerationFillsTheTransferFileWithThisCompanysProducts) {
    const QString transf = FPasta.Arquivo(QStringLiteral("TRANSFERENCIA.GDB"));
    // The transfer database must already be there when the screen runs, so a model is copied to
    // the path first. The user name stored next is the test connection's own, so that the screen
    // can log in to that copy.
    QdTeste::CopiarModelo(transf);
    GetLocalConfig().GravarString(QStringLiteral("Transferencia.Usuario"), Parametros().user);
    Executar(QStringLiteral("insert into produtos (acodempresa, acodproduto, adescricao, aunidade, tipoproduto, "
                            "linativo, asituacaotrib, alegendaaliquota) values ('2', 'OUTRA', 'DE OUTRA EMPRESA', "
                            "'UN', '1', 'F', '000', 'T')"));
    TFormPtr<TfrmSincProdutos> f(TForm::Create<TfrmSincProdutos>());
    f->rbGerar->click();
    f->cboTipoAtlz->setCurrentIndex(0);  // "Todos"
    f->edtDestFileName->setText(transf);
    f->btnExecutarClick();
    EXPECT_EQ(f->Memo1->toPlainText(), QString());
    EXPECT_EQ(f->StatusBar1->currentMessage(), QStringLiteral("Concluído."));
    // The expected totals are read from the source database instead of being written as numbers,
    // so the test does not depend on how many rows the demo data holds.
    const QString produtos =
        Linhas(QStringLiteral("select count(*) from produtos where acodempresa = '1'"));
    const QString fornecedores = Linhas(QStringLiteral("select count(*) from fornecedor"));
    // The form is destroyed before the test attaches to the same file, so that anything it still
    // holds there is released first.
    f.reset();
    fb::ConnectParams p = Parametros();
    p.database = transf;
    auto banco = fb::Attachment::Open(p);
    auto t = banco->Start();
    // Counts through a separate attachment, in the one transaction started above. The result is
    // text, to match what Linhas returns, and a fetch without a row gives an empty string, which
    // equals none of the expected counts.
    auto contar = [&](const char* Sql) {
        auto comando = banco->Prepare(*t, QString::fromLatin1(Sql));
        auto c = comando->Open(*t);
        fb::Row linha;
        return c->Fetch(linha) ? VarToStr(linha.value(0)) : QString();
    };
    EXPECT_EQ(contar("select count(*) from produtos_transf"), produtos);
    // Checked apart from the total, since equal totals alone would not show which products were
    // copied.
    EXPECT_EQ(contar("select count(*) from produtos_transf where acodproduto = 'OUTRA'"), QStringLiteral("0"));
    EXPECT_EQ(contar("select count(*) from fornecedor_transf"), fornecedores);
}

}  // namespace tst_fmEstoqueArquivos_impl
