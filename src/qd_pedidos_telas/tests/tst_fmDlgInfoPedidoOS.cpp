#include "../../qd_pedidos/tests/BancoPedidos.h"

#include <fmDlgInfoPedidoOS.h>

#include <CustomEdit.h>
#include <DBGrids.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <ztDBEdits.h>

#include <QPlainTextEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace tst_fmDlgInfoPedidoOS_impl {

class TfrmDlgInfoPedidoOSTest : public TBancoPedidos {
protected:
    TfrmDlgInfoPedidoOSTest() {
        // The delivery persons' registry comes with its own screens; the
        // dialog only reads their names.
        Executar(QStringLiteral(
            "execute block as begin if (not exists(select 1 from rdb$relations where rdb$relation_name = "
            "'ENTREGADORES')) then execute statement 'create table ENTREGADORES (ACODENTREGADOR integer not null "
            "primary key, ANOME varchar(45))'; end"));
        Executar(
            QStringLiteral("update or insert into entregadores (acodentregador, anome) values (3, 'ZECA') "
                           "matching (acodentregador)"));
        Executar(QStringLiteral("insert into formas_pgto (id, codigo, descricao) values (1, '01', 'DINHEIRO')"));
        NovoProduto(QStringLiteral("0001"), {{QStringLiteral("tipoproduto"), QStringLiteral("2")}});  // a service
        NovoPedido(1, 12, "R", "A", {{QStringLiteral("formapgto"), QStringLiteral("01")}});
        NovaLinha(QStringLiteral("itemspedido"),
                  {{QStringLiteral("pedido_id"), 1},
                   {QStringLiteral("item_id"), 1},
                   {QStringLiteral("produto_id"), QStringLiteral("0001")},
                   {QStringLiteral("qtde"), 2},
                   {QStringLiteral("valorunit"), 30},
                   {QStringLiteral("vr_desconto"), 5},
                   {QStringLiteral("status"), QStringLiteral("E")}},
                  {});
        Executar(
            QStringLiteral("insert into pedidos_hist (pedido_id, data_hora, observacoes, status, usuario_id) "
                           "values (1, '2024-01-05 10:31:00', 'ABERTO NO BALCAO', 'A', 7)"));
        Executar(
            QStringLiteral("insert into entregas (id, numero, status, pedido_id, entregador_id, dh_saida, "
                           "dh_conclusao) values (1, 5, 'F', 1, 3, '2024-01-05 10:00:00', '2024-01-05 "
                           "11:05:09')"));
    }
    template <class T = TDBEdit>
    static QString Texto(TForm& F, const char* Nome) {
        auto* e = F.findChild<T*>(QLatin1String(Nome));
        return e ? e->Text().trimmed() : QStringLiteral("<sem %1>").arg(QLatin1String(Nome));
    }

    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado FModal;
};

}  // namespace tst_fmDlgInfoPedidoOS_impl

using namespace tst_fmDlgInfoPedidoOS_impl;

