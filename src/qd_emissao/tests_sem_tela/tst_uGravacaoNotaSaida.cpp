// The outbound note saved with no screen at all: the note in memory, its tax
// engine and the caller's transaction, as a batch emission or an order
// turned into a note would save it.
#include "../tests/NotaTeste.h"

#include <IBSQL.h>
#include <MessageHook.h>
#include <Variants.h>
#include <uAppCoreExcecoes.h>
#include <uGravacaoNotaSaida.h>

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace tst_uGravacaoNotaSaida_impl {

const QString Chave = QStringLiteral("35240112345678000195550010000001231000001230");

class TGravacaoNotaSaidaTest : public TNotaTeste {
protected:
    TGravacaoNotaSaidaTest() {
        Cabecalho({{"ESPECIE", "N"},
                   {"SERIE", "1"},
                   {"DOCUMENTO", "000000321"},
                   {"ASTATUS", "A"},
                   {"ACODEMPRESA", "1"},
                   {"ANOMECLIENTE", "MARIA DA SILVA"},
                   {"DENTSAID", QDateTime(QDate(2024, 1, 10), QTime(8, 0))}});
    }
    // Two lines (2 × 50,00 with ICMS, 3 × 10,00 exempt), paid in cash, with
    // an NF-e referenced.
    void NotaCompleta() {
        NovaLinha({{"acodproduto", "0001"}, {"cst", "000"}, {"cfop", "5102"}, {"nqtde", 2}, {"npreco", Dinheiro(50)}});
        NovaLinha({{"acodproduto", "0002"}, {"cst", "040"}, {"cfop", "5102"}, {"nqtde", 3}, {"npreco", Dinheiro(10)}});
        Pgtos.Append();
        Pgtos.FieldByName(QStringLiteral("PGTO_ID")).SetAsString(QStringLiteral("00"));
        Pgtos.FieldByName(QStringLiteral("VALOR")).SetValue(Dinheiro(130));
        Pgtos.Post();
        NotasRef.Append();
        NotasRef.FieldByName(QStringLiteral("TIPO")).SetAsString(QStringLiteral("nfe"));
        NotasRef.FieldByName(QStringLiteral("CHAVE_ACESSO")).SetAsString(Chave);
        NotasRef.Post();
    }
    TNotaEmMemoria Nota() { return {Dados, Itens, Pgtos, NotasRef, SeriaisProducao}; }
    int Contar(const QString& Sql, int Id) {
        return Consultar(Sql, {{QStringLiteral("id"), Id}}).value(0).value(0).toInt();
    }
};

TEST_F(TGravacaoNotaSaidaTest, RunsWithoutAnyApplicationOfTheScreen) {
    ASSERT_NE(QCoreApplication::instance(), nullptr);
    EXPECT_FALSE(QCoreApplication::instance()->inherits("QGuiApplication"));
}

// Header, lines, payment and reference written in the caller's transaction,
// which alone decides: nothing is seen before its commit.
TEST_F(TGravacaoNotaSaidaTest, TheWholeNoteIsWrittenInTheCallersTransaction) {
    NotaCompleta();
    IConnectionSessionPtr sessao = NovaSessaoIniciada();
    TOpcoesGravacaoNota opcoes;
    opcoes.DestacarDataEntSai = true;
    TGravacaoNotaSaida gravacao(*sessao, *Motor, opcoes);
    const int id = gravacao.Gravar(Nota());
    ASSERT_GT(id, 0);
    EXPECT_TRUE(sessao->GetTransaction().InTransaction());
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from notas where id = :id"), id), 0);
    sessao->Commit();

    const QList<fb::Row> nota = Consultar(
        QStringLiteral("select documento, serie, modelo, tipo, emitida, anomecliente, dvenda, dentsaid, "
                       "char_length(md5) from notas where id = :id"),
        {{QStringLiteral("id"), id}});
    ASSERT_EQ(nota.size(), 1);
    EXPECT_EQ(nota[0].value(0).toString(), QStringLiteral("321"));
    EXPECT_EQ(nota[0].value(1).toString(), QStringLiteral("1"));
    EXPECT_EQ(nota[0].value(2).toString(), QStringLiteral("55"));
    EXPECT_EQ(nota[0].value(3).toString(), QStringLiteral("S"));
    EXPECT_EQ(nota[0].value(4).toString(), QStringLiteral("T"));
    EXPECT_EQ(nota[0].value(5).toString(), QStringLiteral("MARIA DA SILVA"));
    // Both dates are the save's moment: the typed day of DENTSAID is not kept.
    EXPECT_EQ(nota[0].value(6).toDateTime(), nota[0].value(7).toDateTime());
    EXPECT_EQ(nota[0].value(8).toInt(), 32);

    const QList<fb::Row> itens = Consultar(
        QStringLiteral("select item_id, acodproduto, nqtde, npreco, vr_base_isentas_icms, char_length(md5) "
                       "from notas_items where nota_id = :id order by item_id"),
        {{QStringLiteral("id"), id}});
    ASSERT_EQ(itens.size(), 2);
    EXPECT_EQ(itens[0].value(0).toInt(), 1);
    EXPECT_EQ(itens[0].value(1).toString(), QStringLiteral("0001"));
    EXPECT_DOUBLE_EQ(VarToFloat(itens[0].value(2)), 2);
    EXPECT_DOUBLE_EQ(VarToFloat(itens[0].value(3)), 50);
    EXPECT_DOUBLE_EQ(VarToFloat(itens[0].value(4)), 0);
    EXPECT_EQ(itens[1].value(0).toInt(), 2);
    EXPECT_EQ(itens[1].value(1).toString(), QStringLiteral("0002"));
    // An exempt line's net value is its exempt ICMS base.
    EXPECT_DOUBLE_EQ(VarToFloat(itens[1].value(4)), 30);
    EXPECT_EQ(itens[1].value(5).toInt(), 32);
    // The lines in memory carry the ids they were written with.
    Itens.First();
    EXPECT_EQ(Itens.FieldByName(QStringLiteral("NOTA_ID")).AsInteger(), id);

    const QList<fb::Row> pgtos = Consultar(
        QStringLiteral("select pgto_id, valor, char_length(md5) from notas_pgtos where nota_id = :id"),
        {{QStringLiteral("id"), id}});
    ASSERT_EQ(pgtos.size(), 1);
    EXPECT_EQ(pgtos[0].value(0).toString(), QStringLiteral("00"));
    EXPECT_DOUBLE_EQ(VarToFloat(pgtos[0].value(1)), 130);
    EXPECT_EQ(pgtos[0].value(2).toInt(), 32);

    const QList<fb::Row> refs = Consultar(
        QStringLiteral("select ref_id, tipo, chave_acesso from notas_ref where nota_id = :id"),
        {{QStringLiteral("id"), id}});
    ASSERT_EQ(refs.size(), 1);
    EXPECT_EQ(refs[0].value(0).toInt(), 1);
    EXPECT_EQ(refs[0].value(1).toString(), QStringLiteral("NFE"));
    EXPECT_EQ(refs[0].value(2).toString(), Chave);
}

// The note type has no text for the ICMS taken out of PIS/COFINS: the
// screen asks; a batch nobody asks answers No, and nothing is written.
TEST_F(TGravacaoNotaSaidaTest, TheQuestionNobodyAnswersStopsTheSave) {
    NotaCompleta();
    Motor->SetICMSExcluidoBasePISCOFINS(true);
    IConnectionSessionPtr sessao = NovaSessaoIniciada();
    TGravacaoNotaSaida gravacao(*sessao, *Motor);
    EXPECT_THROW(gravacao.Gravar(Nota()), EOperationError);
    sessao->Commit();
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from notas where documento = '000000321'"))
                  .value(0)
                  .value(0)
                  .toInt(),
              0);

    QString pergunta;
    gravacao.OnPergunta = [&](const QString& Texto, const QString&, int) {
        pergunta = Texto;
        return IDYES;
    };
    IConnectionSessionPtr outra = NovaSessaoIniciada();
    TGravacaoNotaSaida aceita(*outra, *Motor);
    aceita.OnPergunta = gravacao.OnPergunta;
    EXPECT_GT(aceita.Gravar(Nota()), 0);
    outra->Commit();
    EXPECT_TRUE(pergunta.contains(QStringLiteral("exclusão do ICMS"))) << pergunta.toStdString();
}

