/*
 * Checks how the shared CNAB code writes remittance records and reads bank returns in the 400 and
 * 240 column layouts. A test bank supplies traceable code tables, and a fixture registers it,
 * fills in one assignor and builds small return files whose columns count from 1. The remittance
 * tests compare whole records with expected lines. The return tests damage or vary single columns,
 * run the reader, and look at the titles, the assignor and the file data left in the shared slip
 * component. Because readers and header writers change that component, the order of calls inside a
 * test matters. The remaining tests cover accent folding and the fixed numbering of the occurrence
 * types.
 */
#include "CnabLinhaTeste.h"
#include "RetornoAdulteradoTeste.h"

#include "BancoTeste.h"

#include <KitBoletoException.h>
#include <KitBoletoOcorrencias.h>
#include <KitCnabLeitura.h>
#include <KitCnabTexto.h>

#include <QdTesting.h>
#include <SysUtils.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

namespace {

// The generic records and readers with the code tables a bank would give,
// so the tests see which code reached which operation.
class TBancoCnab : public TBancoTeste {
public:
    using TBancoTeste::TBancoTeste;
    // Empty by default, which leaves the account number and digits in the 240 headers. When set,
    // the code takes over those columns, both when a header is written and when a return's header
    // is read.
    QString CodigoHeader;
    // Holds the title passed along with each complementary record, in reading order. The pointers
    // are not owned, and an entry is null when no detail came before the record.
    std::vector<TKitTitulo*> Complementares;

    QString CodigoHeaderArquivo240() override { return CodigoHeader; }
    // Constant values, so the own number can be found by eye in an expected record: 00000000123
    // followed by P.
    void DefinirNossoNumeroEDigito(TKitTitulo&, QString& NossoNumero, QString& Digito) override {
        NossoNumero = QStringLiteral("00000000123");
        Digito = QStringLiteral("P");
    }
    // 91 is the ordinal of the first return type, so the code can be worked back from the result:
    // 06 gives 97 and 02 gives 93. There is no range check, and a code outside the table gives a
    // value with no matching type.
    TKitTipoOcorrencia CodigoOcorrenciaToTipo(int CodOcorrencia) override {
        return static_cast<TKitTipoOcorrencia>(91 + CodOcorrencia);
    }
    // The two overloads return different prefixes so that a description tells which one was
    // called. The 240 reader arrives here with a number, the 400 reader at the overload below with
    // the text as it stood in the file.
    QString CodigoMotivoToDescricao(TKitTipoOcorrencia, int CodMotivo) override {
        return QStringLiteral("numero %1").arg(CodMotivo);
    }
    QString CodigoMotivoToDescricao(TKitTipoOcorrencia, const QString& CodMotivo) override {
        return QStringLiteral("texto ") + CodMotivo;
    }
    void LerRegistroComplementar400(TKitTitulo* Titulo, const QString&) override { Complementares.push_back(Titulo); }
};

} // namespace

// Every test starts from this same assignor: a company with branch 1234-5, account 12345-6 and
// code 4567. The return builders below write matching data, so a test gets a refusal only by
// changing a column.
class TKitCnabGenericoTest : public testing::Test {
protected:
    TKitCnabGenericoTest() {
        // The fixed instant is 13 December 2026 at 10:30:00, which is where 131226 and
        // 13122026103000 in the expected headers come from.
        QdTeste::Relogio().Definir(QdTeste::InstanteFixo());
        // The layout has to be registered before the billing type is set, so that the bank object
        // created for that type is a TBancoCnab, which Banco() relies on.
        TKitBanco::RegistrarLayout(cobBradesco, &TKitBanco::CriarLayout<TBancoCnab>);
        Boleto.Banco().SetTipoCobranca(cobBradesco);
        Cedente.Nome = QStringLiteral("Loja Exemplo");
        Cedente.CodigoCedente = QStringLiteral("4567");
        Cedente.SetTipoInscricao(pJuridica);
        Cedente.SetCNPJCPF(QStringLiteral("11222333000181"));
        Cedente.SetAgencia(QStringLiteral("1234"));
        Cedente.AgenciaDigito = QStringLiteral("5");
        Cedente.SetConta(QStringLiteral("12345"));
        Cedente.ContaDigito = QStringLiteral("6");
        Boleto.NomeArqRetorno = QStringLiteral("retorno.ret");
    }
    // The registration is made through a static function and not on Boleto, so it would outlive
    // the fixture and reach later tests if it were not taken back here.
    ~TKitCnabGenericoTest() override { TKitBanco::RegistrarLayout(cobBradesco, nullptr); }

    // The cast is unchecked. It holds only while the billing type is the one registered in the
    // constructor.
    TBancoCnab& Banco() { return static_cast<TBancoCnab&>(Boleto.Banco().BancoClass()); }

