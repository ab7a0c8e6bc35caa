#include <uAppCoreCFOP.h>

#include <QdTesting.h>

#include <functional>

namespace tst_uAppCoreCFOP_impl {

// One bit per question, so each row of the table states every answer.
enum : unsigned {
    Venda = 1 << 0,
    VendaOuAssemelhada = 1 << 1,
    Compra = 1 << 2,
    DevolucaoEntrada = 1 << 3,
    DevolucaoSaida = 1 << 4,
    TransferenciaEntrada = 1 << 5,
    TransferenciaSaida = 1 << 6,
    SubstituicaoTributaria = 1 << 7,
    UsoConsumo = 1 << 8,
    AtivoImobilizado = 1 << 9,
    TransporteEntrada = 1 << 10,
    TransporteSaida = 1 << 11,
    EntregaFutura = 1 << 12,
};

struct Pergunta {
    unsigned Bit;
    const char* Nome;
    std::function<bool(const QString&)> Funcao;
};

const Pergunta Perguntas[] = {
    {Venda, "EhVenda", TCFOP::EhVenda},
    {VendaOuAssemelhada, "EhVendaOuAssemelhada", TCFOP::EhVendaOuAssemelhada},
    {Compra, "EhCompra", TCFOP::EhCompra},
    {DevolucaoEntrada, "EhDevolucaoEntrada", TCFOP::EhDevolucaoEntrada},
    {DevolucaoSaida, "EhDevolucaoSaida", TCFOP::EhDevolucaoSaida},
    {DevolucaoEntrada | DevolucaoSaida, "EhDevolucao", TCFOP::EhDevolucao},
    {TransferenciaEntrada, "EhTransferenciaEntrada", TCFOP::EhTransferenciaEntrada},
    {TransferenciaSaida, "EhTransferenciaSaida", TCFOP::EhTransferenciaSaida},
    {TransferenciaEntrada | TransferenciaSaida, "EhTransferencia", TCFOP::EhTransferencia},
    {SubstituicaoTributaria, "EhSubstituicaoTributaria", TCFOP::EhSubstituicaoTributaria},
    {UsoConsumo, "EhUsoConsumo", TCFOP::EhUsoConsumo},
    {AtivoImobilizado, "EhAtivoImobilizado", TCFOP::EhAtivoImobilizado},
    {TransporteEntrada, "EhServicoTransporteEntrada", TCFOP::EhServicoTransporteEntrada},
    {TransporteSaida, "EhServicoTransporteSaida", TCFOP::EhServicoTransporteSaida},
    {TransporteEntrada | TransporteSaida, "EhServicoTransporte", TCFOP::EhServicoTransporte},
    {EntregaFutura, "EhEntregaFutura", TCFOP::EhEntregaFutura},
};

}  // namespace tst_uAppCoreCFOP_impl

TEST(TCFOP, EveryQuestionAnswersRepresentativeCodesOfEachGroup) {
    using namespace tst_uAppCoreCFOP_impl;
    struct {
        const char* CFOP;
        unsigned Esperado;
    } const casos[] = {
        {"1102", Compra},  // inside the range 1101..1123
        {"1124", 0},       // just past it
        {"1202", DevolucaoEntrada},
        {"1251", Compra},  // group 125
        {"1403", Compra | SubstituicaoTributaria},
        {"1407", Compra | SubstituicaoTributaria | UsoConsumo},
        {"1551", Compra | AtivoImobilizado},
        {"1556", Compra | UsoConsumo},
        {"1152", TransferenciaEntrada},
        {"1353", TransporteEntrada},
        {"2102", Compra},
        {"2353", TransporteEntrada},
        {"2949", 0},
        {"3102", Compra},  // purchase list
        {"3651", Compra},  // group 365
        {"3201", DevolucaoEntrada},
        {"5102", Venda | VendaOuAssemelhada},
        {"5116", Venda | VendaOuAssemelhada | EntregaFutura},
        {"5151", VendaOuAssemelhada | TransferenciaSaida},
        {"5152", TransferenciaSaida},
        {"5202", VendaOuAssemelhada | DevolucaoSaida},
        {"5353", TransporteSaida},
        {"5405", Venda | VendaOuAssemelhada | SubstituicaoTributaria},
        {"5556", DevolucaoSaida | UsoConsumo},
        {"5922", EntregaFutura},
        {"5949", 0},
        {"6102", Venda | VendaOuAssemelhada},
        {"6404", Venda | VendaOuAssemelhada | SubstituicaoTributaria},
        {"6922", EntregaFutura},
        {"7102", Venda | VendaOuAssemelhada},
        {"7201", DevolucaoSaida},
        {"7358", Venda | VendaOuAssemelhada | TransporteSaida},
        {"7949", 0},
        {"", 0},
    };
    for (const auto& c : casos) {
        for (const auto& p : Perguntas) {
            SCOPED_TRACE(std::string(p.Nome) + "(\"" + c.CFOP + "\")");
            EXPECT_EQ(p.Funcao(QString::fromLatin1(c.CFOP)), (c.Esperado & p.Bit) != 0);
        }
    }
}

// A code list is searched as text; a short or joined code must not match part
// of an entry.
TEST(TCFOP, PartialCodesMatchNoListEntry) {
    using namespace tst_uAppCoreCFOP_impl;
    for (const char* codigo : {"510", "5", "102", "5101,5102", "51025"}) {
        for (const auto& p : Perguntas) {
            if (p.Bit == Compra) continue;  // ranges compare as text, covered below
            SCOPED_TRACE(std::string(p.Nome) + "(\"" + codigo + "\")");
            EXPECT_FALSE(p.Funcao(QString::fromLatin1(codigo)));
        }
    }
}

