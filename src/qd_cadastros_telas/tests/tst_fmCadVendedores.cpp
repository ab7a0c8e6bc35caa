#include "BancoFornecedores.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <dmVendedores.h>
#include <fmCadVendedores.h>
#include <ztButton.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <SysUtils.h>

#include <QCryptographicHash>
#include <QGroupBox>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_fmCadVendedores_impl {

// The new-password dialog answered by the test.
class TfrmCadVendedoresTeste : public TfrmCadVendedores {
public:
    QString Resposta;
    bool PediuAnterior = false;

protected:
    bool SolicitarNovaSenha(bool ExigirSenhaAnterior, QString& NovaSenha) override {
        PediuAnterior = ExigirSenhaAnterior;
        NovaSenha = Resposta;
        return !Resposta.isEmpty();
    }
};

// The MD5 the seller prompt of the orders compares, computed apart from the product's code.
QString Md5(const QString& Texto) {
    return QString::fromLatin1(QCryptographicHash::hash(Texto.toLatin1(), QCryptographicHash::Md5).toHex()).toUpper();
}

class TfrmCadVendedoresTest : public TBancoFornecedores {
protected:
    void Digitar(QLineEdit* Edicao, const QString& Texto) {
        Edicao->setFocus();
        Edicao->selectAll();
        QTest::keyClicks(Edicao, Texto);
    }
    void NovoVendedor(TfrmCadVendedores* f, const QString& Senha, const QString& Confirmacao) {
        f->actDataSetInsert->Execute();
        Digitar(f->edtNome, QStringLiteral("ana souza"));
        Digitar(f->edtApelido, QStringLiteral("ana"));
        if (!Senha.isEmpty()) Digitar(f->edtNovaSenha, Senha);
        if (!Confirmacao.isEmpty()) Digitar(f->edtConfirmeSenha, Confirmacao);
        f->AtualizarAcoes();
        Caixas.Limpar();
        f->actDataSetPost->Execute();
    }
    QVariant SenhaGravada() {
        const auto l = Consultar(QStringLiteral("select asenha from vendedores where anome = 'ANA SOUZA'"));
        return l.isEmpty() ? QVariant(QStringLiteral("<nenhum>")) : l[0][0];
    }
};

}  // namespace tst_fmCadVendedores_impl

using namespace tst_fmCadVendedores_impl;

// With seller passwords on, a new seller needs a password typed twice
// alike; it is stored as the MD5 of the upper-cased text.
TEST_F(TfrmCadVendedoresTest, ANewSellersPasswordIsConfirmedAndStoredAsTheUpperCaseDigest) {
    Ajustar(QStringLiteral("usarsenhaparavendedor"), QStringLiteral("T"));
    const struct {
        const char* Senha;
        const char* Confirmacao;
        const char* Mensagem;  // empty: saved
    } casos[] = {
        {"", "", "Informe a senha"},
        {"segredo", "segreda",
         "A senha não foi confirmada exatamente. Por favor, assegure-se de que a nova senha e a confirmação são "
         "exatamente iguais"},
        {"segredo", "segredo", ""},
    };
    auto* f = Abrir<TfrmCadVendedores>();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Senha);
        NovoVendedor(f, QString::fromLatin1(c.Senha), QString::fromLatin1(c.Confirmacao));
        if (*c.Mensagem) {
            ASSERT_FALSE(Caixas.Caixas().isEmpty());
            EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8(c.Mensagem));
            EXPECT_EQ(f->Vendedores().GetDataSet().State(), dsInsert);
            EXPECT_EQ(SenhaGravada().toString(), QStringLiteral("<nenhum>"));
            f->actDataSetCancel->Execute();
        } else {
            EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
            EXPECT_EQ(SenhaGravada().toString(), Md5(QStringLiteral("SEGREDO")));
            EXPECT_FALSE(f->grpSeguranca->isVisible());
        }
    }
    f->AtualizarAcoes();
    FotografarWidget(*f, QStringLiteral("fmCadVendedores"));
}

TEST_F(TfrmCadVendedoresTest, WithoutSellerPasswordsNoPasswordIsAskedNorStored) {
    Ajustar(QStringLiteral("usarsenhaparavendedor"), QStringLiteral("F"));
    auto* f = Abrir<TfrmCadVendedores>();
    EXPECT_FALSE(f->btnSetPassword->isVisible());
    NovoVendedor(f, QString(), QString());
    EXPECT_FALSE(f->grpSeguranca->isVisible());
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_TRUE(SenhaGravada().isNull());
}