    // Header, details and trailer of a CNAB 400 return of this assignor.
    static QStringList Retorno400(const QStringList& Detalhes) {
        // The 20 columns from 27 hold the assignor code padded with zeros, and the name starts
        // right after them at 47. The date at 95 becomes the file date, 00012 at 109 the file
        // number and the date at 380 the credit date.
        QStringList linhas{CnabLinhaTeste(400, {{1, "02RETORNO01COBRANCA"},
                                          {27, "00000000000000004567LOJA EXEMPLO"},
                                          {77, "237BRADESCO"},
                                          {95, "050324"},
                                          {109, "00012"},
                                          {380, "060324"},
                                          {395, "000001"}})};
        linhas << Detalhes << CnabLinhaTeste(400, {{1, "9"}});
        return NumerarRetorno400(linhas);
    }
    // The amounts the bank always fills are zeros unless Campos says otherwise.
    static QString Detalhe400(std::initializer_list<std::pair<int, const char*>> Campos) {
        // The order of the three writes counts. Zeros go in first so that Campos can overwrite
        // them, and the identification goes in last, so whatever Campos puts in columns 1 to 40 is
        // lost. Tests that need another account change the finished line instead.
        QString linha(400, u' ');
        for (int posicao : {153, 176, 189, 215, 228, 241, 254, 267, 280}) EscreverCnab(linha, posicao, QString(13, u'0'));
        for (const auto& [posicao, texto] : Campos) EscreverCnab(linha, posicao, QString::fromUtf8(texto));
        // Columns 2 and 3 hold the inscription type, 4 to 17 the CNPJ, 22 to 24 the wallet, 26 to
        // 29 the branch, 30 to 39 the account and 40 its digit.
        linha.replace(0, 40, CnabLinhaTeste(40, {{1, "102"}, {4, "11222333000181"}, {22, "009"}, {26, "12340000012345"}, {40, "6"}}));
        return linha;
    }
    // The component switches the layout to the file's before it calls the reader.
    QStringList Retorno240(const QStringList& Detalhes) {
        Boleto.LayoutRemessa = c240;
        // Column 18 is the inscription type, followed by the CNPJ at 19 and the agreement at 33.
        // The branch and its digit fill 53 to 58, the account 59 to 70 and its digit 71. The 2 at
        // 143 comes just before the file date.
        QStringList linhas{CnabLinhaTeste(240, {{1, "23700000"},
                                          {18, "211222333000181CONV123"},
                                          {53, "012345000000012345"},
                                          {71, "6"},
                                          {73, "LOJA EXEMPLO"},
                                          {143, "205032024"},
                                          {158, "000012"}})};
        linhas << CnabLinhaTeste(240, {{1, "23700011"}}) << Detalhes << CnabLinhaTeste(240, {{1, "23700015"}})
               << CnabLinhaTeste(240, {{1, "23799999"}});
        return PreencherRetorno240(linhas);
    }

    // Declared before Cedente, which is bound to an object inside it. Members are initialised in
    // declaration order, so swapping the two would use Boleto before it is built.
    TKitBoleto Boleto;
    TKitCedente& Cedente = Boleto.Cedente();
};

// ---- Remittance records -----------------------------------------------------------

TEST_F(TKitCnabGenericoTest, Header400PlacesFieldsAndUpperCases) {
    QStringList linhas;
    Boleto.DataArquivo = EncodeDate(2024, 3, 5);
    Banco().GerarRegistroHeader400(12, linhas);
    // The name field has 30 columns, 47 to 76, so these 40 characters are cut at CONST. Without
    // the cut the bank number at 77 would move.
    Cedente.Nome = QStringLiteral("Comercio de Materiais de Construcao Ltda");
    Banco().IdentificacaoSistema = QStringLiteral("mx");
    Boleto.DataArquivo = TDateTime();   // today: the pinned clock
    Banco().GerarRegistroHeader400(1234567, linhas);
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0], CnabLinhaTeste(400, {{1, "01REMESSA01COBRANCA"},
                                        {27, "00000000000000004567LOJA EXEMPLO"},
                                        {77, "237BRADESCO"},
                                        {95, "050324"},
                                        {111, "0000012"},
                                        {395, "000001"}}));
    // The system identification fills 109 and 110, blank in the first record, and the remittance
    // number the seven columns from 111. 1234567 fills them completely, while 12 is written as
    // 0000012.
    EXPECT_EQ(linhas[1], CnabLinhaTeste(400, {{1, "01REMESSA01COBRANCA"},
                                        {27, "00000000000000004567COMERCIO DE MATERIAIS DE CONST"},
                                        {77, "237BRADESCO"},
                                        {95, "131226"},
                                        {108, " MX1234567"},
                                        {395, "000001"}}));
}

