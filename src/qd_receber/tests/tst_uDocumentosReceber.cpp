// The documents the receivables console prints for its titles.
#include <QdTesting.h>
#include <uDocumentosReceber.h>
#include <uTypes.h>

#include <gtest/gtest.h>

// Nothing marked: the documents that print marked titles refuse before
// anything else, each with its own message.
TEST(DocumentosReceber, AnEmptySelectionIsRefused) {
    EXPECT_TRUE(QdTeste::Lanca<uTypes::EValidationError>(
        [] { ImprimirCarnesPreImpressos({}); },
        QStringLiteral("Não há nenhum registro selecionado no momento para a impressão de carnês")));
    EXPECT_TRUE(QdTeste::Lanca<ENoDataError>(
        [] { EmitirCircularCobranca({}); },
        QStringLiteral("Não há nenhum registro selecionado no momento para a impressão da circular de cobrança")));
    EXPECT_TRUE(QdTeste::Lanca<ENoDataError>(
        [] { EmitirRecibo({}, 5); },
        QStringLiteral("Não há nenhum registro selecionado no momento para a impressão do recibo")));
}
