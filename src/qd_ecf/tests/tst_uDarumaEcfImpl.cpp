#include "EcfFalso.h"

#include <uDarumaEcfImpl.h>

#include <MessageHook.h>
#include <QdTelas.h>
#include <QdTesting.h>
#include <ztFunc.h>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using QdTeste::TChamadaFalsa;

namespace tst_uDarumaEcfImpl_impl {

const QString StatusUltimoCmd = QStringLiteral("rStatusUltimoCmdInt_ECF_Daruma");
const QString Informacao = QStringLiteral("rRetornarInformacao_ECF_Daruma");

}  // namespace tst_uDarumaEcfImpl_impl

using namespace tst_uDarumaEcfImpl_impl;

// The driver on the fake library, placed in the program's folder under the
// name the driver looks for.
class TDarumaEcfTest : public testing::Test {
protected:
    TDarumaEcfTest() {
        DefinirPastaDoPrograma(Falso.Pasta());
        EXPECT_TRUE(QFile::link(Falso.Biblioteca(), Biblioteca()));
    }
    ~TDarumaEcfTest() override { DefinirPastaDoPrograma(QString()); }

    QString Biblioteca() const { return Falso.Pasta() + QStringLiteral("/libDarumaFramework.so"); }
    QStringList Args(const QString& Funcao) const {
        const QList<TChamadaFalsa> chamadas = Falso.Chamadas(Funcao);
        return chamadas.isEmpty() ? QStringList() : chamadas.last().Args;
    }
    void VenderArroz(TDarumaEcf& Ecf, Currency Valor = 10) {
        Ecf.VenderItem(QStringLiteral("123"), QStringLiteral("ARROZ"), trICMS, 1, 1, QStringLiteral("UN"), Valor, 0, 0);
    }

    QdTeste::TEcfFalso Falso{"QD_ECF_FAKE_DARUMA"};
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TPerguntaNaTela Pergunta;
};

// ---- Binding ---------------------------------------------------------------------------

TEST_F(TDarumaEcfTest, SecondDriverLoadsNothingAndTheLastOneFreesTheLibrary) {
    auto primeiro = std::make_unique<TDarumaEcf>();
    // Gone from disk: a second load would fail.
    ASSERT_TRUE(QFile::remove(Biblioteca()));
    auto segundo = std::make_unique<TDarumaEcf>();
    EXPECT_EQ(TDarumaEcf::CargasDLL(), 2);
    primeiro.reset();
    segundo->AbrirGaveta();  // still bound
    EXPECT_EQ(Falso.Nomes().value(0), QStringLiteral("eAbrirGaveta_ECF_Daruma"));
    segundo.reset();
    EXPECT_EQ(TDarumaEcf::CargasDLL(), 0);
    EXPECT_TRUE(QdTeste::Lanca<Exception>([] { TDarumaEcf(); },
                                          QString::fromUtf8("Impossível carregar DLL: DarumaFramework.dll")));
    EXPECT_EQ(TDarumaEcf::CargasDLL(), 0);
}

TEST_F(TDarumaEcfTest, LibraryWithoutAnEntryPointIsRefusedNamingIt) {
    // The Bematech fake exports none of Daruma's names.
    ASSERT_TRUE(QFile::remove(Biblioteca()));
    ASSERT_TRUE(QFile::link(QString::fromLocal8Bit(qgetenv("QD_ECF_FAKE_BEMATECH")), Biblioteca()));
    EXPECT_TRUE(QdTeste::Lanca<Exception>([] { TDarumaEcf(); },
                                          QString::fromUtf8("Impossivel carregar função iCFAbrir_ECF_Daruma")));
    EXPECT_EQ(TDarumaEcf::CargasDLL(), 0);
}

// ---- Judging the answers ----------------------------------------------------------------

