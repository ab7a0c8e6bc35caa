#include "BancoTeste.h"

#include <KitBoletoException.h>

#include <Classes.h>
#include <Cp1252.h>
#include <DateUtils.h>
#include <QdTesting.h>
#include <SysUtils.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using QdTeste::Lanca;

namespace {

QString Linha(const QString& Inicio, int Tamanho) {
    return Inicio.leftJustified(Tamanho, u' ', true);
}

// A layout whose records are easy to predict, so the component's own flow
// (order, line ends, encoding, bank checks) is what the tests see.
class TLayoutTeste : public TKitBancoClass {
public:
    explicit TLayoutTeste(TKitBanco* AOwner, int ANumero) : TKitBancoClass(AOwner) { Numero = ANumero; }

    void GerarRegistroHeader400(int NumeroRemessa, QStringList& Linhas) override {
        Linhas.append(Linha(QStringLiteral("0REMESSA%1").arg(NumeroRemessa), 400));
    }
    void GerarRegistroTransacao400(TKitTitulo& Titulo, QStringList& Linhas) override {
        if (Titulo.NumeroDocumento == u"FALHA")
            throw EKitBoleto(QStringLiteral("falha no detalhe"));
        Linhas.append(Linha(QStringLiteral("1") + Titulo.NumeroDocumento + Titulo.Sacado.NomeSacado, 400));
    }
    void GerarRegistroTrailler400(QStringList& Linhas) override {
        Linhas.append(Linha(QStringLiteral("9%1").arg(Linhas.size() + 1), 400));
    }
    QString GerarRegistroHeader240(int NumeroRemessa) override {
        return Linha(QStringLiteral("H%1").arg(NumeroRemessa), 240) + QStringLiteral("\r\n") + Linha(QStringLiteral("L"), 240);
    }
    QString GerarRegistroTransacao240(TKitTitulo& Titulo) override {
        if (Titulo.NumeroDocumento.isEmpty())
            return QString();
        return Linha(QStringLiteral("P") + Titulo.NumeroDocumento, 240) + QStringLiteral("\r\n")
               + Linha(QStringLiteral("Q") + Titulo.NumeroDocumento, 240);
    }
    QString GerarRegistroTrailler240(const QStringList& Linhas) override {
        EntradasNoTrailler = int(Linhas.size());
        return Linha(QStringLiteral("T"), 240) + QStringLiteral("\r\n") + Linha(QStringLiteral("Z"), 240);
    }
    void LerRetorno400(const QStringList& Linhas) override {
        Lidas = Linhas;
        Leitor = 400;
        if (LinhaMalFormada)
            throw EKitBoleto(QStringLiteral("linha 2 mal formada"));
    }
    void LerRetorno240(const QStringList& Linhas) override { Lidas = Linhas; Leitor = 240; }

    bool LinhaMalFormada = false;
    int EntradasNoTrailler = -1;
    QStringList Lidas;
    int Leitor = 0;
};

std::unique_ptr<TKitBancoClass> CriarItau(TKitBanco* AOwner) { return std::make_unique<TLayoutTeste>(AOwner, 341); }
std::unique_ptr<TKitBancoClass> CriarBradesco(TKitBanco* AOwner) { return std::make_unique<TLayoutTeste>(AOwner, 237); }

class TImpressoraTeste : public TKitBoletoFCClass {
public:
    void Imprimir() override { ++Chamadas; }
    QString GerarPDF() override { ++Chamadas; return QStringLiteral("boleto.pdf"); }
    void GerarHTML() override { ++Chamadas; }
    int Chamadas = 0;
};

QByteArray Bytes(const QStringList& Linhas) {
    QByteArray r;
    for (const QString& l : Linhas)
        r += Cp1252::Encode(l) + "\r\n";
    return r;
}

QString Retorno400(const QString& Banco) {
    return Linha(QStringLiteral("02RETORNO") + QString(67, u'0') + Banco, 400);
}

QString Retorno240(const QString& Banco, QChar Posicao143) {
    QString l = Linha(Banco, 240);
    l[142] = Posicao143;
    return l;
}

} // namespace

