// The registries of drivers, vehicles and vehicle types: saves that show the
// new code, a refused value that keeps what was typed, and the names beside
// the codes.
#include "BancoTelasEntregas.h"

#include "../../qd_interface/tests/PesquisaRoteirizada.h"

#include <dmMotoristas.h>
#include <dmVeiculos.h>
#include <fmCadFrota.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QLabel>

namespace {

class TfrmCadFrotaTest : public TBancoTelasEntregas {};

TEST_F(TfrmCadFrotaTest, MotoristaNovoGravadoEEnderecoLimpoSemCep) {
    auto* f = Abrir<TfrmCadMotoristas>();
    f->actDataSetInsert->Execute();
    Digitar(f->edtDescricao, QStringLiteral("ANTÔNIO CARLOS"));
    Digitar(f->edtEndereco, QStringLiteral("RUA VELHA"));
    Digitar(f->edtCEP, QStringLiteral("99999999"));  // in no postal-code table
    EXPECT_EQ(f->edtEndereco->Text(), QString());
    Digitar(f->edtFone, QStringLiteral("(19)3233-4455"));
    FotografarWidget(*f, QStringLiteral("fmCadMotoristas"));
    f->AtualizarAcoes();
    f->actDataSetPost->Execute();
    EXPECT_EQ(Mensagem(), QString());
    EXPECT_EQ(f->edtCodigo->Text(), QStringLiteral("3"));
    EXPECT_EQ(Linhas(QStringLiteral("select codigo, nome, acodempresa, uf from motoristas where id = 3")),
              QStringLiteral("3:ANTÔNIO CARLOS:1:"));  // the unknown code cleared the state too
}

TEST_F(TfrmCadFrotaTest, VeiculoComPlacaErradaMantemODigitadoEDepoisGrava) {
    auto* f = Abrir<TfrmCadVeiculos>();
    f->actDataSetInsert->Execute();
    Digitar(f->edtDescricao, QStringLiteral("FIAT FIORINO"));
    Digitar(f->edtCliente, QStringLiteral("3"));
    EXPECT_EQ(f->lblNomeCliente->text(), QStringLiteral("D'ÁVILA AÇÚCAR LTDA"));
    Digitar(f->edtTipo, QStringLiteral("1"));
    EXPECT_EQ(f->lblDescTipo->text(), QStringLiteral("CAMINHÃO"));
    Digitar(f->edtPlaca, QStringLiteral("AB1234"));
    EXPECT_EQ(Mensagem(), QStringLiteral("A placa digitada não está correta, por favor tente novamente!"));
    Digitar(f->edtPlaca, QStringLiteral("DKR4A21"));
    Digitar(f->edtPeso, QStringLiteral("650"));
    FotografarWidget(*f, QStringLiteral("fmCadVeiculos"));
    f->AtualizarAcoes();
    f->actDataSetPost->Execute();
    EXPECT_EQ(Mensagem(), QString());
    EXPECT_EQ(f->edtCodigo->Text(), QStringLiteral("3"));
    EXPECT_EQ(Linhas(QStringLiteral("select placa, cliente_id, tipo_id, peso_suportado, tipo_combustivel from veiculos "
                                    "where id = 3")),
              QStringLiteral("DKR4A21:3:1:650:T"));
}

TEST_F(TfrmCadFrotaTest, F3NoTipoEscolhePelaPesquisa) {
    PesquisaRoteirizada::TPastaCorrente pasta;
    auto* f = Abrir<TfrmCadVeiculos>();
    f->actDataSetInsert->Execute();
    f->edtTipo->setFocus();
    PesquisaRoteirizada::Escolher(FModal, 1, QStringLiteral("CAM"), QStringLiteral("ID"), 1);
    Word tecla = VK_F3;
    f->FormKeyDown(tecla, 0);
    EXPECT_EQ(f->Veiculos()->GetDataSet().FieldByName(QStringLiteral("TIPO_ID")).AsInteger(), 1);
    EXPECT_EQ(f->lblDescTipo->text(), QStringLiteral("CAMINHÃO"));
}

TEST_F(TfrmCadFrotaTest, DonoInexistenteOfereceCadastroERecusadoMantemOCodigo) {
    auto* f = Abrir<TfrmCadVeiculos>();
    f->actDataSetInsert->Execute();
    Caixas.Responder(IDNO);
    Digitar(f->edtCliente, QStringLiteral("77"));
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Deseja Cadastrar um Novo Cliente?"));
    EXPECT_EQ(f->edtCliente->Text(), QStringLiteral("77"));
    EXPECT_EQ(f->lblNomeCliente->text(), QStringLiteral("CLIENTE NÃO CADASTRADO"));
    EXPECT_TRUE(f->edtCliente->hasFocus());
}

TEST_F(TfrmCadFrotaTest, TipoComDescricaoCurtaRecusado) {
    auto* f = Abrir<TfrmCadVeiculos_Tipos>();
    f->actDataSetInsert->Execute();
    Digitar(f->edtDescricao, QStringLiteral("AB"));
    f->AtualizarAcoes();
    f->actDataSetPost->Execute();
    EXPECT_EQ(Mensagem(), QStringLiteral("Informe uma descrição válida e tente novamente"));
    Digitar(f->edtDescricao, QStringLiteral("UTILITÁRIO"));
    f->actDataSetPost->Execute();
    EXPECT_EQ(Mensagem(), QString());
    EXPECT_EQ(Valor(QStringLiteral("select adescricao from veiculos_tipos where id = 3")), QStringLiteral("UTILITÁRIO"));
}

}  // namespace
