// The split of an entry note into instalments: refused before the note is
// calculated; the dialog filled from the note and the kept instalments; OK
// replaces them, Cancel keeps them.
#include "../../qd_notas_entrada/tests/ItensEntradaTeste.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Forms.h>
#include <QdTelas.h>
#include <fmDlgNFCPCR.h>
#include <uParcelasNotaEntrada.h>
#include <uQD_Classes.h>

#include <QTreeWidget>

#include <gtest/gtest.h>

namespace tst_uParcelasNotaEntrada_impl {

class ParcelasEntrada : public TItensEntradaTeste {
protected:
    ParcelasEntrada() {
        Cabecalho({{"DVENDA", QVariant::fromValue(EncodeDate(2026, 12, 10))}});
        NovoItem(1, 100);
        Cabecalho({{"VALOR_FRETE", Dinheiro(10)}});
        TContaItemGen kept;
        kept.DataEmissao = EncodeDate(2026, 12, 10);
        kept.DataVencimento = TDateTime(Date().Value() + 30);
        kept.Valor = Currency(110);
        kept.CodBanco = QStringLiteral("237");
        kept.TipoDoc = QStringLiteral("D");
        Mantidas << kept;
    }
    QList<TContaItemGen> Mantidas;
    QdTeste::TModalRoteirizado Modal;
};

TEST_F(ParcelasEntrada, ODialogoVemDaNotaEOkTrocaAsParcelas) {
    Modal.Esperar([](TForm& F) {
        auto& d = static_cast<TfrmDlgNFCPCR&>(F);
        EXPECT_EQ(d.edtDocumento->Text(), QStringLiteral("N4711"));
        EXPECT_EQ(d.TotalNota(), Currency(110));
        EXPECT_EQ(d.Parcelamento(), Currency(110));
        EXPECT_TRUE(d.lvwParcelas->topLevelItem(0)->text(0) == QStringLiteral("30"));
        // The kept instalment comes as dates and value only.
        EXPECT_TRUE(d.Parcelas().first().CodBanco.isNull());
        EXPECT_TRUE(d.Parcelas().first().TipoDoc.isEmpty());
        d.edtDias->SetAsInteger(60);
        d.edtDiasExit();
        d.edtValor->SetAsFloat(15);
        d.btnAdicionarClick();
        return int(mrOk);
    });
    EXPECT_TRUE(ParcelasNotaEntrada::Gerar(*Nota, Mantidas, QStringLiteral("4711"), QString(), {}));
    ASSERT_EQ(Mantidas.size(), 2);
    EXPECT_EQ(Mantidas[0].Valor, Currency(110));
    EXPECT_EQ(Mantidas[1].Valor, Currency(15));
    EXPECT_EQ(Mantidas[1].TipoDoc, QStringLiteral("D"));
}

TEST_F(ParcelasEntrada, CancelarNaoMudaNadaENotaSemCalculoEhRecusada) {
    Modal.Esperar([](TForm&) { return int(mrCancel); });
    bool credito = false;
    EXPECT_FALSE(ParcelasNotaEntrada::Gerar(*Nota, Mantidas, QStringLiteral("1"), QStringLiteral("CR"),
                                            [&credito] { credito = true; }));
    EXPECT_TRUE(credito);
    ASSERT_EQ(Mantidas.size(), 1);
    EXPECT_EQ(Mantidas[0].CodBanco, QVariant(QStringLiteral("237")));
    Nota->SetNotaCalculada(false);
    EXPECT_THROW(ParcelasNotaEntrada::Gerar(*Nota, Mantidas, QStringLiteral("1"), QString(), {}),
                 uQD_Classes::EValidationError);
    EXPECT_EQ(Modal.Executados(), 1);
}

}  // namespace tst_uParcelasNotaEntrada_impl