// The sequence number comes from the list itself: three lines are already there, so the trailer is
// 000004. It must therefore be added after every other record.
TEST_F(TKitCnabGenericoTest, Trailer400CountsItsOwnLine) {
    QStringList linhas{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    Banco().GerarRegistroTrailler400(linhas);
    ASSERT_EQ(linhas.size(), 4);
    EXPECT_EQ(linhas[3], CnabLinhaTeste(400, {{1, "9"}, {395, "000004"}}));
}

TEST_F(TKitCnabGenericoTest, Mensagem400WritesLinesTwoToFive) {
    TKitTitulo& titulo = Boleto.CriarTituloNaLista();
    titulo.SetCarteira(QStringLiteral("9"));
    // The first message line is left to the printed slip. With nothing after it there is no record
    // to write, and the result is an empty string rather than a blank line.
    titulo.Mensagem = {QStringLiteral("Primeira linha fica no boleto")};
    EXPECT_EQ(Banco().MontarRegistroMensagem400(titulo, 7), QString());

    // Each message line gets 80 columns, starting at 2, 82, 162 and 242. The second one here has
    // 104 characters and is cut to 80, which leaves 66 of the 90 x. Accents fold to one letter
    // each and the tab becomes a blank, so no later column moves.
    titulo.Mensagem << QStringLiteral("Atenção: não receber após o vencimento")
                    << QStringLiteral("Juros\tde mora ") + QString(90, u'x');
    // The last block reads wallet 009, branch 01234, account 0012345, digit 6 at 382, own number
    // with its P, and sequence 000008, one more than the 7 passed in.
    EXPECT_EQ(Banco().MontarRegistroMensagem400(titulo, 7),
              CnabLinhaTeste(400, {{1, "2Atencao: nao receber apos o vencimento"},
                             {82, "Juros de mora xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},
                             {322, "00000000000000000000000000000000000000"},
                             {367, "009012340012345600000000123P000008"}}));

    // A longer account digit would move the own number: refused, naming the field.
    Cedente.ContaDigito = QStringLiteral("X1");
    try {
        Banco().MontarRegistroMensagem400(titulo, 7);
        // Needed because a call that does not throw would otherwise run past the catch and let the
        // test pass.
        ADD_FAILURE() << "a two-character account digit was written";
    } catch (const EKitBoleto& e) {
        EXPECT_TRUE(e.Message().contains(u"\"Dígito da Conta\" (posição 382, 1 caracteres)")) << e.Message().toStdString();
    }
}

TEST_F(TKitCnabGenericoTest, Header240WritesFileAndBatchHeaders) {
    Banco().LayoutVersaoArquivo = 40;
    Banco().LayoutVersaoLote = 30;
    Banco().DensidadeGravacao = QStringLiteral("1600");
    Cedente.Convenio = QStringLiteral("123456");
    // Both headers come back in one string joined by CR LF. In the batch header the CNPJ takes 15
    // digits instead of 14, so the agreement, branch, account and name all lie one column further
    // right than in the file header. Unlike CNAB 400, the name keeps its lower case.
    const QString texto = Banco().GerarRegistroHeader240(12);
    const QStringList registros = texto.split(QStringLiteral("\r\n"));
    ASSERT_EQ(registros.size(), 2) << "two records, no line break after the second";
    // The text at 143 is the 1 of a remittance, the date, the time, the file number 000012 and the
    // layout version 040. The recording density follows at 167, padded to 01600.
    EXPECT_EQ(registros[0], CnabLinhaTeste(240, {{1, "23700000"},
                                           {18, "21122233300018100000000000000123456012345000000012345"},
                                           {71, "6 Loja Exemplo"},
                                           {103, "BRADESCO"},
                                           {143, "113122026103000000012040"},
                                           {167, "01600"},
                                           {192, "REMESSA-PRODUCAO"}}));
    EXPECT_EQ(registros[1], CnabLinhaTeste(240, {{1, "23700011R01"},
                                           {14, "030 2011222333000181000000000000001234560123450000000123456 "},
                                           {74, "Loja Exemplo"},
                                           {184, "000000121312202600000000"}}));

    // The code is trimmed and padded to 14 digits, and replaces the 12 account digits and both
    // check digits: columns 59 to 72 of the file header and 60 to 73 of the batch header.
    Banco().CodigoHeader = QStringLiteral(" 4567 ");
    const QStringList comCodigo = Banco().GerarRegistroHeader240(12).split(QStringLiteral("\r\n"));
    EXPECT_EQ(comCodigo[0].mid(58, 14), u"00000000004567");
    EXPECT_EQ(comCodigo[1].mid(59, 14), u"00000000004567");
}

// Files already sent carry the account digit's last character as the
// branch/account digit, and the assignor keeps it afterwards.
TEST_F(TKitCnabGenericoTest, Header240KeepsAccountDigitAsBranchAccountDigit) {
    // The first character of the account digit goes to the account digit column. The next column
    // takes the assignor's own branch/account digit when there is one, so 67 with 3 gives 63. If
    // that digit is empty or blank, the last character of a two-character account digit is used,
    // and 67 gives 67. A single 6 leaves the column blank.
    struct { const char* ContaDigito; const char* DV; const char* DVDepois; const char* Posicoes71e72; } const casos[] = {
        {"67", "", "7", "67"},
        {"67", " ", "7", "67"},
        {"67", "3", "3", "63"},
        {"6", "", "", "6 "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.ContaDigito << " / '" << c.DV << "'");
        Cedente.ContaDigito = QString::fromLatin1(c.ContaDigito);
        // Set again for each case because the header writer stores the digit it used in the
        // assignor. The 7 left by one case would count as a given digit in the next.
        Cedente.DigitoVerificadorAgenciaConta = QString::fromLatin1(c.DV);
        const QStringList registros = Banco().GerarRegistroHeader240(1).split(QStringLiteral("\r\n"));
        EXPECT_EQ(Cedente.DigitoVerificadorAgenciaConta, QString::fromLatin1(c.DVDepois));
        EXPECT_EQ(registros[0].mid(70, 2), QString::fromLatin1(c.Posicoes71e72));
        EXPECT_EQ(registros[1].mid(71, 2), QString::fromLatin1(c.Posicoes71e72));
        // The length shows that a two-character account digit is spread over two existing columns
        // and does not widen the record.
        EXPECT_EQ(registros[0].size(), 240);
        EXPECT_EQ(registros[1].size(), 240);
    }
}

TEST_F(TKitCnabGenericoTest, Trailer240CountsBatch) {
    // With no record count, the batch is worked out from the lines: five less the header are four
    // titles, times three segments plus the batch's header and trailer, 4 * 3 + 2 = 14. A given
    // count of 10 gives 12. The file count adds its own two records: 16 or 14. The title count is
    // written as given, zero included.
    struct { int Registros, Titulos; qint64 Unidades; const char* Lote; const char* Arquivo; } const casos[] = {
        {0, 0, 0, "000014000000", "000016"},                 // four titles of three segments each
        {10, 2, 10050, "000012000002", "000014"},            // 1.005: cents tie to even
        {10, 2, 10150, "000012000002", "000014"},            // 1.015
    };
    // The total is kept in ten-thousandths and written in cents. 10050 is 100.5 cents and goes to
    // 100, 10150 is 101.5 and goes to 102. Rounding halves up would give 101 in the first case, so
    // the pair tells the two rules apart.
    const char* const valores[] = {"00000000000000000", "00000000000000100", "00000000000000102"};
    const QStringList linhas{QStringLiteral("header"), QStringLiteral("t1"), QStringLiteral("t2"),
                             QStringLiteral("t3"), QStringLiteral("t4")};
    for (size_t i = 0; i < std::size(casos); ++i) {
        const auto& c = casos[i];
        SCOPED_TRACE(i);
        Banco().IniciarRemessa();
        Banco().Remessa().QtdRegistrosLote = c.Registros;
        Banco().Remessa().QtdTitulosLote = c.Titulos;
        Banco().Remessa().ValorTotalLote = Currency::FromUnits(c.Unidades);
        const QStringList registros = Banco().GerarRegistroTrailler240(linhas).split(QStringLiteral("\r\n"));
        ASSERT_EQ(registros.size(), 2);
        // Record count, title count and the 17-digit total fill columns 18 to 46. The 69 zeros
        // carry on to column 115, and the rest of the record is blank.
        const QString lote = QString::fromLatin1(c.Lote) + QString::fromLatin1(valores[i]) + QString(69, u'0');
        // The byte array is a temporary, but it lives until the end of the full expression, so the
        // pointer is still good while the expected line is built.
        EXPECT_EQ(registros[0], CnabLinhaTeste(240, {{1, "23700015"}, {18, lote.toLatin1().constData()}}));
        EXPECT_EQ(registros[1], CnabLinhaTeste(240, {{1, "23799999"}, {18, "000001"}, {24, c.Arquivo}, {30, "000000"}}));
    }
}

// Called with no entries at all (not even the header's), the trailers count
// no title: the batch's own two records and the file's four.
TEST_F(TKitCnabGenericoTest, Trailer240OfAnEmptyListCountsNoTitle) {
    // Taking one header off an empty list would give -1 titles and a batch count of -1 * 3 + 2 =
    // -1. The title count has to stop at zero for the expected 2 and 4 to come out.
    Banco().IniciarRemessa();
    const QStringList registros = Banco().GerarRegistroTrailler240({}).split(QStringLiteral("\r\n"));
    ASSERT_EQ(registros.size(), 2);
    EXPECT_EQ(registros[0].mid(17, 12), u"000002000000");
    EXPECT_EQ(registros[1].mid(17, 12), u"000001000004");
}

// One character always becomes one character here, which keeps fixed columns in place: Æ gives a
// single A, ß a single B and Ø the digit 0. Control characters and symbols without a match turn
// into blanks, but CR, LF and backspace pass unchanged.
TEST(KitCnabTexto, DobrarAcentosFoldsLettersAndBlanksTheRest) {
    EXPECT_EQ(KitCnabTexto::DobrarAcentos(QStringLiteral("ÀÁÂÃÄÅÆÇÈÉÍÐÑÒÓ×ØÙÚÝÞß")), u"AAAAAAACEEIDNOOx0UUYbB");
    EXPECT_EQ(KitCnabTexto::DobrarAcentos(QStringLiteral("àçéíðñòõ÷øùüýþÿ")), u"aceionoo/0uuyby");
    EXPECT_EQ(KitCnabTexto::DobrarAcentos(QStringLiteral("a\tb€c¡d\x01~\r\n\b")), u"a b c d ~\r\n\b");
}

// ---- Occurrence types -------------------------------------------------------------

TEST(KitBoletoOcorrencias, DescricaoByOrdinal) {
    // The ordinals are pinned as well as the texts, since a type inserted in the middle would
    // shift those after it. TipoOcorrenciaNenhum stands at 302 with return types on both sides, so
    // it cannot be taken for the end of the list.
    struct { TKitTipoOcorrencia Tipo; int Ordinal; const char* Descricao; } const casos[] = {
        {TKitTipoOcorrencia::RemessaRegistrar, 0, "Remessa Registrar"},
        {TKitTipoOcorrencia::RemessaAlterarValorPercentualMulta, 50, "Remessa Alterar Valor/Percentual Multa"},
        {TKitTipoOcorrencia::RemessaAlterarNumeroDoTituloDoBeneficiario, 57,
         "Remessa Alterar número do título do Beneficiário"},
        {TKitTipoOcorrencia::RemessaBoletoHibrido, 90, "Remessa Boleto Hibrido"},
        {TKitTipoOcorrencia::RetornoAbatimentoCancelado, 91, "Retorno Abatimento Cancelado"},
        {TKitTipoOcorrencia::RetornoAlegacaoDoSacado, 97, "Retorno Alegacao DoSacado"},
        {TKitTipoOcorrencia::RetornoConfirmacaoAlteracaoValorPercentualMinimoMaximo, 301,
         "Retorno Confirmacao Alteracao Valor Percentual Minimo Maximo"},
        {TKitTipoOcorrencia::TipoOcorrenciaNenhum, 302, "Tipo Ocorrencia Nenhum"},
        {TKitTipoOcorrencia::RetornoConfirmacaoDeRecebimentoDePedidoDeNegativacao, 303,
         "Retorno Confirmação de Recebimento de Pedido de Negativação"},
        {TKitTipoOcorrencia::RetornoConfirmacaoInstrucaoSustarProtesto, 342,
         "Retorno Confirmação Instrucao Sustar Protesto"},
        {TKitTipoOcorrencia::RetornoAlteracaoQuantidadeParcela, 344, "Retorno Alteracao Quantidade Parcela"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Descricao);
        EXPECT_EQ(int(c.Tipo), c.Ordinal);
        EXPECT_EQ(KitBoletoOcorrencias::Descricao(c.Tipo), QString::fromUtf8(c.Descricao));
    }
    // The last ordinal tested is 344, so the count is 345, and 345 used as a type is the first
    // value out of range. It yields an empty description.
    EXPECT_EQ(KitBoletoOcorrencias::Quantidade, 345);
    EXPECT_EQ(KitBoletoOcorrencias::Descricao(static_cast<TKitTipoOcorrencia>(345)), QString());
}

// ---- CNAB 400 return ----------------------------------------------------------------

TEST_F(TKitCnabGenericoTest, LerRetorno400ReadsHeaderAndDetails) {
    // Built as a normal detail and then retyped as 4, so it differs from one in the first column
    // only.
    QString complementar = Detalhe400({});
    complementar[0] = u'4';
    const QStringList arquivo = Retorno400({
        complementar,
        Detalhe400({{41, "CTRL-1"}, {71, "00000000123"}, {109, "06040324NF-123"},
                    {147, "1503240000000012345001432"}, {176, "00000000002500000000000100"},
                    {215, "000000000000100000000005000000000000300000000001200000000000000450000000000007"},
                    {296, "070324"}, {319, "0000000000"}}),
        Detalhe400({{71, "00000000124"}, {109, "19"}, {295, "A"}}),
    });
    // A title already in the list shows that a successful read replaces the list: two titles are
    // expected below, not three.
    Boleto.CriarTituloNaLista();
    Banco().LerRetorno400(arquivo);

    EXPECT_EQ(Boleto.NumeroArquivo, 12);
    EXPECT_EQ(Boleto.DataArquivo, EncodeDate(2024, 3, 5));
    EXPECT_EQ(Boleto.DataCreditoLanc, EncodeDate(2024, 3, 6));
    ASSERT_EQ(Banco().Complementares.size(), 1u);
    EXPECT_EQ(Banco().Complementares[0], nullptr) << "a \"4\" line before any detail has no title";
    ASSERT_EQ(Boleto.ListadeBoletos().Count(), 2);

    // The control number is read from column 38, where the line still holds the end of the account
    // and its digit. That is why 456 comes before CTRL-1.
    TKitTitulo& t = Boleto.ListadeBoletos()[0];
    // The padding blanks of the fields do not belong to the numbers.
    EXPECT_EQ(t.SeuNumero, u"456CTRL-1");
    EXPECT_EQ(t.NumeroDocumento, u"NF-123");
    EXPECT_EQ(t.NossoNumero(), u"00000000123");
    EXPECT_EQ(t.Carteira(), u"009");
    EXPECT_EQ(int(t.OcorrenciaOriginal.Tipo), 91 + 6);
    EXPECT_EQ(t.DataOcorrencia, EncodeDate(2024, 3, 4));
    EXPECT_EQ(t.Vencimento(), EncodeDate(2024, 3, 15));
    // Amounts in the file are cents and Currency units are ten-thousandths, so 12345 in the file
    // is 123.45, or 1234500 units.
    EXPECT_EQ(t.ValorDocumento(), Currency::FromUnits(1234500));
    EXPECT_EQ(t.Liquidacao.Banco, 1);
    // Unlike the numbers above, the receiving branch keeps its padding: the four columns from 169
    // hold 432 and a blank.
    EXPECT_EQ(t.Liquidacao.Agencia, u"432 ");
    EXPECT_EQ(t.ValorDespesaCobranca, Currency::FromUnits(25000));
    EXPECT_EQ(t.ValorOutrasDespesas, Currency::FromUnits(10000));
    EXPECT_EQ(t.ValorIOF, Currency::FromUnits(100));
    EXPECT_EQ(t.ValorAbatimento, Currency::FromUnits(50000));
    EXPECT_EQ(t.ValorDesconto, Currency::FromUnits(30000));
    EXPECT_EQ(t.ValorRecebido, Currency::FromUnits(1200000));
    // The detail line carries one amount of 120.00, at 254, and both the received and the paid
    // value take it.
    EXPECT_EQ(t.ValorPago, Currency::FromUnits(1200000));
    EXPECT_EQ(t.ValorMoraJuros, Currency(0.45));
    EXPECT_EQ(t.ValorOutrosCreditos, Currency::FromUnits(700));
    EXPECT_EQ(t.DataCredito, EncodeDate(2024, 3, 7));

    // This line leaves the receiving bank and the credit date blank. The bank then reads as -1,
    // which keeps it apart from a bank number of zero, and the date stays empty.
    TKitTitulo& semValores = Boleto.ListadeBoletos()[1];
    EXPECT_EQ(semValores.Liquidacao.Banco, -1);
    EXPECT_EQ(semValores.ValorDocumento(), Currency());
    EXPECT_EQ(semValores.DataCredito, TDateTime());
    EXPECT_EQ(semValores.NossoNumero(), u"00000000124");
}

TEST_F(TKitCnabGenericoTest, LerRetorno400ReasonCodes) {
    // The reasons are five pairs of characters. 0700 then blanks and 0009 split into 07, 00,
    // blank, 00 and 09, and only 07 and 09 remain. A first pair of 00 is kept, with a fixed text
    // for occurrence 03 and the bank's table for 06 and 33. Occurrence 19 ignores the pairs and
    // takes column 295, where X is kept as the code but described as D.
    struct {
        const char* Ocorrencia;
        const char* Motivos;   // positions 319-328
        const char* Aceite;    // position 295
        std::vector<const char*> Codigos, Descricoes;
    } const casos[] = {
        // The first reason always speaks (its "none" by occurrence); a later "00" is no reason.
        {"06", "0000000000", " ", {"00"}, {"texto 00"}},
        {"03", "0000000000", " ", {"00"}, {"Sem Motivo"}},
        {"03", "0005000000", " ", {"00", "05"}, {"Sem Motivo", "texto 05"}},
        {"03", "0000000042", " ", {"00", "42"}, {"Sem Motivo", "texto 42"}},
        {"03", "          ", " ", {"00"}, {"Sem Motivo"}},
        {"03", "0700  0009", " ", {"07", "09"}, {"texto 07", "texto 09"}},
        {"  ", "1400000000", " ", {"14"}, {"texto 14"}},
        {"33", "0000000000", " ", {"00"}, {"texto 00"}},
        {"19", "1400000000", "A", {"A"}, {"A - Aceito"}},
        {"19", "1400000000", "X", {"X"}, {"D - Desprezado"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.Ocorrencia << " / " << c.Motivos << " / " << c.Aceite);
        Banco().LerRetorno400(Retorno400({Detalhe400({{109, c.Ocorrencia}, {295, c.Aceite}, {319, c.Motivos}})}));
        ASSERT_EQ(Boleto.ListadeBoletos().Count(), 1);
        const TKitTitulo& t = Boleto.ListadeBoletos()[0];
        QStringList codigos, descricoes;
        for (const char* s : c.Codigos)
            codigos << QString::fromUtf8(s);
        for (const char* s : c.Descricoes)
            descricoes << QString::fromUtf8(s);
        EXPECT_EQ(t.MotivoRejeicaoComando, codigos);
        EXPECT_EQ(t.DescricaoMotivoRejeicaoComando, descricoes);
    }
}

TEST_F(TKitCnabGenericoTest, LerRetorno400RefusesOtherBankOrAssignorAndKeepsEverything) {
    // The replacements count from 0 while the layout counts from 1: offset 76 is column 77, the
    // bank, 26 is column 27, the assignor code, and 29 is column 30, the account.
    QStringList outroBanco = Retorno400({Detalhe400({})});
    outroBanco[0].replace(76, 3, QStringLiteral("341"));
    QStringList outraEmpresa = Retorno400({Detalhe400({})});
    outraEmpresa[0].replace(26, 20, QStringLiteral("00000000000000009999"));
    QStringList outraConta = Retorno400({Detalhe400({})});
    outraConta[1].replace(29, 10, QStringLiteral("0000054321"));
    struct { QStringList Arquivo; const char* Mensagem; } const casos[] = {
        {outroBanco, "retorno.retnão é um arquivo de retorno do BRADESCO"},
        {outraEmpresa, "Código da Empresa do arquivo inválido"},
        {outraConta, "Agencia: 1234 \\ Conta: 0000054321 do arquivo não correspondem aos dados do Cedente!"},
    };
    Boleto.CriarTituloNaLista();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Mensagem);
        EXPECT_TRUE(QdTeste::Lanca<EKitBoleto>([&] { Banco().LerRetorno400(c.Arquivo); },
                                               QString::fromUtf8(c.Mensagem)));
        // The account is only found in the first detail, yet a mismatch there leaves the list,
        // file number and date untouched. The reader must finish these checks before it stores
        // anything from the header.
        EXPECT_EQ(Boleto.ListadeBoletos().Count(), 1);
        EXPECT_EQ(Boleto.NumeroArquivo, 0);
        EXPECT_EQ(Boleto.DataArquivo, TDateTime());
    }
}

TEST_F(TKitCnabGenericoTest, LerRetorno400TakesAssignorFromFileWhenAsked) {
    Boleto.LeCedenteRetorno = true;
    QStringList arquivo = Retorno400({Detalhe400({})});
    arquivo[0].replace(26, 20, QStringLiteral("00000000000000009999"));
    // These 15 columns are the branch, ten account digits and the account digit. None is set aside
    // for a branch digit, and the assignor gets 0 for it.
    arquivo[1].replace(25, 15, QStringLiteral("43210000054321X"));
    Banco().LerRetorno400(arquivo);
    EXPECT_EQ(Cedente.CodigoCedente, u"00000000000000009999");
    EXPECT_EQ(Cedente.Nome, u"LOJA EXEMPLO");
    EXPECT_EQ(Cedente.Agencia(), u"4321");
    EXPECT_EQ(Cedente.AgenciaDigito, u"0");
    EXPECT_EQ(Cedente.Conta(), u"0000054321");
    EXPECT_EQ(Cedente.ContaDigito, u"X");
    EXPECT_EQ(Cedente.TipoInscricao(), pJuridica);
    EXPECT_EQ(Cedente.CNPJCPF(), u"11.222.333/0001-81");

    // Columns 2 and 3 now hold type 11, which reads as a person, and the 11 CPF digits are
    // right-aligned in the 14-column number field.
    arquivo[1].replace(1, 16, QStringLiteral("1100052998224725"));   // a person's CPF at 7-17
    Banco().LerRetorno400(arquivo);
    EXPECT_EQ(Cedente.TipoInscricao(), pFisica);
    EXPECT_EQ(Cedente.CNPJCPF(), u"529.982.247-25");

    arquivo[1].replace(6, 11, QStringLiteral("52998224700"));   // invalid: the old number stays
    Banco().LerRetorno400(arquivo);
    EXPECT_EQ(Cedente.CNPJCPF(), u"529.982.247-25");
    // The invalid CPF does not stop the read: the title is still there, and only one, since each
    // read starts the list again.
    EXPECT_EQ(Boleto.ListadeBoletos().Count(), 1);
}

// ---- CNAB 240 return ----------------------------------------------------------------

TEST_F(TKitCnabGenericoTest, LerRetorno240ReadsSegmentsTAndU) {
    // A segment T opens a title and the U after it completes that same title, so a U that comes
    // first has nowhere to go. In T, the movement code is at 16, the characteristic at 58 with the
    // document number right after it, and the due date at 74 with the 15-digit amount behind it.
    const QStringList arquivo = Retorno240({
        CnabLinhaTeste(240, {{1, "23700013"}, {14, "U"}, {18, "000000000000999"}}),   // no title yet: ignored
        CnabLinhaTeste(240, {{1, "23700013"}, {14, "T 06"}, {39, "009"}, {46, "00000000123"},
                       {58, "2NF-123"}, {74, "15032024000000000012345"}, {106, "CTRL-1"},
                       {199, "00000000000025000  A10307"}}),
        CnabLinhaTeste(240, {{1, "23700013"}, {14, "U"},
                       {18, "000000000000045000000000000300000000000000500000000000000001000000000012000"},
                       {108, "000000000000100000000000000007"}, {138, "04032024"}, {146, "07032024"}}),
        CnabLinhaTeste(240, {{1, "23700013"}, {14, "T 02"}, {46, "00000000124"}, {58, "1"}, {74, "00000000"}}),
    });
    Banco().LerRetorno240(arquivo);

    EXPECT_EQ(Boleto.DataArquivo, EncodeDate(2024, 3, 5));
    EXPECT_EQ(Boleto.NumeroArquivo, 12);
    ASSERT_EQ(Boleto.ListadeBoletos().Count(), 2);
    TKitTitulo& t = Boleto.ListadeBoletos()[0];
    EXPECT_EQ(t.SeuNumero, u"CTRL-1");
    EXPECT_EQ(t.NumeroDocumento, u"NF-123");
    EXPECT_EQ(t.Carteira(), u"009");
    EXPECT_EQ(t.CaracTitulo, tcVinculada);
    EXPECT_EQ(t.Vencimento(), EncodeDate(2024, 3, 15));
    EXPECT_EQ(t.ValorDocumento(), Currency::FromUnits(1234500));
    EXPECT_EQ(t.NossoNumero(), u"00000000123");
    EXPECT_EQ(t.ValorDespesaCobranca, Currency::FromUnits(25000));
    EXPECT_EQ(int(t.OcorrenciaOriginal.Tipo), 91 + 6);
    // The five pairs from column 214 are 00, blank, A1, 03 and 07. Here 00 is dropped even in
    // first place, unlike in CNAB 400. A1 is kept as a code, but it is no number, so its
    // description is looked up with 0.
    EXPECT_EQ(t.MotivoRejeicaoComando, QStringList({QStringLiteral("A1"), QStringLiteral("03"), QStringLiteral("07")}));
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando,
              QStringList({QStringLiteral("numero 0"), QStringLiteral("numero 3"), QStringLiteral("numero 7")}));
    EXPECT_EQ(t.ValorMoraJuros, Currency(0.45));
    EXPECT_EQ(t.ValorDesconto, Currency::FromUnits(30000));
    EXPECT_EQ(t.ValorAbatimento, Currency::FromUnits(50000));
    EXPECT_EQ(t.ValorIOF, Currency::FromUnits(100));
    EXPECT_EQ(t.ValorRecebido, Currency::FromUnits(1200000));
    EXPECT_EQ(t.ValorPago, Currency::FromUnits(1200000)) << "segment U: the paid value at 78 to 92";
    EXPECT_EQ(t.ValorOutrasDespesas, Currency::FromUnits(10000));
    EXPECT_EQ(t.ValorOutrosCreditos, Currency::FromUnits(700));
    EXPECT_EQ(t.DataOcorrencia, EncodeDate(2024, 3, 4));
    EXPECT_EQ(t.DataCredito, EncodeDate(2024, 3, 7));

    // Eight zeros are read as no due date, and reason columns without a code leave the list empty,
    // where CNAB 400 would still record a 00.
    TKitTitulo& ultimo = Boleto.ListadeBoletos()[1];
    EXPECT_EQ(ultimo.NossoNumero(), u"00000000124");
    EXPECT_EQ(int(ultimo.OcorrenciaOriginal.Tipo), 91 + 2);
    EXPECT_EQ(ultimo.Vencimento(), TDateTime());
    EXPECT_EQ(ultimo.CaracTitulo, tcSimples);
    EXPECT_TRUE(ultimo.MotivoRejeicaoComando.isEmpty());
}

