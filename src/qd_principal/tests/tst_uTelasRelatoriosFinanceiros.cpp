// The ledger summaries and charts opened from their hub actions on the demo
// database: each prints what a plain query of the ledger gives; bad periods
// and an empty cash book are refused in Portuguese with the dialog kept.
#include "RelatoriosDemo.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Dinheiro.h>
#include <dmEmpresas.h>
#include <fmDlgParamRelResumosFinanceiros.h>
#include <uResumosFinanceiros.h>

#include <QComboBox>

namespace tst_uTelasRelatoriosFinanceiros_impl {

class TRelatoriosFinanceirosHubTest : public TRelatoriosDemoTest {
protected:
    TRelatoriosFinanceirosHubTest() {
        // The standard layouts: the demo's personalisation prints its own
        // cash book and DRE, whose figures the layouts' own test checks.
        Config->SetCodCliente(0);
        MainFormController->AplicarPermissoes(*UsuarioLogado);
        // Hidden or blocked by the menus' design; the tests open them all.
        for (const char* a : {"actAbrirRelResumoFinanceiroDiario", "actAbrirRelLivroCaixa", "actAbrirRelResumoDespesas",
                              "actAbrirRelResumoReceitas", "actAbrirGrafReceitasDespesas",
                              "actAbrirGrafPontoEquilibrioFinan"}) {
            TAction* acao = MainFormController->Acao(QString::fromLatin1(a));
            acao->SetVisible(true);
            acao->SetEnabled(true);
        }
    }
    QdTeste::TCaixasRoteirizadas Caixas;
};

// The signed sum of the postings of company Empresa in the period on the
// trees below the accounts Raizes picks, in the nature Tipo ("D": debits
// less credits).
QString Arvores(const QString& Raizes, const char* Tipo, int Empresa) {
    return QStringLiteral(
               "with recursive a as (select row_id from contas_contabeis where %1 union all "
               "select c.row_id from contas_contabeis c join a on (c.conta_mae_id = a.row_id)) "
               "select cast(coalesce(sum(iif(l.conta_deb_id in (select row_id from a), l.valor, 0) - "
               "iif(l.conta_cred_id in (select row_id from a), l.valor, 0)), 0) * %2 as double precision) "
               "from contas_contabeis_lanc l join contas_contabeis_trans t on (t.row_id = l.transacao_id) "
               "where l.codempresa = %3 and t.dt_ocorrencia between :i and :f")
        .arg(Raizes)
        .arg(Tipo[0] == 'D' ? 1 : -1)
        .arg(Empresa);
}

QString Arvore(int Raiz, const char* Tipo, int Empresa = 1) {
    return Arvores(QStringLiteral("row_id = %1").arg(Raiz), Tipo, Empresa);
}

// The roles whose accounts move with the sales: the deductions from the
// gross revenue and the costs of what was sold.
const QString RaizesVariaveis = QStringLiteral(
    "uid in ('{381B05DE-E177-4DC9-A290-F34C823DA63C}', '{F738F3FC-C9A0-41CD-BA47-F204F40FFBAD}', "
    "'{F01E9F47-48EC-47BD-BBB8-CDFF962C3856}', '{757E414E-EDCC-4F3C-BF22-BA53C65FCF42}', "
    "'{CF49F3C0-F9D5-431B-B947-AB31C76A55EC}', '{32CAEBCA-99BB-4A62-A013-B3BC07764CCC}')");

}  // namespace tst_uTelasRelatoriosFinanceiros_impl

using namespace tst_uTelasRelatoriosFinanceiros_impl;

