/*
 * Runs the discount coupon screen against a test database and checks its rules through the
 * messages it shows and the rows it leaves. Most cases go through the fixture: Preencher starts an
 * insert and sets the fields, Gravar posts and returns the message shown, and Codigos reads the
 * stored codes back. A stored coupon is loaded by writing its code in edtCodigo and calling the
 * exit handler directly. The last test drives the search dialog from a scripted handler, which has
 * to be registered before the dialog opens.
 */
#include "BancoRegistrosAuxiliares.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <SysUtils.h>
#include <dmCupons_Desconto.h>
#include <fmCadCupons_Desconto.h>
#include <fmDlgPesquisaCupons_Desconto.h>
#include <ztDBEdits.h>

#include <QComboBox>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace tst_fmCadCupons_Desconto_impl {

// The using declaration makes the inherited handler nameable from outside. A pointer taken through
// it still has the base screen's type, so it is called on a plain TfrmCadCupons_Desconto with no
// cast to this struct.
struct TAcessoCupons : TfrmCadCupons_Desconto {
    using TfrmCadCupons_Desconto::edtCodigoExit;
};

class TfrmCadCupons_DescontoTest : public TBancoRegistrosAuxiliares {
protected:
    // The codes 2 and 12 share a final digit so that the search patterns can tell a suffix from a
    // prefix. FTela's initializer runs before this body, so the screen is already open when the
    // customers are inserted.
    TfrmCadCupons_DescontoTest() {
        NovoCliente(2, QStringLiteral("MARIA"));
        NovoCliente(12, QStringLiteral("JOSE"));
    }
    TDataSet& Dados() { return *FTela->DSDados.DataSet(); }
    // A new coupon's fields as the screen's controls would set them.
    void Preencher(const QVariant& Cliente, const char* Tipo, ::Currency Valor, const char* Justificativa,
                   TDateTime Vencimento) {
        // The insert comes first because the data set takes field values only while inserting or
        // editing.
        FTela->actDataSetInsert->Execute();
        TDataSet& ds = Dados();
        ds.FieldByName(QStringLiteral("COD_CLIENTE")).SetValue(Cliente);
        // TIPO is set before VR_CUPOM because the value is checked as it is assigned, and its
        // range depends on the type.
        ds.FieldByName(QStringLiteral("TIPO")).SetAsString(QString::fromLatin1(Tipo));
        ds.FieldByName(QStringLiteral("VR_CUPOM")).SetAsCurrency(Valor);
        ds.FieldByName(QStringLiteral("VR_PEDIDO")).SetAsCurrency(::Currency(250));
        ds.FieldByName(QStringLiteral("JUSTIFICATIVA")).SetAsString(QString::fromLatin1(Justificativa));
        ds.FieldByName(QStringLiteral("DATA_VENCTO")).SetAsDateTime(Vencimento);
    }
    // The save's message, or empty when it saved.
    QString Gravar() {
        // Boxes left by an earlier step would otherwise be read as the answer to this save.
        Caixas.Limpar();
        FTela->AtualizarAcoes();
        FTela->actDataSetPost->Execute();
        return Caixas.Caixas().isEmpty() ? QString() : Caixas.Ultima().Texto;
    }
    // Ordered by id, so the code of the latest coupon comes last.
    QStringList Codigos() { return Coluna(QStringLiteral("select codigo from cupons_desconto order by id")); }

    TfrmCadCupons_Desconto* FTela = Abrir<TfrmCadCupons_Desconto>();
};

}  // namespace tst_fmCadCupons_Desconto_impl

using namespace tst_fmCadCupons_Desconto_impl;

