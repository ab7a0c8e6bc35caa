/*
 * Tests the dialog that asks a seller for a code and password, using seller rows in the test
 * database. A test first queues a handler with FModal.Esperar and then calls PedirSenha; when the
 * dialog opens, the handler plays the user and its return value ends the dialog. The handler must
 * therefore be queued before the call. Outcomes are read from the out parameters and from the
 * message boxes collected in Caixas, whose list keeps growing until Limpar is called.
 */
#include "BancoBalcao.h"

#include <QdFotos.h>
#include <fmDlgPedeSenhaVendedor.h>

#include <QLineEdit>
#include <QTest>

namespace tst_fmDlgPedeSenhaVendedor_impl {

class TfrmDlgPedeSenhaVendedorTest : public TBancoBalcao {
protected:
    TfrmDlgPedeSenhaVendedorTest() {
        // As the seller registry stores it: the MD5 of the upper-cased password.
        NovoVendedor(1, "ANA", "89F05D4A3D5DF55093CABA87F1D4B20A");  // "SEGREDO"
        NovoVendedor(2, "BRUNO", "");
        NovoVendedor(3, "CARLA", nullptr);
    }
    // A null Senha is bound as an invalid QVariant, which Qt writes as SQL NULL, while "" is bound
    // as an empty string. That keeps sellers 2 and 3 different cases for the password check.
    void NovoVendedor(int Codigo, const char* Nome, const char* Senha) {
        Executar(QStringLiteral("insert into vendedores (acodvendedor, anome, atipo_vendedor, asenha, inativo, "
                                "acodempresa) values (:c, :n, 'V', :s, 'F', '1')"),
                 {{QStringLiteral("c"), Codigo},
                  {QStringLiteral("n"), QString::fromLatin1(Nome)},
                  {QStringLiteral("s"), Senha ? QVariant(QString::fromLatin1(Senha)) : QVariant()}});
    }
    // Types the code, leaves the field, types the password and presses OK;
    // the dialog is cancelled when OK did not close it.
    void Digitar(const QString& Codigo, const QString& Senha, const QString& Foto = QString()) {
        // Captured by value because the handler runs only after Digitar has returned, when
        // references to its parameters would dangle.
        FModal.Esperar([=](TForm& Form) {
            auto& f = dynamic_cast<TfrmDlgPedeSenhaVendedor&>(Form);
            // Qt gives keyboard focus only inside an active window, so the form is activated
            // before focus moves from field to field.
            QdTeste::Ativar(&f);
            f.edtCodVendedor->setFocus();
            f.edtCodVendedor->SetText(Codigo);
            f.edtSenha->setFocus();
            f.edtSenha->setText(Senha);
            if (!Foto.isEmpty()) FotografarWidget(f, Foto);
            f.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
            return f.ModalResult() == mrOk ? int(mrOk) : int(mrCancel);
        });
    }
};

TEST_F(TfrmDlgPedeSenhaVendedorTest, PasswordIsComparedUpperCasedAndAnEmptyStoredOneNeverMatches) {
    const QdTeste::TCaixa naoConfere{
        QStringLiteral("Senha não confere. Por favor, verifique se está digitando corretamente e tente novamente"),
        QStringLiteral("Senha do Vendedor"), MB_ICONWARNING | MB_OK};
    const struct {
        const char* Nome;
        const char* Codigo;
        const char* Senha;
        bool Passa;
    } casos[] = {
        {"typed in lower case", "1", "segredo", true},
        {"typed as stored", "1", "SEGREDO", true},
        {"another password", "1", "segredos", false},
        {"empty typed, digest stored", "1", "", false},
        {"empty stored", "2", "x", false},
        {"empty stored, empty typed", "2", "", false},
        {"null stored, empty typed", "3", "", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        // The refusal check compares the whole list with a single box, so boxes left from the
        // previous case would make it fail.
        Caixas.Limpar();
        Digitar(QString::fromLatin1(c.Codigo), QString::fromLatin1(c.Senha));
        // Start values that neither outcome produces: success must write 1 and ANA, and refusal
        // must write 0 and an empty name, so outputs left untouched fail both ways.
        int codigo = -1;
        QString nome = QStringLiteral("?");
        EXPECT_EQ(TfrmDlgPedeSenhaVendedor::PedirSenha(codigo, nome), c.Passa);
        if (c.Passa) {
            EXPECT_EQ(codigo, 1);
            EXPECT_EQ(nome, QStringLiteral("ANA"));
            EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
        } else {
            EXPECT_EQ(codigo, 0);
            EXPECT_EQ(nome, QString());
            EXPECT_EQ(Caixas.Caixas(), QList<QdTeste::TCaixa>{naoConfere});
        }
    }
}

// "segredo" is a valid password for seller 1, yet code 99 yields two messages about the code and
// none about the password.
TEST_F(TfrmDlgPedeSenhaVendedorTest, AnUnknownCodeIsRefusedBeforeThePassword) {
    Digitar(QStringLiteral("99"), QStringLiteral("segredo"), QStringLiteral("senha_vendedor"));
    int codigo = -1;
    QString nome;
    EXPECT_FALSE(TfrmDlgPedeSenhaVendedor::PedirSenha(codigo, nome));
    EXPECT_EQ(codigo, 0);
    QStringList textos;
    for (const QdTeste::TCaixa& c : Caixas.Caixas()) textos << c.Texto;
    EXPECT_EQ(textos, (QStringList{QStringLiteral("Registro não localizado"),
                                   QStringLiteral("Informe seu codigo de vendedor e tente novamente")}));
}

// F3 in the code field offers the active sellers and takes the one chosen.
TEST_F(TfrmDlgPedeSenhaVendedorTest, F3OnTheCodeFieldPicksTheSellerFromTheSearch) {
    // ANTONIO matches the search text "A" just as ANA does, so only his inactive flag can keep him
    // off the list.
    Executar(QStringLiteral("insert into vendedores (acodvendedor, anome, atipo_vendedor, inativo, acodempresa) "
                            "values (4, 'ANTONIO', 'V', 'T', '1')"));
    QList<int> listados;
    FModal.Esperar([&](TForm& Form) {
        auto& f = dynamic_cast<TfrmDlgPedeSenhaVendedor&>(Form);
        QdTeste::Ativar(&f);
        f.edtCodVendedor->setFocus();
        // Queued inside the outer handler and before F3, because the search opens modally within
        // keyClick, which returns only once the search has closed. The code and name can then be
        // read at once.
        PesquisaRoteirizada::Escolher(FModal, 1, QStringLiteral("A"), QStringLiteral("ACODVENDEDOR"), 1, &listados);
        QTest::keyClick(f.edtCodVendedor, Qt::Key_F3);
        EXPECT_EQ(f.edtCodVendedor->Text(), QStringLiteral("1"));
        EXPECT_EQ(f.edtNomeVendedor->Text(), QStringLiteral("ANA"));
        f.edtSenha->setText(QStringLiteral("segredo"));
        f.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
        return int(f.ModalResult());
    });
    int codigo = 0;
    QString nome;
    EXPECT_TRUE(TfrmDlgPedeSenhaVendedor::PedirSenha(codigo, nome));
    EXPECT_EQ(codigo, 1);
    EXPECT_EQ(listados, QList<int>{1});  // the inactive ANTONIO is not offered
}

}  // namespace tst_fmDlgPedeSenhaVendedor_impl
