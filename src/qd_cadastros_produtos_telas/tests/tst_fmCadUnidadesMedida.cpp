// The units registry: a typed unit is stored in upper case with an ID from
// the generator, and the query right guards loading.
#include "BancoCadastrosAuxiliares.h"

#include <QdFotos.h>
#include <dmUnidadesMedida.h>
#include <fmCadUnidadesMedida.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

namespace tst_fmCadUnidadesMedida_impl {

class TfrmCadUnidadesMedidaTest : public TBancoCadastrosAuxiliares {};

}  // namespace tst_fmCadUnidadesMedida_impl

using namespace tst_fmCadUnidadesMedida_impl;

TEST_F(TfrmCadUnidadesMedidaTest, ANewUnitIsStoredInUpperCaseWithAGeneratedId) {
    Executar(QStringLiteral("set generator gen_unidades_medida_id to 40"));
    auto* f = Abrir<TfrmCadUnidadesMedida>();
    const struct {
        const char* Unidade;
        const char* Descricao;
        int Fracionada;
        const char* Mensagem;  // UTF-8; empty: saved
        const char* Gravado;   // unidade/descricao/venda_fracionada of the new id
    } casos[] = {
        {"kg", "quilo", 1, "Já existe outro registro com o mesmo código", ""},
        {"cx12", "caixa com 12", 0, "", "CX12/CAIXA COM 12/F"},
        {"mt", "metro", 1, "", "MT/METRO/T"},
    };
    int id = 40;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Unidade);
        f->actDataSetInsert->Execute();
        EXPECT_TRUE(f->edtCodigo->isEnabled());
        Digitar(f->edtCodigo, QString::fromLatin1(c.Unidade));
        Digitar(f->edtDescricao, QString::fromLatin1(c.Descricao));
        f->cboVendaFracionada->setCurrentIndex(c.Fracionada);
        emit f->cboVendaFracionada->activated(c.Fracionada);
        f->AtualizarAcoes();
        f->actDataSetPost->Execute();
        ++id;
        EXPECT_EQ(Mensagem(), QString::fromUtf8(c.Mensagem));
        if (*c.Mensagem) {
            f->actDataSetCancel->Execute();
            continue;
        }
        EXPECT_EQ(Valor(QStringLiteral("select unidade || '/' || descricao || '/' || venda_fracionada from "
                                       "unidades_medida where id = :i"),
                        {{QStringLiteral("i"), id}}),
                  QLatin1String(c.Gravado));
        EXPECT_EQ(f->edtCodigo->Text(), QString::fromLatin1(c.Unidade).toUpper());
    }
    FotografarWidget(*f, QStringLiteral("fmCadUnidadesMedida"));
}

TEST_F(TfrmCadUnidadesMedidaTest, LeavingTheCodeWithoutTheQueryRightLoadsNothing) {
    GravarDireitos(8, "TTTTFT", QStringLiteral("UNIDADES_MEDIDA"));
    Logar(8);
    auto* f = Abrir<TfrmCadUnidadesMedida>();
    Digitar(f->edtCodigo, QStringLiteral("KG"));
    EXPECT_EQ(Mensagem(), QStringLiteral("Acesso negado"));
    EXPECT_TRUE(f->Unidades()->GetDataSet().IsEmpty());

    GravarDireitos(8, "TTTTTT", QStringLiteral("UNIDADES_MEDIDA"));
    Logar(8);
    Digitar(f->edtCodigo, QStringLiteral("KG"));
    EXPECT_EQ(Mensagem(), QString());
    EXPECT_EQ(f->edtDescricao->Text(), QStringLiteral("QUILOGRAMA"));
    EXPECT_EQ(f->cboVendaFracionada->currentText(), QStringLiteral("Sim"));
}
