// The statements on the statement frame opened from their hub actions on the
// demo database: each prints what a plain query of the ledger gives; the
// frame's period refusals and its shading; the ledger extract's account.
#include "RelatoriosDemo.h"

#include <CustomEdit.h>
#include <fmDlgParamRelDemonstrativos.h>

#include <QCheckBox>

namespace tst_uTelasDemonstrativosFinanceiros_impl {

class TDemonstrativosHubTest : public TRelatoriosDemoTest {
protected:
    TDemonstrativosHubTest() {
        // The standard layouts: the demo's personalisation prints its own
        // cash book and DRE, whose figures the layouts' own test checks.
        Config->SetCodCliente(0);
        MainFormController->AplicarPermissoes(*UsuarioLogado);
        // Hidden or blocked by the menus' design; the tests open them all.
        for (const char* a : {"actAbrirRelDRE", "actAbrirRelIndicadoresFinanceiros", "actAbrirRelBalancete",
                              "actAbrirRelRazao", "actAbrirRelDiario", "actAbrirRelConfLancFinanceiros",
                              "actAbrirRelConciliacaoBancaria"}) {
            TAction* acao = MainFormController->Acao(QString::fromLatin1(a));
            acao->SetVisible(true);
            acao->SetEnabled(true);
        }
    }
    QdTeste::TCaixasRoteirizadas Caixas;
};

// The movement of an account (and those below it) of company 1 over the
// period, in its nature.
QString Movimento(int Conta) {
    return QStringLiteral(
               "select (select saldo from sp_get_saldo_conta(1, %1, cast(:f as date))) - "
               "(select saldo from sp_get_saldo_conta(1, %1, dateadd(-1 day to cast(:i as date)))) from rdb$database")
        .arg(Conta);
}

}  // namespace tst_uTelasDemonstrativosFinanceiros_impl

using namespace tst_uTelasDemonstrativosFinanceiros_impl;

TEST_F(TDemonstrativosHubTest, StatementsPrintThePlainQueryFigures) {
    const auto razao = [](TForm& f) { dynamic_cast<TfrmDlgParamRelRazao&>(f).edtCodigoCtb()->SetText(QStringLiteral("4.1")); };
    const TCasoHub casos[] = {
        {"actAbrirRelDRE",
         "dre",
         nullptr,
         false,
         {{QStringLiteral("Receita de Venda de Mercadorias\\s+%1"), Movimento(25)},
          {QStringLiteral("Custo das Mercadorias Vendidas\\s+%1"), Movimento(23)},
          {QStringLiteral("Despesas com vendas\\s+%1"), Movimento(31115)}},
         "RESULTADO L"},
        {"actAbrirRelIndicadoresFinanceiros", "indicadores", nullptr, false, {}, "Indicadores de Rotatividade"},
        {"actAbrirRelBalancete",
         "balancete",
         nullptr,
         false,
         {{QStringLiteral("3 DESPESAS(\\s+[-\\d.,]+){3}\\s+%1"),
           QStringLiteral("select saldo from sp_get_saldo_conta(1, 18, cast(:f as date)) ")},
          {QStringLiteral("1.1.02 +CLIENTES\\s+[-\\d.,]+\\s+%1"),
           QStringLiteral("select cast(sum(valor) as double precision) from contas_contabeis_lanc where codempresa = 1 and conta_deb_id in "
                          "(6, 31101) and data between :i and :f")}},
         "BALANCETE FINANCEIRO"},
        {"actAbrirRelRazao",
         "razao",
         razao,
         false,
         {{QStringLiteral("Totais:\\s+0,00\\s+%1"),
           QStringLiteral("select cast(sum(l.valor) as double precision) from contas_contabeis_lanc l join contas_contabeis_trans t on "
                          "(t.row_id = l.transacao_id) where l.codempresa = 1 and l.conta_cred_id = 25 and "
                          "t.dt_ocorrencia between :i and :f")}},
         "LIVRO RAZ"},
        {"actAbrirRelDiario",
         "diario",
         nullptr,
         false,
         {{QStringLiteral("ALUGUEL DE NOVEMBRO[^\\n]*%1"),
           QStringLiteral("select cast(valor as double precision) from contas_contabeis_lanc where row_id = 5")}},
         "FINANCEIRA DI"},
        {"actAbrirRelConfLancFinanceiros",
         "conferencia",
         nullptr,
         false,
         {{QStringLiteral("FOLHA DE PAGAMENTO DE NOVEMBRO[^\\n]*%1"),
           QStringLiteral("select cast(valor as double precision) from contas_contabeis_lanc where row_id = 9")}},
         "(Data Digita"},
        {"actAbrirRelConciliacaoBancaria",
         "conciliacao",
         nullptr,
         false,
         {{QStringLiteral("FORNECEDOR - PARCELA 1[^\\n]*-%1"),
           QStringLiteral("select cast(valor as double precision) from contas_contabeis_lanc where row_id = 28602")}},
         "BANC"},
    };
    for (const TCasoHub& c : casos) {
        Conferir(c);
        for (const auto& caixa : Caixas.Caixas()) ADD_FAILURE() << caixa.Texto.toStdString();
    }
}

// A reversed period, a date that is none and an unknown account: a message,
// nothing printed, the dialog open with what was typed.
TEST_F(TDemonstrativosHubTest, BadInputIsRefusedInPortuguese) {
    const struct {
        const char* Acao;
        const char* Inicio;
        const char* Fim;
        const char* Conta;
        const char* Mensagem;
    } casos[] = {
        {"actAbrirRelDRE", "01/03/2026", "28/02/2026", nullptr, "Período inválido"},
        {"actAbrirRelBalancete", "31/02/2026", "31/03/2026", nullptr, "Data inválida"},
        {"actAbrirRelIndicadoresFinanceiros", "01/03/2026", "28/02/2026", nullptr, "Período inválido"},
        {"actAbrirRelRazao", "01/03/2026", "31/03/2026", "9.9.9", "Conta inválida"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Acao);
        Caixas.Limpar();
        Textos.clear();
        FModal.Esperar([&](TForm& f) {
            auto* ini = f.findChild<TztEdit*>(QStringLiteral("edtDataIni"));
            auto* fim = f.findChild<TztEdit*>(QStringLiteral("edtDataFin"));
            ini->setText(QString::fromLatin1(c.Inicio));
            fim->setText(QString::fromLatin1(c.Fim));
            if (c.Conta) dynamic_cast<TfrmDlgParamRelRazao&>(f).edtCodigoCtb()->setText(QString::fromLatin1(c.Conta));
            f.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(ini->text(), QString::fromLatin1(c.Inicio));
            if (c.Conta) {
                EXPECT_EQ(dynamic_cast<TfrmDlgParamRelRazao&>(f).edtCodigoCtb()->text(), QString::fromLatin1(c.Conta));
            }
            return int(mrCancel);
        });
        ASSERT_TRUE(MainFormController->Acao(QString::fromLatin1(c.Acao))->Execute());
        EXPECT_TRUE(Textos.isEmpty());
        ASSERT_EQ(Caixas.Caixas().size(), 1);
        EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8(c.Mensagem));
    }
}