class TKitBoletoTest : public testing::Test {
protected:
    TKitBoletoTest() {
        TKitBanco::RegistrarLayout(cobItau, &CriarItau);
        TKitBanco::RegistrarLayout(cobBradesco, &CriarBradesco);
    }
    ~TKitBoletoTest() override {
        TKitBanco::RegistrarLayout(cobItau, nullptr);
        TKitBanco::RegistrarLayout(cobBradesco, nullptr);
    }
    void SetUp() override {
        ASSERT_TRUE(Pasta.isValid());
        Boleto.Banco().SetTipoCobranca(cobItau);
        TKitCedente& c = Boleto.Cedente();
        c.Nome = QStringLiteral("LOJA TESTE");
        c.SetAgencia(QStringLiteral("1234"));
        c.AgenciaDigito = QStringLiteral("5");
        c.SetConta(QStringLiteral("67890"));
        c.ContaDigito = QStringLiteral("1");
    }
    TLayoutTeste& Layout() { return static_cast<TLayoutTeste&>(Boleto.Banco().BancoClass()); }
    TKitTitulo& NovoTitulo(const QString& Documento, const QString& Sacado = {}) {
        TKitTitulo& t = Boleto.CriarTituloNaLista();
        t.NumeroDocumento = Documento;
        t.Sacado.NomeSacado = Sacado;
        return t;
    }
    QString Caminho(const QString& Nome) const { return QDir::cleanPath(Pasta.path() + u'/' + Nome); }
    static QByteArray LerArquivo(const QString& Nome) {
        QFile f(Nome);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QByteArray Remessa() {
        TMemoryStream s;
        Boleto.GerarRemessaStream(1, s);
        return s.Bytes();
    }

    QTemporaryDir Pasta;
    TKitBoleto Boleto;
};

TEST_F(TKitBoletoTest, StartsWithItsInitialValues) {
    TKitBoleto novo;
    EXPECT_EQ(novo.Banco().TipoCobranca(), cobNenhum);
    EXPECT_EQ(novo.LayoutRemessa, c400);
    EXPECT_TRUE(novo.ImprimirMensagemPadrao);
    EXPECT_FALSE(novo.RemoveAcentosArqRemessa);
    EXPECT_FALSE(novo.LeCedenteRetorno);
    EXPECT_EQ(novo.NumeroArquivo, 0);
    EXPECT_EQ(novo.DataArquivo, TDateTime());
    EXPECT_EQ(novo.KitBoletoFC(), nullptr);
    EXPECT_EQ(novo.ListadeBoletos().Count(), 0);
    EXPECT_EQ(novo.ListaRetornoWeb().Count(), 0);
}

TEST_F(TKitBoletoTest, TipoCobrancaPorCodigoBancoMapsEveryKnownCode) {
    struct { int Codigo; TKitTipoCobranca Tipo; } const casos[] = {
        {1, cobBancoDoBrasil}, {4, cobBancoDoNordeste}, {8, cobSantander}, {33, cobSantander},
        {353, cobSantander}, {21, cobBanestes}, {41, cobBanrisul}, {70, cobBRB}, {85, cobBancoCECRED},
        {104, cobCaixaEconomica}, {237, cobBradesco}, {341, cobItau}, {389, cobBancoMercantil},
        {399, cobHSBC}, {422, cobBancoSafra}, {748, cobSicred}, {756, cobBancoob},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        EXPECT_EQ(TKitBoleto::TipoCobrancaPorCodigoBanco(c.Codigo), c.Tipo);
    }
    for (int codigo : {0, 2, 999}) {
        SCOPED_TRACE(codigo);
        EXPECT_TRUE(Lanca<EKitBoleto>([&] { TKitBoleto::TipoCobrancaPorCodigoBanco(codigo); },
                                      QStringLiteral("Erro ao configurar o tipo de cobrança.\r\nNúmero do Banco inválido: ")
                                          + QString::number(codigo)));
    }
}

TEST_F(TKitBoletoTest, CalcularValorPercentualRoundsByAbnt) {
    // ABNT NBR 5891: a lone 5 rounds to the even digit, anything after it rounds up.
    struct { double Base, Percentual, Valor; } const casos[] = {
        {100, 2.345, 2.34}, {100, 2.355, 2.36}, {100, 2.3451, 2.35}, {200, 1.0025, 2.0},
        {200, 1.0075, 2.02}, {1000, 0.01234, 0.12}, {150, 10, 15}, {33, 1, 0.33}, {-100, 2.355, -2.36},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.Base << " x " << c.Percentual);
        EXPECT_DOUBLE_EQ(TKitBoleto::CalcularValorPercentual(c.Base, c.Percentual), c.Valor);
    }
}

