// The price-marking screen on the demo purchases: what it lists, marking
// and its recovery after a cancel, the save's questions and what a save
// leaves behind.
#include "TelasMarcacaoPreco.h"

#include <DBGrids.h>
#include <Forms.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <fmDlgMarcacaoPrecoNF.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace tst_fmDlgMarcacaoPrecoNF_impl {

using QdTeste::TCaixasRoteirizadas;

class TelaMarcacao : public TTelasMarcacaoPreco {
protected:
    TCaixasRoteirizadas Caixas;
    TFormPtr<TfrmDlgMarcacaoPrecoNF> Tela{TForm::Create<TfrmDlgMarcacaoPrecoNF>()};

    TClientDataSet& Itens() { return Tela->Lista().Itens(); }
    void Definir(const char* Codigo, const char* Campo, double Valor) {
        ASSERT_TRUE(Itens().Locate(QStringLiteral("ACODPRODUTO"), QString::fromLatin1(Codigo)));
        Itens().Edit();
        Itens().FieldByName(QString::fromLatin1(Campo)).SetAsFloat(Valor);
        Itens().Post();
    }
    double Margem(const char* Codigo) {
        EXPECT_TRUE(Itens().Locate(QStringLiteral("ACODPRODUTO"), QString::fromLatin1(Codigo)));
        return Itens().FieldByName(QStringLiteral("NLUCRO_VV")).AsFloat();
    }
    void TearDown() override {
        for (int nota : {17701, 17702}) QFile::remove(TItensMarcacaoPreco::ArquivoRecuperacao(nota));
    }
};

// The waiting notes by entry date, the first one's items, the left-out line
// named once; browsing allows only marking and closing.
TEST_F(TelaMarcacao, ListaAsNotasQueAguardam) {
    // The branch's purchase waiting for its own prices is marked there.
    Executar(QStringLiteral("insert into notas (id, acodempresa, tipo, modelo, documento, dvenda, dentsaid, "
                            "ag_marc_precos) values (17799, '2', 'E', '55', 77, '2026-12-01', '2026-12-01', 'T')"));
    Tela->CarregarNotas(0);
    Tela->AbrirMarcacao(false);
    EXPECT_EQ(Tela->Notas().RecordCount(), 2);
    EXPECT_EQ(Tela->Notas().FieldByName(QStringLiteral("ID")).AsInteger(), 17701);
    EXPECT_EQ(Itens().RecordCount(), 2);
    ASSERT_FALSE(Caixas.Caixas().isEmpty());
    EXPECT_TRUE(Caixas.Caixas().first().Texto.contains(QStringLiteral("917702-FECHO CHATO")));
    EXPECT_TRUE(Tela->btnMarcar->isEnabled());
    EXPECT_FALSE(Tela->btnSalvar->isEnabled());
    EXPECT_FALSE(Tela->btnCancelar->isEnabled());
    Tela->resize(1200, 760);
    FotografarWidget(*Tela, QStringLiteral("MarcacaoPrecoNF_grade"));
    Tela->AbrirMarcacao(true);
    Tela->pgcItens->setCurrentIndex(1);
    FotografarWidget(*Tela, QStringLiteral("MarcacaoPrecoNF_formulario"));

    // A note that no longer waits: nothing to mark.
    Executar(QStringLiteral("update notas set ag_marc_precos = 'F' where id = 17702"));
    TFormPtr<TfrmDlgMarcacaoPrecoNF> outra(TForm::Create<TfrmDlgMarcacaoPrecoNF>());
    outra->CarregarNotas(17702);
    outra->AbrirMarcacao(false);
    EXPECT_TRUE(outra->Notas().IsEmpty());
    EXPECT_FALSE(outra->btnMarcar->isEnabled());
}

// Marking filters the list to the note; the edits made before a cancel are
// offered back when the same note is marked again.
TEST_F(TelaMarcacao, RecuperacaoOferecidaAposCancelar) {
    Tela->CarregarNotas(0);
    Tela->AbrirMarcacao(true);
    EXPECT_EQ(Tela->Notas().RecordCount(), 1);
    EXPECT_TRUE(Tela->btnSalvar->isEnabled());
    Definir("917702", "NLUCRO_VV", 55);
    ASSERT_TRUE(QFile::exists(TItensMarcacaoPreco::ArquivoRecuperacao(17701)));

    Caixas.Responder(IDYES);
    Tela->Cancelar();
    EXPECT_FALSE(Tela->Marcando());
    EXPECT_EQ(Tela->Notas().RecordCount(), 2);
    EXPECT_NEAR(Margem("917702"), 30, 1e-9);
    EXPECT_TRUE(QFile::exists(TItensMarcacaoPreco::ArquivoRecuperacao(17701)));

    Caixas.Responder(IDYES);
    Tela->AbrirMarcacao(true);
    EXPECT_EQ(Caixas.Ultima().Titulo, QString::fromUtf8("Recuperação automática de alterações"));
    EXPECT_NEAR(Margem("917702"), 55, 1e-9);
    EXPECT_TRUE(Tela->Caption().contains(QStringLiteral("*Alterações recuperadas automaticamente*")));

    // A file that belongs to another note is deleted with the error box.
    Caixas.Responder(IDYES);
    Tela->Cancelar();
    QFile::copy(TItensMarcacaoPreco::ArquivoRecuperacao(17701), TItensMarcacaoPreco::ArquivoRecuperacao(17702));
    Tela->Notas().Last();
    Caixas.Responder(IDYES);
    Tela->AbrirMarcacao(true);
    EXPECT_EQ(Caixas.Ultima().Texto,
              QString::fromUtf8("Erro ao tentar recuperar as alterações. O arquivo está corrompido e será deletado"));
    EXPECT_FALSE(QFile::exists(TItensMarcacaoPreco::ArquivoRecuperacao(17702)));
}

