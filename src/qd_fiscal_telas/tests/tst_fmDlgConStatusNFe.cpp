// The NF-e status query and the taxpayer query against the fake SEFAZ, on the
// emission fixture (company "1" in SP, homologation): the answer's lines for
// an authorised, cancelled, denied and unknown note; the protocol handed to
// the cancellation; NFC-e and unsupported models; the key generator on F2;
// a CNPJ with two registrations, one and none.
#include "ChaveOficialTeste.h"
#include "EmissaoNFeTeste.h"
#include "SefazEmissaoTeste.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <KitXmlBase.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <fmDlgConContrib.h>
#include <fmDlgConStatusNFe.h>
#include <fmDlgGerarChaveAcesso.h>
#include <uNFCe_Controlador.h>
#include <uNFeException.h>
#include <ztButton.h>

#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>

namespace tst_fmDlgConStatusNFe_impl {

namespace sf = SefazFalsaTeste;

class TConsultasSefazTest : public TEmissaoNFeTeste {
protected:
    void SetUp() override {
        Estacao.Ligar(Pasta.Arquivo(QStringLiteral("qd_config.ini")));
        Parametro(
            QStringLiteral("layout_nfe = 5, uf = 'SP', gravar_xml_ws = 'F', serie_nfe = 1, ambiente = 2, "
                           "nfce_ambiente = 2, nfce_uf_sefaz = 'SP'"));
        CriarNFCe_Controlador400 = [](Byte Ambiente, const QString& Pasta, const QString& UFEmitente,
                                      const QString& UFSefaz, const QString& Serie, int Local, int IdToken,
                                      const QString& CSC, const QString& UrlConsulta, const QString& UrlQrCode) {
            return std::make_shared<TNFCe_Controlador400>(Ambiente, Pasta, UFEmitente, UFSefaz, Serie, Local, IdToken,
                                                          CSC, UrlConsulta, UrlQrCode);
        };
    }
    void TearDown() override {
        CriarNFCe_Controlador400 = nullptr;
        TfrmDlgConStatusNFe::AbrirCancelamento() = nullptr;
        Estacao.Desligar();
    }
    TNFe_Controlador400& Controlador() {
        FControlador = Config->CriarControladorNFe();
        return dynamic_cast<TNFe_Controlador400&>(*FControlador);
    }
    // Note nNF of the test issuer sent to the fake: 1 authorised, 3 denied.
    QString Autorizar(int nNF) {
        QString xml = sf::Nota(nNF);
        TnfeRetornoEnvio retorno;
        try {
            Controlador().EnviarNFeSincrono(sf::Chave(nNF), 1, xml, retorno);
        } catch (const ENfeException&) {
        }
        return retorno.nProt;
    }
    void Cancelar(int nNF, const QString& Protocolo) {
        QString evento, xmlEvento, resposta;
        Controlador().CancelarNFe(sf::Chave(nNF), QStringLiteral("11222333000181"),
                                  QStringLiteral("Erro de digitação no pedido"), Protocolo, 2, evento, xmlEvento,
                                  resposta, false);
    }
    QString Consultar(TfrmDlgConStatusNFe& Dialogo, const QString& Chave) {
        Dialogo.SetChaveAcesso(Chave);
        Dialogo.btnConsultarClick();
        return Dialogo.memResposta->toPlainText();
    }
    // The key of model Modelo of the test issuer's note 1.
    static QString ChaveDoModelo(const char* Modelo) {
        return ChaveOficialTeste::ComDigito(
            ChaveOficialTeste::Chave43("35", "2612", "11222333000181", Modelo, 1, 1, 1, 12345678));
    }

    SefazEmissaoTeste::TEstacao Estacao;
    INFeControladorPtr FControlador;
};

const QRegularExpression Recebimento(QStringLiteral("\nData/Hora Recbto: \\d{2}/\\d{2}/\\d{4}\n"));

}  // namespace tst_fmDlgConStatusNFe_impl

using namespace tst_fmDlgConStatusNFe_impl;

