// The requisition entry screen, its search and small dialogs and its
// printouts, headless, over fixture rows: products 0001 (10 in sector 4)
// and 0002 (3 in sector 4), user 7 with every right on LANREQUISICAO.
#include "../../qd_cadastros_produtos_telas/tests/BancoCadastrosProdutos.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <dmConfig.h>
#include <dmRequisicoes.h>
#include <fmDlgPesquisaRequisicoes.h>
#include <fmDlgRequisicoes.h>
#include <fmLanRequisicao.h>
#include <repRequisicao.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPointer>

namespace {

// Drives the requisition screen by calling its handlers directly and compares the message boxes,
// the tables and the printouts. Abrir creates the screen, Numero starts or loads a requisition,
// Lancar enters a line, and Nova chains them into a saved requisition that the later tests build
// on. Saving takes the quantities out of sector 4 and deleting gives them back, so the stock rows
// seeded in the constructor are the reference for the expected figures. Answers to message boxes
// are queued in Caixas before the action that asks for them.
class TLanRequisicaoTest : public TBancoCadastrosProdutos {
protected:
    TLanRequisicaoTest() {
        GetLocalConfig().SetUsarCodBarras(false);
        for (const auto& [id, nome] : {std::pair{4, "USO E CONSUMO"}, std::pair{6, "INSUMOS"}, std::pair{10, "ACABADOS"}})
            Executar(QStringLiteral("insert into setores_emp (id, nome, acodempresa) values (:i, :n, '1')"),
                     {{QStringLiteral("i"), id}, {QStringLiteral("n"), QString::fromLatin1(nome)}});
        for (const auto& [codigo, quant] : {std::pair{"0001", 10.0}, std::pair{"0002", 3.0}}) {
            // The product gets stock rows in sectors 1 and 4, but only the row of sector 4
            // receives the test's quantity in the update below.
            NovoProduto(QString::fromLatin1(codigo), {{QStringLiteral("aunidade"), QStringLiteral("UN")}}, {1, 4});
            Executar(QStringLiteral("update produtos_estoque set nestoqatual = :q where acodproduto = :p and "
                                    "setor_id = 4"),
                     {{QStringLiteral("q"), quant}, {QStringLiteral("p"), QString::fromLatin1(codigo)}});
            // Copies each stock row into an opening movement, so that movements and balance agree
            // from the start. It must follow the update: run earlier, it would record the quantity
            // from before it, not the 10 or 3.
            Executar(QStringLiteral("insert into movestoq (dimplantacao, acodempresa, acodproduto, nqtdemov, "
                                    "atipomov, setor_id) select '2026-01-02', '1', acodproduto, nestoqatual, 'I', "
                                    "setor_id from produtos_estoque where acodproduto = :p"),
                     {{QStringLiteral("p"), QString::fromLatin1(codigo)}});
        }
        NovoUsuario(5, QStringLiteral("ANA"));
        NovoUsuario(6, QStringLiteral("ANTONIO"));
        NovoUsuario(9, QStringLiteral("BEATRIZ"));
        Executar(QStringLiteral("insert into cadprog (acodprograma, adescprograma) values ('LANREQUISICAO', "
                                "'LANREQUISICAO')"));
        Executar(QStringLiteral("insert into tabperm (acodusuario, acodprograma, lacessar, lincluir, lgravar, "
                                "lexcluir, lconsultar, limprimir) values (7, 'LANREQUISICAO', 'T', 'T', 'T', 'T', "
                                "'T', 'T')"));
        // Logs in after the rights are inserted. The test that takes a right away logs in again
        // after its update for the same reason.
        Logar(7);
    }
    // Runs before the members and the base class are destroyed, so the form goes while the
    // database and the scripted boxes still exist. If the form was already deleted, the QPointer
    // is null and the delete does nothing.
    ~TLanRequisicaoTest() override { delete FForm.data(); }

