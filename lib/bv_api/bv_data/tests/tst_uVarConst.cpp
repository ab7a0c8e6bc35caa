/*
 * Checks code books, a price-table parser, list fillers, start-up option sets and the permission
 * catalogue against literal expected values. The book tests walk a local table with one row per
 * position and compare the look-ups with it, so a text, code or order changed in a book must be
 * changed here too. The later tests read process-wide pointers such as OpcoesPesquisaCliente and
 * CatalogoPermissoes, which InicializarVarConst fills and FinalizarVarConst sets to null. The
 * uVarConstTest fixture makes those two calls around its tests; plain TEST cases either do without
 * that state or start and end it themselves.
 */
#include <uVarConst.h>

#include <Classes.h>
#include <QdTesting.h>

#include <QRegularExpression>
#include <QStringList>

#include <map>

namespace tst_uVarConst_impl {

// Decodes explicitly as UTF-8, because the expected texts carry accents: "ç" takes two bytes in
// the literal but is one QChar in the result, so a byte-wise conversion would never compare equal.
QString Texto(const char* Utf8) { return QString::fromUtf8(Utf8); }

// "text|text|…" of a string list, and of its objects when they are wanted.
QString Itens(const TStrings& Lista) { return Lista.ToStringList().join(u'|'); }
// An entry without an object adds an empty piece, not nothing, so n entries give n - 1 bars even
// when no entry has an object. The position of each value is therefore preserved in the joined
// text.
QString Objetos(const TStrings& Lista) {
    QStringList objetos;
    for (int i = 0; i < Lista.Count(); ++i) objetos << Lista.Objects(i).toString();
    return objetos.join(u'|');
}

// Returns an AssertionResult instead of asserting itself, so callers wrap it in EXPECT_TRUE and a
// failure is reported at their own line, with their SCOPED_TRACE. The exception type is fixed to
// EValidationError; a call that raises another type has to use QdTeste::Lanca directly, as the
// TStatusServicoRemoto test does.
template <class F>
::testing::AssertionResult Invalida(F&& Acao, const char* Mensagem) {
    return QdTeste::Lanca<uAppCore::EValidationError>(std::forward<F>(Acao), Texto(Mensagem));
}

// The unit's start for each test and its end afterwards, so no test sees
// another's changes to the process-wide sets.
class uVarConstTest : public testing::Test {
protected:
    // Runs before the body of each TEST_F, so those bodies may use the global sets and the
    // catalogue at once. A test written with plain TEST gets no such start.
    void SetUp() override { InicializarVarConst(); }
    void TearDown() override { FinalizarVarConst(); }
};

}  // namespace tst_uVarConst_impl

using tst_uVarConst_impl::Invalida;
using tst_uVarConst_impl::Texto;
using tst_uVarConst_impl::uVarConstTest;

// ---- Code books ------------------------------------------------------------

TEST(TTiposProduto, EveryPositionHasItsCodeOperationAndDescription) {
    // The position is written out in each row although it equals the row's index, so that a
    // failure trace names it. Operacao points to the static function that returns the same code by
    // name, which ties the named operation to its place in the book.
    struct {
        int Posicao;
        QString (*Operacao)();
        const char* Codigo;
        const char* Descricao;
    } const casos[] = {
        {0, &TTiposProduto::MercadoriaRevenda, "1", "Mercadoria para Revenda"},
        {1, &TTiposProduto::ServicoComICMS, "2", "Serviço c/ incidência de ICMS"},
        {2, &TTiposProduto::ServicoSemICMS, "3", "Serviço s/ incidência de ICMS"},
        {3, &TTiposProduto::MaterialUsoConsumo, "4", "Material de Uso e Consumo"},
        {4, &TTiposProduto::AtivoImobilizado, "5", "Ativo Imobilizado"},
        {5, &TTiposProduto::Outros, "6", "Outros"},
        {6, &TTiposProduto::MercadoriaComIPI, "7", "Mercadoria c/ incidência de IPI"},
        {7, &TTiposProduto::MercadoriaInformatica, "8", "Mercadoria de Informática"},
        {8, &TTiposProduto::ProdutoSemiAcabado, "S", "Produto semi-acabado"},
        {9, &TTiposProduto::ProdutoAcabado, "A", "Produto Acabado"},
        {10, &TTiposProduto::MateriaPrima, "P", "Matéria-Prima"},
    };
    // Stops the test when the book's size changes. Without it an entry appended to the book would
    // go unnoticed, since the loop visits only the rows listed here.
    ASSERT_EQ(TTiposProduto::Count(), 11);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Posicao);
        EXPECT_EQ(TTiposProduto::Codigo(c.Posicao), Texto(c.Codigo));
        EXPECT_EQ(c.Operacao(), Texto(c.Codigo));
        EXPECT_EQ(TTiposProduto::Descricao(c.Posicao), Texto(c.Descricao));
        // Looks the text up from the code, the reverse route of the line above. Both must give the
        // same description here, which is not so for every book: see TTiposDocFiscal.
        EXPECT_EQ(TTiposProduto::DescricaoDoCodigo(Texto(c.Codigo)), Texto(c.Descricao));
    }
}

// In this book the codes are one character each, so the place where a text is found in the run
// "12345678SAP" is also the position of its description. Longer texts are accepted as long as they
// are a contiguous piece of that run.
TEST(TTiposProduto, DescricaoDoCodigoFindsTheCodeAsASubstring) {
    // "12" starts at offset 0, so it gets the description of code "1"; in the next two checks
    // "SAP" starts at offset 8 and "AP" at 9.
    EXPECT_EQ(TTiposProduto::DescricaoDoCodigo(QStringLiteral("12")), Texto("Mercadoria para Revenda"));
    EXPECT_EQ(TTiposProduto::DescricaoDoCodigo(QStringLiteral("SAP")), Texto("Produto semi-acabado"));
    EXPECT_EQ(TTiposProduto::DescricaoDoCodigo(QStringLiteral("AP")), Texto("Produto Acabado"));
    // Each of these fails for its own reason: "Z" is in no position, the empty text counts as not
    // found, "s" differs in case, "1" and "3" are not neighbours in the run, and the blank in " 1"
    // is not trimmed.
    for (const char* desconhecido : {"Z", "", "s", "13", " 1"}) {
        SCOPED_TRACE(desconhecido);
        EXPECT_TRUE(
            Invalida([&] { TTiposProduto::DescricaoDoCodigo(Texto(desconhecido)); }, "Tipo Produto inexistente"));
    }
}