// The interest the payer paid comes back to the centavo, the digits as the
// cents they count: 15 digits of segment U, 13 of the CNAB 400 detail, up to
// the largest each holds, where the digits over 100 as a double and back gave
// R$ 9.999.999.999.999,9902.
TEST_F(TKitCnabGenericoTest, TheInterestPaidIsReadToTheCentavo) {
    const struct {
        const char* Digitos;
        qint64 Centavos;
    } casos[] = {{"29", 29}, {"115", 115}, {"499999", 499999}, {"9999999999999", 9999999999999},
                 {"999999999999999", 999999999999999}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Digitos);
        const QString digitos = QString::fromLatin1(c.Digitos);
        // Cents times 100 gives ten-thousandths. The largest case comes to about 1e17, well inside
        // a 64-bit integer.
        const Currency esperado = Currency::FromUnits(c.Centavos * 100);

        Boleto.ListadeBoletos().Clear();
        Banco().LerRetorno240(Retorno240({
            CnabLinhaTeste(240, {{1, "23700013"}, {14, "T 06"}, {46, "00000000123"}, {58, "1"}, {74, "00000000"}}),
            CnabLinhaTexto(240, {{1, QStringLiteral("23700013")}, {14, QStringLiteral("U")},
                                 {18, digitos.rightJustified(15, u'0')}}),
        }));
        ASSERT_EQ(Boleto.ListadeBoletos().Count(), 1);
        EXPECT_EQ(Boleto.ListadeBoletos()[0].ValorMoraJuros, esperado) << "CNAB 240";

        // The shared segment U reader is called directly on a title that is not in the list, since
        // it fills whatever title it is handed.
        TKitTitulo lido(&Boleto);
        KitCnabLeitura::LerValoresSegmentoU(
            CnabLinhaTexto(240, {{1, QStringLiteral("0010001300001U 06")}, {18, digitos.rightJustified(15, u'0')}}), lido);
        EXPECT_EQ(lido.ValorMoraJuros, esperado) << "segmento U dos bancos";

        // The interest field of the 400 detail has 13 columns, from 267 to 279. Padding does not
        // shorten a longer text, so 15 digits would run into the amount at 280.
        if (digitos.size() > 13) continue;
        Boleto.ListadeBoletos().Clear();
        // Retorno240 left the layout at c240, so it is switched back before a CNAB 400 file is
        // read. The next round sets c240 again.
        Boleto.LayoutRemessa = c400;
        const QByteArray juros = digitos.rightJustified(13, u'0').toLatin1();
        Banco().LerRetorno400(Retorno400({Detalhe400({{71, "00000000123"}, {109, "06"}, {267, juros.constData()}})}));
        ASSERT_EQ(Boleto.ListadeBoletos().Count(), 1);
        EXPECT_EQ(Boleto.ListadeBoletos()[0].ValorMoraJuros, esperado) << "CNAB 400";
    }
}

