// The credit management dialog's search of customers, its period controls,
// its ordering and its movement print, on the screens' fixture: customer 10
// holds movements 41 (09/12, given by hand) and 42 (10/12, return 123).
#include "BancoCreditosTelas.h"

#include <CustomEdit.h>
#include <DBGrids.h>
#include <DateUtils.h>
#include <Math.h>
#include <QdFotos.h>
#include <QuickRpt.h>
#include <fmDlgManCredito.h>
#include <fmDlgPesquisaCliente.h>
#include <frPeriodo.h>
#include <uAppCore.h>
#include <uComprovantesDevolucao.h>
#include <ztButton.h>

#include <QComboBox>
#include <QAction>
#include <QDateEdit>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_fmDlgManCredito_impl {

class ManCreditoTeste : public TBancoCreditosTelas {
protected:
    // The customer search lists plain customers that are active.
    ManCreditoTeste() { Executar(QStringLiteral("update cliente set tipo_cadastro = 'N', linativo = 'F'")); }
    // The customer search answers with customer Codigo.
    void EscolherCliente(int Codigo) {
        FModal.Esperar([Codigo](TForm& Form) {
            auto& f = dynamic_cast<TfrmDlgPesquisaCliente&>(Form);
            f.cboCampo->setCurrentIndex(TfrmDlgPesquisaCliente::CampoPorCodigo);
            f.edtWhat->SetText(QString::number(Codigo).rightJustified(3, u'0'));
            f.btnPesquisar->Click();
            if (!f.Query1.Active() || !f.Query1.Locate(QStringLiteral("ACODCLIENTE"), Codigo)) {
                ADD_FAILURE() << "customer " << Codigo << " not listed; active " << f.Query1.Active();
                return int(mrCancel);
            }
            f.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
            return int(f.ModalResult());
        });
    }
    static QStringList Ids(const TfrmDlgManCredito& F) {
        QStringList ids;
        for (const TMovimentoCredito& m : F.Movimentos()) ids << QString::number(m.Id);
        return ids;
    }
    QdTeste::TModalRoteirizado FModal;
};

}  // namespace tst_fmDlgManCredito_impl

using namespace tst_fmDlgManCredito_impl;

// F3 anywhere in the dialog opens the customer search and loads the chosen
// holder as if its CPF had been typed; a customer without a CPF/CNPJ clears
// the dialog with its message.
TEST_F(ManCreditoTeste, CustomerSearchLoadsTheHolder) {
    Executar(QStringLiteral("insert into cliente (acodcliente, acodempresa, anome, atipo, tipo_cadastro, linativo) "
                            "values (13, '1', 'CLIENTE SEM DOCUMENTO', 'F', 'N', 'F')"));
    auto* f = Abrir<TfrmDlgManCredito>();
    EscolherCliente(10);
    f->cboOperacao->setFocus();
    QTest::keyClick(f->cboOperacao, Qt::Key_F3);
    ASSERT_EQ(FModal.Executados(), 1);
    EXPECT_EQ(f->CpfCnpjAtual(), QStringLiteral("52998224725"));
    EXPECT_EQ(f->edtCpfCnpj->text(), QStringLiteral("529.982.247-25"));
    EXPECT_EQ(f->edtNome->text(), QStringLiteral("MARIA DA SILVA"));
    EXPECT_EQ(f->edtSaldo->text(), QStringLiteral("300,00"));

    EscolherCliente(13);
    try {
        f->PesquisarCliente();
        ADD_FAILURE() << "accepted a customer without CPF/CNPJ";
    } catch (const uAppCore::EValidationError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("CPF/CNPJ do cliente não informado"));
    }
    EXPECT_TRUE(f->CpfCnpjAtual().isEmpty());
    EXPECT_TRUE(f->edtNome->text().isEmpty());
}