TEST(TTiposProduto, ServiceAndValidityTestsWorkBySubstring) {
    // The two answers are independent. For "Z" NaoEhServico is true and CodigoValido is false, so
    // "not a service" does not show that the code exists; a caller that needs both facts must ask
    // both questions.
    struct {
        const char* Codigo;
        bool NaoEhServico;
        bool CodigoValido;
    } const casos[] = {
        {"1", true, true},
        {"2", false, true},
        {"3", false, true},
        {"P", true, true},
        {"78S", true, true},
        // the separator of "2,3" counts as a service
        {",", false, false},
        {"2,3", false, false},
        // not in "2,3", but a run of "12345678SAP"
        {"23", true, true},
        // never found: the empty text, unknown codes, other case
        {"", true, false},
        {"Z", true, false},
        {"p", true, false},
    };
    // "78S" shows the difference between the two searches: it is a piece of "12345678SAP", hence
    // valid, and no piece of "2,3", hence not a service.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        EXPECT_EQ(TTiposProduto::NaoEhServico(Texto(c.Codigo)), c.NaoEhServico);
        EXPECT_EQ(TTiposProduto::CodigoValido(Texto(c.Codigo)), c.CodigoValido);
    }
}

TEST(TStatusDocFiscal, EveryPositionHasItsCodeOperationAndDescription) {
    struct {
        int Posicao;
        // Typed as a plain function pointer, which works because the operations are static members
        // without parameters.
        QString (*Operacao)();  // null: "S" has no operation
        const char* Codigo;
        const char* Descricao;
    } const casos[] = {
        {0, &TStatusDocFiscal::Regular, "E", "Regular"},
        {1, &TStatusDocFiscal::RegularExtemporaneo, "T", "Regular Extempor."},
        {2, &TStatusDocFiscal::Cancelado, "C", "Cancelado"},
        {3, &TStatusDocFiscal::CanceladoExtemporaneo, "M", "Cancelado Extempor."},
        {4, &TStatusDocFiscal::AguardandoEnvio, "V", "Ag. Envio"},
        {5, &TStatusDocFiscal::AguardandoAutorizacao, "A", "Ag. Autorização"},
        {6, &TStatusDocFiscal::CanceladoNaSefaz, "X", "Cancelada na SEFAZ"},
        {7, &TStatusDocFiscal::Denegado, "D", "Denegado"},
        {8, nullptr, "S", "Estornado"},
        {9, &TStatusDocFiscal::Pendente, "P", "Pendente"},
        {10, &TStatusDocFiscal::AguardandoRetorno, "R", "Ag. Retorno SEFAZ"},
    };
    // The order E, T, C, M, V, A, X, D, S, P, R is part of what is checked, since callers can
    // address an entry by its position alone.
    ASSERT_EQ(TStatusDocFiscal::Count(), 11);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Posicao);
        EXPECT_EQ(TStatusDocFiscal::Codigo(c.Posicao), Texto(c.Codigo));
        // Position 8 has a code and a description but no named operation. Calling through the null
        // pointer would crash the test run, so only that comparison is skipped and the rest of the
        // row is still checked.
        if (c.Operacao) {
            EXPECT_EQ(c.Operacao(), Texto(c.Codigo));
        }
        EXPECT_EQ(TStatusDocFiscal::Descricao(c.Posicao), Texto(c.Descricao));
        EXPECT_EQ(TStatusDocFiscal::DescricaoDoCodigo(Texto(c.Codigo)), Texto(c.Descricao));
    }
    // The message is the same for every unknown code and does not repeat it, unlike that of
    // TStatusPedido. "e" fails because case counts.
    for (const char* desconhecido : {"Z", "", "e"}) {
        SCOPED_TRACE(desconhecido);
        EXPECT_TRUE(Invalida([&] { TStatusDocFiscal::DescricaoDoCodigo(Texto(desconhecido)); }, "Status inexistente"));
    }
}

TEST(TModelosDocFiscal, EveryPositionHasItsCodeDescriptionAndShortName) {
    // Here a code has two characters and a third column, the short name. Seven of the models have
    // codes that no operation returns by name, so they can be reached only by position or by code.
    struct {
        int Posicao;
        QString (*Operacao)();  // null where the model has none
        const char* Codigo;
        const char* Descricao;
        const char* Sigla;
    } const casos[] = {
        {0, &TModelosDocFiscal::Romaneio, "00", "Romaneio", "ROM"},
        {1, &TModelosDocFiscal::NFModelo1, "01", "NF Modelo 1/1A", "NF1"},
        {2, &TModelosDocFiscal::NFConsumidor, "02", "NF Consumidor", "NFC"},
        {3, nullptr, "06", "Conta de Energia Elétrica", "ELE"},
        {4, &TModelosDocFiscal::NFAvulsa, "1B", "NFA", "NFA"},
        {5, nullptr, "21", "Serviço de Comunicação", "COM"},
        {6, nullptr, "22", "Serviço de Telecomunicação", "TEL"},
        {7, &TModelosDocFiscal::CupomFiscal, "37", "Cupom Fiscal", "CF"},
        {8, &TModelosDocFiscal::NFe, "55", "NF Eletrônica", "NFE"},
        {9, nullptr, "57", "Conhecim. de Transp. Eletrônico", "CTE"},
        {10, &TModelosDocFiscal::MDFe, "58", "Manifesto Eletrônico de Doc. Fiscais", "MDFE"},
        {11, &TModelosDocFiscal::CFe, "59", "Cupom Fiscal Eletrônico CFe-MFe", "CFE"},
        {12, &TModelosDocFiscal::NFCe, "65", "Nota Fiscal ao Consumidor Eletrônica", "NFCE"},
        {13, nullptr, "78", "Sangria", "SNG"},
        {14, &TModelosDocFiscal::Suprimento, "79", "Suprimento", "SUP"},
        {15, nullptr, "80", "Comp. de Crédito/Débito", "CDC"},
        {16, nullptr, "81", "Comp. Não-Fiscal", "CNF"},
        {17, nullptr, "82", "Comp. Não-Fiscal Cancelamento", "CNC"},
        {18, nullptr, "83", "Relatório Gerencial", "RG"},
    };
    ASSERT_EQ(TModelosDocFiscal::Count(), 19);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Posicao);
        EXPECT_EQ(TModelosDocFiscal::Codigo(c.Posicao), Texto(c.Codigo));
        if (c.Operacao) {
            EXPECT_EQ(c.Operacao(), Texto(c.Codigo));
        }
        EXPECT_EQ(TModelosDocFiscal::Descricao(c.Posicao), Texto(c.Descricao));
        EXPECT_EQ(TModelosDocFiscal::Sigla(c.Posicao), Texto(c.Sigla));
        // Closes the circle from position to code and back. It would fail if two models shared a
        // code and the search stopped at the earlier one.
        EXPECT_EQ(TModelosDocFiscal::IndiceDoCodigo(Texto(c.Codigo)), c.Posicao);
        EXPECT_EQ(TModelosDocFiscal::DescricaoDoCodigo(Texto(c.Codigo)), Texto(c.Descricao));
        EXPECT_EQ(TModelosDocFiscal::SiglaDoCodigo(Texto(c.Codigo)), Texto(c.Sigla));
    }
}

