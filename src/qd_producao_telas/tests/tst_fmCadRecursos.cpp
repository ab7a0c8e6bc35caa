// The resource registry: a new resource saved untouched keeps the units
// the screen showed (setup and finishing in minutes).
#include "TelasProducao.h"

#include <CustomEdit.h>
#include <fmCadRecursos.h>
#include <uAppCore.h>

#include <QComboBox>

#include <gtest/gtest.h>

namespace tst_fmCadRecursos_impl {

class TCadRecursosTest : public TTelasProducao {
protected:
    TCadRecursosTest() {
        Executar(QStringLiteral("insert into tabperm (acodusuario, acodprograma, lacessar, lincluir, lgravar, "
                                "lexcluir, lconsultar, limprimir) values (1, 'REC_PRODUCAO', 'T', 'T', 'T', 'T', 'T', "
                                "'T')"));
        Logar(1);
    }
};

TEST_F(TCadRecursosTest, WhatTheScreenShowsIsStored) {
    TFormPtr<TfrmCadRecursos> f(TForm::Create<TfrmCadRecursos>());
    f->show();
    f->Incluir();
    EXPECT_EQ(f->cbbUnPreparacao->currentText(), QStringLiteral("Minuto(s)"));
    f->edtDescricao->SetText(QStringLiteral("prensa hidráulica"));
    f->edtValor->SetAsFloat(45.5);
    f->edtTempoPreparacao->SetAsFloat(20);
    f->edtTempoTurno->SetAsFloat(8);
    FotografarWidget(*f, QStringLiteral("fmCadRecursos"));
    f->Salvar();
    EXPECT_EQ(f->edtCodigo->Text(), QStringLiteral("2"));
    const auto r = Consultar(QStringLiteral("select descricao, un, un_preparacao, tempo_preparacao, un_finalizacao, "
                                            "tipo, valor from pcp_recursos where id = 2"));
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].value(0).toString(), QStringLiteral("PRENSA HIDRÁULICA"));
    EXPECT_EQ(r[0].value(1).toString(), QStringLiteral("HOR"));
    EXPECT_EQ(r[0].value(2).toString(), QStringLiteral("MIN"));
    EXPECT_DOUBLE_EQ(VarToFloat(r[0].value(3)), 20);
    EXPECT_EQ(r[0].value(4).toString(), QStringLiteral("MIN"));
    EXPECT_EQ(r[0].value(5).toString(), QStringLiteral("MO"));
    EXPECT_DOUBLE_EQ(VarToFloat(r[0].value(6)), 45.5);
    // Used by a stage, the fixture's resource stays.
    f->edtCodigo->SetAsInteger(1);
    f->edtCodigoExit();
    EXPECT_EQ(f->edtDescricao->Text(), QStringLiteral("MONTADOR"));
    Caixas.Responder(IDYES);
    EXPECT_THROW(f->Excluir(), uAppCore::EValidationError);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pcp_recursos")), 2);
}

}  // namespace tst_fmCadRecursos_impl
