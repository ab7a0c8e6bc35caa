#include "BancoPagar.h"

#include <DateUtils.h>
#include <QdFotos.h>
#include <SysUtils.h>
#include <Variants.h>
#include <fmDlgPropPagamento.h>
#include <uAppCore.h>
#include <ztButton.h>

#include <gtest/gtest.h>

namespace tst_fmDlgPropPagamento_impl {

// A payable of supplier 42 (account 542) as the console finds it.
struct TTituloAberto {
    int Id = 2001;
    const char* Documento = "DP-77";
    const char* Desdobramento = "A";
    Currency Valor = Currency(100);
    TDateTime Vencto = EncodeDate(2026, 10, 20);
};

// What a settlement types in the dialog; a zero paid value keeps the proposed one.
struct TBaixa {
    Currency Juros, Multa, Desconto, Abatimento, Pago;
};

class TfrmDlgPropPagamentoTest : public TBancoPagar {
protected:
    // The correction asks the console's right to alter payables.
    TfrmDlgPropPagamentoTest() {
        Conceder(8, QStringLiteral("ALTERAR_CP"));
        Logar(8);
    }
    // The title, and the supplier's account credited with it as the entry left it.
    void Titulo(const TTituloAberto& T = {}) {
        Executar(
            QStringLiteral("insert into contaspagar (id, documento, desdobramento, tipo_doc, fornecedor_id, "
                           "data_emissao, data_vencto, data_vencto_real, status, situacao, valor_nominal, "
                           "valor_original, valor_pago, juros, multa, desconto, vr_abatimento, acodempresa, "
                           "lenviarconta, categoria_id, conta_id, prioridade, lanc_autom) values (:id, :doc, "
                           ":desd, 'D', 42, '2026-10-01', :v, :v, 'A', 'E', :n, :n, 0, 0, 0, 0, 0, '1', 'T', 3, "
                           "542, '1', 'F')"),
            {{QStringLiteral("id"), T.Id},
             {QStringLiteral("doc"), QString::fromLatin1(T.Documento)},
             {QStringLiteral("desd"), T.Desdobramento ? QVariant(QString::fromLatin1(T.Desdobramento)) : QVariant()},
             {QStringLiteral("v"), FormatDateTime(QStringLiteral("yyyy-mm-dd"), T.Vencto)},
             {QStringLiteral("n"), T.Valor.ToDouble()}});
        if (Consultar(QStringLiteral("select 1 from contas where id = 542")).isEmpty())
            ContaDoFornecedor(42, Currency());
        Executar(QStringLiteral("update contas set saldo = saldo + :n where id = 542"),
                 {{QStringLiteral("n"), T.Valor.ToDouble()}});
    }
    // Opens the dialog on title Id, runs Passos on it while it is shown, and closes it.
    void NoDialogo(int Id, const std::function<void(TfrmDlgPropPagamento&)>& Passos) {
        QdTeste::TModalRoteirizado modal;
        modal.Esperar([&](TForm& f) {
            Passos(dynamic_cast<TfrmDlgPropPagamento&>(f));
            return int(mrCancel);
        });
        TFormPtr<TfrmDlgPropPagamento> dialogo(TForm::Create<TfrmDlgPropPagamento>());
        dialogo->DefinirTitulo(Id, QStringLiteral("P"));
        dialogo->ExibirTitulo(Id);
    }
    static void Campo(TfrmDlgPropPagamento& D, const char* Nome, Currency Valor) {
        D.Dados().FieldByName(QLatin1String(Nome)).SetAsCurrency(Valor);
    }
    // OK as the operator presses it: a refusal's silent abort ends there.
    static void Ok(TfrmDlgPropPagamento& D) { D.findChild<TztButton*>(QStringLiteral("btnOk"))->click(); }
    // Settles title Id from account 900 with what B types; "Yes" to a partial payment.
    void Baixar(int Id, const TBaixa& B) {
        NoDialogo(Id, [&](TfrmDlgPropPagamento& d) {
            d.actBaixarExecute();
            Campo(d, "JUROS", B.Juros);
            Campo(d, "MULTA", B.Multa);
            Campo(d, "DESCONTO", B.Desconto);
            Campo(d, "VR_ABATIMENTO", B.Abatimento);
            if (B.Pago != Currency()) {
                Caixas.Responder(IDYES);
                Campo(d, "VALOR_PAGO", B.Pago);
            }
            d.MostrarConta(ContaPagadora);
            Ok(d);
        });
    }
    void Estornar(int Id) {
        NoDialogo(Id, [&](TfrmDlgPropPagamento& d) {
            Caixas.Responder(IDYES);
            d.actExtornarExecute();
            Ok(d);
        });
    }
    QString Status(int Id) {
        return VarToStr(
            Consultar(QStringLiteral("select status from contaspagar where id = :id"), {{QStringLiteral("id"), Id}})
                .value(0)
                .value(0));
    }
};

}  // namespace tst_fmDlgPropPagamento_impl