TEST(TModelosDocFiscal, LookUpsByCodeCompareTheWholeCode) {
    // Unlike the one-character books, a fragment of a code is not a code here.
    for (const char* desconhecido : {"99", "5", "055", "1b", ""}) {
        // "5" is a part of "55", "055" contains it, and "1b" differs from "1B" only in case; none
        // of them is accepted.
        SCOPED_TRACE(desconhecido);
        // The index look-up reports an unknown code with -1, while the two text look-ups below
        // raise. A caller must test the index before passing it on, because -1 is itself out of
        // range for Descricao and Sigla.
        EXPECT_EQ(TModelosDocFiscal::IndiceDoCodigo(Texto(desconhecido)), -1);
        EXPECT_TRUE(Invalida([&] { TModelosDocFiscal::DescricaoDoCodigo(Texto(desconhecido)); },
                             "Modelo de documento inexistente"));
        EXPECT_TRUE(Invalida([&] { TModelosDocFiscal::SiglaDoCodigo(Texto(desconhecido)); },
                             "Modelo de documento inexistente"));
    }
}

TEST(TTiposDocFiscal, PositionAndCodeLookUpsDifferOnlyForCode10) {
    // Two expected descriptions per row, because the look-up by position and the look-up by code
    // do not agree throughout. Position 9 holds code "10"; asked by position it is "Estorno",
    // asked by code it is "Simples Lançamento". Building one look-up on top of the other would
    // change one of these results.
    struct {
        int Posicao;
        QString (*Operacao)();
        const char* Codigo;
        const char* PorPosicao;
        const char* PorCodigo;
    } const casos[] = {
        {0, &TTiposDocFiscal::Venda, "01", "Venda", "Venda"},
        {1, &TTiposDocFiscal::Compra, "02", "Compra", "Compra"},
        {2, &TTiposDocFiscal::DevolucaoVenda, "03", "Devolução de venda", "Devolução de venda"},
        {3, &TTiposDocFiscal::DevolucaoCompra, "04", "Devolução de compra", "Devolução de compra"},
        {4, &TTiposDocFiscal::TransferenciaSaida, "05", "Transferência de saída", "Transferência de saída"},
        {5, &TTiposDocFiscal::TransferenciaEntrada, "06", "Transferência de entrada", "Transferência de entrada"},
        {6, &TTiposDocFiscal::OutrasEntradas, "07", "Outras entradas", "Outras entradas"},
        {7, &TTiposDocFiscal::OutrasSaidas, "08", "Outras saídas", "Outras saídas"},
        {8, &TTiposDocFiscal::SimplesEmissao, "09", "Simples emissão", "Simples emissão"},
        {9, &TTiposDocFiscal::SimplesLancamento, "10", "Estorno", "Simples Lançamento"},
    };
    // With ten entries the codes run from "01" to "10", each being its position plus one, padded
    // to two digits.
    ASSERT_EQ(TTiposDocFiscal::Count(), 10);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Posicao);
        EXPECT_EQ(TTiposDocFiscal::Codigo(c.Posicao), Texto(c.Codigo));
        EXPECT_EQ(c.Operacao(), Texto(c.Codigo));
        // Position and code are compared with different columns here; swapping the columns would
        // pass for the first nine rows and fail for the last.
        EXPECT_EQ(TTiposDocFiscal::Descricao(c.Posicao), Texto(c.PorPosicao));
        EXPECT_EQ(TTiposDocFiscal::DescricaoDoCodigo(Texto(c.Codigo)), Texto(c.PorCodigo));
    }
}

TEST(TTiposDocFiscal, UnknownCodeIsDescribedAsNotDefined) {
    // This book answers with a fixed text where the others raise, so a caller gets no exception to
    // catch. "1" and "010" show that a part of a code, or a text around one, is not taken for the
    // code.
    for (const char* desconhecido : {"11", "00", "1", "", "010"}) {
        SCOPED_TRACE(desconhecido);
        EXPECT_EQ(TTiposDocFiscal::DescricaoDoCodigo(Texto(desconhecido)), Texto("***Não definido***"));
    }
}

TEST(TStatusPedido, EveryPositionHasItsCodeAndDescription) {
    // No operation column: the codes of this book are checked by position and through
    // DescricaoDoCodigo alone. The letters in position order form "APBCIDSOFRXETN", which matters
    // for the substring case in the next test.
    struct {
        int Posicao;
        const char* Codigo;
        const char* Descricao;
    } const casos[] = {
        {0, "A", "Aberto"},          {1, "P", "Ag. Pagamento"},    {2, "B", "Baixado"},
        {3, "C", "Cancelado"},       {4, "I", "Ag. Análise"},      {5, "D", "Aprovado"},
        {6, "S", "Ag. Separação"},   {7, "O", "Em Separação"},     {8, "F", "Ag. Conferência"},
        {9, "R", "Em Conferencia"},  {10, "X", "Baixando no Cx."}, {11, "E", "Ag. Envio Transp"},
        {12, "T", "Enviado Transp"}, {13, "N", "Concluído"},
    };
    ASSERT_EQ(TStatusPedido::Count(), 14);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Posicao);
        EXPECT_EQ(TStatusPedido::Codigo(c.Posicao), Texto(c.Codigo));
        EXPECT_EQ(TStatusPedido::Descricao(c.Posicao), Texto(c.Descricao));
        EXPECT_EQ(TStatusPedido::DescricaoDoCodigo(Texto(c.Codigo)), Texto(c.Descricao));
    }
}

TEST(TStatusPedido, UnknownCodeIsNamedInTheMessage) {
    // The rejected code is quoted in the message exactly as given. An empty code therefore leaves
    // two adjacent quotes, and "a" is shown in its own case, which tells it from the valid "A".
    EXPECT_TRUE(Invalida([] { TStatusPedido::DescricaoDoCodigo(QStringLiteral("Q")); }, "Status inexistente: 'Q'"));
    EXPECT_TRUE(Invalida([] { TStatusPedido::DescricaoDoCodigo(QString()); }, "Status inexistente: ''"));
    EXPECT_TRUE(Invalida([] { TStatusPedido::DescricaoDoCodigo(QStringLiteral("a")); }, "Status inexistente: 'a'"));
    // A run of several codes is accepted and resolved by its first letter: "ETN" is found at
    // offset 11 of the joined codes, and position 11 is "Ag. Envio Transp".
    EXPECT_EQ(TStatusPedido::DescricaoDoCodigo(QStringLiteral("ETN")), Texto("Ag. Envio Transp"));
}

TEST(TStatusEntrega, EveryPositionHasItsCodeAndDescription) {
    // The order is neither alphabetical nor by progress: "E" comes last, at position 4. The list
    // filled by PreencherLista relies on the same order, so moving an entry breaks both tests.
    struct {
        int Posicao;
        const char* Codigo;
        const char* Descricao;
    } const casos[] = {
        {0, "A", "Aberta"},     {1, "C", "Cancelada"},    {2, "D", "Ag. Devolução"},
        {3, "F", "Finalizada"}, {4, "E", "Em andamento"},
    };
    ASSERT_EQ(TStatusEntrega::Count(), 5);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Posicao);
        EXPECT_EQ(TStatusEntrega::Codigo(c.Posicao), Texto(c.Codigo));
        EXPECT_EQ(TStatusEntrega::Descricao(c.Posicao), Texto(c.Descricao));
    }
}