TEST_F(TKitBoletoTest, ChecarDadosObrigatoriosStopsAtTheFirstMissingFieldInOrder) {
    struct { const char* Campo; const char* Mensagem; } const casos[] = {
        {"Nome", "Nome do cedente não informado"},   {"Conta", "Conta não informada"},
        {"ContaDigito", "Dígito da conta não informado"}, {"Agencia", "Agência não informada"},
        {"AgenciaDigito", "Dígito da agência não informado"},
    };
    // Emptying a field and every later one shows the order of the checks.
    for (size_t i = 0; i < std::size(casos); ++i) {
        SCOPED_TRACE(casos[i].Campo);
        SetUp();
        TKitCedente& c = Boleto.Cedente();
        const QString vazio;
        for (size_t j = i; j < std::size(casos); ++j) {
            const QString campo = QString::fromUtf8(casos[j].Campo);
            if (campo == u"Nome") c.Nome = vazio;
            if (campo == u"Conta") c.SetConta(vazio);
            if (campo == u"ContaDigito") c.ContaDigito = vazio;
            if (campo == u"Agencia") c.SetAgencia(vazio);
            if (campo == u"AgenciaDigito") c.AgenciaDigito = vazio;
        }
        EXPECT_TRUE(Lanca<EKitBoleto>([&] { Boleto.ChecarDadosObrigatorios(); }, QString::fromUtf8(casos[i].Mensagem)));
    }
    SetUp();
    Boleto.ChecarDadosObrigatorios();
}

TEST_F(TKitBoletoTest, GerarRemessaWritesCnab400InsideTheFolderWithCrLfAfterEveryLine) {
    NovoTitulo(QStringLiteral("D1"), QStringLiteral("ANA"));
    NovoTitulo(QStringLiteral("D2"), QStringLiteral("JOSÉ"));
    Boleto.DirArqRemessa = Caminho(QStringLiteral("remessa/2026"));   // missing parents are created
    Boleto.NomeArqRemessa = QStringLiteral("REM01.TXT");

    const QString nome = Boleto.GerarRemessa(7);

    const QString esperado = Caminho(QStringLiteral("remessa/2026")) + QDir::separator() + QStringLiteral("REM01.TXT");
    EXPECT_EQ(nome, esperado);
    const QByteArray texto = LerArquivo(esperado);
    EXPECT_EQ(texto, Bytes({Linha(QStringLiteral("0REMESSA7"), 400), Linha(QStringLiteral("1D1ANA"), 400),
                            Linha(QStringLiteral("1D2JOSÉ"), 400), Linha(QStringLiteral("94"), 400)}));
    EXPECT_EQ(uchar(texto.at(2 * 402 + 6)), 0xC9);   // É in Windows-1252
    EXPECT_EQ(Boleto.ListadeBoletos().Count(), 2);   // the titles stay
}

TEST_F(TKitBoletoTest, GerarRemessaWithoutNameUsesTheLayoutDefault) {
    NovoTitulo(QStringLiteral("D1"));
    Boleto.DirArqRemessa = Pasta.path();
    const QString nome = Boleto.GerarRemessa(1);
    EXPECT_EQ(nome, IncludeTrailingPathDelimiter(Pasta.path()) + QStringLiteral("cb131201.rem"));   // clock: 13/12/2026
    EXPECT_TRUE(QFile::exists(nome));
}

TEST_F(TKitBoletoTest, GerarRemessaStreamJoinsCnab240Entries) {
    NovoTitulo(QStringLiteral("A"));
    NovoTitulo(QString());   // an empty detail text still gives a line
    Boleto.LayoutRemessa = c240;
    EXPECT_EQ(Remessa(), Bytes({Linha(QStringLiteral("H1"), 240), Linha(QStringLiteral("L"), 240),
                                Linha(QStringLiteral("PA"), 240), Linha(QStringLiteral("QA"), 240), QString(),
                                Linha(QStringLiteral("T"), 240), Linha(QStringLiteral("Z"), 240)}));
    EXPECT_EQ(Layout().EntradasNoTrailler, 3);   // header entry and one per title
}

