// The seller and broker query on the screens' fixture: sellers 1 and 3,
// brokers 2 and 4 (one named with an apostrophe), in two districts, with
// birthdays in March and December.
#include "../../qd_cadastros_telas/tests/BancoFornecedores.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <fmConVendedores.h>
#include <ztDBEdits.h>
#include <ztDBCtrls.h>

#include <QRPreview.h>
#include <QuickRpt.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QScopeGuard>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace tst_fmConVendedores_impl {

class TConVendedoresTest : public TBancoFornecedores {
protected:
    TConVendedoresTest() {
        QFile::remove(ArquivoLayoutColunas(QStringLiteral("ConVendedores.col")));
        Vendedor(1, "ANTONIO CARLOS", "TONHO", "V", "CENTRO", "1980-03-15");
        Vendedor(2, "JOAO D'AVILA", "JOAO", "C", "CAMBUI", "1975-12-16");
        Vendedor(3, "ANA PAULA", "ANINHA", "V", "CAMBUI", "1990-12-03");
        Vendedor(4, "ANTONIA REIS", "TONHA", "C", "CENTRO", nullptr);
    }
    ~TConVendedoresTest() override {
        delete FForm;
        QFile::remove(ArquivoLayoutColunas(QStringLiteral("ConVendedores.col")));
    }
    void Vendedor(int Codigo, const char* Nome, const char* Apelido, const char* Tipo, const char* Bairro,
                  const char* Nascimento) {
        Executar(QStringLiteral("insert into vendedores (acodvendedor, anome, aapelido, atipo_vendedor, abairro, "
                                "data_nasc, acodempresa) values (:c, :n, :a, :t, :b, :d, '1')"),
                 {{QStringLiteral("c"), Codigo},
                  {QStringLiteral("n"), QString::fromUtf8(Nome)},
                  {QStringLiteral("a"), QString::fromUtf8(Apelido)},
                  {QStringLiteral("t"), QString::fromLatin1(Tipo)},
                  {QStringLiteral("b"), QString::fromLatin1(Bairro)},
                  {QStringLiteral("d"), Nascimento ? QVariant(QString::fromLatin1(Nascimento)) : QVariant()}});
    }
    // The codes listed, in the result's order.
    static QString Codigos(TfrmConVendedores& f) {
        QStringList codigos;
        for (f.cdsDados.First(); !f.cdsDados.Eof(); f.cdsDados.Next())
            codigos << f.cdsDados.FieldByName(QStringLiteral("ACODVENDEDOR")).AsString();
        return codigos.join(u',');
    }
};

}  // namespace tst_fmConVendedores_impl

using namespace tst_fmConVendedores_impl;

// The simple page: every typed text is a bound value, so an apostrophe
// finds its name and a statement-like text finds nothing; a blank code
// lists everyone; searching within the result narrows the previous search.
TEST_F(TConVendedoresTest, TheSimpleSearchBindsEveryText) {
    auto* f = Abrir<TfrmConVendedores>();
    EXPECT_EQ(Codigos(*f), QString());
    const struct {
        int Campo;
        const char* Texto;
        bool Semelhantes;
        bool NoResultado;
        const char* Codigos;
    } casos[] = {
        {TFiltroConVendedores::PorNome, "joao d'avila", true, false, "2"},
        {TFiltroConVendedores::PorNome, "x' or '1'='1", true, false, ""},
        {TFiltroConVendedores::PorNome, "ANTONI", true, false, "1,4"},
        {TFiltroConVendedores::PorNome, "ANTONI", false, false, ""},
        {TFiltroConVendedores::PorNome, "ANA PAULA", false, false, "3"},
        {TFiltroConVendedores::PorApelido, "TON", true, false, "1,4"},
        {TFiltroConVendedores::PorCodigo, "3", true, false, "3"},
        {TFiltroConVendedores::PorCodigo, "3 or 1=1", true, false, ""},
        {TFiltroConVendedores::PorCodigo, " ", true, false, "1,2,3,4"},
        {TFiltroConVendedores::PorNome, "ANTONI", true, false, "1,4"},
        {TFiltroConVendedores::PorApelido, "TONHA", true, true, "4"},
    };
    f->OrdemAtual = QStringLiteral("ACODVENDEDOR");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        f->cboCampo->setCurrentIndex(c.Campo);
        f->edtProcura->SetText(QString::fromUtf8(c.Texto));
        f->chkLike->setChecked(c.Semelhantes);
        f->chkOnResults->setChecked(c.NoResultado);
        f->btnPesquisarClick();
        EXPECT_EQ(Codigos(*f), QString::fromLatin1(c.Codigos));
    }
}

