#include "EcfFalso.h"

#include <uBematechEcfImpl.h>

#include <IniFiles.h>
#include <QdTelas.h>
#include <QdTesting.h>
#include <ztFunc.h>

#include <QFile>
#include <QStandardPaths>

#include <gtest/gtest.h>

using QdTeste::TChamadaFalsa;

namespace tst_uBematechEcfImpl_impl {

QString Ini(const QString& Pasta) { return Pasta + QStringLiteral("/bemafi32.ini"); }

class TConsumidor : public IConsumidorEcf {
public:
    QString GetCPFCNPJ() const override { return QStringLiteral("12345678909"); }
    QString GetNome() const override { return QStringLiteral("MARIA DA SILVA SAURO DE OLIVEIRA COSTA"); }
    QString GetEndereco() const override { return QStringLiteral("RUA A, 10"); }
    void SetNome(const QString&) override {}
};

}  // namespace tst_uBematechEcfImpl_impl

using namespace tst_uBematechEcfImpl_impl;

// The driver on the fake library, its settings file in the program's folder.
class TBematechEcfTest : public testing::Test {
protected:
    TBematechEcfTest() {
        DefinirPastaDoPrograma(Falso.Pasta());
        EscreverIni(QStringLiteral("6.1.1.6"), QStringLiteral("1"));
    }
    ~TBematechEcfTest() override { DefinirPastaDoPrograma(QString()); }

    // Versao names the link to the fake the settings give as bemafi32;
    // Impressora empty leaves the key out.
    void EscreverIni(const QString& Versao, const QString& Impressora) {
        QFile::remove(Ini(Falso.Pasta()));
        TIniFile ini(Ini(Falso.Pasta()));
        ini.WriteString(QStringLiteral("Bibliotecas"), QStringLiteral("bemafi32"),
                        Falso.ComVersao(QStringLiteral("libbemafi32"), Versao));
        ini.WriteString(QStringLiteral("Bibliotecas"), QStringLiteral("sign_bema"), Falso.Biblioteca());
        ini.WriteString(QStringLiteral("Bibliotecas"), QStringLiteral("bemamfd2"), Falso.Biblioteca());
        if (!Impressora.isEmpty()) ini.WriteString(QStringLiteral("MFD"), QStringLiteral("Impressora"), Impressora);
    }
    // A driver with its port open, so that it reads the extended answer.
    std::shared_ptr<TBematechEcf> Aberto() {
        auto ecf = std::make_shared<TBematechEcf>();
        ecf->AbrirPortaSerial(QStringLiteral("COM1"));
        Falso.LimparChamadas();
        return ecf;
    }
    QStringList Args(const QString& Funcao) {
        const QList<TChamadaFalsa> chamadas = Falso.Chamadas(Funcao);
        return chamadas.isEmpty() ? QStringList() : chamadas.last().Args;
    }

    QdTeste::TEcfFalso Falso{"QD_ECF_FAKE_BEMATECH"};
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TPerguntaNaTela Pergunta;
};

// ---- Binding ---------------------------------------------------------------------------

TEST_F(TBematechEcfTest, LibraryOlderThan6116IsRefused) {
    const struct {
        const char* Versao;
        bool Aceita;
    } casos[] = {
        {"6.1.1.5", false}, {"6.1.1.6", true}, {"6.1.2.0", true}, {"7.0.0.0", true}, {"6.0.9.9", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Versao);
        EscreverIni(QString::fromLatin1(c.Versao), QStringLiteral("1"));
        if (c.Aceita) {
            EXPECT_NO_THROW(TBematechEcf());
        } else {
            EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
                [] { TBematechEcf(); },
                QString::fromUtf8("A versão da BEMAFI32.DLL não é suportada. Versão mínima suportada: 6.1.1.6")));
        }
        EXPECT_EQ(TBematechEcf::CargasBiblioteca(), 0);
    }
}