    // The fixture keeps the form and deletes it, so callers must not. FForm holds one form only: a
    // second call in the same test would leave the first without an owner.
    TfrmLanRequisicao* Abrir() {
        auto* f = TForm::Create<TfrmLanRequisicao>();
        FForm = f;
        f->show();
        return f;
    }
    // Setting the text alone loads nothing; the exit handler does the work. Called directly, it
    // lets its exception reach the test. "0" starts a new requisition, another number loads an
    // existing one.
    static void Numero(TfrmLanRequisicao& F, const QString& Texto) {
        F.edtNumero->SetText(Texto);
        F.edtNumeroExit();
    }
    // The order matters: leaving the product field looks the product up and, if it is already in
    // the list, writes that line's quantity into edtQtde. The quantity is therefore set
    // afterwards, or it would be overwritten.
    static void Lancar(TfrmLanRequisicao& F, const char* Codigo, double Quant) {
        F.edtProduto->SetText(QString::fromLatin1(Codigo));
        F.edtProdutoExit();
        F.edtQtde->SetAsFloat(Quant);
        F.btnLancarClick();
    }
    // Gives "code:quantity" pairs in list order, such as "0001:5;0002:3", or an empty string
    // without lines. It leaves the items' cursor at the end. It also hides the base class's
    // Linhas, which takes a query, so the tests call that one by its qualified name.
    static QString Linhas(TfrmLanRequisicao& F) {
        QStringList l;
        TClientDataSet& itens = F.Requisicao()->GetItens();
        for (itens.First(); !itens.Eof(); itens.Next())
            l << itens.FieldByName(QStringLiteral("ACODPRODUTO")).AsString() + u':' +
                     itens.FieldByName(QStringLiteral("QTDE")).AsString();
        return l.join(u';');
    }
    // A new requisition of user 5 with its lines, saved through the screen.
    TfrmLanRequisicao* Nova(std::initializer_list<std::pair<const char*, double>> Itens) {
        TfrmLanRequisicao* f = Abrir();
        Numero(*f, QStringLiteral("0"));
        // The requester goes straight into the dataset, not through the screen's controls.
        f->Requisicao()->GetDataSet().FieldByName(QStringLiteral("REQUISITANTE_ID")).SetAsInteger(5);
        for (const auto& [codigo, quant] : Itens) Lancar(*f, codigo, quant);
        // Queued in the order in which the boxes appear: Yes confirms the saving, No declines the
        // printing offered afterwards.
        Caixas.Responder(IDYES).Responder(IDNO);
        EXPECT_TRUE(f->actDataSetPost->Execute());
        return f;
    }

