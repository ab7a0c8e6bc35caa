// The receivable and payable title listings opened from their hub actions on
// the demo database: their totals equal plain queries of company '1'; a
// hand-worked receivable's interest, fine and open value; open titles only in
// the analytic and by-category listings, every status in the launches
// listings; the filter line; the analytic dialogs' refusals.
#include "RelatoriosDemo.h"

#include <CustomEdit.h>
#include <dmConfig.h>
#include <fmDlgCustomParamRelFinanceiro.h>
#include <repListagemTitulos.h>
#include <uAppCore.h>
#include <uListagemTitulos.h>

#include <QCheckBox>
#include <QComboBox>

namespace tst_uTelasListagensTitulos_impl {

class TListagensTitulosTest : public TRelatoriosDemoTest {
protected:
    QdTeste::TCaixasRoteirizadas Caixas;
};

QString Soma(const char* Expressao, const char* Tabela, const char* Data, const char* Condicao = "") {
    return QStringLiteral(
               "select cast(coalesce(sum(%1), 0) as double precision) from %2 t where t.acodempresa = '1' and "
               "t.%3 between :i and :f %4")
        .arg(QLatin1String(Expressao), QLatin1String(Tabela), QLatin1String(Data), QLatin1String(Condicao));
}

// The n-th money figure after the label (the first is 1).
QString Figura(const char* Rotulo, int N) {
    QString p = QRegularExpression::escape(QLatin1String(Rotulo));
    for (int i = 1; i < N; ++i) p += QStringLiteral("\\s+[-\\d.,]+");
    return p + QStringLiteral("\\s+%1\\b");
}

// Checks the boxes of the analytic dialog as Marcar says.
std::function<void(TForm&)> Filtrar(std::function<void(TfrmDlgCustomParamRelFinanceiro&)> Marcar) {
    return [Marcar](TForm& f) { Marcar(dynamic_cast<TfrmDlgCustomParamRelFinanceiro&>(f)); };
}

void Escolher(QCheckBox* Caixa, QComboBox* Lista, const QVariant& Valor) {
    Caixa->setChecked(true);
    Lista->setCurrentIndex(Lista->findData(Valor));
    ASSERT_GE(Lista->currentIndex(), 0) << Valor.toString().toStdString();
}

}  // namespace tst_uTelasListagensTitulos_impl

using namespace tst_uTelasListagensTitulos_impl;

TEST_F(TListagensTitulosTest, ListingsPrintThePlainQueryTotals) {
    const QString abertoPagar = QStringLiteral(
        "t.valor_nominal - coalesce(t.vr_abatimento, 0) + coalesce(t.juros, 0) + coalesce(t.multa, 0) - "
        "coalesce(t.desconto, 0)");
    const TCasoHub casos[] = {
        {"actRelContasAReceberAnalitico",
         "receber_analitico",
         nullptr,
         false,
         {{Figura("TOTAL GERAL:", 1),
           Soma("t.valor_nominal", "contasreceber", "data_vencto_real", "and status = 'A'")}},
         "TOTAL DO DIA:"},
        {"actRelContasAPagarAnalitico",
         "pagar_analitico",
         nullptr,
         false,
         {{Figura("TOTAL GERAL:", 1), Soma("t.valor_nominal", "contaspagar", "data_vencto", "and status = 'A'")},
          {Figura("TOTAL GERAL:", 5),
           Soma(abertoPagar.toLatin1().constData(), "contaspagar", "data_vencto", "and status = 'A'")}},
         "TOTAL DO DIA:"},
        {"actRelContasReceberPorCategoria",
         "receber_por_categoria",
         nullptr,
         false,
         {{Figura("TOTAL GERAL:", 1),
           Soma("t.valor_nominal", "contasreceber", "data_vencto_real", "and status = 'A'")}},
         "TOTAL DA CATEGORIA:"},
        {"actRelContasPagarCategoria",
         "pagar_por_categoria",
         nullptr,
         false,
         {{Figura("TOTAL GERAL:", 1), Soma("t.valor_nominal", "contaspagar", "data_vencto", "and status = 'A'")},
          {Figura("TOTAL GERAL:", 5),
           Soma("t.valor_nominal + coalesce(t.juros, 0) + coalesce(t.multa, 0) - coalesce(t.desconto, 0)",
                "contaspagar", "data_vencto", "and status = 'A'")}},
         "FORNECEDORES DE MERCADORIAS"},
        {"actRelContasAReceberLancEfetuados",
         "receber_lancamentos",
         nullptr,
         false,
         {{Figura("TOTAL GERAL:", 1), Soma("t.valor_nominal", "contasreceber", "data_emissao")}},
         "Baixado"},
        {"actRelContasAPagarLancEfetuados",
         "pagar_lancamentos",
         nullptr,
         false,
         {{Figura("TOTAL GERAL:", 1), Soma("t.valor_nominal", "contaspagar", "data_emissao")},
          {Figura("TOTAL GERAL:", 2), Soma("t.valor_nominal", "contaspagar", "data_emissao", "and status = 'A'")}},
         "Qtde de itens listados:"},
    };
    for (const TCasoHub& c : casos) {
        Conferir(c);
        for (const auto& caixa : Caixas.Caixas()) ADD_FAILURE() << caixa.Texto.toStdString();
    }
    // The count of the payables launched, and the branch's titles left out.
    const QString quantos = Linhas(
        QStringLiteral("select count(*) from contaspagar where acodempresa = '1' and data_emissao between :i and :f"),
        {{QStringLiteral("i"), QDateTime(Inicio, QTime(0, 0))}, {QStringLiteral("f"), QDateTime(Fim, QTime(0, 0))}});
    EXPECT_TRUE(
        Textos.value(0).contains(QRegularExpression(QStringLiteral("Qtde de itens listados:\\s+%1\\b").arg(quantos))))
        << quantos.toStdString();
    EXPECT_NE(Valor(QString(Soma("t.valor_nominal", "contaspagar", "data_emissao"))
                        .replace(QStringLiteral("'1'"), QStringLiteral("'2'"))),
              QStringLiteral("0,00"));
}