TEST_F(TKitBoletoTest, RemoveAcentosArqRemessaFoldsByItsOwnTable) {
    struct { const char* Nome; const char* Dobrado; } const casos[] = {
        {"SÃO JOÃO", "SAO JOAO"},
        {"ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏ", "AAAAAAACEEEEIIII"},
        {"ÐÑÒÓÔÕÖ×ØÙÚÛÜÝÞß", "DNOOOOOx0UUUUYbB"},
        {"àáâãäåæçèéêëìíîï", "aaaaaaaceeeeiiii"},
        {"ðñòóôõö÷øùúûüýþÿ", "onooooo/0uuuuyby"},
        {"a\tb€º~", "a b  ~"},   // tab and codes outside the table become blanks
    };
    Boleto.RemoveAcentosArqRemessa = true;
    TKitTitulo& t = NovoTitulo(QStringLiteral("X"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        t.Sacado.NomeSacado = QString::fromUtf8(c.Nome);
        const QByteArray texto = Remessa();
        EXPECT_EQ(texto.mid(402 + 2, qstrlen(c.Dobrado)), QByteArray(c.Dobrado));
        EXPECT_EQ(texto.size(), 3 * 402);   // CR LF kept
    }
    Boleto.RemoveAcentosArqRemessa = false;
    t.Sacado.NomeSacado = QStringLiteral("SÃO\t");
    EXPECT_EQ(Remessa().mid(404, 4), QByteArray("S\xC3O\t"));
}

TEST_F(TKitBoletoTest, GerarRemessaRefusalsWriteNoFile) {
    Boleto.DirArqRemessa = Pasta.path();
    Boleto.NomeArqRemessa = QStringLiteral("REM.TXT");
    EXPECT_TRUE(Lanca<EKitBoleto>([&] { Boleto.GerarRemessa(1); }, QStringLiteral("Lista de Boletos está vazia")));
    TMemoryStream s;
    EXPECT_TRUE(Lanca<EKitBoleto>([&] { Boleto.GerarRemessaStream(1, s); }, QStringLiteral("Lista de Boletos está vazia")));

    NovoTitulo(QStringLiteral("D1"));
    NovoTitulo(QStringLiteral("FALHA"));
    EXPECT_TRUE(Lanca<EKitBoleto>([&] { Boleto.GerarRemessa(1); }, QStringLiteral("falha no detalhe")));
    EXPECT_FALSE(QFile::exists(Caminho(QStringLiteral("REM.TXT"))));
    EXPECT_EQ(QDir(Pasta.path()).entryList(QDir::Files), QStringList());   // no temporary left either
}

TEST_F(TKitBoletoTest, GerarRemessaRefusesABadFolderOrANameWithFolders) {
    NovoTitulo(QStringLiteral("D1"));
    QFile arquivo(Caminho(QStringLiteral("arquivo")));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    Boleto.DirArqRemessa = Caminho(QStringLiteral("arquivo/sub"));
    EXPECT_TRUE(Lanca<EKitBoleto>([&] { Boleto.GerarRemessa(1); },
                                  QStringLiteral("Diretório inválido:\r\n") + Boleto.DirArqRemessa));

    Boleto.DirArqRemessa = Caminho(QStringLiteral("remessa"));
    for (const char* nome : {"../fora.rem", "sub/REM.TXT", "..\\fora.rem", ".."}) {
        SCOPED_TRACE(nome);
        Boleto.NomeArqRemessa = QString::fromUtf8(nome);
        EXPECT_TRUE(Lanca<EKitBoleto>([&] { Boleto.GerarRemessa(1); },
                                      QStringLiteral("Nome do arquivo de remessa inválido: %1\r\n"
                                                     "Informe só o nome do arquivo, sem pastas.").arg(nome)));
    }
    EXPECT_FALSE(QFile::exists(Caminho(QStringLiteral("fora.rem"))));
}

TEST_F(TKitBoletoTest, LerRetornoRefusesBadFilesLeavingEverythingAsItWas) {
    const QString caminho = QStringLiteral("Stream de Retorno");
    struct { const char* Caso; QByteArray Texto; QString Mensagem; } const casos[] = {
        {"empty", QByteArray(),
         QStringLiteral("O Arquivo de Retorno (Stream de Retorno)\r\nestá vazio.\r\n Não há dados para processar")},
        {"240 not a return", Bytes({Retorno240(QStringLiteral("341"), u'1')}),
         caminho + QStringLiteral("\r\nNão é um arquivo de Retorno de cobrança com layout CNAB240 válido.")},
        {"399 characters", Bytes({Retorno400(QStringLiteral("341")).left(399)}),
         caminho + QStringLiteral("\r\nNão é um arquivo de Retorno de cobrança CNAB240 ou CNAB400. Tamanho da linha inesperado.")},
        {"400 remittance", Bytes({Linha(QStringLiteral("01REMESSA") + QString(67, u'0') + QStringLiteral("341"), 400)}),
         caminho + QStringLiteral("\r\nNão é um arquivo de Retorno de cobrança com layout CNAB400 válido.")},
        {"400 other bank", Bytes({Retorno400(QStringLiteral("237"))}),
         QStringLiteral("Arquivo de retorno de banco diferente do Cedente")},
        {"240 other bank", Bytes({Retorno240(QStringLiteral("237"), u'2')}),
         QStringLiteral("Arquivo de retorno de banco diferente do Cedente")},
    };
    NovoTitulo(QStringLiteral("ANTES"));
    Boleto.LayoutRemessa = c240;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TMemoryStream s(c.Texto);
        EXPECT_TRUE(Lanca<EKitBoleto>([&] { Boleto.LerRetorno(&s); }, c.Mensagem));
        EXPECT_EQ(Boleto.ListadeBoletos().Count(), 1);
        EXPECT_EQ(Boleto.LayoutRemessa, c240);
        EXPECT_EQ(Boleto.Banco().TipoCobranca(), cobItau);
        EXPECT_EQ(Layout().Leitor, 0);
    }
}

