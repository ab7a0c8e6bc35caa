#include "../../qd_configuracoes_telas/tests/BancoCredenciais.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmMainFormController.h>
#include <fmConPagamentos.h>
#include <fmDlgPropPagamento.h>
#include <fmLanContasPagar.h>
#include <fmLanFaturasPagar.h>
#include <uTelasRegistradas.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_uTelasRegistradasPagar_impl {

// The hub with the screens registered as the start-up does, on the demo
// database, and GERENTE (90) holding every right.
class TTelasPagarTest : public TBancoCredenciais {
protected:
    TTelasPagarTest() {
        for (const char* p : {"CADPAGAMENTOS", "LANFATURASPAGA", "CONPAGAMENTOS", "CP_TODOS_FORN", "ALTERAR_CP",
                              "BAIXAPAGAMENTOS"})
            Executar(QStringLiteral("update or insert into cadprog (acodprograma, adescprograma) values (:p, :p) "
                                    "matching (acodprograma)"),
                     {{QStringLiteral("p"), QString::fromLatin1(p)}});
        NovoUsuario(90, QStringLiteral("GERENTE"));
        RegistrarTelas(Hub);
        Hub.AplicarPermissoes(Direitos("TTTTTT", 90));
    }
    template <class T>
    static T* Aberta(const char* Nome) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(Nome)) return dynamic_cast<T*>(w);
        return nullptr;
    }
    Currency SaldoDispafer() {
        return VarToCurr(Consultar(QStringLiteral("select saldo from contas where id = 19501")).value(0).value(0));
    }
    TMainFormController Hub;
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado Modal;  // an unexpected dialog fails the test instead of waiting
};

}  // namespace tst_uTelasRegistradasPagar_impl

using namespace tst_uTelasRegistradasPagar_impl;

// The payable entry opens from its action and saves a demo supplier's
// boleto, crediting the supplier's account with it and debiting the
// suppliers' ledger account the user types.
TEST_F(TTelasPagarTest, ThePayableEntryOpensAndSavesADemoSuppliersTitle) {
    const Currency antes = SaldoDispafer();
    ASSERT_EQ(antes, Currency(3430));
    ASSERT_TRUE(Hub.Acao(QStringLiteral("actAbrirLanContasPagar"))->Execute());
    std::unique_ptr<TfrmLanContasPagar> tela(Aberta<TfrmLanContasPagar>("frmLanContasPagar"));
    ASSERT_NE(tela, nullptr);
    TDataSet& d = tela->Dados();
    d.FieldByName(QStringLiteral("TIPO_DOC")).SetAsString(QStringLiteral("B"));
    d.FieldByName(QStringLiteral("DOCUMENTO")).SetAsString(QStringLiteral("BOL-9001"));
    d.FieldByName(QStringLiteral("FORNECEDOR_ID")).SetAsInteger(1);
    d.FieldByName(QStringLiteral("CATEGORIA_ID")).SetAsInteger(4);
    d.FieldByName(QStringLiteral("VALOR_NOMINAL")).SetAsCurrency(Currency(275.5));
    d.FieldByName(QStringLiteral("DATA_VENCTO")).SetAsDateTime(TDateTime(Date().Value() + 20));
    tela->edtCodDespRec->setFocus();
    QTest::keyClicks(tela->edtCodDespRec, QStringLiteral("2.1.01.001"));
    EXPECT_EQ(tela->edtNomeCredorDevedor->Text(), QStringLiteral("DISTRIBUIDORA PAULISTA DE FERRAGENS LTDA"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("BANCO")).AsString(), QStringLiteral("001"));
    EXPECT_EQ(tela->lblNomeBanco->text(), QStringLiteral("BANCO DO BRASIL"));
    FotografarWidget(*tela, QStringLiteral("demo_lancamento_contas_pagar"));
    tela->btnSalvarClick();
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << qPrintable(Caixas.Ultima().Texto);
    const auto linhas =
        Consultar(QStringLiteral("select cast(valor_nominal as varchar(20)), conta_id, status, conta_deb_id from "
                                 "contaspagar where documento = 'BOL-9001'"));
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(VarToStr(linhas[0][0]) + QStringLiteral("|") + VarToStr(linhas[0][1]) + QStringLiteral("|") +
                  VarToStr(linhas[0][2]) + QStringLiteral("|") + VarToStr(linhas[0][3]),
              QStringLiteral("275.50|19501|A|31105"));
    EXPECT_EQ(SaldoDispafer(), antes + Currency(275.5));
}