// A binding that fails must not leave the count raised: the next driver
// would skip the binding and call entry points that were never found.
TEST_F(TBematechEcfTest, FailedBindingLetsTheNextDriverBindAgain) {
    TIniFile(Ini(Falso.Pasta()))
        .WriteString(QStringLiteral("Bibliotecas"), QStringLiteral("sign_bema"), QStringLiteral("/nao/existe.so"));
    EXPECT_TRUE(
        QdTeste::Lanca<Exception>([] { TBematechEcf(); }, QString::fromUtf8("Impossível carregar DLL: sign_bema.dll")));
    EXPECT_EQ(TBematechEcf::CargasBiblioteca(), 0);

    EscreverIni(QStringLiteral("6.1.1.6"), QStringLiteral("1"));
    TBematechEcf ecf;
    ecf.AbrirGaveta();
    EXPECT_EQ(Falso.Nomes().value(0), QStringLiteral("Bematech_FI_AcionaGaveta"));
}

TEST_F(TBematechEcfTest, LibrariesAreBoundOnceAndFreedWithTheLastDriver) {
    auto primeiro = std::make_unique<TBematechEcf>();
    auto segundo = std::make_unique<TBematechEcf>();
    EXPECT_EQ(TBematechEcf::CargasBiblioteca(), 2);
    primeiro.reset();
    EXPECT_EQ(TBematechEcf::CargasBiblioteca(), 1);
    segundo->AbrirGaveta();  // still bound
    segundo.reset();
    EXPECT_EQ(TBematechEcf::CargasBiblioteca(), 0);
}

TEST_F(TBematechEcfTest, PrinterKeyOtherThanOneIsCorrectedAfterAWarning) {
    const struct {
        const char* Impressora;
        bool Aviso;
    } casos[] = {{"1", false}, {"", true}, {"0", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Impressora);
        EscreverIni(QStringLiteral("6.1.1.6"), QString::fromLatin1(c.Impressora));
        Caixas.Limpar();
        TBematechEcf ecf;
        ASSERT_EQ(Caixas.Caixas().size(), c.Aviso ? 1 : 0);
        if (c.Aviso) {
            EXPECT_EQ(Caixas.Ultima(),
                      (QdTeste::TCaixa{QString::fromUtf8("A chave [MFD]\\Impressora do arquivo bemafi32.ini não está "
                                                         "configurada corretamente. O valor será corrigido "
                                                         "automaticamente"),
                                       QStringLiteral("Aviso"), MB_OK | MB_ICONWARNING}));
        }
        EXPECT_EQ(TIniFile(Ini(Falso.Pasta())).ReadString(QStringLiteral("MFD"), QStringLiteral("Impressora"), {}),
                  QStringLiteral("1"));
    }
}

TEST_F(TBematechEcfTest, MissingSettingsFileIsNamed) {
    QFile::remove(Ini(Falso.Pasta()));
    EXPECT_TRUE(QdTeste::Lanca<EFOpenError>([] { TBematechEcf(); },
                                            QString::fromUtf8("Arquivo %1 não encontrado").arg(Ini(Falso.Pasta()))));
    EXPECT_EQ(TBematechEcf::CargasBiblioteca(), 0);
}

// ---- Checking the answers ---------------------------------------------------------------

TEST_F(TBematechEcfTest, OnlyTheTabledReturnCodesFail) {
    const struct {
        int Codigo;
        const char* Mensagem;
    } casos[] = {
        {0, "Erro de Comunicação com a ECF"},
        {-1, "Erro de Execução na Função"},
        {-2, "Parâmetro Inválido"},
        {-3, "Alíquota não programada"},
        {-4, "O arquivo de inicialização BemaFI32.ini não foi encontrado"},
        {-5, "Erro ao Abrir a Porta de Comunicação"},
        {-6, "Impressora desligada ou desconectada"},
        {-19, "Parâmetro diferentes"},
        {-24, "Forma de pagamento não programada."},
        {-7, nullptr},
        {-20, nullptr},
        {1, nullptr},
    };
    TBematechEcf ecf;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        Falso.Responder(QStringLiteral("Bematech_FI_AcionaGaveta"), QStringLiteral("retorno"),
                        QString::number(c.Codigo));
        if (c.Mensagem) {
            EXPECT_TRUE(QdTeste::Lanca<EECFError>([&] { ecf.AbrirGaveta(); }, QString::fromUtf8(c.Mensagem)));
        }
        else
            EXPECT_NO_THROW(ecf.AbrirGaveta());
    }
}