// Authorised, cancelled by event and denied notes show the receipt date and
// the authorisation protocol, which is kept; an unknown key clears it.
TEST_F(TConsultasSefazTest, TheStatusAnswerShowsTheProtocolOfAuthorisedCancelledAndDeniedNotes) {
    const QString autorizada = Autorizar(1);
    ASSERT_EQ(autorizada.size(), 15) << Estacao.Sefaz.Log().toStdString();
    const QString denegada = Autorizar(3);
    ASSERT_EQ(denegada.size(), 15) << Estacao.Sefaz.Log().toStdString();
    TFormPtr<TfrmDlgConStatusNFe> f(TForm::Create<TfrmDlgConStatusNFe>());
    f->Show();

    QString texto = Consultar(*f, sf::Chave(1));
    EXPECT_TRUE(
        texto.startsWith(QString::fromUtf8("Ambiente        : Homologação\nCódigo retorno  : 100\n"
                                           "Descrição       : Autorizado o uso da NF-e\n")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(Recebimento)) << texto.toStdString();
    EXPECT_TRUE(texto.endsWith(QStringLiteral("\nNum Protocolo   : ") + autorizada)) << texto.toStdString();
    EXPECT_EQ(f->ProtocoloAutorizacao(), autorizada);
    EXPECT_TRUE(f->btnCancelarNFe->isEnabled());
    FotografarWidget(*f, QStringLiteral("frmDlgConStatusNFe"));

    texto = Consultar(*f, sf::Chave(3));
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Código retorno  : 110\n"))) << texto.toStdString();
    EXPECT_EQ(f->ProtocoloAutorizacao(), denegada);

    // Authorised out of time (150): its protocol is kept as well.
    const QString tardia = Autorizar(2);
    ASSERT_EQ(tardia.size(), 15) << Estacao.Sefaz.Log().toStdString();
    texto = Consultar(*f, sf::Chave(2));
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Código retorno  : 150\n"))) << texto.toStdString();
    EXPECT_EQ(f->ProtocoloAutorizacao(), tardia);

    texto = Consultar(*f, sf::Chave(4));
    EXPECT_EQ(texto, QString::fromUtf8("Ambiente        : Homologação\nCódigo retorno  : 217\n"
                                       "Descrição       : Rejeição: NF-e não consta na base de dados da SEFAZ"));
    EXPECT_EQ(f->ProtocoloAutorizacao(), QString());

    // Cancelled: 101 with the authorisation's protocol, handed to the cancel
    // dialog with the key.
    Cancelar(1, autorizada);
    texto = Consultar(*f, sf::Chave(1));
    EXPECT_TRUE(
        texto.contains(QString::fromUtf8("Código retorno  : 101\nDescrição       : Cancelamento de NF-e "
                                         "homologado\n")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(Recebimento)) << texto.toStdString();
    EXPECT_EQ(f->ProtocoloAutorizacao(), autorizada);
    QStringList abertos;
    TfrmDlgConStatusNFe::AbrirCancelamento() = [&](QWidget* Dono, const QString& Chave, const QString& Protocolo) {
        abertos << (Dono == f.get() ? QStringLiteral("dono|") : QStringLiteral("outro|")) + Chave + u'|' + Protocolo;
    };
    f->btnCancelarNFeClick();
    EXPECT_EQ(abertos, QStringList{QStringLiteral("dono|") + sf::Chave(1) + u'|' + autorizada});
}

// The model of the key chooses the controller: an NFC-e is asked through the
// NFC-e one and cannot be cancelled here; model 59 is refused, and a blank
// key asks for one. Neither failure touches the previous answer.
TEST_F(TConsultasSefazTest, TheKeysModelChoosesTheControllerOrIsRefused) {
    TFormPtr<TfrmDlgConStatusNFe> f(TForm::Create<TfrmDlgConStatusNFe>());
    f->Show();
    const QString nfce = Consultar(*f, ChaveDoModelo("65"));
    EXPECT_TRUE(nfce.contains(QString::fromUtf8("Código retorno  : 217"))) << nfce.toStdString();
    EXPECT_FALSE(f->btnCancelarNFe->isEnabled());
    EXPECT_EQ(Estacao.Sefaz.Log().count(ChaveDoModelo("65")), 1) << Estacao.Sefaz.Log().toStdString();

    f->SetChaveAcesso(ChaveDoModelo("59"));
    EXPECT_TRUE(QdTeste::Lanca<Exception>([&] { f->btnConsultarClick(); },
                                          QString::fromUtf8("Modelo de documento não suportado")));
    EXPECT_FALSE(f->btnCancelarNFe->isEnabled());
    EXPECT_EQ(f->memResposta->toPlainText(), nfce);

    QdTeste::TCaixasRoteirizadas caixas;
    f->SetChaveAcesso(QStringLiteral("   "));
    f->btnConsultarClick();
    ASSERT_EQ(caixas.Caixas().size(), 1);
    EXPECT_EQ(caixas.Ultima().Texto, QString::fromUtf8("A chave de acesso não foi informada."));
    EXPECT_EQ(caixas.Ultima().Titulo, QStringLiteral("Consultar status NF-e"));
    EXPECT_EQ(f->memResposta->toPlainText(), nfce);
}

// F2 in the key field opens the generator and takes its key.
TEST_F(TConsultasSefazTest, F2InTheKeyFieldTakesTheGeneratedKey) {
    TFormPtr<TfrmDlgConStatusNFe> f(TForm::Create<TfrmDlgConStatusNFe>());
    f->Show();
    ASSERT_TRUE(QdTeste::Ativar(f.get()));
    f->edtChaveAcesso->setFocus();
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([](TForm& Form) {
        auto& g = dynamic_cast<TfrmDlgGerarChaveAcesso&>(Form);
        g.edtNumero->setText(QStringLiteral("1"));
        g.edtCodigoNumerico->setText(QStringLiteral("12345678"));
        g.btnGerarClick();
        return int(mrOk);
    });
    QTest::keyClick(f->edtChaveAcesso, Qt::Key_F2);
    EXPECT_EQ(modal.Executados(), 1);
    EXPECT_EQ(f->edtChaveAcesso->text(), ChaveDoModelo("55"));
}

// Two registrations give two blocks, each closed by the dashed line; only
// the closed one has "Dt. Baixa"; the typed CNPJ goes with its digits only.
TEST_F(TConsultasSefazTest, TheTaxpayerQueryListsEachRegistration) {
    std::unique_ptr<TfrmDlgConContrib> f(TForm::Create<TfrmDlgConContrib>());
    f->Show();
    f->edtCNPJ->setText(QStringLiteral("11.444.777/0001-61"));
    f->btnConsultarClick();
    const QString bloco = QString::fromUtf8(
        "IE           : %1\nCNPJ         : 11444777000161\nUF           : SP\nSituação     : %2\n"
        "Indicador    : 1\nNome         : FERRAGENS ALVORADA LTDA\nFantasia     : ALVORADA\n"
        "Regime Apur. : NORMAL - REGIME PERIODICO DE APURACAO\nCNAE         : 4744001\n%3"
        "Endereço ----\nLogradouro   : %4\nNumero       : %5\nComplemento  : \nBairro       : %6\n"
        "Municipio    : %7\nCEP          : %8\n-------------------------------------------------");
    EXPECT_EQ(f->memResposta->toPlainText(),
              QString::fromUtf8("Descrição    : Consulta cadastro com uma ocorrência\nStatus       : 111\n") +
                  bloco.arg(QStringLiteral("110042490114"), QStringLiteral("Habilitado"),
                            QStringLiteral("Dt. Ini Atv. : 02/03/2015\nDt. Ult Sit. : 02/03/2015\n"),
                            QStringLiteral("RUA DOS TRILHOS"), QStringLiteral("1200"), QStringLiteral("MOOCA"),
                            QStringLiteral("SAO PAULO"), QStringLiteral("03168010")) +
                  u'\n' +
                  bloco.arg(QStringLiteral("110042490115"), QString::fromUtf8("Não Habilitado"),
                            QStringLiteral("Dt. Ini Atv. : 16/07/2018\nDt. Ult Sit. : 31/05/2023\n"
                                           "Dt. Baixa    : 31/05/2023\n"),
                            QStringLiteral("AV BRASIL"), QStringLiteral("45"), QStringLiteral("CENTRO"),
                            QStringLiteral("CAMPINAS"), QStringLiteral("13010000")));
    FotografarWidget(*f, QStringLiteral("frmDlgConContrib"));

    const struct {
        const char* CNPJ;
        int Linhas;
    } casos[] = {{"11222333000181", 2 + 17}, {"45987654000110", 2}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.CNPJ);
        f->edtCNPJ->setText(QLatin1String(c.CNPJ));
        f->btnConsultarClick();
        EXPECT_EQ(f->memResposta->toPlainText().split(u'\n').size(), c.Linhas)
            << f->memResposta->toPlainText().toStdString();
    }
    EXPECT_TRUE(f->memResposta->toPlainText().endsWith(u"Status       : 259"));
}

// The supplier search needs the query right on the supplier registry.
TEST_F(TConsultasSefazTest, TheSupplierSearchNeedsItsRight) {
    Executar(
        QStringLiteral("update or insert into cadprog (acodprograma, adescprograma) values ('FORNECEDORES', "
                       "'FORNECEDORES') matching (acodprograma)"));
    NovoUsuario(9, QStringLiteral("CAIXA"));
    std::unique_ptr<TfrmDlgConContrib> f(TForm::Create<TfrmDlgConContrib>());
    Direitos("TTTTFT", 9);
    EXPECT_TRUE(QdTeste::Lanca<Exception>([&] { f->btnPesquisarClick(); }, QStringLiteral("Acesso negado")));
    Direitos("TTTTTT", 9);
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([](TForm&) { return int(mrCancel); });
    f->btnPesquisarClick();
    EXPECT_EQ(modal.Executados(), 1);
}
