/*
 * Tests the checks, code lists and saving of import declarations and their additions. The checks
 * read the current row of a dataset and return a message, empty when the row passes, so those
 * tests work on an in-memory note with rows still open for editing. The database tests post the
 * rows first, let GravarDI write them inside a session's transaction, commit, and then query the
 * tables.
 */
#include "../../qd_negocio/tests/BancoNegocio.h"

#include <uDadosNota.h>
#include <uDeclaracoesImportacao.h>

#include <DBClient.h>
#include <SysUtils.h>

#include <QDateTime>

#include <gtest/gtest.h>

namespace tst_uDeclaracoesImportacao_impl {

// A note with its header and one item open, so that declarations have a parent row to nest under.
// The item's id is 7, the number the tests also pass to the checks and expect in the messages.
struct TNotaDI {
    TNotaDI() {
        CriarCamposNota(Dados, Itens, Pgtos, ContasReceber, NotasRef, ItensDI, Adicao, SeriaisProducao);
        Dados.Append();
        Itens.Append();
        Itens.FieldByName(QStringLiteral("ITEM_ID")).SetAsInteger(7);
    }
    // A declaration that passes every check, then the changes of the case.
    void NovaDI(std::initializer_list<std::pair<const char*, QVariant>> Mudancas) {
        // The new declaration is left unposted: the checks read it as it is, while a test that
        // adds additions or saves calls Post itself.
        ItensDI.Append();
        const std::pair<const char*, QVariant> base[] = {{"DOCUMENTO", QStringLiteral("2412345678")},
                                                        {"DATA_REGISTRO", QVariant(QDateTime(QDate(2026, 11, 3), QTime(0, 0)))},
                                                        {"DATA_DESEMBARACO", QVariant(QDateTime(QDate(2026, 11, 5), QTime(0, 0)))},
                                                        {"LOCAL_DESEMBARACO", QStringLiteral("Santos")},
                                                        {"UF_DESEMBARACO", QStringLiteral("SP")},
                                                        {"VIA_TRANSPORTE", 1},
                                                        {"FORMA_IMPORTACAO", 1},
                                                        {"CODIGO_EXPORTADOR", QStringLiteral("EXP-9")}};
        for (const auto& [c, v] : base) ItensDI.FieldByName(QLatin1String(c)).SetValue(v);
        // Runs after the base values so that a change replaces them; an invalid QVariant clears
        // the field, which is how a case leaves out a required value.
        for (const auto& [c, v] : Mudancas) ItensDI.FieldByName(QLatin1String(c)).SetValue(v);
    }
    TClientDataSet Dados, Itens, Pgtos, ContasReceber, NotasRef, ItensDI, Adicao, SeriaisProducao;
};

// Cuts a message before its first full stop, so the cases need not repeat the explanation that
// follows. A message without a full stop comes back whole and an empty one stays empty.
QString Inicio(const QString& Mensagem) { return Mensagem.section(QStringLiteral("."), 0, 0); }

}  // namespace tst_uDeclaracoesImportacao_impl

using namespace tst_uDeclaracoesImportacao_impl;