TEST_F(TDarumaEcfTest, ReturnCodesAreJudgedByTheLastStatusOrByTheirOwnText) {
    const struct {
        int Retorno;
        bool PorStatus;  // judged by the last command's error, else by the code's text
    } casos[] = {{1, true}, {0, true}, {-1, true}, {-12, true}, {-2, false}, {-6, false}};
    TDarumaEcf ecf;
    Falso.Responder(StatusUltimoCmd, QStringLiteral("erro"), QStringLiteral("33"))
        .Responder(QStringLiteral("eInterpretarErro_ECF_Daruma"), QStringLiteral("2"),
                   QStringLiteral("  Papel acabando  "))
        .Responder(QStringLiteral("eInterpretarRetorno_ECF_Daruma"), QStringLiteral("2"),
                   QString::fromUtf8("Parâmetro inválido"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Retorno);
        Falso.LimparChamadas();
        Falso.Responder(QStringLiteral("eAbrirGaveta_ECF_Daruma"), QStringLiteral("retorno"),
                        QString::number(c.Retorno));
        try {
            ecf.AbrirGaveta();
            ADD_FAILURE() << "no error";
        } catch (const EECFError& e) {
            EXPECT_EQ(e.Message(),
                      c.PorStatus ? QStringLiteral("Papel acabando") : QString::fromUtf8("Parâmetro inválido"));
            EXPECT_EQ(e.Codigo(), c.Retorno);
        }
        EXPECT_EQ(Falso.Chamadas(StatusUltimoCmd).size(), c.PorStatus ? 1 : 0);
        EXPECT_EQ(Args(QStringLiteral("eInterpretarRetorno_ECF_Daruma")),
                  c.PorStatus ? QStringList() : QStringList{QString::number(c.Retorno)});
    }
}

TEST_F(TDarumaEcfTest, WarningAboveOneIsShownUnlessInTefOrSilenced) {
    const struct {
        int Aviso;
        bool ExibirAvisos;
        bool TEF;
        bool Mostrado;
    } casos[] = {
        {1, true, false, false},
        {2, true, false, true},
        {2, true, true, false},
        {2, false, false, false},
    };
    TDarumaEcf ecf;
    Falso.Responder(QStringLiteral("eInterpretarAviso_ECF_Daruma"), QStringLiteral("2"),
                    QStringLiteral("Pouco papel "));
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.Aviso << c.ExibirAvisos << c.TEF);
        Caixas.Limpar();
        Falso.Responder(StatusUltimoCmd, QStringLiteral("aviso"), QString::number(c.Aviso));
        ecf.SetExibirAvisos(c.ExibirAvisos);
        if (c.TEF) ecf.EntrarModoTEF();
        ecf.AbrirGaveta();  // goes on after the box
        if (c.TEF) ecf.SairModoTEF();
        ASSERT_EQ(Caixas.Caixas().size(), c.Mostrado ? 1 : 0);
        if (c.Mostrado) {
            EXPECT_EQ(Caixas.Ultima(),
                      (QdTeste::TCaixa{QString::fromUtf8("Atenção! Foi retornado este aviso da Impressora Fiscal ao "
                                                         "tentar Abrir Gaveta: \"Pouco papel\""),
                                       QStringLiteral("Aviso ECF"), MB_OK | MB_ICONWARNING}));
        }
    }
}

TEST_F(TDarumaEcfTest, YesSendsAgainNoAbortsSilentlyAndTefIsLeft) {
    TDarumaEcf ecf;
    ecf.SetTentarNovamenteEmErro(true);
    ecf.EntrarModoTEF();
    Falso.Responder(StatusUltimoCmd, QStringLiteral("erro"), QStringList{QStringLiteral("33"), QStringLiteral("0")})
        .Responder(QStringLiteral("eInterpretarErro_ECF_Daruma"), QStringLiteral("2"), QStringLiteral("Sem papel"));
    Caixas.Responder(IDYES);
    VenderArroz(ecf);
    EXPECT_EQ(Falso.Chamadas(QStringLiteral("iCFVender_ECF_Daruma")).size(), 2);
    EXPECT_EQ(Caixas.Ultima(), (QdTeste::TCaixa{QStringLiteral("Ocorreu um erro ao tentar Vender Item:\r\nSem "
                                                               "papel\r\nDeseja tentar novamente?"),
                                                QStringLiteral("Erro ECF"), MB_YESNO | MB_ICONERROR}));
    EXPECT_FALSE(ecf.GetModoTEF());
    EXPECT_EQ(Args(QStringLiteral("eTEF_TravarTeclado_ECF_Daruma")), QStringList{QStringLiteral("0")});

    Falso.LimparChamadas();
    Falso.Responder(StatusUltimoCmd, QStringLiteral("erro"), QStringLiteral("33"));
    Caixas.Responder(IDNO);
    EXPECT_THROW(VenderArroz(ecf), EAbort);
    EXPECT_EQ(Falso.Chamadas(QStringLiteral("iCFVender_ECF_Daruma")).size(), 1);
    EXPECT_EQ(ecf.GetItensVendidos(), 1);
}

