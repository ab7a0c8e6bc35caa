#include "TelasCompras.h"

#include <CustomEdit.h>
#include <DBGrids.h>
#include <fmDlgPesquisaPedidoCompra.h>
#include <ztButton.h>
#include <ztDBCtrls.h>

#include <QdFotos.h>

#include <QComboBox>
#include <QListWidget>

#include <gtest/gtest.h>

namespace tst_fmDlgPesquisaPedidoCompra_impl {

class TfrmDlgPesquisaPedidoCompraTest : public TTelasCompras {
protected:
    TfrmDlgPesquisaPedidoCompraTest() {
        // id = number, type, status, service status, supplier, issue
        NovoPedido(101, "C", "A", "A", 7, "2026-11-30 08:00");
        NovoPedido(102, "C", "P", "P", 8, "2026-12-01 00:00");
        NovoPedido(103, "C", "B", "T", 9, "2026-12-01 23:59:59");
        NovoPedido(104, "C", "C", "A", 8, "2026-12-02 10:00");
        NovoPedido(105, "C", "G", "A", 9, "2026-12-01 12:00");
        NovoPedido(106, "V", "A", "A", 8, "2026-12-01 12:00");  // a sale never shows
        Dlg.reset(TForm::Create<TfrmDlgPesquisaPedidoCompra>());
        Dlg->show();
    }
    ~TfrmDlgPesquisaPedidoCompraTest() override { Dlg.reset(); }

    QString Pesquisar(int Campo, const QString& Texto) {
        Dlg->cboCampo->setCurrentIndex(Campo);
        Dlg->cboCampoChange();
        Dlg->edtWhat->SetText(Texto);
        Dlg->btnPesquisarClick();
        QStringList numeros;
        TClientDataSet& d = Dlg->cdsDados;
        for (d.First(); !d.Eof(); d.Next()) numeros << d.FieldByName(QStringLiteral("NUMERO")).DisplayText();
        return numeros.join(u',');
    }

    std::unique_ptr<TfrmDlgPesquisaPedidoCompra> Dlg;
};

}  // namespace tst_fmDlgPesquisaPedidoCompra_impl

using namespace tst_fmDlgPesquisaPedidoCompra_impl;

TEST_F(TfrmDlgPesquisaPedidoCompraTest, EachFieldFiltersAndOrdersOnlyPurchaseOrders) {
    using T = TfrmDlgPesquisaPedidoCompra;
    ASSERT_EQ(Dlg->cboCampo->currentIndex(), T::CampoFornecedor);
    struct {
        int Campo;
        const char* Texto;
        const char* Numeros;
    } const casos[] = {
        {T::CampoNumero, "", "00000000105,00000000104,00000000103,00000000102,00000000101"},
        {T::CampoNumero, "103", "00000000103"},
        {T::CampoFornecedor, "MAR", "00000000103,00000000105,00000000102,00000000104"},
        {T::CampoFornecedor, "%SETE", "00000000101"},
        {T::CampoFornecedor, "", "00000000101,00000000103,00000000105,00000000102,00000000104"},
        {T::CampoDataEmissao, "01/12/2026", "00000000102,00000000103,00000000105"},
        {T::CampoDataEmissao, "", "00000000104,00000000103,00000000105,00000000102,00000000101"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.Campo << " " << c.Texto);
        EXPECT_EQ(Pesquisar(c.Campo, QString::fromUtf8(c.Texto)), QString::fromLatin1(c.Numeros));
    }
}

TEST_F(TfrmDlgPesquisaPedidoCompraTest, UntickedStatusesLeaveTheirOrdersOutAndNoneTickedFindsNothing) {
    QListWidget* status = Dlg->chkStatus;
    QListWidget* atend = Dlg->chkStatusAtend;
    ASSERT_EQ(status->count(), 5);
    ASSERT_EQ(atend->count(), 3);
    status->item(3)->setCheckState(Qt::Unchecked);  // Baixado
    atend->item(1)->setCheckState(Qt::Unchecked);   // Parcial. Atendido
    EXPECT_EQ(Pesquisar(TfrmDlgPesquisaPedidoCompra::CampoNumero, QString()), QStringLiteral("00000000105,00000000104,00000000101"));
    for (int i = 0; i < status->count(); ++i) status->item(i)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(Pesquisar(TfrmDlgPesquisaPedidoCompra::CampoNumero, QString()), QString());
}

TEST_F(TfrmDlgPesquisaPedidoCompraTest, RowsShowFormatsAndColoursAndOkGivesTheNumber) {
    Pesquisar(TfrmDlgPesquisaPedidoCompra::CampoNumero, QStringLiteral("102"));
    TClientDataSet& d = Dlg->cdsDados;
    ASSERT_EQ(d.RecordCount(), 1);
    EXPECT_EQ(d.FieldByName(QStringLiteral("ACODFORNECEDOR")).DisplayText(), QStringLiteral("000008"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("VALORPEDIDO")).DisplayText(), QStringLiteral("1.234,50"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("DATAEMISSAO")).DisplayText(), QStringLiteral("01/12/2026 00:00:00"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("DESC_STATUS_ATEND")).AsString(), QStringLiteral("Parcialmente Atendido"));
    TCellStyle estilo;
    Dlg->dbgDados->OnGetCellStyle(0, Dlg->dbgDados->Columns()[0], estilo);
    EXPECT_EQ(estilo.Background, QColor(214, 238, 245));
    // The supplier's code and name under one band; the others have none.
    QStringList faixas;
    for (const TDBGrid::TTrechoFaixa& t : Dlg->dbgDados->TrechosFaixas()) faixas << t.Titulo;
    EXPECT_EQ(faixas.join(u'|'), QStringLiteral("|Fornecedor||||"));
    FotografarWidget(*Dlg, QStringLiteral("pesquisa_pedido_compra"));

    Dlg.reset();
    Modal.Esperar([](TForm& F) {
        auto& d = static_cast<TfrmDlgPesquisaPedidoCompra&>(F);
        d.cboCampo->setCurrentIndex(TfrmDlgPesquisaPedidoCompra::CampoFornecedor);
        d.edtWhat->SetText(QStringLiteral("MARC"));
        d.btnPesquisarClick();
        d.cdsDados.Last();  // the user picks the second supplier's later order
        return int(mrOk);
    });
    int numero = 0;
    EXPECT_TRUE(TfrmDlgPesquisaPedidoCompra::Pesquisar(numero));
    EXPECT_EQ(numero, 105);
}