TEST_F(TKitCnabGenericoTest, LerRetorno240AssignorAndRefusals) {
    QStringList outroBanco = Retorno240({});
    outroBanco[0].replace(0, 3, QStringLiteral("341"));
    EXPECT_TRUE(QdTeste::Lanca<EKitBoleto>([&] { Banco().LerRetorno240(outroBanco); },
                                           QStringLiteral("retorno.retnão é um arquivo de retorno do BRADESCO")));
    QStringList outroCnpj = Retorno240({});
    outroCnpj[0].replace(18, 14, QStringLiteral("11444777000161"));
    EXPECT_TRUE(QdTeste::Lanca<EKitBoleto>(
        [&] { Banco().LerRetorno240(outroCnpj); },
        QStringLiteral("CNPJ\\CPF: 11444777000161 do arquivo não corresponde aos dados do Cedente!")));
    EXPECT_EQ(Boleto.DataArquivo, TDateTime());

    // The file just refused for its CNPJ is accepted now, because the assignor is taken from it
    // instead of compared with it.
    Boleto.LeCedenteRetorno = true;
    Banco().LerRetorno240(outroCnpj);
    EXPECT_EQ(Cedente.Nome, u"LOJA EXEMPLO");
    EXPECT_EQ(Cedente.CNPJCPF(), u"11.444.777/0001-61");
    EXPECT_EQ(Cedente.Convenio, u"CONV123");
    EXPECT_EQ(Cedente.Agencia(), u"1234");
    EXPECT_EQ(Cedente.AgenciaDigito, u"5");
    // The account field has 12 digits, of which the last ten are kept. The CNAB 400 account has
    // ten as well.
    EXPECT_EQ(Cedente.Conta(), u"0000012345");
    EXPECT_EQ(Cedente.ContaDigito, u"6");
    EXPECT_EQ(Cedente.TipoInscricao(), pJuridica);

    // With a header code in use, columns 59 to 71 are read as one value, the 12 account digits
    // followed by the digit 6.
    Banco().CodigoHeader = QStringLiteral("1");
    Banco().LerRetorno240(outroCnpj);
    EXPECT_EQ(Cedente.CodigoCedente, u"0000000123456") << "with a code the account field is the code";
}