TEST_F(TDarumaEcfTest, PrinterOffAsksOrRaises) {
    TDarumaEcf ecf;
    Falso.Responder(QStringLiteral("rStatusImpressora_ECF_Daruma"), QStringLiteral("retorno"),
                    QStringList{QStringLiteral("-6"), QStringLiteral("1")});
    EXPECT_TRUE(QdTeste::Lanca<EECFError>([&] { ecf.AbrirGaveta(); }, QStringLiteral("Impressora Desligada")));

    Falso.LimparChamadas();
    ecf.SetTentarNovamenteEmErro(true);
    Caixas.Responder(IDYES);
    ecf.AbrirGaveta();
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("A impressora fiscal está desligada. Deseja tentar novamente?"));
    EXPECT_EQ(Falso.Chamadas(QStringLiteral("eAbrirGaveta_ECF_Daruma")).size(), 2);
}

// A reading checked by VerificarErro never asks, even when retrying is on.
TEST_F(TDarumaEcfTest, CheckedReadingRaisesTheLastErrorWithoutAsking) {
    TDarumaEcf ecf;
    ecf.SetTentarNovamenteEmErro(true);
    Falso.Responder(QStringLiteral("rLerAliquotas_ECF_Daruma"), QStringLiteral("retorno"), QStringLiteral("-2"))
        .Responder(StatusUltimoCmd, QStringLiteral("erro"), QStringLiteral("7"))
        .Responder(QStringLiteral("eInterpretarErro_ECF_Daruma"), QStringLiteral("2"), QStringLiteral("Erro 7 "));
    TDoubleArray aliquotas;
    try {
        ecf.GetAliquotas(aliquotas);
        ADD_FAILURE() << "no error";
    } catch (const EECFError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erro 7 "));
        EXPECT_EQ(e.Codigo(), -2);
    }
    EXPECT_TRUE(Caixas.Caixas().isEmpty());
}

// A batch has nobody to answer: a failed command or a printer that is off
// stops it with the error, and a warning goes unseen.
TEST_F(TDarumaEcfTest, WithNobodyToAskErrorsRaiseAndWarningsPass) {
    TDarumaEcf ecf;
    ecf.OnPergunta = nullptr;
    ecf.SetTentarNovamenteEmErro(true);
    Falso.Responder(StatusUltimoCmd, QStringLiteral("aviso"), QStringLiteral("2"));
    ecf.AbrirGaveta();

    Falso.Responder(StatusUltimoCmd, QStringLiteral("erro"), QStringLiteral("33"))
        .Responder(QStringLiteral("eInterpretarErro_ECF_Daruma"), QStringLiteral("2"), QStringLiteral("Sem papel"));
    EXPECT_TRUE(QdTeste::Lanca<EECFError>([&] { VenderArroz(ecf); }, QStringLiteral("Sem papel")));
    EXPECT_EQ(Falso.Chamadas(QStringLiteral("iCFVender_ECF_Daruma")).size(), 1);

    Falso.Responder(QStringLiteral("rStatusImpressora_ECF_Daruma"), QStringLiteral("retorno"), QStringLiteral("-6"));
    EXPECT_TRUE(QdTeste::Lanca<EECFError>([&] { ecf.AbrirGaveta(); }, QStringLiteral("Impressora Desligada")));
    EXPECT_TRUE(Caixas.Caixas().isEmpty());
}

// ---- Operations -------------------------------------------------------------------------

