// A supplier's NF-e arrives: on "Lançamento de NF-e de Entrada (Compra)" the
// buyer clicks "Importar XML", picks DISPAFER's file, ties it to purchase
// order 1871 on the pre-entry, gives the operation and saves; the pliers come
// into stock, the order is served and the note's two payables are created.
// On "Consulta de Contas a Pagar" the first of them is found by its document
// and paid from the payments account through its dialog: the title shows
// paid and both accounts move by its value.
#include "FluxoPrograma.h"

#include <Servicos.h>
#include <dmConfig.h>
#include <fmConPagamentos.h>
#include <fmDlgPreLanNFeEnt.h>
#include <fmDlgPropPagamento.h>
#include <fmLanNFeEntCompra.h>
#include <ztButton.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QCheckBox>

#include <QTabWidget>
#include <QToolButton>

namespace tst_FluxoEntrada_impl {

// The file chooser answers the demo supplier's XML.
class TEscolherArquivo : public IFileDialogs {
public:
    explicit TEscolherArquivo(QString Arquivo) : FArquivo(std::move(Arquivo)) { FAnterior = TServicos::SetArquivos(this); }
    ~TEscolherArquivo() override { TServicos::SetArquivos(FAnterior); }
    QString AbrirArquivo(const QString&, const QString&, const QString&) override { return FArquivo; }
    QString SalvarArquivo(const QString&, const QString&, const QString&) override { return {}; }
    QString EscolherPasta(const QString&, const QString&) override { return {}; }

private:
    QString FArquivo;
    IFileDialogs* FAnterior = nullptr;
};

class TFluxoEntrada : public TFluxoPrograma {
protected:
    TFluxoEntrada() : TFluxoPrograma("entrada") {}
    // The balance in cents of the account the condition names.
    qint64 Saldo(const QString& Conta) {
        return Linhas(QStringLiteral("select cast(saldo * 100 as bigint) from contas where acodempresa = '1' and ") + Conta)
            .toLongLong();
    }
    QString Estoque() {
        return Linhas(QStringLiteral("select cast(sum(nestoqatual) as integer) from produtos_estoque where acodempresa = "
                                     "'1' and acodproduto = '100010' and setor_id = 1"));
    }
};

}  // namespace tst_FluxoEntrada_impl

using namespace tst_FluxoEntrada_impl;

