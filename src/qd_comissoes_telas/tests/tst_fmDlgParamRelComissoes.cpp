// The report dialogs of the commissions: the typist's switch and its
// refusal; the services and goods report run from its dialog, its rows and
// totals equal to a plain query's, refused without the user's right.
#include "BancoComissoesTelas.h"

#include <CustomEdit.h>
#include <dmRelatorios.h>
#include <dmUsuarios.h>
#include <fmDlgParamRelComissoes.h>
#include <fmDlgParamRelComissoesServicosMercadoriasSintetico.h>
#include <fmDlgParamRelComissoesVendCorrServicosMercadoriasSeparado.h>
#include <frPeriodo.h>
#include <repComissoesVendCorrServicosMercadoriasSeparado.h>
#include <ztButton.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_fmDlgParamRelComissoes_impl {

class TfrmDlgParamRelComissoesTest : public TBancoComissoesTelas {
protected:
    TfrmDlgParamRelComissoesTest() {
        for (const char* programa : {"P_COMSERVPRDSEP", "S_COMSERVPRDSEP"})
            Executar(QStringLiteral("insert into cadprog (acodprograma, adescprograma) values (:p, :p)"),
                     {{QStringLiteral("p"), QString::fromLatin1(programa)}});
        Executar(QStringLiteral("update vendedores set ncomissao = 10"));
        Executar(QStringLiteral("update produtos set tipoproduto = '1', ncomisvend = 0"));
        Executar(QStringLiteral("update produtos set tipoproduto = '3' where acodproduto = '0020'"));
    }
};

TEST_F(TfrmDlgParamRelComissoesTest, TypistSwitchesThePeopleAndNeedsARate) {
    auto* d = Abrir<TfrmDlgParamRelComissoes>();
    EXPECT_EQ(d->Opcoes(), 7);
    d->chkVendedores->click();
    d->chkCorretores->click();
    EXPECT_TRUE(d->chkDigitador->isChecked());
    EXPECT_TRUE(d->edtComissao->isVisible());
    EXPECT_EQ(d->Opcoes(), 8);
    d->findChild<TztButton*>(QStringLiteral("btnOk"))->click();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Informe a comissão do digitador"));
    EXPECT_TRUE(d->isVisible());
    FotografarWidget(*d, QStringLiteral("fmDlgParamRelComissoes_digitador"));
    d->chkVendedores->click();
    EXPECT_FALSE(d->chkDigitador->isChecked());
    EXPECT_FALSE(d->edtComissao->isVisible());
    EXPECT_EQ(d->Opcoes(), 5);
}

// Seller 7 at 10 %: lines 2 × 50 (goods) and 1 × 100 (services), the
// cancelled one left out.
TEST_F(TfrmDlgParamRelComissoesTest, PartsAndServicesReportFromItsDialog) {
    NovoUsuario(8, QStringLiteral("GERENTE"));
    Direitos("TTTTTT", 8);
    auto* d = Abrir<TfrmDlgParamRelComissoesVendCorrServicosMercadoriasSeparado>();
    d->fmePeriodo1->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 12, 1)));
    d->fmePeriodo1->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 12, 31)));
    FotografarWidget(*d, QStringLiteral("fmDlgParamRelComissoesVendCorrServicosMercadoriasSeparado"));
    const QList<TPrevisto> p = Previstos(QStringLiteral("repComissoesVendCorrServicosMercadoriasSeparado"),
                                         [d] { d->findChild<TztButton*>(QStringLiteral("btnOk"))->click(); });
    ASSERT_EQ(p.size(), 1) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(Bandas(p[0].Preparado, QStringLiteral("QRGroup1")),
              QStringList{QStringLiteral("007|CARLOS|100,00|10,00|100,00|10,00|200,00")});
    const auto soma = Consultar(QStringLiteral("select sum(qtde * valorunit - vr_desconto) from itemspedido where "
                                               "status <> 'C'"))[0][0].toDouble();
    EXPECT_EQ(Bandas(p[0].Preparado, QStringLiteral("qrbSummary")).value(0),
              QStringLiteral("TOTAL GERAL:|100,00|10,00|100,00|10,00|") + FormatFloat(QStringLiteral("###,##0.00"), soma));
    EXPECT_TRUE(p[0].Texto.contains(QStringLiteral("Filtros Aplicados: Status: Todos")));
    EXPECT_TRUE(d->isVisible());

    // The end before the start: refused, the dates kept.
    d->fmePeriodo1->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 12, 31)));
    d->fmePeriodo1->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 12, 1)));
    d->findChild<TztButton*>(QStringLiteral("btnOk"))->click();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("A data inicial não pode ser maior do que a final!"));
    EXPECT_EQ(d->fmePeriodo1->GetDataInicial().value<TDateTime>(), EncodeDate(2026, 12, 31));
}

TEST_F(TfrmDlgParamRelComissoesTest, ReportsNeedTheUsersRight) {
    NovoUsuario(9, QStringLiteral("CAIXA"));
    Direitos("FFFFFF", 9);
    auto periodo = std::make_shared<TPeriodo>(QVariant::fromValue(EncodeDate(2026, 12, 1)),
                                              QVariant::fromValue(EncodeDate(2026, 12, 31)));
    const QVariant parametros = QVariantList{4, 0, QVariant(), 1, true, false};
    try {
        TqrComissoesVendCorrServicosMercadoriasSeparado::Executar(periodo, parametros);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Acesso negado"));
    }
}

TEST_F(TfrmDlgParamRelComissoesTest, ServiceOrderDialogNamesItsParticipants) {
    auto* d = Abrir<TfrmDlgParamRelComissoesServicosMercadoriasSintetico>();
    EXPECT_EQ(d->lblTipoParticipante->text(), QStringLiteral("Recepcionista:"));
    d->FTipos->button(2)->click();
    EXPECT_EQ(d->lblTipoParticipante->text(), QString::fromUtf8("Mecânico"));
    EXPECT_EQ(d->chkPercParticipante->text(), QString::fromUtf8("% Comissão do Mecânico"));
    d->edtCodParticipante->SetText(QStringLiteral("5"));
    d->edtCodParticipanteExit();
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Mecânico não cadastrado"));
    FotografarWidget(*d, QStringLiteral("fmDlgParamRelComissoesServicosMercadoriasSintetico"));
}

}  // namespace tst_fmDlgParamRelComissoes_impl