TEST_F(TKitBoletoTest, LerRetornoHandsTheWholeFileToTheLayoutsReader) {
    struct { const char* Caso; QStringList Linhas; int Leitor; TKitLayoutRemessa Layout; } const casos[] = {
        {"400", {Retorno400(QStringLiteral("341")), Linha(QStringLiteral("1"), 400)}, 400, c400},
        {"240", {Retorno240(QStringLiteral("341"), u'2'), Linha(QStringLiteral("3"), 240)}, 240, c240},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        NovoTitulo(QStringLiteral("ANTES"));
        Boleto.LayoutRemessa = c.Layout == c400 ? c240 : c400;
        TMemoryStream s(Bytes(c.Linhas));
        s.Seek(0, soEnd);   // read from the start whatever the position
        Boleto.LerRetorno(&s);
        EXPECT_EQ(Layout().Leitor, c.Leitor);
        EXPECT_EQ(Layout().Lidas, c.Linhas);
        EXPECT_EQ(Boleto.LayoutRemessa, c.Layout);
        EXPECT_EQ(Boleto.ListadeBoletos().Count(), 0);
    }
}

// A bank's reader refuses a malformed line only after the component has
// made room for the file's titles: the user's titles must come back.
TEST_F(TKitBoletoTest, LerRetornoStoppedByTheLayoutsReaderKeepsTheTitlesAndLayout) {
    NovoTitulo(QStringLiteral("ANTES"));
    Boleto.LayoutRemessa = c240;
    Layout().LinhaMalFormada = true;
    TMemoryStream s(Bytes({Retorno400(QStringLiteral("341")), Linha(QStringLiteral("1"), 400)}));
    EXPECT_THROW(Boleto.LerRetorno(&s), EKitBoleto);
    ASSERT_EQ(Boleto.ListadeBoletos().Count(), 1);
    EXPECT_EQ(Boleto.ListadeBoletos()[0].NumeroDocumento, QStringLiteral("ANTES"));
    EXPECT_EQ(Boleto.LayoutRemessa, c240);
}

TEST_F(TKitBoletoTest, LerRetornoAcceptsTheCorrespondentBankCode) {
    Layout().NumeroCorrespondente = 33;
    TMemoryStream s(Bytes({Retorno400(QStringLiteral("033"))}));
    Boleto.LerRetorno(&s);
    EXPECT_EQ(Layout().Leitor, 400);
}

