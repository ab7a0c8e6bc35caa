#include "TelasCompras.h"

#include <CustomEdit.h>
#include <DBGrids.h>
#include <QdFotos.h>
#include <QdTesting.h>
#include <dmSolicitacoesCompras.h>
#include <fmCadSolicitacoesCompras.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QComboBox>
#include <QFileInfo>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace tst_fmCadSolicitacoesCompras_impl {

using TTela = TfrmCadSolicitacoesCompras;

// User 90 logged on with every right of the registry and its events.
class TfrmCadSolicitacoesComprasTest : public TTelasCompras {
protected:
    TfrmCadSolicitacoesComprasTest() {
        for (const char* p : {"SOLICIT_COMPRAS", "PRODUTOS", "SOLIC_CPR_RECUS", "SOLIC_CPR_CANCE", "SOLIC_CPR_APROV",
                              "SOLIC_CPR_FINAL", "SOLIC_CPR_ESTOR"})
            Executar(QStringLiteral("update or insert into cadprog (acodprograma, adescprograma) values (:p, :p) "
                                    "matching (acodprograma)"),
                     {{QStringLiteral("p"), QString::fromLatin1(p)}});
        NovoUsuario(90, QStringLiteral("GERENTE"));
        Direitos("TTTTTT", 90);
        TSysEventLogger::CodigoUsuarioLogado = [] { return 90; };
    }
    ~TfrmCadSolicitacoesComprasTest() override { Tela.reset(); }

    TTela* Abrir() {
        Tela.reset(TForm::Create<TTela>());
        Tela->show();
        return Tela.get();
    }
    void Carregar(int Codigo) {
        Tela->edtCodigo->SetText(QString::number(Codigo));
        Tela->CarregarPorCodigo();
    }
    void Evento(int Indice, const QString& Descricao) {
        Tela->cboTipoEvento->setCurrentIndex(Indice);
        Tela->edtDescricaoEvento->SetText(Descricao);
        Tela->RegistrarEvento();
    }

    std::unique_ptr<TTela> Tela;
};

}  // namespace tst_fmCadSolicitacoesCompras_impl

using namespace tst_fmCadSolicitacoesCompras_impl;

// A new request is typed and saved: the code box shows "(Auto)" meanwhile,
// then the code the save drew; dates and type lock again.
TEST_F(TfrmCadSolicitacoesComprasTest, NewRequestSavesAndShowsItsCode) {
    Abrir();
    Tela->actDataSetInsert->Execute();
    EXPECT_EQ(Tela->edtCodigo->Text(), QStringLiteral("(Auto)"));
    EXPECT_FALSE(Tela->edtCodigo->isEnabled());
    EXPECT_FALSE(Tela->edtDhNecessidade->isReadOnly());
    TSolicitacoesCompras& s = Tela->Solicitacoes();
    s.SetDescricao(QStringLiteral("REPOSICAO DA VITRINE"));
    s.SetCodigoProduto(QStringLiteral("0010"));
    s.SetQtde(5);
    s.SetDhNecessidade(Now() + 2);
    s.SetDhLimite(Now() + 5);
    Tela->actDataSetPost->Execute();
    ASSERT_EQ(Caixas.Ultima().Texto, QStringLiteral("Registro Gravado com Sucesso!"));
    EXPECT_TRUE(Tela->edtCodigo->isEnabled());
    EXPECT_EQ(Tela->edtCodigo->Text(), QString::number(s.GetCodigo()));
    EXPECT_TRUE(Tela->edtDhNecessidade->isReadOnly());
    EXPECT_EQ(Linhas(QStringLiteral("select descricao, codigo_produto, status, status_aprov from solicitacoes_compras "
                                    "where codigo = %1").arg(s.GetCodigo())),
              QStringLiteral("REPOSICAO DA VITRINE:0010:A:P"));
}

