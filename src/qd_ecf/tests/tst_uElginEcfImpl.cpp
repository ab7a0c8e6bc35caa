#include "EcfFalso.h"

#include <uElginEcfImpl.h>

#include <IniFiles.h>
#include <QdTelas.h>
#include <QdTesting.h>
#include <ztFunc.h>

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

using QdTeste::TChamadaFalsa;

namespace tst_uElginEcfImpl_impl {

const QString EstadoMFD = QStringLiteral("Elgin_VerificaEstadoImpressoraMFD");

}  // namespace tst_uElginEcfImpl_impl

using namespace tst_uElginEcfImpl_impl;

// The driver on the fake library, placed in the program's folder under the
// name the driver looks for.
class TElginEcfTest : public testing::Test {
protected:
    TElginEcfTest() {
        DefinirPastaDoPrograma(Falso.Pasta());
        EXPECT_TRUE(QFile::link(Falso.Biblioteca(), Biblioteca()));
    }
    ~TElginEcfTest() override { DefinirPastaDoPrograma(QString()); }

    QString Biblioteca() const { return Falso.Pasta() + QStringLiteral("/libElgin.so"); }
    // A driver with its port open: it reads the extended status.
    std::unique_ptr<TElginEcf> Aberto() {
        auto ecf = std::make_unique<TElginEcf>();
        ecf->AbrirPortaSerial(QStringLiteral("COM1"));
        Falso.LimparChamadas();
        return ecf;
    }
    QStringList Args(const QString& Funcao) const {
        const QList<TChamadaFalsa> chamadas = Falso.Chamadas(Funcao);
        return chamadas.isEmpty() ? QStringList() : chamadas.last().Args;
    }

    QdTeste::TEcfFalso Falso{"QD_ECF_FAKE_ELGIN"};
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TPerguntaNaTela Pergunta;
};

// ---- Binding ---------------------------------------------------------------------------

TEST_F(TElginEcfTest, SecondDriverLoadsNothingAndAFailedLoadLeavesNoCount) {
    auto primeiro = std::make_unique<TElginEcf>();
    ASSERT_TRUE(QFile::remove(Biblioteca()));
    auto segundo = std::make_unique<TElginEcf>();
    EXPECT_EQ(TElginEcf::CargasDLL(), 2);
    primeiro.reset();
    segundo.reset();
    EXPECT_EQ(TElginEcf::CargasDLL(), 0);
    EXPECT_TRUE(
        QdTeste::Lanca<Exception>([] { TElginEcf(); }, QString::fromUtf8("Impossível carregar DLL: Elgin.dll")));
    EXPECT_EQ(TElginEcf::CargasDLL(), 0);
}

// ---- Judging the answers ----------------------------------------------------------------

TEST_F(TElginEcfTest, OnlyTheTabledReturnCodesFail) {
    const struct {
        int Codigo;
        const char* Mensagem;
    } casos[] = {
        {0, "Erro de Comunicação com a ECF"},
        {-2, "Parâmetro Inválido"},
        {-3, "Alíquota não programada"},
        {-4, "O arquivo de inicialização Elgin.ini não foi encontrado"},
        {-5, "Erro ao Abrir a Porta de Comunicação"},
        {-24, "Forma de pagamento não programada"},
        {-50, "Número de série inválido"},
        {1, nullptr},
        {-1, nullptr},
        {-6, nullptr},
    };
    TElginEcf ecf;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        Falso.Responder(QStringLiteral("Elgin_AcionaGaveta"), QStringLiteral("retorno"), QString::number(c.Codigo));
        if (c.Mensagem) {
            EXPECT_TRUE(QdTeste::Lanca<EECFError>([&] { ecf.AbrirGaveta(); }, QString::fromUtf8(c.Mensagem)));
        }
        else
            EXPECT_NO_THROW(ecf.AbrirGaveta());
    }
}

