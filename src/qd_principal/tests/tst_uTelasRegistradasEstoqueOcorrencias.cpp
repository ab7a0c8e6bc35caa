// The occurrence screens of the hub on the demo database: the entry screen
// loads and saves occurrences and prints their warranty tickets, the
// settlement dialog closes them, the report dialog lists them; the
// requisition list previews the demo's requisitions.
#include "EstacaoDemo.h"

#include <CustomEdit.h>
#include <Variants.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <QuickRpt.h>
#include <dm1_ger.h>
#include <dmMainFormController.h>
#include <dmOcorrencias.h>
#include <dmUsuarios.h>
#include <fmDlgBaixaOcorrencia.h>
#include <fmDlgParamRelListaRequisicao.h>
#include <fmDlgParamRelOcorrencias.h>
#include <fmDlgPesquisaOcorrencias.h>
#include <fmLanOcorrencias.h>
#include <frPeriodo.h>
#include <uImpressoraRaw.h>
#include <ztButton.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace tst_uTelasRegistradasEstoqueOcorrencias_impl {

struct TAcessoLanOcorrencias : TfrmLanOcorrencias {
    using TfrmLanOcorrencias::Gravar;
    using TfrmLanOcorrencias::Incluir;
};

class TTelasOcorrenciasTest : public TEstacaoDemo {
protected:
    TTelasOcorrenciasTest() {
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
        QRSetPreviewInterface([this](TQuickRep& Relatorio, bool) { Previstos << Relatorio.Prepare(); });
    }
    ~TTelasOcorrenciasTest() override {
        QRSetPreviewInterface(nullptr);
        FDm.reset();
    }

    template <class T>
    static T* Aberta(const char* Nome) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(Nome)) return dynamic_cast<T*>(w);
        return nullptr;
    }
    // The preview's PDF read back by pdftotext.
    QString Pdf(int Indice, const QString& Nome) {
        const QString arquivo = Pasta.Arquivo(Nome + QStringLiteral(".pdf"));
        Previstos[Indice].ExportToPdf(arquivo);
        if (const QByteArray fotos = qgetenv("QD_FOTOS"); !fotos.isEmpty())
            Previstos[Indice].ExportToPng(QString::fromLocal8Bit(fotos) + u'/' + Nome + QStringLiteral(".png"), 0);
        return QdTeste::TextoDoPdf(arquivo);
    }
    QString Valor(const QString& Sql) { return Linhas(Sql); }
    // "available:held" of a demo product in the station's sector.
    QString Estoque(const char* Produto) {
        return Linhas(QStringLiteral("select e.nestoqatual - e.nestoqreserv, p.nestoq_rma from produtos_estoque e "
                                     "join produtos p on (p.acodproduto = e.acodproduto and p.acodempresa = "
                                     "e.acodempresa) where e.setor_id = 1 and e.acodproduto = :p"),
                      {{QStringLiteral("p"), QString::fromLatin1(Produto)}});
    }

    std::unique_ptr<Tdm1> FDm;
    QdTeste::TCaixasRoteirizadas Caixas;
    QList<TQRPreparedReport> Previstos;
};

}  // namespace tst_uTelasRegistradasEstoqueOcorrencias_impl

using namespace tst_uTelasRegistradasEstoqueOcorrencias_impl;