TEST_F(TDarumaEcfTest, SoldItemIsLaidOutForTheLibrary) {
    const struct {
        const char* Codigo;
        const char* Descricao;
        const char* Unidade;
        Byte Tributacao;
        Byte TipoDesconto;
        const char* Enviados;  // tax, quantity, price, kind, discount, code, unit, description
    } casos[] = {
        {"123", "ARROZ", "UNID", trICMS, 0, "03|1,500|10,00|D$|0,25|           123|UN|ARROZ                        "},
        {"123456789012345", "ARROZ TIPO 1 PACOTE DE CINCO QUILOS 2026", "U", trISS, 3,
         "S03|1,500|10,00|A%|0,25|23456789012345|U |ARROZ TIPO 1 PACOTE DE CINCO "},
        {"1", "A", "KG", trSubstituicao, 7, "FF|1,500|10,00||0,25|             1|KG|A                            "},
    };
    TDarumaEcf ecf;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        ecf.VenderItem(QString::fromLatin1(c.Codigo), QString::fromLatin1(c.Descricao), c.Tributacao, 3, 1.5,
                       QString::fromLatin1(c.Unidade), 10, c.TipoDesconto, Currency::FromUnits(2500));
        EXPECT_EQ(Args(QStringLiteral("iCFVender_ECF_Daruma")).join(u'|'), QString::fromLatin1(c.Enviados));
    }
}

TEST_F(TDarumaEcfTest, UnitPriceRangeIsCheckedBeforeSending) {
    const struct {
        qint64 Unidades;  // ValorUnitario × 10 000
        const char* Enviado;
    } casos[] = {{0, nullptr}, {1000000000, nullptr}, {-100, nullptr}, {100, "0,01"}, {999999900, "99999,99"}};
    TDarumaEcf ecf;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Unidades);
        Falso.LimparChamadas();
        if (c.Enviado) {
            VenderArroz(ecf, Currency::FromUnits(c.Unidades));
            EXPECT_EQ(Args(QStringLiteral("iCFVender_ECF_Daruma")).value(2), QString::fromLatin1(c.Enviado));
        } else {
            EXPECT_TRUE(QdTeste::Lanca<EArgumentoInvalido>([&] { VenderArroz(ecf, Currency::FromUnits(c.Unidades)); },
                                                           QString::fromUtf8("Valor unitário fora da faixa 0,01 .. "
                                                                             "99.999,99")));
            EXPECT_TRUE(Falso.Chamadas().isEmpty());
        }
    }
}

TEST_F(TDarumaEcfTest, RepeatedZReductionSendsTheClockOfTheRepeat) {
    TDarumaEcf ecf;
    ecf.SetTentarNovamenteEmErro(true);
    QdTeste::Relogio().Definir(EncodeDate(2026, 12, 13) + EncodeTime(23, 59, 30, 0).Value());
    Falso.Responder(StatusUltimoCmd, QStringLiteral("erro"), QStringList{QStringLiteral("66"), QStringLiteral("0")});
    // The user answers a minute later.
    const TMessageBoxHook anterior = SetMessageBoxHook([](const QString&, const QString&, int) {
        QdTeste::Relogio().Avancar(1.0 / 24 / 60);
        return IDYES;
    });
    ecf.ReducaoZ();
    SetMessageBoxHook(anterior);
    QdTeste::Relogio().Definir(QdTeste::InstanteFixo());
    EXPECT_EQ(Falso.Chamadas(QStringLiteral("iReducaoZ_ECF_Daruma")),
              (QList<TChamadaFalsa>{{QStringLiteral("iReducaoZ_ECF_Daruma"), {"131226", "235930"}},
                                    {QStringLiteral("iReducaoZ_ECF_Daruma"), {"141226", "000030"}}}));
}

TEST_F(TDarumaEcfTest, RatesAreReadFromTheirPieces) {
    TDarumaEcf ecf;
    Falso.Responder(QStringLiteral("rLerAliquotas_ECF_Daruma"), QStringLiteral("1"), QStringLiteral("T1800;S0500;X"));
    TDoubleArray aliquotas{99};
    ecf.GetAliquotas(aliquotas);
    EXPECT_EQ(aliquotas, (TDoubleArray{18.0, 5.0}));
}