    // Clears itself when the form is destroyed elsewhere, which keeps the destructor from deleting
    // it twice.
    QPointer<TfrmLanRequisicao> FForm;
    QdTeste::TCaixasRoteirizadas Caixas;
};

// A refused number must leave the screen out of insertion. "0" enters it, shows "(Auto)" and locks
// the number field, since the real number appears only after saving.
TEST_F(TLanRequisicaoTest, ZeroComecaUmaNovaEUmNumeroDesconhecidoEhRecusado) {
    TfrmLanRequisicao* f = Abrir();
    EXPECT_EQ(Erro<Exception>([&] { Numero(*f, QStringLiteral("77")); }), QStringLiteral("Requisição não encontrada"));
    EXPECT_FALSE(f->Inserindo());
    Numero(*f, QStringLiteral("0"));
    EXPECT_TRUE(f->Inserindo());
    EXPECT_EQ(f->edtNumero->Text(), QStringLiteral("(Auto)"));
    EXPECT_FALSE(f->edtNumero->isEnabled());
    EXPECT_EQ(f->cbxTipo->currentText(), QStringLiteral("Requisição de estoque p/ uso e consumo"));
    EXPECT_EQ(f->Requisicao()->GetDataSet().FieldByName(QStringLiteral("NOME_ATENDENTE")).AsString(),
              QStringLiteral("OPERADOR"));
}

// A line beyond sector 4's stock is refused; the same product again
// replaces its quantity; 0 takes it out.
TEST_F(TLanRequisicaoTest, LancarSubstituiRemoveERecusaAlemDoEstoque) {
    TfrmLanRequisicao* f = Abrir();
    Numero(*f, QStringLiteral("0"));
    // Sector 4 holds 3 of product 0002: 4 is refused and leaves no line behind, while the 3
    // entered further down is accepted, so the limit itself is allowed.
    EXPECT_EQ(Erro<Exception>([&] { Lancar(*f, "0002", 4); }),
              QStringLiteral("Não há estoque disponível do produto para o lançamento da requisição"));
    EXPECT_EQ(Linhas(*f), QString());
    Lancar(*f, "0001", 2);
    Lancar(*f, "0002", 3);
    f->edtProduto->SetText(QStringLiteral("0001"));
    f->edtProdutoExit();
    EXPECT_EQ(f->edtQtde->AsFloat(), 2);  // the line's quantity is offered
    f->edtQtde->SetAsFloat(5);
    f->btnLancarClick();
    // The second entry replaces the first, giving 5 and not 2 + 5 = 7, and the line keeps its
    // place before 0002.
    EXPECT_EQ(Linhas(*f), QStringLiteral("0001:5;0002:3"));
    Lancar(*f, "0002", 0);
    EXPECT_EQ(Linhas(*f), QStringLiteral("0001:5"));
    // An unknown product raises no error here. The description tells the user and the disabled
    // button keeps the line from being entered.
    f->edtProduto->SetText(QStringLiteral("9999"));
    f->edtProdutoExit();
    EXPECT_EQ(f->edtDescricao->Text(), QStringLiteral("PRODUTO NÃO CADASTRADO"));
    EXPECT_FALSE(f->btnLancar->isEnabled());
}

// Saved: the stock leaves sector 4 and the requisition is "B"; loaded again it
// cannot be saved, only printed or deleted.
TEST_F(TLanRequisicaoTest, GravaBaixaEBaixadaNaoMuda) {
    // Sector 4 starts with 10 and 3; requisitions of 4 and 1 must leave 6 and 2.
    TfrmLanRequisicao* f = Nova({{"0001", 4}, {"0002", 1}});
    // Asserted before the boxes are read by index, so that a missing one stops the test instead of
    // reading past the end.
    ASSERT_EQ(Caixas.Caixas().size(), 2);
    EXPECT_EQ(Caixas.Caixas()[0], (QdTeste::TCaixa{QStringLiteral("Confirma a gravação da requisição?"),
                                                    QStringLiteral("Salvar Requisição"), MB_YESNO | MB_ICONQUESTION}));
    EXPECT_EQ(Caixas.Caixas()[1].Texto,
              QStringLiteral("Requisição gravada com sucesso. Deseja impimir a requisição Nº 000001"));
    EXPECT_EQ(f->edtNumero->Text(), QStringLiteral("1"));
    EXPECT_FALSE(f->Inserindo());
    EXPECT_EQ(Valor(QStringLiteral("select status || ':' || requisitante_id from requisicoes")), QStringLiteral("B:5"));
    EXPECT_EQ(TBancoCadastrosProdutos::Linhas(QStringLiteral(
                  "select acodproduto, nestoqatual from produtos_estoque where setor_id = 4 order by acodproduto")),
              QStringLiteral("0001:6;0002:2"));
    FotografarWidget(*f, QStringLiteral("fmLanRequisicao"));

    // Loading the saved number again puts the screen in the state of a requisition that is already
    // "B", with its type locked.
    Numero(*f, QStringLiteral("1"));
    EXPECT_EQ(Linhas(*f), QStringLiteral("0001:4;0002:1"));
    EXPECT_FALSE(f->cbxTipo->isEnabled());
    // Empties the record of boxes, so that the count of 1 below means the refusal came alone,
    // without a question to confirm the saving first.
    Caixas.Limpar();
    TDataSet& cabecalho = f->Requisicao()->GetDataSet();
    // The dataset itself still accepts the edit; it is the save action that refuses.
    cabecalho.Edit();
    cabecalho.FieldByName(QStringLiteral("OBSERVACOES")).SetAsString(QStringLiteral("OUTRA"));
    // Execute returns true although nothing is saved: it tells that the action ran, not that it
    // succeeded. The box and the query that follow prove the refusal.
    ASSERT_TRUE(f->actDataSetPost->Execute());
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Não é possivel alterar uma requisição baixada"));
    EXPECT_EQ(Caixas.Caixas().size(), 1);
    // The coalesce makes a null note read as empty text, so the check holds as long as "OUTRA"
    // never reached the table.
    EXPECT_EQ(Valor(QStringLiteral("select coalesce(cast(observacoes as varchar(20)), '') from requisicoes")),
              QString());

    // Drops the edit that the refused save left pending, before the number is loaded once more for
    // deletion.
    ASSERT_TRUE(f->actDataSetCancel->Execute());
    Numero(*f, QStringLiteral("1"));
    Caixas.Responder(IDYES);
    ASSERT_TRUE(f->actDataSetDelete->Execute());
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from requisicoes")), QStringLiteral("0"));
    // Deleting returns what the saving took: 6 + 4 = 10 and 2 + 1 = 3.
    EXPECT_EQ(TBancoCadastrosProdutos::Linhas(QStringLiteral(
                  "select acodproduto, nestoqatual from produtos_estoque where setor_id = 4 order by acodproduto")),
              QStringLiteral("0001:10;0002:3"));
}

// The right is checked when "0" is entered, not at saving: the error comes at once, and neither
// the insertion state nor a header row is left behind.
TEST_F(TLanRequisicaoTest, SemDireitoDeIncluirNadaComeca) {
    Executar(QStringLiteral("update tabperm set lincluir = 'F' where acodusuario = 7"));
    Logar(7);
    TfrmLanRequisicao* f = Abrir();
    EXPECT_EQ(Erro<Exception>([&] { Numero(*f, QStringLiteral("0")); }), QStringLiteral("Acesso negado"));
    EXPECT_FALSE(f->Inserindo());
    EXPECT_TRUE(f->Requisicao()->GetDataSet().IsEmpty());
}

// The search: names by prefix (or as typed with "%"), a launch date as the
// whole day, the state by its list whatever the text.
TEST_F(TLanRequisicaoTest, PesquisaDeRequisicoes) {
    // The dates sit on the edges of one day: row 2 at its last second still belongs to 05/03, row
    // 3 at the next midnight does not. The requesters are ANA, ANTONIO and BEATRIZ, so the prefix
    // "AN" finds the first two.
    const struct {
        int Id;
        int Requisitante;
        const char* Status;
        const char* Lanc;
    } linhas[] = {{1, 5, "B", "2026-03-05 08:00"}, {2, 6, "A", "2026-03-05 23:59:59"}, {3, 9, "B", "2026-03-06 00:00"}};
    for (const auto& l : linhas)
        Executar(QStringLiteral("insert into requisicoes (id, acodempresa, tipo, status, requisitante_id, dh_lanc) "
                                "values (:i, '1', '0', :s, :r, :d)"),
                 {{QStringLiteral("i"), l.Id},
                  {QStringLiteral("s"), QString::fromLatin1(l.Status)},
                  {QStringLiteral("r"), l.Requisitante},
                  {QStringLiteral("d"), QString::fromLatin1(l.Lanc)}});
    TFormPtr<TfrmDlgPesquisaRequisicoes> d(TForm::Create<TfrmDlgPesquisaRequisicoes>());
    const struct {
        int Campo;
        const char* Texto;
        int Lista;
        // In Lista, -1 leaves the state list untouched. The case that does choose a state comes
        // last, so its choice cannot carry over into the others.
        const char* Ids;
    } casos[] = {{TfrmDlgPesquisaRequisicoes::CampoSolicitante, "AN", -1, "1,2"},
                 {TfrmDlgPesquisaRequisicoes::CampoSolicitante, "%TRIZ", -1, "3"},
                 {TfrmDlgPesquisaRequisicoes::CampoDataLancamento, "05/03/2026", -1, "1,2"},
                 {TfrmDlgPesquisaRequisicoes::CampoNumero, "3", -1, "3"},
                 // The state's list, whatever the text says.
                 {TfrmDlgPesquisaRequisicoes::CampoStatus, "QUALQUER", 2, "1,3"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        d->cboCampo->setCurrentIndex(c.Campo);
        d->edtWhat->SetText(QString::fromLatin1(c.Texto));
        if (c.Lista >= 0) d->cbxStatus->setCurrentIndex(c.Lista);
        d->btnPesquisar->click();
        QStringList ids;
        for (d->Query1.First(); !d->Query1.Eof(); d->Query1.Next())
            ids << d->Query1.FieldByName(QStringLiteral("ID")).AsString();
        // Sorted as text, which frees the check from the query's order and is enough for one-digit
        // ids.
        ids.sort();
        EXPECT_EQ(ids.join(u','), QString::fromLatin1(c.Ids));
    }
    // Works on the rows left by the last case, 1 and 3; the result is then filled from the row the
    // cursor stands on.
    ASSERT_TRUE(d->Query1.Locate(QStringLiteral("ID"), 3));
    auto resultado = std::make_shared<TBundle>();
    d->PreencherResultado(*resultado);
    EXPECT_EQ(resultado->GetInteger(QStringLiteral("id")), 3);
    EXPECT_EQ(resultado->GetInteger(QStringLiteral("requisitante_id")), 9);
    EXPECT_EQ(resultado->GetString(QStringLiteral("status")), QStringLiteral("B"));
    FotografarWidget(*d, QStringLiteral("fmDlgPesquisaRequisicoes"));
}

// A note of five characters is refused; one of six is stored with the
// requisition's current state. Another company's requisition is not found,
// neither by the history dialog nor by the number prompt of its printout.
TEST_F(TLanRequisicaoTest, HistoricoLancadoAMao) {
    // Requisition 1 belongs to company 1 and is "B" after saving; number 8, inserted next, belongs
    // to company 2.
    Nova({{"0001", 1}});
    Executar(QStringLiteral("insert into requisicoes (id, acodempresa, tipo, status, requisitante_id, dh_lanc) "
                            "values (8, '2', '0', 'A', 5, '2026-03-05 08:00')"));
    TFormPtr<TfrmDlgLancHistRequisicao> d(TForm::Create<TfrmDlgLancHistRequisicao>());
    // 9 does not exist and 8 is another company's, yet both get the same message, with the number
    // padded to six digits: 000009 and 000008.
    for (const int numero : {9, 8}) {
        d->edtNumero->SetAsInteger(numero);
        EXPECT_EQ(Erro<Exception>([&] { d->edtNumeroExit(); }),
                  Format(QStringLiteral("Requisição não encontrada (%.6d)"), {numero}));
    }
    // Ok is called without the exit handler, so it must look the requisition up by itself. The
    // note is long enough here, which leaves the number as the only ground for the refusal.
    d->edtNumero->SetAsInteger(8);
    d->memObservacoes->setPlainText(QStringLiteral("OUTRA EMPRESA"));
    EXPECT_EQ(Erro<Exception>([&] { d->btnOkClick(); }), QStringLiteral("Requisicao não encontrada!"));
    {
        TFormPtr<TfrmDlgGetNumRequisicao> g(TForm::Create<TfrmDlgGetNumRequisicao>());
        g->edtNumero->SetAsInteger(8);
        // Only the fact of an error is checked at this prompt, not its wording; number 1 then
        // shows that the same prompt accepts a requisition of the own company.
        EXPECT_FALSE(Erro<Exception>([&] { g->edtNumeroExit(); }).isEmpty());
        g->edtNumero->SetAsInteger(1);
        g->edtNumeroExit();
        EXPECT_EQ(g->edtTipo->Text(), QStringLiteral("Requisição de estoque p/ uso e consumo"));
    }
    d->edtNumero->SetAsInteger(1);
    d->edtNumeroExit();
    EXPECT_EQ(d->edtRequisitante->Text(), QStringLiteral("5-ANA"));
    EXPECT_EQ(d->edtTipo->Text(), QStringLiteral("Requisição de estoque p/ uso e consumo"));
    FotografarWidget(*d, QStringLiteral("fmDlgLancHistRequisicao"));
    // Seven characters as typed but five without the outer spaces, so those spaces don't count
    // towards the length. The space inside "SEIS C" does: it makes the sixth.
    d->memObservacoes->setPlainText(QStringLiteral(" CINCO "));
    EXPECT_EQ(Erro<Exception>([&] { d->btnOkClick(); }),
              QStringLiteral("Informe uma observação maior e tente novamente!"));
    d->memObservacoes->setPlainText(QStringLiteral("SEIS C"));
    d->btnOkClick();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Histórico lançado com sucesso"));
    // Saving the requisition already wrote history entries, so the newest comes first to reach the
    // one typed by hand. Its user is 7, the one logged in, not requester 5.
    EXPECT_EQ(Valor(QStringLiteral("select status || ':' || usuario_id || ':' || cast(observacoes as varchar(300)) "
                                   "from requisicoes_hist order by id desc")),
              QStringLiteral("B:7:SEIS C"));
}

// The printed requisition lists its lines (state "B" prints no state text);
// the history of a requisition without entries prints only its header.
TEST_F(TLanRequisicaoTest, ImpressosDaRequisicao) {
    Nova({{"0001", 4}, {"0002", 1}});
    TqrRequisicao requisicao;
    requisicao.Preparar(1);
    const QString texto = requisicao.Prepare().DumpText();
    EXPECT_TRUE(texto.contains(QStringLiteral("REQUISIÇÃO DE ESTOQUE PARA USO/CONSUMO"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("PRODUTO 0002"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Entregador(a)"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("00005"))) << texto.toStdString();

    TqrRequisicoesHist historico;
    historico.Preparar(1);
    const QString comEntradas = historico.Prepare().DumpText();
    // Nobody typed this entry: saving the second line recorded it in the history.
    EXPECT_TRUE(comEntradas.contains(QStringLiteral("INCL. ITEM 002"))) << comEntradas.toStdString();
    EXPECT_TRUE(comEntradas.contains(QStringLiteral("005 - ANA"))) << comEntradas.toStdString();

    // Inserted directly into the table, so no history entry is written along with it, unlike a
    // requisition saved through the screen. The report must still find the requester's name for
    // its header.
    Executar(QStringLiteral("insert into requisicoes (id, acodempresa, tipo, status, requisitante_id) values "
                            "(2, '1', '2', 'A', 6)"));
    TqrRequisicoesHist vazio;
    vazio.Preparar(2);
    const QString semEntradas = vazio.Prepare().DumpText();
    EXPECT_TRUE(semEntradas.contains(QStringLiteral("006 - ANTONIO"))) << semEntradas.toStdString();
    EXPECT_FALSE(semEntradas.contains(QStringLiteral("INCL. ITEM"))) << semEntradas.toStdString();
}

}  // namespace
