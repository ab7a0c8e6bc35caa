#include "../../qd_compras/tests/BancoPedido123.h"

#include <CustomEdit.h>
#include <DBGrids.h>
#include <Math.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <dmImageLists.h>
#include <dmPedidosCompra.h>
#include <dmReferenciaPesqModel.h>
#include <fmDlgPedidosCompraAcoes.h>
#include <fmDlgReferenciaPesq.h>
#include <fmDlgSelecionarSolicitacoesCompras.h>
#include <fmLanPedidosCompra.h>
#include <IniFiles.h>
#include <ztDBCtrls.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QScopeGuard>
#include <QScrollBar>
#include <QPlainTextEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace tst_fmLanPedidosCompra_impl {

// Order 123 (id 50, pending) of the print's fixture, and order 124 (id 60)
// open, of one line of 0002; the user holds every right but those a test takes.
class TfrmLanPedidosCompraTest : public TBancoPedido123 {
protected:
    TfrmLanPedidosCompraTest() {
        ImageLists = &Imagens;
        Executar(QStringLiteral("insert into pedidos (id, numero, tipo, status, status_atend, acodfornecedor, "
                                "acodempresa, formapgto, tipo_frete, dataemissao, data_entrega, valorpedido) values "
                                "(60, 124, 'C', 'A', 'A', 1, '1', '01', '1', '2026-12-10', '2030-12-30', 50)"));
        Executar(QStringLiteral("insert into itemspedido (pedido_id, item_id, produto_id, qtde, valorunit, desconto, "
                                "npercipi, aunidade, status, acodempresa) values (60, 1, '0002', 5, 10, 0, 0, 'UN', "
                                "'E', '1')"));
        for (const char* p : {"LANPEDCOMPRA", "APROV_PED_COMP", "RECUS_PED_COMP", "ESTORN_PED_COMP",
                              "CANC_SC_PED_CPA", "DESV_SC_PED_CPA", "PRODUTOS", "FORNECEDORES", "SOLICIT_COMPRAS"})
            Direito(QLatin1String(p), true);
        Logar(7);
    }
    // Every flag of the logged-on user 7 on Programa; he logs on again.
    void Direito(const QString& Programa, bool Tem) {
        const QString f = Tem ? QStringLiteral("T") : QStringLiteral("F");
        Executar(QStringLiteral("update or insert into tabperm (acodusuario, acodprograma, lacessar, lgravar, lexcluir, "
                                "lincluir, lconsultar, limprimir) values (7, :p, :f, :f, :f, :f, :f, :f) matching "
                                "(acodusuario, acodprograma)"),
                 {{QStringLiteral("p"), Programa}, {QStringLiteral("f"), f}});
    }
    ~TfrmLanPedidosCompraTest() override {
        TfrmLanPedidosCompra::Servicos() = {};
        ImageLists = nullptr;
    }
    TFormPtr<TfrmLanPedidosCompra> Tela(int Numero) {
        TFormPtr<TfrmLanPedidosCompra> tela(TForm::Create<TfrmLanPedidosCompra>());
        tela->edtNumPedido->SetAsInteger(Numero);
        tela->CarregarPedido();
        return tela;
    }
    // The captions of the grid's groups, left to right (columns of none left out).
    static QString Faixas(const TDBGrid& Grade) {
        QStringList r;
        for (const TDBGrid::TTrechoFaixa& t : Grade.TrechosFaixas())
            if (!t.Titulo.isEmpty()) r << t.Titulo;
        return r.join(u'|');
    }
    QString Status(int Id) { return Valor(QStringLiteral("select status from pedidos where id = %1").arg(Id)).trimmed(); }
    int LinhasAuditoria(const QString& Inicio) {
        return Valor(QStringLiteral("select count(*) from log_sys where observacoes starting with '%1'").arg(Inicio))
            .toInt();
    }

    TImageLists Imagens;
    QdTeste::TCaixasRoteirizadas Caixas;
    QdTeste::TModalRoteirizado Modais;
};

}  // namespace tst_fmLanPedidosCompra_impl

using namespace tst_fmLanPedidosCompra_impl;