TEST_F(TDarumaEcfTest, DiscountKindsAndNothingForAnUnknownOne) {
    TDarumaEcf ecf;
    for (Byte tipo = 0; tipo <= 5; ++tipo) ecf.TotalizarCupom(tipo, Currency::FromUnits(12345));
    ecf.AplicarAcrescimoDescontoItem(2, adAcrescimoPercentual, Currency::FromUnits(125000));
    ecf.AplicarAcrescimoDescontoItem(2, adDescontoValor, Currency::FromUnits(15000));
    QStringList enviados;
    for (const TChamadaFalsa& c : Falso.Chamadas())
        if (!c.Nome.startsWith(u'r') && !c.Nome.startsWith(u'e')) enviados << c.Nome + u'|' + c.Args.join(u'|');
    EXPECT_EQ(enviados, (QStringList{
                            "iCFTotalizarCupom_ECF_Daruma|D$|1,23",
                            "iCFTotalizarCupom_ECF_Daruma|D%|1,23",
                            "iCFTotalizarCupom_ECF_Daruma|A$|1,23",
                            "iCFTotalizarCupom_ECF_Daruma|A%|1,23",
                            "iCFLancarAcrescimoItem_ECF_Daruma|002|A%|12,50",
                            "iCFLancarDescontoItem_ECF_Daruma|002|D$|1,50",
                        }));
}

TEST_F(TDarumaEcfTest, CooRangeComesFinalFirst) {
    TDarumaEcf ecf;
    Falso.Responder(Informacao, QStringLiteral("2"), QStringLiteral("000200000150"));
    QString inicial, final;
    ecf.GetCOOInicialFinal(inicial, final);
    EXPECT_EQ(inicial, QStringLiteral("000150"));
    EXPECT_EQ(final, QStringLiteral("000200"));
    EXPECT_EQ(Args(Informacao).value(0), QStringLiteral("21"));
}

TEST_F(TDarumaEcfTest, FiscalFlagsFromTheBinaryStatusAndThePaymentStage) {
    TDarumaEcf ecf;
    Falso
        .Responder(QStringLiteral("rStatusImpressoraBinario_ECF_Daruma"), QStringLiteral("1"),
                   QStringLiteral("110011111011000000"))
        .Responder(Informacao, QStringLiteral("2"), QStringLiteral("3"));
    EXPECT_EQ(ecf.GetFlagsFiscais(), Word(1 | stMemoriaFiscalCheia | stRZEfetuada | stRZPendente | stPoucoPapel |
                                          stFimPapel | stGavetaAberta | stDesligada | stCupomAberto | stEmPagamento));
}

// ---- Last Z reduction ----------------------------------------------------------------------

TEST(LerDadosUltimaRZDaruma, ReadsCountersAmountsAndRatesOfItsFields) {
    QStringList f(44, QStringLiteral("0"));
    f[0] = QStringLiteral("12122026");
    f[1] = QStringLiteral("500000");  // GT 5.000,00
    f[2] = QStringLiteral("120000");
    f[3] = QStringLiteral("150");
    f[9] = QStringLiteral("00000000010000") + QStringLiteral("00000000099999");
    f[10] = QStringLiteral("1000");
    f[11] = QStringLiteral("250");
    f[26] = QStringLiteral("11800") + QStringLiteral("00500") + QStringLiteral("10000");
    f[27] = QStringLiteral("3");
    f[28] = QStringLiteral("41");
    f[30] = QStringLiteral("1234");
    const IDadosUltimaRZPtr dados = LerDadosUltimaRZDaruma(f.join(u';'), QStringLiteral("001240001200"));
    EXPECT_EQ(dados->GetDataMovimento(), EncodeDate(2026, 12, 12));
    EXPECT_EQ(dados->GetCRO(), 3);
    EXPECT_EQ(dados->GetCRZ(), 41);
    EXPECT_EQ(dados->GetCOO(), 1234);
    EXPECT_EQ(dados->GetCOOInicial(), 1200);
    EXPECT_EQ(dados->GetCOOFinal(), 1240);
    EXPECT_EQ(dados->GetGrandeTotal(), Currency(5000));
    EXPECT_DOUBLE_EQ(dados->GetVendaBrutaDiaria(), 3800);
    EXPECT_EQ(dados->GetSubstituicaoICMS(), Currency::FromUnits(125000));
    EXPECT_EQ(dados->GetDescontoICMS(), Currency::FromUnits(15000));
    QStringList totalizadores;
    const ITotalizadoresPtr t = dados->GetTotalizadores();
    for (int i = 0; i < t->GetCount(); ++i) {
        QString codigo;
        t->GetItem(i)->GetCodigo(codigo);
        totalizadores << codigo + u' ' + QString::number(t->GetItem(i)->GetAliquota(), 'f', 2) + u' ' +
                             QString::number(t->GetItem(i)->GetValor().ToDouble(), 'f', 2);
    }
    // A zero rate position adds nothing; the 18 fixed ones always come.
    ASSERT_EQ(totalizadores.size(), 20);
    EXPECT_EQ(totalizadores.mid(0, 4),
              (QStringList{QStringLiteral("T01 18.00 100.00"), QStringLiteral("S02 5.00 999.99"),
                           QStringLiteral("F1 0.00 10.00"), QStringLiteral("F2 0.00 2.50")}));
    EXPECT_EQ(totalizadores.last(), QStringLiteral("Can-S 0.00 0.00"));
}

