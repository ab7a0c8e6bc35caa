// The financial launches' query opens from its action on the demo database
// and finds what a plain query over November's ledger finds for company 1
// (the branch's sale is company 2's); the result-centre listing prints the
// demo chart's groups with November's balances.
#include "HubDemo.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <fmConLancFinanceiros.h>
#include <fmDlgLanTransferenciasFinanceiras.h>
#include <fmDlgParamRelPlanoContas.h>
#include <QuickRpt.h>
#include <Servicos.h>
#include <ztDBEdits.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QPointer>
#include <QTabWidget>
#include <QTableWidget>

#include <functional>

#include <gtest/gtest.h>

namespace tst_uTelasFinanceiroConsultas_impl {

class TTelasFinanceiroConsultasTest : public THubDemo {
protected:
    ~TTelasFinanceiroConsultasTest() override {
        QRSetPreviewInterface(nullptr);
        delete FTela.data();
    }
    TfrmConLancFinanceiros* Abrir() {
        EXPECT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirConLanFinanceiros"))->Execute());
        FTela = Aberta<TfrmConLancFinanceiros>("frmConLancFinanceiros");
        return FTela.data();
    }
    // "code:origin:destination:value" per row of the grid.
    static QString Grade(TfrmConLancFinanceiros& T) {
        QStringList l;
        TDataSet& d = T.cdsDados;
        for (d.First(); !d.Eof(); d.Next())
            l << QStringList{d.FieldByName(QStringLiteral("CODIGO")).AsString(),
                             d.FieldByName(QStringLiteral("CONTAORIGEM")).AsString(),
                             d.FieldByName(QStringLiteral("CONTADESTINO")).AsString(),
                             QString::number(d.FieldByName(QStringLiteral("VALOR")).AsFloat(), 'f', 2)}
                     .join(u':');
        return l.join(u';');
    }
    // The same rows by hand, Onde in the demo's terms.
    QString Esperado(const char* Onde) {
        return Linhas(QStringLiteral("select cct.row_id, ccd.codigo, ccc.codigo, cast(ccl.valor as varchar(20)) "
                                     "from contas_contabeis_trans cct join contas_contabeis_lanc ccl on "
                                     "(ccl.transacao_id = cct.row_id) left join contas_contabeis ccd on (ccd.row_id "
                                     "= ccl.conta_deb_id) left join contas_contabeis ccc on (ccc.row_id = "
                                     "ccl.conta_cred_id) where cct.empresa_id = 1 and ") +
                      QLatin1String(Onde) + QStringLiteral(" order by cct.row_id, ccl.row_id"));
    }

    QdTeste::TModalRoteirizado Modal;

private:
    QPointer<TfrmConLancFinanceiros> FTela;
};

}  // namespace tst_uTelasFinanceiroConsultas_impl

using namespace tst_uTelasFinanceiroConsultas_impl;

TEST_F(TTelasFinanceiroConsultasTest, TheLaunchQueryFindsWhatAPlainQueryFinds) {
    TfrmConLancFinanceiros* t = Abrir();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->PageControl1->currentWidget(), t->tbsAvancada);
    EXPECT_TRUE(t->cdsDados.Active());
    EXPECT_TRUE(t->cdsDados.IsEmpty()) << "opens empty";
    t->resize(1180, 560);
    const auto limpar = [](TfrmConLancFinanceiros& T) {
        for (QCheckBox* c : {T.chkContaOrigem, T.chkContaDestino, T.chkObservacao, T.chkDtOcorrencia,
                             T.chkDtTransacao, T.chkValor})
            c->setChecked(false);
        T.edtProcura->SetText(QString());
        T.PageControl1->setCurrentWidget(T.tbsAvancada);
    };
    const struct {
        const char* Caso;
        std::function<void(TfrmConLancFinanceiros&)> Filtro;
        const char* Onde;
    } casos[] = {
        {"nothing", [](TfrmConLancFinanceiros&) {}, "1 = 1"},
        {"occurred 1 to 10 November",
         [](TfrmConLancFinanceiros& T) {
             T.chkDtOcorrencia->setChecked(true);
             T.edtOcorrenciaIni->setDate(QDate(2026, 11, 1));
             T.edtOcorrenciaFim->setDate(QDate(2026, 11, 10));
         },
         "cct.dt_ocorrencia between '2026-11-01' and '2026-11-10 23:59:59'"},
        {"recorded after the 10th",
         [](TfrmConLancFinanceiros& T) {
             T.chkDtTransacao->setChecked(true);
             T.cboOperTransacao->setCurrentIndex(olfMaior);
             T.edtTransacaoIni->setDate(QDate(2026, 11, 10));
         },
         "cct.dt_transacao > '2026-11-10'"},
        {"to the banks",
         [](TfrmConLancFinanceiros& T) {
             T.chkContaDestino->setChecked(true);
             T.ContaDestino.edtCodigo->SetText(QStringLiteral("1.1.01.003"));
         },
         "ccc.codigo starting with '1.1.01.003'"},
        {"value above 3.000",
         [](TfrmConLancFinanceiros& T) {
             T.chkValor->setChecked(true);
             T.cboOperValor->setCurrentIndex(olfMaior);
             T.edtValorIni->SetAsFloat(3000);
         },
         "ccl.valor > 3000"},
        {"simple: sales",
         [](TfrmConLancFinanceiros& T) {
             T.PageControl1->setCurrentWidget(T.tbsSimples);
             T.cboCampo->setCurrentIndex(clfObservacao);
             T.edtProcura->SetText(QStringLiteral("vendas"));
         },
         "cct.descricao starting with 'VENDAS'"},
    };
    t->chkContarRegistros->setChecked(true);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        limpar(*t);
        c.Filtro(*t);
        t->btnPesquisarClick();
        ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
        const QString esperado = Esperado(c.Onde);
        EXPECT_FALSE(esperado.isEmpty());
        EXPECT_EQ(Grade(*t), esperado);
        EXPECT_EQ(t->edtQtdeRegistros->Text(), QString::number(esperado.count(u';') + 1));
    }
    limpar(*t);
    t->chkDtOcorrencia->setChecked(true);
    t->edtOcorrenciaIni->setDate(QDate(2026, 11, 1));
    t->edtOcorrenciaFim->setDate(QDate(2026, 11, 30));
    t->chkValor->setChecked(true);
    t->edtValorIni->SetAsFloat(100);
    t->edtValorFim->SetAsFloat(10000);
    t->btnPesquisarClick();
    FotografarWidget(*t, QStringLiteral("demo_con_lanc_financeiros"));
}