// The advanced page replaces the conditions with its checked filters; a
// birthday without a day covers the month.
TEST_F(TConVendedoresTest, TheAdvancedFiltersNarrowByKindDistrictAndBirthday) {
    auto* f = Abrir<TfrmConVendedores>();
    f->PageControl1->setCurrentWidget(f->tbsAvancada);
    f->OrdemAtual = QStringLiteral("ACODVENDEDOR");
    const struct {
        bool Tipo;
        int IndiceTipo;
        const char* Bairro;
        int Mes;
        const char* Dia;
        const char* Codigos;
    } casos[] = {
        {true, 1, nullptr, 0, "0", "2,4"},
        {true, 0, "CAMB", 0, "0", "3"},
        {false, 0, "CENTRO' or ''='", 0, "0", ""},
        {false, 0, nullptr, 12, "0", "2,3"},
        {false, 0, nullptr, 12, "16", "2"},
        {false, 0, nullptr, 0, "0", "1,2,3,4"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigos);
        f->chkTipo->setChecked(c.Tipo);
        f->cboTipo->setCurrentIndex(c.IndiceTipo);
        f->chkBairro->setChecked(c.Bairro != nullptr);
        f->edtDescBairro->SetText(QString::fromLatin1(c.Bairro ? c.Bairro : ""));
        f->chkAniversario->setChecked(c.Mes != 0);
        f->cboMes->setCurrentIndex(c.Mes ? c.Mes - 1 : 0);
        f->edtDia->SetText(QString::fromLatin1(c.Dia));
        f->btnPesquisarClick();
        EXPECT_EQ(Codigos(*f), QString::fromLatin1(c.Codigos));
    }
    EXPECT_FALSE(f->cboTipo->isVisibleTo(f));
    f->chkTipo->setChecked(true);
    EXPECT_TRUE(f->cboTipo->isVisibleTo(f));
    f->chkAniversario->setChecked(true);
    FotografarWidget(*f, QStringLiteral("fmConVendedores_avancada"));
}

// Clicking the same title orders ascending, descending, ascending; the
// count follows the search only while "Contar registros" is ticked.
TEST_F(TConVendedoresTest, TitlesOrderAndTheCountFollowsWhenAsked) {
    auto* f = Abrir<TfrmConVendedores>();
    f->chkContarRegistros->setChecked(true);
    f->btnPesquisarClick();
    EXPECT_EQ(f->edtQtdeRegistros->Text(), QStringLiteral("4"));
    TColumn& nome = f->dbgResultados->Columns()[1];
    ASSERT_EQ(nome.FieldName(), QStringLiteral("ANOME"));
    for (const char* ordem : {"3,4,1,2", "2,1,4,3", "3,4,1,2"}) {
        f->dbgResultadosTitleClick(nome);
        EXPECT_EQ(Codigos(*f), QString::fromLatin1(ordem));
    }
    f->cdsDados.First();
    EXPECT_EQ(f->cdsDados.FieldByName(QStringLiteral("ACODVENDEDOR")).DisplayText(), QStringLiteral("003"));
    FotografarWidget(*f, QStringLiteral("fmConVendedores"));

    f->chkContarRegistros->setChecked(false);
    f->edtProcura->SetText(QStringLiteral("ANA"));
    f->btnPesquisarClick();
    EXPECT_EQ(Codigos(*f), QStringLiteral("3"));
    EXPECT_EQ(f->edtQtdeRegistros->Text(), QStringLiteral("4"));
}

// The listing asks its title and prints the visible columns of the result.
TEST_F(TConVendedoresTest, TheListingAsksItsTitle) {
    auto* f = Abrir<TfrmConVendedores>();
    f->btnPesquisarClick();
    QdTeste::TModalRoteirizado modal;
    QString pergunta;
    modal.Esperar([&](TForm& Form) {
        pergunta = Form.Caption();
        return int(mrOk);
    });
    QdTeste::TPastaTemporaria pasta;
    QString texto;
    QRSetPreviewInterface([&](TQuickRep& R, bool) {
        const QString pdf = pasta.Arquivo(QStringLiteral("listagem.pdf"));
        R.ExportToPdf(pdf);
        texto = QdTeste::TextoDoPdf(pdf).simplified();
    });
    const auto semPreview = qScopeGuard([] { QRSetPreviewInterface(nullptr); });
    f->actImprimir->Execute();
    EXPECT_EQ(pergunta, QStringLiteral("Listagem de Vendedores"));
    for (const char* esperado : {"Lista de Vendedores", "JOAO D'AVILA", "ANTONIA REIS"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << '\n' << texto.toStdString();
}