// With both company settings on, a routine request goes to the quotation
// and is approved; a new item never.
TEST_F(TfrmCadSolicitacoesComprasTest, AutomaticQuotationAndApprovalSkipNewItems) {
    Parametro(QStringLiteral("enviar_solic_cmp_auto_cotacao = 'T', aprovar_solicit_compra_auto = 'T'"));
    Executar(QStringLiteral("insert into produtos_unidades (id, acodproduto, unidade) values (1, '0010', 'UN')"));
    struct {
        int Tipo;  // combo index
        const char* Aprov;
        int Itens;
    } const casos[] = {{0, "A", 1}, {2, "P", 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Tipo);
        Executar(QStringLiteral("delete from cotacao"));
        Abrir();
        Tela->actDataSetInsert->Execute();
        Tela->cboTipo->setCurrentIndex(c.Tipo);
        Tela->AplicarRegrasTipo();
        TSolicitacoesCompras& s = Tela->Solicitacoes();
        s.SetDescricao(QStringLiteral("REPOSICAO DA VITRINE"));
        if (c.Tipo == 2)
            s.SetDescricaoProduto(QStringLiteral("ITEM NOVO"));
        else
            s.SetCodigoProduto(QStringLiteral("0010"));
        s.SetQtde(5);
        s.SetDhNecessidade(Now() + 2);
        s.SetDhLimite(Now() + 5);
        Tela->actDataSetPost->Execute();
        const int codigo = s.GetCodigo();
        EXPECT_EQ(Valor(QStringLiteral("select status_aprov from solicitacoes_compras where codigo = %1").arg(codigo)),
                  QString::fromLatin1(c.Aprov))
            << qPrintable(Caixas.Ultima().Texto);
        EXPECT_EQ(Valor(QStringLiteral("select count(*) from cotacao_itens")).toInt(), c.Itens);
    }
}