TEST(TCFOP, EhCompraComparesRangesAsText) {
    struct {
        const char* CFOP;
        bool Esperado;
    } const casos[] = {
        {"1100", false}, {"1101", true}, {"1123", true},  {"2101", true},  {"2123", true}, {"2124", false},
        {"1401", true},  {"1407", true}, {"1408", false}, {"2400", false}, {"2407", true}, {"2251", true},
        {"3251", true},  {"3650", true}, {"5102", false}, {"12", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.CFOP);
        EXPECT_EQ(TCFOP::EhCompra(QString::fromLatin1(c.CFOP)), c.Esperado);
    }
}

TEST(TCFOP, DirectionFollowsTheFirstDigit) {
    struct {
        const char* CFOP;
        bool Entrada;
        bool Saida;
    } const casos[] = {
        {"1102", true, false},  {"2949", true, false},  {"3102", true, false},
        {"4102", false, false}, {"5102", false, true},  {"6102", false, true},
        {"7102", false, true},  {"8102", false, false}, {"", false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.CFOP);
        EXPECT_EQ(TCFOP::EhEntrada(QString::fromLatin1(c.CFOP)), c.Entrada);
        EXPECT_EQ(TCFOP::EhSaida(QString::fromLatin1(c.CFOP)), c.Saida);
    }
}

TEST(TCFOP, CompativelComUFChecksInStateInterstateAndForeign) {
    struct {
        const char* CFOP;
        const char* UFDestino;
        const char* UFEmitente;
        bool Esperado;
    } const casos[] = {
        {"5102", "SP", "SP", true},  {"5102", "RJ", "SP", false},  // in-state sale
        {"1102", "SP", "SP", true},  {"1102", "MG", "SP", false},
        {"6102", "SP", "SP", false}, {"6102", "RJ", "SP", true},  // interstate
        {"2102", "MG", "SP", true},  {"2102", "SP", "SP", false},
        {"7102", "EX", "SP", true},  {"7102", "SP", "SP", false},  // export
        {"3102", "EX", "SP", true},  {"3102", "RJ", "SP", false},  // import
        {"4102", "SP", "SP", false}, {"", "SP", "SP", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.CFOP) + " " + c.UFDestino + " " + c.UFEmitente);
        EXPECT_EQ(TCFOP::CompativelComUF(QString::fromLatin1(c.CFOP), QString::fromLatin1(c.UFDestino),
                                         QString::fromLatin1(c.UFEmitente)),
                  c.Esperado);
    }
}

TEST(TCFOP, CFOPsVendaListsTheHundredAndOneSalesCodesInOrder) {
    const auto lista = TCFOP::CFOPsVenda();
    ASSERT_EQ(lista->Count(), 101);
    EXPECT_EQ(lista->Strings(0), QStringLiteral("5101"));
    EXPECT_EQ(lista->Strings(100), QStringLiteral("7667"));
    EXPECT_GE(lista->IndexOf(QStringLiteral("6404")), 0);
    EXPECT_EQ(lista->IndexOf(QStringLiteral("5949")), -1);
}

TEST(TCFOP, CFOPsVendaTextoIsAQuotedCommaList) {
    const QString texto = TCFOP::CFOPsVendaTexto();
    EXPECT_TRUE(texto.startsWith(QStringLiteral("'5101','5102','5103',")));
    EXPECT_TRUE(texto.endsWith(QStringLiteral(",'7654','7667'")));
    EXPECT_EQ(texto.size(), 101 * 6 + 100);  // 'dddd' per code, commas between
}

TEST(TAnalisadorCodBarras, AnalisarReadsScaleCodes) {
    struct {
        const char* Codigo;
        Byte TipoValor;
        bool Interno;
        const char* Produto;
        double Valor;
        bool EhPeso;
    } const casos[] = {
        {"2001200123450", 0, true, "0012", 123.45, false},
        {"2001200123450", 1, true, "0012", 12.345, true},
        {"2001200123459", 0, true, "0012", 123.45, false},  // the check digit is not read
        {"2001200123459", 1, true, "0012", 12.345, true},
        {"200120012345X", 1, true, "0012", 12.345, true},
        {"2001200123450", 2, true, "0012", 123.45, false},  // anything but 1 is a price
        {"2987600000007", 1, true, "9876", 0, true},
        {"2999999999999", 0, true, "9999", 99999.99, false},
        {"2999999999999", 1, true, "9999", 9999.999, true},
        {"2AB1200123450", 0, true, "AB12", 123.45, false},  // the product code is just text
        {"200120012345", 0, false, "", 0, false},           // 12 digits
        {"20012001234500", 0, false, "", 0, false},         // 14 digits
        {"7891000315507", 0, false, "", 0, false},          // an ordinary EAN-13
        {"", 1, false, "", 0, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Codigo) + " tipo " + std::to_string(c.TipoValor));
        const ICodBarrasInfoPtr info = TAnalisadorCodBarras::Analisar(QString::fromLatin1(c.Codigo), c.TipoValor);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->GetInterno(), c.Interno);
        EXPECT_EQ(info->GetCodigo(), QString::fromLatin1(c.Produto));
        EXPECT_DOUBLE_EQ(info->GetValor(), c.Valor);
        EXPECT_EQ(info->GetEhPeso(), c.EhPeso);
    }
}

TEST(TAnalisadorCodBarras, AnalisarRaisesConvertErrorForNonDigitValue) {
    for (const char* codigo : {"2001200A23450", "20012 0123450", "2001200123.50", "2001200-12345"}) {
        for (const Byte tipo : {Byte(0), Byte(1)}) {
            SCOPED_TRACE(std::string(codigo) + " tipo " + std::to_string(tipo));
            EXPECT_THROW(TAnalisadorCodBarras::Analisar(QString::fromLatin1(codigo), tipo), EConvertError);
        }
    }
}
