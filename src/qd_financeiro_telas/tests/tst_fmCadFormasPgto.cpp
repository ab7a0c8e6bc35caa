// The payment-form registry: a new form's code is taken at save time past
// every system form, the new form is open in each running cash session,
// an inactive form is no customer's default any more, and a system form's
// code finds nothing.
#include <fmCadFormasPgto.h>

#include "TelaCadastro.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <dmFormasPgto.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_fmCadFormasPgto_impl {

struct TAcesso : TfrmCadFormasPgto {
    using TfrmCadFormasPgto::edtCodigoExit;
};

// Common forms "00" and "79", system forms "80" to "82"; two sessions open
// (one in each company) and one closed; customers 50 and 51 default to "79".
class TfrmCadFormasPgtoTest : public TTelaCadastro {
protected:
    TfrmCadFormasPgtoTest() : TTelaCadastro({"FORMAS_PGTO"}) {
        int id = 0;
        for (const auto& [codigo, nome, flags] :
             {std::tuple{"00", "DINHEIRO", 5}, std::tuple{"79", "CONVENIO", 1}, std::tuple{"80", "TROCO", 3},
              std::tuple{"81", "SISTEMA 81", 3}, std::tuple{"82", "SISTEMA 82", 3}})
            Executar(QStringLiteral("insert into formas_pgto (id, codigo, descricao, flags, linativo, sistema, tipo_doc) "
                                    "values (:i, :c, :d, :f, 'F', :s, 'O')"),
                     {{QStringLiteral("i"), ++id},
                      {QStringLiteral("c"), QString::fromLatin1(codigo)},
                      {QStringLiteral("d"), QString::fromLatin1(nome)},
                      {QStringLiteral("f"), flags},
                      {QStringLiteral("s"), (flags & 2) ? QStringLiteral("T") : QStringLiteral("F")}});
        for (const auto& [pk, caixa, empresa, status] :
             {std::tuple{11, 1, "1", 1}, std::tuple{12, 2, "2", 1}, std::tuple{13, 3, "1", 0}})
            Executar(QStringLiteral("insert into caixa (pk_id, id, acodempresa, status) values (:p, :c, :e, :s)"),
                     {{QStringLiteral("p"), pk},
                      {QStringLiteral("c"), caixa},
                      {QStringLiteral("e"), QString::fromLatin1(empresa)},
                      {QStringLiteral("s"), status}});
        for (int c : {50, 51})
            Executar(QStringLiteral("insert into cliente (acodcliente, acodempresa, anome, pagamento) values "
                                    "(:c, '1', 'CLIENTE', '79')"),
                     {{QStringLiteral("c"), c}});
    }
    TfrmCadFormasPgto* Abrir() { return TTelaCadastro::Abrir<TfrmCadFormasPgto>(); }
};

}  // namespace tst_fmCadFormasPgto_impl

using namespace tst_fmCadFormasPgto_impl;

// After "79" the system holds "80" to "82": the new form is "83", and both
// open sessions (each under its own company) get its drawer row at zero.
TEST_F(TfrmCadFormasPgtoTest, NewFormSkipsSystemCodesAndOpensInRunningSessions) {
    auto* f = Abrir();
    f->actDataSetInsert->Execute();
    EXPECT_EQ(f->edtCodigo->Text(), QStringLiteral("(Auto)"));
    f->edtDescricao->setFocus();
    QTest::keyClicks(f->edtDescricao, QStringLiteral("Vale Presente"));
    f->dvcbFPNFCE->setCurrentIndex(7);
    emit f->dvcbFPNFCE->activated(7);
    f->edtDescricao->setFocus();
    EXPECT_EQ(Gravar(f), QStringLiteral("<0 caixas>"));
    EXPECT_EQ(f->edtCodigo->Text(), QStringLiteral("83"));
    EXPECT_EQ(Linhas(QStringLiteral("select descricao || '|' || acodnfce || '|' || flags from formas_pgto where "
                                    "codigo = '83'")),
              QStringLiteral("VALE PRESENTE|12|1"));
    EXPECT_EQ(Linhas(QStringLiteral("select trim(acodempresa) || '|' || caixa_id || '|' || sessao_id || '|' || "
                                    "valor_em_cx from caixa_fp where pagamento = '83' order by sessao_id")),
              QStringLiteral("1|1|11|0.00;2|2|12|0.00"));
    EXPECT_EQ(Linhas(QStringLiteral("select count(*) from cliente where pagamento = '79'")), QStringLiteral("2"))
        << "an active form changes no customer";
    FotografarWidget(*f, QStringLiteral("fmCadFormasPgto"));
}

// "79" typed as "79" loads it; ticked inactive and saved, no customer keeps
// it as default, and no cash session gets a row for an edited form.
TEST_F(TfrmCadFormasPgtoTest, InactiveFormLeavesTheCustomersDefaults) {
    auto* f = Abrir();
    f->edtCodigo->SetText(QStringLiteral("79"));
    (f->*&TAcesso::edtCodigoExit)();
    EXPECT_EQ(f->edtDescricao->Text(), QStringLiteral("CONVENIO"));
    TDataSet& ds = f->Formas()->GetDataSet();
    ds.Edit();
    ds.FieldByName(QStringLiteral("linativo")).SetAsString(QStringLiteral("T"));
    EXPECT_TRUE(f->chkInativo->isChecked());
    EXPECT_EQ(Gravar(f), QStringLiteral("<0 caixas>"));
    EXPECT_EQ(Linhas(QStringLiteral("select linativo from formas_pgto where codigo = '79'")), QStringLiteral("T"));
    EXPECT_EQ(Linhas(QStringLiteral("select count(*) from cliente where pagamento = '79'")), QStringLiteral("0"));
    EXPECT_EQ(Linhas(QStringLiteral("select count(*) from caixa_fp")), QStringLiteral("0"));
}

// Codes typed: a single digit is padded; a system form is not found.
TEST_F(TfrmCadFormasPgtoTest, TypedCodesArePaddedAndSystemFormsHidden) {
    const struct {
        QString Digitado;
        QString Mostrado;
        QString Descricao;  // empty: "Registro não encontrado"
    } casos[] = {
        {QStringLiteral("0"), QStringLiteral("00"), QStringLiteral("DINHEIRO")},
        {QStringLiteral("79"), QStringLiteral("79"), QStringLiteral("CONVENIO")},
        {QStringLiteral("80"), QStringLiteral("80"), QString()},
        {QStringLiteral("5"), QStringLiteral("05"), QString()},
    };
    auto* f = Abrir();
    for (const auto& c : casos) {
        f->edtCodigo->SetText(c.Digitado);
        Caixas.Limpar();
        try {
            (f->*&TAcesso::edtCodigoExit)();
        } catch (const EAbort&) {
            // the warning box said why; the code keeps the focus
        }
        EXPECT_EQ(f->edtCodigo->Text(), c.Mostrado);
        if (c.Descricao.isEmpty())
            EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Registro não encontrado")) << c.Digitado.toStdString();
        else
            EXPECT_TRUE(Caixas.Caixas().isEmpty() && f->edtDescricao->Text() == c.Descricao) << c.Digitado.toStdString();
    }
}
