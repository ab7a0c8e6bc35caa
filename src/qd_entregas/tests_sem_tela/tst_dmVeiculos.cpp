// Drivers, vehicles and vehicle types: the plate and year pictures, the
// order of the vehicle's refusals, and what a new driver is given.
#include "BancoEntregas.h"

#include <dmMotoristas.h>
#include <dmVeiculos.h>
#include <dmVeiculos_Tipos.h>
#include <uAppCore.h>
#include <uTypes.h>

#include <gtest/gtest.h>

namespace {

TEST(TVeiculosPlaca, Tabela) {
    const struct {
        const char* Placa;
        bool Valida;
    } casos[] = {{"ABC1234", true},  {"ABC1D23", true},  {"", true},        {"AB1234", false},
                 {"AB12345", false}, {"ABC-1234", false}, {"abc1234", false}, {"ABC12D3", false},
                 {"ABC12345", false}};
    for (const auto& c : casos)
        EXPECT_EQ(TVeiculos::PlacaValida(QString::fromLatin1(c.Placa)), c.Valida) << c.Placa;
}

TEST(TVeiculosAno, Tabela) {
    const struct {
        const char* Ano;
        bool Valido;
    } casos[] = {{"2019", true}, {"2019/2020", true}, {"", true}, {"19/20", false}, {"201", false}, {"2019-2020", false}};
    for (const auto& c : casos) EXPECT_EQ(TVeiculos::AnoValido(QString::fromLatin1(c.Ano)), c.Valido) << c.Ano;
}

class TFrotaTest : public TBancoEntregas {};

TEST_F(TFrotaTest, VeiculoRecusadoNaOrdemDasVerificacoes) {
    TVeiculos v(nullptr, Sessao->Contexto());
    v.FindByKey(QVariant());
    v.Append();
    TDataSet& d = v.GetDataSet();
    d.FieldByName(QStringLiteral("PLACA")).SetAsString(QStringLiteral("DKR4521"));
    d.FieldByName(QStringLiteral("TIPO_ID")).SetAsInteger(1);
    EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { d.Post(); }), QStringLiteral("É necessário informar o cliente"));
    d.FieldByName(QStringLiteral("CLIENTE_ID")).SetAsInteger(77);
    EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { d.Post(); }),
              QStringLiteral("Cliente não cadastrado. Verifique e tente novamente"));
    d.FieldByName(QStringLiteral("CLIENTE_ID")).SetAsInteger(3);
    d.FieldByName(QStringLiteral("TIPO_COMBUSTIVEL")).SetAsString(QStringLiteral("X"));
    EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { d.Post(); }),
              QStringLiteral("É necessário informar o tipo de combustível"));
    d.FieldByName(QStringLiteral("TIPO_COMBUSTIVEL")).SetAsString(QStringLiteral("T"));
    EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { d.FieldByName(QStringLiteral("PESO_SUPORTADO")).SetAsInteger(-1); }),
              QStringLiteral("Não são permitidos números negativos neste campo: (Capacidade KG)"));
    EXPECT_EQ(Erro<Exception>([&] { d.FieldByName(QStringLiteral("PLACA")).SetAsString(QStringLiteral("AB-1234")); }),
              QStringLiteral("A placa digitada não está correta, por favor tente novamente!"));
    d.FieldByName(QStringLiteral("ANO")).SetAsString(QStringLiteral("2021/2022"));
    v.Post();
    Sessao->CommitRetaining();
    EXPECT_EQ(Linhas(QStringLiteral("select placa, cliente_id, ano, peso_suportado from veiculos where id <> 1")),
              QStringLiteral("DKR4521:3:2021/2022:0"));
}

TEST_F(TFrotaTest, MotoristaNovoTemCodigoIgualAoIdEPaisEUfDaEmpresa) {
    TMotoristas m(nullptr, Sessao->Contexto());
    m.FindByKey(QVariant());
    m.Append();
    m.FieldByName(QStringLiteral("nome")).SetAsString(QStringLiteral("ANTÔNIO"));
    EXPECT_EQ(m.FieldByName(QStringLiteral("cod_pais")).AsString(), QStringLiteral("1058"));
    EXPECT_EQ(m.FieldByName(QStringLiteral("uf")).AsString(), QStringLiteral("SP"));
    EXPECT_EQ(Erro<Exception>([&] { m.FieldByName(QStringLiteral("cep")).SetAsString(QStringLiteral("1301")); }),
              QStringLiteral("CEP inválido"));
    m.Post();
    Sessao->CommitRetaining();
    EXPECT_EQ(Linhas(QStringLiteral("select codigo, nome, acodempresa from motoristas where id = codigo and id > 2")),
              QStringLiteral("3:ANTÔNIO:1"));
    EXPECT_TRUE(m.FindByKey(3));
    EXPECT_FALSE(m.FindByKey(2));  // of the other company
    EXPECT_EQ(Erro<EQDApplicationError>([&] { m.FindAll(QString(), 0); }),
              QStringLiteral("Método não implementado TMotoristas.FindAll"));
}

TEST_F(TFrotaTest, TipoComDescricaoCurtaOuFabricanteInexistenteRecusado) {
    TVeiculos_Tipos t(nullptr, Sessao->Contexto());
    t.FindByKey(QVariant());
    t.Append();
    t.FieldByName(QStringLiteral("adescricao")).SetAsString(QStringLiteral("ab"));
    EXPECT_EQ(Erro<uAppCore::ERecNotFoundError>([&] { t.GetDataSet().Post(); }),
              QStringLiteral("Informe uma descrição válida e tente novamente"));
    t.FieldByName(QStringLiteral("adescricao")).SetAsString(QStringLiteral("utilitário"));
    t.SetFabricanteId(99);
    EXPECT_EQ(Erro<uAppCore::ERecNotFoundError>([&] { t.GetDataSet().Post(); }),
              QStringLiteral("Fabricante não cadastrado. Verifique e tente novamente"));
    t.SetFabricanteId(QVariant());
    t.Post();
    Sessao->CommitRetaining();
    EXPECT_EQ(Valor(QStringLiteral("select adescricao from veiculos_tipos where id <> 1")), QStringLiteral("UTILITÁRIO"));
}

}  // namespace