TEST(TStatusServicoRemoto, DescribesTheFourStatesAndRefusesOthers) {
    struct {
        // The operations of this book return numbers instead of text, and the number is itself
        // what Descricao takes. There is no separate position to look up.
        int (*Operacao)();
        int Codigo;
        const char* Descricao;
    } const casos[] = {
        {&TStatusServicoRemoto::Parado, 0, "Parado"},
        {&TStatusServicoRemoto::Inacessivel, 1, "Inacessível"},
        {&TStatusServicoRemoto::Consultando, 2, "Consultando"},
        {&TStatusServicoRemoto::Concluido, 3, "Concluído"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        EXPECT_EQ(c.Operacao(), c.Codigo);
        EXPECT_EQ(TStatusServicoRemoto::Descricao(c.Codigo), Texto(c.Descricao));
    }
    // The values on either side of the valid range 0 to 3. They raise EInvalidArgument, not the
    // EValidationError used by the other books, so a handler for one type should not be expected
    // to catch the other.
    for (int invalido : {4, -1}) {
        SCOPED_TRACE(invalido);
        EXPECT_TRUE(QdTeste::Lanca<EInvalidArgument>([&] { TStatusServicoRemoto::Descricao(invalido); },
                                                     Texto("Código de status do serviço remoto inválido")));
    }
}

TEST(uVarConst, PositionsOutsideEachBookRaiseItsRangeMessage) {
    struct {
        const char* Nome;
        // Wrapping the calls in std::function lets rows with unrelated lambdas share one table.
        // Nothing runs while the table is built; each call happens later, inside Invalida, where
        // its exception is caught.
        std::function<void()> Acao;
        const char* Mensagem;
    } const casos[] = {
        // The product types' message names the range only, as the old program's did.
        {"TiposProduto.Codigo(11)", [] { TTiposProduto::Codigo(11); }, "TiposProduto: Indice fora da faixa (0..10): "},
        {"TiposProduto.Descricao(-1)", [] { TTiposProduto::Descricao(-1); },
         "TiposProduto: Indice fora da faixa (0..10): "},
        {"StatusDocFiscal.Codigo(11)", [] { TStatusDocFiscal::Codigo(11); },
         "StatusDocFiscal: Indice fora da faixa (0..10): 11"},
        {"StatusDocFiscal.Descricao(-1)", [] { TStatusDocFiscal::Descricao(-1); },
         "StatusDocFiscal: Indice fora da faixa (0..10): -1"},
        {"ModelosDocFiscal.Codigo(19)", [] { TModelosDocFiscal::Codigo(19); },
         "ModelosDocFiscal: Indice fora da faixa (0..18): 19"},
        {"ModelosDocFiscal.Descricao(-1)", [] { TModelosDocFiscal::Descricao(-1); },
         "ModelosDocFiscal: Indice fora da faixa (0..18): -1"},
        {"ModelosDocFiscal.Sigla(19)", [] { TModelosDocFiscal::Sigla(19); },
         "ModelosDocFiscal: Indice fora da faixa (0..18): 19"},
        {"TiposDocFiscal.Descricao(10)", [] { TTiposDocFiscal::Descricao(10); },
         "DescTiposDocFiscal: Indice fora da faixa (0..9): 10"},
        {"TiposDocFiscal.Codigo(10)", [] { TTiposDocFiscal::Codigo(10); },
         "TiposDocFiscal: Indice fora da faixa (0..9): 10"},
        {"TiposDocFiscal.Codigo(-1)", [] { TTiposDocFiscal::Codigo(-1); },
         "TiposDocFiscal: Indice fora da faixa (0..9): -1"},
        {"StatusPedido.Codigo(14)", [] { TStatusPedido::Codigo(14); },
         "StatusPedido: Indice fora da faixa (0..13): 14"},
        {"StatusPedido.Descricao(-1)", [] { TStatusPedido::Descricao(-1); },
         "StatusPedido: Indice fora da faixa (0..13): -1"},
        {"StatusEntrega.Codigo(5)", [] { TStatusEntrega::Codigo(5); }, "StatusEntrega: Indice fora da faixa (0..4): 5"},
        {"StatusEntrega.Descricao(-1)", [] { TStatusEntrega::Descricao(-1); },
         "StatusEntrega: Indice fora da faixa (0..4): -1"},
    };
    // Across the rows both ends are probed: an index equal to the book's count, which is the first
    // one past the end, and -1. The prefix also tells which look-up failed: for TTiposDocFiscal,
    // Descricao(10) reports "DescTiposDocFiscal" and Codigo(10) reports "TiposDocFiscal".
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        EXPECT_TRUE(Invalida(c.Acao, c.Mensagem));
    }
}

