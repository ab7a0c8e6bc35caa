#include <MessageHook.h>
#include <uAppCoreLogger.h>
#include <uECF.h>
#include <uLoggerImpl.h>

#include <QdTesting.h>

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

namespace tst_uECF_impl {

// Keeps the messages of the driver's own logger.
class TAppenderLinhas : public TCustomAppender {
public:
    TAppenderLinhas() { SetThreshold(llAll); }
    void Configure(IConfiguration&) override {}
    QStringList Linhas;

protected:
    void DoAppend(const ILoggingEvent& Event) override { Linhas << Event.GetMessage(); }
};

class TConsumidor : public IConsumidorEcf {
public:
    explicit TConsumidor(QString Nome) : FNome(std::move(Nome)) {}
    QString GetCPFCNPJ() const override { return {}; }
    QString GetNome() const override { return FNome; }
    QString GetEndereco() const override { return {}; }
    void SetNome(const QString& Valor) override { FNome = Valor; }

private:
    QString FNome;
};

int CodigoTeste() { return 99; }
void NomeTeste(QString& Texto) { Texto = QStringLiteral("Teste"); }
constexpr TClasseEcf ClasseTeste{"TEcfTeste", &CodigoTeste, &NomeTeste, &NomeTeste};

// A driver whose hooks note what they were handed; a hook fails when Falhar
// names it, as a printer refusing the command would.
class TEcfTeste : public TCustomECF {
public:
    TEcfTeste() {
        Logger()->SetLevel(llDebug);
        Logger()->GetAppenders().Add(Log);
    }
    const TClasseEcf& Classe() const override { return ClasseTeste; }

    std::shared_ptr<TAppenderLinhas> Log = std::make_shared<TAppenderLinhas>();
    QStringList Chamadas;
    QString Falhar;
    Byte DocumentoAberto = daNenhum;
    bool TemGuilhotina = false;

protected:
    void Anotar(const QString& Chamada) {
        Chamadas << Chamada;
        const QString nome = Chamada.section(u'(', 0, 0);
        if (nome == Falhar) throw EECFError(7, QStringLiteral("Recusado"));
    }
    void DoAbrirCupom(IConsumidorEcf&, QString& COO) override {
        Anotar(QStringLiteral("DoAbrirCupom"));
        COO = QStringLiteral("000123");
    }
    void DoVenderItem(const QString& Codigo, const QString&, Byte, int, double, const QString&, Currency, Byte,
                      Currency, bool TresCasas) override {
        Anotar(QStringLiteral("DoVenderItem(%1;%2)").arg(Codigo).arg(TresCasas));
    }
    void DoCancelarItem(int Item) override { Anotar(QStringLiteral("DoCancelarItem(%1)").arg(Item)); }
    void DoCancelarCupom() override { Anotar(QStringLiteral("DoCancelarCupom")); }
    void DoFecharCupom(const QString& Mensagem) override { Anotar(QStringLiteral("DoFecharCupom(%1)").arg(Mensagem)); }
    void DoAbrirRelatorioGerencial(int Indice) override {
        Anotar(QStringLiteral("DoAbrirRelatorioGerencial(%1)").arg(Indice));
    }
    void DoImprimirRelatorioGerencial(const QString& Texto) override {
        Anotar(QStringLiteral("DoImprimirRelatorioGerencial(%1)").arg(Texto));
    }
    void DoFecharRelatorioGerencial() override { Anotar(QStringLiteral("DoFecharRelatorioGerencial")); }
    void DoFecharComprovanteVinculado() override { Anotar(QStringLiteral("DoFecharComprovanteVinculado")); }
    void DoCancelarRecebimentoNaoFiscal(const QString&, const QString&, const QString&) override {
        Anotar(QStringLiteral("DoCancelarRecebimentoNaoFiscal"));
    }
    Byte DoGetDocumentoAberto() override { return DocumentoAberto; }
    bool DoGetPossuiGuilhotina() override { return TemGuilhotina; }
    void DoAcionarGuilhotina() override { Anotar(QStringLiteral("DoAcionarGuilhotina")); }
};

QString Linhas(int Quantas) {
    QStringList linhas;
    for (int i = 1; i <= Quantas; ++i) linhas << QStringLiteral("L%1").arg(i);
    return linhas.join(QStringLiteral("\r\n"));
}

}  // namespace tst_uECF_impl

