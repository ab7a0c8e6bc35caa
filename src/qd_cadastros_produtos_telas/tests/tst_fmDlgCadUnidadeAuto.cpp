// The supplier unit conversions: units registered once and committed, then
// each product's conversion, with a bad factor stopping its whole step.
#include "BancoCadastrosAuxiliares.h"

#include <QdFotos.h>
#include <fmDlgCadUnidadeAuto.h>
#include <ztButton.h>

namespace tst_fmDlgCadUnidadeAuto_impl {

class TfrmDlgCadUnidadeAutoTest : public TBancoCadastrosAuxiliares {
protected:
    TfrmDlgCadUnidadeAutoTest() {
        NovoProduto(QStringLiteral("500"), {{QStringLiteral("areferencia"), QStringLiteral("REF-500")},
                                            {QStringLiteral("aunidade"), QStringLiteral("UN")}});
        NovoProduto(QStringLiteral("501"), {{QStringLiteral("areferencia"), QStringLiteral("REF-501")},
                                            {QStringLiteral("aunidade"), QStringLiteral("KG")}});
        NovoProduto(QStringLiteral("502"), {{QStringLiteral("aunidade"), QStringLiteral("UN")}});
        // 502 already converts its supplier's "CX".
        Executar(QStringLiteral("insert into produtos_unidades (id, acodproduto, unidade, fator_conv) "
                                "values (1, '502', 'CX', 6)"));
        Executar(QStringLiteral("set generator gen_unidades_medida_id to 60"));
        Executar(QStringLiteral("set generator produtos_unidades_idgen to 1"));
    }
    QString Conversoes() {
        QStringList linhas;
        for (const auto& l : Consultar(QStringLiteral("select acodproduto, unidade, fator_conv from produtos_unidades "
                                                      "order by acodproduto, unidade")))
            linhas << QStringLiteral("%1:%2:%3").arg(l[0].toString().trimmed(), l[1].toString().trimmed(),
                                                     QString::number(l[2].toDouble()));
        return linhas.join(u' ');
    }
    QString Unidades() {
        QStringList linhas;
        for (const auto& l : Consultar(QStringLiteral("select unidade, descricao, id from unidades_medida order by id")))
            linhas << QStringLiteral("%1/%2/%3").arg(l[0].toString(), l[1].toString(), l[2].toString());
        return linhas.join(u' ');
    }
};

}  // namespace tst_fmDlgCadUnidadeAuto_impl

using namespace tst_fmDlgCadUnidadeAuto_impl;

TEST_F(TfrmDlgCadUnidadeAutoTest, UnitsAreRegisteredOnceThenTheConversions) {
    TfrmDlgCadUnidadeAuto d;
    d.Adicionar(QStringLiteral("500"), QStringLiteral("PRODUTO 500"), QStringLiteral("CX"));
    d.Adicionar(QStringLiteral("501"), QStringLiteral("PRODUTO 501"), QStringLiteral("CX"));
    d.Adicionar(QStringLiteral("502"), QStringLiteral("PRODUTO 502"), QStringLiteral("CX"));
    d.Adicionar(QStringLiteral("500"), QStringLiteral("PRODUTO 500"), QStringLiteral("KG"));
    TClientDataSet& c = d.cdsUnidades;
    // Typing a product code fills the reference, description and unit.
    c.First();
    EXPECT_EQ(c.FieldByName(QStringLiteral("AREFERENCIA")).AsString(), QStringLiteral("REF-500"));
    EXPECT_EQ(c.FieldByName(QStringLiteral("AUNIDADE")).AsString(), QStringLiteral("UN"));
    const struct {
        int Linha;
        double Fator;
    } fatores[] = {{1, 12}, {2, 24}, {3, 0}, {4, 0.5}};
    for (const auto& f : fatores) {
        c.SetRecNo(f.Linha);
        c.Edit();
        c.FieldByName(QStringLiteral("FATOR")).SetAsFloat(f.Fator);
        c.Post();
    }
    // The third row's product converts CX already: its zero factor is never read.
    d.Confirmar();
    EXPECT_EQ(Mensagem(), QString());
    EXPECT_EQ(d.ModalResult(), mrOk);
    EXPECT_EQ(Unidades(), QStringLiteral("UN/UNIDADE/1 UND/UNIDADE AVULSA/2 KG/QUILOGRAMA/3 CX/CX/61"));
    EXPECT_EQ(Conversoes(), QStringLiteral("500:CX:12 500:KG:0.5 501:CX:24 502:CX:6"));
}

TEST_F(TfrmDlgCadUnidadeAutoTest, ABadFactorKeepsTheDialogOpenAndTheUnitsRegistered) {
    TfrmDlgCadUnidadeAuto d;
    d.Adicionar(QStringLiteral("500"), QStringLiteral("PRODUTO 500"), QStringLiteral("PCT"));
    d.Adicionar(QStringLiteral("501"), QStringLiteral("PRODUTO 501"), QStringLiteral("PCT"));
    TClientDataSet& c = d.cdsUnidades;
    c.Last();
    c.Edit();
    c.FieldByName(QStringLiteral("FATOR")).SetAsFloat(-1);
    c.Post();
    d.show();
    FotografarWidget(d, QStringLiteral("fmDlgCadUnidadeAuto"));
    Botao(d, "btnOk")->click();
    EXPECT_EQ(Mensagem(), QString::fromUtf8("Fator de conversão inválido. Verifique e tente novamente."));
    EXPECT_NE(d.ModalResult(), mrOk);
    // The first row's conversion went back with its step; the unit stayed.
    EXPECT_EQ(Conversoes(), QStringLiteral("502:CX:6"));
    EXPECT_TRUE(Unidades().endsWith(QStringLiteral("PCT/PCT/61")));
}