// "<" and ">" move to the whole month before or after the start date's,
// leap years included; a date moved or typed leaves the period list on no
// item and the search uses those dates.
TEST_F(ManCreditoTeste, MonthButtonsAndTypedDatesMakeThePeriod) {
    auto* f = Abrir<TfrmDlgManCredito>();
    f->cboPeriodo->setCurrentIndex(1);
    ASSERT_TRUE(f->btnMesAnterior->isEnabled());
    const struct {
        QDate Inicio;
        int Meses;
        QDate EsperadoIni, EsperadoFim;
    } casos[] = {
        {QDate(2026, 3, 15), -1, QDate(2026, 2, 1), QDate(2026, 2, 28)},
        {QDate(2024, 3, 15), -1, QDate(2024, 2, 1), QDate(2024, 2, 29)},
        {QDate(2026, 12, 31), 1, QDate(2027, 1, 1), QDate(2027, 1, 31)},
        {QDate(2026, 1, 31), 1, QDate(2026, 2, 1), QDate(2026, 2, 28)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Inicio.toString(Qt::ISODate).toStdString());
        f->edtDataIni->setDate(c.Inicio);
        (c.Meses < 0 ? f->btnMesAnterior : f->btnProxMes)->Click();
        EXPECT_EQ(f->edtDataIni->date(), c.EsperadoIni);
        EXPECT_EQ(f->edtDataFin->date(), c.EsperadoFim);
        EXPECT_EQ(f->cboPeriodo->currentIndex(), -1);
    }
    f->edtCpfCnpj->SetText(QStringLiteral("52998224725"));
    f->CarregarTitular();
    f->edtDataIni->setDate(QDate(2026, 12, 10));
    f->edtDataFin->setDate(QDate(2026, 12, 10));
    f->Pesquisar();
    EXPECT_EQ(Ids(*f), QStringList{QStringLiteral("42")});
    f->cboPeriodo->setCurrentIndex(0);
    EXPECT_FALSE(f->edtDataIni->isEnabled());
    EXPECT_FALSE(f->btnCalendarioIni->isEnabled());
    f->Pesquisar();
    EXPECT_EQ(Ids(*f), (QStringList{QStringLiteral("42"), QStringLiteral("41")}));
}

// The calendar: a range chosen from the first "..." gives both dates, one
// day from the first only the start, one day from the second only the end.
TEST_F(ManCreditoTeste, CalendarSetsTheDates) {
    auto* f = Abrir<TfrmDlgManCredito>();
    f->cboPeriodo->setCurrentIndex(1);
    const auto escolher = [this](QDate Ini, QDate Fim) {
        FModal.Esperar([Ini, Fim](TForm& Form) {
            auto* c = Form.findChild<TCalendarioPeriodo*>(QStringLiteral("MonthCalendar1"));
            if (!c) return int(mrCancel);
            c->SetSelecao(Ini, Fim);
            return int(mrOk);
        });
    };
    f->edtDataIni->setDate(QDate(2026, 1, 1));
    f->edtDataFin->setDate(QDate(2026, 1, 31));
    escolher(QDate(2026, 12, 3), QDate(2026, 12, 9));
    f->btnCalendarioIni->Click();
    EXPECT_EQ(f->edtDataIni->date(), QDate(2026, 12, 3));
    EXPECT_EQ(f->edtDataFin->date(), QDate(2026, 12, 9));
    escolher(QDate(2026, 12, 5), QDate(2026, 12, 5));
    f->btnCalendarioIni->Click();
    EXPECT_EQ(f->edtDataIni->date(), QDate(2026, 12, 5));
    EXPECT_EQ(f->edtDataFin->date(), QDate(2026, 12, 9));
    escolher(QDate(2026, 12, 20), QDate(2026, 12, 20));
    f->btnCalendarioFin->Click();
    EXPECT_EQ(f->edtDataIni->date(), QDate(2026, 12, 5));
    EXPECT_EQ(f->edtDataFin->date(), QDate(2026, 12, 20));
    EXPECT_EQ(FModal.Executados(), 3);
}

// "Ordernar por..." re-sorts the rows already loaded, the grid with them.
TEST_F(ManCreditoTeste, OrderingResortsTheLoadedRows) {
    auto* f = Abrir<TfrmDlgManCredito>();
    f->edtCpfCnpj->SetText(QStringLiteral("52998224725"));
    f->CarregarTitular();
    f->Pesquisar();
    EXPECT_EQ(f->cboOrdenar->currentText(), QStringLiteral("Mais recente"));
    EXPECT_EQ(Ids(*f), (QStringList{QStringLiteral("42"), QStringLiteral("41")}));
    f->cboOrdenar->setCurrentIndex(0);
    EXPECT_EQ(Ids(*f), (QStringList{QStringLiteral("41"), QStringLiteral("42")}));
    f->cdsMovimentos.First();
    EXPECT_EQ(f->cdsMovimentos.FieldByName(QStringLiteral("DH_LANC")).AsString(), QStringLiteral("09/12/2026 10:00:00"));
    FotografarWidget(*f, QStringLiteral("fmDlgManCredito_antigos"));
}