// One boleto of customer 2 launched on a day nothing else was, due thirty
// days ago, open, settled with its stored interest and fine, and cancelled;
// and an open one without category. The open one's interest and fine are the
// company's rates on 1.000,00 for thirty days.
TEST_F(TListagensTitulosTest, OpenTitlesCarryTheirInterestAndOnlyLaunchesListEveryStatus) {
    ASSERT_NE(Config, nullptr);
    const double taxaJuros = Config->GetJurosMora(), taxaMulta = Config->GetPercMulta();
    ASSERT_GT(taxaJuros, 0.0);
    // Thirty days are one month of interest.
    const auto encargos = [&](double Valor) {
        return Currency(Valor * taxaJuros / 100.0) + Currency(Valor * taxaMulta / 100.0);
    };
    const Currency juros(1000.0 * taxaJuros / 100.0), multa(1000.0 * taxaMulta / 100.0);
    const Currency aberto1000 = Currency(1000.0) + encargos(1000.0);
    const Currency aberto = aberto1000 + Currency(400.0) + encargos(400.0);
    const auto dinheiro = [](Currency V) { return FormatCurr(QStringLiteral("###,###,##0.00"), V); };

    // The program's today, which the days late count from.
    Word a = 0, m = 0, d = 0;
    DecodeDate(Date(), a, m, d);
    const QDate hoje(a, m, d), vencimento = hoje.addDays(-30), lancamento(2019, 3, 15);
    const struct {
        const char* Documento;
        const char* Status;
        double Valor, Juros, Multa;
        QVariant Categoria;
    } titulos[] = {{"LT-ABERTO", "A", 1000, 0, 0, 1},
                   {"LT-BAIXADO", "B", 500, 5, 2, 1},
                   {"LT-CANCELADO", "C", 300, 0, 0, 1},
                   {"LT-SEMCAT", "A", 400, 0, 0, QVariant()}};
    for (const auto& t : titulos)
        Executar(QStringLiteral(
                     "insert into contasreceber (id, acodempresa, documento, desdobramento, tipo_doc, cliente_id, "
                     "data_emissao, data_vencto, data_vencto_real, data_pgto, status, situacao, valor_nominal, "
                     "valor_original, juros, multa, desconto, vr_abatimento, valor_pago, categoria_id) values "
                     "(gen_id(cr_idgen, 1), '1', :d, '1', 'B', 2, :l, :v, :v, :p, :s, 'O', :n, :n, :j, :m, 0, 0, "
                     ":pago, :c)"),
                 {{QStringLiteral("d"), QString::fromLatin1(t.Documento)},
                  {QStringLiteral("l"), lancamento},
                  {QStringLiteral("v"), vencimento},
                  {QStringLiteral("p"), *t.Status == 'B' ? QVariant(vencimento) : QVariant()},
                  {QStringLiteral("s"), QString::fromLatin1(t.Status)},
                  {QStringLiteral("n"), t.Valor},
                  {QStringLiteral("j"), t.Juros},
                  {QStringLiteral("m"), t.Multa},
                  {QStringLiteral("pago"), *t.Status == 'B' ? t.Valor + t.Juros + t.Multa : 0.0},
                  {QStringLiteral("c"), t.Categoria}});
    const QString cliente = Linhas(QStringLiteral("select anome from cliente where acodcliente = 2"));

    // The due day, filtered to boletos of customer 2.
    Inicio = Fim = vencimento;
    Textos.clear();
    Rodar("actRelContasAReceberAnalitico", QStringLiteral("receber_analitico_filtros"),
          Filtrar([](TfrmDlgCustomParamRelFinanceiro& d) {
              Escolher(d.chkTipoDoc, d.cboTipoDoc, QStringLiteral("B"));
              d.chkCredorDevedor->setChecked(true);
              d.edtCodigo->SetText(QStringLiteral("2"));
              d.edtCodigoExit();
          }),
          false);
    ASSERT_EQ(Textos.size(), 1);
    const QString analitico = Textos[0];
    EXPECT_TRUE(
        analitico.contains(QStringLiteral("Filtros Aplicados: Tipo de Documento: Boleto / Cliente: 2-") + cliente))
        << analitico.toStdString();
    const QRegularExpression linha(QStringLiteral("LT-ABERTO-1\\b.*\\s1\\.000,00\\s+%1\\s+%2\\s+0,00\\s+%3\\b")
                                       .arg(QRegularExpression::escape(dinheiro(juros)),
                                            QRegularExpression::escape(dinheiro(multa)),
                                            QRegularExpression::escape(dinheiro(aberto1000))));
    EXPECT_TRUE(analitico.contains(linha)) << analitico.toStdString();
    EXPECT_FALSE(analitico.contains(QStringLiteral("LT-BAIXADO")));
    EXPECT_FALSE(analitico.contains(QStringLiteral("LT-CANCELADO")));

    Textos.clear();
    Rodar("actRelContasReceberPorCategoria", QStringLiteral("receber_por_categoria_dia"), nullptr, false);
    ASSERT_EQ(Textos.size(), 1);
    EXPECT_TRUE(Textos[0].contains(QStringLiteral("LT-ABERTO-1"))) << Textos[0].toStdString();
    EXPECT_TRUE(Textos[0].contains(QStringLiteral("SEM CATEGORIA")));
    EXPECT_FALSE(Textos[0].contains(QStringLiteral("LT-BAIXADO")));
    EXPECT_FALSE(Textos[0].contains(QStringLiteral("LT-CANCELADO")));

    // The launch day: every status, the open values only of the open titles.
    Inicio = Fim = lancamento;
    Textos.clear();
    Rodar("actRelContasAReceberLancEfetuados", QStringLiteral("receber_lancamentos_dia"), nullptr, false);
    ASSERT_EQ(Textos.size(), 1);
    const QString lancamentos = Textos[0];
    for (const char* s : {"Aberto", "Baixado", "Cancelado", "SEM CATEGORIA", "LT-BAIXADO-1", "LT-CANCELADO-1"})
        EXPECT_TRUE(lancamentos.contains(QString::fromLatin1(s))) << s << '\n' << lancamentos.toStdString();
    EXPECT_TRUE(lancamentos.contains(
        QRegularExpression(Figura("TOTAL GERAL:", 1)
                               .arg(QStringLiteral("2\\.200,00\\s+") + QRegularExpression::escape(dinheiro(aberto))))))
        << lancamentos.toStdString();
    EXPECT_TRUE(lancamentos.contains(QRegularExpression(QStringLiteral("Qtde de itens listados:\\s+4\\b"))));
    EXPECT_TRUE(lancamentos.contains(QStringLiteral("TOTAL DO DIA 15/03/2019:")));
}