TEST_F(TElginEcfTest, PrinterStatusFailsOnItsFirstErrorBit) {
    const struct {
        int ACK, ST1, ST2, ST3;
        const char* Mensagem;  // none: the command passes
        int Codigo;
    } casos[] = {
        {21, 0, 0, 0, "A Impressora retornou NAK.", 0},  // even after return code 1
        {6, 192, 0, 0, "192: Fim de Papel", 0},          // end of paper before little paper
        {6, 64, 0, 0, nullptr, 0},                       // little paper is no error
        {6, 2, 1, 0, nullptr, 0},                        // coupon open; ST2's lowest bit
        {6, 0x21, 0, 0, "33: Erro no relógio da impressora", 0},
        {6, 0, 6, 0, "Cancelamento não permitido", 0},
        {6, 0, 0x82, 0, "Tipo de parâmetro do método inválido", 0},
        {6, 0, 0, 11, "Impressora sem papel", 11},
        {6, 0, 0, 218, "Cancelamento de acréscimo/desconto não permitido", 218},
        {6, 0, 0, 300, "Erro desconhecido (Elgin): 300", 300},
        {0, 255, 255, 9, nullptr, 0},  // no answer read
    };
    auto ecf = Aberto();
    ASSERT_TRUE(ecf->RetornoEstendido());
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Mensagem ? c.Mensagem : "passes");
        Falso.Responder(EstadoMFD, QStringLiteral("ACK"), QString::number(c.ACK))
            .Responder(EstadoMFD, QStringLiteral("ST1"), QString::number(c.ST1))
            .Responder(EstadoMFD, QStringLiteral("ST2"), QString::number(c.ST2))
            .Responder(EstadoMFD, QStringLiteral("ST3"), QString::number(c.ST3));
        try {
            ecf->AbrirGaveta();
            EXPECT_EQ(c.Mensagem, nullptr);
        } catch (const EECFError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Mensagem ? c.Mensagem : ""));
            EXPECT_EQ(e.Codigo(), c.Codigo);
        }
        EXPECT_EQ(ecf->ACK(), c.ACK);
        EXPECT_EQ(ecf->ST3(), c.ST3);
    }
}

TEST_F(TElginEcfTest, LibraryErrorReportComesBeforeTheReturnCode) {
    TElginEcf ecf;
    Falso.Responder(QStringLiteral("Elgin_RetornoImpressora"), QStringLiteral("1"), QStringLiteral("17"))
        .Responder(QStringLiteral("Elgin_RetornoImpressora"), QStringLiteral("2"), QStringLiteral(" Cupom sem item "))
        .Responder(QStringLiteral("Elgin_AcionaGaveta"), QStringLiteral("retorno"), QStringLiteral("0"));
    try {
        ecf.AbrirGaveta();
        ADD_FAILURE() << "no error";
    } catch (const EECFError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Cupom sem item"));
        EXPECT_EQ(e.Codigo(), 17);
    }
}

TEST(ErrosElgin, HoldTheMessagesOfCodesOneTo218InOrder) {
    const auto& erros = ErrosElgin();
    for (std::size_t i = 0; i < erros.size(); ++i) ASSERT_EQ(erros[i].Codigo, int(i) + 1);
    const struct {
        int Codigo;
        const char* Mensagem;
    } amostras[] = {
        {1, "Comando inválido"},
        {9, "ECF ocupado"},
        {91, "Acréscimo e desconto maior que valor do ítem"},
        {165, "Descrição do primeiro item do Bilhete de passagem diferente de \"TARIFA\""},
        {216, "Erro desconhecido"},
        {218, "Cancelamento de acréscimo/desconto não permitido"},
    };
    for (const auto& a : amostras)
        EXPECT_EQ(QString::fromUtf8(erros[a.Codigo - 1].Mensagem), QString::fromUtf8(a.Mensagem));
}

TEST_F(TElginEcfTest, OutOfPaperAsksWithTheStatusByteAndYesSendsAgain) {
    auto ecf = Aberto();
    ecf->SetTentarNovamenteEmErro(true);
    ecf->EntrarModoTEF();
    Falso.Responder(EstadoMFD, QStringLiteral("ST1"), QStringList{QStringLiteral("128"), QStringLiteral("0")});
    Caixas.Responder(IDYES);
    ecf->AbrirGaveta();
    EXPECT_EQ(Falso.Chamadas(QStringLiteral("Elgin_AcionaGaveta")).size(), 2);
    EXPECT_EQ(Caixas.Ultima(), (QdTeste::TCaixa{QStringLiteral("Ocorreu um erro ao tentar Abrir Gaveta:\r\n128: Fim "
                                                               "de Papel\r\nDeseja tentar novamente?"),
                                                QStringLiteral("Erro ECF"), MB_YESNO | MB_ICONERROR}));
    EXPECT_FALSE(ecf->GetModoTEF());

    Falso.LimparChamadas();
    Caixas.Responder(IDNO);
    EXPECT_THROW(ecf->AbrirGaveta(), EAbort);
    EXPECT_EQ(Falso.Chamadas(QStringLiteral("Elgin_AcionaGaveta")).size(), 1);
}

