#include "BancoNegocio.h"

#include <dmContas.h>
#include <dmContasPagar.h>

#include <DateUtils.h>
#include <Math.h>
#include <MessageHook.h>
#include <QdTesting.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfigEmpresa.h>
#include <uAppCore.h>

#include <gtest/gtest.h>

namespace tst_dmContasPagar_impl {

class TContasPagarTest : public TBancoNegocio {
protected:
    TContasPagarTest() {
        FConfig = std::make_unique<TConfig>();
        FConfig->RecarregarParametros();
        Config = FConfig.get();
        Executar(QStringLiteral("insert into fornecedor (acodfornecedor, arazaosocial) values (42, 'PARAFUSOS SA')"));
        // The note entry's clerk: its titles credit the supplier under its option.
        NovoUsuario(7, QStringLiteral("COMPRAS"));
        Conceder(7, QStringLiteral("NOTASCOMPRA"));
        Logar(7);
    }
    ~TContasPagarTest() override { Config = nullptr; }

    static TTituloPagarNovo Titulo(Currency Valor) {
        TTituloPagarNovo t;
        t.TipoDoc = QStringLiteral("D");
        t.Documento = QStringLiteral("NF123");
        t.Desdobramento = QStringLiteral("A");
        t.FornecedorID = 42;
        t.DataEmissao = EncodeDate(2026, 12, 1);
        t.DataVencto = EncodeDate(2026, 12, 31);
        t.ValorNominal = Valor;
        t.Observacao = QStringLiteral("Duplicata referente a NF No.: 123");
        t.Prioridade = QStringLiteral("1");
        t.LancAutom = QStringLiteral("T");
        t.ContaDebID = 77;
        t.Direito = QStringLiteral("NOTASCOMPRA");
        return t;
    }
    // "nome|numero|tipo|saldo" of the supplier's accounts.
    QStringList ContasDoFornecedor() {
        QStringList l;
        for (const fb::Row& r : Consultar(QStringLiteral("select c.nome, c.numero, c.tipo, c.saldo from contas c "
                                                         "where c.fornecedor_id = 42")))
            l << QStringLiteral("%1|%2|%3|%4").arg(VarToStr(r[0]), VarToStr(r[1]), VarToStr(r[2]),
                                                    FormatFloat(QStringLiteral("0.00"), VarToFloat(r[3])));
        return l;
    }
    int Incluir(const TTituloPagarNovo& T, bool CriarConta, bool Lancar, QStringList* Avisos = nullptr) {
        IConnectionSessionPtr s = NovaSessaoIniciada();
        const int id = TContasPagar::IncluirTituloPagar(
            T, CriarConta, Lancar, s->Contexto(), [Avisos](const QString& Texto, const QString&, int) {
                if (Avisos) *Avisos << Texto;
                return IDOK;
            });
        s->Commit();
        return id;
    }

