// "VENDAS NO PERÍODO" and "VENDAS POR CONVENIO" with their dialogs, read
// back from the previewed PDF against plain sums of the same notes.
#include "BancoRelatoriosVendas.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <fmDlgParamRelVendasPeriodo.h>
#include <fmDlgParamRelVendasPorConvenio.h>
#include <frPeriodo.h>
#include <repVendasConvenio.h>
#include <repVendasPeriodo.h>
#include <uAppCore.h>

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace tst_repVendasPeriodo_impl {

class TVendasPeriodoTest : public TBancoRelatoriosVendas {
protected:
    TVendasPeriodoTest() {
        Vendedor(1, QStringLiteral("ANA"));
        Vendedor(2, QStringLiteral("BETO"));
        Cliente(10, QStringLiteral("MARIA"));
        Nota({.Id = 1, .Valor = 1000, .Data = "2026-03-02 09:00:00", .Vendedor = 1, .Cliente = 10, .Frete = 10,
              .Acrescimos = 5, .Desconto = 20});
        Nota({.Id = 2, .Valor = 300, .Data = "2026-03-03 09:00:00", .Vendedor = 2, .Status = "C", .Frete = 7});
        Nota({.Id = 3, .Valor = 200, .Data = "2026-03-31 23:59:00", .Vendedor = 2, .Status = "T"});
        Nota({.Id = 4, .Valor = 999, .Data = "2026-03-04 09:00:00", .Vendedor = 1, .Empresa = "2"});
        Nota({.Id = 5, .Valor = 500, .Data = "2026-03-04 09:00:00", .Vendedor = 1, .Tipo = 3});
        Nota({.Id = 6, .Valor = 400, .Data = "2026-03-05 09:00:00", .Vendedor = 1, .Status = "P"});
        Nota({.Id = 7, .Valor = 800, .Data = "2026-04-01 00:00:00", .Vendedor = 1});
        // Cancelled after its period: taken back like the one cancelled in time.
        Nota({.Id = 8, .Valor = 250, .Data = "2026-03-06 09:00:00", .Vendedor = 2, .Status = "M", .Frete = 3});
    }
    TPrevisto Periodo(const QString& Nome, const QVariant& Vendedor = {}, const QString& Ordem = QString()) {
        return Previsto(Nome, [&] {
            TqrVendasPeriodo::Executar(QVariant(), Vendedor, EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 31), Ordem,
                                       false);
        });
    }
};

// The totals of the period: the cancelled sales (in time and late) counted,
// subtracted and printed in red; its freight left out; other companies, types and statuses
// nowhere.
TEST_F(TVendasPeriodoTest, TotalsOfThePeriodAsPrinted) {
    const TPrevisto p = Periodo(QStringLiteral("vendas_periodo"));
    const QStringList linhas = Bandas(p.Preparado, QStringLiteral("qrbSummary"));
    ASSERT_EQ(linhas.size(), 1);
    const QString geral = Soma(QStringLiteral("n.acodempresa = '1' and n.tipo_nota_id = 1 and n.astatus in "
                                              "('E','T','C','M') and n.dvenda between '2026-03-01' and '2026-03-31 23:59:59.999'"));
    EXPECT_EQ(geral, QStringLiteral("1.750,00"));
    EXPECT_EQ(linhas[0], QStringLiteral("QTDE TOTAL VENDAS:|4|TOTAL GERAL:|") + geral +
                             QString::fromUtf8("|CANCELAMENTOS(-):|550,00|** LÍQUIDO(=):|1.200,00|TOTAL FRETE(-):|"
                                               "10,00|TOTAL ACRESCIMOS(-):|5,00|TOTAL DESCONTOS(+):|20,00|TOTAL "
                                               "BRUTO(=):|1.205,00|** O valor líquido é o valor realmente vendido"));
    EXPECT_TRUE(p.Texto.contains(QStringLiteral("TOTAL GERAL:")) && p.Texto.contains(geral)) << p.Texto.toStdString();
    int vermelhas = 0;
    for (const TQRPreparedPage& pg : p.Preparado.Pages)
        for (const TQRBandInstance& b : pg.Bands)
            if (b.Name == QLatin1String("qrbDetail") && !b.Items.empty() && b.Items[0].Color == QColor(Qt::red))
                ++vermelhas;
    EXPECT_EQ(vermelhas, 2);
}

