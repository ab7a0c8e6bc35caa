#include "BancoNegocio.h"

#include <dmEmpresas.h>
#include <dmNCM.h>

#include <gtest/gtest.h>

class TNCMTest : public TBancoNegocio {
protected:
    TNCMTest() {
        Executar(QStringLiteral("insert into tabela_ncm (codigo, cest) values ('22021000', '0300700')"));
        Executar(QStringLiteral("insert into tabela_ncm (codigo) values ('73181500')"));
    }
    TNCM NCM;
};

TEST_F(TNCMTest, FindByKeyPositionsOnTheCodeAndGetCESTReadsIt) {
    const struct {
        const char* Codigo;
        bool Achado;
        const char* CEST;
    } casos[] = {
        {"22021000", true, "0300700"},
        {"73181500", true, ""},  // Null column
        {"2202100", false, ""},  // a prefix is another code
        {"22021000' or '1'='1", false, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        ASSERT_EQ(NCM.FindByKey(QString::fromLatin1(c.Codigo)), c.Achado);
        if (c.Achado) { EXPECT_EQ(NCM.GetCEST(), QString::fromLatin1(c.CEST)); }
        EXPECT_EQ(NCM.CheckExist(QString::fromLatin1(c.Codigo)), c.Achado);
    }
}

namespace tst_dmNCM_impl {

// A new NCM record on a session of its own, filled as a valid one: the test
// changes the columns it is about.
class TNCMGravacaoTest : public TBancoNegocio {
protected:
    TNCMGravacaoTest() : Sessao(NovaSessaoIniciada()), Gravacao(nullptr, Sessao->Contexto()) {}

    void Novo(const QString& Codigo) {
        Gravacao.FindByKey(-1);
        Gravacao.Append();
        Gravacao.FieldByName(QStringLiteral("CODIGO")).SetAsString(Codigo);
        Gravacao.FieldByName(QStringLiteral("DESCRICAO")).SetAsString(QStringLiteral("PARAFUSOS"));
        Gravacao.FieldByName(QStringLiteral("CODIGO_CST_PIS_ENTRADA")).SetAsString(QStringLiteral("50"));
        Gravacao.FieldByName(QStringLiteral("CODIGO_CST_COFINS_ENTRADA")).SetAsString(QStringLiteral("50"));
    }
    // The refusal's message; empty when the record was saved.
    QString Gravar() {
        try {
            Gravacao.Post();
            Sessao->CommitRetaining();
            return QString();
        } catch (const uAppCore::EValidationError& E) {
            Gravacao.Cancel();
            return E.Message();
        }
    }
    IConnectionSessionPtr Sessao;
    TNCM Gravacao;
};

}  // namespace tst_dmNCM_impl

using namespace tst_dmNCM_impl;

// The three forms of an NCM code are saved; anything else is refused before
// the row is written.
TEST_F(TNCMGravacaoTest, OnlyTheThreeFormsOfCodeAreSaved) {
    const QString formato =
        QStringLiteral("Código do NCM inválido.\r\nFormatos válidos: 99, 99999999 ou 99999999-9 para importados");
    const struct {
        const char* Codigo;
        QString Erro;
    } casos[] = {
        {"12", {}},
        {"12345678", {}},
        {"12345678-9", {}},
        {"1234567", formato},
        {"123", formato},
        {"12345678-", formato},
        {"1234567A", formato},
        {"  ", QStringLiteral("O código do NCM não foi informado. Verifique e tente novamente")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        Novo(QString::fromLatin1(c.Codigo));
        EXPECT_EQ(Gravar(), c.Erro);
        EXPECT_EQ(Consultar(QStringLiteral("select count(*) from tabela_ncm where codigo = :c"),
                            {{QStringLiteral("c"), QString::fromLatin1(c.Codigo)}})
                      .value(0)
                      .value(0)
                      .toInt(),
                  c.Erro.isEmpty() ? 1 : 0);
    }
}

// The outbound situations: a zero-rate situation refuses a rate, the
// situations 04 to 09 ask for a nature of revenue, the others drop it; every
// situation must be given.
TEST_F(TNCMGravacaoTest, OutboundSituationsRuleTheirRateAndNature) {
    const struct {
        const char* Coluna;
        QVariant Valor;
        QString Erro;
        const char* NaturezaGravada;
    } casos[] = {
        {"PERC_PIS", 0.5, QStringLiteral("A alíquota informada para o PIS de saída, é inválida, deve ser 0(zero)."),
         nullptr},
        {"PERC_PIS", 0.0, {}, "101"},
        {"PERC_COFINS", 3.0,
         QStringLiteral("A alíquota informada para o COFINS de saída, é inválida, deve ser 0(zero)."), nullptr},
        {"NAT_RECEITA_PIS", QVariant(),
         QStringLiteral("Para o CST do PIS de saída informado, é necessário informar o Código da Natureza da "
                        "Receita do PIS."),
         nullptr},
        {"NAT_RECEITA_COFINS", QStringLiteral("  "),
         QStringLiteral("Para o CST do COFINS de saída informado, é necessário informar o Código da Natureza da "
                        "Receita do COFINS."),
         nullptr},
        {"CODIGO_CST_PIS_ENTRADA", QString(), QStringLiteral("CST do PIS de entrada inválida"), nullptr},
        {"CODIGO_CST_COFINS_ENTRADA", QStringLiteral(" "), QStringLiteral("CST do COFINS de entrada inválida"),
         nullptr},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Coluna);
        const QString codigo = QStringLiteral("%1").arg(10 + n++);
        Novo(codigo);
        for (const char* cst : {"CODIGO_CST_PIS", "CODIGO_CST_COFINS"})
            Gravacao.FieldByName(QLatin1String(cst)).SetAsString(QStringLiteral("04"));
        Gravacao.FieldByName(QStringLiteral("CODIGO_CST_COFINS")).SetAsString(QStringLiteral("06"));
        for (const char* nat : {"NAT_RECEITA_PIS", "NAT_RECEITA_COFINS"})
            Gravacao.FieldByName(QLatin1String(nat)).SetAsString(QStringLiteral("101"));
        Gravacao.FieldByName(QLatin1String(c.Coluna)).SetValue(c.Valor);
        EXPECT_EQ(Gravar(), c.Erro);
        if (c.NaturezaGravada) {
            EXPECT_EQ(Consultar(QStringLiteral("select nat_receita_pis from tabela_ncm where codigo = :c"),
                                {{QStringLiteral("c"), codigo}})
                          .value(0)
                          .value(0)
                          .toString(),
                      QLatin1String(c.NaturezaGravada));
        }
    }

    // "01" asks for no nature: a typed one is dropped without a word.
    Novo(QStringLiteral("99"));
    Gravacao.FieldByName(QStringLiteral("NAT_RECEITA_PIS")).SetAsString(QStringLiteral("101"));
    Gravacao.FieldByName(QStringLiteral("PERC_PIS")).SetAsFloat(2);
    EXPECT_EQ(Gravar(), QString());
    const QVariantList linha =
        Consultar(QStringLiteral("select codigo_cst_pis, nat_receita_pis, perc_pis from tabela_ncm where codigo = '99'"))
            .value(0);
    EXPECT_EQ(linha.value(0).toString(), QStringLiteral("01"));
    EXPECT_TRUE(linha.value(1).isNull());
    EXPECT_EQ(linha.value(2).toDouble(), 2.0);

    Novo(QStringLiteral("98"));
    Gravacao.FieldByName(QStringLiteral("CODIGO_CST_PIS")).SetAsString(QStringLiteral(" "));
    EXPECT_EQ(Gravar(), QStringLiteral("CST do PIS de saída inválida"));
}

// A new record starts with zero rates and situation 01; a state FCP rate
// outside 0..100, or emptied, is refused as soon as it is assigned.
TEST_F(TNCMGravacaoTest, StateFcpRatesAreCheckedAsTheyAreAssigned) {
    Novo(QStringLiteral("73181500"));
    for (const char* c : {"PERC_FCP", "PERC_PIS", "PERC_COFINS", "PERC_MVA_ORIGINAL", "PERC_IPI", "PERC_FCP_AC",
                          "PERC_FCP_RJ", "PERC_FCP_TO"}) {
        SCOPED_TRACE(c);
        EXPECT_FALSE(Gravacao.FieldByName(QLatin1String(c)).IsNull());
        EXPECT_EQ(Gravacao.FieldByName(QLatin1String(c)).AsFloat(), 0.0);
    }
    EXPECT_EQ(Gravacao.FieldByName(QStringLiteral("CODIGO_CST_PIS")).AsString(), QStringLiteral("01"));
    EXPECT_EQ(Gravacao.FieldByName(QStringLiteral("CODIGO_CST_COFINS")).AsString(), QStringLiteral("01"));
    TField& rj = Gravacao.FieldByName(QStringLiteral("PERC_FCP_RJ"));
    const struct {
        QVariant Valor;
        const char* Erro;
    } casos[] = {
        {2.0, nullptr},
        {100.0, nullptr},
        {150.0, "Valor fora da faixa para o campo (PERC_FCP_RJ). Faixa de valores válidos: 0..100"},
        {-1.0, "Valor fora da faixa para o campo (PERC_FCP_RJ). Faixa de valores válidos: 0..100"},
        {QVariant(), "Campo requerido (PERC_FCP_RJ). Faixa de valores válidos: 0..100"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Valor.toString().toStdString());
        rj.SetAsFloat(1.5);
        try {
            rj.SetValue(c.Valor);
            EXPECT_EQ(c.Erro, nullptr);
        } catch (const uAppCore::EValidationError& E) {
            ASSERT_NE(c.Erro, nullptr);
            EXPECT_EQ(E.Message(), QString::fromUtf8(c.Erro));
            EXPECT_EQ(rj.AsFloat(), 1.5);
        }
    }
    EXPECT_EQ(Gravar(), QString());
    EXPECT_EQ(Consultar(QStringLiteral("select perc_fcp_rj from tabela_ncm where codigo = '73181500'"))
                  .value(0)
                  .value(0)
                  .toDouble(),
              1.5);
}

// Every column the registries edit is written, the inbound natures of
// revenue included, and the record reloads with its classification's
// description.
TEST_F(TNCMGravacaoTest, EveryEditedColumnIsStoredAndReloaded) {
    Executar(QStringLiteral("insert into class_trib_ibs_cbs (codigo, descricao) values ('000001', 'INTEGRAL')"));
    Novo(QStringLiteral("84672100-1"));
    const struct {
        const char* Coluna;
        QVariant Valor;
    } colunas[] = {
        {"CEST", QStringLiteral("0100100")},       {"NAT_RECEITA_PIS_ENTRADA", QStringLiteral("027")},
        {"NAT_RECEITA_COFINS_ENTRADA", QStringLiteral("343")}, {"PERC_IPI", 6.5},
        {"PERC_MVA_ORIGINAL", 40.0},              {"PERC_FCP", 2.0},
        {"PERC_FCP_AL", 1.0},                     {"CST_IBS_CBS", QStringLiteral("000")},
        {"CLASS_TRIB_IBS_CBS", QStringLiteral("000001")}, {"PERC_COFINS", 7.6},
    };
    for (const auto& c : colunas) Gravacao.FieldByName(QLatin1String(c.Coluna)).SetValue(c.Valor);
    ASSERT_EQ(Gravar(), QString());

    TNCM lido;
    ASSERT_TRUE(lido.FindByKey(QStringLiteral("84672100-1")));
    for (const auto& c : colunas) {
        SCOPED_TRACE(c.Coluna);
        const TField& f = lido.FieldByName(QLatin1String(c.Coluna));
        if (c.Valor.typeId() == QMetaType::Double) {
            EXPECT_EQ(f.AsFloat(), c.Valor.toDouble());
        }
        else
            EXPECT_EQ(f.AsString(), c.Valor.toString());
    }
    EXPECT_EQ(lido.FieldByName(QStringLiteral("DESCR_CLASS_TRIB_IBS_CBS")).AsString(), QStringLiteral("INTEGRAL"));
    EXPECT_EQ(lido.GetCodigoCSTPisEntrada(), QStringLiteral("50"));
    EXPECT_EQ(lido.GetCodigoCSTCofinsEntrada(), QStringLiteral("50"));
}

// A classification code has exactly six characters and a description; a new
// one applies to NF-e and NFC-e with regular taxation and credits.
TEST_F(TNCMGravacaoTest, ClassificationsNeedSixCharactersAndADescription) {
    TClassTribIbsCbs classes(nullptr, Sessao->Contexto());
    const QString codigo = QStringLiteral(
        "O código da classificação tributária não foi informado corretamente.\r\nInforme um código com 6(seis) "
        "digitos e tente novamente");
    const struct {
        const char* Codigo;
        const char* Descricao;
        QString Erro;
    } casos[] = {
        {"00001", "INTEGRAL", codigo},
        {"", "INTEGRAL", codigo},
        {"000001", " ", QStringLiteral("A descrição da classificação tributária não foi informada corretamente. "
                                       "Verifique e tente novamente")},
        {"000001", "INTEGRAL", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        classes.FindByKey(-1);
        classes.Append();
        classes.FieldByName(QStringLiteral("CODIGO")).SetAsString(QLatin1String(c.Codigo));
        classes.FieldByName(QStringLiteral("DESCRICAO")).SetAsString(QLatin1String(c.Descricao));
        try {
            classes.Post();
            EXPECT_TRUE(c.Erro.isEmpty());
        } catch (const uAppCore::EValidationError& E) {
            classes.Cancel();
            EXPECT_EQ(E.Message(), c.Erro);
        }
    }
    Sessao->CommitRetaining();
    TClassTribIbsCbs lida;
    ASSERT_TRUE(lida.FindByKey(QStringLiteral("000001")));
    EXPECT_TRUE(lida.CheckExist(QStringLiteral("000001")));
    EXPECT_FALSE(lida.CheckExist(QStringLiteral("00000")));
    EXPECT_EQ(lida.GetDescricao(), QStringLiteral("INTEGRAL"));
    QStringList verdadeiros;
    for (const QString& i : TClassTribIbsCbs::Indicadores())
        if (lida.FieldByName(i).AsBoolean()) verdadeiros << i;
    EXPECT_EQ(verdadeiros, QStringList({"IND_TRIB_REGULAR", "IND_CRED_PRES", "IND_ESTORNO_CRED", "IND_NFE",
                                        "IND_NFCE"}));
    EXPECT_EQ(lida.FieldByName(QStringLiteral("PERC_RED_IBS")).AsFloat(), 0.0);
}

// Two companies may register one product code: linking an NCM classifies the
// current company's product and leaves the other's as it was.
TEST_F(TNCMGravacaoTest, LinkingAProductTouchesTheCurrentCompanysOnly) {
    Executar(QStringLiteral("insert into tabela_ncm (codigo) values ('22021000')"));
    const QString atual = CodigoEmpresaAtual();
    const QString outra = atual == u"99" ? QStringLiteral("98") : QStringLiteral("99");
    Executar(QStringLiteral("insert into produtos (id, acodempresa, acodproduto, class_fiscal) values (1, :e, '10', null)"),
             {{QStringLiteral("e"), atual}});
    Executar(QStringLiteral("insert into produtos (id, acodempresa, acodproduto, class_fiscal) "
                            "values (2, :e, '10', '73181500')"),
             {{QStringLiteral("e"), outra}});
    ASSERT_TRUE(Gravacao.FindByKey(QStringLiteral("22021000")));
    // The other company's classification is not a question to this one.
    Gravacao.LigarProduto(QStringLiteral("10"));
    Sessao->Commit();
    const auto ncm = [this](const QString& Empresa) {
        return Consultar(QStringLiteral("select class_fiscal from produtos where acodempresa = :e"),
                         {{QStringLiteral("e"), Empresa}})
            .value(0)
            .value(0)
            .toString();
    };
    EXPECT_EQ(ncm(atual), QStringLiteral("22021000"));
    EXPECT_EQ(ncm(outra), QStringLiteral("73181500"));
}
