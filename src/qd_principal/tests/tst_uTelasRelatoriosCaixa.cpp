// The register session reports opened from their hub actions on the demo
// database: each figure printed is the one a plain query written here gives
// for company '1'; a station or session missing is refused in Portuguese
// with the dialog still open.
#include "RelatoriosDemo.h"

#include <fmDlgParamRelMovCaixaPDVs.h>
#include <fmDlgParamRelMovCaixaPDVsNoPeriodo.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QRadioButton>

namespace tst_uTelasRelatoriosCaixa_impl {

class TRelatoriosCaixaTest : public TRelatoriosDemoTest {
protected:
    // The demo's closed session of station 1 two days ago.
    static constexpr int Sessao = 3121;

    // Runs the per-session dialog on station 1, on the session's day, with report
    // type Tipo; the dialog's state is checked by Conferir before Ok.
    void RodarSessao(int Tipo, const QString& Nome, bool Detalhes = false) {
        FNome = Nome;
        FModal.Esperar([&](TForm& f) {
            auto& d = dynamic_cast<TfrmDlgParamRelMovCaixaPDVs&>(f);
            const QString dia = Consultar(QStringLiteral("select cast(data as varchar(10)) from caixa where pk_id = %1")
                                              .arg(Sessao))
                                    .value(0)
                                    .value(0)
                                    .toString();
            d.edtData->setDate(QDate::fromString(dia, Qt::ISODate));
            d.dlcbEstacao->setCurrentIndex(d.dlcbEstacao->findData(1));
            EXPECT_EQ(d.cboSessoes->currentText(), QString::number(Sessao));
            EXPECT_FALSE(d.lblAlerta->isVisibleTo(&d));
            d.rgTipoRel[Tipo]->setChecked(true);
            EXPECT_EQ(d.chkExibirDetalhes->isVisibleTo(&d), Tipo == 2);
            d.chkExibirDetalhes->setChecked(Detalhes);
            FotografarWidget(f, QStringLiteral("hub_") + Nome);
            d.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
            return int(mrCancel);
        });
        ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actRelMovCaixaPDVs"))->Execute());
    }
    QString Moeda(const QString& Sql) {
        const QString numero = QStringLiteral("select cast((%1) as double precision) from rdb$database").arg(Sql);
        return FormatCurr(QStringLiteral("###,###,##0.00"), Currency(Consultar(numero).value(0).value(0).toDouble()));
    }
};

}  // namespace tst_uTelasRelatoriosCaixa_impl

using namespace tst_uTelasRelatoriosCaixa_impl;

// The three reports of one session: the synthetic closing's difference is
// the counted cash less the drawer's cash, the analytic balance is entries
// less exits, the conference's summary totals the drawer.
TEST_F(TRelatoriosCaixaTest, SessionReportsPrintThePlainQueryFigures) {
    RodarSessao(0, QStringLiteral("caixa_sessao_sintetico"));
    RodarSessao(1, QStringLiteral("caixa_sessao_analitico"));
    RodarSessao(2, QStringLiteral("caixa_sessao_conferencia"), true);
    ASSERT_EQ(Textos.size(), 3);
    const QString sessao = QString::number(Sessao);
    const QString diferenca = Moeda(
        QStringLiteral("select c.vr_fechamento - (select sum(f.valor_em_cx) from caixa_fp f where f.caixa_id = c.id "
                       "and f.sessao_id = c.pk_id and f.pagamento = '00') from caixa c where c.pk_id = ") + sessao);
    const QString saldo = Moeda(QStringLiteral("select sum(iif(operacao = 'E', nvalorrecebido, -nvalorrecebido)) from "
                                               "movcaixa where acodempresa = '1' and cod_op <> '13' and sessao_id = ") +
                                sessao);
    const QString gaveta = Moeda(QStringLiteral("select sum(valor_em_cx) from caixa_fp where sessao_id = ") + sessao);
    const QString vendas = Moeda(QStringLiteral("select sum(iif(operacao = 'E', nvalorrecebido, -nvalorrecebido)) "
                                                "from movcaixa where nota_id is not null and sessao_id = ") + sessao);
    const struct {
        int Texto;
        QString Padrao;
    } casos[] = {
        {0, QStringLiteral("Diferenca:\\s+%1").arg(QRegularExpression::escape(diferenca))},
        {0, QStringLiteral("Sess\u00e3o\\s+:\\s+00%1").arg(sessao)},
        {1, QStringLiteral("Saldo:\\s+%1").arg(QRegularExpression::escape(saldo))},
        {2, QStringLiteral("Resumo por Forma de Pagamento[\\s\\S]*?Total\\s+%1").arg(QRegularExpression::escape(gaveta))},
        {2, QStringLiteral("Vendas[\\s\\S]*?Totais\\s+[\\d.,]+\\s+[\\d.,-]+(\\s+[\\d.,-]+){6}\\s+%1")
                .arg(QRegularExpression::escape(vendas))},
        {2, QStringLiteral("Cliente: 000001")},
    };
    for (const auto& c : casos)
        EXPECT_TRUE(Textos[c.Texto].contains(QRegularExpression(c.Padrao))) << c.Padrao.toStdString() << '\n'
                                                                          << Textos[c.Texto].toStdString();
    EXPECT_NE(saldo, QStringLiteral("0,00"));
    EXPECT_NE(vendas, QStringLiteral("0,00"));
}

