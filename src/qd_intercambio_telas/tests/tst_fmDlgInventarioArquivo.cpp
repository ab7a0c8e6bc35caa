// The inventory import and export dialogs: the buttons while idle, a "*.qd"
// file with errors refused with its message and nothing stored, a clean one
// stored with the count said, and an export with no inventory refused.
#include "../../qd_telas_base/tests/BancoTelas.h"

#include <fmDlgInventarioArquivo.h>

#include <Forms.h>
#include <QdTelas.h>
#include <uAppCore.h>
#include <ztButton.h>

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace tst_fmDlgInventarioArquivo_impl {

// Each test starts from the state the constructor leaves: no inventories at all and one product,
// P1, in company 1. Inventory counts in the tests are therefore absolute totals counted from zero.
class TInventarioArquivoTest : public TBancoTelas {
protected:
    // Items are deleted before their headers, so that no item row is left pointing at a header
    // that is gone. P1 is the product named by the IIV lines of the files that should import.
    TInventarioArquivoTest() {
        // The database of these tests is the demo's: its inventories go first.
        Executar(QStringLiteral("delete from inventarios_items"));
        Executar(QStringLiteral("delete from inventarios"));
        Executar(QStringLiteral("insert into produtos (acodempresa, acodproduto, adescricao, aunidade, tipoproduto, "
                                "linativo, asituacaotrib, alegendaaliquota) values ('1', 'P1', 'PRODUTO', 'UN', '1', "
                                "'F', '000', 'T')"));
    }
    // Gives a null pointer when no child has that name and type, and the callers dereference the
    // result directly, so the name must match the one in the form.
    static TztButton* Botao(QWidget& F, const char* Nome) {
        return F.findChild<TztButton*>(QString::fromLatin1(Nome));
    }
    int Inventarios() {
        return Consultar(QStringLiteral("select count(*) from inventarios where acodempresa = '1'"))
            .value(0)
            .value(0)
            .toInt();
    }
    QdTeste::TPastaTemporaria FPasta;
    QdTeste::TCaixasRoteirizadas Caixas;
};

// One form goes through a refused file, a good file and a file that throws, so each step also
// checks that the one before left the dialog usable. The stored total goes 0, 2, 2.
TEST_F(TInventarioArquivoTest, ImportSaysWhatHappenedAndStoresAllOrNothing) {
    TFormPtr<TfrmDlgImportarInventario> f(TForm::Create<TfrmDlgImportarInventario>());
    f->show();
    EXPECT_TRUE(f->rbSPED->isChecked());
    EXPECT_FALSE(Botao(*f, "btnOk")->isEnabled());
    EXPECT_FALSE(Botao(*f, "btnCancela")->isEnabled());
    f->rbQuindora->click();

    const QString arquivo = FPasta.Arquivo(QStringLiteral("inventario.qd"));
    struct TCaso {
        const char* Nome;
        QByteArray Conteudo;
        QString Mensagem;
        // The total expected in the table after the case, not the number the case adds.
        int Inventarios;
    } casos[] = {
        {"an item with a bad quantity",
         "CAB|1\r\nINV|CONTAGEM|20261231||1\r\nIIV|P1|1.0|1.00|1.00|1.00|1.00\r\nINV|OUTRA|20261231||1\r\n"
         "IIV|P1|dez|1.00|1.00|1.00|1.00\r\nTRA|6\r\n",
         QStringLiteral("Erros na importação. Veja arquivo .err para mais detalhes"), 0},
        {"two inventories",
         "CAB|1\r\nINV|CONTAGEM|20261231||1\r\nIIV|P1|1.0|1.00|1.00|1.00|1.00\r\nINV|OUTRA|20261231||1\r\n"
         "IIV|P1|2.0|1.00|1.00|1.00|1.00\r\nTRA|6\r\n",
         QStringLiteral("Importação concluída com sucesso. Inventários importados: 2"), 2},
    };
    // In the first file the inventory CONTAGEM is well formed and only the "dez" in OUTRA is bad.
    // A total of 0 therefore shows that the good inventory was not kept on its own.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        QdTeste::GravarArquivo(arquivo, c.Conteudo);
        f->edtNomeArquivo->setText(arquivo);
        ASSERT_TRUE(Botao(*f, "btnOk")->isEnabled());
        f->btnOkClick();
        EXPECT_EQ(Caixas.Ultima().Texto, c.Mensagem);
        EXPECT_EQ(Inventarios(), c.Inventarios);
        // Idle again: OK for the next file, nothing to cancel.
        EXPECT_TRUE(Botao(*f, "btnOk")->isEnabled());
        EXPECT_FALSE(Botao(*f, "btnCancela")->isEnabled());
        EXPECT_TRUE(f->isVisible());
    }
    // A product the company lacks: told in Portuguese, nothing more stored.
    QdTeste::GravarArquivo(arquivo, "CAB|1\r\nINV|NOVA|20261231||1\r\nIIV|P9|1.0|1.00|1.00|1.00|1.00\r\nTRA|4\r\n");
    // The message is inspected, so the exception is caught by hand, and ADD_FAILURE covers a run
    // that throws nothing. The trailer's 4 matches the four lines, which leaves the unknown P9 as
    // the reason for the refusal.
    try {
        f->btnOkClick();
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Produto não cadastrado."))) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("P9"))) << e.Message().toStdString();
    }
    // Still the two inventories of the second case: NOVA left no header behind.
    EXPECT_EQ(Inventarios(), 2);
    EXPECT_TRUE(Botao(*f, "btnOk")->isEnabled());
}

// The constructor has emptied the table before the form is created, so the inventory list has
// nothing to offer and OK has no selection to work on.
TEST_F(TInventarioArquivoTest, ExportWithoutInventoryIsRefused) {
    TFormPtr<TfrmDlgExportarInventario> f(TForm::Create<TfrmDlgExportarInventario>());
    EXPECT_EQ(f->dlcbInventario->count(), 0);
    EXPECT_EQ(f->cboFormatoArquivo->currentIndex(), 0);
    EXPECT_THROW(f->btnOkClick(), uAppCore::EValidationError);
}

}  // namespace tst_fmDlgInventarioArquivo_impl