// "Modificar Senha" asks the previous password of all but supervisors and
// writes the new one at once.
TEST_F(TfrmCadVendedoresTest, ChangingThePasswordStoresTheNewDigestAtOnce) {
    Ajustar(QStringLiteral("usarsenhaparavendedor"), QStringLiteral("T"));
    Executar(QStringLiteral("insert into vendedores (acodvendedor, anome, aapelido, atipo, acodempresa, asenha) "
                            "values (4, 'ANA SOUZA', 'ANA', 'F', '1', :s)"),
             {{QStringLiteral("s"), Md5(QStringLiteral("VELHA"))}});
    delete FForm;
    auto* f = TForm::Create<TfrmCadVendedoresTeste>();
    FForm = f;
    f->show();
    ASSERT_TRUE(f->Vendedores().FindByKey(4));
    f->Resposta = QStringLiteral("Nova1");
    f->btnSetPasswordClick();
    EXPECT_TRUE(f->PediuAnterior);
    EXPECT_EQ(SenhaGravada().toString(), Md5(QStringLiteral("NOVA1")));
    EXPECT_EQ(f->Vendedores().GetDataSet().State(), dsBrowse);
}

TEST_F(TfrmCadVendedoresTest, TheCommissionInvoiceCodeEndsInBOnlyForAFortnightlySellerAfterThe15th) {
    const struct {
        int Vendedor;
        const char* Frequencia;
        int Dia;
        const char* Codigo;
    } casos[] = {
        {5, "M", 20, "005-202606/A"}, {5, "M", 3, "005-202606/A"},  {5, "I", 30, "005-202606/A"},
        {5, "Q", 15, "005-202606/A"}, {5, "Q", 16, "005-202606/B"}, {123, "Q", 30, "123-202606/B"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        EXPECT_EQ(TfrmCadVendedores::CodigoFatura(c.Vendedor, QString::fromLatin1(c.Frequencia),
                                                  EncodeDate(2026, 6, Word(c.Dia))),
                  QString::fromLatin1(c.Codigo));
    }
}

// The CPF is checked only for a natural person.
TEST_F(TfrmCadVendedoresTest, APersonsInvalidCPFIsRefusedAndACompanysIsNot) {
    Ajustar(QStringLiteral("usarsenhaparavendedor"), QStringLiteral("F"));
    for (const char* tipo : {"F", "J"}) {
        SCOPED_TRACE(tipo);
        auto* f = Abrir<TfrmCadVendedores>();
        f->actDataSetInsert->Execute();
        Digitar(f->edtNome, QStringLiteral("ana souza"));
        Digitar(f->edtApelido, QStringLiteral("ana"));
        TDataSet& ds = f->Vendedores().GetDataSet();
        ds.FieldByName(QStringLiteral("ATIPO")).SetAsString(QString::fromLatin1(tipo));
        ds.FieldByName(QStringLiteral("ACPF")).SetAsString(QStringLiteral("12345678900"));
        Caixas.Limpar();
        f->AtualizarAcoes();
        f->actDataSetPost->Execute();
        if (*tipo == 'F') {
            ASSERT_FALSE(Caixas.Caixas().isEmpty());
            EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("CPF inválido."));
            f->actDataSetCancel->Execute();
        } else {
            EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
            EXPECT_EQ(Consultar(QStringLiteral("select count(*) from vendedores where atipo = 'J'"))[0][0].toInt(), 1);
        }
    }
}

// An account opened while the screen stays open is offered when the screen
// comes back to the front.
TEST_F(TfrmCadVendedoresTest, ComingBackToTheScreenReloadsTheAccounts) {
    auto* f = Abrir<TfrmCadVendedoresTeste>();
    EXPECT_EQ(f->lkConta->findText(QStringLiteral("CAIXA DA ANA")), -1);
    Executar(QStringLiteral("insert into contas (id, nome, tipo, acodempresa) values (41, 'CAIXA DA ANA', 'C', '1')"));
    QWidget outra;
    ASSERT_TRUE(QdTeste::Ativar(&outra));
    ASSERT_TRUE(QdTeste::Ativar(f));
    EXPECT_GE(f->lkConta->findText(QStringLiteral("CAIXA DA ANA")), 0);
}