// The supplier invoices open from their action, load the demo invoice 101
// with its remainder, launch a title for it and save.
TEST_F(TTelasPagarTest, TheSupplierInvoicesOpenLoadAndSaveADemoInvoice) {
    ASSERT_TRUE(Hub.Acao(QStringLiteral("actAbrirLanFaturasCP"))->Execute());
    std::unique_ptr<TfrmLanFaturasPagar> tela(Aberta<TfrmLanFaturasPagar>("frmLanFaturasPagar"));
    ASSERT_NE(tela, nullptr);
    tela->edtNumeroFatura->SetText(QStringLiteral("101"));
    tela->edtNumeroFaturaExit();
    EXPECT_EQ(tela->edtNumeroFatura->Text(), QStringLiteral("000101"));
    // The two notes' goods and freight (1.980,00 + 39,60 and 1.320,00 + 26,40).
    EXPECT_EQ(tela->edtVrNotas->Text(), QStringLiteral("3.366,00"));
    EXPECT_EQ(tela->edtVrBoletos->Text(), QStringLiteral("2.430,00"));
    EXPECT_EQ(tela->edtResto->Text(), QStringLiteral("936,00"));
    tela->edtNumDocumento->SetText(QStringLiteral("BOL-9002"));
    tela->edtValorTitulo->SetAsFloat(936);
    tela->btnLancarTituloClick();
    EXPECT_EQ(tela->edtResto->Text(), QStringLiteral("0,00"));
    FotografarWidget(*tela, QStringLiteral("demo_lancamento_faturas_pagar"));
    Caixas.Responder(IDNO);  // "Deseja imprimir a Fatura?"
    tela->AtualizarAcoes();
    ASSERT_TRUE(tela->actDataSetPost->Execute());
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Deseja imprimir a Fatura?"));
    const auto itens =
        Consultar(QStringLiteral("select count(*) from faturas_items i inner join faturas f on "
                                 "(f.id = i.fatura_id) where f.documento = '000101' and f.tipofatura = 'P'"));
    EXPECT_EQ(itens[0][0].toInt(), 5);
}

