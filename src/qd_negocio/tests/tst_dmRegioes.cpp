#include "BancoNegocio.h"

#include <dmRegioes.h>
#include <uAppCore.h>

#include <QdTesting.h>
#include <Variants.h>

#include <gtest/gtest.h>

namespace tst_dmRegioes_impl {

class TRegioesTest : public TBancoNegocio {
protected:
    TRegioesTest() {
        Executar(QStringLiteral(
            "insert into regioes (auf, anomeuf, acoduf, nicmsvenda, nicmsvenda_nc, nicmsvenda_imp, nicmsvenda_imp_nc, "
            "nicmscompra, nicmslocal, mva, ie_st, destacaimpostoprafora, calc_difal_por_dentro) values "
            "('CE', 'CEARÁ', '23', 12, 20, 4, 4.5, 7, 20.5, 35.25, '06.998.877-1', 'F', 'T')"));
    }
};

TEST_F(TRegioesTest, ClassFunctionsReturnTheColumnsOfTheState) {
    EXPECT_DOUBLE_EQ(TRegioes::ObterICMSVenda(QStringLiteral("CE")), 12);
    EXPECT_DOUBLE_EQ(TRegioes::ObterICMSCompra(QStringLiteral("CE")), 7);
    EXPECT_DOUBLE_EQ(TRegioes::ObterICMSLocal(QStringLiteral("CE")), 20.5);
    EXPECT_DOUBLE_EQ(TRegioes::ObterICMSVendaImportado(QStringLiteral("CE")), 4);
    EXPECT_DOUBLE_EQ(TRegioes::ObterICMSVendaImportadoNC(QStringLiteral("CE")), 4.5);
    EXPECT_TRUE(TRegioes::ObterCalcDifalPorDentro(QStringLiteral("CE")));
    EXPECT_DOUBLE_EQ(TRegioes::ObterMVA(QStringLiteral("CE")), 35.25);
    QString codigo;
    TRegioes::ObterCodUF(QStringLiteral("CE"), codigo);
    EXPECT_EQ(codigo, QStringLiteral("23"));
}

TEST_F(TRegioesTest, MissingStateRaisesInRateFunctionsAndAnswersEmptyElsewhere) {
    const std::function<void()> funcoes[] = {
        [] { TRegioes::ObterICMSVenda(QStringLiteral("XX")); },
        [] { TRegioes::ObterICMSCompra(QStringLiteral("XX")); },
        [] { TRegioes::ObterICMSLocal(QStringLiteral("XX")); },
        [] { TRegioes::ObterICMSVendaImportado(QStringLiteral("XX")); },
        [] { TRegioes::ObterICMSVendaImportadoNC(QStringLiteral("XX")); },
        [] { TRegioes::ObterCalcDifalPorDentro(QStringLiteral("XX")); },
    };
    for (size_t i = 0; i < std::size(funcoes); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(
            QdTeste::Lanca<uAppCore::ERecNotFoundError>(funcoes[i], QStringLiteral("UF não cadastrado(a) (XX)")));
    }
    EXPECT_DOUBLE_EQ(TRegioes::ObterMVA(QStringLiteral("XX")), 0);
    TRegioes Regioes;
    EXPECT_DOUBLE_EQ(Regioes.GetMVA(QStringLiteral("XX")), 0);
    QString texto = QStringLiteral("old");
    TRegioes::ObterCodUF(QStringLiteral("XX"), texto);
    EXPECT_EQ(texto, QString());
    texto = QStringLiteral("old");
    Regioes.ObterIESTPorSigla(QStringLiteral("X'"), texto);
    EXPECT_EQ(texto, QString());
    Regioes.ObterIESTPorSigla(QStringLiteral("CE"), texto);
    EXPECT_EQ(texto, QStringLiteral("06.998.877-1"));
    EXPECT_FALSE(Regioes.CheckExist(QStringLiteral("C'")));
    EXPECT_TRUE(Regioes.CheckExist(QStringLiteral("CE")));
}

TEST_F(TRegioesTest, NewStateStartsWithZeroRatesAndLeavesDifalUnset) {
    TRegioes Regioes;
    Regioes.Append();
    for (const char* coluna :
         {"nicmsvenda", "nicmsvenda_nc", "nicmsvenda_imp", "nicmsvenda_imp_nc", "nicmscompra", "nicmslocal", "mva"}) {
        SCOPED_TRACE(coluna);
        const TField& campo = Regioes.FieldByName(QString::fromLatin1(coluna));
        ASSERT_FALSE(campo.IsNull());
        EXPECT_DOUBLE_EQ(campo.AsFloat(), 0);
    }
    EXPECT_EQ(Regioes.FieldByName(QStringLiteral("destacaimpostoprafora")).AsString(), QStringLiteral("F"));
    EXPECT_TRUE(Regioes.FieldByName(QStringLiteral("calc_difal_por_dentro")).IsNull());
    Regioes.Cancel();
}

TEST_F(TRegioesTest, RatesAndMarginOutsideZeroToHundredAreRefused) {
    TRegioes Regioes;
    ASSERT_TRUE(Regioes.FindByKey(QStringLiteral("CE")));
    Regioes.Edit();
    for (const char* coluna : {"nicmsvenda", "nicmscompra", "mva"}) {
        SCOPED_TRACE(coluna);
        TField& campo = Regioes.FieldByName(QString::fromLatin1(coluna));
        EXPECT_THROW(campo.SetAsFloat(100.5), uAppCore::EValidationError);
        EXPECT_THROW(campo.SetAsFloat(-1), uAppCore::EValidationError);
        EXPECT_NO_THROW(campo.SetAsFloat(100));
    }
    EXPECT_NO_THROW(Regioes.FieldByName(QStringLiteral("nicmslocal")).SetAsFloat(150));  // no validator there
    Regioes.Cancel();
}

TEST_F(TRegioesTest, AccessorsReadTheCurrentState) {
    TRegioes Regioes;
    ASSERT_TRUE(Regioes.FindByKey(QStringLiteral("CE")));
    EXPECT_DOUBLE_EQ(Regioes.GetICMSVenda(), 12);
    EXPECT_DOUBLE_EQ(Regioes.GetICMSCompra(), 7);
    EXPECT_DOUBLE_EQ(Regioes.GetICMSLocal(), 20.5);
    EXPECT_DOUBLE_EQ(Regioes.GetICMSVendaImportado(), 4);
    EXPECT_DOUBLE_EQ(Regioes.GetICMSVendaImportadoNC(), 4.5);
    EXPECT_TRUE(Regioes.GetCalcDifalPorDentro());
    QVariant codigo;
    Regioes.GetCodUF(codigo);
    EXPECT_EQ(codigo, QVariant(QStringLiteral("23")));
    EXPECT_TRUE(Regioes.FindAll(QStringLiteral("ignored"), 99));
    EXPECT_EQ(Regioes.RecordCount(), 1);
}

}  // namespace tst_dmRegioes_impl