// The entry screen opens on the demo's open occurrence, saves a new one of
// three lines taking their stock, and prints a ticket per line.
TEST_F(TTelasOcorrenciasTest, LancamentoGravaEImprimeComandas) {
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirLanOcorrencias"))->Execute());
    std::unique_ptr<TfrmLanOcorrencias> tela(Aberta<TfrmLanOcorrencias>("frmLanOcorrencias"));
    ASSERT_NE(tela, nullptr);
    tela->edtNumero->SetText(QStringLiteral("15800"));
    tela->edtNumeroExit();
    EXPECT_EQ(tela->edtNomeCliente->Text(), QStringLiteral("MARIA APARECIDA DOS SANTOS"));
    EXPECT_EQ(tela->cbxStatus->currentText(), QStringLiteral("Aguardando Faturamento"));
    EXPECT_EQ(tela->Ocorrencia()->GetItens().RecordCount(), 1);
    FotografarWidget(*tela, QStringLiteral("fmLanOcorrencias_demo"));

    const QString antes = Estoque("142003");
    auto* acesso = static_cast<TAcessoLanOcorrencias*>(tela.get());
    (acesso->*&TAcessoLanOcorrencias::Incluir)();
    EXPECT_EQ(tela->edtNumero->Text(), QStringLiteral("(Auto)"));
    TDataSet& cabecalho = tela->Ocorrencia()->GetDataSet();
    cabecalho.FieldByName(QStringLiteral("CLIENTE_ID")).SetAsInteger(2);
    cabecalho.FieldByName(QStringLiteral("JUSTIFICATIVA")).SetAsString(QStringLiteral("GARANTIA"));
    TClientDataSet& itens = tela->Ocorrencia()->GetItens();
    for (const char* p : {"142002", "142001", "142002"}) {
        itens.Append();
        itens.FieldByName(QStringLiteral("ACODPRODUTO")).SetAsString(QString::fromLatin1(p));
        itens.FieldByName(QStringLiteral("FABRICANTE_ID")).SetAsInteger(1);
        itens.Post();
    }
    (acesso->*&TAcessoLanOcorrencias::Gravar)();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Ocorrência gravada com sucesso!"));
    EXPECT_EQ(tela->edtNumero->Text(), QStringLiteral("015803"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from estoque_retiradas_items where retirada_id = 15803")),
              QStringLiteral("3"));

    TCapturaImpressao impressao;
    tela->edtNumeroExit();
    Caixas.Responder(IDYES).Responder(IDNO).Responder(IDNO);
    tela->Imprimir();
    ASSERT_EQ(Previstos.size(), 3);
    const QString primeira = Previstos[0].DumpText();
    EXPECT_EQ(primeira.count(QStringLiteral("COMANDA DE GARANTIA")), 3) << primeira.toStdString();  // header + 2 copies
    EXPECT_EQ(Previstos[1].DumpText().count(QStringLiteral("NOSSO CÓDIGO")), 1);
    const QString pdf = Pdf(0, QStringLiteral("repComandaGarantia_demo"));
    EXPECT_TRUE(pdf.contains(QStringLiteral("ROLO DE LA 23CM"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("MARIA APARECIDA DOS SANTOS"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("posterior processo de Garantia"))) << pdf.toStdString();
    EXPECT_EQ(Estoque("142003"), antes);
}

// The settlement dialog cancels the demo's open occurrence (the two rollers
// go back to sector 1) and refuses the one already settled.
TEST_F(TTelasOcorrenciasTest, BaixaPeloMenu) {
    ASSERT_EQ(Estoque("142002"), QStringLiteral("8:2"));
    QdTeste::TModalRoteirizado modais;
    modais.Esperar([this](TForm& Form) {
        auto& d = dynamic_cast<TfrmDlgBaixaOcorrencia&>(Form);
        auto* ok = d.findChild<TztButton*>(QStringLiteral("btnOk"));
        EXPECT_FALSE(ok->isEnabled());
        d.edtNumero->SetText(QStringLiteral("015800"));
        d.edtNumeroExit();
        EXPECT_TRUE(ok->isEnabled());
        d.cbxStatus->setCurrentIndex(2);
        FotografarWidget(d, QStringLiteral("fmDlgBaixaOcorrencia_demo"));
        ok->click();
        EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Baixa efetuada com sucesso"));
        d.edtNumero->SetText(QStringLiteral("015801"));
        d.edtNumeroExit();
        EXPECT_EQ(Caixas.Ultima(), (QdTeste::TCaixa{QStringLiteral("Ocorrência já finalizada"), QStringLiteral("Aviso"),
                                                     MB_OK | MB_ICONERROR}));
        EXPECT_FALSE(ok->isEnabled());
        return int(mrCancel);
    });
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actBaixaOcorrencias"))->Execute());
    EXPECT_EQ(modais.Executados(), 1);
    EXPECT_EQ(Estoque("142002"), QStringLiteral("10:0"));
    EXPECT_EQ(Valor(QStringLiteral("select status from estoque_retiradas where id = 15800")), QStringLiteral("3"));
}

// The search finds the occurrence without a customer too.
TEST_F(TTelasOcorrenciasTest, PesquisaEncontraOcorrenciaSemCliente) {
    std::unique_ptr<TfrmDlgPesquisaOcorrencias> d(TForm::Create<TfrmDlgPesquisaOcorrencias>());
    d->Show();
    d->cboCampo->setCurrentIndex(TfrmDlgPesquisaOcorrencias::CampoJustificativa);
    d->edtWhat->SetText(QStringLiteral("AVARIA"));
    d->btnPesquisar->click();
    ASSERT_EQ(d->Query1.RecordCount(), 1);
    EXPECT_EQ(d->Query1.FieldByName(QStringLiteral("ID")).AsInteger(), 15802);
    d->cboCampo->setCurrentIndex(TfrmDlgPesquisaOcorrencias::CampoNumero);
    d->edtWhat->SetText(QString());
    d->btnPesquisar->click();
    EXPECT_EQ(d->Query1.RecordCount(), 3);
    // A quote typed in a name is a value, never SQL.
    d->cboCampo->setCurrentIndex(TfrmDlgPesquisaOcorrencias::CampoNomeCliente);
    d->edtWhat->SetText(QStringLiteral("MARIA' OR '1'='1"));
    d->btnPesquisar->click();
    EXPECT_EQ(d->Query1.RecordCount(), 0);
    d->edtWhat->SetText(QStringLiteral("MARIA"));
    d->btnPesquisar->click();
    EXPECT_EQ(d->Query1.RecordCount(), 1);
    FotografarWidget(*d, QStringLiteral("fmDlgPesquisaOcorrencias_demo"));
}

// The report dialog previews the period's occurrences, analytic with their
// lines, and by manufacturer every line of the period.
TEST_F(TTelasOcorrenciasTest, RelatoriosDeOcorrenciasPeloMenu) {
    QdTeste::TModalRoteirizado modais;
    modais.Esperar([](TForm& Form) {
        auto& d = dynamic_cast<TfrmDlgParamRelOcorrencias&>(Form);
        d.fmePeriodo1->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 2, 1)));
        d.fmePeriodo1->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 3, 31)));
        d.rbAnalitico->setChecked(true);
        FotografarWidget(d, QStringLiteral("fmDlgParamRelOcorrencias_demo"));
        d.findChild<TztButton*>(QStringLiteral("btnOk"))->click();
        d.rbSintetico->setChecked(true);
        d.findChild<TztButton*>(QStringLiteral("btnOk"))->click();
        d.cbxTipoRelatorio->setCurrentIndex(1);
        EXPECT_FALSE(d.rgTipo->isVisible());
        EXPECT_EQ(d.lblCodigo->text(), QStringLiteral("Fabricante:"));
        d.findChild<TztButton*>(QStringLiteral("btnOk"))->click();
        return int(mrCancel);
    });
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actRelListaOcorrencias"))->Execute());
    ASSERT_EQ(Previstos.size(), 3);
    const QString analitico = Pdf(0, QStringLiteral("repOcorrencias_analitico"));
    for (const char* t : {"RELATÓRIO DE OCORRENCIAS DE ESTOQUE NO PERÍODO", "015800", "015801", "015802",
                          "Aguardando Faturamento", "ROLO DE LA 23CM", "RL23-0001", "NUM SÉRIE"})
        EXPECT_TRUE(analitico.contains(QString::fromUtf8(t))) << t << analitico.toStdString();
    const QString sintetico = Pdf(1, QStringLiteral("repOcorrencias_sintetico"));
    EXPECT_TRUE(sintetico.contains(QStringLiteral("015802"))) << sintetico.toStdString();
    EXPECT_FALSE(sintetico.contains(QStringLiteral("NUM SÉRIE"))) << sintetico.toStdString();
    const QString fabricante = Pdf(2, QStringLiteral("repOcorrenciasFabr"));
    EXPECT_EQ(fabricante.count(QStringLiteral("FABRICANTE:")), 1) << fabricante.toStdString();
    EXPECT_TRUE(fabricante.contains(QStringLiteral("DISTRIBUIDORA PAULISTA DE FERRAGENS LTDA"))) << fabricante.toStdString();
    EXPECT_TRUE(fabricante.contains(QStringLiteral("TINTA ACRILICA BRANCA 18L"))) << fabricante.toStdString();
}

// The requisition list previews the demo's requisitions to PDF.
TEST_F(TTelasOcorrenciasTest, ListaDeRequisicoesDoDemo) {
    std::unique_ptr<TfrmDlgParamRelListaRequisicao> d(TForm::Create<TfrmDlgParamRelListaRequisicao>());
    d->Show();
    d->fmePeriodo1->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 2, 1)));
    d->fmePeriodo1->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 2, 28)));
    d->rgTipoRelatorio[1]->setChecked(true);
    FotografarWidget(*d, QStringLiteral("fmDlgParamRelListaRequisicao_demo"));
    d->btnOkClick();
    ASSERT_EQ(Previstos.size(), 1);
    const QString pdf = Pdf(0, QStringLiteral("repListaRequisicao_setor"));
    for (const char* t : {"SETOR:", "USO E CONSUMO", "015100", "015101", "LIXA DAGUA GRAO 220", "Qtde REST."})
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(t))) << t << pdf.toStdString();
}