TEST_F(TBematechEcfTest, PrinterAnswerFailsOnItsFirstErrorBit) {
    const struct {
        int ACK, ST1, ST2, ST3;
        const char* Mensagem;  // none: the command passes
        int Codigo;
    } casos[] = {
        {21, 0, 0, 0, "A Impressora retornou NAK.", 0},
        {6, 192, 0, 0, "192: Fim de Papel", 0},  // bit 7 before bit 6
        {6, 64, 0, 0, nullptr, 0},               // little paper
        {6, 2, 0, 0, nullptr, 0},                // coupon open
        {6, 0x21, 0, 0, "33: Erro no relógio da impressora", 0},
        {6, 0, 0x81, 0, "Tipo de parâmetro do método inválido", 0},
        {6, 0, 0x01, 0, "Comando não Executado", 0},
        {6, 0, 0, 9, "ECF ocupado", 9},
        {6, 0, 0, 218, "Cancelamento de acréscimo/desconto não permitido", 218},
        {6, 0, 0, 300, "Erro desconhecido (Bematech): 300", 300},
        {7, 255, 255, 9, nullptr, 0},  // only ACK 6 is examined
    };
    auto ecf = Aberto();
    ASSERT_TRUE(ecf->RetornoEstendido());
    const QString retorno = QStringLiteral("Bematech_FI_RetornoImpressoraMFD");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Mensagem ? c.Mensagem : "passes");
        Falso.Responder(retorno, QStringLiteral("ACK"), QString::number(c.ACK))
            .Responder(retorno, QStringLiteral("ST1"), QString::number(c.ST1))
            .Responder(retorno, QStringLiteral("ST2"), QString::number(c.ST2))
            .Responder(retorno, QStringLiteral("ST3"), QString::number(c.ST3));
        Falso.LimparChamadas();
        try {
            ecf->CancelarCupom();
            EXPECT_EQ(c.Mensagem, nullptr);
        } catch (const EECFError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Mensagem ? c.Mensagem : ""));
            EXPECT_EQ(e.Codigo(), c.Codigo);
        }
        EXPECT_EQ(ecf->UltimoST3(), c.ST3);
    }
}

TEST(ErrosBematech, HoldCodesOneTo218InOrder) {
    const auto& erros = ErrosBematech();
    for (std::size_t i = 0; i < erros.size(); ++i) ASSERT_EQ(erros[i].Codigo, int(i) + 1);
    EXPECT_EQ(QString::fromUtf8(erros[164].Mensagem),
              QString::fromUtf8("Descrição do primeiro item do Bilhete de passagem diferente de \"TARIFA\""));
}

TEST_F(TBematechEcfTest, PortWithoutExtendedAnswerReadsThePlainOne) {
    Falso.Responder(QStringLiteral("Bematech_FI_HabilitaDesabilitaRetornoEstendidoMFD"), QStringLiteral("retorno"),
                    QStringList{QStringLiteral("-2"), QStringLiteral("1")});
    TBematechEcf ecf;
    ecf.AbrirPortaSerial(QStringLiteral("COM1"));
    EXPECT_FALSE(ecf.RetornoEstendido());
    EXPECT_EQ(Falso.Chamadas(QStringLiteral("Bematech_FI_HabilitaDesabilitaRetornoEstendidoMFD")),
              (QList<TChamadaFalsa>{{QStringLiteral("Bematech_FI_HabilitaDesabilitaRetornoEstendidoMFD"), {"1"}},
                                    {QStringLiteral("Bematech_FI_HabilitaDesabilitaRetornoEstendidoMFD"), {"0"}}}));
    Falso.LimparChamadas();
    ecf.AbrirGaveta();
    EXPECT_EQ(Falso.Nomes(), (QStringList{QStringLiteral("Bematech_FI_AcionaGaveta"),
                                          QStringLiteral("Bematech_FI_RetornoImpressora")}));
}

// ---- The repeat question ----------------------------------------------------------------