using namespace tst_uECF_impl;

// ---- Records ------------------------------------------------------------------------

TEST(TDadosUltimaRZ, NewRecordPrintsZerosTheZeroDateAndNoTotaliser) {
    const QString esperado = QStringLiteral(
        "COO     = 000000\r\nCOO_INI = 000000\r\nCOO_FIN = 000000\r\nCDC     = 000000\r\nGRG     = 000000\r\n"
        "CRZ     = 000000\r\nCFD     = 000000\r\nGNF     = 000000\r\nCCF     = 000000\r\nCER     = 000000\r\n"
        "CFC     = 000000\r\nCRO     = 000000\r\n"
        "Data Mov    = 30/12/1899\r\n"
        "Acres ICMS  = 0,00\r\nDesc. ICMS  = 0,00\r\nCanc. ICMS  = 0,00\r\nAcres ISS   = 0,00\r\n"
        "Desc. ISS   = 0,00\r\nCanc. ISS   = 0,00\r\nAcres NF    = 0,00\r\nDesc. NF    = 0,00\r\n"
        "Canc. NF    = 0,00\r\nGT          = 0,00\r\nVda. Brt Dia= 0,00\r\nSangrias    = 0,00\r\n"
        "Suprimentos = 0,00\r\nIsentas ICMS= 0,00\r\nIsentas ISS = 0,00\r\nN Incid ICMS= 0,00\r\n"
        "N Incid ISS = 0,00\r\nS Trib  ICMS= 0,00\r\nS Trib  ISS = 0,00\r\n"
        "--------------------------------------------\r\n");
    TDadosUltimaRZ dados;
    ASSERT_NE(dados.GetTotalizadores(), nullptr);
    QString texto;
    dados.AsString(texto);
    EXPECT_EQ(texto, esperado);
}

TEST(TDadosUltimaRZ, TextShowsValuesAndOneLinePerTotaliserCutToTen) {
    TDadosUltimaRZ dados;
    dados.SetCOO(1234);
    dados.SetDataMovimento(EncodeDate(2026, 12, 13));
    dados.SetGrandeTotal(Currency::FromUnits(123456789));
    auto totalizador = [&](const char* Codigo, double Aliquota, qint64 Centavos) {
        auto t = std::make_shared<TTotalizador>();
        t->SetCodigo(QString::fromUtf8(Codigo));
        t->SetAliquota(Aliquota);
        t->SetValor(Currency::FromUnits(Centavos * 100));
        dados.GetTotalizadores()->Add(t);
    };
    totalizador("T01", 18, 150050);
    totalizador("CANCELAMENTO-T", 0, 100);
    QString texto;
    dados.AsString(texto);
    const QStringList linhas = texto.split(QStringLiteral("\r\n"));
    EXPECT_EQ(linhas[0], QStringLiteral("COO     = 001234"));
    EXPECT_EQ(linhas[12], QStringLiteral("Data Mov    = 13/12/2026"));
    EXPECT_EQ(linhas[22], QStringLiteral("GT          = 12.345,68"));
    EXPECT_EQ(linhas.mid(32),
              QStringList({QStringLiteral("--------------------------------------------"),
                           QStringLiteral("01T1800    = 1.500,50"), QStringLiteral("CANCELAMEN = 1,00"), QString()}));
}