// Each view sums its entries and exits under "Entrada" and "Saída", as summed
// here from the holder's movements of the company (the other company's stay
// out); the columns stand under their bands, each counterpart in its own.
TEST_F(ManCreditoTeste, EntriesAndExitsAreSummedUnderTheirColumns) {
    Executar(QStringLiteral("insert into creditos_lanc (id, credito_id, cod_op, acodempresa, dh_lanc, valor, "
                            "vr_ressarcivel) values (43, 5, '02', '1', '2026-12-11 09:00', -40.25, 0)"));
    // A use paid on an NFC-e of a DAV with a cash session's receipt, an
    // advance, and a movement of the other company.
    Executar(QStringLiteral("insert into notas (id, tipo, documento, modelo) values (801, 'S', 5501, '65')"));
    Executar(QStringLiteral("insert into pedidos (id, numero, tipo) values (802, 77, 'V')"));
    Executar(QStringLiteral("insert into caixa_sessao_rec (id, numero) values (803, 12)"));
    Executar(QStringLiteral("insert into adiantamentos (id, numero) values (804, 9)"));
    Executar(QStringLiteral("insert into creditos_lanc (id, credito_id, cod_op, acodempresa, dh_lanc, valor, "
                            "vr_ressarcivel, nota_id, pedido_id, recebimento_id) values (44, 5, '10', '1', "
                            "'2026-12-11 10:00', -30, 0, 801, 802, 803)"));
    Executar(QStringLiteral("insert into creditos_lanc (id, credito_id, cod_op, acodempresa, dh_lanc, valor, "
                            "vr_ressarcivel, adiantamento_id) values (45, 5, '20', '1', '2026-12-11 11:00', 25, 0, "
                            "804)"));
    Executar(QStringLiteral("insert into creditos_lanc (id, credito_id, cod_op, acodempresa, dh_lanc, valor, "
                            "vr_ressarcivel) values (46, 5, '01', '2', '2026-12-11 12:00', 999, 0)"));
    auto* f = Abrir<TfrmDlgManCredito>();
    f->resize(1300, 700);
    f->edtCpfCnpj->SetText(QStringLiteral("52998224725"));
    f->CarregarTitular();
    f->Pesquisar();
    ASSERT_EQ(f->cdsMovimentos.RecordCount(), 5);
    const auto linha = [&](int Id) {
        QStringList cels;
        if (!f->cdsMovimentos.Locate(QStringLiteral("ID"), Id)) return cels;
        for (const char* c : {"NUMERO_DEV", "NUMERO_REC", "NUMERO_ADIANT", "NUMERO_RES", "NUMERO_LANC_EST",
                              "NUMERO_DOC_FISCAL", "MODELO_DOC_FISCAL", "NUMERO_PED", "TIPO_PED"})
            cels << f->cdsMovimentos.FieldByName(QLatin1String(c)).AsString();
        return cels;
    };
    EXPECT_EQ(linha(44).join(u'|'), QStringLiteral("|000012||||5501|NFCE|00000000077|DAV"));
    EXPECT_EQ(linha(45).join(u'|'), QStringLiteral("||000009||||||"));
    EXPECT_EQ(linha(42).join(u'|'), QStringLiteral("000123||||||||"));
    TColumns& cols = f->grdMovimentos->Columns();
    const auto rodape = [&](const char* Campo) {
        return f->grdMovimentos->TextoRodape(cols[cols.IndexOf(QLatin1String(Campo))]);
    };
    const auto soma = [&](const char* Condicao) {
        const double v = Consultar(QStringLiteral("select cast(coalesce(sum(abs(valor)), 0) as double precision) "
                                                  "from creditos_lanc where credito_id = 5 and acodempresa = '1' "
                                                  "and ") +
                                   QLatin1String(Condicao))[0][0]
                             .toDouble();
        return FormatFloat(QStringLiteral("###,###,##0.00"), v);
    };
    const struct {
        TztButton* Botao;
        const char* Entradas;
        const char* Saidas;
    } vistas[] = {{f->btnTodas, "valor > 0", "valor < 0"},
                  {f->btnEntradas, "valor > 0", "1 = 0"},
                  {f->btnSaidas, "1 = 0", "valor < 0"}};
    for (const auto& v : vistas) {
        SCOPED_TRACE(v.Botao->objectName().toStdString());
        v.Botao->Click();
        EXPECT_EQ(rodape("VR_ENTRADA"), soma(v.Entradas));
        EXPECT_EQ(rodape("VR_SAIDA"), soma(v.Saidas));
    }
    f->btnTodas->Click();
    EXPECT_EQ(rodape("VR_SAIDA"), QStringLiteral("70,25"));
    QStringList faixas;
    for (const TDBGrid::TTrechoFaixa& t : f->grdMovimentos->TrechosFaixas()) faixas << t.Titulo;
    EXPECT_EQ(faixas.join(u'|'), QString::fromUtf8("||Contra-Partida|Dóc. Fiscal|Pedido|Movimentação"));
    QStringList titulos;
    for (int i = 0; i < cols.Count(); ++i) titulos << cols[i].Title().Caption();
    EXPECT_EQ(titulos.join(u'|'), QString::fromUtf8("Data/Hora|Operação|Devolução|Recebimento|Adiantamento|"
                                                    "Ressarcimento|Estorno|Número|Modelo|Nº Pedido|Tipo|Entrada|"
                                                    "Saída"));
    FotografarWidget(*f, QStringLiteral("fmDlgManCredito_totais"));
}

