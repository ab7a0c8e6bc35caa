// The migration dialog over a second copy of the template standing for the
// older database: what it offers, the clearing questions, a source it cannot
// open, a bad date, and a run stopped before anything is copied; after each,
// the dialog is idle again and the control table tells what happened.
#include "../../qd_interface/tests/BancoTelas.h"

#include <fmDlgParamMigracaoDB.h>

#include <CustomEdit.h>
#include <Forms.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <System.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace tst_fmDlgParamMigracaoDB_impl {

class DlgParamMigracaoDBTest : public TBancoTelas {
protected:
    DlgParamMigracaoDBTest() {
        FOrigem = QFileInfo(CaminhoBanco()).dir().filePath(QStringLiteral("origem.fdb"));
        QdTeste::CopiarModelo(FOrigem);
        fb::ConnectParams o = Parametros();
        o.database = FOrigem;
        FBancoOrigem = fb::Attachment::Open(o);
        auto t = FBancoOrigem->Start();
        FBancoOrigem->Prepare(*t, QStringLiteral("update tabparam set ver_major = 6, ver_minor = 109"))->Execute(*t, {});
        t->Commit();
    }
    ~DlgParamMigracaoDBTest() override { FBancoOrigem.reset(); }

    QStringList Controle() {
        auto t = FBancoOrigem->Start();
        QStringList nomes;
        auto existe = FBancoOrigem->Prepare(*t, QStringLiteral("select count(*) from rdb$relations where "
                                                                "rdb$relation_name = 'MIGRATION'"))
                          ->Open(*t, {});
        fb::Row linha;
        existe->Fetch(linha);
        existe.reset();
        if (linha[0].toInt() > 0) {
            auto c = FBancoOrigem->Prepare(*t, QStringLiteral("select nome_tabela from migration order by row_id"))
                         ->Open(*t, {});
            while (c->Fetch(linha)) nomes << linha[0].toString();
        }
        t->Commit();
        return nomes;
    }
    QStringList Grade(TfrmDlgParamMigracaoDB& F) {
        QStringList l;
        TClientDataSet& d = F.cdsInformacoes;
        for (d.First(); !d.Eof(); d.Next()) l << d.FieldByName(QStringLiteral("Message")).AsString();
        return l;
    }
    TFormPtr<TfrmDlgParamMigracaoDB> Abrir() {
        TFormPtr<TfrmDlgParamMigracaoDB> f(TForm::Create<TfrmDlgParamMigracaoDB>());
        f->show();
        f->edtSourceDatabaseName->setText(FOrigem);
        f->edtUsuario->setText(Parametros().user);
        f->edtSenha->setText(Parametros().password);
        return f;
    }
    static void Ocioso(TfrmDlgParamMigracaoDB& F) {
        EXPECT_EQ(F.Migrador, nullptr);
        EXPECT_TRUE(F.findChild<TztButton*>(QStringLiteral("btnOk"))->isEnabled());
        EXPECT_EQ(F.findChild<TztButton*>(QStringLiteral("btnCancela"))->Caption(), QStringLiteral("Fechar"));
    }

    QString FOrigem;
    std::unique_ptr<fb::Attachment> FBancoOrigem;
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado Modais;
};

TEST_F(DlgParamMigracaoDBTest, OfereceOQueAEstacaoGuardouEGuardaOQueFoiDigitado) {
    {
        TFormPtr<TfrmDlgParamMigracaoDB> f(TForm::Create<TfrmDlgParamMigracaoDB>());
        f->show();
        EXPECT_EQ(f->Caption(), QString::fromUtf8("Parâmetros de Migração do Banco de Dados"));
        EXPECT_TRUE(f->edtSourceDatabaseName->text().endsWith(QStringLiteral(":quindora70")));
        EXPECT_EQ(f->edtDataInicialPedidos->Text(), QStringLiteral("01/01/2020"));
        EXPECT_FALSE(f->chkImportarEstoque->isChecked());
        for (QCheckBox* c : {f->chkDocsFiscais, f->chkMigrarContasAReceber, f->chkMigrarContasAPagar})
            EXPECT_TRUE(c->isChecked()) << c->objectName().toStdString();
        EXPECT_EQ(f->edtSenha->echoMode(), QLineEdit::Password);
        f->edtSourceDatabaseName->setText(QStringLiteral("servidor:/dados/antigo.fdb"));
        FotografarWidget(*f, QStringLiteral("fmDlgParamMigracaoDB"));
    }
    TFormPtr<TfrmDlgParamMigracaoDB> f(TForm::Create<TfrmDlgParamMigracaoDB>());
    EXPECT_EQ(f->edtSourceDatabaseName->text(), QStringLiteral("servidor:/dados/antigo.fdb"));
}

// Refusals before the run: nothing recorded but the control table itself.
TEST_F(DlgParamMigracaoDBTest, RecusasAntesDaExecucaoNaoRegistramInicio) {
    auto f = Abrir();
    // Clearing asked, then not confirmed.
    Caixas.Responder(IDYES).Responder(IDNO);
    try {
        f->btnOkClick();
        ADD_FAILURE() << "ran";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Operação cancelada!"));
    }
    ASSERT_EQ(Caixas.Caixas().size(), 2);
    EXPECT_EQ(Caixas.Caixas()[0].Titulo, QStringLiteral("Limpar banco de dados"));
    EXPECT_TRUE(Controle().isEmpty());
    Ocioso(*f);

    // A date that is none.
    f->edtDataInicialPedidos->SetText(QStringLiteral("31/02/2020"));
    EXPECT_THROW(f->btnOkClick(), Exception);
    EXPECT_TRUE(Controle().isEmpty());
    Ocioso(*f);

    // A source that cannot be opened: nothing read or written.
    f->edtDataInicialPedidos->SetText(QStringLiteral("01/01/2020"));
    f->edtSourceDatabaseName->setText(QDir::temp().filePath(QStringLiteral("nao-existe-qd.fdb")));
    EXPECT_THROW(f->btnOkClick(), Exception);
    Ocioso(*f);
}

// Clearing declined is asked again next time; confirmed, it is recorded once.
// A run this program cannot finish stops before copying, says which step,
// and leaves its start and end rows with the time it took.
TEST_F(DlgParamMigracaoDBTest, ExecucaoInterrompidaDeixaInicioFimETempo) {
    auto f = Abrir();
    Caixas.Responder(IDNO);
    EXPECT_THROW(f->btnOkClick(), EInvalidOperation);
    const QStringList grade = Grade(*f);
    ASSERT_FALSE(grade.isEmpty());
    EXPECT_TRUE(grade.first().endsWith(QStringLiteral(" - Criando tabela de controle..."))) << grade.first().toStdString();
    EXPECT_TRUE(grade.last().startsWith(QString::fromUtf8("Tempo Total da última tentativa:")));
    EXPECT_EQ(Controle().size(), 2);
    Ocioso(*f);

    Caixas.Limpar();
    Caixas.Responder(IDYES).Responder(IDYES);
    EXPECT_THROW(f->btnOkClick(), EInvalidOperation);
    EXPECT_EQ(Caixas.Caixas().size(), 2);
    EXPECT_TRUE(Controle().contains(QStringLiteral("ZERAR_BANCO")));
    Caixas.Limpar();
    EXPECT_THROW(f->btnOkClick(), EInvalidOperation);
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << "recorded: not asked again";
    Ocioso(*f);
}

}  // namespace tst_fmDlgParamMigracaoDB_impl
