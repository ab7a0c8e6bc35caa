#include "BancoNegocio.h"

#include <dmFormasPgto.h>

#include <QdTesting.h>

#include <gtest/gtest.h>

namespace tst_dmFormasPgto_impl {

class TFormasPgtoTest : public TBancoNegocio {
protected:
    TFormasPgtoTest() {
        const struct {
            int Id;
            const char* Codigo;
            const char* Descricao;
            int Flags;
            const char* Inativo;
        } formas[] = {
            {1, "01", "DINHEIRO", 4, "F"},  {2, "03", "CARTAO DE CREDITO", 20, "F"},
            {3, "05", "BOLETO", 0, "F"},    {4, "06", "VALE ANTIGO", 4, "T"},
            {5, "80", "TROCO", 2 | 4, "F"}, {6, "1", "CODIGO DE UM DIGITO", 0, "F"},
        };
        for (const auto& f : formas)
            Executar(QStringLiteral("insert into formas_pgto (id, codigo, descricao, flags, linativo) "
                                    "values (:i, :c, :d, :f, :l)"),
                     {{QStringLiteral("i"), f.Id},
                      {QStringLiteral("c"), QString::fromLatin1(f.Codigo)},
                      {QStringLiteral("d"), QString::fromLatin1(f.Descricao)},
                      {QStringLiteral("f"), f.Flags},
                      {QStringLiteral("l"), QString::fromLatin1(f.Inativo)}});
    }

    static QString Codigos(TFormasPgto& Formas) {
        QStringList codigos;
        for (Formas.First(); !Formas.Eof(); Formas.Next()) codigos << Formas.GetCodigo();
        return codigos.join(u',');
    }
};

}  // namespace tst_dmFormasPgto_impl

using namespace tst_dmFormasPgto_impl;

// The customer registry adds "forms paid at sight": flag bits 4 or 16 of the
// active forms that are not the system's.
TEST_F(TFormasPgtoTest, FindAllCombinesFlagsActiveAndSystemFilters) {
    const struct {
        int Flags;
        bool SomenteAtivos;
        bool OcultarSistema;
        const char* Codigos;
    } casos[] = {
        {-1, false, false, "01,03,05,06,1,80"},
        {TFormasPgto::FlagAVista | TFormasPgto::FlagCartao, false, false, "01,03,06,80"},
        {TFormasPgto::FlagAVista | TFormasPgto::FlagCartao, true, false, "01,03,80"},
        {TFormasPgto::FlagAVista | TFormasPgto::FlagCartao, true, true, "01,03"},
        {TFormasPgto::FlagCartao, false, false, "03"},
        {-1, false, true, "01,03,05,06,1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigos);
        TFormasPgto formas;
        formas.SomenteAtivos = c.SomenteAtivos;
        formas.OcultarSistema = c.OcultarSistema;
        formas.FindAll(QStringLiteral("codigo"), c.Flags);
        EXPECT_EQ(Codigos(formas), QString::fromLatin1(c.Codigos));
    }
}

// The code is text: "1" is not "01", and a quote in it is only a value.
TEST_F(TFormasPgtoTest, FindByKeyComparesTheCodeAsText) {
    const struct {
        const char* Codigo;
        bool OcultarSistema;
        bool Achou;
    } casos[] = {{"01", false, true}, {"1", false, true},  {"001", false, false},
                 {"80", false, true}, {"80", true, false}, {"01' or '1'='1", false, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        TFormasPgto formas;
        formas.OcultarSistema = c.OcultarSistema;
        ASSERT_EQ(formas.FindByKey(QString::fromLatin1(c.Codigo)), c.Achou);
        if (c.Achou) { EXPECT_EQ(formas.GetCodigo(), QString::fromLatin1(c.Codigo)); }
    }
    TFormasPgto formas;
    EXPECT_TRUE(formas.CheckExist(QStringLiteral("05")));
    EXPECT_FALSE(formas.CheckExist(QStringLiteral("5")));
}

TEST_F(TFormasPgtoTest, AccessorsReadTheFlagsAndTheInactiveMark) {
    const struct {
        const char* Codigo;
        bool AVista, Cartao, Sistema, Inativo;
    } casos[] = {{"01", true, false, false, false},
                 {"03", true, true, false, false},
                 {"05", false, false, false, false},
                 {"06", true, false, false, true},
                 {"80", true, false, true, false}};
    TFormasPgto formas;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        ASSERT_TRUE(formas.FindByKey(QString::fromLatin1(c.Codigo)));
        EXPECT_EQ(formas.EAVista(), c.AVista);
        EXPECT_EQ(formas.ECartao(), c.Cartao);
        EXPECT_EQ(formas.EDoSistema(), c.Sistema);
        EXPECT_EQ(formas.GetInativo(), c.Inativo);
    }
    EXPECT_EQ(formas.GetDescricao(), QStringLiteral("TROCO"));
}

// A new form takes the code after the highest ordinary one, stepping over the
// codes the system forms hold: "80" after "79" would collide with the change
// line and the save would fail on the duplicate key.
TEST_F(TFormasPgtoTest, ProximoCodigoIsFreeOfEveryForm) {
    const struct {
        const char* Comuns;
        const char* DoSistema;
        const char* Proximo;
    } casos[] = {
        {"00 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15", "80 81 82 97", "16"},
        {"00 79", "80 81 82 97", "83"},
        {"", "80", "01"},
        {"", "", "01"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Proximo);
        Executar(QStringLiteral("delete from formas_pgto"));
        int id = 0;
        for (const auto& [lista, flags] : {std::pair{c.Comuns, 1}, std::pair{c.DoSistema, 3}})
            for (const QString& codigo : QString::fromLatin1(lista).split(u' ', Qt::SkipEmptyParts))
                Executar(QStringLiteral("insert into formas_pgto (id, codigo, descricao, flags) values (:i, :c, 'X', :f)"),
                         {{QStringLiteral("i"), ++id}, {QStringLiteral("c"), codigo}, {QStringLiteral("f"), flags}});
        TFormasPgto formas;
        EXPECT_EQ(formas.ProximoCodigo(), QString::fromLatin1(c.Proximo));
    }
}

TEST_F(TFormasPgtoTest, EmptyResultReadsAsNothing) {
    TFormasPgto formas;
    ASSERT_FALSE(formas.FindByKey(-1));
    EXPECT_EQ(formas.GetCodigo(), QString());
    EXPECT_FALSE(formas.EAVista());
    EXPECT_EQ(formas.GetTipoDoc(), QStringLiteral("O"));
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::ERecNotFoundError>([] { TFormasPgto::FormaEAVista(QStringLiteral("77")); },
                                                            QString::fromUtf8("Forma de Pagamento não cadastrado(a) (77)")));
    EXPECT_TRUE(TFormasPgto::FormaEAVista(QStringLiteral("01")));
}