TEST_F(TKitCnabGenericoTest, LerRetorno240StopsAtNonDigitCharacteristic) {
    const QStringList arquivo = Retorno240({
        CnabLinhaTeste(240, {{1, "23700013"}, {14, "T 06"}, {46, "00000000123"}, {58, "1"}}),
        CnabLinhaTeste(240, {{1, "23700013"}, {14, "T 06"}, {46, "00000000124"}, {58, "X"}}),
    });
    EXPECT_THROW(Banco().LerRetorno240(arquivo), EConvertError);
    // The title joins the list before its characteristic is converted, so the second one is there
    // although its conversion failed. A caller that catches this error finds a partly read list.
    EXPECT_EQ(Boleto.ListadeBoletos().Count(), 2) << "titles read so far stay";
}

// A letter in the movement code used to read as "no occurrence" and the
// title went on as if the bank had said nothing about it.
TEST_F(TKitCnabGenericoTest, LerRetorno240RefusesALetterInTheMovementCode) {
    const QStringList arquivo = Retorno240({
        CnabLinhaTeste(240, {{1, "23700013"}, {14, "T 06"}, {46, "00000000123"}, {58, "1"}}),
        CnabLinhaTeste(240, {{1, "23700013"}, {14, "T 0X"}, {46, "00000000124"}, {58, "1"}}),
    });
    try {
        Banco().LerRetorno240(arquivo);
        ADD_FAILURE() << "the movement code 0X was read";
    } catch (const EKitBoleto& e) {
        EXPECT_TRUE(e.Message().startsWith(
            u"Linha 4 do arquivo de retorno: o campo Código de Movimento (posições 16 a 17) deveria ser numérico e "
            u"contém \"0X\"."))
            << e.Message().toStdString();
    }
}

