// The expense dashboard (offscreen) over a year of N expenses (--expenses,
// default 50 000) spread over ten categories and four cost centres, with the
// previous year and both years' budgets: Atualizar for the year until every
// chart has been painted. Absolute times over --rounds rounds (default 7);
// the screen's year total is checked against the table's each round.
#include "Comparacao.h"
#include "InicioBancoTeste.h"

#include "RelatoriosDespesas.h"

#include <Chart.h>
#include <Math.h>
#include <SysUtils.h>
#include <fmDashBoardDespesas.h>

#include <QElapsedTimer>
#include <QLabel>

#include <cstdio>
#include <vector>

namespace bench_dashboard_despesas_impl {

class TBanco : public TRelatoriosDespesas {
public:
    void TestBody() override {}

    void Popular(int Despesas) {
        for (int c = 20; c < 30; ++c)
            Executar(QStringLiteral("insert into categoria (acodcategoria, adescricao, acodempresa) values (:c, :d, '1')"),
                     {{QStringLiteral("c"), c}, {QStringLiteral("d"), QStringLiteral("CATEGORIA %1").arg(c)}});
        for (int i = 20; i < 24; ++i)
            Executar(QStringLiteral("insert into centro_custos (id, codigo, descricao, acodempresa) values (:i, :i, :d, '1')"),
                     {{QStringLiteral("i"), i}, {QStringLiteral("d"), QStringLiteral("CENTRO %1").arg(i)}});
        // The chosen year in full and a tenth as many the year before, in one transaction.
        auto tra = Banco().Start();
        auto ins = Banco().Prepare(
            *tra, QStringLiteral("insert into despesas (id, numero, descricao, valor, dh_mov, dh_lanc, dt_competencia, "
                                 "categoria_id, centro_custo_id, acodempresa) values (:id, :id, 'DESPESA', :v, :dh, "
                                 ":dh, :dc, :cat, :cc, '1')"));
        for (int i = 0; i < Despesas + Despesas / 10; ++i) {
            const int ano = i < Despesas ? 2026 : 2025;
            const QDateTime dh(QDate(ano, 1, 1).addDays(i % 365), QTime(8, 0));
            fb::ParamValues p;
            p.Set(QStringLiteral("id"), i + 1);
            p.Set(QStringLiteral("v"), 10 + i % 97);
            p.Set(QStringLiteral("dh"), dh);
            p.Set(QStringLiteral("dc"), QDate(ano, dh.date().month(), 1));
            p.Set(QStringLiteral("cat"), 20 + i % 10);
            p.Set(QStringLiteral("cc"), i % 9 == 0 ? QVariant() : QVariant(20 + i % 4));
            ins->Execute(*tra, p);
        }
        tra->Commit();
        for (int a : {2025, 2026})
            for (int i = 20; i < 24; ++i) Meta("metas_centro_custos", "centro_custo_id", i, a, {900, 900, 900, 900, 900, 900, 900, 900, 900, 900, 900, 900});
    }
    QString TotalDoBanco() {
        return Valor(QStringLiteral("select sum(valor) from despesas where extract(year from dh_mov) = 2026"));
    }
};

int Medir(int Despesas, int Rodadas) {
    TBanco banco;
    banco.Popular(Despesas);
    auto* tela = TForm::Create<TfrmDashBoardDespesas>();
    tela->resize(1280, 900);
    tela->show();
    QCoreApplication::processEvents();
    const QString esperado = FormatCurr(QStringLiteral("#,##0.00"), StrToCurr(banco.TotalDoBanco().replace(u'.', u',')));
    std::vector<double> tempos;
    bool certo = true;
    for (int r = 0; r < Rodadas; ++r) {
        QElapsedTimer t;
        t.start();
        tela->Atualizar(2026);
        for (TChart* g : {tela->chtCategorias, tela->chtCentrosCusto, tela->chtDespesasMes, tela->chtDespesasXMetas,
                          tela->chtMetasCategorias, tela->chtMetasCentrosCusto})
            g->repaint();
        tempos.push_back(Comparacao::Segundos(t));
        certo = certo && tela->lblTotal->text() == QStringLiteral("R$ ") + esperado;
    }
    std::printf("dashboard, %d expenses in the year: %s%s\n", Despesas, qPrintable(Comparacao::Faixa(tempos)),
                certo ? "" : "  (TOTAL DIFFERS FROM THE TABLE)");
    delete tela;
    return certo ? 0 : 1;
}

}  // namespace bench_dashboard_despesas_impl

int main(int argc, char** argv) {
    return InicioBancoTeste::Rodar(argc, argv, [](const QStringList& Args) {
        return bench_dashboard_despesas_impl::Medir(int(Comparacao::Argumento(Args, "--expenses", 50000)),
                                                    int(Comparacao::Argumento(Args, "--rounds", 7)));
    });
}
