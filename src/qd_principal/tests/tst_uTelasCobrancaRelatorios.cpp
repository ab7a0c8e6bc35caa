// The payables reports of the collection hub file on the demo database: "A
// Quem Estou Devendo?" and "Para Onde Está Indo o Meu Dinheiro?" opened from
// their actions print the totals a plain query gives for company '1'; the
// days late of a payable; the supplier box of their dialog.
#include "RelatoriosDemo.h"

#include <CustomEdit.h>
#include <fmDlgCustomParamContasPagar.h>
#include <uAppCore.h>

namespace tst_uTelasCobrancaRelatorios_impl {

class TRelatoriosCobrancaTest : public TRelatoriosDemoTest {
protected:
    QdTeste::TCaixasRoteirizadas Caixas;
};

// Open payables of company 1 due in the period, of a registered supplier.
const QString Devendo = QStringLiteral(
    "select cast(coalesce(sum(cp.valor_nominal), 0) as double precision) from contaspagar cp join fornecedor f on "
    "(f.acodfornecedor = cp.fornecedor_id) where cp.acodempresa = '1' and cp.status = 'A' and cp.data_vencto "
    "between :i and :f");

TztEdit& CodFornecedor(TForm& F) { return *dynamic_cast<TfrmDlgCustomParamContasPagar&>(F).edtCodFornecedor; }

}  // namespace tst_uTelasCobrancaRelatorios_impl

using namespace tst_uTelasCobrancaRelatorios_impl;

TEST_F(TRelatoriosCobrancaTest, PayablesReportsPrintThePlainQueryTotals) {
    const auto fornecedor = [](int Codigo) {
        return [Codigo](TForm& f) {
            CodFornecedor(f).SetAsInteger(Codigo);
            dynamic_cast<TfrmDlgCustomParamContasPagar&>(f).edtCodFornecedorExit();
        };
    };
    const TCasoHub casos[] = {
        {"actRelAQuemEstouDevendo",
         "quem_estou_devendo",
         nullptr,
         false,
         {{QStringLiteral("TOTAL:\\s+%1"), Devendo},
          {QStringLiteral("TOTAL FORNECEDOR:\\s+%1"), Devendo + QStringLiteral(" and cp.fornecedor_id = 1")}},
         "TOTAL FORNECEDOR:"},
        {"actRelAQuemEstouDevendo",
         "quem_estou_devendo_fornecedor",
         fornecedor(1),
         false,
         {{QStringLiteral("TOTAL:\\s+%1"), Devendo + QStringLiteral(" and cp.fornecedor_id = 1")}},
         "DISTRIBUIDORA PAULISTA DE FERRAGENS LTDA"},
        {"actRelPraOndeEstaIndoDinheiro",
         "pra_onde_esta_indo_dinheiro",
         nullptr,
         false,
         {{QStringLiteral("TOTAL:\\s+%1"),
           QStringLiteral("select cast(coalesce(sum(cp.valor_nominal), 0) as double precision) from contaspagar cp "
                          "join fornecedor f on (f.acodfornecedor = cp.fornecedor_id) where cp.acodempresa = '1' and "
                          "cp.status = 'B' and cp.data_pgto between :i and :f")}},
         "TOTAL CATEGORIA:"},
    };
    for (const TCasoHub& c : casos) {
        Conferir(c);
        for (const auto& caixa : Caixas.Caixas()) ADD_FAILURE() << caixa.Texto.toStdString();
    }
    // The branch has open payables of its own in the period: the totals above leave them out.
    EXPECT_NE(Valor(QString(Devendo).replace(QStringLiteral("'1'"), QStringLiteral("'2'"))), QStringLiteral("0,00"));
}