TEST_F(TRelatoriosFinanceirosHubTest, SummariesPrintThePlainQueryFigures) {
    const TCasoHub casos[] = {
        {"actAbrirRelResumoFinanceiroDiario",
         "resumo_financeiro_diario",
         nullptr,
         false,
         {{QStringLiteral("1\\.1\\.01\\.001\\s+CAIXA\\s+%1\\s+1\\.000,00\\s+250,40"),
           QStringLiteral("select cast(sum(l.valor) as double precision) from contas_contabeis_lanc l join "
                          "contas_contabeis_trans t on (t.row_id = l.transacao_id) where l.codempresa = 1 and "
                          "l.conta_deb_id = 4 and cast(t.dt_ocorrencia as date) = '2026-12-03'")}},
         "RESUMO FINANCEIRO DI"},
        {"actAbrirRelLivroCaixa",
         "livro_caixa",
         nullptr,
         false,
         {{QStringLiteral("Total:\\s+%1"),
           QStringLiteral("select cast(sum(l.valor) as double precision) from contas_contabeis_lanc l join "
                          "contas_contabeis_trans t on (t.row_id = l.transacao_id) where l.codempresa = 1 and "
                          "l.conta_deb_id = 4 and t.dt_ocorrencia between :i and :f")},
          {QStringLiteral("Saldo Anterior:\\s+%1"),
           QStringLiteral("select saldo from sp_get_saldo_conta(1, 4, dateadd(-1 day to cast(:i as date)))")},
          {QStringLiteral("Total:\\s+[\\d.,]+\\s+[\\d.,]+\\s+%1"),
           QStringLiteral("select saldo from sp_get_saldo_conta(1, 4, cast(:f as date))")}},
         "MOVIMENTA"},
        {"actAbrirRelResumoDespesas", "resumo_despesas", nullptr, false, {{QStringLiteral("Total:\\s+%1"), Arvore(18, "D")}},
         "RESUMO DE DESPESAS"},
        {"actAbrirRelResumoReceitas", "resumo_receitas", nullptr, false, {{QStringLiteral("Total:\\s+%1"), Arvore(24, "C")}},
         "RESUMO DE RECEITAS"},
    };
    for (const TCasoHub& c : casos) {
        Conferir(c);
        for (const auto& caixa : Caixas.Caixas()) ADD_FAILURE() << caixa.Texto.toStdString();
    }
}

// The last six months: a bar pair per month, oldest first, each month's
// figures the movements of the revenue and expense roots.
TEST_F(TRelatoriosFinanceirosHubTest, RevenueAgainstExpenseChart) {
    // The chart's six months end today, the demo's movements on the day it
    // was made.
    HojeNoDiaDoBanco();
    FNome = QStringLiteral("grafico_receitas_despesas");
    FModal.Esperar([&](TForm& f) {
        auto* periodo = f.findChild<QComboBox*>(QStringLiteral("cboPeriodo"));
        EXPECT_EQ(periodo->currentText(), QString::fromUtf8("Este Mês"));
        periodo->setCurrentIndex(2);
        FotografarWidget(f, QStringLiteral("hub_") + FNome);
        f.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        EXPECT_TRUE(f.isVisible());
        return int(mrCancel);
    });
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirGrafReceitasDespesas"))->Execute());
    ASSERT_EQ(Textos.size(), 1);
    const QString& texto = Textos[0];
    EXPECT_TRUE(texto.contains(QString::fromUtf8("GRÁFICO RECEITAS X DESPESAS"))) << texto.toStdString();
    const QDate hoje = ToQDate(Date());
    QStringList meses;
    for (int i = 5; i >= 0; --i) {
        const QDate m = hoje.addMonths(-i);
        const QDate inicio(m.year(), m.month(), 1);
        const QDate fim = i == 0 ? hoje : inicio.addMonths(1).addDays(-1);
        const auto movimento = [&](int Conta) {
            const QList<fb::Row> r = Consultar(
                QStringLiteral("select (select saldo from sp_get_saldo_conta(1, %1, :f)) - "
                               "(select saldo from sp_get_saldo_conta(1, %1, :i)) from rdb$database")
                    .arg(Conta),
                {{QStringLiteral("i"), inicio.addDays(-1)}, {QStringLiteral("f"), fim}});
            return FormatCurr(QStringLiteral("###,###,##0.00"), Currency(r.value(0).value(0).toDouble()));
        };
        const QString mes = FormatDateTime(QStringLiteral("mmm/yyyy"),
                                           EncodeDate(Word(m.year()), Word(m.month()), Word(m.day())));
        meses << mes;
        const QString linha = QRegularExpression::escape(mes) + QStringLiteral("\\s+") +
                              QRegularExpression::escape(movimento(24)) + QStringLiteral("\\s+") +
                              QRegularExpression::escape(movimento(18));
        EXPECT_TRUE(texto.contains(QRegularExpression(linha))) << linha.toStdString() << '\n' << texto.toStdString();
    }
    // In order, the current month last.
    qsizetype desde = 0;
    for (const QString& m : meses) {
        const qsizetype onde = texto.indexOf(m, desde);
        EXPECT_GE(onde, desde) << m.toStdString();
        desde = onde;
    }
    EXPECT_TRUE(texto.contains(QStringLiteral("Receitas")) && texto.contains(QStringLiteral("Despesas")));
}