TEST(LerDadosUltimaRZDaruma, ZeroDateIsTodayAndABadCounterIsNamed) {
    QStringList f(44, QStringLiteral("0"));
    f[0] = QStringLiteral("00000000");
    EXPECT_EQ(LerDadosUltimaRZDaruma(f.join(u';'), QString())->GetDataMovimento(), Date());
    f[28] = QStringLiteral("4X");
    EXPECT_TRUE(QdTeste::Lanca<EConvertError>([&] { LerDadosUltimaRZDaruma(f.join(u';'), QString()); },
                                              QString::fromUtf8("Resposta da ECF inválida em campo 28 da última RZ: "
                                                                "\"4X\"")));
}

// ---- Report files -------------------------------------------------------------------------

TEST_F(TDarumaEcfTest, MirrorByDateIsMovedToTheProgramFolder) {
    const QString relatorios = Falso.Pasta() + QStringLiteral("/relatorios");
    ASSERT_TRUE(QDir().mkpath(relatorios));
    QFile espelho(relatorios + QStringLiteral("/espelho_mfd.txt"));
    ASSERT_TRUE(espelho.open(QIODevice::WriteOnly));
    espelho.write("ESPELHO");
    espelho.close();
    // The folder comes without its trailing delimiter.
    Falso.Responder(QStringLiteral("regRetornaValorChave"), QStringLiteral("3"), relatorios);
    TDarumaEcf ecf;
    QString arquivo = QStringLiteral("ignorado.txt");
    ecf.GerarEspelhoMFDPorData(arquivo, QStringLiteral("1"), EncodeDate(2026, 12, 1), EncodeDate(2026, 12, 13));
    EXPECT_EQ(arquivo, PastaDoPrograma() + QStringLiteral("espelho_mfd.txt"));
    EXPECT_TRUE(QFile::exists(arquivo));
    EXPECT_FALSE(espelho.exists());
    EXPECT_EQ(Args(QStringLiteral("rGerarEspelhoMFD_ECF_Daruma")), (QStringList{"1", "011226", "131226"}));

    // Nothing left to move: the error names both paths.
    EXPECT_THROW(ecf.GerarEspelhoMFDPorData(arquivo, QString(), EncodeDate(2026, 12, 1), EncodeDate(2026, 12, 13)),
                 EInOutError);
}

TEST_F(TDarumaEcfTest, ReportFileOfAnUnknownKindKeepsAnEmptyName) {
    Falso.Responder(QStringLiteral("regRetornaValorChave"), QStringLiteral("3"), QStringLiteral("/rel/"));
    TDarumaEcf ecf;
    const struct {
        Byte Tipo;
        const char* Dado;
        const char* Esperado;
    } casos[] = {{0, "", "/rel/leiturax.ser"},
                 {3, "x", "/rel/espelho_mfd.txt"},
                 {6, "", "/rel/ato_tdm_data.txt"},
                 {9, "", ""},
                 {9, "meu.txt", "/rel/meu.txt"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Tipo);
        QString arquivo = QString::fromLatin1(c.Dado);
        ecf.GetArquivoRelatorio(c.Tipo, arquivo);
        EXPECT_EQ(arquivo, QString::fromLatin1(c.Esperado));
    }
}