TEST_F(TVendasPeriodoTest, SellerAndOrderChooseTheLines) {
    const struct {
        QVariant Vendedor;
        const char* Ordem;
        const char* Documentos;  // first column of each line
    } casos[] = {
        {QVariant(), "", "1 2 8 3"},
        {2, "DVENDA", "2 8 3"},
        {1, "ACODVENDEDOR", "1"},
        {QVariant(), "x; delete from notas", "1 2 8 3"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Ordem);
        const TPrevisto p = Periodo(QStringLiteral("vendas_periodo_ordem"), c.Vendedor, QString::fromLatin1(c.Ordem));
        QStringList docs;
        for (const QString& l : Bandas(p.Preparado, QStringLiteral("qrbDetail"))) docs << l.split(u'|').value(0);
        EXPECT_EQ(docs.join(u' '), QString::fromLatin1(c.Documentos));
    }
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from notas")).value(0).value(0).toInt(), 8);
}

TEST_F(TVendasPeriodoTest, DialogRefusesBadInputAndStaysOpen) {
    TFormPtr<TfrmDlgParamRelVendasPeriodo> f(TForm::Create<TfrmDlgParamRelVendasPeriodo>());
    auto* periodo = f->findChild<TfmePeriodo*>(QStringLiteral("fmePeriodo1"));
    periodo->SetDataInicial(QVariant::fromValue(TDateTime(EncodeDate(2026, 3, 31))));
    periodo->SetDataFinal(QVariant::fromValue(TDateTime(EncodeDate(2026, 3, 1))));
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { f->btnOkClick(); },
        QString::fromUtf8("A data final não pode ser anterior à data inicial. Corrija o período e tente novamente")));
    periodo->SetDataInicial(QVariant::fromValue(TDateTime(EncodeDate(2026, 3, 1))));
    periodo->SetDataFinal(QVariant::fromValue(TDateTime(EncodeDate(2026, 3, 31))));
    f->chkVendedor->setChecked(true);
    f->edtCodVendedor->SetText(QStringLiteral("77"));
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { f->btnOkClick(); }, QString::fromUtf8("Informe um vendedor válido e tente novamente")));
    EXPECT_EQ(f->edtCodVendedor->Text(), QStringLiteral("77"));
    f->edtCodVendedor->SetText(QStringLiteral("002"));
    f->radOrdem[2]->setChecked(true);
    FotografarWidget(*f, QStringLiteral("dlg_vendas_periodo"));
    const QList<TPrevisto> p = Previstos(QStringLiteral("vendas_periodo_dialogo"), [&] { f->btnOkClick(); });
    ASSERT_EQ(p.size(), 1);
    // BETO's sales 2, 3 and the late-cancelled 8.
    EXPECT_EQ(Bandas(p[0].Preparado, QStringLiteral("qrbDetail")).size(), 3);
    EXPECT_EQ(f->edtNomeVendedor->Text(), QStringLiteral("BETO"));
    EXPECT_EQ(f->Ordem(), QStringLiteral("DVENDA"));
}

