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

// The company's expenses by the day they moved, whatever their category.
const QString DespesasDoMes = QStringLiteral(
    "select cast(coalesce(sum(coalesce(d.valor, 0)), 0) as double precision) from despesas d where d.acodempresa = "
    ":empresa and d.dh_mov between :i and :f");

const QString LegendaDRE = QString::fromUtf8("Valores lançados na contabilidade no período, pela data do lançamento");
const QString LegendaDespesas = QString::fromUtf8("Despesas do cadastro de despesas, pela data do movimento");
const QString LegendaComissoes = QString::fromUtf8("Regime de competência: comissões devidas sobre as vendas do período");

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
        const QString total = SomaDoPeriodo(DespesasDoMes, QLatin1String(empresa));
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

// Each company's income statement (the demo's own layout) reads the ledger:
// the ICMS, the commissions and the expenses as posted there. The SPED file
// settles the ICMS of the month's notes, the commission report values the
// month's sales, the expense summary adds the expense register: each figure
// is its own book's, and each report says which it prints.
TEST_F(TFigurasDoMesTest, TheIncomeStatementReadsTheLedgerAndTheOtherReportsTheirOwnBooks) {
    const auto restaurar = qScopeGuard([] { EmpresaAtual->FindByKey(QStringLiteral("1")); });
    for (const char* codigo : {"1", "2"}) {
        SCOPED_TRACE(codigo);
        const QString empresa = QLatin1String(codigo);
        ASSERT_TRUE(EmpresaAtual->FindByKey(empresa));
        ASSERT_EQ(Config->GetCodCliente(), 4);
        Mostrar({"actAbrirRelDRE", "actRelComissaoDosVendedoresNoPeriodo", "actRelResumoDespesasPorCategorias",
                 "actRelApuracaoICMS"});
        const QString dre = Imprimir("actAbrirRelDRE", QStringLiteral("dre_novembro") + empresa, [](TForm& f) {
            dynamic_cast<TfrmDlgParamRelDRETremol&>(f).spdCopiaPeriodo->click();
        });
        EXPECT_TRUE(dre.contains(LegendaDRE)) << dre.toStdString();
        const struct {
            const char* Linha;
            const char* Ciccs;
        } razao[] = {
            {"ICMS Apuração Mensal", "'6.1'"},
            {"Comissão de Vendedor", "'6.8'"},
            // The administrative, commercial and operational expenses and the
            // other taxes: the block the statement adds as fixed expenses.
            {"Total de Despesas Fixas",
             "'6.12','6.13','6.14','6.15','6.16','6.17','6.18','6.19','6.20','6.21','6.22','6.23','6.24','6.25',"
             "'6.26','6.27','6.28','6.29','6.41'"},
        };
        for (const auto& r : razao) {
            const QString valor = SomaDoPeriodo(MovimentoNoRazao(r.Ciccs), empresa);
            EXPECT_TRUE(dre.contains(QRegularExpression(QStringLiteral("%1\\s+%2\\n").arg(
                QRegularExpression::escape(QString::fromUtf8(r.Linha)), QRegularExpression::escape(valor)))))
                << r.Linha << ' ' << valor.toStdString() << '\n' << dre.toStdString();
        }

        // The ICMS to pay of the month is what its exits debit less what its
        // entries credit, as the register prints them.
        const QString registro = Imprimir("actRelApuracaoICMS", QStringLiteral("apuracao_icms_dre") + empresa);
        Currency debitos, creditos;
        const QRegularExpression bloco(QString::fromUtf8(
            "COM (CRÉDITO|DÉBITO) DO IMPOSTO[\\s\\S]*?\\nTOTAL\\s+[\\d.,]+\\s+[\\d.,]+\\s+([\\d.,]+)"));
        for (auto m = bloco.globalMatch(registro.toUpper()); m.hasNext();) {
            const QRegularExpressionMatch b = m.next();
            (b.captured(1) == QString::fromUtf8("CRÉDITO") ? creditos : debitos) =
                Currency(b.captured(2).remove(u'.').replace(u',', u'.').toDouble());
        }
        EXPECT_NE(debitos, Currency()) << registro.toStdString();
        const Currency saldo = debitos - creditos;
        EXPECT_EQ(CampoE110(Sped(), 13),
                  FormatCurr(QStringLiteral("###,###,##0.00"), saldo > Currency() ? saldo : Currency()));

        // Commission owed on the regular lines of the month's regular sales
        // (a note without type going out is one) of a registered seller, at
        // the percentage of the product's group.
        const QString comissoes =
            Imprimir("actRelComissaoDosVendedoresNoPeriodo", QStringLiteral("comissoes_novembro") + empresa);
        EXPECT_TRUE(comissoes.contains(LegendaComissoes)) << comissoes.toStdString();
        const QString itens = QStringLiteral(
            "from notas n left join tipos_nota t on (t.id = n.tipo_nota_id) join notas_items i on (i.nota_id = n.id) "
            "join vendedores v on (v.acodvendedor = n.acodvendedor) left join produtos p on (p.acodproduto = "
            "i.acodproduto and p.acodempresa = n.acodempresa) left join classes c on (c.acodclasse = p.aclasse) where "
            "n.acodempresa = :empresa and (t.atipo = '01' or t.id is null and n.tipo = 'S' and replace(n.cfop, '.', '') in ('5101','5102','5405','6102','6108')) and n.astatus in "
            "('E','T') and i.astatus = 'E' and n.dvenda between :i and :f");
        const QString vendido = SomaDoPeriodo(
            QStringLiteral("select cast(coalesce(sum(coalesce(i.vr_liq, 0)), 0) as double precision) ") + itens,
            empresa);
        const QString devido = SomaDoPeriodo(QStringLiteral("select cast(coalesce(sum(coalesce(i.vr_liq, 0) * "
                                                   "coalesce(c.ncomissao_vend, 0) / 100), 0) as double precision) ") +
                                        itens,
                                    empresa);
        EXPECT_NE(vendido, QStringLiteral("0,00"));
        EXPECT_TRUE(comissoes.contains(QRegularExpression(
            QStringLiteral("Total:\\s+%1\\s+%2\\s+Qtde de itens")
                .arg(QRegularExpression::escape(vendido), QRegularExpression::escape(devido)))))
            << vendido.toStdString() << ' ' << devido.toStdString() << '\n' << comissoes.toStdString();
    }
}