TEST_F(TfrmLanPedidosCompraTest, OpensAnOrderByNumberOnItsLineWithTheTotals) {
    TFormPtr<TfrmLanPedidosCompra> tela(TfrmLanPedidosCompra::Exibir(true, 123, QStringLiteral("0001")));
    EXPECT_EQ(tela->pgcPrincipal->currentWidget(), tela->tsItens);
    EXPECT_EQ(tela->edtNumPedido->Text(), QStringLiteral("123"));
    EXPECT_EQ(tela->cbxStatus->currentText(), QStringLiteral("Pendente"));
    // 3 x 10,00 at 10 % off with IPI 5 %: the line 27,00 + 1,35, as printed;
    // the IPI shown is the one the order's value carries, so the figures add up.
    const QString totais = tela->lblTotais->text();
    for (const char* t : {"Vr Bruto: 30,00", "Desconto: 3,00", "Vr IPI: 1,35", "Vr Pedido: 28,35", "Qtde Reg.: 00001"})
        EXPECT_TRUE(totais.contains(QString::fromUtf8(t))) << totais.toStdString();
    tela->AtualizarAcoes();
    EXPECT_TRUE(tela->actEstornar->isEnabled());  // a pending order can be reversed
    EXPECT_FALSE(tela->actAprovar->isEnabled());
    FotografarWidget(*tela, QStringLiteral("fmLanPedidosCompra_itens"));
    tela->pgcPrincipal->setCurrentWidget(tela->tsGeral);
    FotografarWidget(*tela, QStringLiteral("fmLanPedidosCompra_geral"));

    // A number no purchase order has keeps the focus with its notice.
    tela->edtNumPedido->SetAsInteger(999);
    tela->CarregarPedido();
    EXPECT_EQ(Caixas.Ultima(), (QdTeste::TCaixa{QStringLiteral("Registro não encontrado"), QStringLiteral("Aviso"),
                                                MB_OK | MB_ICONINFORMATION}));

    Direito(QStringLiteral("LANPEDCOMPRA"), false);
    Logar(7);
    EXPECT_EQ(Erro([] { TfrmLanPedidosCompra::Exibir(true, 123); }), QStringLiteral("Acesso negado"));
}

// The lines' columns in the base unit and the net value follow every edit of
// the line; a line without a factor shows no converted price instead of failing.
TEST_F(TfrmLanPedidosCompraTest, LinesShowTheirBaseUnitFiguresAndNetValue) {
    TFormPtr<TfrmLanPedidosCompra> tela(Tela(123));
    QStringList titulos;
    for (int i = 0; i < tela->dbgItens->Columns().Count(); ++i) titulos << tela->dbgItens->Columns()[i].Title().Caption();
    for (const char* t : {"Qtde Transf.", "Vr Transf.", "Vr. Líquido"})
        EXPECT_TRUE(titulos.contains(QString::fromUtf8(t))) << t;
    TClientDataSet& itens = tela->Pedido().Itens();
    ASSERT_EQ(itens.RecordCount(), 1);
    struct {
        QVariant Fator;
        double Qtde, Unitario, Desconto, Ipi;
        const char *QtdeTransf, *VrTransf, *Liquido;
    } const casos[] = {{1.0, 3, 10, 10, 5, "3", "10,00", "28,35"},
                       {12.0, 3, 10, 0, 0, "36", "0,83", "30,00"},
                       {0.5, 2.5, 7.25, 0, 10, "1,25", "14,50", "19,94"},
                       {QVariant(), 4, 2, 0, 0, "0", "0,00", "8,00"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Liquido);
        itens.Edit();
        itens.FieldByName(QStringLiteral("nunid_trans")).SetValue(c.Fator);
        itens.FieldByName(QStringLiteral("qtde")).SetAsFloat(c.Qtde);
        itens.FieldByName(QStringLiteral("valorunit")).SetAsFloat(c.Unitario);
        itens.FieldByName(QStringLiteral("desconto")).SetAsFloat(c.Desconto);
        itens.FieldByName(QStringLiteral("npercipi")).SetAsFloat(c.Ipi);
        itens.Post();
        EXPECT_EQ(itens.FieldByName(QStringLiteral("NQtde_Trans")).DisplayText(), QLatin1String(c.QtdeTransf));
        EXPECT_EQ(itens.FieldByName(QStringLiteral("NPreco_Trans")).DisplayText(), QLatin1String(c.VrTransf));
        EXPECT_EQ(itens.FieldByName(QStringLiteral("Total")).DisplayText(), QLatin1String(c.Liquido));
        for (int i = 0; i < tela->dbgItens->Columns().Count(); ++i) {
            TColumn& coluna = tela->dbgItens->Columns()[i];
            if (!QStringList{"NQTDE_TRANS", "NPRECO_TRANS", "TOTAL"}.contains(coluna.FieldName())) continue;
            TCellStyle estilo;
            tela->dbgItens->OnGetCellStyle(0, coluna, estilo);
            EXPECT_TRUE(coluna.ReadOnly());
            EXPECT_EQ(estilo.Background, QColor(192, 192, 192)) << coluna.FieldName().toStdString();
        }
        if (c.Fator == QVariant(12.0)) {
            tela->pgcPrincipal->setCurrentWidget(tela->tsItens);
            tela->dbgItens->horizontalScrollBar()->setValue(tela->dbgItens->horizontalScrollBar()->maximum());
            FotografarWidget(*tela, QStringLiteral("fmLanPedidosCompra_colunas_conv"));
        }
    }
}

