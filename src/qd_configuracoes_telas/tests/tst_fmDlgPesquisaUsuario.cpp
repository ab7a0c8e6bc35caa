#include "../../qd_telas_base/tests/BancoTelas.h"
#include "AcoesUsuario.h"

#include <CustomEdit.h>
#include <QdTelas.h>
#include <fmDlgPesquisaUsuario.h>
#include <ztButton.h>

#include <QComboBox>
#include <QDir>

#include <gtest/gtest.h>

namespace {

class TfrmDlgPesquisaUsuarioTest : public TBancoTelas {
protected:
    // The grid keeps its layout file in the current folder.
    TfrmDlgPesquisaUsuarioTest() : FPastaAnterior(QDir::currentPath()) {
        QDir::setCurrent(FPastaTrabalho.Caminho());
        NovoUsuario(5, QStringLiteral("ANA"));
        NovoUsuario(6, QStringLiteral("ANTONIO"));
        NovoUsuario(7, QStringLiteral("ANALISTAS"), QStringLiteral("G"));
        NovoUsuario(8, QStringLiteral("BETO"));
        Executar(QStringLiteral("update usuarios set inativo = 'T' where acodusuario = 6"));
        Executar(QStringLiteral("update usuarios set inativo = 'F' where acodusuario = 5"));
    }
    ~TfrmDlgPesquisaUsuarioTest() override { QDir::setCurrent(FPastaAnterior); }

    // Queues a search by Campo with Texto; the listed codes go to Vistos and
    // the row Escolher (when listed) is confirmed with Ok.
    void Pesquisar(int Campo, const QString& Texto, QList<int>& Vistos, int Escolher = -1) {
        FModal.Esperar([=, &Vistos](TForm& Form) {
            auto& f = dynamic_cast<TfrmDlgPesquisaUsuario&>(Form);
            f.cboCampo->setCurrentIndex(Campo);
            f.edtWhat->SetText(Texto);
            f.btnPesquisar->Click();
            TztIBQuery& q = f.Query1;
            for (q.First(); !q.Eof(); q.Next()) Vistos << q.FieldByName(QStringLiteral("ACODUSUARIO")).AsInteger();
            AcoesUsuario::Foto(&f, QStringLiteral("fmDlgPesquisaUsuario"));
            if (Escolher < 0 || !q.Locate(QStringLiteral("ACODUSUARIO"), Escolher)) return int(mrCancel);
            f.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
            return int(f.ModalResult());
        });
    }

    QdTeste::TPastaTemporaria FPastaTrabalho;
    QString FPastaAnterior;
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado FModal;
};

TEST_F(TfrmDlgPesquisaUsuarioTest, TheFilterBitsSayWhichRowsAreListed) {
    using F = TfrmDlgPesquisaUsuario;
    struct {
        const char* Caso;
        int Filtro;
        int Campo;
        const char* Texto;
        QList<int> Codigos;
    } const casos[] = {
        {"active users and groups by name", 0, F::CampoPorNome, "an", {5, 7}},
        {"with the inactive", F::fpInativos, F::CampoPorNome, "an", {5, 7, 6}},
        {"users only", F::fpSoUsuarios, F::CampoPorNome, "an", {5}},
        {"groups only", F::fpSoGrupos, F::CampoPorNome, "an", {7}},
        {"inactive users", F::fpInativos | F::fpSoUsuarios, F::CampoPorNome, "AN", {5, 6}},
        {"a percent inside the text", 0, F::CampoPorNome, "%TO", {8}},
        {"an inactive code is hidden", 0, F::CampoPorCodigo, "6", {}},
        {"an inactive code is listed with bit 1", F::fpInativos, F::CampoPorCodigo, "6", {6}},
        {"other bits have no effect", 2 | 16, F::CampoPorCodigo, "7", {7}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        QList<int> vistos;
        Pesquisar(c.Campo, QString::fromLatin1(c.Texto), vistos);
        IBundlePtr resultado;
        EXPECT_FALSE(F::PesquisarUsuario(resultado, c.Filtro));
        ASSERT_TRUE(resultado);
        EXPECT_EQ(resultado->Count(), 0);
        vistos.removeIf([](int Codigo) { return Codigo < 5; });  // the template's own users
        EXPECT_EQ(vistos, c.Codigos);
    }
}

TEST_F(TfrmDlgPesquisaUsuarioTest, OkReturnsTheCodeAndNameOfTheChosenRow) {
    QList<int> vistos;
    Pesquisar(TfrmDlgPesquisaUsuario::CampoPorNome, QStringLiteral("ANA"), vistos, 7);
    IBundlePtr resultado;
    ASSERT_TRUE(TfrmDlgPesquisaUsuario::PesquisarUsuario(resultado, 0));
    EXPECT_EQ(resultado->GetInteger(QStringLiteral("codigo")), 7);
    EXPECT_EQ(resultado->GetString(QStringLiteral("nome")), "ANALISTAS");
}

}  // namespace
