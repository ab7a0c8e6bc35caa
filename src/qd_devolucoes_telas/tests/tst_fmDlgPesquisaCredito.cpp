// The credit search and the reprint dialog that opens it, on the screens'
// fixture: movement 42 is the credit of return 123 (note 80, order 90),
// movement 41 a credit given by hand.
#include "BancoCreditosTelas.h"

#include <CustomEdit.h>
#include <fmDlgPesquisaCredito.h>
#include <fmDlgReimpressaoComprovanteCredito.h>
#include <uPesquisaCredito.h>
#include <ztButton.h>
#include <ztIBQuery.h>

#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_fmDlgPesquisaCredito_impl {

class PesquisaCreditoTeste : public TBancoCreditosTelas {
protected:
    PesquisaCreditoTeste() {
        Executar(QStringLiteral("insert into notas (id, acodempresa, documento, chave_acesso, modelo, dvenda) values "
                                "(80, '1', 4711, '35261211222333000181550010000047111000047110', '55', "
                                "'2026-12-08 09:00')"));
        Executar(QStringLiteral("insert into pedidos (id, acodempresa, numero, tipo) values (90, '1', 777, 'V')"));
        Executar(QStringLiteral("update creditos_lanc set nota_id = 80, pedido_id = 90 where id = 42"));
        // The same return's credit written in the branch: never the head office's.
        Executar(QStringLiteral("insert into creditos_lanc (id, credito_id, devolucao_id, cod_op, acodempresa, "
                                "dh_lanc, valor, vr_ressarcivel) values (43, 5, 70, '00', '2', '2026-12-10 15:00', "
                                "10, 10)"));
        // A second customer row carrying the same CPF.
        Executar(QStringLiteral("insert into cliente (acodcliente, acodempresa, anome, atipo, acpf) values (12, '1', "
                                "'MARIA DA SILVA (DUPLICADA)', 'F', '52998224725')"));
    }

    // The movement ids the dialog lists for a field and a typed text.
    static QList<int> Encontrados(TfrmDlgPesquisaCredito& D, int Campo, const QString& Texto) {
        D.cboCampo->setCurrentIndex(Campo);
        D.edtWhat->SetText(Texto);
        D.btnPesquisar->Click();
        QList<int> ids;
        if (!D.Query1.Active()) return ids;
        for (D.Query1.First(); !D.Query1.Eof(); D.Query1.Next())
            ids << D.Query1.FieldByName(QStringLiteral("num_credito")).AsInteger();
        return ids;
    }
};

}  // namespace tst_fmDlgPesquisaCredito_impl

using namespace tst_fmDlgPesquisaCredito_impl;
using namespace uPesquisaCredito;

// Every field finds the return's credit by what the user knows of it, once
// even with two customer rows on its CPF; a credit given by hand and the
// branch's are never listed; a text that matches nothing lists nothing.
TEST_F(PesquisaCreditoTeste, EachFieldFindsTheReturnsCredit) {
    TFormPtr<TfrmDlgPesquisaCredito> d(TForm::Create<TfrmDlgPesquisaCredito>());
    d->show();
    const struct {
        TCampo Campo;
        const char* Texto;
        QList<int> Esperado;
    } casos[] = {
        {CodigoCliente, "", {42}},
        {CodigoCliente, "10", {42}},
        {CodigoCliente, "11", {}},
        {CpfCnpj, "529982", {42}},
        {CpfCnpj, "111", {}},
        {NomeCliente, "maria", {42}},
        {NomeCliente, "JOSE", {}},
        {DataLancamento, "10/12/2026", {42}},
        {DataLancamento, "09/12/2026", {}},
        {DataLancamento, "31/02/2026", {}},
        {NumeroDevolucao, "123", {42}},
        {NumeroDevolucao, "124", {}},
        {ChaveAcesso, "3526121122233300018155", {42}},
        {ChaveAcesso, "41", {}},
        {NumeroPedido, "777", {42}},
        {NumeroPedido, "77", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(uPesquisaCredito::NomesCampos()[c.Campo].toStdString()) + " " + c.Texto);
        EXPECT_EQ(Encontrados(*d, c.Campo, QLatin1String(c.Texto)), c.Esperado);
    }
    Encontrados(*d, NomeCliente, QStringLiteral("MARIA"));
    EXPECT_EQ(d->Query1.FieldByName(QStringLiteral("acodcliente")).AsInteger(), 10);
    EXPECT_EQ(d->Query1.FieldByName(QStringLiteral("num_credito")).DisplayText(), QStringLiteral("000000042"));
    EXPECT_EQ(d->Query1.FieldByName(QStringLiteral("tipo_ped")).AsString(), QStringLiteral("DAV"));
    FotografarWidget(*d, QStringLiteral("fmDlgPesquisaCredito"));
}

// The reprint dialog's search (its button and F3 in the number) puts the
// chosen credit's number into the edit; a cancelled search keeps it.
TEST_F(PesquisaCreditoTeste, ReprintTakesTheNumberFromTheSearch) {
    auto* f = Abrir<TfrmDlgReimpressaoComprovanteCredito>();
    f->edtNumero->SetText(QStringLiteral("7"));
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([](TForm& D) {
        auto& p = dynamic_cast<TfrmDlgPesquisaCredito&>(D);
        p.btnPesquisar->Click();
        EXPECT_EQ(p.Query1.RecordCount(), 1);
        return int(mrCancel);
    });
    f->spdPesquisar->click();
    EXPECT_EQ(f->edtNumero->Text(), QStringLiteral("7"));
    modal.Esperar([](TForm& D) {
        auto& p = dynamic_cast<TfrmDlgPesquisaCredito&>(D);
        p.btnPesquisar->Click();
        p.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
        return p.ModalResult();
    });
    f->edtNumero->setFocus();
    QTest::keyClick(f->edtNumero, Qt::Key_F3);
    EXPECT_EQ(modal.Executados(), 2);
    EXPECT_EQ(f->edtNumero->AsInteger(), 42);
}
