// The current month on the demo database, whatever day the database was
// made: the demo dates the month's sales, titles, bank movements and ledger
// back from that day, so the test takes it as today and the month as the
// period the consoles open on. The income statement of the demo's
// personalisation, the sales summary and a bank account's movements each
// show the month's figures, none zero, each a plain sum of its own book.
#include "RelatoriosDemo.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <StdCtrls.h>
#include <dmEmpresas.h>
#include <fmDlgMovContas.h>
#include <fmDlgParamRelLayoutsCliente.h>
#include <fmManContas.h>
#include <uEmpresaAtual.h>

#include <QApplication>
#include <QPointer>
#include <QScopeGuard>
#include <QTreeWidget>

namespace tst_MesCorrenteDaDemo_impl {

class TMesCorrenteTest : public TRelatoriosDemoTest {
protected:
    TMesCorrenteTest() {
        HojeNoDiaDoBanco();
        Fim = ToQDate(DiaDoBanco());
        Inicio = QDate(Fim.year(), Fim.month(), 1);
    }

    QdTeste::TCaixasRoteirizadas Caixas;
};

// What the month's regular sales by a registered seller owe at their
// products' groups' percentages: read from the notes, not the ledger.
const QString ComissaoDasVendasDoMes = QStringLiteral(
    "select cast(coalesce(sum(coalesce(i.vr_liq, 0) * coalesce(c.ncomissao_vend, 0) / 100), 0) as double precision) "
    "from notas n left join tipos_nota t on (t.id = n.tipo_nota_id) join notas_items i on (i.nota_id = n.id) join "
    "vendedores v on (v.acodvendedor = n.acodvendedor) left join produtos p on (p.acodproduto = i.acodproduto and "
    "p.acodempresa = n.acodempresa) left join classes c on (c.acodclasse = p.aclasse) where n.acodempresa = :empresa "
    "and (t.atipo = '01' or t.id is null and n.tipo = 'S' and replace(n.cfop, '.', '') in ('5101','5102','5405','6102','6108')) and n.astatus in ('E','T') and i.astatus = 'E' and "
    "n.dvenda between :i and :f");

// What the month took in by every means: the normal postings (the program's,
// no status) debiting the accounts of money, deposits, cheques and bank slips,
// and those below the cards' account.
const QString FaturadoDoMes = QStringLiteral(
    "select cast(coalesce(sum(l.valor), 0) as double precision) from contas_contabeis_lanc l join "
    "contas_contabeis_trans t on (t.row_id = l.transacao_id) join contas_contabeis d on (d.row_id = l.conta_deb_id) "
    "left join contas_contabeis mae on (mae.row_id = d.conta_mae_id) where l.codempresa = cast(:empresa as integer) "
    "and coalesce(l.status, 'N') = 'N' and t.dt_ocorrencia between :i and :f and (d.codigo_cicc in ('1.1.01.01', "
    "'1.1.01.07', '1.1.01.05', '1.1.01.04.02', '1.1.01.04.03') or mae.codigo_cicc = '1.1.01.04.01')");

// The accounting value of the month's regular sale notes, a note without
// type going out among them.
const QString VendasDoMes = QStringLiteral(
    "select cast(coalesce(sum(coalesce(n.valor_contabil, 0)), 0) as double precision) from notas n left join "
    "tipos_nota t on (t.id = n.tipo_nota_id) where n.acodempresa = :empresa and (t.atipo = '01' or t.id is null and "
    "n.tipo = 'S' and replace(n.cfop, '.', '') in ('5101','5102','5405','6102','6108')) and n.astatus in ('E','T') and n.dvenda between :i and :f");

// The expense block of the statement: the administrative, commercial and
// operational expenses and the other taxes.
const char* const DespesasFixasDoDRE =
    "'6.12','6.13','6.14','6.15','6.16','6.17','6.18','6.19','6.20','6.21','6.22','6.23','6.24','6.25','6.26','6.27',"
    "'6.28','6.29','6.41'";

}  // namespace tst_MesCorrenteDaDemo_impl

using namespace tst_MesCorrenteDaDemo_impl;