// A code search without a code warns and keeps the result; the deletion
// takes the row's transaction.
TEST_F(TTelasFinanceiroConsultasTest, ACodeSearchNeedsACodeAndDeletionTakesTheRowsCode) {
    TfrmConLancFinanceiros* t = Abrir();
    ASSERT_NE(t, nullptr);
    t->btnPesquisarClick();
    const QString todos = Grade(*t);
    t->PageControl1->setCurrentWidget(t->tbsSimples);
    t->cboCampo->setCurrentIndex(clfCodigo);
    t->btnPesquisarClick();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Digite a informação a ser pesquisada"));
    EXPECT_EQ(Grade(*t), todos);
    t->edtProcura->SetText(QStringLiteral("4"));
    t->btnPesquisarClick();
    EXPECT_EQ(Grade(*t), QStringLiteral("4:1.1.01.003.01:1.1.01.001:5000.00"));
    // The program's deletion dialog, looking the row's transaction up at once.
    ASSERT_TRUE(TfrmConLancFinanceiros::ExcluirTransacao);
    QString codigo;
    int linhas = -1;
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([&](TForm& Form) {
        auto& d = dynamic_cast<TfrmDlgExclusaoTransFinanceiras&>(Form);
        codigo = d.edtCodigo->Text();
        linhas = d.dbgLancamentos->rowCount();
        return int(mrCancel);
    });
    t->mnuExcluirLancamentoClick();
    EXPECT_EQ(modal.Executados(), 1);
    EXPECT_EQ(codigo.toInt(), 4);
    EXPECT_GT(linhas, 0);
}