TEST_F(TfrmLanPedidosCompraTest, ANewOrderIsNumberedWhenSavedAndOffersItsPrint) {
    TFormPtr<TfrmLanPedidosCompra> tela(TForm::Create<TfrmLanPedidosCompra>());
    ASSERT_TRUE(tela->actDataSetInsert->Execute());
    EXPECT_EQ(tela->edtNumPedido->Text(), QStringLiteral("(Auto)"));
    EXPECT_FALSE(tela->edtNumPedido->isEnabled());
    TDataSet& cabecalho = tela->Pedido().GetDataSet();
    EXPECT_EQ(cabecalho.FieldByName(QStringLiteral("status")).AsString(), QStringLiteral("A"));
    cabecalho.FieldByName(QStringLiteral("acodfornecedor")).SetAsInteger(1);
    cabecalho.FieldByName(QStringLiteral("formapgto")).SetAsString(QStringLiteral("01"));
    cabecalho.FieldByName(QStringLiteral("tipo_frete")).SetAsString(QStringLiteral("1"));
    cabecalho.FieldByName(QStringLiteral("data_entrega")).SetAsDateTime(Date() + 3);
    TClientDataSet& itens = tela->Pedido().Itens();
    itens.Append();
    itens.FieldByName(QStringLiteral("produto_id")).SetAsString(QStringLiteral("0002"));
    itens.FieldByName(QStringLiteral("qtde")).SetAsFloat(4);
    itens.FieldByName(QStringLiteral("valorunit")).SetAsFloat(2.5);
    itens.Post();
    Caixas.Responder(IDNO);  // no print now
    ASSERT_TRUE(tela->actDataSetPost->Execute());

    const int numero = int(tela->edtNumPedido->AsInteger());
    EXPECT_GT(numero, 0);
    EXPECT_TRUE(tela->edtNumPedido->isEnabled());
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Deseja imprimir o pedido de compra Nº: %1?")
                                         .arg(numero, 6, 10, QLatin1Char('0')));
    EXPECT_EQ(Linhas(QStringLiteral("select tipo, status, acodfornecedor, cast(valorpedido as numeric(18,2)), "
                                    "cast(nvalorbruto as numeric(18,2)) from pedidos where numero = %1 and tipo = 'C'")
                         .arg(numero)),
              QStringLiteral("C:A:1:10:10"));
}

TEST_F(TfrmLanPedidosCompraTest, RefusalAsksItsReasonAndReversalCancelledChangesNothing) {
    auto tela = Tela(124);
    Modais.Esperar([](TForm& F) {
        auto& d = static_cast<TfrmDlgPedidosCompraAcoes&>(F);
        EXPECT_EQ(d.Caption(), QStringLiteral("Recusar pedido de compra"));
        d.mmoMotivo->setPlainText(QStringLiteral("PRECO ACIMA DO COMBINADO"));
        return int(mrOk);
    });
    ASSERT_TRUE(tela->actRecusar->Execute());
    EXPECT_EQ(Status(60), QStringLiteral("C"));
    EXPECT_EQ(tela->cbxStatus->currentText(), QStringLiteral("Cancelado"));  // read again
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Operação realizada com sucesso"));
    EXPECT_EQ(LinhasAuditoria(QStringLiteral("PEDIDO DE COMPRA RECUSADO, No.: 00000000124")), 1);
    EXPECT_TRUE(Valor(QStringLiteral("select list(observacoes) from pedidos_hist where pedido_id = 60"))
                    .contains(QStringLiteral("MOTIVO DA RECUSA: PRECO ACIMA DO COMBINADO")));

    Caixas.Limpar();
    Modais.Esperar([](TForm&) { return int(mrCancel); });
    ASSERT_TRUE(tela->actEstornar->Execute());
    EXPECT_EQ(Status(60), QStringLiteral("C"));
    EXPECT_TRUE(Caixas.Caixas().isEmpty());
}