// A new row starts as flag bit 0, document "O", terms 0 to 30; each tick moves
// its own bit of FLAGS and no other.
TEST_F(TFormasPgtoTest, NewRowDefaultsAndTicksKeepFlagsInStep) {
    TFormasPgto formas;
    formas.Append();
    EXPECT_EQ(formas.GetFieldValue(QStringLiteral("flags")).toInt(), 1);
    EXPECT_EQ(formas.GetTipoDoc(), QStringLiteral("O"));
    EXPECT_EQ(formas.GetFieldValue(QStringLiteral("nprzmedmax")).toInt(), 30);
    formas.SetFieldValue(QStringLiteral("cartao"), QStringLiteral("T"));
    EXPECT_EQ(formas.GetFieldValue(QStringLiteral("flags")).toInt(), 17);
    formas.SetFieldValue(QStringLiteral("pix"), QStringLiteral("T"));
    formas.SetFieldValue(QStringLiteral("cartao"), QStringLiteral("F"));
    EXPECT_EQ(formas.GetFieldValue(QStringLiteral("flags")).toInt(), 65);
    EXPECT_EQ(TFormasPgto::AlterarBit(23, 2, false), 19);
}

TEST_F(TFormasPgtoTest, FieldChecksRefuseOutOfRangeValues) {
    TFormasPgto formas;
    formas.Append();
    const struct {
        const char* Campo;
        QVariant Valor;
        const char* Recusa;  // nullptr: accepted
    } casos[] = {
        {"acodnfce", QStringLiteral("1"), "O código informado é inválido, verifique e tente novamente"},
        {"acodnfce", QStringLiteral("23"), "O código informado é inválido, verifique e tente novamente"},
        {"acodcfe", QStringLiteral("21"), nullptr},
        {"niof", 101, "Valor fora da faixa para o campo (NIOF). Faixa de valores válidos: 0..100"},
        {"nprzmedmin", -1, "Não são permitidos números negativos neste campo: (NPRZMEDMIN)"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Campo);
        const auto definir = [&] { formas.SetFieldValue(QLatin1String(c.Campo), c.Valor); };
        if (c.Recusa) {
            EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(definir, QString::fromUtf8(c.Recusa)));
        }
        else
            EXPECT_NO_THROW(definir());
    }
}