// Each case starts from a valid declaration, so the message found is due to its changes alone. The
// transport way is tried on both sides of its range: 0 and 11 fail, 10 passes. Import form 2 first
// asks for the CNPJ and, once that is given, for the UF. The last case shows that a UF_TERCEIRO
// that is filled in is checked even with form 1, where it may be left empty.
TEST(DeclaracoesImportacao, EachCheckOfADeclarationInOrder) {
    const QVariant nulo;
    const struct {
        std::initializer_list<std::pair<const char*, QVariant>> Mudancas;
        const char* Inicio;  // of the message, up to its first full stop; empty: passes
    } casos[] = {
        {{}, ""},
        {{{"DOCUMENTO", QStringLiteral(" ")}}, "Item 7: Código da delaração de importação não informado"},
        {{{"DATA_REGISTRO", nulo}}, "Item 7: Data do registro não informada"},
        {{{"DATA_DESEMBARACO", nulo}}, "Item 7: Data do desembaraco não informada"},
        {{{"UF_DESEMBARACO", QStringLiteral("XX")}}, "Item 7: UF informada inválida"},
        {{{"VIA_TRANSPORTE", 0}}, "Item 7: Informe um valor válido para o campo via de transporte e tente novamente"},
        {{{"VIA_TRANSPORTE", 11}}, "Item 7: Informe um valor válido para o campo via de transporte e tente novamente"},
        {{{"VIA_TRANSPORTE", 10}}, ""},
        {{{"FORMA_IMPORTACAO", 4}}, "Item 7: Informe um valor válido para o campo forma de importação e tente novamente"},
        {{{"CODIGO_EXPORTADOR", nulo}}, "Item 7: Código do exportador não informado"},
        {{{"FORMA_IMPORTACAO", 2}}, "Item 7: O CNPJ do encomendante é obrigatório se o tipo de importação for por conta e ordem ou por encomenda"},
        {{{"FORMA_IMPORTACAO", 2}, {"CNPJ", QStringLiteral("11222333000181")}}, "Item 7: A UF do encomendante é obrigatória se o tipo de importação for por conta e ordem ou por encomenda"},
        {{{"FORMA_IMPORTACAO", 3}, {"CNPJ", QStringLiteral("11222333000181")}, {"UF_TERCEIRO", QStringLiteral("RJ")}}, ""},
        {{{"UF_TERCEIRO", QStringLiteral("EX")}}, "Item 7: A UF do encomendante é inválida"},
    };
    for (const auto& c : casos) {
        // A fresh note for each case, so that no open declaration or changed value carries over to
        // the next.
        TNotaDI n;
        n.NovaDI(c.Mudancas);
        const QString problema = DeclaracoesImportacao::ProblemaDI(n.ItensDI, 7);
        EXPECT_EQ(Inicio(problema), QString::fromUtf8(c.Inicio)) << problema.toStdString();
    }
}

// Looks in the whole message instead of using Inicio, because the list of codes comes after the
// first full stop. The line breaks are part of the expected text.
TEST(DeclaracoesImportacao, TheTransportWayMessageListsTheCodesOnLinesOfTheirOwn) {
    TNotaDI n;
    n.NovaDI({{"VIA_TRANSPORTE", 0}});
    EXPECT_TRUE(DeclaracoesImportacao::ProblemaDI(n.ItensDI, 7)
                    .contains(QString::fromUtf8("\r\n\r\nValores Válidos: \r\n  1=Maritima;\r\n")));
}

TEST(DeclaracoesImportacao, AnAdditionNeedsItsNumberAndManufacturer) {
    TNotaDI n;
    n.NovaDI({});
    n.ItensDI.Post();
    // The addition stays open while its fields are filled one by one, and each call reads its
    // present state. With both values missing the number is reported first, so the order of the
    // checks is tested too.
    n.Adicao.Append();
    EXPECT_EQ(Inicio(DeclaracoesImportacao::ProblemaAdicao(n.Adicao, 7)),
              QString::fromUtf8("Item 7: Código da adição não informado"));
    n.Adicao.FieldByName(QStringLiteral("NUMERO")).SetAsInteger(1);
    EXPECT_EQ(Inicio(DeclaracoesImportacao::ProblemaAdicao(n.Adicao, 7)),
              QString::fromUtf8("Item 7: Código do fabricante estrangeiro não informado"));
    n.Adicao.FieldByName(QStringLiteral("COD_FABR_ESTRANG")).SetAsString(QStringLiteral("FAB"));
    // Compares the full message, so nothing at all may be returned for a complete addition.
    EXPECT_EQ(DeclaracoesImportacao::ProblemaAdicao(n.Adicao, 7), QString());
}

TEST(DeclaracoesImportacao, TheCodeListsOfTheGrids) {
    TClientDataSet vias, formas;
    DeclaracoesImportacao::PreencherViasTransporte(vias);
    DeclaracoesImportacao::PreencherFormasImportacao(formas);
    ASSERT_EQ(vias.RecordCount(), 10);
    ASSERT_EQ(formas.RecordCount(), 3);
    // The last row must carry code 10, the highest transport way ProblemaDI accepts. The
    // description repeats the code before the equals sign.
    vias.Last();
    EXPECT_EQ(vias.FieldByName(QStringLiteral("Codigo")).AsInteger(), 10);
    EXPECT_EQ(vias.FieldByName(QStringLiteral("Descricao")).AsString(), QString::fromUtf8("10=Entrada / Saída ficta."));
    formas.First();
    EXPECT_EQ(formas.FieldByName(QStringLiteral("Descricao")).AsString(),
              QString::fromUtf8("1=Importação por conta própria"));
}