TEST_F(TfrmLanPedidosCompraTest, WithoutTheRightAnOpenOrderAsksForApprovalAndAWaitingOneIsRefused) {
    Direito(QStringLiteral("APROV_PED_COMP"), false);
    // Who approves hears of the request.
    NovoUsuario(8, QStringLiteral("CHEFE COMPRAS"));
    Executar(QStringLiteral("insert into tabperm (acodusuario, acodprograma, lacessar) values (8, 'APROV_PED_COMP', 'T')"));
    Logar(7);
    int autorizacoes = 0;
    TfrmLanPedidosCompra::Servicos().Autorizar = [&](const QString& Permissao, const QString&, int&, QString&) {
        EXPECT_EQ(Permissao, QStringLiteral("APROV_PED_COMP"));
        ++autorizacoes;
        return false;  // nobody authorises
    };
    auto tela = Tela(124);
    Caixas.Responder(IDYES);  // ask the purchasing department
    tela->Aprovar();
    EXPECT_EQ(Status(60), QStringLiteral("G"));
    EXPECT_EQ(tela->cbxStatus->currentText(), QStringLiteral("Ag. Aprovação"));
    EXPECT_EQ(LinhasAuditoria(QStringLiteral("Solicitado aprovação do pedido de compra No.: 00000000124")), 1);
    EXPECT_EQ(Linhas(QStringLiteral("select usuario_id from usuarios_notificacoes where nome_notif = 'NTF_CMP_001'")),
              QStringLiteral("8"));

    EXPECT_EQ(Erro([&] { tela->Aprovar(); }), QStringLiteral("Aprovação do pedido de compra não autorizada"));
    EXPECT_EQ(Status(60), QStringLiteral("G"));
    EXPECT_EQ(autorizacoes, 2);

    // Adding lines or links needs an open order.
    const QString aberto =
        QStringLiteral("Não é possível executar operação. Informe um pedido de compra que esteja em aberto e tente "
                       "novamente");
    EXPECT_EQ(Erro([&] { tela->AdicionarItensPorSolicitacoes(); }), aberto);
    EXPECT_EQ(Erro([&] { tela->AdicionarSolicitacoesAoItem(); }), aberto);
}