    std::unique_ptr<TConfig> FConfig;
};

// A supplier's first payable creates its account "F/0042" and credits the
// title's value; the title starts open, in the situation "E", of the current
// company, with the suffix's first three characters (a supplier's "001")
// and without the ledger account outside the ledger personalisation.
TEST_F(TContasPagarTest, TheFirstPayableOfASupplierCreatesItsAccountWithTheValue) {
    TTituloPagarNovo t = Titulo(Currency(150.25));
    t.Desdobramento = QStringLiteral("0012");
    const int id = Incluir(t, true, true);
    EXPECT_EQ(ContasDoFornecedor(), QStringList{QStringLiteral("F/0042|42|C|150,25")});
    const auto r = Consultar(QStringLiteral("select status, situacao, acodempresa, desdobramento, prioridade, "
                                            "lanc_autom, conta_deb_id, conta_id, observacao from contaspagar "
                                            "where id = :id"),
                             {{QStringLiteral("id"), id}});
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(VarToStr(r[0][0]), QStringLiteral("A"));
    EXPECT_EQ(VarToStr(r[0][1]), QStringLiteral("E"));
    EXPECT_EQ(VarToStr(r[0][2]).trimmed(), QStringLiteral("1"));
    EXPECT_EQ(VarToStr(r[0][3]), QStringLiteral("001"));
    EXPECT_EQ(VarToStr(r[0][4]), QStringLiteral("1"));
    EXPECT_EQ(VarToStr(r[0][5]), QStringLiteral("T"));
    EXPECT_TRUE(r[0][6].isNull());
    EXPECT_TRUE(r[0][7].isNull());  // the caller's account, not the supplier's
    EXPECT_EQ(VarToStr(r[0][8]), QStringLiteral("Duplicata referente a NF No.: 123"));
    const auto h = Consultar(QStringLiteral("select descricao from historicocontas h join contas c on "
                                            "(h.conta_id = c.id) where c.fornecedor_id = 42"));
    ASSERT_EQ(h.size(), 1);
    EXPECT_EQ(VarToStr(h[0][0]), QString::fromUtf8("CP DOC Nº NF123"));

    // A second title credits the same account.
    Incluir(Titulo(Currency(49.75)), true, true);
    EXPECT_EQ(ContasDoFornecedor(), QStringList{QStringLiteral("F/0042|42|C|200,00")});
}

TEST_F(TContasPagarTest, WhatMovesTheSupplierAccount) {
    struct {
        const char* Caso;
        double Valor;
        bool CriarConta, Lancar;
        QStringList Contas;
        int Avisos;
    } casos[] = {
        {"zero moves nothing", 0, true, true, {QStringLiteral("F/0042|42|C|0,00")}, 0},
        {"no account, none created: warned, stored", 10, false, true, {}, 1},
        {"not to be posted", 10, true, false, {QStringLiteral("F/0042|42|C|0,00")}, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Executar(QStringLiteral("delete from historicocontas"));
        Executar(QStringLiteral("delete from contas where fornecedor_id = 42"));
        Executar(QStringLiteral("delete from contaspagar"));
        QStringList avisos;
        Incluir(Titulo(Currency(c.Valor)), c.CriarConta, c.Lancar, &avisos);
        EXPECT_EQ(ContasDoFornecedor(), c.Contas);
        EXPECT_EQ(avisos.size(), c.Avisos);
        if (c.Avisos) { EXPECT_EQ(avisos[0], QStringLiteral("Não foi localizada a conta do Fornecedor: 00042")); }
        EXPECT_EQ(Consultar(QStringLiteral("select count(*) from contaspagar"))[0][0].toInt(), 1);
    }
}

// Under the ledger personalisation the debited ledger account is kept.
TEST_F(TContasPagarTest, TheLedgerAccountIsKeptOnlyUnderTheLedgerPersonalisation) {
    Executar(QStringLiteral("update tabparam set cod_cliente = 4 where acodempresa = '1'"));
    FConfig->RecarregarParametros();
    const int id = Incluir(Titulo(Currency(1)), true, true);
    EXPECT_EQ(Consultar(QStringLiteral("select conta_deb_id from contaspagar where id = :id"),
                        {{QStringLiteral("id"), id}})[0][0]
                  .toInt(),
              77);
}

// The note's instalments and the account move with the caller's transaction.
TEST_F(TContasPagarTest, ARolledBackCallerLeavesNeitherTitleNorAccount) {
    IConnectionSessionPtr s = NovaSessaoIniciada();
    TContasPagar::IncluirTituloPagar(Titulo(Currency(10)), true, true, s->Contexto());
    s->Rollback();
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from contaspagar"))[0][0].toInt(), 0);
    EXPECT_TRUE(ContasDoFornecedor().isEmpty());
}

// A title without a priority would be stored under a code no screen shows.
TEST_F(TContasPagarTest, AMissingPriorityIsRefusedBeforeAnythingIsWritten) {
    TTituloPagarNovo t = Titulo(Currency(10));
    t.Prioridade = QVariant();
    IConnectionSessionPtr s = NovaSessaoIniciada();
    EXPECT_THROW(TContasPagar::IncluirTituloPagar(t, true, true, s->Contexto()), uAppCore::EValidationError);
    s->Commit();
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from contaspagar"))[0][0].toInt(), 0);
    EXPECT_TRUE(ContasDoFornecedor().isEmpty());
}

// Look-ups keep to the current company; CheckExist and the history do not.
TEST_F(TContasPagarTest, LookUpsKeepToTheCurrentCompanyButTheHistoryDoesNot) {
    const int nosso = Incluir(Titulo(Currency(10)), true, true);
    const int outro = Incluir(Titulo(Currency(20)), true, true);
    Executar(QStringLiteral("update contaspagar set acodempresa = '2' where id = :id"), {{QStringLiteral("id"), outro}});
    TContasPagar titulos;
    EXPECT_TRUE(titulos.FindByKey(nosso));
    EXPECT_FALSE(titulos.FindByKey(outro));
    EXPECT_FALSE(titulos.FindByKey(QVariant()));
    EXPECT_TRUE(titulos.IsEmpty());
    EXPECT_TRUE(titulos.CheckExist(outro));
    ASSERT_TRUE(titulos.FindAll(QStringLiteral("ID"), 0));
    EXPECT_EQ(titulos.RecordCount(), 1);
    IConsultaPtr h = TContasPagar::ConsultarHistorico(42, QStringLiteral("NF123"), QStringLiteral("A"));
    QList<Currency> valores;
    for (h->First(); !h->Eof(); h->Next()) {
        EXPECT_EQ(h->FieldByName(QStringLiteral("nome")).AsString(), QStringLiteral("PARAFUSOS SA"));
        valores << h->FieldByName(QStringLiteral("valor_nominal")).AsCurrency();
    }
    EXPECT_EQ(valores, (QList<Currency>{Currency(20), Currency(10)}));
}

// A typed title may not repeat another open one of the supplier; the
// system's own titles may, and a cancelled one frees its number.
TEST_F(TContasPagarTest, ATypedDocumentOfTheSupplierIsNotRepeated) {
    TTituloPagarNovo t = Titulo(Currency(10));
    t.LancAutom = QStringLiteral("F");
    const int primeiro = Incluir(t, true, true);
    try {
        Incluir(t, true, true);
        ADD_FAILURE() << "the repeated document was stored";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("ECR_DOC_REPET"))) << e.what();
    }
    Executar(QStringLiteral("update contaspagar set status = 'C' where id = :id"), {{QStringLiteral("id"), primeiro}});
    EXPECT_NO_THROW(Incluir(t, true, true));
    t.LancAutom = QStringLiteral("T");
    EXPECT_NO_THROW(Incluir(t, true, true));
}

}  // namespace tst_dmContasPagar_impl
