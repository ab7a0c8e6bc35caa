// The GTIN query dialog against the fake SEFAZ: 9490 fills the memo and the
// bundle (NCM padded, CEST codes), a GTIN the register lacks empties them,
// and the refusals of an empty or invalid code.
#include "../../qd_nfe/tests/ControladorTeste.h"

#include <KitXmlBase.h>
#include <MessageHook.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <dmConfig.h>
#include <fmDlgConsultarGTIN.h>
#include <uQD_Proc.h>
#include <ztButton.h>

#include <QPlainTextEdit>

namespace tst_fmDlgConsultarGTIN_impl {

class TConsultarGTINTest : public TFixtureControlador {
protected:
    void SetUp() override {
        TFixtureControlador::SetUp();
        IniciarCompleto();
        // The station's settings the dialog shows.
        ArquivoConfig = Pasta.Arquivo(QStringLiteral("qd_config.ini"));
        QdTeste::GravarArquivo(ArquivoConfig, QStringLiteral("[NFe]\r\npasta_schemas=%1\r\n")
                                                  .arg(QdTeste::PastaEsquemas())
                                                  .toUtf8());
        LiberarLocalConfig();
        TfrmDlgConsultarGTIN::DefinirConsulta([this](const QString& Gtin) { return Controlador->ConsultarGTIN(Gtin); });
    }
    void TearDown() override {
        TfrmDlgConsultarGTIN::DefinirConsulta({});
        LiberarLocalConfig();
        ArquivoConfig.clear();
        TFixtureControlador::TearDown();
    }
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado Modal;
};

}  // namespace tst_fmDlgConsultarGTIN_impl

using namespace tst_fmDlgConsultarGTIN_impl;

TEST_F(TConsultarGTINTest, TheAnswerFillsTheMemoAndTheBundle) {
    const struct {
        const char* Gtin;
        const char* Memo;  // UTF-8
        QVariantMap Dados;
    } casos[] = {
        {"7896005800133",
         "Código retorno  : 9490\nDescrição       : Consulta realizada com sucesso\n\n"
         "Tipo GTIN       : 13\nDescrição Item  : OLEO LUBRIFICANTE 20W50 1L\nNCM             : 27101932\n"
         "CEST 1          : 0600500\nCEST 2          : 0600600\nCEST 3          : ",
         {{"tpGTIN", "13"}, {"GTIN", "7896005800133"}, {"xProd", "OLEO LUBRIFICANTE 20W50 1L"}, {"NCM", "27101932"},
          {"CEST1", "0600500"}, {"CEST2", "0600600"}, {"CEST3", ""}}},
        {"7891234567895", "", {{"xProd", "CAMISETA BRANCA"}, {"NCM", "61091000"}, {"CEST1", ""}}},
        // Not in the register: the labels stay empty, and so does every key.
        {"7890000000000",
         "Código retorno  : 9492\nDescrição       : Rejeição: GTIN não encontrado no Cadastro Centralizado de "
         "GTIN\n\nTipo GTIN       : \nDescrição Item  : \nNCM             : \nCEST 1          : \n"
         "CEST 2          : \nCEST 3          : ",
         {{"tpGTIN", ""}, {"GTIN", ""}, {"xProd", ""}, {"NCM", ""}, {"CEST1", ""}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Gtin);
        QString memo;
        // A valid GTIN is queried as the dialog shows; Ok hands the bundle over.
        Modal.Esperar([&](TForm& Form) {
            auto& f = dynamic_cast<TfrmDlgConsultarGTIN&>(Form);
            memo = f.memResultado->toPlainText();
            if (QLatin1String(c.Gtin) == QLatin1String("7896005800133"))
                FotografarWidget(f, QStringLiteral("fmDlgConsultarGTIN"));
            return int(mrOk);
        });
        IBundlePtr dados;
        ASSERT_TRUE(TfrmDlgConsultarGTIN::Consultar(QLatin1String(c.Gtin), dados));
        if (*c.Memo) { EXPECT_EQ(memo, QString::fromUtf8(c.Memo)); }
        ASSERT_TRUE(dados);
        for (auto it = c.Dados.cbegin(); it != c.Dados.cend(); ++it)
            EXPECT_EQ(dados->GetString(it.key()), it.value().toString()) << it.key().toStdString();
        const QString resposta = ArquivoXml(QStringLiteral("-%1-ret-cons-gtin.xml").arg(QLatin1String(c.Gtin)));
        EXPECT_TRUE(SegueEsquemaDe(resposta, QStringLiteral("retConsGTIN_v1.00.xsd")));
    }
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
}

TEST_F(TConsultarGTINTest, AnEmptyOrInvalidCodeIsAskedAboutAndCancelGivesNothing) {
    const struct {
        const char* Gtin;
        int Resposta;        // to the question, 0: none asked
        const char* Caixa;   // UTF-8
        bool Consultou;
    } casos[] = {
        {"", 0, "O código GTIN não foi informado.", false},
        {"7896005800134", IDNO, "O código GTIN informado é inválido. Deseja consultar mesmo assim?", false},
        {"7896005800134", IDYES, "O código GTIN informado é inválido. Deseja consultar mesmo assim?", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Gtin);
        Caixas.Limpar();
        if (c.Resposta) Caixas.Responder(c.Resposta);
        QString memo;
        Modal.Esperar([&](TForm& Form) {
            auto& f = dynamic_cast<TfrmDlgConsultarGTIN&>(Form);
            EXPECT_TRUE(f.memResultado->toPlainText().isEmpty()) << "an invalid code waits for the button";
            f.findChild<TztButton*>(QStringLiteral("btnAjuda"))->click();
            memo = f.memResultado->toPlainText();
            return int(mrCancel);
        });
        IBundlePtr dados;
        EXPECT_FALSE(TfrmDlgConsultarGTIN::Consultar(QLatin1String(c.Gtin), dados));
        EXPECT_FALSE(dados);
        ASSERT_EQ(Caixas.Caixas().size(), 1);
        EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8(c.Caixa));
        EXPECT_EQ(memo.startsWith(QStringLiteral("Código retorno  : 9492")), c.Consultou) << memo.toStdString();
    }
}