// The payables console opens from its action; its filters as a table on the
// demo payables of every status; a double click reaches the payment dialog
// on the row's title.
TEST_F(TTelasPagarTest, ThePayablesConsoleFiltersTheDemoTitles) {
    // The demo's open payables fall due around the day it was made.
    HojeNoDiaDoBanco();
    ASSERT_TRUE(Hub.Acao(QStringLiteral("actAbrirConContasPagar"))->Execute());
    std::unique_ptr<TfrmConPagamentos> tela(Aberta<TfrmConPagamentos>("frmConPagamentos"));
    ASSERT_NE(tela, nullptr);
    tela->resize(1250, 680);
    struct {
        const char* Caso;
        std::function<void(TfrmConPagamentos&)> Filtro;
        // Documents, sorted (19303: the payable of the demo purchase the
        // viewers open; IMP-4251: the imported one without its rebate).
        const char* Esperado;
    } const casos[] = {
        {"no filter", [](TfrmConPagamentos&) {}, "19303,60445,60452,60459,60459,BOL-7781,BOL-7790,IMP-4251,NF-8812"},
        {"open", [](TfrmConPagamentos& T) { T.chkStatus->setChecked(true); },
         "19303,60445,60459,BOL-7781,IMP-4251,NF-8812"},
        {"open and settled",
         [](TfrmConPagamentos& T) {
             T.chkStatus->setChecked(true);
             T.cboStatus->setCurrentIndex(3);
         },
         "19303,60445,60452,60459,60459,BOL-7781,IMP-4251,NF-8812"},
        {"cancelled",
         [](TfrmConPagamentos& T) {
             T.chkStatus->setChecked(true);
             T.cboStatus->setCurrentIndex(2);
         },
         "BOL-7790"},
        {"supplier 3",
         [](TfrmConPagamentos& T) {
             T.chkCliente->setChecked(true);
             T.edtClienteID->SetText(QStringLiteral("3"));
         },
         "NF-8812"},
        {"high priority",
         [](TfrmConPagamentos& T) {
             T.chkPrioridade->setChecked(true);
             T.cboPrioridade->setCurrentIndex(0);
         },
         "60445,60452,60459,60459"},
        {"similar document BOL",
         [](TfrmConPagamentos& T) {
             T.chkDocumento->setChecked(true);
             T.edtDocAPesq->SetText(QStringLiteral("BOL"));
         },
         "BOL-7781,BOL-7790"},
        {"remarks FRETE",
         [](TfrmConPagamentos& T) {
             T.chkDocumento->setChecked(true);
             T.cboTipoDocumento->setCurrentIndex(TfrmConPagamentos::tdObservacao);
             T.edtDocAPesq->SetText(QStringLiteral("FRETE"));
         },
         "BOL-7781"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        for (QCheckBox* b : {tela->chkDataIni, tela->chkDataFin, tela->chkStatus, tela->chkCliente, tela->chkDocumento,
                             tela->chkPrioridade})
            b->setChecked(false);
        tela->cboTipoDocumento->setCurrentIndex(TfrmConPagamentos::tdDocumento);
        tela->cboStatus->setCurrentIndex(0);
        c.Filtro(*tela);
        tela->btnPesquisarClick();
        QStringList documentos;
        TDataSet& d = tela->ztQuery1;
        // The demo expenses' titles (the workshop, supplier 1451) are the
        // expense tests' own, the closed commission invoice's payable to
        // seller 1 ("001-202611") the commission tests'.
        for (d.First(); !d.Eof(); d.Next())
            if (d.FieldByName(QStringLiteral("AFANTASIA")).AsString() != QStringLiteral("GUANABARA") &&
                d.FieldByName(QStringLiteral("DOCUMENTO")).AsString() != QStringLiteral("001-202611"))
                documentos << d.FieldByName(QStringLiteral("DOCUMENTO")).AsString();
        documentos.sort();
        EXPECT_EQ(documentos.join(u','), QString::fromLatin1(c.Esperado));
    }
    tela->chkStatus->setChecked(false);
    tela->chkDocumento->setChecked(false);
    tela->btnPesquisarClick();
    ASSERT_TRUE(tela->ztQuery1.Locate(QStringLiteral("DOCUMENTO"), QStringLiteral("BOL-7781")));
    EXPECT_GT(tela->ztQuery1.FieldByName(QStringLiteral("DiasAtraso")).AsInteger(), 0);
    FotografarWidget(*tela, QStringLiteral("demo_consulta_pagamentos"));
    QString aberto;
    Modal.Esperar([&](TForm& F) {
        auto& d = dynamic_cast<TfrmDlgPropPagamento&>(F);
        aberto = d.Dados().FieldByName(QStringLiteral("DOCUMENTO")).AsString();
        FotografarWidget(d, QStringLiteral("demo_consulta_pagamentos_titulo"));
        return int(mrCancel);
    });
    tela->dbgResultadosDblClick();
    EXPECT_EQ(aberto, QStringLiteral("BOL-7781"));
}