// "Imprimir movimentação": refused without the print right on the movement
// report; with it, the report of the loaded holder over the dialog's dates.
TEST_F(ManCreditoTeste, PrintsTheMovementReportOfTheHolder) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "no pdftotext";
    QdTeste::TPastaTemporaria pasta;
    QStringList textos;
    QRSetPreviewInterface([&pasta, &textos](TQuickRep& R, bool) {
        const QString pdf = pasta.Arquivo(QStringLiteral("m.pdf"));
        R.ExportToPdf(pdf);
        textos << QdTeste::TextoDoPdf(pdf);
    });
    const auto imprimir = [this](const char* Pode) {
        Executar(QStringLiteral("update or insert into tabperm (acodusuario, acodprograma, lacessar, lconsultar, "
                                "limprimir) values (8, 'REL_CREDITOS', 'T', 'T', :m)"),
                 {{QStringLiteral("m"), QLatin1String(Pode)}});
        Logar(8);
    };
    imprimir("F");
    auto* f = Abrir<TfrmDlgManCredito>();
    f->edtCpfCnpj->SetText(QStringLiteral("52998224725"));
    f->CarregarTitular();
    f->edtDataIni->setDate(QDate(2026, 12, 10));
    f->edtDataFin->setDate(QDate(2026, 12, 31));
    f->Pesquisar();
    EXPECT_THROW(f->ImprimirMovimentacao(), uAppCore::EValidationError);
    EXPECT_TRUE(textos.isEmpty());
    imprimir("T");
    f->ImprimirMovimentacao();
    QRSetPreviewInterface(nullptr);
    ASSERT_EQ(textos.size(), 1);
    EXPECT_TRUE(textos[0].contains(QStringLiteral("Período de 10/12/2026 a 31/12/2026"))) << qPrintable(textos[0]);
    EXPECT_TRUE(textos[0].contains(QStringLiteral("000010 MARIA DA SILVA"))) << qPrintable(textos[0]);
    EXPECT_TRUE(textos[0].contains(QStringLiteral("0000042"))) << qPrintable(textos[0]);
    EXPECT_FALSE(textos[0].contains(QStringLiteral("0000041"))) << qPrintable(textos[0]);
}

// The credit voucher of the list's pop-up menu: "PDF" only when the list has
// rows, none refused with its message, two rows selected refused with a box
// and nothing written.
TEST_F(ManCreditoTeste, VoucherPrintTakesOneRowOfTheList) {
    auto* f = Abrir<TfrmDlgManCredito>();
    EXPECT_FALSE(f->actCreditoPdf->isEnabled());
    try {
        f->ImprimirComprovante(false, false);
        ADD_FAILURE() << "printed from an empty list";
    } catch (const uAppCore::EValidationError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erro: Nenhum registro encontrado"));
    }
    f->edtCpfCnpj->SetText(QStringLiteral("52998224725"));
    f->CarregarTitular();
    f->Pesquisar();
    ASSERT_EQ(f->cdsMovimentos.RecordCount(), 2);
    EXPECT_TRUE(f->actCreditoPdf->isEnabled());

    f->grdMovimentos->selectAll();
    Caixas.Limpar();
    f->actCreditoPdf->trigger();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Selecione apenas um registro e tente novamente!"));
    for (int id : {41, 42}) EXPECT_FALSE(QFileInfo::exists(ArquivoComprovante(QStringLiteral("devolucao"), id))) << id;
    FotografarWidget(*f, QStringLiteral("fmDlgManCredito_duas_linhas"));

    // Emptied by the "Saídas" view (no exits), the list takes no PDF again.
    f->btnSaidas->Click();
    EXPECT_EQ(f->cdsMovimentos.RecordCount(), 0);
    EXPECT_FALSE(f->actCreditoPdf->isEnabled());
}

// While "Ordernar por..." has the focus, Enter searches.
TEST_F(ManCreditoTeste, EnterInTheOrderComboSearches) {
    auto* f = Abrir<TfrmDlgManCredito>();
    f->edtCpfCnpj->SetText(QStringLiteral("52998224725"));
    f->CarregarTitular();
    ASSERT_TRUE(f->Movimentos().isEmpty());
    f->cboOrdenar->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(f->btnPesquisar->Default());
    QTest::keyClick(f->cboOrdenar, Qt::Key_Return);
    EXPECT_EQ(Ids(*f), (QStringList{QStringLiteral("42"), QStringLiteral("41")}));
    f->edtValor->setFocus();
    QCoreApplication::processEvents();
    EXPECT_FALSE(f->btnPesquisar->Default());
}
