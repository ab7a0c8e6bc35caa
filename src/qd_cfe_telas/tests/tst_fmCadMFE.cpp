// The MF-e registry on the demo database (devices 1 to 4, the generator at
// 4): serial numbers of exactly nine digits, keys from the generator, the
// rights of "MFE" and the search with the inactive devices in red.
#include <dmMFE.h>
#include <fmCadMFE.h>
#include <fmDlgPesquisaMFE.h>

#include "../../qd_telas_base/tests/BancoTelas.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <ztButton.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QComboBox>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_fmCadMFE_impl {

struct TAcessoMFE : TfrmCadMFE {
    using TfrmCadMFE::edtCodigoExit;
};

class TfrmCadMFETest : public TBancoTelas {
protected:
    TfrmCadMFETest() {
        Executar(
            QStringLiteral("update or insert into cadprog (acodprograma, adescprograma) "
                           "values ('MFE', 'Cadastro de MFE') matching (acodprograma)"));
        NovoUsuario(9, QStringLiteral("SUPERVISOR"));
        Direitos("TTTTTT", 9);
    }
    ~TfrmCadMFETest() override {
        delete FForm;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    TfrmCadMFE* Abrir() {
        auto* f = TForm::Create<TfrmCadMFE>();
        FForm = f;
        f->show();
        EXPECT_TRUE(QdTeste::Ativar(f));
        return f;
    }
    // What the user does for a new device: include, type the serial, save.
    QString Incluir(TfrmCadMFE* f, const QString& Serie) {
        f->actDataSetInsert->Execute();
        f->edtDescricao->setFocus();
        QTest::keyClicks(f->edtDescricao, Serie);
        f->AtualizarAcoes();
        return QdTeste::Recusa(Caixas, [&] { f->actDataSetPost->Execute(); });
    }
    bool Carregar(TfrmCadMFE* f, const QString& Codigo) {
        f->edtCodigo->SetText(Codigo);
        try {
            (f->*&TAcessoMFE::edtCodigoExit)();
        } catch (const EAbort&) {
            return false;
        }
        return true;
    }
    QStringList Dispositivos() {
        QStringList r;
        for (const auto& l : Consultar(QStringLiteral("select id || '|' || num_serie || '|' || inativo from mfe "
                                                      "order by id")))
            r << l[0].toString();
        return r;
    }

    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado Modais;
    QPointer<TForm> FForm;
};

}  // namespace tst_fmCadMFE_impl

using namespace tst_fmCadMFE_impl;

// Only nine digits pass; each new device takes the generator's next key
// (the old form wrote 0, so the second new device collided with the first).
TEST_F(TfrmCadMFETest, ANewDeviceNeedsNineDigitsAndTakesTheNextKey) {
    auto* f = Abrir();
    const QStringList antes = Dispositivos();
    const struct {
        const char* Serie;
        const char* Recusa;  // nullptr: saved
        const char* Codigo;
    } casos[] = {
        {"90000123", "Número de série inválido", nullptr},
        {"", "Número de série inválido", nullptr},
        {"90000123A", "Valor informado inválido. Só serão permitidos números.", nullptr},
        {"900001234", nullptr, "00005"},
        {"900001235", nullptr, "00006"},
    };
    QStringList esperado = antes;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Serie);
        const QString recusa = Incluir(f, QString::fromLatin1(c.Serie));
        if (c.Recusa) {
            EXPECT_EQ(recusa, QString::fromUtf8(c.Recusa));
            f->actDataSetCancel->Execute();
        } else {
            EXPECT_EQ(recusa, QStringLiteral("<0 caixas>"));
            EXPECT_EQ(f->edtCodigo->Text(), QLatin1String(c.Codigo));
            esperado
                << QStringLiteral("%1|%2|F").arg(QString::fromLatin1(c.Codigo).toInt()).arg(QLatin1String(c.Serie));
        }
    }
    EXPECT_EQ(Dispositivos(), esperado);
    FotografarWidget(*f, QStringLiteral("fmCadMFE"));
}