// The break-even of each company over the period, against the demo's
// ledger summed apart: revenue the revenue tree (24), variable costs the
// trees of the deduction and cost-of-sales roles (all of them under the
// expense root in the demo), fixed costs the rest of the expense tree (18);
// the chart's lines are those figures.
TEST_F(TRelatoriosFinanceirosHubTest, BreakEvenChart) {
    Rodar("actAbrirGrafPontoEquilibrioFinan", QStringLiteral("grafico_ponto_equilibrio"), nullptr, false);
    ASSERT_EQ(Textos.size(), 1);
    for (const char* t : {"GRÁFICO DE PONTO DE EQUILIBRIO FINANCEIRO", "Despesa Fixa", "Faturamento", "Ponto de Equilibrio"})
        EXPECT_TRUE(Textos[0].contains(QString::fromUtf8(t))) << t << '\n' << Textos[0].toStdString();
    const TDateTime inicio = EncodeDate(Word(Inicio.year()), Word(Inicio.month()), Word(Inicio.day()));
    const TDateTime fim = EncodeDate(Word(Fim.year()), Word(Fim.month()), Word(Fim.day()));
    for (const char* empresa : {"1", "2"}) {
        SCOPED_TRACE(empresa);
        ASSERT_TRUE(EmpresaAtual->FindByKey(QString::fromLatin1(empresa)));
        FDm->CopiarEmpresaAtual();
        ASSERT_EQ(CodigoEmpresaAtual().trimmed(), QString::fromLatin1(empresa));
        const int e = QString::fromLatin1(empresa).toInt();
        const QString receita = Valor(Arvore(24, "C", e)), variavel = Valor(Arvores(RaizesVariaveis, "D", e));
        const QString fixo = Valor(QStringLiteral("select (%1) - (%2) from rdb$database")
                                       .arg(Arvore(18, "D", e), Arvores(RaizesVariaveis, "D", e)));
        EXPECT_NE(variavel, QStringLiteral("0,00"));
        const TPontoEquilibrio p = TGraficosFinanceiros::PontoEquilibrio(inicio, fim);
        const auto texto = [](Currency v) { return FormatCurr(QStringLiteral("###,###,##0.00"), v); };
        EXPECT_NE(receita, QStringLiteral("0,00"));
        EXPECT_EQ(texto(p.Receita), receita);
        EXPECT_EQ(texto(p.CustoVariavel), variavel);
        EXPECT_EQ(texto(p.CustoFixo), fixo);
        ASSERT_EQ(p.Dias.size(), size_t(Inicio.daysTo(Fim) + 1));
        EXPECT_EQ(texto(p.Dias.back().ValorReceita), receita);
        EXPECT_EQ(texto(p.Dias.front().ValorDespesaFixa), fixo);
        EXPECT_EQ(p.Nivel, Proporcao(p.CustoFixo, p.Receita, p.Receita - p.CustoVariavel, TRegraDinheiro::MeioAcima));
    }
}

// A reversed period, a date that is none and a cash book without postings:
// a message, nothing printed, the dialog open with what was typed.
TEST_F(TRelatoriosFinanceirosHubTest, BadInputIsRefusedInPortuguese) {
    const struct {
        const char* Acao;
        const char* Inicio;
        const char* Fim;
        const char* Mensagem;
    } casos[] = {
        {"actAbrirRelResumoFinanceiroDiario", "01/03/2026", "28/02/2026", "Período inválido"},
        {"actAbrirRelResumoDespesas", "31/02/2026", "31/03/2026", "Data inválida"},
        {"actAbrirRelResumoReceitas", "01/03/2026", "28/02/2026", "Período inválido"},
        {"actAbrirRelLivroCaixa", "01/01/2020", "31/01/2020", "Não há lançamentos nesse período"},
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