// Each rule before a save, the first failing one named; the row stays unsaved.
TEST_F(TFormasPgtoTest, BeforePostRefusesInconsistentForms) {
    Executar(QStringLiteral("insert into formas_pgto (id, codigo, descricao, flags, e_deposito_em_conta, tipo_doc) "
                            "values (9, '09', 'DEPOSITO', 1, 'T', 'O')"));
    const struct {
        const char* Caso;
        QVariantMap Campos;
        const char* Recusa;
    } casos[] = {
        {"system form", {{"sistema", "T"}}, "Forma de pagamento do Sistema! Não é possível alterar esse forma de pagamento"},
        {"short name", {{"descricao", "AB"}}, "Informe uma descrição válida e tente novamente"},
        {"cash not refundable", {{"codigo", "00"}, {"a_vista", "T"}},
         "A forma de pagamento DINHEIRO exige que a opção (É ressarcível) seja marcada"},
        {"terms crossed", {{"nprzmedmin", 40}}, "O prazo médio minimo não pode ser maior que o prazo médio máximo."},
        {"unknown document", {{"tipo_doc", "Z"}}, "O tipo de documento (Z) informado é inválido."},
        {"card at sight not a card document", {{"a_vista", "T"}, {"cartao", "T"}},
         "O tipo de documento não corresponde ao tipo de forma de pgto. Para tipo: à prazo (cartão) o tipo de "
         "documento deve ser cartão."},
        {"administrator on a cheque", {{"tipo_doc", "C"}, {"adm_cartao_id", 4}},
         "Não é possível configurar uma administradora de cartão para este tipo de documento."},
        {"cash on credit", {{"codigo", "00"}, {"e_ressarcivel", "T"}},
         "A forma de pagamento dinheiro não pode ser configurada como pagamento à prazo."},
        {"on credit as cash", {{"is_cash", "T"}}, "Não é possível configurar uma forma de pagamento à prazo como dinheiro."},
        {"to invoice on credit", {{"tipo_doc", "F"}},
         "O tipo de documento À FATURAR não pode ser configurado como uma forma de pagamento à prazo."},
        {"boleto at sight", {{"a_vista", "T"}, {"tipo_doc", "B"}},
         "O tipo de documento informado não corresponde a uma forma de pagamento à vista, portanto não pode ser "
         "equivalente a dinheiro."},
        {"second deposit form", {{"e_deposito_em_conta", "T"}}, "Já existe uma forma de pagamento para depósito em conta."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TFormasPgto formas;
        formas.Append();
        formas.SetFieldValue(QStringLiteral("codigo"), QStringLiteral("50"));
        formas.SetFieldValue(QStringLiteral("descricao"), QStringLiteral("PROMISSORIA"));
        for (auto it = c.Campos.cbegin(); it != c.Campos.cend(); ++it) formas.SetFieldValue(it.key(), *it);
        EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>([&] { formas.Post(); }, QString::fromUtf8(c.Recusa)));
        formas.Cancel();
    }
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from formas_pgto where codigo = '50'"))[0][0].toInt(), 0);

    // The marked deposit form saves again; an ordinary new form saves.
    IConnectionSessionPtr sessao = NovaSessaoIniciada();
    TFormasPgto formas(nullptr, sessao->Contexto());
    ASSERT_TRUE(formas.FindByKey(QStringLiteral("09")));
    formas.Edit();
    formas.SetFieldValue(QStringLiteral("descricao"), QStringLiteral("DEPOSITO EM CONTA"));
    EXPECT_NO_THROW(formas.Post());
    formas.Append();
    formas.SetFieldValue(QStringLiteral("codigo"), formas.ProximoCodigo());
    formas.SetFieldValue(QStringLiteral("descricao"), QStringLiteral("PROMISSORIA"));
    EXPECT_NO_THROW(formas.Post());
    EXPECT_EQ(formas.GetCodigo(), QStringLiteral("10"));
}

// The brand code and the brand link follow each other; the name comes along.
TEST_F(TFormasPgtoTest, BrandCodeAndLinkFollowEachOther) {
    Executar(QStringLiteral("insert into cartoes_bandeiras (id, codigo, descricao) values (7, 123, 'VISA')"));
    TFormasPgto formas;
    formas.Append();
    formas.SetFieldValue(QStringLiteral("cod_bandeira"), 123);
    EXPECT_EQ(formas.GetFieldValue(QStringLiteral("bandeira_id")).toInt(), 7);
    EXPECT_EQ(formas.GetFieldValue(QStringLiteral("descr_bandeira")).toString(), QStringLiteral("VISA"));
    formas.SetFieldValue(QStringLiteral("cod_bandeira"), 999);
    EXPECT_EQ(formas.GetFieldValue(QStringLiteral("bandeira_id")).toInt(), 7);
    formas.SetFieldValue(QStringLiteral("bandeira_id"), QVariant());
    EXPECT_TRUE(formas.GetFieldValue(QStringLiteral("cod_bandeira")).isNull());
    EXPECT_TRUE(formas.GetFieldValue(QStringLiteral("descr_bandeira")).isNull());
}
