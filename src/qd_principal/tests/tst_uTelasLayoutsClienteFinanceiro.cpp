// Customer 4's statements opened from their hub actions on the demo
// database: each prints what a plain query of the ledger gives, the cash
// book lists a launch between two of its accounts once, bad input is
// refused in Portuguese with the dialog left open.
#include "RelatoriosDemo.h"

#include <CustomEdit.h>
#include <StdCtrls.h>
#include <fmDlgParamRelLayoutsCliente.h>

namespace tst_uTelasLayoutsClienteFinanceiro_impl {

// The means-of-payment accounts of the demo: cash, cheques at sight, the
// three cards, post-dated cheques, bank slips and deposits.
const QString Meios = QStringLiteral("(4, 31601, 31604, 31605, 31606, 31607, 31608, 31609)");
const QString Lancamentos = QStringLiteral(
    "select cast(sum(l.valor) as double precision) from contas_contabeis_lanc l join contas_contabeis_trans t on "
    "(t.row_id = l.transacao_id) where l.codempresa = 1 and t.dt_ocorrencia between :i and :f and ");

class TLayoutsClienteHubTest : public TRelatoriosDemoTest {
protected:
    TLayoutsClienteHubTest() { Cliente(4); }
    void Cliente(int Codigo) {
        TContextoAcesso ctx;
        ctx.Permissoes = &UsuarioLogado->Permissoes();
        ctx.CodUsuario = 0;
        ctx.CodCliente = Codigo;
        MainFormController->AplicarPermissoes(ctx);
        for (const char* a : {"actAbrirRelDRE", "actAbrirRelFluxoCaixa", "actAbrirRelLivroCaixa",
                              "actAbrirRelFaturamentoAnalitico"}) {
            TAction* acao = MainFormController->Acao(QString::fromLatin1(a));
            acao->SetVisible(true);
            acao->SetEnabled(true);
        }
    }
    QdTeste::TCaixasRoteirizadas Caixas;
};

}  // namespace tst_uTelasLayoutsClienteFinanceiro_impl

using namespace tst_uTelasLayoutsClienteFinanceiro_impl;

TEST_F(TLayoutsClienteHubTest, StatementsPrintThePlainQueryFigures) {
    const auto copia = [](TForm& f) { dynamic_cast<TfrmDlgParamRelDRETremol&>(f).spdCopiaPeriodo->click(); };
    const TCasoHub casos[] = {
        {"actAbrirRelDRE",
         "dre_cliente",
         copia,
         false,
         {{QStringLiteral("TOTAL FATURADO COM VENDAS\\s+%1"),
           Lancamentos + QStringLiteral("coalesce(l.status, 'N') = 'N' and l.conta_deb_id in ") + Meios},
          {QStringLiteral("Despesas Fixas\\s+%1"),
           QStringLiteral("select (select saldo from sp_get_saldo_conta(1, 31622, cast(:f as date))) - (select saldo "
                          "from sp_get_saldo_conta(1, 31622, dateadd(-1 day to cast(:i as date)))) from rdb$database")},
          {QStringLiteral("Aplicação Financeira - Resgate\\s+%1"), Lancamentos + QStringLiteral("l.conta_deb_id = 31640")}},
         "RESULTADO DA VENDA/LUCRATIVIDADE"},
        {"actAbrirRelFluxoCaixa",
         "fluxo_cliente",
         nullptr,
         false,
         // The MASTERCARD administrator's name carries a blank: no brand here.
         {{QStringLiteral("ENTRADAS TOTAIS\\s+%1"),
           Lancamentos + QStringLiteral("coalesce(l.status, 'N') <> 'C' and l.conta_cred_id in "
                                        "(4, 31601, 31604, 31605, 31607, 31608, 31609)")}},
         "SALDO DE CAIXA"},
        {"actAbrirRelLivroCaixa",
         "livro_caixa_cliente",
         nullptr,
         false,
         {{QStringLiteral("Total:\\s+%1"),
           Lancamentos + QStringLiteral("coalesce(l.lancado_por_baixa_titulo, 'F') = 'F' and coalesce(l.status, 'N') "
                                        "in ('N', 'M') and l.conta_deb_id in (4, 31601, 31607)")}},
         "TROCADOS NO CAIXA"},
        {"actAbrirRelFaturamentoAnalitico",
         "faturamento",
         nullptr,
         false,
         {{QStringLiteral("Total:\\s+%1"),
           QStringLiteral("select (") + Lancamentos +
               QStringLiteral("coalesce(l.status, 'N') = 'N' and l.conta_cred_id <> 31609 and l.conta_deb_id in ") +
               Meios + QStringLiteral(") + (") + Lancamentos +
               QStringLiteral("coalesce(l.status, 'N') = 'N' and l.conta_cred_id <> 31609 and l.conta_cred_id in ") +
               Meios + QStringLiteral(") from rdb$database")}},
         "FATURAMENTO"},
    };
    for (const TCasoHub& c : casos) {
        Conferir(c);
        for (const auto& caixa : Caixas.Caixas()) ADD_FAILURE() << caixa.Texto.toStdString();
    }
}