TEST_F(TElginEcfTest, TefVoucherIsAskedAboutOnceAndNeverPrintedTwice) {
    TElginEcf ecf;
    ecf.SetTentarNovamenteEmErro(true);
    ecf.EntrarModoTEF();
    Falso.Responder(QStringLiteral("Elgin_UsaComprovanteNaoFiscalVinculado"), QStringLiteral("retorno"),
                    QStringLiteral("0"));
    Caixas.Responder(IDYES);
    ecf.ImprimirComprovanteVinculado(QStringLiteral("VIA DO CLIENTE"));
    EXPECT_EQ(Falso.Chamadas(QStringLiteral("Elgin_UsaComprovanteNaoFiscalVinculado")).size(), 1);
    EXPECT_EQ(Caixas.Caixas().size(), 1);
}

// A batch has nobody to answer: the failed command stops it with its error.
TEST_F(TElginEcfTest, WithNobodyToAskAFailedCommandRaises) {
    auto ecf = Aberto();
    ecf->OnPergunta = nullptr;
    ecf->SetTentarNovamenteEmErro(true);
    Falso.Responder(EstadoMFD, QStringLiteral("ST1"), QStringLiteral("128"));
    EXPECT_TRUE(QdTeste::Lanca<EECFError>([&] { ecf->AbrirGaveta(); }, QStringLiteral("128: Fim de Papel")));
    EXPECT_EQ(Falso.Chamadas(QStringLiteral("Elgin_AcionaGaveta")).size(), 1);
    EXPECT_TRUE(Caixas.Caixas().isEmpty());
}

// ---- Operations -------------------------------------------------------------------------

TEST_F(TElginEcfTest, ItemDiscountIsSentInHundredths) {
    const struct {
        Byte Tipo;
        qint64 Unidades;  // Valor × 10 000
        const char* Enviados;
    } casos[] = {
        {adDescontoValor, 15000, "002|D|$|00000150"},
        {adDescontoPercentual, 125000, "002|D|%|1250"},
        {adAcrescimoValor, 1234500, "002|A|$|00012345"},
        {adAcrescimoPercentual, 50000, "002|A|%|0500"},
        {9, 15000, "002|||"},
    };
    TElginEcf ecf;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Enviados);
        ecf.AplicarAcrescimoDescontoItem(2, c.Tipo, Currency::FromUnits(c.Unidades));
        EXPECT_EQ(Args(QStringLiteral("Elgin_AcrescimoDescontoItemMFD")).join(u'|'), QString::fromLatin1(c.Enviados));
    }
}

TEST_F(TElginEcfTest, SoldItemKeepsItsDescriptionAndTakesAPercentOnlyForKindOne) {
    const struct {
        Byte TipoDesconto;
        const char* Sinal;
    } casos[] = {{0, "$"}, {1, "%"}, {3, "$"}};
    const QString descricao = QStringLiteral("ARROZ TIPO 1 PACOTE DE CINCO QUILOS 2026");
    TElginEcf ecf;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.TipoDesconto);
        ecf.VenderItem(QStringLiteral("123"), descricao, trICMS, 3, 1.5, QStringLiteral("UNID"), 10, c.TipoDesconto,
                       Currency::FromUnits(2500));
        EXPECT_EQ(Args(QStringLiteral("Elgin_VendeItem")),
                  (QStringList{QStringLiteral("          123"), descricao, "03", "F", "1,500", "2", "10,00",
                               QString::fromLatin1(c.Sinal), "0,25"}));
    }
    EXPECT_TRUE(QdTeste::Lanca<EArgumentoInvalido>(
        [&] { ecf.VenderItem(QStringLiteral("1"), descricao, trICMS, 1, 1, QStringLiteral("UN"), 0, 0, 0); },
        QString::fromUtf8("Valor unitário fora da faixa 0,01 .. 99.999,99")));
}