TEST_F(TfrmLanPedidosCompraTest, ChosenRequestsJoinTheirProductsLineWhichOrdersTheirSum) {
    const int sc1 = NovaSolicitacao(QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("0002"), 3);
    const int sc2 = NovaSolicitacao(QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("0002"), 4.5);
    const int sc3 = NovaSolicitacao(QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("0003"), 2);
    const int recusada = NovaSolicitacao(QStringLiteral("A"), QStringLiteral("R"), QStringLiteral("0002"), 1);
    // Below their minimum, so the check that runs from the first added request on asks nothing.
    Executar(QStringLiteral("update produtos set nestoquemin = 10 where acodproduto in ('0002', '0003')"));
    auto tela = Tela(124);
    for (int sc : {sc1, sc2, sc1}) tela->IncluirItemDaSolicitacao(QStringLiteral("0002"), QString::number(sc));
    tela->IncluirItemDaSolicitacao(QStringLiteral("0003"), QString::number(sc3));
    EXPECT_EQ(Erro([&] { tela->IncluirItemDaSolicitacao(QStringLiteral("0002"), QString::number(recusada)); }),
              QStringLiteral("Erro: A solicitação de compra %1-REPOSICAO 0002, foi recusada")
                  .arg(recusada, 9, 10, QLatin1Char('0')));
    QStringList linhas;
    TClientDataSet& itens = tela->Pedido().Itens();
    for (itens.First(); !itens.Eof(); itens.Next())
        linhas << itens.FieldByName(QStringLiteral("produto_id")).AsString().trimmed() + u':' +
                      itens.FieldByName(QStringLiteral("qtde")).AsString();
    EXPECT_EQ(linhas.join(u';'), QStringLiteral("0002:7,5;0003:2"));

    // The new line's price is typed; the order is saved with its links.
    EXPECT_EQ(Erro([&] { tela->actDataSetPost->OnExecute(*tela->actDataSetPost); }),
              QStringLiteral("Erro: O valor unitário do item 0003-PRODUTO 0003 não pode ser zero. Verifique e tente "
                             "novamente"));
    ASSERT_TRUE(itens.Locate(QStringLiteral("produto_id"), QStringLiteral("0003")));
    itens.Edit();
    itens.FieldByName(QStringLiteral("valorunit")).SetAsFloat(5);
    itens.Post();
    Caixas.Responder(IDNO);  // no print
    ASSERT_TRUE(tela->actDataSetPost->Execute());
    // The stored line of 0002 changed in place (it was refused as a line without a key).
    EXPECT_EQ(Linhas(QStringLiteral("select produto_id, cast(qtde as numeric(18,1)) from itemspedido where pedido_id = 60 "
                                    "order by item_id")),
              QStringLiteral("0002:7,5;0003:2"));
    EXPECT_EQ(Linhas(QStringLiteral("select acodproduto, solicitacao_compra_id from itemspedido_solicitacoes where "
                                    "pedido_id = 60 order by solicitacao_compra_id")),
              QStringLiteral("0002:%1;0002:%2;0003:%3").arg(sc1).arg(sc2).arg(sc3));
    EXPECT_EQ(Linhas(QStringLiteral("select status from solicitacoes_compras where id in (%1, %2, %3)").arg(sc1).arg(sc2).arg(sc3)),
              QStringLiteral("P;P;P"));

    // Opened again, each line's requests sit under their groups and the
    // footer counts them and sums their quantities, as the stored links do.
    auto aberta = Tela(124);
    EXPECT_EQ(Faixas(*aberta->dbgItens), QString::fromUtf8("Acesso rápido|Identificação do Produto"));
    EXPECT_EQ(Faixas(*aberta->dbgSolicitacoes),
              QString::fromUtf8("Informações da Solicitação de Compra|Informações da Solicitação de Compra|"
                                "Vinculação com documentos|Usuário"));
    EXPECT_EQ(Faixas(*aberta->dbgHistorico), QString::fromUtf8("Usuário"));
    TClientDataSet& linhas2 = aberta->Pedido().Itens();
    for (const char* produto : {"0002", "0003"}) {
        SCOPED_TRACE(produto);
        ASSERT_TRUE(linhas2.Locate(QStringLiteral("produto_id"), QLatin1String(produto)));
        const auto soma = Consultar(QStringLiteral("select count(*), cast(sum(sc.qtde) as double precision) from itemspedido_solicitacoes i "
                                                   "join solicitacoes_compras sc on sc.id = i.solicitacao_compra_id "
                                                   "where i.pedido_id = 60 and i.acodproduto = '%1'")
                                        .arg(QLatin1String(produto)));
        ASSERT_EQ(soma.size(), 1);
        TDBGrid& grade = *aberta->dbgSolicitacoes;
        TColumns& colunas = grade.Columns();
        TColumn& descricao = colunas[colunas.IndexOf(QStringLiteral("DESCR_SC"))];
        TColumn& qtde = colunas[colunas.IndexOf(QStringLiteral("QTDE"))];
        EXPECT_EQ(grade.TextoRodape(descricao), QStringLiteral("%1").arg(soma[0].value(0).toInt(), 3));
        EXPECT_EQ(aberta->Pedido().Solicitacoes().RecordCount(), soma[0].value(0).toInt());
        // The quantities are read at four places, as the money.
        EXPECT_DOUBLE_EQ(grade.ValorRodape(qtde).value<Currency>().ToDouble(), soma[0].value(1).toDouble());
        EXPECT_EQ(grade.TextoRodape(qtde).trimmed(), FormatFloat(QStringLiteral("0.##"), soma[0].value(1).toDouble()));
    }
}

