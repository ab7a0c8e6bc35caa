// November on the demo database, read by reports that give one figure by
// law: the ICMS register's credits and debits of the month are the ones the
// SPED file of the month settles in E110. Where two reports read different
// books (the income statement the ledger, the others the notes, the
// commissions and the expense register), each says which on the page and
// each equals a plain sum of its own book.
#include "RelatoriosDemo.h"

#include <StdCtrls.h>
#include <dmConfig.h>
#include <dmEmpresas.h>
#include <fmDlgParamRelLayoutsCliente.h>
#include <uAppCore.h>
#include <uEmpresaAtual.h>
#include <uGeradorSPED.h>

#include <QScopeGuard>

namespace tst_FigurasDoMesConferem_impl {

class TFigurasDoMesTest : public TRelatoriosDemoTest {
protected:
    TFigurasDoMesTest() {
        Inicio = QDate(2026, 11, 1);
        Fim = QDate(2026, 11, 30);
    }
    // The SPED file of the month with every kind of document, as the export
    // dialog runs it; its lines.
    QStringList Sped() {
        // Three customers of the month were registered without their town,
        // which the file refuses; their towns' codes given as a user would.
        for (const auto& [cliente, municipio] :
             {std::pair{22014, "3106200"}, std::pair{28401, "3509502"}, std::pair{28402, "3556206"}})
            Executar(QStringLiteral("update cliente set cod_municipio = :m where acodcliente = :c"),
                     {{QStringLiteral("m"), QString::fromLatin1(municipio)}, {QStringLiteral("c"), cliente}});
        TBundle p;
        p.SetString(QStringLiteral("sped.arquivo.pasta"), Saida.Caminho());
        p.SetString(QStringLiteral("sped.tipo_operacao"), QStringLiteral("A"));
        for (const char* k : {"sped.documentos.notas", "sped.documentos.cupons", "sped.documentos.cfe",
                              "sped.documentos.cte"})
            p.SetBoolean(QLatin1String(k), true);
        auto g = TGeradorArquivoVendasNoPeriodoSPEDFactory::CriarGerador(203);
        QString arquivo;
        g->Gerar(EncodeDate(2026, 11, 1), EncodeDate(2026, 11, 30), p, arquivo);
        QStringList linhas = QString::fromLatin1(QdTeste::LerArquivo(arquivo)).split(QStringLiteral("\r\n"));
        linhas.removeLast();
        return linhas;
    }

    // The field of E110 numbered as the layout numbers them, as printed.
    static QString CampoE110(const QStringList& Sped, int Campo) {
        for (const QString& l : Sped)
            if (l.startsWith(QStringLiteral("|E110|")))
                return FormatCurr(QStringLiteral("###,###,##0.00"),
                                  Currency(l.section(u'|', Campo, Campo).replace(u',', u'.').toDouble()));
        return QString();
    }
    // One figure of the company over November, as the reports print money.
    QString Soma(const QString& Sql, const QString& Empresa) {
        const QList<fb::Row> r = Consultar(Sql, {{QStringLiteral("i"), QDateTime(Inicio, QTime(0, 0))},
                                                 {QStringLiteral("f"), QDateTime(Fim, QTime(23, 59, 59, 999))},
                                                 {QStringLiteral("empresa"), Empresa}});
        return FormatCurr(QStringLiteral("###,###,##0.00"), Currency(r.value(0).value(0).toDouble()));
    }
    // The reports' actions, whatever the menus of the company show.
    void Mostrar(std::initializer_list<const char*> Acoes) {
        for (const char* a : Acoes) {
            TAction* acao = MainFormController->Acao(QString::fromLatin1(a));
            acao->SetVisible(true);
            acao->SetEnabled(true);
        }
    }
    QString Imprimir(const char* Acao, const QString& Nome, const std::function<void(TForm&)>& Preparar = nullptr) {
        Textos.clear();
        Rodar(Acao, Nome, Preparar, false);
        for (const auto& caixa : Caixas.Caixas()) ADD_FAILURE() << caixa.Texto.toStdString();
        Caixas.Limpar();
        return Textos.value(0);
    }

    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TPastaTemporaria Saida;
};

// The movement of the company's ledger accounts of some reference codes
// over the period, in the nature of an expense: debits less credits.
QString Razao(const char* Ciccs) {
    return QStringLiteral(
               "select cast(coalesce(sum(iif(d.codigo_cicc in (%1), l.valor, 0) - iif(c.codigo_cicc in (%1), l.valor, "
               "0)), 0) as double precision) from contas_contabeis_lanc l join contas_contabeis_trans t on (t.row_id = "
               "l.transacao_id) left join contas_contabeis d on (d.row_id = l.conta_deb_id) left join "
               "contas_contabeis c on (c.row_id = l.conta_cred_id) where l.codempresa = cast(:empresa as integer) and "
               "t.dt_ocorrencia between :i and :f")
        .arg(QLatin1String(Ciccs));
}

// The company's expenses by the day they moved, whatever their category.
const QString DespesasDoMes = QStringLiteral(
    "select cast(coalesce(sum(coalesce(d.valor, 0)), 0) as double precision) from despesas d where d.acodempresa = "
    ":empresa and d.dh_mov between :i and :f");

const QString LegendaDespesas = QString::fromUtf8("Despesas do cadastro de despesas, pela data do movimento");

}  // namespace tst_FigurasDoMesConferem_impl