// No to the confirmation saves nothing and keeps the recovery file; Yes
// saves, removes it and the note leaves the list.
TEST_F(TelaMarcacao, SalvarComConfirmacao) {
    Tela->CarregarNotas(0);
    Tela->AbrirMarcacao(true);
    Definir("917702", "NLUCRO_VV", 45);
    Caixas.Responder(IDNO);
    Tela->Salvar();
    EXPECT_FALSE(Tela->Marcando());
    EXPECT_NEAR(ProdutoCampo("917702", "nlucro"), 30, 1e-9);
    EXPECT_TRUE(QFile::exists(TItensMarcacaoPreco::ArquivoRecuperacao(17701)));

    Caixas.Responder(IDYES);
    Tela->AbrirMarcacao(true);
    Tela->chkAtualizarCusto->setChecked(true);
    Caixas.Responder(IDYES).Responder(IDYES).Responder(IDNO);
    Tela->Salvar();
    EXPECT_NEAR(ProdutoCampo("917702", "nlucro"), 45, 1e-9);
    EXPECT_NEAR(ProdutoCampo("917702", "nprecocusto"), 10, 1e-9);
    EXPECT_FALSE(QFile::exists(TItensMarcacaoPreco::ArquivoRecuperacao(17701)));
    EXPECT_FALSE(Tela->Marcando());
    EXPECT_EQ(Tela->Notas().RecordCount(), 1);
    EXPECT_EQ(Tela->Notas().FieldByName(QStringLiteral("ID")).AsInteger(), 17702);
}

// A lower new price asks before saving; No explains and saves nothing.
TEST_F(TelaMarcacao, PrecoMenorPerguntaAntes) {
    Tela->CarregarNotas(0);
    Tela->AbrirMarcacao(true);
    Definir("917701", "NLUCRO_VV", 1);
    Caixas.Responder(IDNO);
    Tela->Salvar();
    EXPECT_TRUE(Caixas.Ultima().Texto.startsWith(QString::fromUtf8("Visto que você não deseja reduzir")));
    EXPECT_TRUE(Tela->Marcando());
    EXPECT_EQ(Valor(QStringLiteral("select ag_marc_precos from notas where id = 17701")).toString(), u"T");
}

// The signs of IPI and ICMS follow the item's origin; the notes sort by the
// clicked title, ascending, then descending.
TEST_F(TelaMarcacao, SinaisPelaOrigemEOrdemDasNotas) {
    Tela->CarregarNotas(0);
    auto sinal = [this](const char* Nome) {
        return Tela->findChild<QLabel*>(QStringLiteral("lblSinal_") + QString::fromLatin1(Nome))->text();
    };
    EXPECT_EQ(sinal("VR_IPI"), u"(+)");
    EXPECT_EQ(sinal("VR_ICMS_COMPRA"), u"(-)");
    Tela->Notas().Last();
    EXPECT_EQ(sinal("VR_IPI"), u"(-)");
    EXPECT_EQ(sinal("VR_ICMS_COMPRA"), u"(+)");

    TColumn& data = Tela->dbgNotas->Columns()[1];
    ASSERT_EQ(data.FieldName(), u"DVENDA");
    QList<int> ordem;
    for (int vez = 0; vez < 2; ++vez) {
        Tela->dbgNotas->OnTitleClick(data);
        Tela->Notas().First();
        ordem << Tela->Notas().FieldByName(QStringLiteral("ID")).AsInteger();
    }
    EXPECT_EQ(ordem, (QList<int>{17701, 17702}));
    EXPECT_EQ(Tela->dbgNotas->SortMarker(data), smDown);
}

// A save that fails (the note marked elsewhere) shows its error, leaves the
// screen marking and the products as they were, and removes the recovery file.
TEST_F(TelaMarcacao, FalhaAoSalvarMantemAMarcacao) {
    Tela->CarregarNotas(0);
    Tela->AbrirMarcacao(true);
    Definir("917702", "NLUCRO_VV", 45);
    Executar(QStringLiteral("update notas set ag_marc_precos = 'F' where id = 17701"));
    Caixas.Responder(IDYES);
    EXPECT_THROW(Tela->Salvar(), uAppCore::EValidationError);
    EXPECT_TRUE(Tela->Marcando());
    EXPECT_NEAR(ProdutoCampo("917702", "nlucro"), 30, 1e-9);
    EXPECT_FALSE(QFile::exists(TItensMarcacaoPreco::ArquivoRecuperacao(17701)));
}

}  // namespace tst_fmDlgMarcacaoPrecoNF_impl
