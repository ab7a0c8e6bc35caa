// The registries as a new shop fills them: a customer typed from an empty
// form, his address filled from the postal code, a save refused for a CPF
// another customer holds that keeps every field as typed, then saved; a
// product from an empty form, each refusal naming the field to fill, to saved.
#include "FluxoPrograma.h"

#include <dmClientesMD.h>
#include <fmCadClientes.h>
#include <fmCadProdutos.h>
#include <frEndereco.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>

#include <QTabWidget>
#include <QToolButton>

namespace tst_FluxoCadastros_impl {

class TFluxoCliente : public TFluxoPrograma {
protected:
    TFluxoCliente() : TFluxoPrograma("cliente") {}
};

}  // namespace tst_FluxoCadastros_impl

using namespace tst_FluxoCadastros_impl;

TEST_F(TFluxoCliente, ANewCustomerTakesHisAddressFromThePostalCodeAndARefusedSaveKeepsTheForm) {
    ASSERT_TRUE(Entrar(QStringLiteral("0"), QStringLiteral("admin")));
    auto* f = Abrir<TfrmCadClientes>("actAbrirCadClientes");
    ASSERT_TRUE(f);
    Passo(QStringLiteral("cadastro"));
    Clicar(f->tbIncluir);
    ASSERT_EQ(f->Clientes().GetDataSet().State(), dsInsert);
    Passo(QStringLiteral("novo"));

    Digitar(f->edtNome, QStringLiteral("JOSE PEREIRA DA COSTA"));
    Sair(f->edtNome);
    // Maria's CPF, by mistake.
    Digitar(f->edtCPF, QStringLiteral("52998224725"));
    Sair(f->edtCPF);
    TfmeEndereco* endereco = f->fmeEndereco1;
    Aba(f->PageControl1, endereco);
    Digitar(endereco->edtCEP, QStringLiteral("13015001"));
    Sair(endereco->edtCEP);
    EXPECT_EQ(endereco->edtEndereco->text(), QString::fromUtf8("RUA BARÃO DE JAGUARA"));
    EXPECT_EQ(endereco->edtBairro->text(), QStringLiteral("CENTRO"));
    Digitar(endereco->edtNumero, QStringLiteral("120"));
    Sair(endereco->edtNumero);
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    Passo(QStringLiteral("digitado"));
    const auto digitado = [&] {
        QStringList v;
        for (QLineEdit* e : {static_cast<QLineEdit*>(f->edtNome), static_cast<QLineEdit*>(f->edtCPF),
                             static_cast<QLineEdit*>(endereco->edtCEP), static_cast<QLineEdit*>(endereco->edtEndereco),
                             static_cast<QLineEdit*>(endereco->edtNumero), static_cast<QLineEdit*>(endereco->edtBairro)})
            v << e->text();
        return v.join(u'|');
    };
    const QString antes = digitado();

    Clicar(f->tbSalvar);
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Já existe um registro cadastrado com o mesmo CPF"));
    EXPECT_EQ(digitado(), antes);
    EXPECT_TRUE(EmEdicao(f->Clientes().GetDataSet()));
    Passo(QStringLiteral("recusado"));

    Caixas.Limpar();
    Digitar(f->edtCPF, QStringLiteral("11144477735"));
    Sair(f->edtCPF);
    Clicar(f->tbSalvar);
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    Passo(QStringLiteral("gravado"));
    EXPECT_EQ(Linhas(QStringLiteral("select trim(anome), acpf, acep, trim(aendereco), nnumero, trim(acidade) from "
                                    "cliente where acpf = '11144477735' and acodempresa = '1'")),
              QString::fromUtf8("JOSE PEREIRA DA COSTA:11144477735:13015001:RUA BARÃO DE JAGUARA:120:CAMPINAS"));
}