class TVendasConvenioTest : public TBancoRelatoriosVendas {
protected:
    TVendasConvenioTest() {
        Cliente(100, QStringLiteral("CONVENIO SAUDE"), QVariant(), QVariant(), "C");
        Cliente(200, QStringLiteral("CONVENIO SINDICATO"), QVariant(), QVariant(), "C");
        Cliente(101, QStringLiteral("ANA"), 100, 10);
        Cliente(102, QStringLiteral("BRUNO"), 100);  // no discount set
        Cliente(201, QStringLiteral("CARLA"), 200, 5);
        Cliente(300, QStringLiteral("AVULSO"));
        Nota({.Id = 1, .Valor = 200, .Data = "2026-03-02 09:00:00", .Cliente = 101});
        Nota({.Id = 2, .Valor = 50, .Data = "2026-03-03 09:00:00", .Cliente = 102});
        Nota({.Id = 3, .Valor = 80, .Data = "2026-03-04 09:00:00", .Status = "C", .Cliente = 201});
        Nota({.Id = 4, .Valor = 999, .Data = "2026-03-04 09:00:00", .Cliente = 300});
        Nota({.Id = 5, .Valor = 999, .Data = "2026-03-04 09:00:00", .Empresa = "2", .Cliente = 101});
    }
};

// Every note of an agreement's member once, cancelled ones too, with the
// member's discount (none set: zero, the whole value net).
TEST_F(TVendasConvenioTest, EachNoteOnceWithItsMembersDiscount) {
    const TPrevisto p = Previsto(QStringLiteral("vendas_convenio"), [&] {
        TqrVendasConvenio::Executar(QVariant(), QVariant(), EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 31));
    });
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrbDetail")),
              (QStringList{"00101|ANA|02/03/26|1|200,00|20,00|180,00", "00102|BRUNO|03/03/26|2|50,00|0,00|50,00",
                           "00201|CARLA|04/03/26|3|80,00|4,00|76,00"}));
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrbSummary")), QStringList{"TOTAIS|330,00|24,00|306,00"});
    EXPECT_EQ(Soma(QStringLiteral("n.acodempresa = '1' and n.acodcliente in (select acodcliente from cliente where "
                                  "parent_id is not null)")),
              QStringLiteral("330,00"));
}

TEST_F(TVendasConvenioTest, GroupedByAgreementWithTotals) {
    const TPrevisto p = Previsto(QStringLiteral("vendas_convenio_agrupado"), [&] {
        TqrVendasConvenioAgrupado::Executar(QVariant(), QVariant(), EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 31));
    });
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrgConvenio")),
              (QStringList{"00100|CONVENIO SAUDE", "00200|CONVENIO SINDICATO"}));
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrbTotalConvenio")),
              (QStringList{QString::fromUtf8("Total Convênio|250,00|20,00|230,00"),
                           QString::fromUtf8("Total Convênio|80,00|4,00|76,00")}));
    EXPECT_EQ(Bandas(p.Preparado, QStringLiteral("qrbSummary")), QStringList{"Total Geral|330,00|24,00|306,00"});
}

TEST_F(TVendasConvenioTest, DialogRefusesACustomerThatIsNoAgreement) {
    TFormPtr<TfrmDlgParamRelVendasPorConvenio> f(TForm::Create<TfrmDlgParamRelVendasPorConvenio>());
    auto* periodo = f->findChild<TfmePeriodo*>(QStringLiteral("fmePeriodo1"));
    periodo->SetDataInicial(QVariant::fromValue(TDateTime(EncodeDate(2026, 3, 1))));
    periodo->SetDataFinal(QVariant::fromValue(TDateTime(EncodeDate(2026, 3, 31))));
    f->edtCodCliente->SetText(QStringLiteral("300"));
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { f->btnOkClick(); }, QString::fromUtf8("O Cliente informado não é um convênio")));
    EXPECT_EQ(f->edtCodCliente->Text(), QStringLiteral("300"));
    f->edtCodCliente->SetText(QStringLiteral("200"));
    f->chkAgrupar->setChecked(true);
    FotografarWidget(*f, QStringLiteral("dlg_vendas_convenio"));
    const QList<TPrevisto> p = Previstos(QStringLiteral("vendas_convenio_dialogo"), [&] { f->btnOkClick(); });
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(Bandas(p[0].Preparado, QStringLiteral("qrbSummary")), QStringList{"Total Geral|80,00|4,00|76,00"});
}

}  // namespace tst_repVendasPeriodo_impl
