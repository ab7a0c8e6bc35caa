#include "BancoCadastros.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <fmDlgPropConta.h>
#include <ztButton.h>
#include <ztCheckBox.h>

#include <QLabel>

#include <functional>

#include <gtest/gtest.h>

namespace tst_fmDlgPropConta_impl {

class TfrmDlgPropContaTest : public TBancoCadastros {
protected:
    TfrmDlgPropContaTest() {
        Executar(
            QStringLiteral("insert into cliente (acodcliente, acodempresa, anome) values (3, '1', 'DAVILA ACUCAR')"));
        Executar(QStringLiteral(
            "insert into contas (id, nome, numero, tipo, acodempresa, cliente_id, limite, check_limite, bloqueada, "
            "motivo, permite_saldo_negat, saldo, saldoinicial, datacriacao) values (8, 'C/0003', '3', 'D', '1', 3, "
            "1500, 'T', 'T', 'ATRASO', 'F', -250.40, 0, '2026-02-10 10:00')"));
        Executar(QStringLiteral(
            "insert into contas (id, nome, numero, tipo, acodempresa, limite, check_limite, bloqueada, "
            "permite_saldo_negat, datacriacao) values (4, 'CAIXA DA LOJA', '001', 'C', '1', 0, 'F', 'F', 'F', "
            "'2026-01-02 08:00')"));
        // The properties are saved with the accounts option.
        Conceder(8, QStringLiteral("CONTAS"));
        Logar(8);
    }

    // Ok on account Conta after Mudar changed the dialog.
    void Confirmar(int Conta, const std::function<void(TfrmDlgPropConta&)>& Mudar) {
        FModal.Esperar([&](TForm& Form) {
            auto& f = dynamic_cast<TfrmDlgPropConta&>(Form);
            Mudar(f);
            f.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
            return int(f.ModalResult());
        });
        EXPECT_TRUE(TfrmDlgPropConta::Executar(Conta));
    }

    QStringList Auditoria() {
        QStringList linhas;
        for (const auto& l : Consultar(QStringLiteral("select tipo, observacoes from log_sys order by id")))
            linhas << l[0].toString() + u'|' + l[1].toString();
        return linhas;
    }
    QString Conta(int Id) {
        const auto l = Consultar(QStringLiteral("select numero, permite_saldo_negat, cast(limite as varchar(20)), "
                                                "check_limite, bloqueada, motivo from contas "
                                                "where id = :id"),
                                 {{QStringLiteral("id"), Id}})[0];
        QStringList campos;
        for (const QVariant& v : l) campos << v.toString();
        return campos.join(u'|');
    }

    QdTeste::TModalRoteirizado FModal;
};

}  // namespace tst_fmDlgPropConta_impl

using namespace tst_fmDlgPropConta_impl;

// A customer's account: each changed property leaves its own audit line.
TEST_F(TfrmDlgPropContaTest, EveryChangeOfACustomerAccountIsAudited) {
    QString tipo, saldo;
    Confirmar(8, [&](TfrmDlgPropConta& f) {
        tipo = f.lblTipo->text();
        saldo = f.edtSaldoAtual->Text();
        EXPECT_TRUE(f.edtMotivo->isEnabled());
        FotografarWidget(f, QStringLiteral("fmDlgPropConta"));
        f.edtNumero->SetText(QStringLiteral("0003"));
        f.chkPermiteSaldoNegativo->setChecked(true);
        f.edtLimite->SetAsFloat(2500);
        f.chkChecarLimite->setChecked(false);
        f.chkBloqueada->setChecked(false);
        EXPECT_FALSE(f.edtMotivo->isEnabled());
    });
    EXPECT_EQ(tipo, QStringLiteral("Débito"));
    EXPECT_EQ(saldo, QStringLiteral("-250,40"));
    EXPECT_EQ(Conta(8), QStringLiteral("0003|T|2500.00|F|F|ATRASO"));
    const QString p = QStringLiteral("04|Opc. Propriedades da Conta do Cliente: (00003 - DAVILA ACUCAR)  Campo ");
    EXPECT_EQ(Auditoria(), (QStringList{p + "(Numero) alterado de: (3) para (0003)",
                                        p + "(Permite Saldo Negativo) alterado: o campo foi Marcado ",
                                        p + "(Limite) alterado de: (R$ 1.500,00) para (R$ 2.500,00)",
                                        p + "(Checar Limite) alterado: o campo foi Desmarcado ",
                                        p + "(Conta Bloqueada) alterado: o campo foi Desmarcado - motivo: ATRASO"}));
}

// The reason alone is no change of the block, and an account of nobody
// (a cash box) is never audited.
TEST_F(TfrmDlgPropContaTest, OnlyTheFlagsOfACustomerAccountAreAudited) {
    Confirmar(8, [](TfrmDlgPropConta& f) { f.edtMotivo->SetText(QStringLiteral("CHEQUE DEVOLVIDO")); });
    EXPECT_EQ(Conta(8), QStringLiteral("3|F|1500.00|T|T|CHEQUE DEVOLVIDO"));
    Confirmar(4, [](TfrmDlgPropConta& f) {
        f.edtLimite->SetAsFloat(100);
        f.chkBloqueada->setChecked(true);
    });
    EXPECT_EQ(Conta(4), QStringLiteral("001|F|100.00|F|T|"));
    EXPECT_EQ(Auditoria(), QStringList());
}

// The database refuses the change: nothing is stored, no audit line stays,
// and the dialog stays open with what the user chose.
TEST_F(TfrmDlgPropContaTest, ARefusedSaveKeepsTheDialogAndItsChoices) {
    Executar(QStringLiteral("create exception E_CONTA_RECUSADA 'conta recusada'"));
    Executar(QStringLiteral("create trigger contas_recusa for contas before update as begin "
                            "if (new.limite > 5000) then exception E_CONTA_RECUSADA; end"));
    QString limite;
    FModal.Esperar([&](TForm& Form) {
        auto& f = dynamic_cast<TfrmDlgPropConta&>(Form);
        f.edtLimite->SetAsFloat(9000);
        f.chkBloqueada->setChecked(false);
        f.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
        EXPECT_EQ(f.ModalResult(), mrNone);
        limite = f.edtLimite->Text();
        EXPECT_FALSE(f.chkBloqueada->isChecked());
        return int(mrCancel);
    });
    EXPECT_FALSE(TfrmDlgPropConta::Executar(8));
    EXPECT_TRUE(Caixas.Ultima().Texto.contains(QStringLiteral("conta recusada"))) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(limite, QStringLiteral("9.000,00"));
    EXPECT_EQ(Conta(8), QStringLiteral("3|F|1500.00|T|T|ATRASO"));
    EXPECT_EQ(Auditoria(), QStringList());
}