using namespace tst_fmDlgPropPagamento_impl;

// 100,00 with interest 2, fine 1, discount 0,50 and abatement 0,50: the
// supplier's account loses the settled part of the debt and the paying
// account pays it with the interest and fine, less discount and abatement;
// paid in part, the rest becomes a new title of the same supplier.
TEST_F(TfrmDlgPropPagamentoTest, ASettlementMovesBothAccountsAndLeavesTheRemainder) {
    const TBaixa encargos{Currency(2), Currency(1), Currency(0.5), Currency(0.5), Currency()};
    const struct {
        const char* Caso;
        Currency Pago;
        QStringList Fornecedor, Pagadora;
        const char* Restante;
    } casos[] = {
        {"inteiro",
         Currency(),
         {"D|-100,00|PG DOC DP-77"},
         {"D|-100,00|PG DOC DP-77", "D|-3,00|JRS/MLT DOC NºDP-77", "R|0,50|DESC DOC NºDP-77",
          "R|0,50|ABAT DOC NºDP-77"},
         ""},
        {"parcial",
         Currency(60),
         {"D|-58,00|PG PCL DOC DP-77"},
         {"D|-58,00|PG PCL DOC DP-77", "D|-3,00|JRS/MLT DOC NºDP-77", "R|0,50|DESC DOC NºDP-77",
          "R|0,50|ABAT DOC NºDP-77"},
         "A|A|42.00|2001|T|900|E"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Executar(QStringLiteral("delete from historicocontas"));
        Executar(QStringLiteral("delete from contaspagar"));
        Executar(QStringLiteral("update contas set saldo = iif(id = 900, 1000, 0)"));
        Titulo();
        TBaixa b = encargos;
        b.Pago = c.Pago;
        Baixar(2001, b);
        EXPECT_TRUE(Caixas.Caixas().isEmpty() || Caixas.Ultima().Texto == QStringLiteral("Pagamento Parcial?"))
            << qPrintable(Caixas.Ultima().Texto);
        EXPECT_EQ(Status(2001), QStringLiteral("B"));
        EXPECT_EQ(Historico(542), c.Fornecedor);
        EXPECT_EQ(Historico(900), c.Pagadora);
        const Currency pago = c.Pago == Currency() ? Currency(102) : c.Pago;
        EXPECT_EQ(Saldo(900), Currency(1000) - pago);
        QString restante;
        for (const auto& l : Consultar(QStringLiteral(
                 "select status, desdobramento, cast(valor_nominal as varchar(20)), parent_id, lanc_autom, conta_id, "
                 "situacao from contaspagar where id <> 2001")))
            restante = QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                           .arg(VarToStr(l[0]), VarToStr(l[1]), VarToStr(l[2]), VarToStr(l[3]), VarToStr(l[4]),
                                VarToStr(l[5]), VarToStr(l[6]));
        EXPECT_EQ(restante, QString::fromLatin1(c.Restante));
    }
}

// The remainder is due on the settled title's date while that is ahead,
// today once it has passed.
TEST_F(TfrmDlgPropPagamentoTest, TheRemainderIsDueTodayOrOnTheTitlesOwnDate) {
    const TDateTime hoje = Date();
    const struct {
        int Id;
        TDateTime Vencto, Esperado;
    } casos[] = {
        {2001, TDateTime(hoje.Value() - 10), hoje},
        {2002, IncMonth(hoje, 1), IncMonth(hoje, 1)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Id);
        Titulo({.Id = c.Id, .Documento = c.Id == 2001 ? "VENCIDO" : "A-VENCER", .Vencto = c.Vencto});
        Baixar(c.Id, {.Pago = Currency(30)});
        const auto linha = Consultar(QStringLiteral("select data_vencto, data_vencto_real, cast(valor_nominal as "
                                                    "varchar(20)) from contaspagar where parent_id = :id"),
                                     {{QStringLiteral("id"), c.Id}});
        ASSERT_EQ(linha.size(), 1);
        EXPECT_EQ(DateOf(VarToDateTime(linha[0][0])).Value(), c.Esperado.Value());
        EXPECT_EQ(DateOf(VarToDateTime(linha[0][1])).Value(), c.Esperado.Value());
        EXPECT_EQ(VarToStr(linha[0][2]), QStringLiteral("70.00"));
    }
}

// The reversal gives back exactly what was taken: after settle and reverse,
// or cancel and reverse, both balances are what they were. A settlement
// that left a remainder is refused until the remainder is gone.
TEST_F(TfrmDlgPropPagamentoTest, AReversalLeavesBothBalancesAsTheyWere) {
    Titulo();
    Baixar(2001, {Currency(2), Currency(1), Currency(0.5), Currency(0.5), Currency(60)});
    ASSERT_EQ(Saldo(542), Currency(42));
    Estornar(2001);
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Não é possível estornar um título que tenha sido baixado "
                                                       "parcialmente. Exclua o título gerado e tente novamente"));
    EXPECT_EQ(Status(2001), QStringLiteral("B"));
    EXPECT_EQ(Saldo(542), Currency(42));

    Executar(QStringLiteral("delete from contaspagar where parent_id = 2001"));
    Executar(QStringLiteral("update contas set saldo = saldo - 42 where id = 542"));
    Estornar(2001);
    EXPECT_EQ(Status(2001), QStringLiteral("A"));
    EXPECT_EQ(Saldo(542), Currency(58));  // the settled part comes back, not the 60 paid
    EXPECT_EQ(Saldo(900), Currency(1000));
    const auto zerados = Consultar(QStringLiteral("select juros + multa + desconto from contaspagar where id = 2001"));
    EXPECT_EQ(VarToCurr(zerados[0][0]), Currency());

    Titulo({.Id = 2002, .Documento = "DP-78"});
    const Currency antes = Saldo(542);
    NoDialogo(2002, [&](TfrmDlgPropPagamento& d) {
        d.actCancelarExecute();
        Ok(d);
    });
    ASSERT_EQ(Status(2002), QStringLiteral("C"));
    EXPECT_EQ(Saldo(542), antes - Currency(100));
    Estornar(2002);
    EXPECT_EQ(Status(2002), QStringLiteral("A"));
    EXPECT_EQ(Saldo(542), antes);
}