TEST(TTotalizador, NomeJoinsPositionKindAndRateOfTaxTotalisers) {
    const struct {
        const char* Codigo;
        double Aliquota;
        const char* Nome;
    } casos[] = {
        {"T01", 18, "01T1800"}, {"S02", 5, "02S0500"}, {",03", 12.5, "03,1250"},
        {"T", 18, "T1800"},  // no position: only the kind and the rate
        {"F1", 0, "F1"},        {"Can-T", 0, "Can-T"}, {"", 7, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        TTotalizador t;
        t.SetCodigo(QString::fromUtf8(c.Codigo));
        t.SetAliquota(c.Aliquota);
        QString nome;
        t.GetNome(nome);
        EXPECT_EQ(nome, QString::fromUtf8(c.Nome));
    }
}

TEST(TTotalizadores, FindComparesCodigoWithCaseAndAnswersTheFirst) {
    TTotalizadores lista;
    EXPECT_EQ(lista.Find(QStringLiteral("T01")), nullptr);
    auto primeiro = std::make_shared<TTotalizador>();
    primeiro->SetCodigo(QStringLiteral("T01"));
    auto segundo = std::make_shared<TTotalizador>();
    segundo->SetCodigo(QStringLiteral("T01"));
    lista.Add(primeiro);
    lista.Add(segundo);
    EXPECT_EQ(lista.Find(QStringLiteral("T01")), primeiro);
    EXPECT_EQ(lista.Find(QStringLiteral("t01")), nullptr);
}

TEST(TMeiosPgto, ListOperationsKeepOrderAndRefuseIndexesOutside) {
    TMeiosPgto lista;
    auto meio = [](const char* Descricao) {
        auto m = std::make_shared<TMeioPgto>();
        m->SetDescricao(QString::fromUtf8(Descricao));
        return IMeioPgtoPtr(m);
    };
    const IMeioPgtoPtr dinheiro = meio("Dinheiro"), cartao = meio("Cartao"), cheque = meio("Cheque");
    EXPECT_EQ(lista.Add(dinheiro), 0);
    EXPECT_EQ(lista.Add(cheque), 1);
    lista.Insert(1, cartao);
    EXPECT_EQ(lista.Find(QStringLiteral("Cartao")), cartao);
    EXPECT_EQ(lista.First(), dinheiro);
    EXPECT_EQ(lista.Last(), cheque);
    EXPECT_EQ(lista.Remove(dinheiro), 0);
    EXPECT_EQ(lista.Remove(dinheiro), -1);
    EXPECT_EQ(lista.IndexOf(cheque), 1);
    lista.SetCount(3);
    EXPECT_EQ(lista.GetItem(2), nullptr);
    EXPECT_EQ(lista.Find(QStringLiteral("Inexistente")), nullptr);  // the empty entry is skipped
    EXPECT_TRUE(QdTeste::Lanca<EListError>([&] { lista.GetItem(3); }, QStringLiteral("List index out of bounds (3)")));
    EXPECT_THROW(TMeiosPgto().First(), EListError);
}

// ---- Driver base ------------------------------------------------------------------------

TEST(TCustomECF, ManagementReportReachesThePrinterFiveLinesAtATime) {
    const struct {
        int Linhas;
        QStringList Blocos;
    } casos[] = {
        {0, {}},
        {5, {QStringLiteral("L1\r\nL2\r\nL3\r\nL4\r\nL5\r\n")}},
        {6, {QStringLiteral("L1\r\nL2\r\nL3\r\nL4\r\nL5\r\n"), QStringLiteral("L6\r\n")}},
        {10, {QStringLiteral("L1\r\nL2\r\nL3\r\nL4\r\nL5\r\n"), QStringLiteral("L6\r\nL7\r\nL8\r\nL9\r\nL10\r\n")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Linhas);
        TEcfTeste ecf;
        ecf.ImprimirRelatorioGerencial(Linhas(c.Linhas));
        QStringList blocos;
        for (const QString& chamada : std::as_const(ecf.Chamadas))
            blocos << chamada.mid(chamada.indexOf(u'(') + 1).chopped(1);
        EXPECT_EQ(blocos, c.Blocos);
        EXPECT_EQ(ecf.Log->Linhas.size(), 2);  // both lines, also with nothing to print
    }
}

TEST(TCustomECF, CancelarUltimoItemSendsTheCountWithoutLoweringIt) {
    TEcfTeste ecf;
    ecf.CancelarUltimoItem();
    ecf.VenderItem(QStringLiteral("1"), QStringLiteral("A"), trICMS, 1, 1, QStringLiteral("UN"), 10, 0, 0);
    ecf.VenderItem(QStringLiteral("2"), QStringLiteral("B"), trICMS, 1, 1, QStringLiteral("UN"), 10, 0, 0);
    ecf.CancelarUltimoItem();
    ecf.CancelarUltimoItem();
    EXPECT_EQ(ecf.Chamadas, QStringList({QStringLiteral("DoCancelarItem(0)"), QStringLiteral("DoVenderItem(1;0)"),
                                         QStringLiteral("DoVenderItem(2;0)"), QStringLiteral("DoCancelarItem(2)"),
                                         QStringLiteral("DoCancelarItem(2)")}));
    EXPECT_EQ(ecf.GetItensVendidos(), 2);
}

TEST(TCustomECF, FailedStepsChangeNoStateAndSkipTheSuccessLine) {
    TEcfTeste ecf;
    TConsumidor consumidor(QStringLiteral("ANA"));
    QString coo;
    ecf.AbrirCupom(consumidor, coo);
    ecf.VenderItem(QStringLiteral("1"), QStringLiteral("A"), trICMS, 1, 1, QStringLiteral("UN"), 10, 0, 0);
    ecf.Falhar = QStringLiteral("DoVenderItem");
    EXPECT_THROW(ecf.VenderItem(QStringLiteral("2"), QStringLiteral("B"), trICMS, 1, 1, QStringLiteral("UN"), 10, 0, 0),
                 EECFError);
    ecf.Falhar = QStringLiteral("DoFecharCupom");
    ecf.Log->Linhas.clear();
    EXPECT_THROW(ecf.FecharCupom(QStringLiteral("Volte sempre")), EECFError);
    EXPECT_EQ(ecf.GetItensVendidos(), 1);
    EXPECT_FALSE(ecf.GetExibirAvisos());
    EXPECT_TRUE(ecf.GetConsumidorIdentificado());
    EXPECT_EQ(ecf.Log->Linhas, QStringList({QStringLiteral("[ECF] Fechando cupom fiscal. MP = \"Volte sempre\"")}));
}

TEST(TCustomECF, CouponSwitchesWarningsOffAndClosingRestoresThem) {
    TEcfTeste ecf;
    TConsumidor semNome(QStringLiteral("   "));
    QString coo;
    ecf.SetExibirAvisos(false);
    ecf.AbrirCupom(semNome, coo);
    EXPECT_EQ(coo, QStringLiteral("000123"));
    EXPECT_FALSE(ecf.GetConsumidorIdentificado());  // blanks name nobody
    ecf.SetExibirAvisos(true);                      // lost when the coupon closes
    ecf.FecharCupom(QString());
    EXPECT_FALSE(ecf.GetExibirAvisos());

    TConsumidor ana(QStringLiteral(" ANA "));
    ecf.AbrirCupom(ana, coo);
    EXPECT_TRUE(ecf.GetConsumidorIdentificado());
    ecf.CancelarCupom();  // true whatever was saved
    EXPECT_TRUE(ecf.GetExibirAvisos());
    ecf.FecharCupom(QString());
    EXPECT_FALSE(ecf.GetConsumidorIdentificado());
}

TEST(TCustomECF, NegativeReportIndexIsRefusedBeforeAnythingHappens) {
    TEcfTeste ecf;
    EXPECT_TRUE(QdTeste::Lanca<EArgumentoInvalido>([&] { ecf.AbrirRelatorioGerencial(-1); },
                                                   QString::fromUtf8("Índice do Rel. Gerencial inválido (-1)")));
    EXPECT_TRUE(ecf.Chamadas.isEmpty());
    EXPECT_TRUE(ecf.Log->Linhas.isEmpty());
    ecf.AbrirRelatorioGerencial(0);
    EXPECT_EQ(ecf.Log->Linhas.first(), QString::fromUtf8("[ECF] Abrindo relatório gerencial. IND = 00"));
}

TEST(TCustomECF, FecharDocumentoAnteriorClosesWhatIsOpen) {
    const struct {
        Byte Aberto;
        const char* Chamada;
        int LinhasLog;
    } casos[] = {
        {daNenhum, nullptr, 0},
        {daCupomFiscal, "DoFecharCupom()", 4},  // FecharCupom writes its own two lines
        {daRecebimentoNaoFiscal, "DoCancelarRecebimentoNaoFiscal", 2},
        {daComprovanteVinculado, "DoFecharComprovanteVinculado", 4},
        {daRelatorioGerencial, "DoFecharRelatorioGerencial", 4},
        {5, nullptr, 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(int(c.Aberto));
        TEcfTeste ecf;
        ecf.DocumentoAberto = c.Aberto;
        ecf.FecharDocumentoAnterior();
        EXPECT_EQ(ecf.Chamadas, c.Chamada ? QStringList{QString::fromUtf8(c.Chamada)} : QStringList());
        EXPECT_EQ(ecf.Log->Linhas.size(), c.LinhasLog);
    }
}

TEST(TCustomECF, CutterIsLeftAloneOnAPrinterWithoutOne) {
    TEcfTeste ecf;
    ecf.AcionarGuilhotina();
    EXPECT_TRUE(ecf.Chamadas.isEmpty());
    EXPECT_TRUE(ecf.Log->Linhas.isEmpty());
    ecf.TemGuilhotina = true;
    ecf.AcionarGuilhotina();
    EXPECT_EQ(ecf.Chamadas, QStringList{QStringLiteral("DoAcionarGuilhotina")});
}

TEST(TCustomECF, HookLeftAloneFailsAndTefModeFollowsTheBaseBodies) {
    TEcfTeste ecf;
    EXPECT_THROW(ecf.RegistrarRecebimentoNaoFiscal(QString(), QString(), 1), EAbstractError);
    ecf.EntrarModoTEF();
    EXPECT_TRUE(ecf.GetModoTEF());
    ecf.SairModoTEF();
    EXPECT_FALSE(ecf.GetModoTEF());
    EXPECT_EQ(ecf.CodigoDriver(), 99);
}

TEST(TCustomECF, VerificarFuncaoRefusesAMissingEntryPoint) {
    struct TExposto : TEcfTeste {
        using TCustomECF::VerificarFuncao;
    };
    int algo = 0;
    EXPECT_NO_THROW(TExposto::VerificarFuncao(&algo, "Existe"));
    EXPECT_TRUE(QdTeste::Lanca<Exception>([] { TExposto::VerificarFuncao(nullptr, "Bematech_FI_Falta"); },
                                          QString::fromUtf8("Impossivel carregar função Bematech_FI_Falta")));
}

// ---- Registry --------------------------------------------------------------------------

TEST(TEcfFramework, KeepsEveryRegistrationInOrderAndOneRegistry) {
    TEcfFramework registro;
    registro.RegistrarECF(&ClasseTeste);
    registro.RegistrarECF(&ClasseTeste);
    EXPECT_EQ(registro.Classes().size(), 2);
    registro.DescarregarPacotes();  // nothing to unload
    EXPECT_EQ(&GetEcfFramework(), &GetEcfFramework());
}

// The program gives the registry its box once; each driver made afterwards
// asks there, one made before keeps what it had.
TEST(TEcfFramework, ADriverTakesTheQuestionTheRegistryHasWhenMade) {
    TEcfTeste antes;
    QStringList perguntas;
    GetEcfFramework().DefinirPergunta([&perguntas](const QString& Texto, const QString&, int) {
        perguntas << Texto;
        return IDYES;
    });
    TEcfTeste depois;
    GetEcfFramework().DefinirPergunta({});
    EXPECT_FALSE(antes.OnPergunta);
    ASSERT_TRUE(depois.OnPergunta);
    EXPECT_EQ(depois.OnPergunta(QStringLiteral("Repetir?"), QStringLiteral("Erro ECF"), MB_YESNO), IDYES);
    EXPECT_EQ(perguntas, QStringList{QStringLiteral("Repetir?")});
    EXPECT_FALSE(TEcfTeste().OnPergunta);
}

TEST(CarregarBibliotecaEcf, MissingLibraryIsNamedInTheMessage) {
    EXPECT_TRUE(QdTeste::Lanca<Exception>(
        [] { CarregarBibliotecaEcf(QStringLiteral("/nao/existe/libbemafi32.so"), QStringLiteral("bemafi32.dll")); },
        QString::fromUtf8("Impossível carregar DLL: bemafi32.dll")));
}
