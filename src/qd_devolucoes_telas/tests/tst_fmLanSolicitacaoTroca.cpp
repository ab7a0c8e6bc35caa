// The exchange request screen: a request typed and saved with its lines, the
// same product entered twice keeping the last quantity and removed with 0, a
// quantity above what the sale has left refused keeping what was typed, a
// saved request loaded by its number.
#include "BancoDevolucoesTelas.h"

#include <CustomEdit.h>
#include <DBClient.h>
#include <fmDlgPesquisaSolicitacoesTroca.h>
#include <fmLanSolicitacaoTroca.h>
#include <ztDBCtrls.h>
#include <ztButton.h>
#include <ztDBEdits.h>

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_fmLanSolicitacaoTroca_impl {

class LanSolicitacaoTrocaTeste : public TBancoDevolucoesTelas {
protected:
    LanSolicitacaoTrocaTeste() {
        Executar(QStringLiteral("insert into notas (id, acodempresa, documento, acodcliente) values (500, '1', 123, 10)"));
        Executar(QStringLiteral("insert into notas_items (id, nota_id, acodproduto, nqtde, qtde_dev) values (1, 500, "
                                "'0010', 3, 1)"));
    }
    void Produto(TfrmLanSolicitacaoTroca* f, const QString& Codigo, const QString& Qtde) {
        f->edtCodigoProduto->setFocus();
        f->edtCodigoProduto->SetText(Codigo);
        f->ProdutoDigitado();
        f->edtQtde->SetText(Qtde);
        f->btnLancar->click();
    }
    // A choice as the user makes it: the combo writes its value on activation.
    static void Escolher(QComboBox* C, int Indice) {
        C->setFocus();
        C->setCurrentIndex(Indice);
        emit C->activated(Indice);
    }
    void Digitar(QWidget* W, const QString& Texto) {
        W->setFocus();
        QTest::keyClicks(W, Texto);
        QTest::keyClick(W, Qt::Key_Tab);
    }
};

}  // namespace tst_fmLanSolicitacaoTroca_impl

using namespace tst_fmLanSolicitacaoTroca_impl;

TEST_F(LanSolicitacaoTrocaTeste, SolicitacaoDigitadaEGravada) {
    auto* f = Abrir<TfrmLanSolicitacaoTroca>();
    f->actDataSetInsert->Execute();
    EXPECT_EQ(f->edtNumSolicitacao->Text(), QStringLiteral("(Auto)"));
    Escolher(f->cboTipo, 1);
    Escolher(f->cboMotivo, 1);
    Digitar(f->edtCliente, QStringLiteral("10"));
    EXPECT_EQ(f->edtNomeCliente->text(), QStringLiteral("MARIA DA SILVA"));
    Produto(f, QStringLiteral("0010"), QStringLiteral("2"));
    Produto(f, QStringLiteral("0010"), QStringLiteral("5"));
    Produto(f, QStringLiteral("0020"), QStringLiteral("1"));
    EXPECT_EQ(f->cdsItems.RecordCount(), 2);
    Produto(f, QStringLiteral("0020"), QStringLiteral("0"));
    EXPECT_EQ(f->cdsItems.RecordCount(), 1);
    ASSERT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    FotografarWidget(*f, QStringLiteral("fmLanSolicitacaoTroca"));
    Caixas.Responder(IDYES).Responder(IDNO);
    f->AtualizarAcoes();
    f->actDataSetPost->Execute();
    ASSERT_FALSE(Caixas.Caixas().isEmpty());
    const int numero = Consultar(QStringLiteral("select max(id) from solicitacoes_troca"))[0][0].toInt();
    EXPECT_EQ(Caixas.Ultima().Texto,
              QString::fromUtf8("Solicitação gravada com sucesso. Deseja impimir a Solicitação Nº %1")
                  .arg(numero, 6, 10, QLatin1Char('0')));
    EXPECT_EQ(Caixas.Ultima().Titulo, QString::fromUtf8("Lançamento de Solicitações"));
    const auto linhas = Consultar(QStringLiteral("select s.tipo, s.motivo, s.cliente_id, i.acodproduto, cast(i.qtde as double precision) from "
                                                 "solicitacoes_troca s join solicitacoes_troca_items i on "
                                                 "(i.solic_troca_id = s.id)"));
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0][0].toString(), QStringLiteral("T"));
    EXPECT_EQ(linhas[0][1].toString(), QStringLiteral("DF"));
    EXPECT_EQ(linhas[0][3].toString(), QStringLiteral("0010"));
    EXPECT_EQ(linhas[0][4].toDouble(), 5.0);
}