TEST_F(TKitBoletoTest, LeCedenteRetornoSwitchesToTheFilesBank) {
    Boleto.LeCedenteRetorno = true;
    TMemoryStream s(Bytes({Retorno400(QStringLiteral("237"))}));
    Boleto.LerRetorno(&s);
    EXPECT_EQ(Boleto.Banco().TipoCobranca(), cobBradesco);
    EXPECT_EQ(Layout().Numero, 237);
    EXPECT_EQ(Layout().Leitor, 400);

    TMemoryStream desconhecido(Bytes({Retorno400(QStringLiteral("999"))}));
    EXPECT_TRUE(Lanca<EKitBoleto>([&] { Boleto.LerRetorno(&desconhecido); },
                                  QStringLiteral("Erro ao configurar o tipo de cobrança.\r\nNúmero do Banco inválido: 999")));
}

TEST_F(TKitBoletoTest, ComponentWithoutBankAcceptsOnlyBank000) {
    TKitBoleto semBanco;
    TMemoryStream outro(Bytes({Retorno400(QStringLiteral("237"))}));
    EXPECT_TRUE(Lanca<EKitBoleto>([&] { semBanco.LerRetorno(&outro); },
                                  QStringLiteral("Arquivo de retorno de banco diferente do Cedente")));
    TMemoryStream zero(Bytes({Retorno400(QStringLiteral("000"))}));
    semBanco.LerRetorno(&zero);
    EXPECT_EQ(semBanco.LayoutRemessa, c400);
}

TEST_F(TKitBoletoTest, LerRetornoFallsBackToUtf8) {
    // In UTF-8 "ç" takes two bytes, so the line is 401 bytes long.
    const QString linha = Linha(Retorno400(QStringLiteral("341")).left(100) + QStringLiteral("ç"), 400);
    QByteArray utf8 = linha.toUtf8() + "\r\n";
    TMemoryStream s(utf8);
    Boleto.LerRetorno(&s);
    EXPECT_EQ(Layout().Lidas, QStringList{linha});

    // A byte that is not UTF-8 anywhere in the file keeps the whole text as
    // read, so the first line stays 401 characters long and is refused.
    const QByteArray cortado = utf8 + Cp1252::Encode(Linha(QStringLiteral("1ç"), 400)) + "\r\n";
    TMemoryStream ruim(cortado);
    EXPECT_TRUE(Lanca<EKitBoleto>([&] { Boleto.LerRetorno(&ruim); },
                                  QStringLiteral("Stream de Retorno\r\nNão é um arquivo de Retorno de cobrança "
                                                 "CNAB240 ou CNAB400. Tamanho da linha inesperado.")));
}

TEST_F(TKitBoletoTest, LerRetornoFindsTheFileByNameOrInsideItsFolder) {
    EXPECT_TRUE(Lanca<EKitBoleto>([&] { Boleto.LerRetorno(); }, QStringLiteral("NomeArqRetorno deve ser informado.")));
    Boleto.DirArqRetorno = Pasta.path();
    Boleto.NomeArqRetorno = QStringLiteral("RET01.RET");
    EXPECT_TRUE(Lanca<EKitBoleto>([&] { Boleto.LerRetorno(); },
                                  QStringLiteral("Arquivo não encontrado:\r\n")
                                      + IncludeTrailingPathDelimiter(Pasta.path()) + QStringLiteral("RET01.RET")));

    QFile arquivo(Caminho(QStringLiteral("RET01.RET")));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(Bytes({Retorno400(QStringLiteral("341"))}));
    arquivo.close();
    Boleto.LerRetorno();
    EXPECT_EQ(Layout().Leitor, 400);

    Boleto.DirArqRetorno.clear();
    Boleto.NomeArqRetorno = Caminho(QStringLiteral("RET01.RET"));   // a full path
    Layout().Leitor = 0;
    Boleto.LerRetorno();
    EXPECT_EQ(Layout().Leitor, 400);
}