// The payables' priority and category filters, grouped by category: the
// filter line names both, the total is the plain query's.
TEST_F(TListagensTitulosTest, PayablesFilteredByPriorityAndCategory) {
    const TCasoHub caso{
        "actRelContasAPagarAnalitico",
        "pagar_analitico_filtros",
        Filtrar([](TfrmDlgCustomParamRelFinanceiro& d) {
            Escolher(d.chkPrioridade, d.cboPrioridade, QStringLiteral("2"));
            Escolher(d.chkCategoria, d.cboCategoria, 4);
            d.chkAgrupar->setChecked(true);
        }),
        false,
        {{Figura("TOTAL GERAL:", 1), Soma("t.valor_nominal", "contaspagar", "data_vencto",
                                          "and status = 'A' and prioridade = '2' and categoria_id = 4")}},
        "Categoria: FORNECEDORES DE MERCADORIAS"};
    Conferir(caso);
    EXPECT_TRUE(Textos.value(0).contains(
        QString::fromUtf8("Filtros Aplicados: Prioridade: Média / Categoria: FORNECEDORES DE MERCADORIAS")))
        << Textos.value(0).toStdString();
    EXPECT_TRUE(Textos.value(0).contains(QStringLiteral("TOTAL DA CATEGORIA:")));
    // A person gone by the time the report runs is named so.
    TFiltrosTitulos f;
    f.Pessoa = QStringLiteral("999999");
    EXPECT_EQ(TListagemTitulos::DescricaoFiltros(TLadoTitulos::Receber, f),
              QString::fromUtf8("Filtros Aplicados: Cliente: 999999-*** Não informado ***"));
    EXPECT_TRUE(TListagemTitulos::DescricaoFiltros(TLadoTitulos::Pagar, TFiltrosTitulos{}).isEmpty());
}