// From the order screen's action through the selection dialog: the dialog
// lists the approved requests on no order, the ones ticked there and
// confirmed come back as lines of their products with their links; a
// cancelled choice changes nothing.
TEST_F(TfrmLanPedidosCompraTest, RequestsPickedInTheSelectionDialogArriveAsLines) {
    const int sc1 = NovaSolicitacao(QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("0002"), 3);
    const int sc2 = NovaSolicitacao(QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("0002"), 4.5);
    const int sc3 = NovaSolicitacao(QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("0003"), 2);
    NovaSolicitacao(QStringLiteral("A"), QStringLiteral("R"), QStringLiteral("0002"), 1);
    NovaSolicitacao(QStringLiteral("A"), QStringLiteral("P"), QStringLiteral("0003"), 6);
    Executar(QStringLiteral("update produtos set nestoquemin = 10 where acodproduto in ('0002', '0003')"));
    struct {
        const char* Nome;
        bool Confirmar;
        QList<int> Marcadas;
        const char* Linhas;
        QString Vinculos;
    } const casos[] = {
        {"cancelled", false, {sc1}, "0002:5", QString()},
        {"two of three", true, {sc1, sc3}, "0002:3;0003:2", QStringLiteral("0002:%1;0003:%2").arg(sc1).arg(sc3)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        auto tela = Tela(124);
        QStringList listadas;
        Modais.Esperar([&](TForm& F) {
            auto& dlg = dynamic_cast<TfrmDlgSelecionarSolicitacoesCompras&>(F);
            TClientDataSet& d = dlg.cdsSolicitacoes;
            for (d.First(); !d.Eof(); d.Next()) {
                listadas << d.FieldByName(QStringLiteral("CODIGO_SC")).AsString();
                if (!c.Marcadas.contains(d.FieldByName(QStringLiteral("CODIGO_SC")).AsInteger())) continue;
                d.Edit();
                d.FieldByName(QStringLiteral("SELECIONADO")).SetAsString(QStringLiteral("T"));
                d.Post();
            }
            if (!c.Confirmar) return int(mrCancel);
            dlg.btnOkClick();
            return int(F.ModalResult());
        });
        ASSERT_TRUE(tela->actAdicionarItensPorSolicitacoes->Execute());
        listadas.sort();
        EXPECT_EQ(listadas.join(u','), QStringLiteral("%1,%2,%3").arg(sc1).arg(sc2).arg(sc3));
        QStringList linhas;
        TClientDataSet& itens = tela->Pedido().Itens();
        for (itens.First(); !itens.Eof(); itens.Next())
            linhas << itens.FieldByName(QStringLiteral("produto_id")).AsString().trimmed() + u':' +
                          itens.FieldByName(QStringLiteral("qtde")).AsString();
        EXPECT_EQ(linhas.join(u';'), QString::fromLatin1(c.Linhas));
        TClientDataSet vinculos;
        vinculos.CloneCursor(tela->Pedido().Solicitacoes(), true);
        vinculos.SetFiltered(false);
        QStringList pares;
        for (vinculos.First(); !vinculos.Eof(); vinculos.Next())
            pares << vinculos.FieldByName(QStringLiteral("acodproduto")).AsString().trimmed() + u':' +
                         vinculos.FieldByName(QStringLiteral("cod_sc")).AsString();
        pares.sort();
        EXPECT_EQ(pares.join(u';'), c.Vinculos);
        tela->actDataSetCancel->Execute();
    }
    EXPECT_EQ(Modais.Executados(), 2);
}

TEST(TfrmLanPedidosCompra, TheLinesGridTakesEachColumnsCharacters) {
    const QChar nada;
    struct {
        const char* Campo;
        char16_t Tecla;
        int Digitos;
        QChar Resultado;
    } const casos[] = {
        {"AUNIDADE", u'c', 0, u'C'},         {"ACODBARRAS", u'x', 6, u'X'},    {"AREFERENCIA", u'b', 0, u'B'},
        {"AREFERENCIA2", u'/', 0, u'/'},     {"AREFERENCIA", u'\u00e9', 0, nada}, {"AREFERENCIA", u'#', 0, nada},
        {"AREFERENCIA", u'\b', 0, u'\b'},   {"PRODUTO_ID", u'a', 6, nada},    {"PRODUTO_ID", u'7', 6, u'7'},
        {"PRODUTO_ID", u'a', 0, u'A'},       {"QTDE", u'a', 6, u'a'},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TfrmLanPedidosCompra::FiltrarTeclaItem(QLatin1String(c.Campo), QChar(c.Tecla), c.Digitos), c.Resultado)
            << c.Campo << " " << int(c.Tecla);
}

// Ctrl+F3 on a line: the process's one reference window, searching the
// line's reference at once; a line without a reference offers nothing.
TEST_F(TfrmLanPedidosCompraTest, CtrlF3SearchesTheLinesReferenceInTheReferenceWindow) {
    TFormPtr<TfrmLanPedidosCompra> tela(Tela(124));
    tela->AtualizarAcoes();
    EXPECT_FALSE(tela->actAbrirConsultaProdutosPorReferencia->isEnabled());
    Executar(QStringLiteral("update produtos set areferencia = 'PAR-0002' where acodproduto = '0002'"));
    tela = Tela(124);
    tela->AtualizarAcoes();
    ASSERT_TRUE(tela->actAbrirConsultaProdutosPorReferencia->isEnabled());
    EXPECT_EQ(tela->actAbrirConsultaProdutosPorReferencia->shortcut(), QKeySequence(QStringLiteral("Ctrl+F3")));
    tela->actAbrirConsultaProdutosPorReferencia->Execute();
    TfrmDlgReferenciaPesq* janela = TfrmDlgReferenciaPesq::Instancia();
    ASSERT_TRUE(janela);
    const auto fechar = qScopeGuard([janela] { delete janela; });
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(janela->edtIdentProduto->Text(), QStringLiteral("PAR-0002"));
    ASSERT_TRUE(janela->Model().qryPesqProd.Active());
    EXPECT_EQ(janela->Model().qryPesqProd.FieldByName(QStringLiteral("ACODPRODUTO")).AsString().trimmed(),
              QStringLiteral("0002"));
}

// The items grid opens as the user left it; the supplier's reference still
// follows the personalisation whatever the file says; a damaged file is
// deleted and the designed columns open.
TEST_F(TfrmLanPedidosCompraTest, ItemsGridKeepsTheUsersLayout) {
    const QString arquivo = ArquivoLayoutColunas(QStringLiteral("LanPedidosCompra.col"));
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    QFile::remove(arquivo);
    const auto coluna = [](TfrmLanPedidosCompra& Tela, const char* Campo) -> TColumn& {
        TColumns& c = Tela.dbgItens->Columns();
        for (int i = 0; i < c.Count(); ++i)
            if (c[i].FieldName() == QLatin1String(Campo)) return c[i];
        throw Exception(QStringLiteral("sem coluna ") + QLatin1String(Campo));
    };
    {
        TFormPtr<TfrmLanPedidosCompra> tela = Tela(124);
        coluna(*tela, "ADESCRICAO").SetWidth(333);
        coluna(*tela, "ACODBARRAS").SetVisible(false);
    }
    ASSERT_TRUE(QFile::exists(arquivo));
    {
        TMemIniFile ini(arquivo);
        for (int i = 1; i <= ini.ReadInteger(QStringLiteral("Colunas"), QStringLiteral("Count"), 0); ++i) {
            const QString secao = QStringLiteral("Coluna%1").arg(i);
            if (ini.ReadString(secao, QStringLiteral("FieldName"), QString()) == u"AREFERENCIA2")
                ini.WriteBool(secao, QStringLiteral("Visible"), true);
        }
        ini.UpdateFile();
    }
    {
        TFormPtr<TfrmLanPedidosCompra> tela = Tela(124);
        EXPECT_EQ(coluna(*tela, "ADESCRICAO").Width(), 333);
        EXPECT_FALSE(coluna(*tela, "ACODBARRAS").Visible());
        EXPECT_FALSE(coluna(*tela, "AREFERENCIA2").Visible());
        EXPECT_TRUE(coluna(*tela, "TOTAL").ReadOnly());
    }
    QdTeste::GravarArquivo(arquivo, "lixo");
    {
        TFormPtr<TfrmLanPedidosCompra> tela = Tela(124);
        EXPECT_FALSE(QFile::exists(arquivo));
        EXPECT_EQ(coluna(*tela, "ADESCRICAO").Width(), 260);
        EXPECT_TRUE(coluna(*tela, "ACODBARRAS").Visible());
    }
    QFile::remove(arquivo);
}