TEST_F(TfrmDlgInfoPedidoOSTest, ShowsEverySectionOfTheOrder) {
    FModal.Esperar([&](TForm& f) {
        auto& d = static_cast<TfrmDlgInfoPedidoOS&>(f);
        EXPECT_EQ(Texto(f, "edtTipo"), QStringLiteral("OS (Service)"));
        EXPECT_EQ(Texto(f, "edtStatus"), QStringLiteral("Em aberto"));
        EXPECT_EQ(Texto(f, "edtFormaPgto"), QStringLiteral("01. DINHEIRO"));
        EXPECT_EQ(Texto<TztEdit>(f, "edtTemServicos"), QStringLiteral("Sim"));
        EXPECT_EQ(Texto<TztEdit>(f, "edtTemProdutos"), QStringLiteral("Não"));
        EXPECT_EQ(Texto<TztEdit>(f, "edtTotal"), QStringLiteral("1"));
        // Services only: the goods box is grey, the services one red (not invoiced).
        EXPECT_EQ(d.edtFatProdutos->palette().color(QPalette::Base), QColor(0xEB, 0xEB, 0xEB));
        EXPECT_EQ(d.edtFatServicos->palette().color(QPalette::Base), QColor(0xFF, 0x80, 0x80));
        EXPECT_EQ(d.secItens.cds.FieldByName(QStringLiteral("subtotal")).AsFloat(), 55.0);
        EXPECT_EQ(d.secItens.cds.FieldByName(QStringLiteral("tipoproduto")).AsString().trimmed(),
                  QStringLiteral("Serviço"));
        EXPECT_TRUE(d.secRomaneio.cds.IsEmpty());
        EXPECT_TRUE(d.secRomaneioItens.cds.IsEmpty());
        EXPECT_EQ(d.memHistorico->toPlainText(), QStringLiteral("ABERTO NO BALCAO"));
        EXPECT_EQ(Texto(f, "edtEntTempo"), QStringLiteral("01:05:09"));
        EXPECT_EQ(Texto(f, "edtEntNomeEntregador"), QStringLiteral("ZECA"));
        EXPECT_EQ(d.pgcInfo->tabText(d.pgcInfo->currentIndex()), QStringLiteral("Itens"));
        FotografarWidget(f, QStringLiteral("fmDlgInfoPedidoOS"));
        return int(mrOk);
    });
    TfrmDlgInfoPedidoOS::ExibirPorNumero(12, QStringLiteral("R"));
    EXPECT_EQ(FModal.Executados(), 1);
}

TEST_F(TfrmDlgInfoPedidoOSTest, AMissingOrderShowsNothing) {
    try {
        TfrmDlgInfoPedidoOS::ExibirPorNumero(1234, QStringLiteral("V"));
        ADD_FAILURE() << "a missing order was shown";
    } catch (const uAppCore::EValidationError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Registro não localizado: Tipo: V, Número: 00000001234"));
    }
    Executar(QStringLiteral("update pedidos set formapgto = null where id = 1"));
    EXPECT_THROW(TfrmDlgInfoPedidoOS::Exibir(1), uAppCore::EValidationError);
    EXPECT_EQ(FModal.Executados(), 0);
}

TEST_F(TfrmDlgInfoPedidoOSTest, ASecondTitleClickSortsDescending) {
    NovaLinha(QStringLiteral("itemspedido"),
              {{QStringLiteral("pedido_id"), 1},
               {QStringLiteral("item_id"), 2},
               {QStringLiteral("produto_id"), QStringLiteral("0001")},
               {QStringLiteral("qtde"), 1},
               {QStringLiteral("valorunit"), 10},
               {QStringLiteral("vr_desconto"), 0},
               {QStringLiteral("status"), QStringLiteral("C")}},
              {});
    TFormPtr<TfrmDlgInfoPedidoOS> d(TForm::Create<TfrmDlgInfoPedidoOS>());
    d->Carregar(1);
    auto itens = [&] {
        QStringList l;
        for (d->secItens.cds.First(); !d->secItens.cds.Eof(); d->secItens.cds.Next())
            l << d->secItens.cds.FieldByName(QStringLiteral("item_id")).AsString();
        return l.join(u',');
    };
    TColumns& colunas = d->grdItens->Columns();
    TColumn& item = colunas.Add(QStringLiteral("ITEM_ID"));
    TColumn& subtotal = colunas.Add(QStringLiteral("SUBTOTAL"));
    d->OrdenarPorColuna(*d->grdItens, item);
    EXPECT_EQ(itens(), QStringLiteral("1,2"));
    d->OrdenarPorColuna(*d->grdItens, item);
    EXPECT_EQ(itens(), QStringLiteral("2,1"));
    d->OrdenarPorColuna(*d->grdItens, subtotal);
    EXPECT_EQ(itens(), QStringLiteral("2,1"));  // 10,00 before 55,00: ascending again
}