// Both companies hold product 0001, each with its own costs: a note of either
// company takes its own company's costs into its lines, never the other's.
TEST_F(TGravacaoNotaSaidaTest, EachCompanysNoteTakesItsOwnCompanysCosts) {
    for (const int e : {1, 2})
        Executar(QStringLiteral("insert into produtos (id, acodempresa, acodproduto, adescricao, nprecocompra, "
                                "nprecocusto, nprecocontabil) values (:id, :e, '0001', 'ARRUELA', :c, :u, :t)"),
                 {{QStringLiteral("id"), 9100 + e},
                  {QStringLiteral("e"), QString::number(e)},
                  {QStringLiteral("c"), 10 * e + 1},
                  {QStringLiteral("u"), 10 * e + 2},
                  {QStringLiteral("t"), 10 * e + 3}});
    NovaLinha({{"acodproduto", "0001"}, {"cst", "000"}, {"cfop", "5102"}, {"nqtde", 1}, {"npreco", Dinheiro(50)}});
    for (const int e : {1, 2}) {
        SCOPED_TRACE(e);
        Cabecalho({{"ACODEMPRESA", QString::number(e)}, {"DOCUMENTO", QStringLiteral("00000070%1").arg(e)}});
        IConnectionSessionPtr sessao = NovaSessaoIniciada();
        TGravacaoNotaSaida gravacao(*sessao, *Motor);
        int id = 0;
        ASSERT_NO_THROW(id = gravacao.Gravar(Nota()));
        sessao->Commit();
        const QList<fb::Row> custos = Consultar(
            QStringLiteral("select nprecocompra, nprecocusto, nprecocontabil from notas_items where nota_id = :id"),
            {{QStringLiteral("id"), id}});
        ASSERT_EQ(custos.size(), 1);
        EXPECT_EQ(QStringLiteral("%1/%2/%3")
                      .arg(VarToFloat(custos[0].value(0)))
                      .arg(VarToFloat(custos[0].value(1)))
                      .arg(VarToFloat(custos[0].value(2))),
                  QStringLiteral("%1/%2/%3").arg(10 * e + 1).arg(10 * e + 2).arg(10 * e + 3));
    }
}