// A typed code loads the device with its inactive mark; changing the mark is saved.
TEST_F(TfrmCadMFETest, ALoadedDeviceIsMarkedInactive) {
    auto* f = Abrir();
    ASSERT_TRUE(Carregar(f, QStringLiteral("2")));
    EXPECT_EQ(f->edtDescricao->Text(), QStringLiteral("900003877"));
    EXPECT_FALSE(f->chkInativo->isChecked());
    QTest::mouseClick(f->chkInativo, Qt::LeftButton);
    f->AtualizarAcoes();
    ASSERT_EQ(QdTeste::Recusa(Caixas, [&] { f->actDataSetPost->Execute(); }), QStringLiteral("<0 caixas>"));
    EXPECT_EQ(f->edtCodigo->Text(), QStringLiteral("00002"));
    EXPECT_EQ(Consultar(QStringLiteral("select inativo from mfe where id = 2")).value(0).value(0), QVariant("T"));
    EXPECT_FALSE(Carregar(f, QStringLiteral("99")));
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Registro não encontrado"));
}

// Without the delete right "Excluir" is not offered; run all the same, the
// refusal comes before the confirmation.
TEST_F(TfrmCadMFETest, WithoutTheDeleteRightNothingIsAskedNorDeleted) {
    Direitos("TTTFTT", 9);
    auto* f = Abrir();
    ASSERT_TRUE(Carregar(f, QStringLiteral("3")));
    f->actDataSetDelete->Update();
    EXPECT_FALSE(f->actDataSetDelete->isEnabled());
    EXPECT_EQ(QdTeste::Recusa(Caixas, [&] { f->actDataSetDelete->OnExecute(*f->actDataSetDelete); }),
              QStringLiteral("Acesso negado"));
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from mfe where id = 3")).value(0).value(0).toInt(), 1);
}

// F3 in the code edit opens the search once; the serial number's search
// finds the serials that begin with the text, inactive ones in red with
// "Sim", and the chosen device is loaded.
TEST_F(TfrmCadMFETest, F3SearchesByTheSerialsBeginningAndLoadsTheChoice) {
    Executar(QStringLiteral("insert into mfe (id, num_serie, inativo) values (50, '123900012', 'F')"));
    auto* f = Abrir();
    QStringList listados, vermelhos, inativos;
    Modais.Esperar([&](TForm& Form) {
        auto& d = dynamic_cast<TfrmDlgPesquisaMFE&>(Form);
        d.cboCampo->setCurrentIndex(TfrmDlgPesquisaCodDesc::CampoPorDescricao);
        d.edtWhat->SetText(QStringLiteral("9000"));
        d.btnPesquisar->Click();
        for (d.Query1.First(); !d.Query1.Eof(); d.Query1.Next()) {
            const QString serie = d.Query1.FieldByName(QStringLiteral("num_serie")).AsString();
            listados << serie;
            TCellStyle estilo;
            d.DBGrid1->OnGetCellStyle(0, d.DBGrid1->Columns()[1], estilo);
            if (estilo.Foreground == QColor(Qt::red)) vermelhos << serie;
            if (d.Query1.FieldByName(QStringLiteral("descr_inativo")).AsString() == QStringLiteral("Sim"))
                inativos << serie;
        }
        FotografarWidget(d, QStringLiteral("fmDlgPesquisaMFE"));
        d.Query1.First();
        while (d.Query1.FieldByName(QStringLiteral("id")).AsInteger() != 4) d.Query1.Next();
        return int(mrOk);
    });
    f->edtCodigo->setFocus();
    QTest::keyClick(f, Qt::Key_F3);
    EXPECT_EQ(Modais.Executados(), 1);
    listados.sort();
    EXPECT_EQ(listados, (QStringList{"900001502", "900003877", "900004019", "900009911"}));
    EXPECT_EQ(vermelhos, QStringList{"900009911"});
    EXPECT_EQ(inativos, QStringList{"900009911"});
    EXPECT_EQ(f->edtCodigo->Text(), QStringLiteral("00004"));
    ASSERT_TRUE(Carregar(f, f->edtCodigo->Text()));
    EXPECT_EQ(f->edtDescricao->Text(), QStringLiteral("900009911"));
    EXPECT_TRUE(f->chkInativo->isChecked());
}