// The range applies to type P only: 100,01 is refused as a percentage while 150,00 passes as an
// amount. Both limits, 0 and 100, are accepted.
TEST_F(TfrmCadCupons_DescontoTest, APercentageMustLieBetweenZeroAndOneHundred) {
    const struct {
        // FromUnits counts ten-thousandths, so 1000100 is 100,01 and 1500000 is 150,00.
        const char* Tipo;
        ::Currency Valor;
        bool Aceito;
    } casos[] = {
        {"P", ::Currency(0), true},
        {"P", ::Currency(100), true},
        {"P", ::Currency::FromUnits(1000100), false},  // 100,01
        {"P", ::Currency(-1), false},
        {"V", ::Currency::FromUnits(1500000), true},  // an amount of 150,00
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Valor.ToDouble());
        FTela->actDataSetInsert->Execute();
        Dados().FieldByName(QStringLiteral("TIPO")).SetAsString(QString::fromLatin1(c.Tipo));
        // Only the assignment of the value is wrapped, so the refusal has to come from the field
        // itself and not from a later save. With no box shown the helper gives "<0 caixas>".
        const QString recusa =
            QdTeste::Recusa(Caixas, [&] { Dados().FieldByName(QStringLiteral("VR_CUPOM")).SetAsCurrency(c.Valor); });
        EXPECT_EQ(recusa, c.Aceito ? QStringLiteral("<0 caixas>")
                                   : QString::fromUtf8("Valor Inválido!, deve está entre 0(zero) e 100(cem)"));
        // Drops the unsaved coupon so that the next case starts from a new record.
        FTela->actDataSetCancel->Execute();
    }
}

TEST_F(TfrmCadCupons_DescontoTest, ACouponNeedsACustomerAReasonAndADueDateFromToday) {
    const struct {
        QVariant Cliente;
        const char* Justificativa;
        // Counted from today, so the cases hold on whatever day they run: 0 is due today and
        // accepted, -1 was due yesterday and is refused.
        int DiasAteVencer;
        const char* Recusa;  // empty: saved
    } casos[] = {
        {QVariant(), "FIEL", 0, "Cliente inválido!"},
        {2, "", 0, "Justificativa inválida!"},
        {2, "FIEL", -1, "Data de vencimento inválida!"},
        {2, "FIEL", 0, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Recusa);
        Preencher(c.Cliente, "V", ::Currency(10), c.Justificativa, Date() + c.DiasAteVencer);
        EXPECT_EQ(Gravar(), QString::fromUtf8(c.Recusa));
        // A refused coupon is still being inserted and must be cancelled before the next one. The
        // saved case has nothing left to cancel.
        if (*c.Recusa) FTela->actDataSetCancel->Execute();
    }
    // Only the last case is saved, so the three refusals must have written nothing.
    EXPECT_EQ(Codigos().size(), 1);
}

// Two coupons of the same data in the same second get different codes of 32
// hexadecimal digits, and a saved coupon keeps its code when it changes.
TEST_F(TfrmCadCupons_DescontoTest, CodesAreRandomAndKeptWhenTheCouponChanges) {
    for (int i = 0; i < 2; ++i) {
        Preencher(2, "P", ::Currency(5), "FIEL", Date() + 30);
        ASSERT_EQ(Gravar(), QString());
    }
    const QStringList codigos = Codigos();
    ASSERT_EQ(codigos.size(), 2);
    EXPECT_NE(codigos[0], codigos[1]);
    for (const QString& c : codigos)
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{32}$")).match(c).hasMatch()) << c.toStdString();
    // After the second save the screen holds the second coupon, so the first one has to be loaded
    // by its code before it can be changed.
    EXPECT_EQ(FTela->edtCodigo->Text(), codigos[1]);

    FTela->edtCodigo->SetText(codigos[0]);
    (FTela->*&TAcessoCupons::edtCodigoExit)();
    Dados().Edit();
    Dados().FieldByName(QStringLiteral("COD_CLIENTE")).SetAsInteger(12);
    Dados().FieldByName(QStringLiteral("VR_PEDIDO")).SetAsCurrency(::Currency(999));
    Dados().FieldByName(QStringLiteral("DATA_VENCTO")).SetAsDateTime(Date() + 60);
    // The customer's name follows the code at once, before the save.
    EXPECT_EQ(FTela->edtNomeCliente->Text(), QStringLiteral("JOSE"));
    ASSERT_EQ(Gravar(), QString());
    // Comparing the whole list shows both that no code changed and that the edit added no third
    // coupon.
    EXPECT_EQ(Codigos(), codigos);
    EXPECT_EQ(Coluna(QStringLiteral("select cod_cliente from cupons_desconto where codigo = '") + codigos[0] +
                     QStringLiteral("'")),
              QStringList{"12"});
    FotografarWidget(*FTela, QStringLiteral("fmCadCupons_Desconto"));
}