// A full settlement and its reversal: both accounts end where they began.
TEST_F(TfrmDlgPropPagamentoTest, SettleThenReverseRestoresBothBalances) {
    Titulo();
    Baixar(2001, {Currency(2), Currency(1), Currency(0.5), Currency(0.5), Currency()});
    ASSERT_EQ(Saldo(542), Currency());
    ASSERT_EQ(Saldo(900), Currency(898));
    Estornar(2001);
    EXPECT_EQ(Saldo(542), Currency(100));
    EXPECT_EQ(Saldo(900), Currency(1000));
}

// A corrected face value moves the supplier's account by the difference;
// what stays within the tolerance moves nothing and writes no change line.
TEST_F(TfrmDlgPropPagamentoTest, ACorrectionMovesTheSupplierByTheDifference) {
    const struct {
        Currency Novo;
        QStringList Historico;
        const char* Auditoria;
    } casos[] = {
        {Currency(80),
         {QString::fromUtf8("D|-20,00|CORR VALOR DOC NºDP-77")},
         "04|Título CP Alterado (Vr. Nominal) No. Doc: DP-77/A  Fornecedor: 000042-METALURGICA SOUZA LTDA Valor: R$    "
         "80,00  -  de (100,00) para (80,00)"},
        {Currency(120),
         {QString::fromUtf8("R|20,00|CORR VALOR DOC NºDP-77")},
         "04|Título CP Alterado (Vr. Nominal) No. Doc: DP-77/A  Fornecedor: 000042-METALURGICA SOUZA LTDA Valor: R$   "
         "120,00  -  de (100,00) para (120,00)"},
        {Currency::FromUnits(1000001), {}, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Novo.ToDouble());
        Executar(QStringLiteral("delete from historicocontas"));
        Executar(QStringLiteral("delete from log_sys"));
        Executar(QStringLiteral("delete from contaspagar"));
        Titulo();
        NoDialogo(2001, [&](TfrmDlgPropPagamento& d) {
            d.Dados().Edit();
            Campo(d, "VALOR_NOMINAL", c.Novo);
            Ok(d);
        });
        EXPECT_EQ(Historico(542), c.Historico);
        EXPECT_EQ(Auditoria(), c.Auditoria ? QStringList{QString::fromUtf8(c.Auditoria)} : QStringList());
    }
}