// The return a note settles is tied to it in the note's company alone:
// another company's return keeps its note and its credit.
TEST_F(TGravacaoNotaSaidaTest, OnlyTheCompanysReturnIsTiedToTheNote) {
    const struct {
        int Devolucao;
        const char* Empresa;
        const char* Nota;  // the return's note afterwards
    } casos[] = {{41, "1", "77"}, {42, "2", "<null>"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Empresa);
        Executar(QStringLiteral("insert into devolucoes (id, acodempresa, numero, status) values (:i, :e, :i, 'A')"),
                 {{QStringLiteral("i"), c.Devolucao}, {QStringLiteral("e"), QLatin1String(c.Empresa)}});
        IConnectionSessionPtr sessao = NovaSessaoIniciada();
        TGravacaoNotaSaida(*sessao, *Motor).VincularDevolucao(77, c.Devolucao);
        sessao->Commit();
        const QVariant nota = Consultar(QStringLiteral("select nota_id from devolucoes where id = :id"),
                                        {{QStringLiteral("id"), c.Devolucao}})
                                  .value(0)
                                  .value(0);
        EXPECT_EQ(nota.isNull() ? QStringLiteral("<null>") : nota.toString(), QLatin1String(c.Nota));
    }
}

}  // namespace tst_uGravacaoNotaSaida_impl
