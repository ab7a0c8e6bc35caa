#include <uAppCore.h>
#include <uQD_Classes.h>
#include <uTypes.h>

#include <QdTesting.h>

#include <functional>
#include <stdexcept>

namespace tst_uAppCore_impl {

template <typename E>
bool Captura(const std::function<void()>& Lancar) {
    try {
        Lancar();
    } catch (const E&) {
        return true;
    } catch (...) {
    }
    return false;
}

template <typename E>
std::function<void()> Lanca() {
    return [] { throw E(QStringLiteral("mensagem")); };
}

class EValidacaoDerivada : public uAppCore::EValidationError {
public:
    using uAppCore::EValidationError::EValidationError;
};

}  // namespace tst_uAppCore_impl

// The three families share class names; each handler must see only its own.
TEST(EAplicacaoLocalError, EachFamilyRootCatchesOnlyItsOwnClasses) {
    using namespace tst_uAppCore_impl;
    struct {
        const char* Nome;
        std::function<void()> Lancar;
        bool AppCore, Types, QdClasses;
    } const casos[] = {
        {"EAplicacaoLocalError", Lanca<EAplicacaoLocalError>(), true, false, false},
        {"uAppCore::EValidationError", Lanca<uAppCore::EValidationError>(), true, false, false},
        {"ESecurityError", Lanca<ESecurityError>(), true, false, false},
        {"EOperationError", Lanca<EOperationError>(), true, false, false},
        {"uAppCore::ERecNotFoundError", Lanca<uAppCore::ERecNotFoundError>(), true, false, false},
        {"EOperacaoInvalida", Lanca<EOperacaoInvalida>(), true, false, false},
        {"EArgumentoInvalido", Lanca<EArgumentoInvalido>(), true, false, false},
        {"EEstoqueError", Lanca<EEstoqueError>(), true, false, false},
        {"EQDApplicationError", Lanca<EQDApplicationError>(), false, true, false},
        {"uTypes::EValidationError", Lanca<uTypes::EValidationError>(), false, true, false},
        {"EQDDatabaseError", Lanca<EQDDatabaseError>(), false, true, false},
        {"uTypes::ERecNotFoundError", Lanca<uTypes::ERecNotFoundError>(), false, true, false},
        {"ENoDataError", Lanca<ENoDataError>(), false, true, false},
        {"EQDPrintError", Lanca<EQDPrintError>(), false, true, false},
        {"ESecurityPolicyError", Lanca<ESecurityPolicyError>(), false, false, false},
        {"EMyApplicationError", Lanca<EMyApplicationError>(), false, false, true},
        {"uQD_Classes::EValidationError", Lanca<uQD_Classes::EValidationError>(), false, false, true},
        {"ESegurancaError", Lanca<ESegurancaError>(), false, false, true},
        {"Exception", Lanca<Exception>(), false, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        EXPECT_EQ(Captura<EAplicacaoLocalError>(c.Lancar), c.AppCore);
        EXPECT_EQ(Captura<EQDApplicationError>(c.Lancar), c.Types);
        EXPECT_EQ(Captura<EMyApplicationError>(c.Lancar), c.QdClasses);
        EXPECT_TRUE(Captura<Exception>(c.Lancar));
    }
}

TEST(EAplicacaoLocalError, NamesakesAreDistinctTypes) {
    using namespace tst_uAppCore_impl;
    EXPECT_FALSE(Captura<uAppCore::EValidationError>(Lanca<uTypes::EValidationError>()));
    EXPECT_FALSE(Captura<uAppCore::EValidationError>(Lanca<uQD_Classes::EValidationError>()));
    EXPECT_FALSE(Captura<uTypes::EValidationError>(Lanca<uAppCore::EValidationError>()));
    EXPECT_FALSE(Captura<uQD_Classes::EValidationError>(Lanca<uTypes::EValidationError>()));
    EXPECT_FALSE(Captura<uAppCore::ERecNotFoundError>(Lanca<uTypes::ERecNotFoundError>()));
    EXPECT_FALSE(Captura<uTypes::ERecNotFoundError>(Lanca<uAppCore::ERecNotFoundError>()));
    EXPECT_TRUE(Captura<EQDDatabaseError>(Lanca<uTypes::ERecNotFoundError>()));
}

// The error report prints ClassName(): the plain name, without the unit.
TEST(EAplicacaoLocalError, ClassNameIsThePlainNameThroughTheBase) {
    struct {
        std::function<void()> Lancar;
        const char* Nome;
    } const casos[] = {
        {tst_uAppCore_impl::Lanca<uAppCore::EValidationError>(), "EValidationError"},
        {tst_uAppCore_impl::Lanca<uTypes::EValidationError>(), "EValidationError"},
        {tst_uAppCore_impl::Lanca<uQD_Classes::EValidationError>(), "EValidationError"},
        {tst_uAppCore_impl::Lanca<uAppCore::ERecNotFoundError>(), "ERecNotFoundError"},
        {tst_uAppCore_impl::Lanca<uTypes::ERecNotFoundError>(), "ERecNotFoundError"},
        {tst_uAppCore_impl::Lanca<EEstoqueError>(), "EEstoqueError"},
        {tst_uAppCore_impl::Lanca<ESecurityPolicyError>(), "ESecurityPolicyError"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        try {
            c.Lancar();
            ADD_FAILURE() << "nothing raised";
        } catch (const Exception& E) {
            EXPECT_EQ(E.ClassName(), QString::fromUtf8(c.Nome));
            EXPECT_EQ(E.Message(), QStringLiteral("mensagem"));
        }
    }
}

TEST(ERecNotFoundError, EntityConstructorFormatsNameAndKey) {
    EXPECT_EQ(uAppCore::ERecNotFoundError(QStringLiteral("UF"), QStringLiteral("CE")).Message(),
              QStringLiteral("UF não cadastrado(a) (CE)"));
    EXPECT_EQ(uAppCore::ERecNotFoundError(QStringLiteral("Forma de Pagamento"), QStringLiteral("15")).Message(),
              QStringLiteral("Forma de Pagamento não cadastrado(a) (15)"));
    // An empty key still closes the message with its empty parentheses.
    EXPECT_EQ(uAppCore::ERecNotFoundError(QStringLiteral("Produto"), QString()).Message(),
              QStringLiteral("Produto não cadastrado(a) ()"));
    EXPECT_EQ(uAppCore::ERecNotFoundError(QStringLiteral("Produto não encontrado")).Message(),
              QStringLiteral("Produto não encontrado"));
}

TEST(ApresentacaoDoErro, OnlyCoreValidationErrorsGetTheValidationBox) {
    using tst_uAppCore_impl::EValidacaoDerivada;
    const QString Msg = QStringLiteral("Erro: Informe uma descrição válida e tente novamente");
    struct {
        const char* Nome;
        std::function<TApresentacaoErro()> Apresentar;
        TApresentacaoErro Esperado;
    } const casos[] = {
        {"uAppCore::EValidationError", [&] { return ApresentacaoDoErro(uAppCore::EValidationError(Msg)); },
         apValidacao},
        {"Descendant", [&] { return ApresentacaoDoErro(EValidacaoDerivada(Msg)); }, apValidacao},
        {"uTypes::EValidationError", [&] { return ApresentacaoDoErro(uTypes::EValidationError(Msg)); },
         apExcecaoPadrao},
        {"uQD_Classes::EValidationError", [&] { return ApresentacaoDoErro(uQD_Classes::EValidationError(Msg)); },
         apExcecaoPadrao},
        {"FamilyRoot", [&] { return ApresentacaoDoErro(EAplicacaoLocalError(Msg)); }, apExcecaoPadrao},
        {"Sibling", [&] { return ApresentacaoDoErro(EArgumentoInvalido(Msg)); }, apExcecaoPadrao},
        {"RuntimeLibrary", [&] { return ApresentacaoDoErro(EConvertError(Msg)); }, apExcecaoPadrao},
        {"StdException", [] { return ApresentacaoDoErro(std::runtime_error("boom")); }, apExcecaoPadrao},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        EXPECT_EQ(c.Apresentar(), c.Esperado);
    }
    EXPECT_EQ(TituloValidacaoDados.toString(), QStringLiteral("Validação de dados"));
}