// The refusals of the payables: without the right a settle does not start;
// a title in a payables invoice cannot be cancelled; an expense's title
// cannot be corrected; a correction cannot change the supplier.
TEST_F(TfrmDlgPropPagamentoTest, RefusalsLeaveTheTitleAsItWas) {
    Titulo();
    Executar(
        QStringLiteral("insert into faturas (id, documento, cliente_id, tipofatura, acodempresa) values (7, "
                       "'000007', 42, 'P', '1')"));
    Executar(
        QStringLiteral("insert into faturas_items (fatura_id, cr_id, tipo, tipofatura) values (7, 2001, 'C', 'P')"));
    NoDialogo(2001, [&](TfrmDlgPropPagamento& d) {
        d.actCancelarExecute();
        EXPECT_TRUE(Caixas.Ultima().Texto.endsWith(QString::fromUtf8("excluir o título da fatura Nº 7.")))
            << qPrintable(Caixas.Ultima().Texto);
        EXPECT_EQ(d.Dados().State(), dsBrowse);

        d.Dados().Edit();
        d.Dados().FieldByName(QStringLiteral("FORNECEDOR_ID")).SetAsInteger(7);
        Ok(d);
        EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Não é possível alterar a titularidade do título"));
        d.findChild<TztButton*>(QStringLiteral("btnCancela"))->click();
    });
    Executar(QStringLiteral("update contaspagar set despesa_id = 5 where id = 2001"));
    NoDialogo(2001, [&](TfrmDlgPropPagamento& d) {
        d.Dados().Edit();
        Campo(d, "VALOR_NOMINAL", Currency(90));
        Ok(d);
        EXPECT_EQ(Caixas.Ultima().Texto,
                  QString::fromUtf8("Não é possível alterar um título que foi gerado através de uma despesa"));
        d.findChild<TztButton*>(QStringLiteral("btnCancela"))->click();
    });
    Executar(QStringLiteral("delete from tabperm where acodprograma = 'BAIXAPAGAMENTOS'"));
    Logar(8);
    NoDialogo(2001, [&](TfrmDlgPropPagamento& d) {
        EXPECT_THROW(d.actBaixarExecute(), Exception);
        EXPECT_EQ(d.Dados().State(), dsBrowse);
    });
    EXPECT_EQ(Status(2001), QStringLiteral("A"));
    EXPECT_EQ(Saldo(542), Currency(100));
    EXPECT_TRUE(Historico(542).isEmpty());
}