TEST_F(TFluxoEntrada, TheSuppliersXmlComesInThroughThePreEntryIntoStockAndPayables) {
    GetLocalConfig().SetPastaSchemasNFe(QCoreApplication::applicationDirPath() + QStringLiteral("/esquemas"));
    ASSERT_TRUE(Entrar(QStringLiteral("0"), QStringLiteral("admin")));
    const int estoque = Estoque().toInt();
    auto* tela = Abrir<TfrmLanNFeEntCompra>("actAbrirLanNFeEntCompra");
    ASSERT_TRUE(tela);
    Passo(QStringLiteral("tela_vazia"));

    TEscolherArquivo arquivo(qEnvironmentVariable("QD_SOURCE_DIR") +
                             QStringLiteral("/db/demo/nfe_fornecedor/nfe_dispafer_pedido_1871.xml"));
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([&](TForm& F) {
        auto& d = dynamic_cast<TfrmDlgPreLanNFeEnt&>(F);
        QTest::mouseClick(d.spdFindArquivoXML, Qt::LeftButton);
        EXPECT_EQ(d.cdsItens.FieldByName(QStringLiteral("ACODPRODUTO")).AsString(), QStringLiteral("100010"));
        Digitar(d.edtNumPedCompra, QStringLiteral("1871"));
        Sair(d.edtNumPedCompra);
        Passo(QStringLiteral("pre_entrada"), F);
        d.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
        return int(d.ModalResult());
    });
    Clicar(tela->btnImportarXML);
    ASSERT_EQ(modal.Executados(), 1);
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(tela->Itens().RecordCount(), 1);
    EXPECT_EQ(tela->Titulos().RecordCount(), 2);
    Passo(QStringLiteral("importada"));

    // The operation typed on the header goes to the item too, asked once.
    Caixas.Responder(IDYES);
    Digitar(tela->edtCFOP, QStringLiteral("1102"));
    Sair(tela->edtCFOP);
    EXPECT_EQ(tela->Itens().FieldByName(QStringLiteral("cfop")).AsString(), QStringLiteral("1102"));
    EXPECT_EQ(Caixas.Caixas().size(), 1);
    tela->PageControl1->setCurrentWidget(tela->tsItens);
    Passo(QStringLiteral("itens"));

    // The titles have no category yet, the supplier's state registration
    // fails its check digit and the goods total differs from the note's
    // (which carries the ST): the user goes on past the three questions.
    Caixas.Responder(IDYES).Responder(IDYES).Responder(IDYES);
    Clicar(tela->MainToolBar, tela->actGravar);
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Operação executada com sucesso"));
    Passo(QStringLiteral("gravada"));
    EXPECT_EQ(Estoque().toInt(), estoque + 12);
    EXPECT_EQ(Linhas(QStringLiteral("select status from pedidos where id = 18701")), QStringLiteral("B"));
    EXPECT_EQ(Linhas(QStringLiteral("select documento || '/' || valor_nominal from contaspagar where fornecedor_id = 1 "
                                    "and documento = '4568' and acodempresa = '1' order by data_vencto")),
              QStringLiteral("4568/128.00;4568/128.00"));

    // The first instalment paid on the payables console, from the payments account.
    const QString pagadora = QString::fromUtf8("nome = 'BANCO ITAÚ C/C 98765-4 (PAGAMENTOS)'");
    const QString doFornecedor = QStringLiteral("fornecedor_id = 1");
    const qint64 saldoPagadora = Saldo(pagadora), saldoFornecedor = Saldo(doFornecedor);
    Caixas.Limpar();
    auto* console = Abrir<TfrmConPagamentos>("actAbrirConContasPagar");
    ASSERT_TRUE(console);
    Passo(QStringLiteral("contas_pagar"));
    // Any date and any status, by its document.
    for (QCheckBox* filtro : {console->chkDataIni, console->chkDataFin, console->chkStatus})
        if (filtro->isChecked()) filtro->click();
    if (!console->chkDocumento->isChecked()) console->chkDocumento->click();
    Escolher(console->cboTipoDocumento, console->cboTipoDocumento->itemText(TfrmConPagamentos::tdDocumento));
    Digitar(console->edtDocAPesq, QStringLiteral("4568"));
    Clicar(console->btnPesquisar);
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    ASSERT_EQ(console->ztQuery1.RecordCount(), 2);
    Passo(QStringLiteral("titulos_da_nota"));

    QdTeste::TModalRoteirizado pagamento;
    pagamento.Esperar([&](TForm& F) {
        auto& d = dynamic_cast<TfrmDlgPropPagamento&>(F);
        Passo(QStringLiteral("titulo"), F);
        QTest::mouseClick(d.hypBaixar, Qt::LeftButton);
        EXPECT_EQ(d.Dados().FieldByName(QStringLiteral("VALOR_PAGO")).AsCurrency(), Currency(128));
        Escolher(d.dlcbContas, QString::fromUtf8("BANCO ITAÚ C/C 98765-4 (PAGAMENTOS)"));
        Passo(QStringLiteral("baixa"), F);
        QTest::mouseClick(d.findChild<TztButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        return int(d.ModalResult());
    });
    TDBGrid* grade = console->dbgResultados;
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, grade->visualRect(grade->model()->index(0, 1)).center());
    const int titulo = console->ztQuery1.FieldByName(QStringLiteral("ID")).AsInteger();
    QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, grade->visualRect(grade->model()->index(0, 1)).center());
    ASSERT_EQ(pagamento.Executados(), 1);
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    Passo(QStringLiteral("titulo_pago"));
    EXPECT_EQ(Linhas(QStringLiteral("select status, cast(valor_pago * 100 as integer) from contaspagar where id = :id"),
                     {{QStringLiteral("id"), titulo}}),
              QStringLiteral("B:12800"));
    EXPECT_EQ(Linhas(QStringLiteral("select status from contaspagar where documento = '4568' and acodempresa = '1' and "
                                    "id <> :id"),
                     {{QStringLiteral("id"), titulo}}),
              QStringLiteral("A"));
    ASSERT_TRUE(console->ztQuery1.Locate(QStringLiteral("ID"), titulo));
    EXPECT_EQ(console->ztQuery1.FieldByName(QStringLiteral("STATUS")).AsString(), QStringLiteral("B"));
    EXPECT_EQ(Saldo(pagadora), saldoPagadora - 12800);
    EXPECT_EQ(Saldo(doFornecedor), saldoFornecedor - 12800);
}