TEST_F(TBematechEcfTest, YesSendsTheSameCommandAgainAndNoAbortsSilently) {
    auto ecf = Aberto();
    ecf->SetTentarNovamenteEmErro(true);
    Falso.Responder(QStringLiteral("Bematech_FI_VendeItem"), QStringLiteral("retorno"),
                    QStringList{QStringLiteral("0"), QStringLiteral("1")});
    Caixas.Responder(IDYES);
    ecf->VenderItem(QStringLiteral("789"), QStringLiteral("ARROZ"), trICMS, 1, 2, QStringLiteral("UN"), 10, 0, 0);
    const QList<TChamadaFalsa> vendas = Falso.Chamadas(QStringLiteral("Bematech_FI_VendeItem"));
    ASSERT_EQ(vendas.size(), 2);
    EXPECT_EQ(vendas[1], vendas[0]);
    EXPECT_EQ(Caixas.Ultima(), (QdTeste::TCaixa{QString::fromUtf8("Ocorreu um erro ao tentar Vender Item:\r\nErro de "
                                                                  "Comunicação com a ECF\r\nDeseja tentar novamente?"),
                                                QStringLiteral("Erro ECF"), MB_YESNO | MB_ICONERROR}));
    EXPECT_EQ(Falso.Chamadas(QStringLiteral("Bematech_FI_FinalizaModoTEF")).size(), 1);
    EXPECT_EQ(ecf->GetItensVendidos(), 1);

    Falso.LimparChamadas();
    Falso.Responder(QStringLiteral("Bematech_FI_VendeItem"), QStringLiteral("retorno"), QStringLiteral("0"));
    Caixas.Responder(IDNO);
    EXPECT_THROW(
        ecf->VenderItem(QStringLiteral("789"), QStringLiteral("ARROZ"), trICMS, 1, 2, QStringLiteral("UN"), 10, 0, 0),
        EAbort);
    EXPECT_EQ(Falso.Chamadas(QStringLiteral("Bematech_FI_VendeItem")).size(), 1);
    EXPECT_EQ(ecf->GetItensVendidos(), 1);
}

TEST_F(TBematechEcfTest, TefVoucherIsAskedAboutOnceAndNeverPrintedTwice) {
    auto ecf = Aberto();
    ecf->SetTentarNovamenteEmErro(true);
    ecf->EntrarModoTEF();
    Falso.Responder(QStringLiteral("Bematech_FI_UsaComprovanteNaoFiscalVinculadoTEF"), QStringLiteral("retorno"),
                    QStringLiteral("0"));
    Caixas.Responder(IDYES);
    ecf->ImprimirComprovanteVinculado(QStringLiteral("VIA DO CLIENTE"));
    EXPECT_EQ(Falso.Chamadas(QStringLiteral("Bematech_FI_UsaComprovanteNaoFiscalVinculadoTEF")).size(), 1);
    EXPECT_EQ(Caixas.Caixas().size(), 1);
    EXPECT_FALSE(ecf->GetModoTEF());  // the question leaves TEF mode first
}

// A batch has nobody to answer: the failed command stops it with its error,
// and the settings key is corrected without a word.
TEST_F(TBematechEcfTest, WithNobodyToAskAFailedCommandRaisesAndTheKeyIsFixedSilently) {
    EscreverIni(QStringLiteral("6.1.1.6"), QStringLiteral("0"));
    GetEcfFramework().DefinirPergunta({});
    TBematechEcf ecf;
    EXPECT_EQ(TIniFile(Ini(Falso.Pasta())).ReadString(QStringLiteral("MFD"), QStringLiteral("Impressora"), {}),
              QStringLiteral("1"));
    ecf.AbrirPortaSerial(QStringLiteral("COM1"));
    ecf.SetTentarNovamenteEmErro(true);
    Falso.LimparChamadas();
    Falso.Responder(QStringLiteral("Bematech_FI_VendeItem"), QStringLiteral("retorno"), QStringLiteral("0"));
    EXPECT_TRUE(QdTeste::Lanca<EECFError>(
        [&] {
            ecf.VenderItem(QStringLiteral("789"), QStringLiteral("ARROZ"), trICMS, 1, 2, QStringLiteral("UN"), 10, 0, 0);
        },
        QString::fromUtf8("Erro de Comunicação com a ECF")));
    EXPECT_EQ(Falso.Chamadas(QStringLiteral("Bematech_FI_VendeItem")).size(), 1);
    EXPECT_TRUE(Caixas.Caixas().isEmpty());
}

