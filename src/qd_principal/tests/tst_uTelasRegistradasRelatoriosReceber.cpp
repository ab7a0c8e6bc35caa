/*
 * Drives the receivables dialogs end to end on the demo database and checks what they leave
 * behind: raw print jobs, PDF text and changed rows. The fixture prepares the rights, a hub of its
 * own and the current company. A test then queues a script for the modal dialog and runs the
 * action or opener that shows it, so the script has to be queued first. Report tests compare the
 * text produced, while the last test works through dialogs that write to the database and compares
 * the rows before and after.
 */
#include "../../qd_configuracoes_telas/tests/BancoCredenciais.h"

#include <Cp1252.h>
#include <CustomEdit.h>
#include <QdFotos.h>
#include <QdTesting.h>
#include <QuickRpt.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfigEmpresa.h>
#include <dmEmpresas.h>
#include <dmMainFormController.h>
#include <fmDlgGerarRemessaCobranca.h>
#include <fmDlgParamReNegociacaoTitulos.h>
#include <fmDlgParamRelCRCobranca.h>
#include <fmDlgParamRelCRLocalidade.h>
#include <fmDlgParamRelCRVendedor.h>
#include <fmDlgPropRecbtoEletr.h>
#include <frPeriodo.h>
#include <repGenHeader.h>
#include <uAppCore.h>
#include <uImpressoraRaw.h>
#include <uTelasRegistradas.h>
#include <ztButton.h>
#include <ztDBEdits.h>

#include <QComboBox>
#include <QRegularExpression>
#include <QDir>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace tst_uTelasRegistradasRelatoriosReceber_impl {

// The hub with the screens registered as the start-up does, on the demo
// database (today 13/12/2026), GERENTE (90) holding every right and the demo
// company current.
class TTelasRelatoriosReceberTest : public TBancoCredenciais {
protected:
    // The program codes go in before the rights are applied to the hub. Because the statement is
    // an update-or-insert matched on acodprograma, a code already in the table is updated and not
    // duplicated.
    TTelasRelatoriosReceberTest() {
        // The remittance asks the receivables console's right.
        for (const char* p : {"REL_REC_POR_VDR", "REL_REC_LOCAL", "REL_REC_COBRANC", "CONRECEBIMENTOS"})
            Executar(QStringLiteral("update or insert into cadprog (acodprograma, adescprograma) values (:p, :p) "
                                    "matching (acodprograma)"),
                     {{QStringLiteral("p"), QString::fromLatin1(p)}});
        NovoUsuario(90, QStringLiteral("GERENTE"));
        RegistrarTelas(Hub);
        Hub.AplicarPermissoes(Direitos("TTTTTT", 90));
        FEmpresas = std::make_unique<TEmpresas>();
        FEmpresas->FindByKey(QStringLiteral("1"));
        // EmpresaAtual only borrows the object; FEmpresas keeps ownership, so the pointer is valid
        // no longer than this fixture.
        EmpresaAtual = FEmpresas.get();
    }
    // The body runs before the members are destroyed. The preview handler writes through Pasta and
    // EmpresaAtual points at what FEmpresas owns, so both are dropped before those members go.
    ~TTelasRelatoriosReceberTest() override {
        QRSetPreviewInterface(nullptr);
        EmpresaAtual = nullptr;
    }
    // The report a dialog previews, as PDF text.
    QString TextoDaPrevia(const std::function<void()>& Acao) {
        QString texto;
        // The handler fills texto while Acao runs, so the preview has to happen inside that call.
        // Without a preview the result is an empty string and the callers' contains checks fail;
        // with several, the text of the last one is kept.
        QRSetPreviewInterface([&](TQuickRep& Relatorio, bool) {
            const QString pdf = Pasta.Arquivo(QStringLiteral("previa.pdf"));
            Relatorio.ExportToPdf(pdf);
            texto = QdTeste::TextoDoPdf(pdf);
        });
        Acao();
        return texto;
    }
    // The month reaches to both sides of the demo's today, so title 15600, printed with 05/12/26,
    // falls inside it.
    static void Dezembro(TfmePeriodo* Periodo) {
        Periodo->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 12, 1)));
        Periodo->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 12, 31)));
    }

    TMainFormController Hub;
    QdTeste::TModalRoteirizado Modal;
    QdTeste::TPastaTemporaria Pasta;
    std::unique_ptr<TEmpresas> FEmpresas;
};

}  // namespace tst_uTelasRegistradasRelatoriosReceber_impl

using namespace tst_uTelasRegistradasRelatoriosReceber_impl;