// Station 1 over the last twelve months: its supplies and withdrawals are
// the plain sums over its sessions; the branch's register never enters.
TEST_F(TRelatoriosCaixaTest, PeriodReportTotalsTheStationsSessions) {
    const QString sessoes = QStringLiteral(
        " and m.cxid = 1 and m.acodempresa = '1' and exists (select 1 from caixa c where c.pk_id = m.sessao_id "
        "and c.id = m.cxid and c.acodempresa = '1' and c.data between :i and :f)");
    const TCasoHub caso{
        "actRelMovimentacaoCaixaNoPeriodo", "caixa_periodo",
        [](TForm& f) {
            auto& d = dynamic_cast<TfrmDlgParamRelMovCaixaPDVsNoPeriodo&>(f);
            d.dlcbEstacao->setCurrentIndex(d.dlcbEstacao->findData(1));
        },
        false,
        {{QStringLiteral("   Suprimentos\\s+%1"),
          QStringLiteral("select cast(sum(m.nvalorrecebido) as double precision) from movcaixa m where m.cod_op in ('01','49')") + sessoes},
         {QStringLiteral("   Sangrias\\s+%1"),
          QStringLiteral("select cast(sum(m.nvalorrecebido) as double precision) from movcaixa m where m.cod_op = '50'") + sessoes},
         {QStringLiteral("Total\\s+%1\\n"),
          QStringLiteral("select cast(sum(f.valor_em_cx) as double precision) from caixa_fp f join caixa c on (c.id = f.caixa_id and c.pk_id = "
                         "f.sessao_id) where c.id = 1 and c.acodempresa = '1' and c.data between :i and :f")}},
        "Totalizadores (Geral)"};
    Conferir(caso);
    ASSERT_EQ(Textos.size(), 1);
    EXPECT_FALSE(Textos[0].contains(QStringLiteral("SANGRIA FILIAL")));
}

// No station, or a day without sessions: refused in Portuguese, the dialog
// still open; the alert shows while the day has no session.
TEST_F(TRelatoriosCaixaTest, MissingStationOrSessionIsRefused) {
    QdTeste::TCaixasRoteirizadas caixas;
    FModal.Esperar([&](TForm& f) {
        auto& d = dynamic_cast<TfrmDlgParamRelMovCaixaPDVs&>(f);
        d.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        EXPECT_EQ(caixas.Ultima().Texto, QString::fromUtf8("Escolha uma estação válida e tente novamente"));
        d.edtData->setDate(QDate(1999, 1, 1));
        d.dlcbEstacao->setCurrentIndex(d.dlcbEstacao->findData(1));
        EXPECT_TRUE(d.lblAlerta->isVisibleTo(&d));
        EXPECT_EQ(d.cboSessoes->count(), 0);
        d.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        EXPECT_EQ(caixas.Ultima().Texto, QString::fromUtf8("Escolha uma sessão válida e tente novamente"));
        EXPECT_TRUE(d.isVisible());
        return int(mrCancel);
    });
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actRelMovCaixaPDVs"))->Execute());
    FModal.Esperar([&](TForm& f) {
        f.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        EXPECT_EQ(caixas.Ultima().Texto, QString::fromUtf8("Informe uma estação e tente novamente"));
        return int(mrCancel);
    });
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actRelMovimentacaoCaixaNoPeriodo"))->Execute());
    EXPECT_TRUE(Textos.isEmpty());
}