// A coupon kept after its due date can no longer be changed.
TEST_F(TfrmCadCupons_DescontoTest, AnExpiredCouponCannotBeSavedAgain) {
    // Inserted by SQL because the screen refuses to save a due date in the past.
    Executar(QStringLiteral("insert into cupons_desconto (codigo, cod_cliente, tipo, vr_cupom, vr_pedido, "
                            "utilizado, cod_usuario, justificativa, data_vencto) values ('ABC', 2, 'V', 10, 100, 'F', "
                            "9, 'FIEL', :d)"),
             {{QStringLiteral("d"), QDate(2020, 1, 31)}});
    FTela->edtCodigo->SetText(QStringLiteral("ABC"));
    (FTela->*&TAcessoCupons::edtCodigoExit)();
    Dados().Edit();
    // Only the reason changes, yet the refusal is about the due date: the save checks the stored
    // date even when nobody touched it.
    Dados().FieldByName(QStringLiteral("JUSTIFICATIVA")).SetAsString(QStringLiteral("OUTRA"));
    EXPECT_EQ(Gravar(), QString::fromUtf8("Data de vencimento inválida!"));
}

// Every search text is bound: a pattern in the customer code finds codes.
TEST_F(TfrmCadCupons_DescontoTest, SearchFindsByCustomerCodePatternAndName) {
    for (int cliente : {2, 12}) {
        Preencher(cliente, "V", ::Currency(10), "FIEL", Date() + 1);
        ASSERT_EQ(Gravar(), QString());
    }
    // "%2" finds 2 and 12, "1%" finds only 12, and "ma" finds MARIA whatever the case. The quote
    // in "O'" must neither match JOSE nor break the query.
    const struct {
        int Campo;
        const char* Texto;
        QStringList Clientes;
    } casos[] = {
        {TfrmDlgPesquisaCupons_Desconto::CampoPorCodCliente, "12", {"12"}},
        {TfrmDlgPesquisaCupons_Desconto::CampoPorCodCliente, "%2", {"2", "12"}},
        {TfrmDlgPesquisaCupons_Desconto::CampoPorCodCliente, "1%", {"12"}},
        {TfrmDlgPesquisaCupons_Desconto::CampoPorNomeCliente, "ma", {"2"}},
        {TfrmDlgPesquisaCupons_Desconto::CampoPorNomeCliente, "O'", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        QStringList clientes;
        // Registered before Pesquisar because the dialog is modal and the handler runs while it is
        // open. The rows are read there, as the query belongs to the dialog.
        Modais.Esperar([&](TForm& Form) {
            auto& f = dynamic_cast<TfrmDlgPesquisa&>(Form);
            f.cboCampo->setCurrentIndex(c.Campo);
            f.edtWhat->SetText(QString::fromLatin1(c.Texto));
            f.btnPesquisar->Click();
            for (f.Query1.First(); !f.Query1.Eof(); f.Query1.Next())
                clientes << f.Query1.FieldByName(QStringLiteral("COD_CLIENTE")).AsString();
            // Closing with cancel is what makes Pesquisar return false below.
            return int(mrCancel);
        });
        QString codigo;
        EXPECT_FALSE(TfrmDlgPesquisaCupons_Desconto::Pesquisar(codigo));
        EXPECT_EQ(clientes, c.Clientes);
        EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    }
}