using namespace tst_FigurasDoMesConferem_impl;

TEST_F(TFigurasDoMesTest, TheIcmsRegisterCreditsWhatTheSpedSettles) {
    Rodar("actRelApuracaoICMS", QStringLiteral("apuracao_icms_novembro"), nullptr, false);
    ASSERT_EQ(Textos.size(), 1);
    const QString registro = Textos[0];
    const QStringList sped = Sped();
    QString e110;
    for (const QString& l : sped)
        if (l.startsWith(QStringLiteral("|E110|"))) e110 = l;
    ASSERT_FALSE(e110.isEmpty());
    // VL_TOT_DEBITOS and VL_TOT_CREDITOS, the second and sixth fields, as
    // the register prints money: the tax of its exits' and its entries' totals.
    const auto valor = [&e110](int Campo) {
        return FormatCurr(QStringLiteral("###,###,##0.00"),
                          Currency(e110.section(u'|', Campo, Campo).replace(u',', u'.').toDouble()));
    };
    QStringList impostos;
    const QRegularExpression total(QStringLiteral("\\nTotal\\s+[\\d.,]+\\s+[\\d.,]+\\s+([\\d.,]+)"));
    for (auto m = total.globalMatch(registro); m.hasNext();) impostos << m.next().captured(1);
    ASSERT_EQ(impostos.size(), 2) << registro.toStdString();
    EXPECT_NE(valor(6), QStringLiteral("0,00"));
    EXPECT_EQ(impostos[0], valor(6)) << e110.toStdString();
    EXPECT_EQ(impostos[1], valor(2)) << e110.toStdString();
}


// Each company's expense summaries add its own expenses of the month, by
// category and by cost centre, and say which expenses they add.
TEST_F(TFigurasDoMesTest, EachCompanysExpenseSummariesAddItsOwnExpenses) {
    const auto restaurar = qScopeGuard([] { EmpresaAtual->FindByKey(QStringLiteral("1")); });
    for (const char* empresa : {"1", "2"}) {
        SCOPED_TRACE(empresa);
        ASSERT_TRUE(EmpresaAtual->FindByKey(QLatin1String(empresa)));
        Mostrar({"actRelResumoDespesasPorCategorias", "actRelResumoDespesasPorCentrosCusto"});
        const QString total = Soma(DespesasDoMes, QLatin1String(empresa));
        EXPECT_NE(total, QStringLiteral("0,00"));
        for (const char* acao : {"actRelResumoDespesasPorCategorias", "actRelResumoDespesasPorCentrosCusto"}) {
            SCOPED_TRACE(acao);
            const QString texto = Imprimir(acao, QStringLiteral("despesas_") + QLatin1String(acao).mid(20) +
                                                     QLatin1String(empresa));
            EXPECT_TRUE(texto.contains(QRegularExpression(
                QStringLiteral("Total:\\s+\\d+\\s+%1\\s").arg(QRegularExpression::escape(total)))))
                << total.toStdString() << '\n' << texto.toStdString();
            EXPECT_TRUE(texto.contains(LegendaDespesas)) << texto.toStdString();
        }
    }
}