// A filter checked without a value, or an unknown person, is refused in
// Portuguese; nothing runs and what was typed stays.
TEST_F(TListagensTitulosTest, TheAnalyticDialogRefusesAnEmptyFilter) {
    const struct {
        const char* Caso;
        std::function<void(TfrmDlgCustomParamRelFinanceiro&)> Preparar;
        const char* Mensagem;
    } casos[] = {
        {"tipo",
         [](TfrmDlgCustomParamRelFinanceiro& d) {
             d.chkTipoDoc->setChecked(true);
             d.cboTipoDoc->setCurrentIndex(-1);
         },
         "Informe um tipo de documento válido e tente novamente"},
        {"fornecedor",
         [](TfrmDlgCustomParamRelFinanceiro& d) {
             d.chkCredorDevedor->setChecked(true);
             d.edtCodigo->SetText(QStringLiteral("999999"));
         },
         "Informe um fornecedor válido e tente novamente"},
        {"situacao",
         [](TfrmDlgCustomParamRelFinanceiro& d) {
             d.chkSituacao->setChecked(true);
             d.cboSituacao->setCurrentIndex(-1);
         },
         "Informe uma situação e tente novamente"},
        {"prioridade",
         [](TfrmDlgCustomParamRelFinanceiro& d) {
             d.chkPrioridade->setChecked(true);
             d.cboPrioridade->setCurrentIndex(-1);
         },
         "Informe uma prioridade e tente novamente"},
        {"categoria",
         [](TfrmDlgCustomParamRelFinanceiro& d) {
             d.chkCategoria->setChecked(true);
             d.cboCategoria->clear();
         },
         "Informe uma categoria e tente novamente"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TFormPtr<TfrmDlgParamRelContasAPagarAnalitico> d(TForm::Create<TfrmDlgParamRelContasAPagarAnalitico>());
        int executados = 0;
        d->DefinirExecutor([&](IPeriodoPtr, const QVariant&) { ++executados; });
        d->chkAgrupar->setChecked(true);
        c.Preparar(*d);
        const QString codigo = d->edtCodigo->Text();
        QString erro;
        try {
            d->Executar();
        } catch (const uAppCore::EValidationError& e) {
            erro = e.Message();
        }
        EXPECT_EQ(erro, QString::fromUtf8(c.Mensagem));
        EXPECT_EQ(executados, 0);
        EXPECT_EQ(d->edtCodigo->Text(), codigo);
        EXPECT_TRUE(d->chkAgrupar->isChecked());
    }
    // The receivables dialog has no priority and asks for a customer.
    TFormPtr<TfrmDlgParamRelContasAReceberAnalitico> r(TForm::Create<TfrmDlgParamRelContasAReceberAnalitico>());
    EXPECT_TRUE(r->chkPrioridade->isHidden());
    EXPECT_EQ(r->cboTipoDoc->count(), 18);
    r->DefinirExecutor([](IPeriodoPtr, const QVariant&) { ADD_FAILURE(); });
    r->chkCredorDevedor->setChecked(true);
    r->edtCodigo->SetText(QStringLiteral("999999"));
    try {
        r->Executar();
        ADD_FAILURE() << "no refusal";
    } catch (const uAppCore::EValidationError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Informe um cliente válido e tente novamente"));
    }
    // Leaving the code shows the customer's name, nothing for an unknown one.
    r->edtCodigo->SetText(QStringLiteral("2"));
    r->edtCodigoExit();
    EXPECT_EQ(r->edtNome->Text().trimmed(), Linhas(QStringLiteral("select anome from cliente where acodcliente = 2")));
    r->edtCodigo->SetText(QStringLiteral("999999"));
    r->edtCodigoExit();
    EXPECT_TRUE(r->edtNome->Text().isEmpty());
    // A listing needs both dates.
    r->chkCredorDevedor->setChecked(false);
    r->DefinirExecutor(&TqrContasAReceberAnalitico::Executar);
    r->findChild<TfmePeriodo*>(QStringLiteral("fmePeriodo1"))->SetDataInicial(QVariant());
    try {
        r->Executar();
        ADD_FAILURE() << "no refusal";
    } catch (const uAppCore::EValidationError& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Informe as datas inicial e final do período e tente novamente"));
    }
    EXPECT_TRUE(Textos.isEmpty());
}
