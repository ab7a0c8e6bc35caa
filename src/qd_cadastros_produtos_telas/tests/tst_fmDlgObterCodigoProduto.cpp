#include "../../qd_produtos_telas/tests/BancoPesquisaProdutos.h"

#include <fmDlgObterCodigoProduto.h>

#include <QTest>

namespace tst_fmDlgObterCodigoProduto_impl {

class TfrmDlgObterCodigoProdutoTest : public TBancoPesquisaProdutos {
protected:
    TfrmDlgObterCodigoProdutoTest() {
        NovoProduto(QStringLiteral("0001"), QStringLiteral("PARAFUSO"));
        NovoProduto(QStringLiteral("0002"), QStringLiteral("PREGO"));
        // A reference that is some other product's code.
        NovoProduto(QStringLiteral("0003"), QStringLiteral("ARRUELA"), 5,
                    {{QStringLiteral("areferencia"), QStringLiteral("0001")}});
    }
    // Types Texto, leaves the box and confirms; the description shown and
    // the box's text go to the pointers; Ok's result is the script's.
    void Digitar(const QString& Texto, QString* Descricao, QString* Caixa = nullptr) {
        FModal.Esperar([=](TForm& Form) {
            auto& f = dynamic_cast<TfrmDlgObterCodigoProduto&>(Form);
            f.edtCodigo->setFocus();
            QTest::keyClicks(f.edtCodigo, Texto);
            if (Caixa) *Caixa = f.edtCodigo->Text();
            f.findChild<TztButton*>(QStringLiteral("btnOk"))->setFocus();  // leaving the box looks it up
            *Descricao = f.edtDescricao->Text();
            f.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
            return f.ModalResult() == mrNone ? int(mrCancel) : int(f.ModalResult());
        });
    }
};

TEST_F(TfrmDlgObterCodigoProdutoTest, FindsByReferenceThenBarcodeThenCode) {
    const struct {
        const char* Nome;
        bool PorReferencia, CodBarras;
        QString Digitado, Codigo, Descricao;
    } casos[] = {
        {"a code", false, false, QStringLiteral("0002"), QStringLiteral("0002"), QStringLiteral("PREGO")},
        {"a reference that is another's code", true, false, QStringLiteral("0001"), QStringLiteral("0003"),
         QStringLiteral("ARRUELA")},
        {"the same text, by code", false, false, QStringLiteral("0001"), QStringLiteral("0001"),
         QStringLiteral("PARAFUSO")},
        {"a barcode, the station reads them", true, true, QStringLiteral("7890002"), QStringLiteral("0002"),
         QStringLiteral("PREGO")},
        {"a barcode, the station doesn't", true, false, QStringLiteral("7890002"), QString(), QString()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Parametro(QStringLiteral("lreferenciaoucodigo = '%1'").arg(c.PorReferencia ? QStringLiteral("T")
                                                                                     : QStringLiteral("F")));
        GetLocalConfig().SetUsarCodBarras(c.CodBarras);
        Caixas.Limpar();
        QString descricao;
        Digitar(c.Digitado, &descricao);
        QString codigo;
        EXPECT_EQ(TfrmDlgObterCodigoProduto::Obter(codigo), !c.Codigo.isEmpty());
        EXPECT_EQ(codigo, c.Codigo);
        EXPECT_EQ(descricao, c.Descricao);
        // A product not found is said once, and the prompt stays open.
        EXPECT_EQ(Caixas.Caixas().size(), c.Codigo.isEmpty() ? 1 : 0);
        if (c.Codigo.isEmpty()) { EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Produto não cadastrado")); }
    }
}

TEST_F(TfrmDlgObterCodigoProdutoTest, TypedLettersBecomeUpperCaseAndOtherSignsAreDropped) {
    Parametro(QStringLiteral("lreferenciaoucodigo = 'T'"));
    QString descricao, caixa;
    Digitar(QStringLiteral("abc-1*_ ./2"), &descricao, &caixa);
    QString codigo;
    TfrmDlgObterCodigoProduto::Obter(codigo);
    EXPECT_EQ(caixa, QStringLiteral("ABC-1./2"));
}

}  // namespace tst_fmDlgObterCodigoProduto_impl