TEST_F(TKitCnabGenericoTest, LerRetorno400RefusesALetterInTheOccurrenceOrItsDate) {
    // The second text has the letter O among its digits, not a zero.
    const struct {
        int Posicao;
        const char* Texto;
        const char* Mensagem;
    } casos[] = {
        {109, "0X", "o campo Código da Ocorrência (posições 109 a 110) deveria ser numérico e contém \"0X\"."},
        {111, "01O124", "o campo Data da Ocorrência (posições 111 a 116) deveria ser numérico e contém \"01O124\"."},
    };
    for (const auto& caso : casos) {
        const QStringList arquivo = Retorno400({Detalhe400({{71, "00000000123"}, {109, "06"}, {153, "0000000012345"}}),
                                               Detalhe400({{71, "00000000124"}, {109, "06"}, {caso.Posicao, caso.Texto}})});
        try {
            Banco().LerRetorno400(arquivo);
            ADD_FAILURE() << caso.Texto << " was read";
        } catch (const EKitBoleto& e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Linha 3 do arquivo de retorno: ") + QString::fromUtf8(caso.Mensagem)))
                << e.Message().toStdString();
        }
    }
}

TEST_F(TKitCnabGenericoTest, DamagedReturnsAreRefusedWhole) {
    const QStringList r400 = Retorno400({Detalhe400({{71, "00000000123"}, {109, "06"}, {153, "0000000012345"}}),
                                         Detalhe400({{71, "00000000124"}, {109, "06"}})});
    ConferirRetornosAdulterados(Boleto, {r400, 400, 2, 153, 13},
                                [&](const QStringList& Linhas) { Banco().LerRetorno400(Linhas); });
    // Built only after the CNAB 400 check, because Retorno240 switches the layout to c240 as a
    // side effect.
    const QStringList r240 = Retorno240({
        CnabLinhaTeste(240, {{1, "23700013"}, {14, "T 06"}, {46, "00000000123"}, {58, "1"}, {82, "000000000012345"}}),
        CnabLinhaTeste(240, {{1, "23700013"}, {14, "U 06"}}),
        CnabLinhaTeste(240, {{1, "23700013"}, {14, "T 06"}, {46, "00000000124"}, {58, "1"}}),
        CnabLinhaTeste(240, {{1, "23700013"}, {14, "U 06"}}),
    });
    ConferirRetornosAdulterados(Boleto, {r240, 240, 3, 82, 15},
                                [&](const QStringList& Linhas) { Banco().LerRetorno240(Linhas); });
}