// Days late are today less the due date: a payable due tomorrow is -1, one due
// a week ago 7. Without an end date every open payable from the start on is
// listed, the one due next year too.
TEST_F(TRelatoriosCobrancaTest, DaysLateCountFromToday) {
    // The program's today, which the report counts from.
    Word a = 0, m = 0, d = 0;
    DecodeDate(Date(), a, m, d);
    const QDate hoje(a, m, d);
    const struct {
        const char* Documento;
        int Dias;
        const char* Atraso;
    } casos[] = {
        {"ATRASO-AMANHA", 1, "-1"}, {"ATRASO-HOJE", 0, "0"}, {"ATRASO-SEMANA", -7, "7"}, {"ATRASO-ANO", 400, "-400"}};
    for (const auto& c : casos)
        Executar(QStringLiteral("insert into contaspagar (id, acodempresa, documento, fornecedor_id, status, situacao, "
                                "data_emissao, data_vencto, data_vencto_real, valor_nominal, valor_pago) values "
                                "(gen_id(cp_idgen, 1), '1', :d, 1500, 'A', 'O', :e, :v, :v, 10, 0)"),
                 {{QStringLiteral("d"), QString::fromLatin1(c.Documento)},
                  {QStringLiteral("e"), QDateTime(hoje.addDays(-10), QTime(9, 0))},
                  {QStringLiteral("v"), QDateTime(hoje.addDays(c.Dias), QTime(0, 0))}});
    Textos.clear();
    Inicio = hoje.addDays(-7);
    Rodar(
        "actRelAQuemEstouDevendo", QStringLiteral("quem_estou_devendo_atraso"),
        [](TForm& f) {
            auto& d = dynamic_cast<TfrmDlgCustomParamContasPagar&>(f);
            d.fmePeriodo1->SetDataFinal(QVariant());
            // A manufacturer's code is no supplier's, yet the report takes it.
            CodFornecedor(f).SetAsInteger(1500);
            d.edtCodFornecedorExit();
            EXPECT_EQ(d.edtNomeFornecedor->Text(), QString::fromUtf8("FORNECEDOR NÃO CADASTRADO!"));
            EXPECT_EQ(d.Fornecedor(), QVariant(1500));
        },
        false);
    ASSERT_EQ(Textos.size(), 1);
    for (const auto& c : casos) {
        const QRegularExpression linha(QStringLiteral("%1\\s+\\d\\d/\\d\\d/\\d{4}\\s+10,00\\s+%2\\b")
                                           .arg(QLatin1String(c.Documento), QLatin1String(c.Atraso)));
        EXPECT_TRUE(Textos[0].contains(linha)) << c.Documento << '\n' << Textos[0].toStdString();
    }
    EXPECT_TRUE(Textos[0].contains(QRegularExpression(QStringLiteral("TOTAL:\\s+40,00"))));
}

// Ok without a start date, or with the end before the start, says so in
// Portuguese and runs nothing; the dialog keeps what was typed.
TEST_F(TRelatoriosCobrancaTest, ABadPeriodIsRefused) {
    TFormPtr<TfrmDlgParamRelAQuemEstouDevendo> d(TForm::Create<TfrmDlgParamRelAQuemEstouDevendo>());
    d->edtCodFornecedor->SetAsInteger(3);
    const struct {
        QVariant Inicio, Fim;
        const char* Mensagem;
    } casos[] = {
        {QVariant(), QVariant(), "Informe a data inicial do período e tente novamente"},
        {QVariant::fromValue(TDateTime(EncodeDate(2026, 12, 10))),
         QVariant::fromValue(TDateTime(EncodeDate(2026, 12, 1))),
         "A data final não pode ser anterior à data inicial. Corrija o período e tente novamente"},
    };
    for (const auto& c : casos) {
        d->fmePeriodo1->SetDataInicial(c.Inicio);
        d->fmePeriodo1->SetDataFinal(c.Fim);
        QString erro;
        try {
            d->Executar();
        } catch (const uAppCore::EValidationError& e) {
            erro = e.Message();
        }
        EXPECT_EQ(erro, QString::fromUtf8(c.Mensagem));
        EXPECT_TRUE(Textos.isEmpty());
        EXPECT_EQ(d->edtCodFornecedor->Text(), QStringLiteral("3"));
    }
}