// ---- Operations -------------------------------------------------------------------------

TEST_F(TBematechEcfTest, SoldItemIsLaidOutForTheLibrary) {
    const struct {
        const char* Codigo;
        Byte Tributacao;
        int Posicao;
        qint64 Unidades;  // ValorUnitario × 10 000
        const char* Enviados;
    } casos[] = {
        {"ABCDEFGHIJKLMNO", trICMS, 3, 100, "CDEFGHIJKLMNO|ARROZ TIPO 1|03|0,01"},
        {"789", trISS, 2, 999999900, "          789|ARROZ TIPO 1|S02|99999,99"},
        {"789", trNaoIncidencia, 0, 123450000, "          789|ARROZ TIPO 1|NN|12345,00"},
        {"789", trIsento, 0, 10000, "          789|ARROZ TIPO 1|II|1,00"},
        {"789", trSubstituicao, 0, 10000, "          789|ARROZ TIPO 1|FF|1,00"},
        {"789", 9, 0, 10000, "          789|ARROZ TIPO 1||1,00"},
    };
    TBematechEcf ecf;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Enviados);
        ecf.VenderItem(QString::fromLatin1(c.Codigo), QStringLiteral("ARROZ TIPO 1"), c.Tributacao, c.Posicao, 1.5,
                       QStringLiteral("KG"), Currency::FromUnits(c.Unidades), 1, Currency::FromUnits(25000));
        const QStringList args = Args(QStringLiteral("Bematech_FI_VendeItem"));
        ASSERT_EQ(args.size(), 9);
        EXPECT_EQ(args[0] + u'|' + args[1].trimmed() + u'|' + args[2] + u'|' + args[6],
                  QString::fromLatin1(c.Enviados));
        EXPECT_EQ(args[1].size(), 29);
        EXPECT_EQ(args.mid(3, 3), (QStringList{"F", "1,500", "2"}));  // two decimals through the interface
        EXPECT_EQ(args.mid(7), (QStringList{"%", "2,50"}));
    }
}

TEST_F(TBematechEcfTest, UnitPriceOutsideTheRangeIsRefusedBeforeSending) {
    TBematechEcf ecf;
    for (const Currency valor : {Currency(0), Currency(100000), Currency::FromUnits(99)}) {
        SCOPED_TRACE(valor.Units());
        EXPECT_TRUE(QdTeste::Lanca<EArgumentoInvalido>(
            [&] {
                ecf.VenderItem(QStringLiteral("1"), QStringLiteral("A"), trICMS, 1, 1, QStringLiteral("UN"), valor, 0,
                               0);
            },
            QString::fromUtf8("Valor unitário fora da faixa 0,01 .. 99.999,99")));
    }
    EXPECT_TRUE(Falso.Chamadas().isEmpty());
    EXPECT_EQ(ecf.GetItensVendidos(), 0);
}

// The end of double width used to be ESC "W" and a zero byte, which ended the
// text handed to the library: the rest of the message never reached it.
TEST_F(TBematechEcfTest, ClosingMessageReachesTheLibraryWholeWithPrinterCommands) {
    TBematechEcf ecf;
    ecf.FecharCupom(QStringLiteral("<B>OBRIGADO</B> <e>VOLTE</e> SEMPRE <c>www</C><s>!</s>"));
    EXPECT_EQ(Args(QStringLiteral("Bematech_FI_TerminaFechamentoCupom")),
              QStringList{QStringLiteral("\x1b"
                                         "EOBRIGADO\x1b"
                                         "F \x1bW\x01VOLTE\x1bW0 SEMPRE \x1b\x0fwww\x12!")});
}

TEST_F(TBematechEcfTest, ReportBlockLosesItsTagsAndIsCutTo618) {
    TBematechEcf ecf;
    ecf.AbrirRelatorioGerencial(3);
    ecf.ImprimirRelatorioGerencial(QStringLiteral("<b>") + QString(700, u'X'));
    EXPECT_EQ(Args(QStringLiteral("Bematech_FI_AbreRelatorioGerencialMFD")), QStringList{"03"});
    EXPECT_EQ(Args(QStringLiteral("Bematech_FI_UsaRelatorioGerencialMFD")), QStringList{QString(618, u'X')});
}