// Each company's income statement of the month shows its ledger: the
// receipts by every means, the ICMS paid, the expenses, and the commission
// its own sales owe; the sales summary adds the month's notes. A company's
// figures are its own: the branch posts to the same accounts on the same
// days.
TEST_F(TMesCorrenteTest, EachCompanysStatementAndSalesSummaryShowTheMonth) {
    const auto restaurar = qScopeGuard([] { EmpresaAtual->FindByKey(QStringLiteral("1")); });
    struct TFigura {
        const char* Linha;  // the line's text, its figure after it
        QString Sql;
        bool SoNaMatriz = false;  // may be zero in the branch, whose sales owe no commission
    };
    const struct {
        const char* Acao;
        const char* Nome;
        std::function<void(TForm&)> Preparar;
        std::vector<TFigura> Figuras;
    } relatorios[] = {
        {"actAbrirRelDRE",
         "dre_mes",
         [](TForm& f) { dynamic_cast<TfrmDlgParamRelDRETremol&>(f).spdCopiaPeriodo->click(); },
         {{"TOTAL FATURADO COM VENDAS", FaturadoDoMes},
          {"ICMS Apuração Mensal", MovimentoNoRazao("'6.1'")},
          {"Total de Despesas Fixas", MovimentoNoRazao(DespesasFixasDoDRE)},
          {"Comissão de Vendedor", ComissaoDasVendasDoMes, true}}},
        {"actRelResumoVendasPorVendedor", "resumo_vendas_mes", nullptr, {{"Total:\\s+\\d+", VendasDoMes}}},
    };
    for (const char* codigo : {"1", "2"}) {
        SCOPED_TRACE(codigo);
        const QString empresa = QLatin1String(codigo);
        ASSERT_TRUE(EmpresaAtual->FindByKey(empresa));
        ASSERT_EQ(Config->GetCodCliente(), 4);
        for (const auto& r : relatorios) {
            SCOPED_TRACE(r.Acao);
            TAction* acao = MainFormController->Acao(QString::fromLatin1(r.Acao));
            acao->SetVisible(true);
            acao->SetEnabled(true);
            Textos.clear();
            Rodar(r.Acao, QLatin1String(r.Nome) + empresa, r.Preparar, false);
            for (const auto& caixa : Caixas.Caixas()) ADD_FAILURE() << caixa.Texto.toStdString();
            Caixas.Limpar();
            const QString texto = Textos.value(0);
            for (const TFigura& f : r.Figuras) {
                SCOPED_TRACE(f.Linha);
                const QString valor = SomaDoPeriodo(f.Sql, empresa);
                if (!f.SoNaMatriz || empresa == u"1") {
                    EXPECT_NE(valor, QStringLiteral("0,00")) << f.Sql.toStdString();
                }
                EXPECT_TRUE(texto.contains(QRegularExpression(
                    QStringLiteral("%1\\s+%2\\s").arg(QString::fromUtf8(f.Linha), QRegularExpression::escape(valor)))))
                    << valor.toStdString() << '\n'
                    << texto.toStdString();
            }
        }
    }
}

// The month of each company's Banco do Brasil account, opened from the
// accounts manager: the movements listed, deposits less withdrawals, are the
// account's history of the month.
TEST_F(TMesCorrenteTest, EachCompanysBankAccountListsTheMonthsMovements) {
    const auto restaurar = qScopeGuard([] { EmpresaAtual->FindByKey(QStringLiteral("1")); });
    const struct {
        const char* Empresa;
        const char* Grupo;
        const char* Conta;
    } casos[] = {
        {"1", "Bancos", "Banco do Brasil C/c 4455-1"},
        {"2", "Bancos Valinhos", "Banco do Brasil C/c 4455-1 Valinhos"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Empresa);
        ASSERT_TRUE(EmpresaAtual->FindByKey(QLatin1String(c.Empresa)));
        FDm->CopiarEmpresaAtual();
        ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actContas"))->Execute());
        QPointer<TfrmManContas> tela;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<TfrmManContas*>(w)) tela = f;
        ASSERT_TRUE(tela);
        const auto fechar = qScopeGuard([&tela] { delete tela.data(); });
        tela->show();
        QdTeste::Ativar(tela);
        const auto grupos =
            tela->TreeView1->findItems(QString::fromLatin1(c.Grupo), Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(grupos.size(), 1);
        tela->TreeView1->setCurrentItem(grupos.first());
        const auto contas = tela->ListView1->findItems(QString::fromLatin1(c.Conta), Qt::MatchExactly);
        ASSERT_EQ(contas.size(), 1);
        contas.first()->setSelected(true);

        Currency depositos, retiradas;
        const int antes = FModal.Executados();
        FModal.Esperar([&](TForm& Form) {
            auto& d = dynamic_cast<TfrmDlgMovContas&>(Form);
            d.edtDataIni->SetAsDateTime(EncodeDate(Word(Inicio.year()), Word(Inicio.month()), Word(Inicio.day())));
            d.edtDataFin->SetAsDateTime(EncodeDate(Word(Fim.year()), Word(Fim.month()), Word(Fim.day())));
            d.btnAtualizarClick();
            FotografarWidget(d, QStringLiteral("mov_contas_mes") + QLatin1String(c.Empresa));
            for (d.cdsMovimentos.First(); !d.cdsMovimentos.Eof(); d.cdsMovimentos.Next()) {
                depositos += d.cdsMovimentos.FieldByName(QStringLiteral("DEPOSITOS")).AsCurrency();
                retiradas += d.cdsMovimentos.FieldByName(QStringLiteral("RETIRADAS")).AsCurrency();
            }
            return int(mrCancel);
        });
        tela->AbrirConta();
        EXPECT_EQ(FModal.Executados() - antes, 1);
        EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
        const QString movimento =
            SomaDoPeriodo(QStringLiteral("select cast(coalesce(sum(h.valor), 0) as double precision) from "
                                         "historicocontas h join contas c on (c.id = h.conta_id) where c.acodempresa = "
                                         ":empresa and c.nome = :conta and h.datahora between :i and :f"),
                          QLatin1String(c.Empresa),
                          {{QStringLiteral("conta"), QString::fromLatin1(c.Conta).toUpper()}});
        EXPECT_NE(movimento, QStringLiteral("0,00"));
        EXPECT_EQ(FormatCurr(QStringLiteral("###,###,##0.00"), depositos - retiradas), movimento);
    }
}
