// The order listing on a few orders: which orders it lists in each order
// and for a customer, the open, paid and cancelled totals against the hand
// sums (the order less its surcharge), the synthetic kind without lines,
// and its dialog: the customer code checked on leaving it, the choices
// handed to the report.
#include "BancoRelatoriosVendas.h"

#include <CustomEdit.h>
#include <MessageHook.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <fmDlgParamRelResumoPedidos1.h>
#include <frPeriodo.h>
#include <repResumoPedidos1.h>

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_repResumoPedidos1_impl {

class TResumoPedidos1Test : public TBancoRelatoriosVendas {
protected:
    TResumoPedidos1Test() {
        Vendedor(1, QStringLiteral("ANA"));
        Cliente(10, QStringLiteral("MARIA"));
        Cliente(20, QStringLiteral("ACME LTDA"));
        // 1 awaiting unification (surcharge 10), 2 paid, 3 cancelled (surcharge
        // 5), 4 of a status no total takes, 8 open; 5 a service order, 6 the
        // branch's, 7 of the next month.
        const struct {
            int Id;
            const char* Tipo;
            const char* Status;
            double Valor, Acrescimo;
            int Cliente;
            const char* Data;
            const char* Empresa;
        } pedidos[] = {
            {1, "V", "U", 100, 10, 10, "2026-03-05 10:00:00", "1"}, {2, "P", "B", 200, 0, 20, "2026-03-02 10:00:00", "1"},
            {3, "V", "C", 50, 5, 10, "2026-03-03 10:00:00", "1"},   {4, "V", "I", 30, 0, 20, "2026-03-04 10:00:00", "1"},
            {5, "S", "A", 70, 0, 10, "2026-03-04 10:00:00", "1"},   {6, "V", "A", 80, 0, 10, "2026-03-04 10:00:00", "2"},
            {7, "V", "A", 60, 0, 10, "2026-04-01 00:00:00", "1"},   {8, "P", "A", 40, 0, 10, "2026-03-31 23:00:00", "1"},
        };
        for (const auto& p : pedidos)
            Executar(QStringLiteral("insert into pedidos (id, numero, tipo, status, acodempresa, cliente_id, nomecliente, "
                                    "dataemissao, valorpedido, nvaloracres, vendedor_id, observacao, modify) values (:id, "
                                    ":id, :t, :s, :e, :c, (select anome from cliente where acodcliente = :c), :d, :v, :a, "
                                    "1, 'OBS', 0)"),
                     {{QStringLiteral("id"), p.Id},
                      {QStringLiteral("t"), QString::fromLatin1(p.Tipo)},
                      {QStringLiteral("s"), QString::fromLatin1(p.Status)},
                      {QStringLiteral("e"), QString::fromLatin1(p.Empresa)},
                      {QStringLiteral("c"), p.Cliente},
                      {QStringLiteral("d"), QDateTime::fromString(QString::fromLatin1(p.Data),
                                                                  QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
                      {QStringLiteral("v"), p.Valor},
                      {QStringLiteral("a"), p.Acrescimo}});
    }
    static QStringList Numeros(const TPrevisto& P) {
        QStringList n;
        for (const QString& l : Bandas(P.Preparado, QStringLiteral("qrbDetail"))) n << l.section(u'|', 0, 0);
        return n;
    }
};

TEST_F(TResumoPedidos1Test, ListsTheDavAndPreSaleOrdersOfThePeriodInTheOrderChosen) {
    const struct {
        const char* Caso;
        QVariantList Parametros;
        QStringList Numeros;
    } casos[] = {
        {"numero", {{}, 0, 0}, {"0000000001", "0000000002", "0000000003", "0000000004", "0000000008"}},
        {"cliente", {{}, 0, 1}, {"0000000002", "0000000004", "0000000001", "0000000003", "0000000008"}},
        {"emissao", {{}, 0, 2}, {"0000000002", "0000000003", "0000000004", "0000000001", "0000000008"}},
        {"situacao", {{}, 0, 3}, {"0000000008", "0000000002", "0000000003", "0000000004", "0000000001"}},
        {"um_cliente", {20, 0, 0}, {"0000000002", "0000000004"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        const TPrevisto p = Previsto(QStringLiteral("pedidos1_") + QLatin1String(c.Caso), [&] {
            TqrResumoPedidos1::Executar(Periodo(2026, 3, 1, 3, 31), c.Parametros);
        });
        EXPECT_EQ(Numeros(p), c.Numeros);
    }
}

// Open 90 + 40, paid 200, cancelled 45: each order less its surcharge,
// while its line shows the whole value under its own column.
TEST_F(TResumoPedidos1Test, TotalsSumEachOrderLessItsSurchargeUnderItsStatus) {
    for (const int tipo : {0, 1}) {
        SCOPED_TRACE(tipo);
        const TPrevisto p = Previsto(QStringLiteral("pedidos1_totais_%1").arg(tipo), [&] {
            TqrResumoPedidos1::Executar(Periodo(2026, 3, 1, 3, 31), QVariantList{{}, tipo, 0});
        });
        const QString resumo = Bandas(p.Preparado, QStringLiteral("qrbSummary")).value(0);
        for (const char* esperado :
             {"TOTAIS:|130,00|200,00|45,00|RESUMO GERAL:", "TOTAL EM ABERTO:|130,00|( + )", "TOTAL PAGO:|200,00|( + )",
              "TOTAL CANCELADO:|45,00|( + )", "SUB TOTAL GERAL:|375,00|( = )", "TOTAL CANCELADO:|45,00|( - )",
              "SUB TOTAL GERAL:|330,00|( = )"})
            EXPECT_TRUE(resumo.contains(QString::fromUtf8(esperado))) << esperado << '\n' << resumo.toStdString();
        const QStringList linhas = Bandas(p.Preparado, QStringLiteral("qrbDetail"));
        if (tipo == 1) {
            EXPECT_TRUE(linhas.isEmpty());
            EXPECT_TRUE(p.Texto.contains(QString::fromUtf8("Tipo de Relatório: Sintético"))) << p.Texto.toStdString();
            continue;
        }
        EXPECT_EQ(linhas.value(2).section(u'|', 0, 7),
                  QString::fromUtf8("0000000003|MARIA|03/03/2026|ANA|50,00|----|50,00|Cancelado"));
        EXPECT_EQ(linhas.value(1).section(u'|', 4, 7), QStringLiteral("200,00|200,00|----|Faturado"));
        EXPECT_EQ(linhas.value(3).section(u'|', 7, 7), QStringLiteral("I"));
        EXPECT_TRUE(p.Texto.contains(QString::fromUtf8(
            "Período de 01/03/2026 à 31/03/2026; Ordenado por: Número; Tipo de Relatório: Analítico")))
            << p.Texto.toStdString();
    }
}

// Leaving the code checks it against the registry; an unknown one warns
// and falls back to every customer. Ok hands the choices to the listing
// and keeps the dialog open.
TEST_F(TResumoPedidos1Test, DialogChecksTheCustomerAndHandsItsChoicesOver) {
    TFormPtr<TfrmDlgParamRelResumoPedidos1> f(TForm::Create<TfrmDlgParamRelResumoPedidos1>());
    f->DefinirExecutor(&TqrResumoPedidos1::Executar);
    auto* periodo = f->findChild<TfmePeriodo*>(QStringLiteral("fmePeriodo1"));
    ASSERT_NE(periodo, nullptr);
    periodo->SetDataInicial(QVariant::fromValue(TDateTime(EncodeDate(2026, 3, 1))));
    periodo->SetDataFinal(QVariant::fromValue(TDateTime(EncodeDate(2026, 3, 31))));
    QdTeste::TCaixasRoteirizadas caixas;
    f->edtCodCliente->SetText(QStringLiteral("77"));
    f->edtCodClienteExit();
    EXPECT_EQ(caixas.Ultima(), (QdTeste::TCaixa{QString::fromUtf8("Cliente não cadastrado"),
                                                QStringLiteral("Pesquisa de cliente"), MB_OK | MB_ICONWARNING}));
    EXPECT_EQ(f->edtCodCliente->AsInteger(), 0);
    EXPECT_EQ(f->edtNomeCliente->Text(), QStringLiteral("(TODOS)"));
    caixas.Limpar();
    f->edtCodCliente->SetText(QStringLiteral("20"));
    f->edtCodClienteExit();
    EXPECT_TRUE(caixas.Caixas().isEmpty());
    EXPECT_EQ(f->edtNomeCliente->Text(), QStringLiteral("ACME LTDA"));
    // F3 in the code opens the customer search; cancelled, every customer again.
    {
        ASSERT_TRUE(QdTeste::Ativar(f.get()));
        f->edtCodCliente->setFocus();
        QdTeste::TModalRoteirizado modais;
        modais.Esperar([](TForm&) { return int(mrCancel); });
        QTest::keyClick(f->edtCodCliente, Qt::Key_F3);
        EXPECT_EQ(modais.Executados(), 1);
        EXPECT_EQ(f->edtCodCliente->AsInteger(), 0);
        f->edtCodCliente->SetText(QStringLiteral("20"));
        f->edtCodClienteExit();
    }
    f->radTipo[1]->setChecked(true);
    f->radOrdem[2]->setChecked(true);
    FotografarWidget(*f, QStringLiteral("fmDlgParamRelResumoPedidos1"));
    const TPrevisto p = Previsto(QStringLiteral("pedidos1_dialogo"), [&] { f->findChild<QPushButton*>(QStringLiteral("btnOk"))->click(); });
    EXPECT_TRUE(p.Texto.contains(QString::fromUtf8("Ordenado por: Data de Emissão; Tipo de Relatório: Sintético")))
        << p.Texto.toStdString();
    EXPECT_TRUE(Bandas(p.Preparado, QStringLiteral("qrbSummary")).value(0).contains(QStringLiteral("TOTAIS:|0,00|200,00|0,00")));
}

}  // namespace tst_repResumoPedidos1_impl