TEST_F(TElginEcfTest, TotalizingSendsSignAndKind) {
    TElginEcf ecf;
    ecf.TotalizarCupom(adAcrescimoPercentual, Currency::FromUnits(12345));
    EXPECT_EQ(Args(QStringLiteral("Elgin_IniciaFechamentoCupom")), (QStringList{"A", "%", "1,23"}));
    Falso.LimparChamadas();
    ecf.TotalizarCupom(5, 1);
    EXPECT_TRUE(Falso.Chamadas(QStringLiteral("Elgin_IniciaFechamentoCupom")).isEmpty());
}

TEST_F(TElginEcfTest, TagsAreRemovedInAnyCaseAndTheReportBlockCutTo618) {
    TElginEcf ecf;
    ecf.FecharCupom(QStringLiteral("<B>Obri<c>gado</C></b>"));
    EXPECT_EQ(Args(QStringLiteral("Elgin_TerminaFechamentoCupom")), QStringList{QStringLiteral("Obrigado")});

    ecf.AbrirRelatorioGerencial(1);
    ecf.ImprimirRelatorioGerencial(QStringLiteral("<GUI>") + QString(700, u'x'));
    const QStringList blocos = [&] {
        QStringList b;
        for (const TChamadaFalsa& c : Falso.Chamadas(QStringLiteral("Elgin_UsaRelatorioGerencialMFD"))) b << c.Args[0];
        return b;
    }();
    ASSERT_FALSE(blocos.isEmpty());
    EXPECT_EQ(blocos[0], QString(618, u'x'));
}

TEST_F(TElginEcfTest, VoucherWithoutAmountSendsNeitherAmountNorCoo) {
    TElginEcf ecf;
    ecf.AbrirComprovanteVinculado(QStringLiteral("CARTAO"), 1, 0, QStringLiteral("001234"));
    EXPECT_EQ(Args(QStringLiteral("Elgin_AbreComprovanteNaoFiscalVinculado")), (QStringList{"CARTAO", "", ""}));
    ecf.AbrirComprovanteVinculado(QStringLiteral("CARTAO"), 1, 10.509, QStringLiteral("001234"));
    EXPECT_EQ(Args(QStringLiteral("Elgin_AbreComprovanteNaoFiscalVinculado")),
              (QStringList{"CARTAO", "10,50", "001234"}));
}

TEST_F(TElginEcfTest, ReadingsWithTheirDefaults) {
    TElginEcf ecf;
    QString inicial, final;
    ecf.GetCOOInicialFinal(inicial, final);
    EXPECT_EQ(inicial, QStringLiteral("000000"));
    EXPECT_EQ(final, QStringLiteral("000000"));

    Falso.Responder(QStringLiteral("Elgin_VerificaAliquotasICMS"), QStringLiteral("1"),
                    QStringLiteral("0302,1800,1200,0500"));
    TDoubleArray aliquotas;
    ecf.GetAliquotas(aliquotas);
    ASSERT_EQ(aliquotas.size(), 16u);
    EXPECT_DOUBLE_EQ(aliquotas[0], 18);
    EXPECT_DOUBLE_EQ(aliquotas[1], 12);
    EXPECT_DOUBLE_EQ(aliquotas[2], 5);
    EXPECT_DOUBLE_EQ(aliquotas[15], 0);

    Falso.Responder(QStringLiteral("Elgin_NumeroCupom"), QStringLiteral("1"), QStringLiteral("  42"));
    QString coo;
    ecf.GetCOO(coo);
    EXPECT_EQ(coo, QStringLiteral("000042"));
}

// The grand total fills its 18 characters with zeros.
TEST_F(TElginEcfTest, AmountsAreReadInCentsOrRefusedNamingThem) {
    TElginEcf ecf;
    Falso.Responder(QStringLiteral("Elgin_GrandeTotal"), QStringLiteral("1"), QStringLiteral("000000001234567890"));
    EXPECT_EQ(ecf.GetGrandeTotal(), Currency::FromUnits(1234567890LL * 100));
    Falso.Responder(QStringLiteral("Elgin_GrandeTotal"), QStringLiteral("1"), QStringLiteral("12,5"));
    EXPECT_TRUE(QdTeste::Lanca<EConvertError>([&] { ecf.GetGrandeTotal(); },
                                              QString::fromUtf8("Resposta da ECF inválida em GT: \"12,5\"")));
}