class TDeclaracoesBanco : public TBancoNegocio {};

// Additions keep their list order but are renumbered from 1, whatever NUM_SEQ
// the screen gave them after deletions; empty texts are stored as nulls.
TEST_F(TDeclaracoesBanco, TheDeclarationsOfAnItemAreStoredWithAdditionsNumberedInOrder) {
    TNotaDI n;
    // The CNPJ is given with punctuation on purpose: the stored value is expected to hold digits
    // only.
    n.NovaDI({{"FORMA_IMPORTACAO", 2}, {"CNPJ", QStringLiteral("11.222.333/0001-81")}, {"UF_TERCEIRO", QStringLiteral("RJ")}});
    n.ItensDI.FieldByName(QStringLiteral("VR_AFRMM")).SetAsCurrency(Currency(12.34));
    n.ItensDI.Post();
    // The additions get NUM_SEQ 5, 7 and 9 and NUMERO 50, 70 and 90. The middle one has an empty
    // manufacturer, which must reach the table as null.
    for (int seq : {5, 7, 9}) {
        n.Adicao.Append();
        n.Adicao.FieldByName(QStringLiteral("NUM_SEQ")).SetAsInteger(seq);
        n.Adicao.FieldByName(QStringLiteral("NUMERO")).SetAsInteger(seq * 10);
        n.Adicao.FieldByName(QStringLiteral("COD_FABR_ESTRANG")).SetAsString(seq == 7 ? QString() : QStringLiteral("F"));
        n.Adicao.Post();
    }
    // A second declaration with nothing but its document and no additions: its CNPJ and exporter
    // must be stored as nulls, and the additions of the first must not be written again under it.
    n.ItensDI.Append();
    n.ItensDI.FieldByName(QStringLiteral("DOCUMENTO")).SetAsString(QStringLiteral("SEGUNDA"));
    n.ItensDI.Post();

    IConnectionSessionPtr sessao = NovaSessaoIniciada();
    // 41 and 3 are stored as nota_id and nota_item_id; the item's own id of 7 is not used. The
    // commit is left to the caller, who owns the transaction.
    DeclaracoesImportacao::GravarDI(sessao->GetDatabase(), sessao->GetTransaction(), n.ItensDI, 41, 3);
    sessao->Commit();

    const auto dis = Consultar(QStringLiteral("select nota_id, nota_item_id, documento, cnpj, uf_terceiro, cast(vr_afrmm as double precision), "
                                              "codigo_exportador, id from notas_items_di order by id"));
    ASSERT_EQ(dis.size(), 2);
    EXPECT_EQ(dis[0][0].toInt(), 41);
    EXPECT_EQ(dis[0][1].toInt(), 3);
    EXPECT_EQ(dis[0][3].toString(), QStringLiteral("11222333000181"));
    EXPECT_EQ(dis[0][4].toString(), QStringLiteral("RJ"));
    EXPECT_DOUBLE_EQ(dis[0][5].toDouble(), 12.34);
    EXPECT_TRUE(dis[1][3].isNull());
    EXPECT_TRUE(dis[1][6].isNull());
    const auto adicoes = Consultar(QStringLiteral("select num_seq, numero, cod_fabr_estrang, di_id from "
                                                  "notas_items_di_adicoes order by num_seq"));
    ASSERT_EQ(adicoes.size(), 3);
    // 5, 7 and 9 must have become 1, 2 and 3, with each row pointing to the id of the first
    // declaration. Row 1 is the former 7, recognised below by its NUMERO of 70.
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(adicoes[k][0].toInt(), k + 1);
        EXPECT_EQ(adicoes[k][3].toInt(), dis[0][7].toInt());
    }
    EXPECT_EQ(adicoes[1][1].toInt(), 70);
    EXPECT_TRUE(adicoes[1][2].isNull());
}

TEST_F(TDeclaracoesBanco, AnItemWithoutDeclarationsWritesNothing) {
    // The note has an open item but no row in ItensDI, so GravarDI has nothing to go through.
    TNotaDI n;
    IConnectionSessionPtr sessao = NovaSessaoIniciada();
    DeclaracoesImportacao::GravarDI(sessao->GetDatabase(), sessao->GetTransaction(), n.ItensDI, 41, 1);
    sessao->Commit();
    EXPECT_TRUE(Consultar(QStringLiteral("select id from notas_items_di")).isEmpty());
}
