// The return reasons' registry: a short description is refused with its
// field in red and what was typed kept; a complete one is saved with the
// company's next code; the code loads a reason.
#include "BancoDevolucoesTelas.h"

#include <CustomEdit.h>
#include <dmMotivosDevolucoes.h>
#include <fmCadMotivosDevolucoes.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QTest>

#include <gtest/gtest.h>

namespace tst_fmCadMotivosDevolucoes_impl {

class CadMotivosDevolucoesTeste : public TBancoDevolucoesTelas {
protected:
    CadMotivosDevolucoesTeste() {
        Executar(QStringLiteral("insert into operacoes (acodnatope, adescnatope) values ('1202', 'DEVOLUCAO DE VENDA')"));
        Executar(QStringLiteral("set generator gen_motivos_devolucoes_id to 100"));
    }
};

}  // namespace tst_fmCadMotivosDevolucoes_impl

using namespace tst_fmCadMotivosDevolucoes_impl;

TEST_F(CadMotivosDevolucoesTeste, DescricaoCurtaFicaVermelhaECompletaGrava) {
    auto* f = Abrir<TfrmCadMotivosDevolucoes>();
    f->actDataSetInsert->Execute();
    f->edtDescricao->setFocus();
    QTest::keyClicks(f->edtDescricao, QStringLiteral("DEFEITO"));
    f->edtCfop[0]->setFocus();
    QTest::keyClicks(f->edtCfop[0], QStringLiteral("1202"));
    QTest::keyClick(f->edtCfop[0], Qt::Key_Tab);
    f->AtualizarAcoes();
    f->actDataSetPost->Execute();
    ASSERT_FALSE(Caixas.Caixas().isEmpty());
    EXPECT_EQ(Caixas.Ultima().Texto,
              QString::fromUtf8("Informe uma descrição com no mínimo 10 caracteres e tente novamente"));
    EXPECT_TRUE(f->edtDescricao->styleSheet().contains(QStringLiteral("255, 128, 128")));
    EXPECT_EQ(f->edtDescricao->text(), QStringLiteral("DEFEITO"));
    FotografarWidget(*f, QStringLiteral("fmCadMotivosDevolucoes_recusa"));
    Caixas.Limpar();
    f->edtDescricao->setFocus();
    f->edtDescricao->end(false);
    QTest::keyClicks(f->edtDescricao, QStringLiteral(" DE FABRICA"));
    f->AtualizarAcoes();
    f->actDataSetPost->Execute();
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(f->edtCodigo->Text(), QStringLiteral("000001"));
    const auto linhas = Consultar(QStringLiteral("select codigo, descricao, cfop_dentro_trib, gera_credito from "
                                                 "motivos_devolucoes"));
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0][1].toString(), QStringLiteral("DEFEITO DE FABRICA"));
    EXPECT_EQ(linhas[0][2].toString().trimmed(), QStringLiteral("1202"));
    EXPECT_EQ(linhas[0][3].toString(), QStringLiteral("T"));
    FotografarWidget(*f, QStringLiteral("fmCadMotivosDevolucoes"));
}