// Revenues and expenses with their balances: the two trees in code order,
// each level two blanks further in; the same to a PDF file. The dialog stays
// open after Ok.
TEST_F(TTelasFinanceiroConsultasTest, TheResultCentreListingPrintsTheDemoGroups) {
    // The current month's notes (db/demo/996) are posted from the day the
    // demo was made; the figures are the rest's.
    Executar(QStringLiteral("delete from contas_contabeis_lanc where row_id between 9960001 and 9969999"));
    QStringList linhas;
    QRSetPreviewInterface([&](TQuickRep& Relatorio, bool) {
        for (const TQRPreparedPage& p : Relatorio.Prepare().Pages)
            for (const TQRBandInstance& b : p.Bands) {
                if (b.Name != QLatin1String("qrbDetalhe")) continue;
                QStringList textos;
                for (const TQRPrimitive& i : b.Items)
                    if (i.Kind == TQRPrimitiveKind::Text) textos << i.Text;
                linhas << textos.join(u'|');
            }
    });
    QdTeste::TPastaTemporaria pasta;
    const QString pdf = pasta.Arquivo(QStringLiteral("centros_resultados.pdf"));
    Modal.Esperar([&](TForm& Form) {
        auto& d = dynamic_cast<TfrmDlgParamRelPlanoContas&>(Form);
        EXPECT_FALSE(d.chkSomenteComSaldo->isEnabled());
        d.CentroResultado.edtCodigo->SetText(QStringLiteral("1.1"));
        d.ckbContas->item(4)->setCheckState(Qt::Checked);  // Receitas
        d.ckbContas->item(5)->setCheckState(Qt::Checked);  // Despesas
        EXPECT_TRUE(d.CentroResultado.edtCodigo->Text().isEmpty()) << "a group clears the code";
        d.chkVisualizarSaldo->click();
        EXPECT_TRUE(d.chkSomenteComSaldo->isEnabled());
        FotografarWidget(d, QStringLiteral("demo_dlg_rel_plano_contas"));
        d.btnOkClick();
        EXPECT_FALSE(d.isHidden());
        class TEscolha : public IFileDialogs {
        public:
            QString Arquivo;
            QString AbrirArquivo(const QString&, const QString&, const QString&) override { return {}; }
            QString SalvarArquivo(const QString&, const QString&, const QString&) override { return Arquivo; }
            QString EscolherPasta(const QString&, const QString&) override { return {}; }
        } escolha;
        escolha.Arquivo = pdf;
        IFileDialogs* anterior = TServicos::SetArquivos(&escolha);
        d.btnPdfClick();
        TServicos::SetArquivos(anterior);
        return int(mrCancel);
    });
    TAction* acao = MainFormController->Acao(QStringLiteral("actAbrirRelPlanoContas"));
    acao->SetVisible(true);  // hidden by the menus' design
    acao->SetEnabled(true);
    ASSERT_TRUE(acao->Execute());
    EXPECT_EQ(Modal.Executados(), 1);
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    // The current company's balances alone: the branch's entries are the
    // branch's (each root equals SP_GET_SALDO_CONTA of company 1).
    EXPECT_EQ(linhas.join(u'\n'), QStringLiteral("3|DESPESAS|D|S|250.695,30\n"
                                                   "3.1|  DESPESAS OPERACIONAIS|D|S|8.795,30\n"
                                                   "3.1.01|    ALUGUEL|D|A|3.700,00\n"
                                                   "3.1.02|    ENERGIA ELÉTRICA|D|A|1.195,30\n"
                                                   "3.1.03|    SALÁRIOS E ENCARGOS|D|A|3.900,00\n"
                                                   "3.1.04|    TARIFAS BANCÁRIAS|D|A|0,00\n"
                                                   "3.2|  CUSTO DAS MERCADORIAS VENDIDAS|D|A|150.000,00\n"
                                                   "3.3|  DEDUÇÕES DA RECEITA BRUTA|D|S|34.200,00\n"
                                                   "3.3.01|    DEVOLUÇÕES DE VENDAS|D|A|4.800,00\n"
                                                   "3.3.02|    DESCONTOS SOBRE VENDAS|D|A|2.400,00\n"
                                                   "3.3.03|    IMPOSTOS SOBRE VENDAS|D|A|27.000,00\n"
                                                   "3.4|  CUSTOS DAS VENDAS|D|S|31.200,00\n"
                                                   "3.4.01|    CUSTO DOS PRODUTOS VENDIDOS|D|A|24.000,00\n"
                                                   "3.4.02|    CUSTO DOS SERVIÇOS PRESTADOS|D|A|7.200,00\n"
                                                   "3.5|  OUTRAS DESPESAS|D|S|26.500,00\n"
                                                   "3.5.01|    DESPESAS COM VENDAS|D|A|9.600,00\n"
                                                   "3.5.02|    OUTRAS DESPESAS OPERACIONAIS|D|A|6.000,00\n"
                                                   "3.5.03|    DESPESAS FINANCEIRAS|D|A|3.600,00\n"
                                                   "3.5.04|    DESPESAS NÃO OPERACIONAIS|D|A|0,00\n"
                                                   "3.5.05|    CUSTO DA VENDA DE BENS DO ATIVO NÃO CIRCULANTE|D|A|1.000,00\n"
                                                   "3.5.06|    PROVISÃO PARA IR E CSLL|D|A|4.800,00\n"
                                                   "3.5.07|    PARTICIPAÇÕES E CONTRIBUIÇÕES|D|A|1.500,00\n"
                                                   "4|RECEITAS|C|S|628.330,45\n"
                                                   "4.1|  RECEITA DE VENDAS DE MERCADORIAS|C|A|539.810,00\n"
                                                   "4.2|  RECEITAS FINANCEIRAS|C|A|120,45\n"
                                                   "4.3|  RECEITA DE VENDAS DE PRODUTOS|C|A|60.000,00\n"
                                                   "4.4|  RECEITA DE SERVIÇOS|C|A|24.000,00\n"
                                                   "4.5|  RECEITAS NÃO OPERACIONAIS|C|A|1.400,00\n"
                                                   "4.6|  VENDA DE BENS DO ATIVO NÃO CIRCULANTE|C|A|3.000,00"));
    const QString texto = QdTeste::TextoDoPdf(pdf);
    EXPECT_TRUE(texto.contains(QStringLiteral("LISTAGEM DE CENTROS DE RESULTADOS"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("RECEITAS FINANCEIRAS"))) << texto.toStdString();
    if (const QByteArray fotos = qgetenv("QD_FOTOS"); !fotos.isEmpty())
        QFile::copy(pdf, QString::fromLocal8Bit(fotos) + QStringLiteral("/demo_rel_plano_contas.pdf"));
}