TEST_F(TBematechEcfTest, CouponOpensWithTheConsumerAndAnswersItsNumber) {
    TBematechEcf ecf;
    Falso.Responder(QStringLiteral("Bematech_FI_NumeroCupom"), QStringLiteral("1"), QStringLiteral("001234"));
    TConsumidor consumidor;
    QString coo;
    ecf.AbrirCupom(consumidor, coo);
    EXPECT_EQ(coo, QStringLiteral("001234"));
    EXPECT_EQ(Args(QStringLiteral("Bematech_FI_AbreCupomMFD")),
              (QStringList{"12345678909", "MARIA DA SILVA SAURO DE OLIVEI", "RUA A, 10"}));
    EXPECT_EQ(Args(QStringLiteral("Bematech_FI_NumeroCupom")), QStringList{QString(6, u' ')});
}

TEST_F(TBematechEcfTest, AmountsAreSentTruncatedToTheCentWithAComma) {
    TBematechEcf ecf;
    ecf.EfetuarPagamento(QStringLiteral("Dinheiro"), QStringLiteral("troco"), Currency::FromUnits(12345678));
    ecf.TotalizarCupom(adAcrescimoPercentual, Currency::FromUnits(123490));
    ecf.AplicarAcrescimoDescontoItem(2, adDescontoValor, Currency::FromUnits(15000));
    EXPECT_EQ(Args(QStringLiteral("Bematech_FI_EfetuaFormaPagamento")), (QStringList{"Dinheiro", "1234,56"}));
    EXPECT_EQ(Args(QStringLiteral("Bematech_FI_IniciaFechamentoCupom")), (QStringList{"A", "%", "12,34"}));
    EXPECT_EQ(Args(QStringLiteral("Bematech_FI_AcrescimoDescontoItemMFD")), (QStringList{"002", "D", "$", "00000150"}));
}

TEST_F(TBematechEcfTest, AnswersWithDefaultsAndFixedCodes) {
    TBematechEcf ecf;
    QString inicial = QStringLiteral("x"), final = QStringLiteral("y");
    ecf.GetCOOInicialFinal(inicial, final);
    EXPECT_EQ(inicial + u'/' + final, QStringLiteral("000000/000000"));

    qputenv("XDG_DATA_HOME", QFile::encodeName(Falso.Pasta()));
    QString arquivo;
    ecf.GetArquivoRelatorio(1, arquivo);
    EXPECT_EQ(arquivo, QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
                           QStringLiteral("/ecf/retorno.txt"));
    arquivo.clear();
    ecf.GetArquivoRelatorio(5, arquivo);
    EXPECT_EQ(arquivo, QString());
    qunsetenv("XDG_DATA_HOME");

    const struct {
        const char* Modelo;
        const char* Codigo;
    } modelos[] = {{"MP-20 FI   ", "030201"}, {"MP-4000 TH FI", ""}, {"MP-6100 TH FI", "031801"}};
    for (const auto& m : modelos) {
        SCOPED_TRACE(m.Modelo);
        Falso.Responder(QStringLiteral("Bematech_FI_MarcaModeloTipoImpressoraMFD"), QStringLiteral("2"),
                        QString::fromLatin1(m.Modelo));
        QString codigo;
        ecf.GetCodigoNacionalECF(codigo);
        EXPECT_EQ(codigo, QString::fromLatin1(m.Codigo));
    }
}