TEST_F(LanSolicitacaoTrocaTeste, AcimaDoVendidoRecusadoGuardaODigitado) {
    auto* f = Abrir<TfrmLanSolicitacaoTroca>();
    f->actDataSetInsert->Execute();
    Escolher(f->cboMotivo, 0);
    Digitar(f->edtCliente, QStringLiteral("10"));
    Digitar(f->edtNotaVenda, QStringLiteral("500"));
    Produto(f, QStringLiteral("0010"), QStringLiteral("3"));
    EXPECT_EQ(QdTeste::Recusa(Caixas, [&] { Produto(f, QStringLiteral("0020"), QStringLiteral("0")); }),
              QString::fromUtf8("Quantidade inválida"));
    Caixas.Limpar();
    Caixas.Responder(IDYES);
    f->AtualizarAcoes();
    f->actDataSetPost->Execute();
    ASSERT_FALSE(Caixas.Caixas().isEmpty());
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("A quantidade do produto 0010 (3,000) é maior do que a vendida e "
                                                       "ainda não devolvida (2,000)"));
    EXPECT_EQ(f->cdsItems.RecordCount(), 1);
    EXPECT_EQ(f->edtNomeCliente->text(), QStringLiteral("MARIA DA SILVA"));
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from solicitacoes_troca"))[0][0].toInt(), 0);
    FotografarWidget(*f, QStringLiteral("fmLanSolicitacaoTroca_recusa"));
}

// The search lists the company's requests: by customer's name prefix, by
// status; the branch's never.
TEST_F(LanSolicitacaoTrocaTeste, PesquisaDeSolicitacoes) {
    const auto nova = [this](int Id, const char* Empresa, int Cliente, const char* Status) {
        Executar(QStringLiteral("insert into solicitacoes_troca (id, acodempresa, tipo, status, motivo, cliente_id, "
                                "dh_lanc) values (:i, :e, 'D', :s, 'DF', :c, '2026-12-10 10:00')"),
                 {{QStringLiteral("i"), Id},
                  {QStringLiteral("e"), QLatin1String(Empresa)},
                  {QStringLiteral("s"), QLatin1String(Status)},
                  {QStringLiteral("c"), Cliente}});
    };
    nova(1, "1", 10, "A");
    nova(2, "1", 11, "B");
    nova(3, "2", 10, "A");
    TFormPtr<TfrmDlgPesquisaSolicitacoesTroca> d(TForm::Create<TfrmDlgPesquisaSolicitacoesTroca>());
    d->show();
    d->btnPesquisar->Click();
    EXPECT_EQ(d->Query1.RecordCount(), 2);
    d->cboCampo->setCurrentIndex(TfrmDlgPesquisaSolicitacoesTroca::Solicitante);
    d->edtWhat->SetText(QStringLiteral("maria"));
    d->btnPesquisar->Click();
    ASSERT_EQ(d->Query1.RecordCount(), 1);
    EXPECT_EQ(d->Query1.FieldByName(QStringLiteral("id")).AsInteger(), 1);
    d->cboCampo->setCurrentIndex(TfrmDlgPesquisaSolicitacoesTroca::Status);
    d->edtWhat->SetText(QStringLiteral("Baixada"));
    d->btnPesquisar->Click();
    ASSERT_EQ(d->Query1.RecordCount(), 1);
    EXPECT_EQ(d->Query1.FieldByName(QStringLiteral("id")).AsInteger(), 2);
    FotografarWidget(*d, QStringLiteral("fmDlgPesquisaSolicitacoesTroca"));
}
