#include "BancoTeste.h"
#include "CnabLinhaTeste.h"

#include <KitBoletoException.h>
#include <KitBoletoFCClass.h>

#include <Classes.h>
#include <Cp1252.h>
#include <DateUtils.h>
#include <QdTesting.h>
#include <SysUtils.h>
#include <ztFunc.h>
#include <KitMail.h>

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
        if (LinhaMalFormada || Linhas.value(0).contains(u"FALHA"))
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

} // namespace

// Named, not anonymous: a fixture outside the anonymous namespace holds one.
namespace KitBoletoFCTeste {

// Records what the base handed to the drawing operations; the settings seen
// at that moment are what a real renderer would use.
class TImpressoraTeste : public TKitBoletoFCClass {
public:
    void Imprimir() override {
        TKitBoletoFCClass::Imprimir();
        Registrar();
    }
    void ImprimirStream(TStream* Stream) override {
        TKitBoletoFCClass::ImprimirStream(Stream);
        Registrar();
    }
    struct TVisto {
        TKitBoletoFCFiltro Filtro;
        bool Preview, Setup;
        QString Impressora, Arquivo;
        int Indice;
    };
    int Chamadas = 0;
    TVisto Visto{};
    bool FalharAoDesenhar = false;

private:
    void Registrar() {
        ++Chamadas;
        Visto = {Filtro, MostrarPreview, MostrarSetup, PrinterName, NomeArquivo(), IndiceImprimirIndividual};
        if (FalharAoDesenhar)
            throw EKitBoleto(QStringLiteral("falha no desenho"));
    }
};

} // namespace KitBoletoFCTeste

using KitBoletoFCTeste::TImpressoraTeste;

namespace {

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
        {104, cobCaixaEconomica}, {237, cobBradesco}, {320, cobBicBanco}, {341, cobItau}, {389, cobBancoMercantil},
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
        EXPECT_EQ(TKitBoleto::CalcularValorPercentual(Currency(c.Base), c.Percentual), Currency(c.Valor));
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
    Boleto.LayoutRemessa = c240;
    EXPECT_EQ(Remessa(), Bytes({Linha(QStringLiteral("H1"), 240), Linha(QStringLiteral("L"), 240),
                                Linha(QStringLiteral("PA"), 240), Linha(QStringLiteral("QA"), 240),
                                Linha(QStringLiteral("T"), 240), Linha(QStringLiteral("Z"), 240)}));
    EXPECT_EQ(Layout().EntradasNoTrailler, 2);   // header entry and one per title

    // An empty detail text would be an empty line the bank refuses: the
    // component names it and writes nothing.
    NovoTitulo(QString());
    TMemoryStream s;
    try {
        Boleto.GerarRemessaStream(1, s);
        ADD_FAILURE() << "remessa com linha vazia";
    } catch (const EKitBoleto& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("linha 5 vazia"))) << e.Message().toStdString();
    }
    EXPECT_EQ(s.Size(), 0);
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
         caminho + QStringLiteral("\r\nNão é um arquivo de Retorno de cobrança com layout CNAB240 válido: a linha 1, "
                                  "coluna 143, traz \"1\" em vez de \"2\".")},
        {"399 characters", Bytes({Retorno400(QStringLiteral("341")).left(399)}),
         caminho + QStringLiteral("\r\nNão é um arquivo de Retorno de cobrança CNAB240 ou CNAB400. Tamanho da linha "
                                  "inesperado: a linha 1 tem 399 caracteres (coluna 241).")},
        {"400 remittance", Bytes({Linha(QStringLiteral("01REMESSA") + QString(67, u'0') + QStringLiteral("341"), 400)}),
         caminho + QStringLiteral("\r\nNão é um arquivo de Retorno de cobrança com layout CNAB400 válido: a linha 1 "
                                  "deveria começar com \"02RETORNO\" (coluna 2).")},
        // A lone UTF-8 lead byte once read as no line at all, and the first
        // line of an empty list was taken.
        {"lone lead byte", QByteArray("\xC3", 1),
         caminho + QStringLiteral("\r\nNão é um arquivo de Retorno de cobrança CNAB240 ou CNAB400. Tamanho da linha "
                                  "inesperado: a linha 1 tem 1 caracteres (coluna 2).")},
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

    // A refused file of another bank leaves the component's bank as it was.
    Boleto.Banco().SetTipoCobranca(cobItau);
    TMemoryStream recusado(Bytes({Retorno400(QStringLiteral("237")).replace(200, 5, QStringLiteral("FALHA"))}));
    EXPECT_THROW(Boleto.LerRetorno(&recusado), EKitBoleto);
    EXPECT_EQ(Boleto.Banco().TipoCobranca(), cobItau);

    TMemoryStream desconhecido(Bytes({Retorno400(QStringLiteral("999"))}));
    EXPECT_TRUE(Lanca<EKitBoleto>([&] { Boleto.LerRetorno(&desconhecido); },
                                  QStringLiteral("Erro ao configurar o tipo de cobrança.\r\nNúmero do Banco inválido: 999")));
}

