#include "CFeExemplo.h"

#include <uAppCoreExcecoes.h>
#include <uCFe.h>

#include <QdTesting.h>

#include <gtest/gtest.h>

TEST(uCFe, LerVersaoLayoutGivesTheLayoutWithTheLeadingZero) {
    const struct {
        const char* Versao;
        const char* Esperada;
    } casos[] = {
        {"0.07", "00.07"}, {"0.08", "00.08"}, {"0.09", "00.09"},
        {"00.08", "00.08"},  // already written in full
        {"0.10", "0.10"},    // unknown layouts go on to the factory unchanged
        {"", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Versao);
        const QString atributos = QStringLiteral("Id=\"CFe%1\" versao=\"%2\"").arg(CFeExemplo::Chave, QLatin1String(c.Versao));
        EXPECT_EQ(uCFe::LerVersaoLayout(CFeExemplo::Documento(QString(), true, atributos).toUtf8()),
                  QLatin1String(c.Esperada));
    }
}

TEST(uCFe, LerVersaoLayoutRefusesWhatIsNoCFeDocument) {
    const char* const textos[] = {
        "<NFe><infNFe versao=\"4.00\"/></NFe>",
        "<CFe><infCFe versao=\"0.08\">",  // cut short
        "nada",
        "<!DOCTYPE CFe [<!ENTITY a \"x\">]><CFe><infCFe versao=\"0.08\"/></CFe>",
    };
    for (const char* t : textos) {
        SCOPED_TRACE(t);
        EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
            [t] { uCFe::LerVersaoLayout(QByteArray(t)); },
            QStringLiteral("O arquivo informado não é um documento xml válido de uma Cupom Fiscal Eletrônico")));
    }
}