// The launch between the cash and the cheques at sight is listed once a
// month, not once for each account.
TEST_F(TLayoutsClienteHubTest, CashBookListsEachTransferOnce) {
    Rodar("actAbrirRelLivroCaixa", QStringLiteral("livro_caixa_transferencias"), nullptr, false);
    ASSERT_EQ(Textos.size(), 1);
    const QString n = Valor(QStringLiteral("select count(*) from contas_contabeis_trans t where t.empresa_id = 1 and "
                                           "t.descricao = 'CHEQUES À VISTA TROCADOS NO CAIXA' and t.dt_ocorrencia "
                                           "between :i and :f"));
    EXPECT_EQ(QStringLiteral("%1,00").arg(Textos[0].count(QStringLiteral("CHEQUES À VISTA TROCADOS NO CAIXA"))), n);
    EXPECT_NE(n, QStringLiteral("0,00"));
}

// Every other customer gets the standard statement from the same action.
TEST_F(TLayoutsClienteHubTest, OtherCustomersGetTheStandardStatement) {
    Cliente(0);
    Rodar("actAbrirRelDRE", QStringLiteral("dre_padrao"), nullptr, false);
    ASSERT_EQ(Textos.size(), 1);
    EXPECT_TRUE(Textos[0].contains(QStringLiteral("RESULTADO L")));
    EXPECT_FALSE(Textos[0].contains(QStringLiteral("TOTAL FATURADO COM VENDAS")));
    // Both statements read the ledger, and say so.
    EXPECT_TRUE(Textos[0].contains(QString::fromUtf8("Valores lançados na contabilidade no período, pela data do "
                                                     "lançamento")))
        << Textos[0].toStdString();
}

TEST_F(TLayoutsClienteHubTest, BadInputIsRefusedInPortuguese) {
    const struct {
        const char* Acao;
        const char* Frame;
        const char* Inicio;
        const char* Fim;
        const char* Mensagem;
    } casos[] = {
        {"actAbrirRelDRE", "fmePeriodo1", "01/03/2026", "28/02/2026", "Período inválido"},
        {"actAbrirRelDRE", "fmePeriodo2", "01/03/2026", "28/02/2026", "Período inválido"},
        {"actAbrirRelDRE", "fmePeriodo3", "31/02/2026", "28/03/2026", "Data inválida"},
        {"actAbrirRelFluxoCaixa", "fmePeriodo1", "31/02/2026", "31/03/2026", "Data inválida"},
        {"actAbrirRelLivroCaixa", "fmePeriodo1", "01/03/2020", "31/03/2020", "Não há lançamentos nesse período"},
        {"actAbrirRelFaturamentoAnalitico", "fmePeriodo1", "01/03/2020", "31/03/2020",
         "Não há lançamentos nesse período"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Acao) + " " + c.Frame);
        Caixas.Limpar();
        Textos.clear();
        FModal.Esperar([&](TForm& f) {
            auto* frame = f.findChild<TfmePeriodo*>(QString::fromLatin1(c.Frame));
            EXPECT_NE(frame, nullptr);
            if (!frame) return int(mrCancel);
            auto* ini = frame->findChild<TztEdit*>(QStringLiteral("edtDataIni"));
            frame->findChild<TztEdit*>(QStringLiteral("edtDataFin"))->setText(QString::fromLatin1(c.Fim));
            ini->setText(QString::fromLatin1(c.Inicio));
            f.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(ini->text(), QString::fromLatin1(c.Inicio));
            return int(mrCancel);
        });
        ASSERT_TRUE(MainFormController->Acao(QString::fromLatin1(c.Acao))->Execute());
        EXPECT_TRUE(Textos.isEmpty());
        ASSERT_EQ(Caixas.Caixas().size(), 1);
        EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8(c.Mensagem));
    }
}