TEST_F(TKitBoletoTest, AdicionarMensagensPadroesWritesEachInstruction) {
    const TDateTime venc = EncodeDate(2026, 12, 14);   // a Monday
    struct { const char* Caso; std::function<void(TKitTitulo&)> Preparar; QStringList Linhas; } const casos[] = {
        {"juros per day, the worked example",
         [&](TKitTitulo& t) { t.ValorMoraJuros = 0.33; t.CodigoMoraJuros = cjValorDia; t.DataMoraJuros = venc; },
         {QStringLiteral("Cobrar juros de R$ 0,33 por dia de atraso para pagamento após o vencimento.")}},
        {"juros monthly rate from a later date",
         [&](TKitTitulo& t) { t.ValorMoraJuros = 1.5; t.CodigoMoraJuros = cjTaxaMensal; t.DataMoraJuros = venc + 2; },
         {QStringLiteral("Cobrar juros de 1,5% ao mês de atraso para pagamento a partir de 16/12/2026.")}},
        {"juros not informed, mora code 2",
         [&](TKitTitulo& t) { t.ValorMoraJuros = 2; t.CodigoMoraJuros = cjNaoInformado; t.SetCodigoMora(QStringLiteral("2")); },
         {QStringLiteral("Cobrar juros de 2% ao mês de atraso para pagamento .")}},
        {"juros per month in money",
         [&](TKitTitulo& t) { t.ValorMoraJuros = 1234.5; t.CodigoMoraJuros = cjValorMensal; t.DataMoraJuros = venc; },
         {QStringLiteral("Cobrar juros de R$ 1.234,50 por mês de atraso para pagamento após o vencimento.")}},
        {"fine of 2 percent",
         [&](TKitTitulo& t) { t.PercentualMulta = 2; },
         {QStringLiteral("Cobrar multa de 2,00%  para pagamento após o vencimento.")}},
        {"fixed fine from a later date",
         [&](TKitTitulo& t) { t.PercentualMulta = 1500; t.MultaValorFixo = true; t.DataMulta = venc + 1; },
         {QStringLiteral("Cobrar multa de R$ 1.500,00 para pagamento a partir de 15/12/2026.")}},
        {"protest in calendar days",
         [&](TKitTitulo& t) { t.SetDataProtesto(venc + 5); },
         {QStringLiteral("Protestar em 5 dias corridos após o vencimento")}},
        {"negativation in business days",
         [&](TKitTitulo& t) { t.SetTipoDiasNegativacao(diUteis); t.SetDiasDeNegativacao(3); },
         {QStringLiteral("Negativar no 3º dia útil após o vencimento")}},
        {"rebate with date",
         [&](TKitTitulo& t) { t.ValorAbatimento = Currency(10); t.DataAbatimento = venc - 4; },
         {QStringLiteral("Conceder abatimento de R$ 10,00 para pagamento ate 10/12/2026")}},
        {"discounts of each kind",
         [&](TKitTitulo& t) {
             t.ValorDesconto = Currency(5); t.TipoDesconto = 0; t.DataDesconto = venc - 1;
             t.ValorDesconto2 = Currency(2); t.TipoDesconto2 = 5;
             t.ValorDesconto3 = Currency(3); t.TipoDesconto3 = 4;
         },
         {QStringLiteral("Conceder desconto de R$ 5,00 para pagamento até 13/12/2026"),
          QStringLiteral("Conceder desconto de R$ 4,00 por dia de antecipaçao corrido."),   // 2% of 200
          QStringLiteral("Conceder desconto de R$ 3,00 por dia de antecipaçao útil.")}},
        {"discounts without a text leave empty lines",
         [&](TKitTitulo& t) {
             t.ValorDesconto = Currency(5); t.TipoDesconto = 1;
             t.ValorDesconto2 = Currency(2); t.TipoDesconto2 = 7;
             t.ValorDesconto3 = Currency(3); t.TipoDesconto3 = 0;
         },
         {QString(), QString(), QStringLiteral("Conceder desconto de R$ 3,00 por dia de antecipaçao corrido.")}},
        {"payment limit",
         [&](TKitTitulo& t) { t.DataLimitePagto = venc + 30; },
         {QStringLiteral("Não Receber após 30 dias do vencimento.")}},
        {"payment limit on the due date",
         [&](TKitTitulo& t) { t.DataLimitePagto = venc; },
         {QStringLiteral("Não Receber após o Vencimento.")}},
        {"order of the lines",
         [&](TKitTitulo& t) { t.DataLimitePagto = venc; t.PercentualMulta = 2; t.SetDataProtesto(venc + 1); },
         {QStringLiteral("Protestar em 1 dias corridos após o vencimento"),
          QStringLiteral("Cobrar multa de 2,00%  para pagamento após o vencimento."),
          QStringLiteral("Não Receber após o Vencimento.")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TKitTitulo& t = NovoTitulo(QStringLiteral("X"));
        t.SetVencimento(venc);
        t.SetValorDocumento(Currency(200));
        c.Preparar(t);
        QStringList linhas{QStringLiteral("antes")};
        Boleto.AdicionarMensagensPadroes(t, linhas);
        EXPECT_EQ(linhas, QStringList{QStringLiteral("antes")} + c.Linhas);
    }
}

TEST_F(TKitBoletoTest, AdicionarMensagensPadroesOnlyWhenAsked) {
    TKitTitulo& t = NovoTitulo(QStringLiteral("X"));
    t.SetVencimento(EncodeDate(2026, 12, 14));
    t.PercentualMulta = 2;
    t.ValorMoraJuros = 1;
    t.CodigoMoraJuros = cjNaoInformado;
    t.SetCodigoMora(QStringLiteral("1"));
    Boleto.ImprimirMensagemPadrao = false;
    QStringList linhas;
    Boleto.AdicionarMensagensPadroes(t, linhas);
    EXPECT_TRUE(linhas.isEmpty());
    EXPECT_EQ(t.CodigoMoraJuros, cjNaoInformado);
    Boleto.ImprimirMensagemPadrao = true;
    Boleto.AdicionarMensagensPadroes(t, linhas);
    EXPECT_EQ(t.CodigoMoraJuros, cjValorDia);   // mora code 1 names the kind
    EXPECT_EQ(linhas.size(), 2);
}

TEST_F(TKitBoletoTest, PrintingNeedsALinkedPrinter) {
    const QString semImpressora = QStringLiteral("Nenhum componente \"KitBoletoFC\" associado");
    EXPECT_TRUE(Lanca<EKitBoleto>([&] { Boleto.Imprimir(); }, semImpressora));
    EXPECT_TRUE(Lanca<EKitBoleto>([&] { Boleto.GerarPDF(); }, semImpressora));
    EXPECT_TRUE(Lanca<EKitBoleto>([&] { Boleto.GerarHTML(); }, semImpressora));

    TImpressoraTeste impressora;
    Boleto.SetKitBoletoFC(&impressora);
    EXPECT_EQ(impressora.KitBoleto(), &Boleto);
    EXPECT_EQ(Boleto.GerarPDF(), u"boleto.pdf");
    Boleto.GerarHTML();
    Boleto.Imprimir();
    EXPECT_EQ(impressora.Chamadas, 3);

    Boleto.Cedente().Nome.clear();
    EXPECT_TRUE(Lanca<EKitBoleto>([&] { Boleto.GerarPDF(); }, QStringLiteral("Nome do cedente não informado")));
    TKitBoleto semBanco;
    semBanco.SetKitBoletoFC(&impressora);
    EXPECT_TRUE(Lanca<EKitBoleto>([&] { semBanco.Imprimir(); },
                                  QStringLiteral("Banco não definido, impossivel listar boleto")));
    EXPECT_EQ(impressora.Chamadas, 3);
}

TEST_F(TKitBoletoTest, PrinterLinkIsTwoWayAndWeak) {
    auto impressora = std::make_unique<TImpressoraTeste>();
    TKitBoleto outro;
    Boleto.SetKitBoletoFC(impressora.get());
    impressora->SetKitBoleto(&outro);   // moving the printer detaches it from the first component
    EXPECT_EQ(Boleto.KitBoletoFC(), nullptr);
    EXPECT_EQ(outro.KitBoletoFC(), impressora.get());

    TImpressoraTeste segunda;
    outro.SetKitBoletoFC(&segunda);
    EXPECT_EQ(impressora->KitBoleto(), nullptr);
    impressora.reset();
    EXPECT_EQ(outro.KitBoletoFC(), &segunda);
    {
        TKitBoleto temporario;
        temporario.SetKitBoletoFC(&segunda);
        EXPECT_EQ(outro.KitBoletoFC(), nullptr);
    }
    EXPECT_EQ(segunda.KitBoleto(), nullptr);   // the component went first
}