TEST_F(TElginEcfTest, MirrorOfBlankNameGoesToTheProgramFolder) {
    TElginEcf ecf;
    QString arquivo = QStringLiteral("   ");
    ecf.GerarEspelhoMFDPorData(arquivo, QStringLiteral("1"), EncodeDate(2026, 12, 1), EncodeDate(2026, 12, 13));
    const QString espelho = PastaDoPrograma() + QStringLiteral("espelho_mfd.txt");
    const QString download = PastaDoPrograma() + QStringLiteral("download.mfd");
    EXPECT_EQ(arquivo, espelho);
    EXPECT_EQ(
        Falso.Chamadas(),
        (QList<TChamadaFalsa>{
            {QStringLiteral("Elgin_DownloadMFD"), {download, "1", "011226", "131226", "(null)"}},
            {QStringLiteral("Elgin_RetornoImpressora"), {}},
            {QStringLiteral("Elgin_VerificaEstadoImpressora"), {}},
            {QStringLiteral("Elgin_FormatoDadosMFD"), {download, espelho, "0", "1", "011226", "131226", "(null)"}},
            {QStringLiteral("Elgin_RetornoImpressora"), {}},
            {QStringLiteral("Elgin_VerificaEstadoImpressora"), {}},
        }));

    Falso.LimparChamadas();
    arquivo = QStringLiteral("/tmp/meu_espelho.txt");
    ecf.GerarEspelhoMFDPorCOO(arquivo, QStringLiteral("000010"), QStringLiteral("000020"), QStringLiteral("007"));
    EXPECT_EQ(arquivo, QStringLiteral("/tmp/meu_espelho.txt"));
    EXPECT_EQ(Args(QStringLiteral("Elgin_FormatoDadosMFD")),
              (QStringList{download, arquivo, "0", "2", "000010", "000020", "7"}));
}

TEST_F(TElginEcfTest, PortSettingsGoToElginIni) {
    TElginEcf ecf;
    const QString ini = PastaDoPrograma() + QStringLiteral("elgin.ini");
    EXPECT_TRUE(
        QdTeste::Lanca<EFOpenError>([&] { ecf.ConfigurarPorta(QStringLiteral("COM2"), QStringLiteral("9600")); },
                                    QString::fromUtf8("Arquivo %1 não encontrado").arg(ini)));
    QFile(ini).open(QIODevice::WriteOnly);
    ecf.ConfigurarPorta(QStringLiteral("COM2"), QStringLiteral("9600"));
    TIniFile lido(ini);
    EXPECT_EQ(lido.ReadString(QStringLiteral("Sistema"), QStringLiteral("Porta"), {}), QStringLiteral("COM2"));
    EXPECT_EQ(lido.ReadString(QStringLiteral("Sistema"), QStringLiteral("BAUD"), {}), QStringLiteral("9600"));
}

TEST_F(TElginEcfTest, LinkedVoucherReversalIsNotProvided) {
    TElginEcf ecf;
    EXPECT_THROW(ecf.EstornarComprovanteVinculado({}, {}, {}, {}, {}, {}, {}), EAbstractError);
    EXPECT_TRUE(Falso.Chamadas().isEmpty());
}

// The vendor's TEF mode blocked the whole desktop's input; here the
// program's own windows stop taking keys and clicks until it ends.
TEST_F(TElginEcfTest, TefModeBlocksTheProgramsKeyboardUntilItEnds) {
    TElginEcf ecf;
    QLineEdit campo;
    auto tecla = [&] {
        QKeyEvent evento(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QCoreApplication::sendEvent(&campo, &evento);
    };
    ecf.EntrarModoTEF();
    tecla();
    EXPECT_EQ(campo.text(), QString());
    ecf.SairModoTEF();
    tecla();
    EXPECT_EQ(campo.text(), QStringLiteral("a"));
}