// "Contas a Receber por Vendedor" opens from its action and prints the demo
// sale of seller 1 raw on the report printer.
TEST_F(TTelasRelatoriosReceberTest, TheSellerReportOpensFromItsActionAndPrintsTheDemoSale) {
    // The capture has to exist before the action runs, because the job is printed while Execute is
    // still in progress.
    TCapturaImpressao impressao;
    Modal.Esperar([](TForm& F) {
        auto& d = dynamic_cast<TfrmDlgParamRelCRVendedor&>(F);
        Dezembro(d.fmePeriodo1);
        d.radImprimir->click();
        d.findChild<TztButton*>(QStringLiteral("btnOk"))->click();
        // The report has already been printed by the click, so the cancel result only ends the
        // modal screen.
        return int(mrCancel);
    });
    ASSERT_TRUE(Hub.Acao(QStringLiteral("actRelContasReceberPorVendedor"))->Execute());
    ASSERT_EQ(impressao.Jobs().size(), 1);
    // The job holds raw printer bytes in code page 1252, which must be decoded before they can be
    // compared with Unicode text.
    const QString texto = Cp1252::Decode(impressao.Jobs()[0].Data);
    EXPECT_TRUE(texto.contains(QStringLiteral("| VENDEDOR: 1 - CARLOS ALBERTO DE SOUZA"))) << qPrintable(texto);
    // The first amount is matched by its shape only, so 259,90 would do, and runs of spaces may
    // vary. The title number, the 0,00 column, the date and the customer are fixed.
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral(
        "\\| \\| 15600 +\\| +\\d+,\\d\\d \\| +0,00 \\| 05/12/26 \\| -------- \\| 00002-MARIA APARECIDA DOS SANTOS"))))
        << qPrintable(texto);
}

// "Contas a Receber por Localidade" from its action and "Para Cobrança", on
// the demo's open titles, to PDF.
TEST_F(TTelasRelatoriosReceberTest, TheLocalityAndCollectionReportsOpenFromTheirActions) {
    QString localidade;
    Modal.Esperar([&](TForm& F) {
        auto& d = dynamic_cast<TfrmDlgParamRelCRLocalidade&>(F);
        Dezembro(d.fmePeriodo1);
        FotografarWidget(d, QStringLiteral("demo_relatorio_cr_localidade"));
        // The click happens inside TextoDaPrevia so that the preview handler is in place when the
        // report comes. The text goes to a variable outside the script because the checks run
        // after the dialog has closed.
        localidade = TextoDaPrevia([&] { d.findChild<TztButton*>(QStringLiteral("btnOk"))->click(); });
        return int(mrCancel);
    });
    ASSERT_TRUE(Hub.Acao(QStringLiteral("actRelContasReceberPorLocalidade"))->Execute());
    for (const char* t : {"CONTAS A RECEBER EM ABERTO POR LOCALIDADE", "CAMPINAS-SP", "CAMBUÍ", "MARIA APARECIDA DOS SANTOS",
                          "15600", "TOTAL GERAL:"})
        EXPECT_TRUE(localidade.contains(QString::fromUtf8(t))) << t << "\n" << qPrintable(localidade);

    QString cobranca;
    Modal.Esperar([&](TForm& F) {
        auto& d = dynamic_cast<TfrmDlgParamRelCRCobranca&>(F);
        Dezembro(d.fmePeriodo1);
        d.edtCodVendedor->SetText(QStringLiteral("1"));
        cobranca = TextoDaPrevia([&] { d.findChild<TztButton*>(QStringLiteral("btnOk"))->click(); });
        return int(mrCancel);
    });
    // Its action is a hidden one of the menu: the dialog's own opener.
    TfrmDlgParamRelCRCobranca::Executar();
    for (const char* t : {"CONTAS A RECEBER PARA COBRANÇA", "MARIA APARECIDA DOS SANTOS", "PARAFUSO SEXTAVADO 1/4",
                          "TINTA ACRILICA BRANCA 18L", "1001", "Vr. A Receber:"})
        EXPECT_TRUE(cobranca.contains(QString::fromUtf8(t))) << t << "\n" << qPrintable(cobranca);
}

