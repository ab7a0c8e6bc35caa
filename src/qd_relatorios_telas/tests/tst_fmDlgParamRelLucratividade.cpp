// The profitability dialog: the printed bytes as the report printer gets
// them, the output going back to the viewer, and what it refuses.
#include "BancoRelatoriosVendas.h"

#include <CustomEdit.h>
#include <QdTelas.h>
#include <QdFotos.h>
#include <fmDlgParamRelLucratividade.h>
#include <frPeriodo.h>
#include <uAppCore.h>
#include <uImpressoraRaw.h>

#include <QRadioButton>

#include <gtest/gtest.h>

namespace tst_fmDlgParamRelLucratividade_impl {

class TDlgLucratividadeTest : public TBancoRelatoriosVendas {
protected:
    TDlgLucratividadeTest() {
        QdTeste::Relogio().Definir(EncodeDateTime(2026, 4, 2, 8, 30, 0, 0));
        Produto("1", "0001", QStringLiteral("PARAFUSO SEXTAVADO 1/4"));
        Produto("1", "0002", QStringLiteral("MARTELO DE UNHA"));
        Executar(QStringLiteral("update produtos set areferencia = 'MRT-1' where acodproduto = '0002'"));
        Nota({.Id = 1, .Valor = 70, .Data = "2026-03-02 10:00:00"});
        Item({.Id = 1, .Nota = 1, .Produto = "0001", .Qtde = 10, .Preco = 2.5, .Liquido = 24, .Custo = 1.2});
        Item({.Id = 2, .Nota = 1, .Produto = "0002", .Qtde = 1, .Preco = 45, .Liquido = 45, .Custo = 30});
        f.reset(TForm::Create<TfrmDlgParamRelLucratividade>());
        Periodo(EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 31));
    }
    void Periodo(TDateTime Ini, TDateTime Fin) {
        f->fmePeriodo1->SetDataInicial(QVariant::fromValue(Ini));
        f->fmePeriodo1->SetDataFinal(QVariant::fromValue(Fin));
    }
    TFormPtr<TfrmDlgParamRelLucratividade> f;
};

// The synthetic report by product sent raw: printer set-up, the text, the
// form feed and the reset, as one job to the report printer; the next run
// goes to the viewer unless asked again.
TEST_F(TDlgLucratividadeTest, PrinterGetsTheGoldenBytesAndTheChoiceResets) {
    TCapturaImpressao captura;
    f->radSintetico->setChecked(true);
    f->radImpressora->setChecked(true);
    FotografarWidget(*f, QStringLiteral("dlg_lucratividade"));
    f->btnOkClick();
    ASSERT_EQ(captura.Jobs().size(), 1);
    EXPECT_TRUE(QdTeste::ConfereGolden(QStringLiteral("lucratividade_impressora.prn"), captura.Jobs()[0].Data));
    EXPECT_TRUE(f->radVideo->isChecked());
}

TEST_F(TDlgLucratividadeTest, RefusesBadInputAndKeepsIt) {
    f->edtCodProduto->SetText(QStringLiteral("9999"));
    f->edtCodProdutoExit();
    EXPECT_EQ(f->edtDescProduto->Text(), QString::fromUtf8("(PRODUTO NÃO CADASTRADO)"));
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { f->btnOkClick(); },
        QString::fromUtf8("Produto não cadastrado. Informe um produto válido ou deixe o código em branco.")));
    EXPECT_EQ(f->edtCodProduto->Text(), QStringLiteral("9999"));
    f->edtCodProduto->SetText(QStringLiteral("MRT-1"));
    f->edtCodProdutoExit();
    EXPECT_EQ(f->edtDescProduto->Text(), QStringLiteral("MARTELO DE UNHA"));
    Periodo(EncodeDate(2026, 3, 31), EncodeDate(2026, 3, 1));
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>(
        [&] { f->btnOkClick(); },
        QString::fromUtf8("A data final não pode ser anterior à data inicial. Corrija o período e tente novamente")));
}

TEST_F(TDlgLucratividadeTest, EmptyPeriodWarnsAndPrintsNothing) {
    TCapturaImpressao captura;
    QdTeste::TCaixasRoteirizadas caixas;
    Periodo(EncodeDate(2026, 5, 1), EncodeDate(2026, 5, 31));
    f->radImpressora->setChecked(true);
    f->btnOkClick();
    ASSERT_EQ(caixas.Caixas().size(), 1);
    EXPECT_EQ(caixas.Ultima().Texto, QString::fromUtf8("Não há registros neste período"));
    EXPECT_TRUE(captura.Jobs().isEmpty());
}

}  // namespace tst_fmDlgParamRelLucratividade_impl