// Refusing with a blank reason asks; Yes stores the stand-in reason, No
// changes nothing. A request being edited registers no event.
TEST_F(TfrmCadSolicitacoesComprasTest, BlankReasonAsksAndEditingRefusesEvents) {
    const int id = NovaSolicitacao(QStringLiteral("A"), QStringLiteral("P"));
    Abrir();
    Carregar(id);
    Caixas.Responder(IDNO);
    EXPECT_EQ(Erro([&] { Evento(2, QStringLiteral("  ")); }),
              QStringLiteral("Informe o motivo da recusa e tente novamente"));
    EXPECT_EQ(Situacao(id), QStringLiteral("A:P"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from solicitacoes_compras_eventos")), QStringLiteral("0"));
    Caixas.Responder(IDYES);
    Evento(2, QString());
    EXPECT_EQ(Valor(QStringLiteral("select status || status_aprov from solicitacoes_compras where id = %1").arg(id)),
              QStringLiteral("CR"));
    EXPECT_TRUE(Valor(QStringLiteral("select list(observacoes) from solicitacoes_compras_hist"))
                    .contains(QString::fromUtf8("Motivo não informado pelo usuário")));
    EXPECT_EQ(Valor(QStringLiteral("select observacoes from log_sys where tipo = '08'")),
              QString::fromUtf8("Usuário 090-GERENTE com permissão para recusar a solicitação de compra Nº = %1.")
                  .arg(id, 6, 10, QLatin1Char('0')));
    EXPECT_EQ(Tela->cboStatus->palette().color(QPalette::Base), QColor(244, 96, 96));

    Tela->Solicitacoes().GetDataSet().Edit();
    EXPECT_EQ(Erro([&] { Evento(4, QStringLiteral("APROVADA")); }),
              QString::fromUtf8("Erro: Não é possível registrar eventos em uma solicitação em edição ou inclusão. "
                                "Salve ou cancele e tente novamente"));
}

// 2 097 152 bytes go in, one more is refused with its box; an attachment
// opens from the private folder under a safe name, and a program never.
TEST_F(TfrmCadSolicitacoesComprasTest, AttachmentSizeLimitAndOnlyDocumentsReachTheDesktop) {
    const int id = NovaSolicitacao(QStringLiteral("A"), QStringLiteral("P"));
    QdTeste::TPastaTemporaria pasta;
    const QString limite = pasta.Arquivo(QStringLiteral("limite.pdf"));
    const QString grande = pasta.Arquivo(QStringLiteral("grande.pdf"));
    QdTeste::GravarArquivo(limite, QByteArray(2097152, 'a'));
    QdTeste::GravarArquivo(grande, QByteArray(2097153, 'a'));
    Abrir();
    Carregar(id);
    Tela->edtAnexo->SetText(grande);
    Tela->edtDescricaoAnexo->SetText(QStringLiteral("ORCAMENTO GRANDE"));
    Tela->InserirAnexo();
    EXPECT_EQ(Caixas.Ultima(), (QdTeste::TCaixa{QStringLiteral("O arquivo selecionado excede o limite de tamanho de 2 MB"),
                                                QStringLiteral("Anexar arquivos"), MB_OK | MB_ICONERROR}));
    EXPECT_EQ(Tela->edtAnexo->Text(), grande) << "the inputs are kept";
    Tela->edtAnexo->SetText(limite);
    Tela->edtDescricaoAnexo->SetText(QStringLiteral("ORCAMENTO"));
    Tela->InserirAnexo();
    EXPECT_EQ(Tela->edtAnexo->Text(), QString());
    Tela->Solicitacoes().GetDataSet().Post();
    Tela->actDataSetPost->Execute();
    EXPECT_EQ(Valor(QStringLiteral("select octet_length(conteudo) || nome_arquivo from solicitacoes_compras_anexos")),
              QStringLiteral("2097152limite.pdf"));

    QdTeste::TShellRoteirizado shell;
    TClientDataSet& anexos = Tela->Solicitacoes().Anexos();
    anexos.Edit();
    anexos.FieldByName(QStringLiteral("NOME_ARQUIVO")).SetAsString(QStringLiteral("../..\\orçamento final.pdf"));
    anexos.Post();
    const QString aberto = Tela->AbrirAnexo();
    ASSERT_EQ(shell.Abertos, QStringList{aberto});
    EXPECT_EQ(QFileInfo(aberto).fileName(), QString::fromUtf8("orçamento final.pdf"));
    EXPECT_FALSE(aberto.startsWith(QDir::currentPath()));
    EXPECT_EQ(QFileInfo(aberto).size(), 2097152);
    for (const char* nome : {"setup.exe", "script.sh", "atalho.desktop", "sem_extensao"}) {
        SCOPED_TRACE(nome);
        anexos.Edit();
        anexos.FieldByName(QStringLiteral("NOME_ARQUIVO")).SetAsString(QString::fromLatin1(nome));
        anexos.Post();
        EXPECT_TRUE(Erro([&] { Tela->AbrirAnexo(); }).contains(QString::fromUtf8("não será aberto")));
    }
    EXPECT_EQ(shell.Abertos.size(), 1);
}

TEST_F(TfrmCadSolicitacoesComprasTest, StatusBoxFollowsStatusAndApproval) {
    struct {
        const char* Status;
        const char* Aprov;
        QColor Fundo;
        bool Negrito;
    } const casos[] = {{"A", "A", QColor(70, 162, 230), false},
                       {"P", "A", QColor(255, 168, 81), true},
                       {"A", "P", QColor(192, 192, 192), false},
                       {"F", "P", QColor(131, 233, 133), false}};
    Abrir();
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Status) + c.Aprov);
        Carregar(NovaSolicitacao(QString::fromLatin1(c.Status), QString::fromLatin1(c.Aprov)));
        EXPECT_EQ(Tela->cboStatus->palette().color(QPalette::Base), c.Fundo);
        EXPECT_EQ(Tela->cboStatus->font().bold(), c.Negrito);
    }
    Tela->edtCodigo->SetText(QStringLiteral("999"));
    Tela->CarregarPorCodigo();
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Registro não encontrado"));
}

