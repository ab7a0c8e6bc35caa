// A report from the menu to a PDF, as the office does at the month's end:
// "Contas a Receber por Localidade" with December typed as its period, the
// preview the program opens, and "Salvar" answered with a PDF file name.
#include "FluxoPrograma.h"

#include <QRPreview.h>
#include <Servicos.h>
#include <fmDlgParamRelCRLocalidade.h>
#include <frPeriodo.h>
#include <ztButton.h>

#include <QFile>
#include <QToolButton>

namespace tst_FluxoRelatorio_impl {

// The file chooser answers Nome with the PDF entry of its list.
class TSalvarComo : public IFileDialogs {
public:
    explicit TSalvarComo(QString Nome) : FNome(std::move(Nome)) { FAnterior = TServicos::SetArquivos(this); }
    ~TSalvarComo() override { TServicos::SetArquivos(FAnterior); }
    QString AbrirArquivo(const QString&, const QString&, const QString&) override { return {}; }
    QString SalvarArquivo(const QString&, const QString&, const QString&) override { return FNome; }
    QString SalvarArquivoComFiltro(const QString&, const QString&, const QString& Filtro,
                                   QString& FiltroEscolhido) override {
        Filtros = Filtro.split(QStringLiteral(";;"));
        FiltroEscolhido = Filtros.value(0);
        return FNome;
    }
    QString EscolherPasta(const QString&, const QString&) override { return {}; }
    QStringList Filtros;

private:
    QString FNome;
    IFileDialogs* FAnterior = nullptr;
};

class TFluxoRelatorio : public TFluxoPrograma {
protected:
    TFluxoRelatorio() : TFluxoPrograma("relatorio") {}
};

}  // namespace tst_FluxoRelatorio_impl

using namespace tst_FluxoRelatorio_impl;

TEST_F(TFluxoRelatorio, TheLocalityReportGoesFromTheMenuToAPdf) {
    ASSERT_TRUE(Entrar(QStringLiteral("0"), QStringLiteral("admin")));
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([&](TForm& F) {
        auto& d = dynamic_cast<TfrmDlgParamRelCRLocalidade&>(F);
        QLineEdit* inicio = Campo(d.fmePeriodo1, "edtDataIni");
        QLineEdit* fim = Campo(d.fmePeriodo1, "edtDataFin");
        if (!inicio || !fim) return int(mrCancel);
        Digitar(inicio, QStringLiteral("01/12/2026"));
        Sair(inicio);
        Digitar(fim, QStringLiteral("31/12/2026"));
        Sair(fim);
        Passo(QStringLiteral("parametros"), F);
        d.findChild<TztButton*>(QStringLiteral("btnOk"))->click();
        return int(mrCancel);
    });
    // The preview, modal over the dialog: "Salvar" answered with a PDF.
    const QString pdf = Pasta.Arquivo(QStringLiteral("cr_localidade.pdf"));
    TSalvarComo salvar(pdf);
    modal.Esperar([&](TForm& F) {
        auto* previa = dynamic_cast<TfrmQRPreview*>(&F);
        auto* botao = F.findChild<QToolButton*>(QStringLiteral("tbSaveToFile"));
        if (!previa || !botao) return int(mrCancel);
        Passo(QStringLiteral("previa"), F);
        QTest::mouseClick(botao, Qt::LeftButton);
        return int(mrCancel);
    });
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actRelContasReceberPorLocalidade"))->Execute());
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    ASSERT_FALSE(salvar.Filtros.isEmpty());
    EXPECT_TRUE(salvar.Filtros[0].contains(QStringLiteral("*.pdf"))) << salvar.Filtros.join(u'|').toStdString();
    ASSERT_TRUE(QFile::exists(pdf));
    PassoPdf(QStringLiteral("pdf"), pdf);
    const QString texto = QdTeste::TextoDoPdf(pdf);
    for (const char* t : {"CONTAS A RECEBER EM ABERTO POR LOCALIDADE", "CAMPINAS-SP", "MARIA APARECIDA DOS SANTOS",
                          "TOTAL GERAL:"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
}
