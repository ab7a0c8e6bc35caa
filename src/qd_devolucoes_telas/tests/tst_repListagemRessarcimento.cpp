// The refund listing read back from its PDF, and its dialog: refunds paid
// at the registers of the head office on 16/12 (station 3 to Maria, station
// 1 to the hardware store) and 17/12; the branch's refund, a sale movement
// tied to a refund and the management dialog's refund (no cash movement)
// stay out.
#include "BancoCreditosTelas.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <QuickRpt.h>
#include <fmDlgParamRelCreditos.h>
#include <frPeriodo.h>
#include <repListagemRessarcimento.h>
#include <ztButton.h>

#include <QComboBox>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_repListagemRessarcimento_impl {

class ListagemRessarcimentoTeste : public TBancoCreditosTelas {
protected:
    ListagemRessarcimentoTeste() {
        for (const char* sql :
             {"insert into formas_pgto (id, codigo, descricao) values (1, '01', 'DINHEIRO')",
              "insert into estacoes (id, acodempresa, computer_name, nome_desc) values (3, '1', 'CX3', 'CAIXA 03')",
              "insert into estacoes (id, acodempresa, computer_name, nome_desc) values (7, '2', 'CX7', 'CAIXA FILIAL')",
              "insert into ressarcimentos (id, numero, acodempresa, cliente_id, dh_lanc, valor) values (200, 5, '1', "
              "10, '2026-12-16 14:32:10', 40)",
              "insert into ressarcimentos (id, numero, acodempresa, cliente_id, dh_lanc, valor) values (201, 6, '1', "
              "11, '2026-12-16 09:10:00', 25)",
              "insert into ressarcimentos (id, numero, acodempresa, cliente_id, dh_lanc, valor) values (202, 7, '1', "
              "10, '2026-12-17 11:00:00', 15)",
              "insert into ressarcimentos (id, numero, acodempresa, cliente_id, dh_lanc, valor) values (203, 1, '2', "
              "10, '2026-12-16 10:00:00', 99)",
              "insert into ressarcimentos (id, numero, acodempresa, cliente_id, dh_lanc, valor, conta_id) values "
              "(204, 8, '1', 10, '2026-12-16 16:00:00', 12, 30)"}) {
            Executar(QLatin1String(sql));
        }
        Movimento(1, "1", 3, 4, "2026-12-16", "14:32:10", "70", 40, 200);
        Movimento(2, "1", 1, 2, "2026-12-16", "09:10:00", "70", 25, 201);
        Movimento(3, "1", 1, 2, "2026-12-17", "11:00:00", "70", 15, 202);
        Movimento(4, "2", 7, 1, "2026-12-16", "10:00:00", "70", 99, 203);
        Movimento(5, "1", 3, 4, "2026-12-16", "14:40:00", "10", 500, 200);
    }
    void Movimento(int Id, const char* Empresa, int Caixa, int Sessao, const char* Data, const char* Hora,
                   const char* CodOp, double Valor, int Ressarcimento) {
        Executar(QStringLiteral("insert into movcaixa (id, acodempresa, cxid, sessao_id, datacaixa, hora, pagamento, "
                                "descricao, nvalorrecebido, operacao, cod_op, ressarcimento_id) values (:i, :e, :c, :s, "
                                ":d, :h, '01', 'RESSARCIMENTO', :v, 'S', :o, :r)"),
                 {{QStringLiteral("i"), Id},
                  {QStringLiteral("e"), QLatin1String(Empresa)},
                  {QStringLiteral("c"), Caixa},
                  {QStringLiteral("s"), Sessao},
                  {QStringLiteral("d"), QLatin1String(Data)},
                  {QStringLiteral("h"), QLatin1String(Hora)},
                  {QStringLiteral("o"), QLatin1String(CodOp)},
                  {QStringLiteral("v"), Valor},
                  {QStringLiteral("r"), Ressarcimento}});
    }
    QString Texto(TQuickRep& R) {
        const QString pdf = FPasta.Arquivo(QStringLiteral("r.pdf"));
        R.ExportToPdf(pdf);
        return QdTeste::TextoDoPdf(pdf);
    }
    static bool TemPdfToText() { return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(); }
    QdTeste::TPastaTemporaria FPasta;
};

}  // namespace tst_repListagemRessarcimento_impl

using namespace tst_repListagemRessarcimento_impl;

