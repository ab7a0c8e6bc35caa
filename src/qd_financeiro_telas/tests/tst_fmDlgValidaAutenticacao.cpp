#include "../../qd_financeiro/tests/BancoFinanceiro.h"

#include <fmDlgValidaAutenticacao.h>

#include <CustomEdit.h>
#include <Forms.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <uCriptor.h>
#include <ztButton.h>

#include <QLabel>

#include <gtest/gtest.h>

namespace tst_fmDlgValidaAutenticacao_impl {

class TfrmDlgValidaAutenticacaoTest : public TBancoFinanceiro {
protected:
    TfrmDlgValidaAutenticacaoTest() {
        Criptor = &FCriptor;
        Dialogo = TForm::Create<TfrmDlgValidaAutenticacao>(nullptr);
    }
    ~TfrmDlgValidaAutenticacaoTest() override {
        delete Dialogo;
        Criptor = nullptr;
    }
    QString Verificar(const QString& Chave) {
        Dialogo->edtChave->SetText(Chave);
        Dialogo->btnVerificar->click();
        return Dialogo->lblStatus->text() + u'|' + Dialogo->lblDocumento->text();
    }

    TCriptor FCriptor;
    TfrmDlgValidaAutenticacao* Dialogo = nullptr;
};

// The code the title settlement prints reads back to its document; anything
// else, however malformed, is only "Chave Inválida!", with no error box.
TEST_F(TfrmDlgValidaAutenticacaoTest, VerificarTellsGenuineCodesFromOthers) {
    const struct {
        const char* Caso;
        QString Chave;
        const char* Resultado;
    } casos[] = {
        {"printed by the title dialog", FCriptor.Cifrar(QStringLiteral("BV7-QD-4711-BV7")),
         "Chave Válida!|Documento: QD-4711"},
        {"marker only in front", FCriptor.Cifrar(QStringLiteral("BV7-QD-4711")), "Chave Inválida!|Documento:"},
        {"another marker", FCriptor.Cifrar(QStringLiteral("XYZ-4711-XYZ")), "Chave Inválida!|Documento:"},
        {"one character", QStringLiteral("A"), "Chave Inválida!|Documento:"},
        {"not hexadecimal", QStringLiteral("ZZ12"), "Chave Inválida!|Documento:"},
        {"empty", QString(), "Aguardando Chave...|Documento:"},
    };
    QdTeste::TCaixasRoteirizadas caixas;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        EXPECT_EQ(Verificar(c.Chave), QString::fromUtf8(c.Resultado));
    }
    EXPECT_TRUE(caixas.Caixas().isEmpty());
}

TEST_F(TfrmDlgValidaAutenticacaoTest, Picture) {
    Verificar(FCriptor.Cifrar(QStringLiteral("BV7-QD-4711-BV7")));
    Dialogo->show();
    EXPECT_FALSE(Dialogo->findChild<QWidget*>(QStringLiteral("btnCancela"))->isVisible());
    EXPECT_TRUE(Dialogo->findChild<QWidget*>(QStringLiteral("btnOk"))->isVisible());
    FotografarWidget(*Dialogo, QStringLiteral("fmDlgValidaAutenticacao"));
}

}  // namespace tst_fmDlgValidaAutenticacao_impl