// The settlement's audit line names the title without a suffix as "/A";
// the picture shows the dialog while settling.
TEST_F(TfrmDlgPropPagamentoTest, TheSettlementIsAudited) {
    Titulo({.Desdobramento = nullptr});
    NoDialogo(2001, [&](TfrmDlgPropPagamento& d) {
        d.actBaixarExecute();
        d.MostrarConta(ContaPagadora);
        FotografarWidget(d, QStringLiteral("propriedades_pagamento_baixa"));
        Ok(d);
    });
    EXPECT_EQ(Auditoria().value(0),
              QString::fromUtf8("07|Título CP Baixado: N° Doc: DP-77/A Cod. Forn.: 42 Valor:   100,00"));
}

// Cancelling and reversing a cancellation need the payables entry's alter
// right, deleting its delete right, reversing a settlement the settlement
// right: each refused when the action starts, naming the option, and again
// at OK when the right went meanwhile; the title stays as it was.
TEST_F(TfrmDlgPropPagamentoTest, EachOperationNeedsItsRightAtStartAndAtOk) {
    const auto negado = [](const char* Opcao) {
        return QString::fromUtf8("Acesso negado. Por favor, solicite acesso à opção \"%1\" ao Administrador do sistema")
            .arg(QLatin1String(Opcao));
    };
    const struct {
        const char* Status;  // the title's before the action
        const char* Chave;
        const char* Sem;     // the flags that lack the right
        int Operacao;
    } casos[] = {
        {"A", "CADPAGAMENTOS", "TTFTTT", opCancelar},
        {"C", "CADPAGAMENTOS", "TTFTTT", opEstornar},
        {"B", "BAIXAPAGAMENTOS", "FTTTTT", opEstornar},
        {"C", "CADPAGAMENTOS", "TTTFTT", opExcluir},
    };
    Titulo();
    const auto acao = [](TfrmDlgPropPagamento& D, int Operacao) {
        if (Operacao == opCancelar) D.actCancelarExecute();
        else if (Operacao == opEstornar) D.actExtornarExecute();
        else D.actExcluirExecute();
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Status) + c.Chave + std::to_string(c.Operacao));
        Executar(QStringLiteral("update contaspagar set status = :s where id = 2001"),
                 {{QStringLiteral("s"), QString::fromLatin1(c.Status)}});
        GravarDireitos(8, c.Sem, QString::fromLatin1(c.Chave));
        Logar(8);
        NoDialogo(2001, [&](TfrmDlgPropPagamento& d) {
            try {
                acao(d, c.Operacao);
                ADD_FAILURE() << "the action began without the right";
            } catch (const ESecurityError& e) {
                EXPECT_EQ(e.Message(), negado(c.Chave));
            }
            EXPECT_EQ(d.Dados().State(), dsBrowse);
        });
        EXPECT_EQ(Status(2001), QString::fromLatin1(c.Status));
        if (c.Operacao == opExcluir) continue;  // deleting writes at once, after its question
        GravarDireitos(8, "TTTTTT", QString::fromLatin1(c.Chave));
        Logar(8);
        NoDialogo(2001, [&](TfrmDlgPropPagamento& d) {
            if (c.Operacao == opEstornar) Caixas.Responder(IDYES);
            acao(d, c.Operacao);
            GravarDireitos(8, c.Sem, QString::fromLatin1(c.Chave));
            Logar(8);
            Ok(d);
            EXPECT_EQ(Caixas.Ultima().Texto, negado(c.Chave));
        });
        EXPECT_EQ(Status(2001), QString::fromLatin1(c.Status));
        GravarDireitos(8, "TTTTTT", QString::fromLatin1(c.Chave));
    }
    EXPECT_EQ(Saldo(542), Currency(100));
}
