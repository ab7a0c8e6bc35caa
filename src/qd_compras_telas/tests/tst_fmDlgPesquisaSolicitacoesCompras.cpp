#include "TelasCompras.h"

#include <CustomEdit.h>
#include <fmDlgPesquisaSolicitacoesCompras.h>
#include <ztButton.h>
#include <ztDBCtrls.h>

#include <QdFotos.h>

#include <QCheckBox>
#include <QComboBox>

#include <gtest/gtest.h>

namespace tst_fmDlgPesquisaSolicitacoesCompras_impl {

using T = TfrmDlgPesquisaSolicitacoesCompras;

class TfrmDlgPesquisaSolicitacoesComprasTest : public TTelasCompras {
protected:
    TfrmDlgPesquisaSolicitacoesComprasTest() {
        NovoPedido(300, "V", "P", "A", 7, "2026-12-01");  // the sale behind request 2
        NovoPedido(301, "C", "A", "A", 7, "2026-12-01");
        const struct {
            const char* Status;
            const char* Aprov;
            const char* Produto;
            const char* Criacao;
            const char* Limite;
            const char* Empresa;
        } linhas[] = {
            {"A", "P", "PARAFUSO 10MM", "2026-12-01 08:00", "2026-12-10 00:00:00", "1"},
            {"P", "A", "ARRUELA P/ PARAFUSO", "2026-12-02 08:00", "2026-12-10 23:59:59.999", "1"},
            {"P", "A", "PORCA", "2026-12-03 08:00", "2026-12-11 00:00:00", "1"},
            {"C", "P", "PARAFUSO 8MM", "2026-12-04 08:00", "2026-12-09 23:59:59.999", "1"},
            {"F", "A", "PREGO", "2026-12-05 08:00", "2026-12-10 12:00", "1"},
            {"A", "R", "PARAFUSO 12MM", "2026-12-06 08:00", "2026-12-10 12:00", "2"},
        };
        for (const auto& l : linhas)
            NovaSolicitacao(QString::fromLatin1(l.Status), QString::fromLatin1(l.Aprov), QStringLiteral("0010"), 10,
                            {{QStringLiteral("descricao_produto"), QString::fromLatin1(l.Produto)},
                             {QStringLiteral("dh_criacao"), QString::fromLatin1(l.Criacao)},
                             {QStringLiteral("dh_limite"), QString::fromLatin1(l.Limite)},
                             {QStringLiteral("acodempresa"), QString::fromLatin1(l.Empresa)}});
        Executar(QStringLiteral("update solicitacoes_compras set pedido_id = 300, pedido_compra_id = 301 where id = 2"));
        Dlg.reset(TForm::Create<T>());
        Dlg->show();
    }
    ~TfrmDlgPesquisaSolicitacoesComprasTest() override { Dlg.reset(); }

    // The codes found, in the dialog's order.
    QString Pesquisar(int Campo, const QString& Texto) {
        Dlg->cboCampo->setCurrentIndex(Campo);
        Dlg->cboCampoChange();
        Dlg->edtWhat->SetText(Texto);
        Dlg->btnPesquisarClick();
        QStringList codigos;
        TClientDataSet& d = Dlg->cdsDados;
        for (d.First(); !d.Eof(); d.Next()) codigos << d.FieldByName(QStringLiteral("CODIGO")).AsString();
        return codigos.join(u',');
    }

    std::unique_ptr<T> Dlg;
};

}  // namespace tst_fmDlgPesquisaSolicitacoesCompras_impl

using namespace tst_fmDlgPesquisaSolicitacoesCompras_impl;

