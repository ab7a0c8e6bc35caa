// The POS registry: name and serial required before anything is written, a
// new terminal active with the generator's key, an administrator code of
// another customer refused as it is typed.
#include <fmCadPOS.h>

#include "../../qd_telas_base/tests/BancoTelas.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_fmCadPOS_impl {

class TfrmCadPOSTest : public TBancoTelas {
protected:
    TfrmCadPOSTest() {
        Executar(QStringLiteral("update or insert into cadprog (acodprograma, adescprograma) "
                                "values ('POS', 'Cadastro de POS') matching (acodprograma)"));
        NovoUsuario(9, QStringLiteral("SUPERVISOR"));
        Direitos("TTTTTT", 9);
        Executar(QStringLiteral("insert into cliente (acodcliente, acodempresa, anome, tipo_cadastro) values "
                                "(40, '1', 'REDE CARTOES', 'A')"));
        Executar(QStringLiteral("insert into cliente (acodcliente, acodempresa, anome, tipo_cadastro) values "
                                "(41, '1', 'JOSE DA SILVA', 'N')"));
    }
    ~TfrmCadPOSTest() override {
        delete FForm;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    TfrmCadPOS* Abrir() {
        auto* f = TForm::Create<TfrmCadPOS>();
        FForm = f;
        f->show();
        EXPECT_TRUE(QdTeste::Ativar(f));
        return f;
    }
    static void Digitar(QWidget* Campo, const QString& Texto) {
        Campo->setFocus();
        QTest::keyClicks(Campo, Texto);
    }
    QStringList Terminais() {
        QStringList r;
        for (const auto& l : Consultar(QStringLiteral("select nome || '|' || serial || '|' || inativo || '|' || "
                                                      "coalesce(adm_cartao_id, 0) from pos order by id")))
            r << l[0].toString();
        return r;
    }

    QdTeste::TCaixasRoteirizadas Caixas;
    QPointer<TForm> FForm;
};

}  // namespace tst_fmCadPOS_impl

using namespace tst_fmCadPOS_impl;

TEST_F(TfrmCadPOSTest, NameSerialAndAdministratorCheckedBeforeSaving) {
    auto* f = Abrir();
    f->actDataSetInsert->Execute();
    Digitar(f->edtDescricao, QStringLiteral("BALCÃO"));
    f->AtualizarAcoes();
    EXPECT_EQ(QdTeste::Recusa(Caixas, [&] { f->actDataSetPost->Execute(); }), QStringLiteral("Serial inválido"));
    EXPECT_TRUE(Terminais().isEmpty());
    Digitar(f->edtSerial, QStringLiteral("pax-a910"));
    // Another customer's code is refused as the field is left.
    Digitar(f->edtCodigoADM, QStringLiteral("41"));
    EXPECT_EQ(QdTeste::Recusa(Caixas, [&] { f->edtSerial->setFocus(); }),
              QStringLiteral("O código informado não pertence a uma administradora de cartão"));
    f->edtCodigoADM->SetText(QString());
    Digitar(f->edtCodigoADM, QStringLiteral("40"));
    f->edtSerial->setFocus();
    EXPECT_EQ(f->edtDescricaoADM->Text(), QStringLiteral("REDE CARTOES"));
    f->AtualizarAcoes();
    EXPECT_EQ(QdTeste::Recusa(Caixas, [&] { f->actDataSetPost->Execute(); }), QStringLiteral("<0 caixas>"));
    EXPECT_EQ(Terminais(), QStringList{QStringLiteral("BALCÃO|PAX-A910|F|40")});
    EXPECT_GT(f->edtCodigo->Text().toInt(), 0);
    FotografarWidget(*f, QStringLiteral("fmCadPOS"));
}