TEST_F(TBematechEcfTest, LastReductionIsReadFromItsFields) {
    QStringList campos(37, QStringLiteral("0"));
    campos[0] = QStringLiteral("01");
    campos[1] = QStringLiteral("0002");
    campos[2] = QStringLiteral("0145");
    campos[3] = QStringLiteral("004321");
    campos[12] = QStringLiteral("0007");
    campos[15] = QStringLiteral("000000012345678");
    // Positions 1 (T, 18 %) and 2 (S, 5 %) carry amounts; the rest are zero.
    campos[16] = QStringLiteral("00000000010000") + QStringLiteral("00000000002550") + QString(14 * 14, u'0');
    campos[17] = QStringLiteral("300");
    campos[27] = QStringLiteral("125");
    campos[35] = QStringLiteral("18000500") + QString(14 * 4, u'0');
    campos[36] = QStringLiteral("131226");
    Falso.Responder(QStringLiteral("Bematech_FI_DadosUltimaReducaoMFD"), QStringLiteral("1"), campos.join(u','))
        .Responder(QStringLiteral("Bematech_FI_InicioFimCOOsMFD"), QStringLiteral("1"), QStringLiteral("004300 "))
        .Responder(QStringLiteral("Bematech_FI_InicioFimCOOsMFD"), QStringLiteral("2"), QStringLiteral("ABC"))
        .Responder(QStringLiteral("Bematech_FI_VerificaIndiceAliquotasIss"), QStringLiteral("1"), QStringLiteral("02"));
    TBematechEcf ecf;
    const IDadosUltimaRZPtr dados = ecf.GetDadosUltimaRZ();
    EXPECT_TRUE(dados->GetIndicadorModoReducao());
    EXPECT_EQ(dados->GetCRO(), 2);
    EXPECT_EQ(dados->GetCRZ(), 145);
    EXPECT_EQ(dados->GetCOO(), 4321);
    EXPECT_EQ(dados->GetCDC(), 7);
    EXPECT_EQ(dados->GetCOOInicial(), 4300);
    EXPECT_EQ(dados->GetCOOFinal(), 0);
    EXPECT_EQ(dados->GetGrandeTotal(), Currency::FromUnits(1234567800));
    EXPECT_EQ(dados->GetDataMovimento(), EncodeDate(2026, 12, 13));
    const ITotalizadoresPtr t = dados->GetTotalizadores();
    ASSERT_EQ(t->GetCount(), 28);
    QString nome;
    t->GetItem(0)->GetNome(nome);
    EXPECT_EQ(nome, QStringLiteral("01T1800"));
    t->GetItem(1)->GetNome(nome);
    EXPECT_EQ(nome, QStringLiteral("02S0500"));
    EXPECT_EQ(t->GetItem(1)->GetValor(), Currency::FromUnits(255000));
    ASSERT_NE(t->Find(QStringLiteral("Can-T")), nullptr);
    EXPECT_EQ(t->Find(QStringLiteral("Can-T"))->GetValor(), Currency::FromUnits(12500));
    // 100,00 + 25,50 + 3,00 exempt + 1,25 cancelled
    EXPECT_DOUBLE_EQ(dados->GetVendaBrutaDiaria(), 129.75);
}

TEST_F(TBematechEcfTest, PaymentMeansAreReadFromTheirFortyFiveCharacters) {
    const QString dinheiro =
        QStringLiteral("Dinheiro        ") + QStringLiteral("00000000150000") + QStringLiteral("00000000002000") + u'0';
    const QString cartao =
        QStringLiteral("Cartao          ") + QStringLiteral("00000000001000") + QStringLiteral("00000000001000") + u'1';
    Falso.Responder(QStringLiteral("Bematech_FI_VerificaFormasPagamentoMFD"), QStringLiteral("1"),
                    dinheiro + u',' + cartao);
    TBematechEcf ecf;
    const IMeiosPgtoPtr meios = ecf.GetMeiosPgto();
    ASSERT_EQ(meios->GetCount(), 2);
    QString descricao;
    meios->GetItem(0)->GetDescricao(descricao);
    EXPECT_EQ(descricao, QStringLiteral("Dinheiro        "));
    EXPECT_EQ(meios->GetItem(0)->GetValorAcumulado(), Currency(1500));
    EXPECT_EQ(meios->GetItem(0)->GetValorUltimoCupom(), Currency(20));
    EXPECT_FALSE(meios->GetItem(0)->GetPermiteVinculado());
    EXPECT_TRUE(meios->GetItem(1)->GetPermiteVinculado());
}