TEST_F(TKitBoletoTest, ComponentWithoutBankAcceptsOnlyBank000) {
    TKitBoleto semBanco;
    TMemoryStream outro(Bytes({Retorno400(QStringLiteral("237"))}));
    EXPECT_TRUE(Lanca<EKitBoleto>([&] { semBanco.LerRetorno(&outro); },
                                  QStringLiteral("Arquivo de retorno de banco diferente do Cedente")));
    TMemoryStream zero(Bytes(NumerarRetorno400({Retorno400(QStringLiteral("000")), Linha(QStringLiteral("9"), 400)})));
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
                                                 "CNAB240 ou CNAB400. Tamanho da linha inesperado: a linha 1 "
                                                 "tem 401 caracteres (coluna 401).")));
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
         [&](TKitTitulo& t) { t.ValorMoraJuros = Currency(0.33); t.CodigoMoraJuros = cjValorDia; t.DataMoraJuros = venc; },
         {QStringLiteral("Cobrar juros de R$ 0,33 por dia de atraso para pagamento após o vencimento.")}},
        {"juros monthly rate from a later date",
         [&](TKitTitulo& t) { t.TaxaMoraJuros = 1.5; t.CodigoMoraJuros = cjTaxaMensal; t.DataMoraJuros = venc + 2; },
         {QStringLiteral("Cobrar juros de 1,5% ao mês de atraso para pagamento a partir de 16/12/2026.")}},
        {"juros not informed, mora code 2",
         [&](TKitTitulo& t) { t.TaxaMoraJuros = 2; t.CodigoMoraJuros = cjNaoInformado; t.SetCodigoMora(QStringLiteral("2")); },
         {QStringLiteral("Cobrar juros de 2% ao mês de atraso para pagamento .")}},
        {"juros per month in money",
         [&](TKitTitulo& t) { t.ValorMoraJuros = Currency(1234.5); t.CodigoMoraJuros = cjValorMensal; t.DataMoraJuros = venc; },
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
    NovoTitulo(QStringLiteral("1"));
    impressora.SetNomeArquivo(Caminho(QStringLiteral("boleto")));
    EXPECT_EQ(Boleto.GerarPDF(), Caminho(QStringLiteral("boleto.pdf")));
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

// The printer base: names, checks and the settings it lends to the renderer.
class TKitBoletoFCTest : public TKitBoletoTest {
protected:
    void SetUp() override {
        TKitBoletoTest::SetUp();
        DefinirPastaDoPrograma(Pasta.path());
        Boleto.SetKitBoletoFC(&Impressora);
        Impressora.PrinterName = QStringLiteral("HP");
    }
    void TearDown() override { DefinirPastaDoPrograma(QString()); }
    void EsperarAjustesOriginais() {
        EXPECT_EQ(Impressora.Filtro, fiNenhum);
        EXPECT_TRUE(Impressora.MostrarPreview);
        EXPECT_TRUE(Impressora.MostrarSetup);
        EXPECT_EQ(Impressora.PrinterName, u"HP");
        EXPECT_EQ(Impressora.IndiceImprimirIndividual, -1);
    }
    QString NaPasta(const QString& Nome) const { return Caminho(QString()) + u'/' + Nome; }

    TImpressoraTeste Impressora;
};

TEST_F(TKitBoletoFCTest, SingleTitlePdfGetsItsOwnNameAndTheSettingsComeBack) {
    NovoTitulo(QStringLiteral("1"));
    NovoTitulo(QStringLiteral("2"));
    NovoTitulo(QStringLiteral("NF-123/1"));
    Impressora.SetNomeArquivo(NaPasta(QStringLiteral("boletos.pdf")));

    EXPECT_EQ(Impressora.GerarPDFIndice(2), NaPasta(QStringLiteral("boletos_1231.pdf")));
    EXPECT_EQ(Impressora.Visto.Arquivo, NaPasta(QStringLiteral("boletos_1231.pdf")));
    EXPECT_EQ(Impressora.Visto.Filtro, fiPDF);
    EXPECT_FALSE(Impressora.Visto.Preview);
    EXPECT_FALSE(Impressora.Visto.Setup);
    EXPECT_EQ(Impressora.Visto.Impressora, QString());
    EXPECT_EQ(Impressora.Visto.Indice, 2);
    EXPECT_EQ(Impressora.NomeArquivo(), NaPasta(QStringLiteral("boletos.pdf")));
    EsperarAjustesOriginais();

    Impressora.CalcularNomeArquivoPDFIndividual = false;   // one title, the common name
    EXPECT_EQ(Impressora.GerarPDFIndice(0), NaPasta(QStringLiteral("boletos.pdf")));
    EXPECT_EQ(Impressora.Visto.Indice, 0);
}

TEST_F(TKitBoletoFCTest, OutputNamesTakeTheirExtensionAndKeepIt) {
    NovoTitulo(QStringLiteral("1"));
    EXPECT_EQ(Impressora.NomeArquivo(), NaPasta(QStringLiteral("boleto")));   // nothing stored: program folder
    EXPECT_EQ(Impressora.GerarPDF(), NaPasta(QStringLiteral("boleto.pdf")));
    EXPECT_EQ(Impressora.NomeArquivo(), NaPasta(QStringLiteral("boleto.pdf")));

    struct Caso {
        const char* Nome;
        void (TKitBoletoFCClass::*Gerar)();
        TKitBoletoFCFiltro Filtro;
        const char* Esperado;
    };
    const Caso casos[] = {
        {"GerarHTML", &TKitBoletoFCClass::GerarHTML, fiHTML, "rel.html"},
        {"GerarJPG", &TKitBoletoFCClass::GerarJPG, fiJPG, "rel.jpg"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        Impressora.SetNomeArquivo(QStringLiteral("  rel.pdf "));
        (Impressora.*c.Gerar)();
        EXPECT_EQ(Impressora.Visto.Arquivo, NaPasta(QString::fromLatin1(c.Esperado)));
        EXPECT_EQ(Impressora.Visto.Filtro, c.Filtro);
        EXPECT_FALSE(Impressora.Visto.Preview || Impressora.Visto.Setup);
        EXPECT_EQ(Impressora.Visto.Impressora, QString());
        EXPECT_EQ(Impressora.NomeArquivo(), NaPasta(QString::fromLatin1(c.Esperado)));
        EsperarAjustesOriginais();
    }
}

TEST_F(TKitBoletoFCTest, ARendererFailureLeavesTheSettingsRestored) {
    NovoTitulo(QStringLiteral("A-7"));
    Impressora.SetNomeArquivo(NaPasta(QStringLiteral("lote.pdf")));
    Impressora.FalharAoDesenhar = true;
    EXPECT_TRUE(Lanca<EKitBoleto>([&] { Impressora.GerarPDFIndice(0); }, QStringLiteral("falha no desenho")));
    EXPECT_EQ(Impressora.Visto.Arquivo, NaPasta(QStringLiteral("lote_7.pdf")));
    EXPECT_EQ(Impressora.NomeArquivo(), NaPasta(QStringLiteral("lote.pdf")));
    EsperarAjustesOriginais();
    EXPECT_TRUE(Lanca<EKitBoleto>([&] { Impressora.GerarHTML(); }, QStringLiteral("falha no desenho")));
    EsperarAjustesOriginais();
    TMemoryStream s;
    EXPECT_TRUE(Lanca<EKitBoleto>([&] { Impressora.GerarPDFStreamIndice(0, &s); }, QStringLiteral("falha no desenho")));
    EsperarAjustesOriginais();
}

TEST_F(TKitBoletoFCTest, PdfIntoAStreamKeepsThePrinterName) {
    NovoTitulo(QStringLiteral("1"));
    NovoTitulo(QStringLiteral("2"));
    TMemoryStream s;
    Impressora.GerarPDFStreamIndice(1, &s);
    EXPECT_EQ(Impressora.Visto.Filtro, fiPDF);
    EXPECT_FALSE(Impressora.Visto.Preview || Impressora.Visto.Setup);
    EXPECT_EQ(Impressora.Visto.Impressora, u"HP");
    EXPECT_EQ(Impressora.Visto.Indice, 1);
    EsperarAjustesOriginais();
}

TEST_F(TKitBoletoFCTest, ChecksComeBeforeAnyOutput) {
    const QString naoAssociado = QStringLiteral("Componente não está associado a KitBoleto");
    const QString vazia = QStringLiteral("Lista de Boletos está vazia");
    TMemoryStream s;
    struct Caso {
        const char* Nome;
        bool Associado;
        std::function<void(TKitBoletoFCClass&)> Chamar;
        QString Mensagem;
    };
    const Caso casos[] = {
        {"Imprimir solto", false, [](TKitBoletoFCClass& i) { i.Imprimir(); }, naoAssociado},
        {"ImprimirStream solto", false, [&](TKitBoletoFCClass& i) { i.ImprimirStream(&s); }, naoAssociado},
        {"GerarPDF solto", false, [](TKitBoletoFCClass& i) { i.GerarPDF(); }, naoAssociado},
        {"GerarPDFStream solto", false, [&](TKitBoletoFCClass& i) { i.GerarPDFStream(&s); }, naoAssociado},
        {"GerarHTML solto", false, [](TKitBoletoFCClass& i) { i.GerarHTML(); }, naoAssociado},
        {"Imprimir vazio", true, [](TKitBoletoFCClass& i) { i.Imprimir(); }, vazia},
        {"GerarPDF vazio", true, [](TKitBoletoFCClass& i) { i.GerarPDF(); }, vazia},
        {"GerarJPG vazio", true, [](TKitBoletoFCClass& i) { i.GerarJPG(); }, vazia},
        {"GerarPDFStream vazio", true, [&](TKitBoletoFCClass& i) { i.GerarPDFStream(&s); }, vazia},
        {"stream nulo", true, [](TKitBoletoFCClass& i) { i.GerarPDFStream(nullptr); },
         QStringLiteral("Stream não pode ser nulo")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        TImpressoraTeste impressora;
        impressora.PrinterName = QStringLiteral("HP");
        if (c.Associado)
            impressora.SetKitBoleto(&Boleto);
        EXPECT_TRUE(Lanca<EKitBoleto>([&] { c.Chamar(impressora); }, c.Mensagem));
        EXPECT_EQ(impressora.Chamadas, 0);
        EXPECT_EQ(impressora.Filtro, fiNenhum);
        EXPECT_EQ(impressora.PrinterName, u"HP");
    }
}

TEST_F(TKitBoletoFCTest, SettingsFollowTheirReadRules) {
    Impressora.SetNumCopias(-3);
    EXPECT_EQ(Impressora.NumCopias(), 0);
    EXPECT_EQ(Impressora.DirLogo(), NaPasta(QStringLiteral("Logos")));
    Impressora.SetDirLogo(QStringLiteral(" /srv/logos/\\ "));
    EXPECT_EQ(Impressora.DirLogo(), u"/srv/logos");
    Impressora.SetNomeArquivo(QStringLiteral("/srv/saida/"));
    EXPECT_EQ(Impressora.NomeArquivo(), u"/srv/saida/boleto");

    NovoTitulo(QStringLiteral("DOC 45-6"));
    EXPECT_EQ(Impressora.NomeArquivoPDFIndividual(QString(), 0), NaPasta(QStringLiteral("456.pdf")));
    TKitTitulo& t = NovoTitulo(QStringLiteral("2"));
    t.Aceite = acSim;
    EXPECT_EQ(Impressora.FormatarAceite(t), u"S");
}

TEST_F(TKitBoletoFCTest, LogoComesFromTheEventOrThePngBeforeTheBmp) {
    ASSERT_TRUE(QDir(Pasta.path()).mkpath(QStringLiteral("Logos")));
    const auto gravar = [&](const QString& Nome, const QByteArray& Dados) {
        QFile f(NaPasta(QStringLiteral("Logos/") + Nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Dados);
    };
    gravar(QStringLiteral("341.bmp"), "BMP");
    EXPECT_EQ(Impressora.ArquivoLogo(), NaPasta(QStringLiteral("Logos/341.bmp")));
    gravar(QStringLiteral("341.png"), "PNG");
    EXPECT_EQ(Impressora.ArquivoLogo(), NaPasta(QStringLiteral("Logos/341.png")));

    QByteArray logo("antigo");
    Impressora.CarregarLogo(logo, 341);
    EXPECT_EQ(logo, "PNG");
    Impressora.CarregarLogo(logo, 1);   // no file: left empty
    EXPECT_TRUE(logo.isEmpty());
    int pedido = 0;
    Impressora.OnObterLogo = [&](QByteArray& Logo, int NumeroBanco) {
        pedido = NumeroBanco;
        Logo = "EVENTO";
    };
    Impressora.CarregarLogo(logo, 341);
    EXPECT_EQ(logo, "EVENTO");
    EXPECT_EQ(pedido, 341);
}

// E-mail: what the component puts in the mail component; the SMTP sending
// itself is bv_core's, tested there.
class TKitBoletoEmailTest : public TKitBoletoFCTest {
protected:
    struct TEnviado {
        QStringList Para, CC, CCO, Anexos;
        QString Assunto, CorpoHtml, CorpoTexto;
    };
    // Keeps what it was given; Send files it as one sending.
    class TMailTeste : public TKitMail {
    public:
        void Clear() override { Atual = {}; }
        void AddAddress(const QString& Email) override { Atual.Para << Email; }
        void AddCC(const QString& Email) override { Atual.CC << Email; }
        void AddBCC(const QString& Email) override { Atual.CCO << Email; }
        void AddReplyTo(const QString&) override {}
        void SetSubject(const QString& Assunto) override { Atual.Assunto = Assunto; }
        void SetBody(const QString& Corpo, const QString& CorpoTexto) override {
            Atual.CorpoHtml = Corpo;
            Atual.CorpoTexto = CorpoTexto;
        }
        void AddAttachment(const QByteArray&, const QString& NomeArquivo) override { Atual.Anexos << NomeArquivo; }
        void AddAttachmentFile(const QString& Arquivo) override { Atual.Anexos << Arquivo; }
        void Send() override { Enviados.push_back(Atual); }
        TEnviado Atual;
        std::vector<TEnviado> Enviados;
    };
    void SetUp() override {
        TKitBoletoFCTest::SetUp();
        Boleto.SetMAIL(&Mail);
        NovoTitulo(QStringLiteral("NF-9"));
    }
    TMailTeste Mail;
    std::vector<TEnviado>& Enviados = Mail.Enviados;
};

TEST_F(TKitBoletoEmailTest, FillsTheMailAndAttachesThePdf) {
    Mail.AddAddress(QStringLiteral("antigo@x.com"));
    Mail.AddAttachmentFile(QStringLiteral("/antigo.pdf"));
    Mail.IsHTML = true;
    Impressora.SetNomeArquivo(NaPasta(QStringLiteral("lote")));
    const QStringList corpo{QStringLiteral("<b>Olá</b>, segue o boleto."), QStringLiteral("a < b")};
    const QStringList cc{QStringLiteral("cc@x.com")}, extras{QStringLiteral("/srv/nota.xml")},
        cco{QStringLiteral("oculto@x.com")};
    Boleto.EnviarEmail(QStringLiteral("cliente@x.com"), QStringLiteral("Seu boleto"), &corpo, true, &cc, &extras,
                       nullptr, &cco);

    ASSERT_EQ(Enviados.size(), 1U);
    const TEnviado& e = Enviados[0];
    EXPECT_EQ(e.Para, QStringList{QStringLiteral("cliente@x.com")});
    EXPECT_EQ(e.Assunto, u"Seu boleto");
    EXPECT_EQ(e.CorpoHtml, u"<b>Olá</b>, segue o boleto.\r\na < b\r\n");
    EXPECT_EQ(e.CorpoTexto, u"Olá, segue o boleto.\r\na < b\r\n");
    EXPECT_EQ(e.CC, cc);
    EXPECT_EQ(e.CCO, cco);
    EXPECT_EQ(e.Anexos, (QStringList{NaPasta(QStringLiteral("lote.pdf")), QStringLiteral("/srv/nota.xml")}));
    EXPECT_EQ(Impressora.Visto.Filtro, fiPDF);
}

TEST_F(TKitBoletoEmailTest, WithoutThePdfFlagTheHtmlGoesAndAPlainMailHasNoHtmlBody) {
    Impressora.SetNomeArquivo(NaPasta(QStringLiteral("lote.pdf")));
    const QStringList corpo{QStringLiteral("<p>Boleto</p>")};
    Boleto.EnviarEmail(QStringLiteral("a@x.com"), QStringLiteral("Boleto"), &corpo, false);
    ASSERT_EQ(Enviados.size(), 1U);
    EXPECT_EQ(Enviados[0].Anexos, QStringList{NaPasta(QStringLiteral("lote.html"))});
    EXPECT_EQ(Impressora.Visto.Filtro, fiHTML);
    EXPECT_EQ(Enviados[0].CorpoHtml, QString());
    EXPECT_EQ(Enviados[0].CorpoTexto, u"Boleto\r\n");

    Boleto.EnviarEmail(QStringLiteral("a@x.com"), QStringLiteral("Boleto"), nullptr, false);
    EXPECT_EQ(Enviados.back().CorpoTexto, QString());   // the earlier body was cleared
}

TEST_F(TKitBoletoEmailTest, RecipientsSplitAtSemicolonElseCommaKeepingQuotes) {
    const struct {
        const char* Para;
        QStringList Esperado;
    } casos[] = {
        {"a@x.com, b@x.com", {QStringLiteral("a@x.com"), QStringLiteral("b@x.com")}},
        {"\"Silva, Ana\" <a@x.com>; b@x.com;", {QStringLiteral("\"Silva, Ana\" <a@x.com>"), QStringLiteral("b@x.com")}},
        {"\"Ana; Bia\" <a@x.com>", {QStringLiteral("\"Ana; Bia\" <a@x.com>")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Para);
        Boleto.EnviarEmail(QString::fromUtf8(c.Para), QStringLiteral("Boleto"), nullptr, true);
        ASSERT_FALSE(Enviados.empty());
        EXPECT_EQ(Enviados.back().Para, c.Esperado);
    }
}

TEST_F(TKitBoletoEmailTest, NothingIsSentWhenTheMailOrTheSlipsFail) {
    Impressora.FalharAoDesenhar = true;
    EXPECT_TRUE(Lanca<EKitBoleto>([&] { Boleto.EnviarEmail(QStringLiteral("a@x.com"), {}, nullptr, true); },
                                  QStringLiteral("falha no desenho")));
    EXPECT_TRUE(Enviados.empty());

    TKitBoleto semMail;
    EXPECT_TRUE(Lanca<EKitBoleto>([&] { semMail.EnviarEmail(QStringLiteral("a@x.com"), {}, nullptr, true); },
                                  QStringLiteral("Componente KitMail não associado")));
}

TEST_F(TKitBoletoEmailTest, MailLinkIsWeakBothWays) {
    auto mail = std::make_unique<TMailTeste>();
    {
        TKitBoleto outro;
        outro.SetMAIL(mail.get());
        Boleto.SetMAIL(mail.get());
    }   // the component went first: the mail must not reach it
    mail.reset();
    EXPECT_EQ(Boleto.MAIL(), nullptr);
}