// Without filters: each refund paid at a register once, by day and hour,
// the day's totals and the grand total those of the lines; with a station
// and a customer, only theirs and the filter line naming both.
TEST_F(ListagemRessarcimentoTeste, ListsTheRegistersRefundsByDayWithTotals) {
    if (!TemPdfToText()) GTEST_SKIP() << "no pdftotext";
    const TDateTime ini = EncodeDate(2026, 12, 1), fim = EncodeDate(2026, 12, 31);
    TqrListagemRessarcimento todos;
    todos.Definir(ini, fim, QVariantList{QVariant(), QVariant(), QVariant()});
    const QString t = Texto(todos);
    EXPECT_TRUE(t.contains(QStringLiteral("LISTAGEM DE RESSARCIMENTOS"))) << qPrintable(t);
    EXPECT_TRUE(t.contains(QStringLiteral("Período: de 01/12/2026 à 31/12/2026"))) << qPrintable(t);
    EXPECT_FALSE(t.contains(QStringLiteral("Filtros:"))) << qPrintable(t);
    const QRegularExpression ordem(QStringLiteral(
        "16/12/2026.*09:10:00\\s+001\\s+2\\s+000006\\s+000011 FERRAGENS JOSE LTDA 11.222.333/0001-81\\s+25,00.*"
        "14:32:10\\s+003\\s+4\\s+000005\\s+000010 MARIA DA SILVA 529.982.247-25\\s+40,00.*Total:\\s+65,00.*"
        "17/12/2026.*11:00:00.*15,00.*Total:\\s+15,00.*Total Geral:\\s+80,00"),
        QRegularExpression::DotMatchesEverythingOption);
    EXPECT_TRUE(ordem.match(t).hasMatch()) << qPrintable(t);
    for (const char* fora : {"99,00", "500,00", "12,00", "000008"}) EXPECT_FALSE(t.contains(QLatin1String(fora))) << fora;

    TqrListagemRessarcimento filtrado;
    filtrado.Definir(ini, fim, QVariantList{3, QVariant(), 10});
    const QString f = Texto(filtrado);
    EXPECT_TRUE(f.contains(QStringLiteral("Filtros: Caixa Id: 003; Código do Cliente: 000010"))) << qPrintable(f);
    EXPECT_TRUE(f.contains(QRegularExpression(QStringLiteral("Total Geral:\\s+40,00")))) << qPrintable(f);
    EXPECT_FALSE(f.contains(QStringLiteral("FERRAGENS"))) << qPrintable(f);
}

// The dialog: its stations are the company's, Delete clears the chosen one;
// an unknown customer is refused with the focus back in the code and the
// code typed kept; Ok runs the listing with the station and the customer and
// the dialog stays.
TEST_F(ListagemRessarcimentoTeste, DialogPassesStationAndCustomer) {
    if (!TemPdfToText()) GTEST_SKIP() << "no pdftotext";
    QStringList textos;
    QRSetPreviewInterface([this, &textos](TQuickRep& R, bool) { textos << Texto(R); });
    auto* d = Abrir<TfrmDlgParamRelListagemRessarcimento>();
    EXPECT_EQ(d->cboEstacao->count(), 2);  // blank and station 3
    d->findChild<TfmePeriodo*>()->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 12, 1)));
    d->findChild<TfmePeriodo*>()->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 12, 31)));
    d->cboEstacao->setCurrentIndex(d->cboEstacao->findData(3));
    d->cboEstacao->setFocus();
    QTest::keyClick(d->cboEstacao, Qt::Key_Delete);
    EXPECT_EQ(d->cboEstacao->currentIndex(), 0);
    d->cboEstacao->setCurrentIndex(d->cboEstacao->findData(3));

    d->edtCodCliente->setFocus();
    QTest::keyClicks(d->edtCodCliente, QStringLiteral("99"));
    d->ValidarCliente();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Cliente não cadastrado"));
    EXPECT_EQ(d->edtCodCliente->Text(), QStringLiteral("99"));
    EXPECT_TRUE(d->edtCodCliente->hasFocus());
    d->edtCodCliente->SetText(QStringLiteral("10"));
    d->ValidarCliente();
    EXPECT_EQ(d->edtCodCliente->Text(), QStringLiteral("000010"));
    EXPECT_EQ(d->edtNomeCliente->Text(), QStringLiteral("MARIA DA SILVA"));
    FotografarWidget(*d, QStringLiteral("fmDlgParamRelListagemRessarcimento"));

    d->findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
    QRSetPreviewInterface(nullptr);
    ASSERT_EQ(textos.size(), 1) << Caixas.Ultima().Texto.toStdString();
    EXPECT_TRUE(textos[0].contains(QStringLiteral("Filtros: Caixa Id: 003; Código do Cliente: 000010")))
        << qPrintable(textos[0]);
    EXPECT_TRUE(textos[0].contains(QRegularExpression(QStringLiteral("Total Geral:\\s+40,00")))) << qPrintable(textos[0]);
    EXPECT_TRUE(d->isVisible());
}