TEST_F(TBematechEcfTest, MirrorNeedsTheKeysAndDefaultsToTheProgramsFolder) {
    TBematechEcf ecf;
    Falso.Responder(QStringLiteral("genkkey"), QStringLiteral("retorno"), QStringLiteral("0"));
    QString arquivo;
    EXPECT_TRUE(QdTeste::Lanca<Exception>(
        [&] { ecf.GerarEspelhoMFDPorCOO(arquivo, QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("1")); },
        QStringLiteral("Erro ao obter chaves de assinatura")));
    EXPECT_TRUE(Falso.Chamadas(QStringLiteral("Bematech_FI_EspelhoMFD")).isEmpty());

    Falso.Responder(QStringLiteral("genkkey"), QStringLiteral("retorno"), QStringLiteral("1"))
        .Responder(QStringLiteral("genkkey"), QStringLiteral("1"), QStringLiteral("CHAVE-A"))
        .Responder(QStringLiteral("genkkey"), QStringLiteral("2"), QStringLiteral("CHAVE-B"));
    arquivo = QStringLiteral("  ");
    ecf.GerarEspelhoMFDPorCOO(arquivo, QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("01"));
    EXPECT_EQ(arquivo, PastaDoPrograma() + QStringLiteral("espelho_mfd.txt"));
    EXPECT_EQ(Args(QStringLiteral("Bematech_FI_EspelhoMFD")),
              (QStringList{arquivo, "10", "20", "C", "1", "CHAVE-A", "CHAVE-B"}));
    QString ato;
    ecf.GerarArquivoMFDPorData(ato, QStringLiteral("1"), EncodeDate(2026, 12, 1), EncodeDate(2026, 12, 13), 2, 1);
    EXPECT_EQ(Args(QStringLiteral("Bematech_FI_ArquivoMFD")),
              (QStringList{PastaDoPrograma() + QStringLiteral("ato_mfd_data.txt"), "01/12/2026", "13/12/2026", "D",
                           "01", "2", "CHAVE-A", "CHAVE-B", "1"}));
}

TEST(RegistrarBematechEcf, AppendsTheDriverClassToTheRegistry) {
    TEcfFramework& registro = GetEcfFramework();
    const qsizetype antes = registro.Classes().size();
    RegistrarBematechEcf();
    ASSERT_EQ(registro.Classes().size(), antes + 1);
    const TClasseEcf* classe = registro.Classes().last();
    EXPECT_STREQ(classe->Nome, "TBematechEcf");
    QString nome;
    classe->NomeDriver(nome);
    EXPECT_EQ(classe->CodigoDriver(), 4);
    EXPECT_EQ(nome, QStringLiteral("Bematech"));
}

TEST(LerRespostasBematech, FieldThatIsNoNumberIsRefusedByName) {
    QStringList campos(37, QStringLiteral("0"));
    campos[16] = QString(16 * 14, u'0');  // the sixteen partial totalisers
    campos[36] = QStringLiteral("000000");
    ASSERT_NO_THROW(LerDadosUltimaRZBematech(campos.join(u','), {}, {}, {}));
    const struct {
        int Campo;
        const char* Texto;
        const char* Mensagem;
    } casos[] = {
        {3, "12A", "Resposta da ECF inválida em campo 3 da última RZ: \"12A\""},
        {15, "", "Resposta da ECF inválida em campo 15 da última RZ: \"\""},
        {15, "1234567890123456", "Resposta da ECF inválida em campo 15 da última RZ: \"1234567890123456\""},
        {36, "311326", "Resposta da ECF inválida em campo 36 da última RZ: \"311326\""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Mensagem);
        QStringList errados = campos;
        errados[c.Campo] = QString::fromLatin1(c.Texto);
        EXPECT_TRUE(QdTeste::Lanca<EConvertError>([&] { LerDadosUltimaRZBematech(errados.join(u','), {}, {}, {}); },
                                                  QString::fromUtf8(c.Mensagem)));
    }
    EXPECT_TRUE(QdTeste::Lanca<EConvertError>(
        [] { LerMeiosPgtoBematech(QStringLiteral("Dinheiro        00000000000100000000000000000,Cheque")); },
        QString::fromUtf8("Resposta da ECF inválida em valor acumulado da forma de pagamento 2: \"\"")));
}