// What the console launches, on demo rows: the remittance of the two demo
// boletos (their own numbers whole, marked sent, the batch after 12), the
// receipt of the card title, and the renegotiation of customer 2's open
// titles on the demo account.
TEST_F(TTelasRelatoriosReceberTest, TheConsolesDialogsWorkOnTheDemoRows) {
    // The remittance file goes to the fixture's temporary folder instead of the directory stored
    // for agent 1.
    Executar(QStringLiteral("update agentes_cobranca set local_arq_remessa = :p where id = 1"),
             {{QStringLiteral("p"), Pasta.Caminho()}});
    TFormPtr<TfrmDlgGerarRemessaCobranca> remessa(TForm::Create<TfrmDlgGerarRemessaCobranca>());
    EXPECT_EQ(remessa->edtNumLote->Text(), QStringLiteral("0013"));
    // The columns are read by position below, so their order must stay in step with the indexes:
    // l[0] is the id and l[6] is nosso_numero.
    for (const auto& l : Consultar(QStringLiteral(
             "select cr.id, cr.documento, cr.desdobramento, cr.valor_nominal, cr.data_emissao, cr.data_vencto, "
             "cr.nosso_numero, c.anome, c.aendereco, c.abairro, c.acidade, c.auf, c.acep, c.acpf from contasreceber cr "
             "join cliente c on (c.acodcliente = cr.cliente_id) where cr.tipo_doc = 'B' and cr.documento = '18002' "
             "order by cr.id"))) {
        auto b = std::make_shared<TBundle>();
        b->SetInteger(QStringLiteral("id"), l[0].toInt());
        b->SetString(QStringLiteral("especie"), QStringLiteral("DM"));
        b->SetString(QStringLiteral("documento"), l[1].toString());
        b->SetString(QStringLiteral("desdobramento"), l[2].toString());
        b->SetVariant(QStringLiteral("vr_nominal"), l[3]);
        b->SetVariant(QStringLiteral("dt_emissao"), l[4]);
        b->SetVariant(QStringLiteral("dt_vencto"), l[5]);
        b->SetVariant(QStringLiteral("nosso_numero"), l[6]);
        // This code is a constant, not read from the row, so document 18002 has to belong to
        // customer 2.
        b->SetInteger(QStringLiteral("cliente.codigo"), 2);
        const char* chaves[] = {"cliente.nome", "cliente.endereco.logradouro", "cliente.endereco.bairro",
                                "cliente.endereco.cidade", "cliente.endereco.uf", "cliente.endereco.cep",
                                "cliente.cpf_cnpj"};
        // Customer columns start at l[7], in the order of chaves: i = 0 takes anome and i = 6
        // takes l[13], acpf.
        for (int i = 0; i < 7; ++i) b->SetString(QLatin1String(chaves[i]), l[7 + i].toString());
        b->SetString(QStringLiteral("cliente.tipo_pessoa"), QStringLiteral("F"));
        remessa->AdicionarTituloRemessa(*b);
    }
    ASSERT_EQ(remessa->Titulos().size(), 2);
    const QString arquivo = remessa->btnOkClick();
    EXPECT_TRUE(QFileInfo::exists(arquivo));
    // Both rows must carry the batch just used and exactly the path that btnOkClick returned.
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from contasreceber where lote_remessa = 13 and arq_remessa = :a"),
                        {{QStringLiteral("a"), arquivo}})[0][0].toInt(),
              2);
    // The number shown moves on from 0013 once the file is made, ready for another batch.
    EXPECT_EQ(remessa->edtNumLote->Text(), QStringLiteral("0014"));

    TFormPtr<TfrmDlgPropRecbtoEletr> recibo(TForm::Create<TfrmDlgPropRecbtoEletr>());
    recibo->Abrir(15600);
    QStringList campos;
    // Gathers the text of the bound edits, so the checks don't depend on which edit shows a value.
    for (TDBEdit* e : recibo->Campos) campos << e->text().trimmed();
    EXPECT_TRUE(campos.contains(QStringLiteral("15600 - BALCÃO (PAX-A910-0042)"))) << qPrintable(campos.join(u'|'));
    EXPECT_TRUE(campos.contains(QStringLiteral("259,90")));
    FotografarWidget(*recibo, QStringLiteral("demo_propriedades_recebimento_eletronico"));

    TCriteriosTitulos maria;
    maria.Tabelas = QStringLiteral("contasreceber cr");
    // The conditions use the alias cr given in Tabelas, and :cliente takes its value from
    // Parametros.
    maria.Condicao(QStringLiteral("cr.cliente_id = :cliente"));
    maria.Condicao(QStringLiteral("cr.status = 'A'"));
    maria.Parametros.insert(QStringLiteral("cliente"), 2);
    // Counted before the renegotiation, which changes the status of these same titles.
    const int abertos =
        Consultar(QStringLiteral("select count(*) from contasreceber where cliente_id = 2 and status = 'A'"))[0][0].toInt();
    Modal.Esperar([&](TForm& F) {
        auto& d = dynamic_cast<TfrmDlgParamReNegociacaoTitulos&>(F);
        d.cboFrequencia->setCurrentIndex(frMensal);
        d.spnParcelas->setValue(2);
        d.edtDataVencto->SetAsDateTime(EncodeDate(2027, 1, 15));
        FotografarWidget(d, QStringLiteral("demo_renegociacao_titulos"));
        d.btnOkClick();
        // Here the dialog's own result is returned, not mrCancel, since Executar is expected to
        // report success.
        return d.ModalResult();
    });
    // Also read beforehand; the script queued above doesn't run until Executar opens the dialog.
    const Currency total = VarToCurr(Consultar(QStringLiteral("select sum(valor_nominal) from contasreceber where "
                                                              "cliente_id = 2 and status = 'A'"))[0][0]);
    EXPECT_TRUE(TfrmDlgParamReNegociacaoTitulos::Executar(maria, 2, total));
    // The two open titles left are the two instalments asked for, so none of the old ones may
    // still be open.
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from contasreceber where cliente_id = 2 and status = 'A'"))[0][0]
                  .toInt(),
              2);
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from contasreceber where cliente_id = 2 and status = 'C' and "
                                       "observacao starting with 'CANC REF. RE-NEGOCIACAO'"))[0][0]
                  .toInt(),
              abertos);
    // The instalments must add up to the old total to the cent: 100,01 in two parts could be 50,00
    // and 50,01, but not twice 50,00.
    EXPECT_EQ(VarToCurr(Consultar(QStringLiteral("select sum(valor_nominal) from contasreceber where cliente_id = 2 and "
                                                 "documento starting with 'RN'"))[0][0]),
              total);
}