// The default boxes show open and in-process requests of this company, "P"
// before "A", newest first within a status.
TEST_F(TfrmDlgPesquisaSolicitacoesComprasTest, TextsMatchFromTheStartUnlessWildcardedAndDaysWhole) {
    const std::unique_ptr<T> novo(TForm::Create<T>());  // before the station's last search comes back
    EXPECT_EQ(novo->cboCampo->currentIndex(), T::CampoDescricaoProduto);
    struct {
        int Campo;
        const char* Texto;
        const char* Codigos;
    } const casos[] = {
        {T::CampoDescricaoProduto, "", "3,2,1"},
        {T::CampoDescricaoProduto, "PARAF", "1"},
        {T::CampoDescricaoProduto, "%PARAF%", "2,1"},
        {T::CampoCodigo, "3", "3"},
        {T::CampoDataLimite, "10/12/2026", "2,1"},
        {T::CampoDataCriacao, "02/12/2026", "2"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        EXPECT_EQ(Pesquisar(c.Campo, QString::fromUtf8(c.Texto)), QString::fromLatin1(c.Codigos));
    }
    for (QCheckBox* c : {Dlg->chkAberta, Dlg->chkEmProcesso, Dlg->chkFinalizada, Dlg->chkCancelada})
        c->setChecked(false);
    EXPECT_EQ(Pesquisar(T::CampoDescricaoProduto, QString()), QStringLiteral("3,2,5,4,1"))
        << "no status box checked: every status, another company's never";
    Dlg->chkCancelada->setChecked(true);
    Dlg->chkPendente->setChecked(false);
    EXPECT_EQ(Pesquisar(T::CampoDescricaoProduto, QString()), QString()) << "the only cancelled one is pending";
}

TEST_F(TfrmDlgPesquisaSolicitacoesComprasTest, AnInvalidDateStopsTheSearchWithItsMessage) {
    Pesquisar(T::CampoDescricaoProduto, QString());
    ASSERT_EQ(Dlg->cdsDados.RecordCount(), 3);
    Dlg->cboCampo->setCurrentIndex(T::CampoDataNecessidade);
    Dlg->cboCampoChange();
    Dlg->edtWhat->SetText(QStringLiteral("31/02/2026"));
    Dlg->btnPesquisar->click();
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Informe uma data válida e tente novamente"));
    EXPECT_EQ(Dlg->cdsDados.RecordCount(), 3) << "the rows of the last search stay";
}

TEST_F(TfrmDlgPesquisaSolicitacoesComprasTest, RowsShowOrderNumbersAndColoursAndOkHandsBackTheRequest) {
    Pesquisar(T::CampoCodigo, QStringLiteral("2"));
    TClientDataSet& d = Dlg->cdsDados;
    ASSERT_EQ(d.RecordCount(), 1);
    EXPECT_EQ(d.FieldByName(QStringLiteral("NUM_PED_OS")).AsInteger(), 300);
    EXPECT_EQ(d.FieldByName(QStringLiteral("NUM_PEDIDO_COMPRA")).AsInteger(), 301);
    EXPECT_EQ(d.FieldByName(QStringLiteral("CODIGO")).DisplayText(), QStringLiteral("000000002"));
    QStringList colunas;
    for (int i = 0; i < Dlg->dbgDados->Columns().Count(); ++i) colunas << Dlg->dbgDados->Columns()[i].FieldName();
    EXPECT_TRUE(colunas.contains(QStringLiteral("NUM_PED_OS")) && colunas.contains(QStringLiteral("NUM_PEDIDO_COMPRA")));
    TCellStyle estilo;
    Dlg->dbgDados->OnGetCellStyle(0, Dlg->dbgDados->Columns()[0], estilo);
    EXPECT_EQ(estilo.Background, QColor(255, 168, 81)) << "approved, in process";
    EXPECT_TRUE(estilo.Bold);
    Pesquisar(T::CampoDescricaoProduto, QString());
    FotografarWidget(*Dlg, QStringLiteral("pesquisa_solicitacoes_compras"));

    Dlg.reset();
    Modal.Esperar([](TForm& F) {
        auto& d = static_cast<T&>(F);
        d.cboCampo->setCurrentIndex(T::CampoCodigo);
        d.edtWhat->SetText(QStringLiteral("3"));
        d.btnPesquisarClick();
        return int(mrOk);
    });
    IBundlePtr dados;
    EXPECT_TRUE(T::Pesquisar(dados, 3));
    ASSERT_NE(dados, nullptr);
    EXPECT_EQ(dados->GetInteger(QStringLiteral("id")), 3);
    EXPECT_EQ(dados->GetInteger(QStringLiteral("codigo")), 3);
    EXPECT_EQ(dados->GetString(QStringLiteral("descricao")), QStringLiteral("REPOSICAO 0010"));
}