// A request brought to the screen shows the boxes of its type — a new item's
// product code locked, its description open, no group or brand, its unit
// among every unit of measure — without the typing rules of a new request:
// nothing is cleared and nothing enters edit.
TEST_F(TfrmCadSolicitacoesComprasTest, ALoadedRequestShowsTheBoxesOfItsTypeAndKeepsItsData) {
    const int nova = NovaSolicitacao(QStringLiteral("A"), QStringLiteral("P"), QString(), 2,
                                     {{QStringLiteral("tipo"), QStringLiteral("N")},
                                      {QStringLiteral("descricao_produto"), QStringLiteral("BANCADA SOB MEDIDA")},
                                      {QStringLiteral("unidade_produto"), QStringLiteral("CX")}});
    const int rotineira = NovaSolicitacao(QStringLiteral("A"), QStringLiteral("P"));
    Executar(QStringLiteral("insert into produtos_unidades (id, acodproduto, unidade) values (1, '0010', 'UN')"));
    Abrir();
    // A new item typed and dropped first leaves the boxes of its type behind.
    Tela->actDataSetInsert->Execute();
    Tela->cboTipo->setCurrentIndex(2);
    Tela->AplicarRegrasTipo();
    Tela->actDataSetCancel->Execute();
    EXPECT_FALSE(Tela->edtCodigoProduto->isReadOnly());
    struct {
        int Codigo;
        bool Nova;
        const char* Produto;
        const char* Descricao;
        const char* Unidade;
    } const casos[] = {{nova, true, "", "BANCADA SOB MEDIDA", "CX"},
                       {rotineira, false, "0010", "PRODUTO 0010", "UN"},
                       {nova, true, "", "BANCADA SOB MEDIDA", "CX"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        Carregar(c.Codigo);
        EXPECT_EQ(Tela->edtCodigoProduto->isReadOnly(), c.Nova);
        EXPECT_EQ(Tela->edtDescricaoProduto->isReadOnly(), !c.Nova);
        EXPECT_EQ(Tela->edtReferenciaProduto->focusPolicy() == Qt::NoFocus, !c.Nova);
        EXPECT_EQ(Tela->edtGrupo->isHidden(), c.Nova);
        TSolicitacoesCompras& s = Tela->Solicitacoes();
        EXPECT_EQ(s.GetDataSet().State(), dsBrowse);
        EXPECT_EQ(s.GetCodigoProduto().trimmed(), QLatin1String(c.Produto));
        EXPECT_EQ(s.GetDescricaoProduto(), QLatin1String(c.Descricao));
        EXPECT_EQ(Tela->cboUnidade->currentText(), QLatin1String(c.Unidade));
    }
    // The history's and the attachments' user under one band.
    for (TDBGrid* grade : {static_cast<TDBGrid*>(Tela->grdHist), static_cast<TDBGrid*>(Tela->grdAnexos)}) {
        SCOPED_TRACE(grade->objectName().toStdString());
        QStringList faixas;
        for (const TDBGrid::TTrechoFaixa& t : grade->TrechosFaixas()) faixas << t.Titulo;
        EXPECT_EQ(faixas.join(u'|'), QString::fromUtf8("|||Usuário"));
    }
}

// A product without unit rows is sold in its own unit: the registry shows and
// keeps that unit, whether the request is loaded or the product is typed.
TEST_F(TfrmCadSolicitacoesComprasTest, AProductWithoutUnitRowsShowsItsOwnUnit) {
    Executar(QStringLiteral("update produtos set aunidade = 'PC' where acodproduto = '0010'"));
    Executar(QStringLiteral("delete from produtos_unidades where acodproduto = '0010'"));
    const int codigo = NovaSolicitacao(QStringLiteral("A"), QStringLiteral("P"), QStringLiteral("0010"), 2,
                                       {{QStringLiteral("unidade_produto"), QStringLiteral("PC")}});
    Abrir();
    Carregar(codigo);
    EXPECT_EQ(Tela->cboUnidade->currentText(), QStringLiteral("PC"));
    Tela->actDataSetInsert->Execute();
    Tela->Solicitacoes().GetDataSet().FieldByName(QStringLiteral("codigo_produto")).SetAsString(QStringLiteral("0010"));
    EXPECT_EQ(Tela->Solicitacoes().GetUnidadeProduto(), QStringLiteral("PC"));
    EXPECT_EQ(Tela->cboUnidade->currentText(), QStringLiteral("PC"));
    FotografarWidget(*Tela, QStringLiteral("fmCadSolicitacoesCompras_unidade_propria"));
    Tela->actDataSetCancel->Execute();
}
