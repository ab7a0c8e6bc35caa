// The route registry: places picked from the state, city and neighbourhood
// lists, a new route saved with them, and the deletion.
#include "BancoTelasEntregas.h"

#include <dmRotas.h>
#include <fmCadRotas.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QComboBox>
#include <QPushButton>

namespace {

class TfrmCadRotasTest : public TBancoTelasEntregas {
protected:
    TfrmCadRotasTest() {
        NovaRegiao(QStringLiteral("SP"), 35);
        NovaCidade(1, QStringLiteral("CAMPINAS"), QStringLiteral("3509502"), 35);
        NovaCidade(2, QStringLiteral("VALINHOS"), QStringLiteral("3556206"), 35);
        Executar(QStringLiteral("insert into bairro (bairro_id, bairro_descricao, cidade_cod_ibge) values (1, 'CAMBUÍ', "
                                "'3509502')"));
        Executar(QStringLiteral("set generator cadrotas_idgen to 10"));
    }
    static void Escolher(QComboBox* C, const QString& Texto) { C->setCurrentIndex(C->findText(Texto)); }
};

TEST_F(TfrmCadRotasTest, RotaNovaComLocaisEscolhidosNasListas) {
    auto* f = Abrir<TfrmCadRotas>();
    f->actDataSetInsert->Execute();
    Digitar(f->edtDescricao, QStringLiteral("ROTA NORTE"));
    f->btnIncluir->click();
    EXPECT_EQ(Mensagem(), QStringLiteral("Selecione uma UF e tente novamente"));
    Escolher(f->cboUFs, QStringLiteral("SP"));
    f->btnIncluir->click();
    EXPECT_EQ(Mensagem(), QStringLiteral("Selecione um município e tente novamente"));
    Escolher(f->cboMunicipios, QStringLiteral("CAMPINAS"));
    Escolher(f->cboBairros, QStringLiteral("CAMBUÍ"));
    f->btnIncluir->click();
    f->cboBairros->setCurrentIndex(-1);
    f->btnIncluir->click();
    f->btnIncluir->click();
    EXPECT_EQ(Mensagem(), QStringLiteral("O local selecionado já foi informado anteriormente. Verifique e tente novamente"));
    Escolher(f->cboMunicipios, QStringLiteral("VALINHOS"));
    f->btnIncluir->click();
    FotografarWidget(*f, QStringLiteral("fmCadRotas"));
    f->AtualizarAcoes();
    f->actDataSetPost->Execute();
    EXPECT_EQ(Mensagem(), QString());
    EXPECT_EQ(f->edtCodigo->Text(), QStringLiteral("11"));
    EXPECT_EQ(Linhas(QStringLiteral("select rota_id, descricao, tipo from cadrotas_itens order by id")),
              QStringLiteral("11:CAMBUÍ, CAMPINAS, SP:B;11:CAMPINAS, SP:C;11:VALINHOS, SP:C"));
    Caixas.Responder(IDYES);
    f->AtualizarAcoes();
    f->actDataSetDelete->Execute();
    EXPECT_EQ(Mensagem(), QStringLiteral("Registro Excluído com Sucesso!"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from cadrotas_itens")), QStringLiteral("0"));
}

}  // namespace