// Both companies hold product 0001 (company 1's a service, company 2's
// goods) and order 12 of type R, each with a line, a reservation and a
// note of the product: opened by number in either company, the dialog shows
// that company's order, every line once, with its own company's product.
TEST_F(TfrmDlgInfoPedidoOSTest, CadaEmpresaVeSeuPedido) {
    NovoProduto(QStringLiteral("0001"),
                {{QStringLiteral("acodempresa"), QStringLiteral("2")}, {QStringLiteral("tipoproduto"), QStringLiteral("1")}});
    Executar(QStringLiteral("update produtos set adescricao = 'PRODUTO DA EMPRESA ' || trim(acodempresa)"));
    NovoPedido(2, 12, "R", "A",
               {{QStringLiteral("formapgto"), QStringLiteral("01")}, {QStringLiteral("acodempresa"), QStringLiteral("2")}});
    NovaLinha(QStringLiteral("itemspedido"),
              {{QStringLiteral("pedido_id"), 2},
               {QStringLiteral("item_id"), 1},
               {QStringLiteral("produto_id"), QStringLiteral("0001")},
               {QStringLiteral("qtde"), 1},
               {QStringLiteral("valorunit"), 70},
               {QStringLiteral("vr_desconto"), 0},
               {QStringLiteral("status"), QStringLiteral("E")},
               {QStringLiteral("acodempresa"), QStringLiteral("2")}},
              {});
    for (const int e : {1, 2}) {
        Executar(QStringLiteral("insert into estoq_reserv (acodempresa, acodproduto, pedido_id, quant) values (:e, "
                                "'0001', :e, 2)"),
                 {{QStringLiteral("e"), e}});
        Executar(QStringLiteral("insert into notas (id, acodempresa, tipo, modelo, especie, documento, astatus, "
                                "pedido_id) values (:n, :e, 'S', '55', 'N', 40, 'E', :e)"),
                 {{QStringLiteral("n"), 40 + e}, {QStringLiteral("e"), e}});
        Executar(QStringLiteral("insert into notas_items (nota_id, item_id, acodproduto, astatus, nqtde, npreco, "
                                "nvalordesc) values (:n, 1, '0001', 'E', 1, 10, 0)"),
                 {{QStringLiteral("n"), 40 + e}});
    }
    const struct {
        const char* Empresa;
        const char* Tipo;  // the line's kind: its own company's product
        double Subtotal;
    } casos[] = {{"1", "Serviço", 55}, {"2", "Mercadoria", 70}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Empresa);
        DefinirEmpresa(c.Empresa, QStringLiteral("SP"));
        FModal.Esperar([&](TForm& f) {
            auto& d = static_cast<TfrmDlgInfoPedidoOS&>(f);
            auto linhas = [](TDataSet& D, const char* Campo) {
                QStringList l;
                for (D.First(); !D.Eof(); D.Next()) l << D.FieldByName(QLatin1String(Campo)).AsString().trimmed();
                return l.join(u';');
            };
            EXPECT_EQ(Texto<TztEdit>(f, "edtTotal"), QStringLiteral("1"));
            EXPECT_EQ(linhas(d.secItens.cds, "tipoproduto"), QString::fromUtf8(c.Tipo));
            EXPECT_EQ(d.secItens.cds.FieldByName(QStringLiteral("subtotal")).AsFloat(), c.Subtotal);
            EXPECT_EQ(linhas(d.secReservas.cds, "adescricao"),
                      QStringLiteral("PRODUTO DA EMPRESA ") + QLatin1String(c.Empresa));
            EXPECT_EQ(linhas(d.secDocumentoItens.cds, "tipoproduto"), QString::fromUtf8(c.Tipo));
            return int(mrOk);
        });
        TfrmDlgInfoPedidoOS::ExibirPorNumero(12, QStringLiteral("R"));
    }
    EXPECT_EQ(FModal.Executados(), 2);
}