TEST(uVarConst, CodesOfTheBooksWithoutTables) {
    // A code has a meaning only within its own book. "C" is PedidoCompra here but Cancelado in the
    // order and fiscal status books, and "P" is PreVenda here but Pendente in TStatusDocFiscal, so
    // codes of different books must not be compared with each other.
    struct {
        const char* Nome;
        // Holds the result, not a pointer to the operation, so all the calls are made while the
        // table is being initialised, before the loop starts.
        QString Valor;
        const char* Codigo;
    } const casos[] = {
        {"PedidoCompra", TTiposPedidos::PedidoCompra(), "C"},
        {"DAT", TTiposPedidos::DAT(), "T"},
        {"DAV", TTiposPedidos::DAV(), "V"},
        {"OrcamentoPedido", TTiposPedidos::OrcamentoPedido(), "O"},
        {"OrdemServicoPedido", TTiposPedidos::OrdemServicoPedido(), "S"},
        {"PreVenda", TTiposPedidos::PreVenda(), "P"},
        {"OrcamentoServico", TTiposPedidos::OrcamentoServico(), "X"},
        {"OrdemServico", TTiposPedidos::OrdemServico(), "R"},
        {"Ref.CTe", TTiposDocFiscalRef::CTe(), "CTE"},
        {"Ref.ECF", TTiposDocFiscalRef::ECF(), "ECF"},
        {"Ref.NF", TTiposDocFiscalRef::NF(), "NF"},
        {"Ref.NFe", TTiposDocFiscalRef::NFe(), "NFE"},
        {"Ref.NFP", TTiposDocFiscalRef::NFP(), "NFP"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        EXPECT_EQ(c.Valor, Texto(c.Codigo));
    }
}

TEST(uVarConst, StrToTabelaPrecoTrimsAndComparesExactly) {
    struct {
        // The field has the same name as the conversion helper. They do not clash: the field is
        // reached through c, and the unqualified name in the loop still means the function.
        const char* Texto;
        int Tabela;
    } const casos[] = {
        // the six codes
        {"VV", 0},
        {"VP", 1},
        {"A", 2},
        {"B", 3},
        {"AV", 4},
        {"AP", 5},
        // blanks and control characters at both ends are trimmed
        {" AV ", 4},
        {"\tB\r\n", 3},
        // anything else gives 1: case counts, inner blanks stay, no partial match
        {"av", 1},
        {"", 1},
        {"C", 1},
        {"A V", 1},
        {"VVV", 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        // The fallback 1 is also the value of "VP", so a caller cannot tell an unknown or empty
        // code from a real "VP" by the result. Whoever needs to reject bad input has to check the
        // text before this call.
        EXPECT_EQ(StrToTabelaPreco(Texto(c.Texto)), c.Tabela);
    }
}

TEST(uVarConst, SharedConstantsAreInTheirListedOrder) {
    // The constants are views, so each is copied into a QString before joining. The joined text
    // checks the number of entries and their order at once; month n is found at index n - 1.
    QStringList meses;
    for (QStringView m : MesesAbreviados) meses << m.toString();
    EXPECT_EQ(meses.join(u','), QStringLiteral("JAN,FEV,MAR,ABR,MAI,JUN,JUL,AGO,SET,OUT,NOV,DEZ"));
    // This list has six of the eight codes returned by TTiposPedidos: "X" (OrcamentoServico) and
    // "R" (OrdemServico) are not in it.
    QStringList tipos;
    for (QStringView t : CodigosTiposPedido) tipos << t.toString();
    EXPECT_EQ(tipos.join(u','), QStringLiteral("P,V,O,S,C,T"));
}

// ---- Fillers -----------------------------------------------------------------

TEST(TTiposProduto, PreencherComboReplacesBothListsInStep) {
    // The two lists start with different numbers of old entries, one and two. If the filler
    // appended instead of replacing, or cleared just one list, the texts and values would no
    // longer line up and a comparison below would fail.
    TStringList items, valores;
    items.Add(QStringLiteral("velho"));
    valores.Add(QStringLiteral("x"));
    valores.Add(QStringLiteral("y"));
    TTiposProduto::PreencherCombo(items, valores);
    EXPECT_EQ(tst_uVarConst_impl::Itens(items),
              Texto("Mercadoria para Revenda|Serviço c/ incidência de ICMS|Serviço s/ incidência de ICMS|"
                    "Material de Uso e Consumo|Ativo Imobilizado|Outros|Mercadoria c/ incidência de IPI|"
                    "Mercadoria de Informática|Produto semi-acabado|Produto Acabado|Matéria-Prima"));
    // Entry i of this list is the code for entry i of the descriptions. A combo that maps its
    // selected index to a value depends on that pairing.
    EXPECT_EQ(tst_uVarConst_impl::Itens(valores), QStringLiteral("1|2|3|4|5|6|7|8|S|A|P"));
}

TEST(TTiposProduto, PreencherListaAttachesEachCodesCharacterValue) {
    TStringList lista;
    // The old entry carries an object as well, so the test also notices a filler that leaves old
    // objects behind.
    lista.AddObject(QStringLiteral("velho"), QVariant(1));
    TTiposProduto::PreencherLista(lista);
    // Fatal on purpose: the lines below index entries 0 and 10, which exist only if the list has
    // its eleven entries.
    ASSERT_EQ(lista.Count(), 11);
    EXPECT_EQ(lista[0], Texto("Mercadoria para Revenda"));
    EXPECT_EQ(lista[10], Texto("Matéria-Prima"));
    // '1'..'8' are 49..56; 'S' 83, 'A' 65, 'P' 80.
    EXPECT_EQ(tst_uVarConst_impl::Objetos(lista), QStringLiteral("49|50|51|52|53|54|55|56|83|65|80"));
}

TEST(TModelosDocFiscal, PreencherComboListsTheDescriptions) {
    TStringList items;
    // One old entry is enough to show replacement: if it stayed, the count would be 20 and every
    // description would move down by one.
    items.Add(QStringLiteral("velho"));
    TModelosDocFiscal::PreencherCombo(items);
    ASSERT_EQ(items.Count(), 19);
    EXPECT_EQ(items[0], Texto("Romaneio"));
    // At position 4 the description and the short name are both "NFA", so this line cannot tell
    // the two columns apart; positions 0 and 18 can, since their short names are "ROM" and "RG".
    EXPECT_EQ(items[4], Texto("NFA"));
    EXPECT_EQ(items[18], Texto("Relatório Gerencial"));
}

TEST(TStatusPedido, PreencherListaListsTheDescriptionsOnly) {
    TStringList lista;
    // The old entry brings the object 7, so the check on empty objects below also covers the
    // removal of old ones.
    lista.AddObject(QStringLiteral("velho"), QVariant(7));
    TStatusPedido::PreencherLista(lista);
    ASSERT_EQ(lista.Count(), 14);
    EXPECT_EQ(lista[0], Texto("Aberto"));
    EXPECT_EQ(lista[13], Texto("Concluído"));
    // Fourteen empty pieces joined by a bar give thirteen bars and nothing else. Any object with a
    // text form would put characters between them.
    EXPECT_EQ(tst_uVarConst_impl::Objetos(lista), QString(13, u'|'));  // no objects
}

TEST(TStatusEntrega, PreencherListaListsTheDescriptionsOnly) {
    TStringList lista;
    lista.Add(QStringLiteral("velho"));
    TStatusEntrega::PreencherLista(lista);
    // Comparing the joined text covers count, order and the disappearance of the old entry in one
    // step, so no separate count is needed.
    EXPECT_EQ(tst_uVarConst_impl::Itens(lista), Texto("Aberta|Cancelada|Ag. Devolução|Finalizada|Em andamento"));
}

// ---- Start-up state ----------------------------------------------------------

TEST_F(uVarConstTest, DisplaySettingsStartWithTheirDefaults) {
    EXPECT_EQ(FonteGradeCor, 0);
    EXPECT_EQ(FonteGradeTamanho, 8);
    EXPECT_EQ(FonteGradeEstilo, 0);
    EXPECT_EQ(FonteGradeNome, QStringLiteral("Tahoma"));
    // Worked out: 190 x 65536 + 213 x 256 + 179 = 12506547. The red part sits in the lowest byte,
    // so a value written in the usual web order, red first, would show another colour.
    EXPECT_EQ(PopUpCor, 12506547);  // $BED5B3: blue 0xBE, green 0xD5, red 0xB3
    EXPECT_EQ(PopUpCorFonte, 0);
    EXPECT_EQ(PopUpTamFonte, 8);
    EXPECT_EQ(PopUpEstiloFonte, 0);
    EXPECT_EQ(PopUpNomeFonte, QStringLiteral("Tahoma"));
    EXPECT_EQ(PopUpIntervalo, 1800000);
}

TEST_F(uVarConstTest, OptionSetsHoldTheirStartKeysAsTrue) {
    struct {
        const char* Conjunto;
        // A reference to the global pointer itself. It is bound when the table is built, which is
        // after SetUp has run, so it already refers to a filled set.
        const IConfigurationPtr& Opcoes;
        QStringList Chaves;
    } const casos[] = {
        {"OpcoesPesquisaCliente",
         OpcoesPesquisaCliente,
         {"ExibirClientes", "ExibirConvenios", "ExibirClientesDeCheque", "ExibirAdmCartao"}},
        {"OpcoesPesquisaFornecedor",
         OpcoesPesquisaFornecedor,
         {"ExibirFornecedores", "ExibirFabricantes", "ExibirTransportadores", "ExibirRepresentantes",
          "ExibirVendedores"}},
        {"OpcoesPesquisaContaContabil",
         OpcoesPesquisaContaContabil,
         {"ExibirCtasAnaliticas", "ExibirCtasSinteticas", "ExibirCtasDebito", "ExibirCtasCredito"}},
        {"OpcoesAbasConfiguracoes", OpcoesAbasConfiguracoes, {"ExibirAbaPreferencias"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Conjunto);
        // Fatal, because the lines after it dereference the pointer.
        ASSERT_NE(c.Opcoes, nullptr);
        // Together with the loop below this pins the exact content: the loop shows that the listed
        // keys are present and true, the count shows that there are no others. Adding a start key
        // to a set means adding it to this table.
        EXPECT_EQ(c.Opcoes->Count(), c.Chaves.size());
        for (const QString& chave : c.Chaves) {
            SCOPED_TRACE(chave.toStdString());
            EXPECT_TRUE(c.Opcoes->GetBoolean(chave));
        }
    }
    // Keys the start-up data module sets per user are absent until then.
    EXPECT_FALSE(OpcoesPesquisaCliente->Contains(QStringLiteral("ExibirFone")));
    // With a default of false this check would also pass for a key stored as false. The count of 1
    // checked above for this set rules that out, so here it does mean that the key is absent.
    EXPECT_FALSE(OpcoesAbasConfiguracoes->GetBooleanDef(QStringLiteral("ExibirAbaGeral"), false));
}

TEST_F(uVarConstTest, ApplicationConfigurationStartsEmpty) {
    ASSERT_NE(ConfiguracaoAplicacao, nullptr);
    EXPECT_EQ(ConfiguracaoAplicacao->Count(), 0);
    // SetParams takes "key=value" text. The dot belongs to the key, which is read back under its
    // full name, and the text "2" is converted to a number by GetInteger.
    ConfiguracaoAplicacao->SetParams(QStringLiteral("pdv.modelo=2"));
    EXPECT_EQ(ConfiguracaoAplicacao->GetInteger(QStringLiteral("pdv.modelo")), 2);
}

TEST_F(uVarConstTest, StartingAgainReplacesChangedSetsAndTheCatalogue) {
    // Changes one thing in each kind of state: a start value, an added key and the rights mask of
    // a catalogue entry. Each has its own check after the restart.
    OpcoesPesquisaCliente->SetBoolean(QStringLiteral("ExibirClientes"), false);
    ConfiguracaoAplicacao->SetString(QStringLiteral("x"), QStringLiteral("1"));
    CatalogoPermissoes->GetItem(0)->SetDireitos(63);
    // Keeps the pointer from before the restart so that it can be compared with the new one.
    const IConfigurationPtr antigo = OpcoesPesquisaCliente;

    // Called a second time without FinalizarVarConst in between, so the start itself must discard
    // what was there.
    InicializarVarConst();

    // The set is a new object, not the old one reset. Code that keeps its own copy of the pointer
    // over a restart goes on seeing the old object, so the global should be read afresh after each
    // start.
    EXPECT_NE(OpcoesPesquisaCliente, antigo);
    EXPECT_TRUE(OpcoesPesquisaCliente->GetBoolean(QStringLiteral("ExibirClientes")));
    EXPECT_EQ(ConfiguracaoAplicacao->Count(), 0);
    EXPECT_EQ(CatalogoPermissoes->GetItem(0)->GetDireitos(), 0);
}

TEST(uVarConst, FinalizarReleasesEverySetAndTheCatalogue) {
    // Started here first, so the null checks below prove a release and not merely that nothing was
    // ever created. The test uses no fixture because it makes both calls itself.
    InicializarVarConst();
    FinalizarVarConst();
    EXPECT_EQ(OpcoesPesquisaCliente, nullptr);
    EXPECT_EQ(OpcoesPesquisaFornecedor, nullptr);
    EXPECT_EQ(OpcoesPesquisaContaContabil, nullptr);
    EXPECT_EQ(OpcoesAbasConfiguracoes, nullptr);
    EXPECT_EQ(ConfiguracaoAplicacao, nullptr);
    EXPECT_EQ(CatalogoPermissoes, nullptr);
    FinalizarVarConst();  // a second end is harmless
}

// ---- Permission catalogue ----------------------------------------------------

TEST_F(uVarConstTest, CatalogueHas639EntriesWithoutRights) {
    ASSERT_NE(CatalogoPermissoes, nullptr);
    // Entries are counted from 0, so the last one is 638. The other catalogue tests count
    // positions from 1 to match the key list, where the same entry is 639.
    ASSERT_EQ(CatalogoPermissoes->Count(), 639);
    EXPECT_EQ(CatalogoPermissoes->GetItem(0)->GetChave(), QStringLiteral("ABRIRCAIXA"));
    EXPECT_EQ(CatalogoPermissoes->GetItem(638)->GetChave(), QStringLiteral("BX_CFE_SEM_CONF"));
    for (int i = 0; i < CatalogoPermissoes->Count(); ++i) {
        const IPermissaoPtr p = CatalogoPermissoes->GetItem(i);
        SCOPED_TRACE(p->GetChave().toStdString());
        EXPECT_EQ(p->GetDireitos(), 0);
        // Trimmed before the test, so that a description made of blanks alone counts as missing.
        // Blanks at the end of a real description are allowed.
        EXPECT_FALSE(p->GetDescricao().trimmed().isEmpty());
        // The size is counted in UTF-16 units, not bytes, so an accented letter such as "ã" counts
        // as one towards the limit of 80.
        EXPECT_LE(p->GetDescricao().size(), 80);
    }
}

TEST_F(uVarConstTest, CatalogueKeysFollowTheKeyFormat) {
    // Upper-case letters, digits and "_", 3 to 15 characters; "PAUSAR_OP " alone ends in a blank.
    const QRegularExpression formato(QStringLiteral("^[A-Z0-9_]{3,15}$"));
    // Collects the exceptions instead of asserting in the loop. A single comparison at the end
    // then shows all offending keys with their positions, and the one accepted exception can be
    // stated as the expected list.
    QStringList foraDoFormato;
    for (int i = 0; i < CatalogoPermissoes->Count(); ++i) {
        const QString chave = CatalogoPermissoes->GetItem(i)->GetChave();
        if (!formato.match(chave).hasMatch()) foraDoFormato << QStringLiteral("%1:'%2'").arg(i + 1).arg(chave);
    }
    EXPECT_EQ(foraDoFormato, QStringList{QStringLiteral("439:'PAUSAR_OP '")});
}

TEST_F(uVarConstTest, CatalogueRepeatsOnlyTheSevenDocumentedKeys) {
    // The map does two jobs: it groups the positions of equal keys and it returns the keys in
    // sorted order, which makes the joined result below independent of where the repeats stand in
    // the catalogue. Within a key the positions rise because the loop runs upwards.
    std::map<QString, QList<int>> posicoes;  // positions counted from 1, as listed
    for (int i = 0; i < CatalogoPermissoes->Count(); ++i)
        posicoes[CatalogoPermissoes->GetItem(i)->GetChave()].append(i + 1);
    QStringList repetidas;
    for (const auto& [chave, lista] : posicoes) {
        if (lista.size() < 2) continue;
        QStringList numeros;
        for (int p : lista) numeros << QString::number(p);
        // For example, "REGIOES" found at indexes 44 and 292 becomes "REGIOES@45,293".
        repetidas << chave + u'@' + numeros.join(u',');
    }
    // Seven keys occur twice each, so the 639 entries hold 632 different keys. A new accidental
    // repeat would appear here as an extra item, or as a third number after an existing one.
    EXPECT_EQ(repetidas.join(u' '), QStringLiteral("ADM_CARTOES@32,530 CAD_INSTR_COB@210,424 EXPORT_BALANCO@29,144 "
                                                   "IMPORT_BALANCO@30,169 NOTASCOMPRA@190,224 "
                                                   "PRC_PRA_MENOS@14,276 REGIOES@45,293"));
}

// Every description the catalogue's own list gives, at its position (from 1).
TEST_F(uVarConstTest, CatalogueHoldsTheListedDescriptionsExactly) {
    // Both entries of each repeated key are listed, for their descriptions differ: "REGIOES" is
    // "Cadastro de UFs" at 45 and "Cadastro de Regioes" at 293. That is why the rows are addressed
    // by position; a look-up by key would reach just the first.
    struct {
        int Posicao;
        const char16_t* Chave;
        // Compared character for character, spelling and end blanks included; the descriptions at
        // 122 and 129 do end in a blank. Any edit to such a text in the catalogue must be repeated
        // here.
        const char16_t* Descricao;
    } const casos[] = {
        {1, u"ABRIRCAIXA", u"Abrir Caixa"},
        {2, u"ALT_AMB_NFE", u"Alterar ambiente de emissão NFe"},
        {14, u"PRC_PRA_MENOS", u"Alterar o preço do produto pra menos na venda"},
        {21, u"AUT_DESC_EXTRA", u"Autorizar desconto extra (maior que o máximo permitido pelo sistema"},
        {29, u"EXPORT_BALANCO", u"Exportar Balanço"},
        {30, u"IMPORT_BALANCO", u"Importar Balanço"},
        {32, u"ADM_CARTOES", u"Cadastro de Administradoras de Cartões"},
        {35, u"CLIENTES", u"Cadastro de Clientes"},
        {38, u"CAD_GRUPOS_USU", u"Cadastro de grupos de usuários"},
        {45, u"REGIOES", u"Cadastro de UFs"},
        {47, u"USUARIOS", u"Cadastro de Usuários"},
        {52, u"CANC_NF", u"Cancelamento de Notas Fiscais"},
        {60, u"CARTA_CORRECAO", u"Emissão de Carta de Correção"},
        {75, u"CON_NFE", u"Consultar NF-e junto a SEFAZ"},
        {78, u"CONCLIENTES", u"Consulta de Clientes"},
        {79, u"EXPCLIENTES", u"Exportar Clientes (Excel, Word, HTML e etc)"},
        {80, u"OPCOES", u"Configurações do sistema"},
        {113, u"EMI_CUPOM_SAI", u"Emissão de Cupom Fiscal - Saída"},
        {122, u"E_NF_OU_SAI_ESP", u"Emissão de Notas de Saída Outras - Especial "},
        {129, u"EM_NF_VEN_S_PED", u"Emissão de Notas de Venda - Sem Pedido "},
        {144, u"EXPORT_BALANCO", u"Exportar contagem balanço"},
        {152, u"REL_LST_FERIADO", u"Listagem de Feriados"},
        {157, u"FZ_SANGRIA", u"Fazer Sangria"},
        {169, u"IMPORT_BALANCO", u"Importador de Balanço"},
        {176, u"LAN_CONHE_TRANS", u"Lançamento de Conhecimento de Transporte"},
        {190, u"NOTASCOMPRA", u"Lançamento de Notas Fiscais de Compra"},
        {209, u"MAN_TAB_PRECOS", u"Manutenção de Tabelas de Preço"},
        {210, u"CAD_INSTR_COB", u"Cadastros de Intruções de Cobrança"},
        {224, u"NOTASCOMPRA", u"Lançamento de Notas de Compra"},
        {233, u"P_ABRIR_DAV", u"Pedidos: Abrir DAV"},
        {269, u"P_VEND_SEMSALDO", u"Vender sem saldo"},
        {276, u"PRC_PRA_MENOS", u"Alterar preço unitário pra menos"},
        {278, u"PROPR_CONTA_CLI", u"Propriedades da Conta do Cliente"},
        {288, u"RCURVAABC_CLS", u"Relatório Curva ABC por classe"},
        {293, u"REGIOES", u"Cadastro de Regioes"},
        {296, u"AUDITORIA_MOVIM", u"Relatório de Auditoria do Sistema"},
        {340, u"LIST_PERM_USUAR", u"Listagem de Permissões de Usuários"},
        {369, u"RES_VEN_MOD_DOC", u"Resumo de Vendas por Modelo de Documento Fiscal"},
        {384, u"RVENDAS_CLI", u"Vendas por cliente"},
        {404, u"VALIDA_AUTEN", u"Validador de Chave de Autenticação"},
        {409, u"VER_FONECEL_CLI", u"Permitir visualizar telefone e celular na pesquisa do cliente"},
        {416, u"WEB_BAIX_ARQ", u"Internet/Baixar arquivo de movimentação..."},
        {424, u"CAD_INSTR_COB", u"Cadastro de instruções de cobrança"},
        {426, u"GRUPO_USUARIOS", u"Cadastro de grupos de usuarios"},
        {439, u"PAUSAR_OP ", u"Pausar Ordem de Produção"},
        {458, u"POS", u"Cadastro de POS"},
        {459, u"ANP", u"Cadastro de Tabela ANP (Combustíveis e Lubrificantes)"},
        {478, u"S_ORCAMENTO", u"Service: Lançamento de Orçamento"},
        {511, u"NRELPEDCOMPRA", u"Relatório de Pedido de Compra"},
        {512, u"S_PESQ_NOME_CLI", u"Pesquisar pelo nome do cliente (Service)"},
        {530, u"ADM_CARTOES", u"Permite cadastrar administradores de cartão"},
        {533, u"EMI_NF1S_S_PED", u"Emissão de NF1 de saída sem pedido"},
        {539, u"SEGURADORA", u"Cadastro de Seguradoras"},
        {560, u"CAD_MOTIVO_DEV", u"Cadastro de motivos de devoluções"},
        {572, u"RMA", u"Lançamento de RMA (Retorno de Mercadoria Autorizada)"},
        {578, u"VER_PRC_AB_PSQ", u"Visualizar os preços A e B na pesquisa de produtos"},
        {596, u"MFE", u"Cadastro de MFE"},
        {606, u"SOLIC_CPR_APROV", u"Solicitações de Compras - Aprovar"},
        {639, u"BX_CFE_SEM_CONF", u"Permite baixar cupom sem conferência de entrada"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Posicao);
        // Converts from the listed position, counted from 1, to the index, counted from 0.
        const IPermissaoPtr p = CatalogoPermissoes->GetItem(c.Posicao - 1);
        EXPECT_EQ(p->GetChave(), QString::fromUtf16(c.Chave));
        EXPECT_EQ(p->GetDescricao(), QString::fromUtf16(c.Descricao));
    }
}

TEST_F(uVarConstTest, CatalogueLookUpsFindTheFirstExactKey) {
    // For a repeated key the earlier entry wins: "REGIOES" gives the text of position 45, so the
    // entry at 293 cannot be reached by this look-up. Blanks count in both directions: "PAUSAR_OP
    // " is found only with its blank and "ABRIRCAIXA" only without one.
    struct {
        const char* Chave;
        const char* Descricao;  // null: not found
    } const casos[] = {
        {"REGIOES", "Cadastro de UFs"},
        {"NOTASCOMPRA", "Lançamento de Notas Fiscais de Compra"},
        {"PAUSAR_OP ", "Pausar Ordem de Produção"},
        {"PAUSAR_OP", nullptr},
        {"abrircaixa", nullptr},
        {"ABRIRCAIXA ", nullptr},
        {"", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Chave);
        const IPermissaoPtr p = CatalogoPermissoes->Localizar(Texto(c.Chave));
        // A missing key gives a null pointer, not an exception, so callers must test the result
        // before using it. These rows end here because there is no description to compare.
        if (!c.Descricao) {
            EXPECT_EQ(p, nullptr);
            continue;
        }
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->GetDescricao(), Texto(c.Descricao));
    }
}

TEST_F(uVarConstTest, CatalogueKeyFamiliesHaveTheirListedSizes) {
    // A lost or doubled line of the key list shows up in these counts.
    struct {
        // No prefix in a row may be the beginning of another in the same row, because the loop
        // adds one per matching prefix. "EMI_", "EM_" and "E_" are distinct in this sense; a row
        // with "E" and "EM_" would count a key such as "EM_NF_VEN_S_PED" twice.
        QStringList Prefixos;
        int Entradas;
    } const casos[] = {
        {{"REL"}, 121},
        {{"CON_"}, 31},
        {{"S_"}, 42},
        {{"P_"}, 34},
        {{"LAN"}, 32},
        {{"EMI_", "EM_", "E_"}, 25},
        {{"ALT"}, 17},
        {{"CAD"}, 17},
        {{"EXP", "IMP"}, 18},
        {{"VER_"}, 10},
        {{"RES_"}, 9},
        {{"CANC"}, 9},
        {{"MAN_", "WEB_", "SOLIC_", "FZ_"}, 18},
    };
    // The rows do not overlap either: "S_" does not match keys starting with "SOLIC_", and "CON_"
    // does not match "CONCLIENTES". Their sum is 383, so the other 256 entries, such as "POS",
    // belong to no family here; a change among them is left to the total count and the other
    // catalogue tests.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Prefixos.join(u',').toStdString());
        int entradas = 0;
        for (int i = 0; i < CatalogoPermissoes->Count(); ++i) {
            const QString chave = CatalogoPermissoes->GetItem(i)->GetChave();
            for (const QString& prefixo : c.Prefixos)
                if (chave.startsWith(prefixo)) ++entradas;
        }
        EXPECT_EQ(entradas, c.Entradas);
    }
}

TEST(CriarCatalogoPermissoes, EachCallBuildsAnIndependentList) {
    // Both lists are built directly, without the global catalogue, so the test needs no fixture.
    const auto primeiro = CriarCatalogoPermissoes();
    const auto segundo = CriarCatalogoPermissoes();
    ASSERT_EQ(primeiro->Count(), 639);
    // Sets the six lowest bits in one list only. If the two lists shared their entries, the other
    // would show 63 as well instead of 0.
    primeiro->Localizar(QStringLiteral("CLIENTES"))->SetDireitos(63);
    EXPECT_EQ(segundo->Localizar(QStringLiteral("CLIENTES"))->GetDireitos(), 0);
}

// A user's rights as logon builds them: a clone of the catalogue entry whose
// mask is the OR of the user's own flags and those of each of its groups.
TEST_F(uVarConstTest, UserRightsAreClonesWithTheFlagsOred) {
    TPermissoes usuario;
    const IPermissaoPtr entrada = CatalogoPermissoes->Localizar(QStringLiteral("CLIENTES"));
    ASSERT_NE(entrada, nullptr);
    // The clone keeps the catalogue untouched. Setting flags on the entry itself would give them
    // to everything that later reads the shared catalogue in this process.
    const IPermissaoPtr propria = entrada->Clone();
    // Starts from the entry's own mask, which is 0 in the catalogue, and adds the user's own two
    // flags.
    propria->SetDireitos(entrada->GetDireitos() | TPermissao::BitAcessar() | TPermissao::BitConsultar());
    usuario.Add(propria);
    // Two groups grant include and, again, query: a flag granted anywhere is granted.
    propria->SetDireitos(propria->GetDireitos() | TPermissao::BitIncluir());
    // This flag is already set, and OR leaves the mask as it is. Adding the values instead would
    // carry into a neighbouring bit and grant a different right.
    propria->SetDireitos(propria->GetDireitos() | TPermissao::BitConsultar());

    // 41 is 32 + 8 + 1: three separate bits for the three flags granted, with the repeated one
    // counted once.
    EXPECT_EQ(propria->GetDireitos(), 41);
    EXPECT_TRUE(usuario.PodeAcessar(QStringLiteral("CLIENTES")));
    // The include flag was set after the entry had been added, so this passes only if the user's
    // list refers to the same object as propria and not to a copy taken by Add.
    EXPECT_TRUE(usuario.PodeIncluir(QStringLiteral("CLIENTES")));
    EXPECT_TRUE(usuario.PodeConsultar(QStringLiteral("CLIENTES")));
    // The three rights that nobody granted stay denied, which shows that each question tests its
    // own bit and not merely that the mask is non-zero.
    EXPECT_FALSE(usuario.PodeAlterar(QStringLiteral("CLIENTES")));
    EXPECT_FALSE(usuario.PodeExcluir(QStringLiteral("CLIENTES")));
    EXPECT_FALSE(usuario.PodeImprimir(QStringLiteral("CLIENTES")));
    // The clone carries the description along with the key, so a user's list can be shown without
    // going back to the catalogue.
    EXPECT_EQ(propria->GetDescricao(), Texto("Cadastro de Clientes"));
    // The catalogue keeps no rights, and keys the user lacks are denied whatever it says.
    EXPECT_EQ(entrada->GetDireitos(), 0);
    // The user's list has no entry for this key, and a missing entry means no access, not an
    // error. The next line confirms that the key does exist in the catalogue, so the denial comes
    // from the user's list alone.
    EXPECT_FALSE(usuario.PodeAcessar(QStringLiteral("ABRIRCAIXA")));
    EXPECT_NE(CatalogoPermissoes->Localizar(QStringLiteral("ABRIRCAIXA")), nullptr);
}
