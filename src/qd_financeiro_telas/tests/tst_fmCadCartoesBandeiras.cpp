// The card brands' registry: a new brand's code from the company's counter,
// the SEFAZ code chosen from the list, a name too short refused with the
// row kept as typed, and the Equals id shown only with the integration on.
#include <fmCadCartoesBandeiras.h>

#include "../../qd_telas_base/tests/BancoTelas.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <uVarConst.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_fmCadCartoesBandeiras_impl {

class TfrmCadCartoesBandeirasTest : public TBancoTelas {
protected:
    TfrmCadCartoesBandeirasTest() {
        Executar(QStringLiteral("update or insert into cadprog (acodprograma, adescprograma) "
                                "values ('CARTOES_BAND', 'Cadastro de Bandeiras') matching (acodprograma)"));
        NovoUsuario(9, QStringLiteral("SUPERVISOR"));
        Direitos("TTTTTT", 9);
        Executar(QStringLiteral("insert into tbl_sequencias (acodempresa, nome, valor) values ('1', 'ult_cartoes_bandeiras', 6)"));
    }
    ~TfrmCadCartoesBandeirasTest() override {
        delete FForm;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    TfrmCadCartoesBandeiras* Abrir() {
        auto* f = TForm::Create<TfrmCadCartoesBandeiras>();
        FForm = f;
        f->show();
        EXPECT_TRUE(QdTeste::Ativar(f));
        return f;
    }
    QString Incluir(TfrmCadCartoesBandeiras* f, const QString& Nome, int IndiceSefaz) {
        f->actDataSetInsert->Execute();
        f->edtDescricao->setFocus();
        QTest::keyClicks(f->edtDescricao, Nome);
        f->cboBandeira->setFocus();
        f->cboBandeira->setCurrentIndex(IndiceSefaz);
        emit f->cboBandeira->activated(IndiceSefaz);
        f->edtDescricao->setFocus();
        f->AtualizarAcoes();
        return QdTeste::Recusa(Caixas, [&] { f->actDataSetPost->Execute(); });
    }
    QStringList Bandeiras() {
        QStringList r;
        for (const auto& l : Consultar(QStringLiteral("select codigo || '|' || descricao || '|' || codigo_bandeira || "
                                                      "'|' || habilitado from cartoes_bandeiras order by codigo")))
            r << l[0].toString();
        return r;
    }

    QdTeste::TCaixasRoteirizadas Caixas;
    QPointer<TForm> FForm;
};

}  // namespace tst_fmCadCartoesBandeiras_impl

using namespace tst_fmCadCartoesBandeiras_impl;

TEST_F(TfrmCadCartoesBandeirasTest, NewBrandsTakeTheCountersCodeAndAShortNameIsRefused) {
    auto* f = Abrir();
    EXPECT_FALSE(f->edtIdEquals->isVisible()) << "Equals integration off by default";
    EXPECT_EQ(Incluir(f, QStringLiteral("VR"), 25), QStringLiteral("Informe o nome da bandeira de cartão corretamente"));
    EXPECT_TRUE(Bandeiras().isEmpty());
    EXPECT_EQ(f->edtDescricao->Text(), QStringLiteral("VR")) << "the typed name stays (upper case)";
    f->actDataSetCancel->Execute();
    EXPECT_EQ(Incluir(f, QStringLiteral("Elo"), 5), QStringLiteral("<0 caixas>"));
    EXPECT_EQ(f->edtCodigo->Text(), QStringLiteral("007"));
    EXPECT_EQ(Incluir(f, QStringLiteral("Outra"), 27), QStringLiteral("<0 caixas>"));
    EXPECT_EQ(Bandeiras(), (QStringList{QStringLiteral("7|ELO|06|T"), QStringLiteral("8|OUTRA|99|T")}));
    FotografarWidget(*f, QStringLiteral("fmCadCartoesBandeiras"));
}

TEST_F(TfrmCadCartoesBandeirasTest, EqualsIdShownWithTheIntegrationOn) {
    ConfiguracaoAplicacao->SetBoolean(QStringLiteral("integracoes.equals.ativa"), true);
    auto* f = Abrir();
    EXPECT_TRUE(f->edtIdEquals->isVisible());
    ConfiguracaoAplicacao->SetBoolean(QStringLiteral("integracoes.equals.ativa"), false);
}
