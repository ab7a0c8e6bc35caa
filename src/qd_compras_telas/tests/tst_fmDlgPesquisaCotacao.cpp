#include "TelasCompras.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <fmDlgPesquisaCotacao.h>

#include <QCheckBox>
#include <QComboBox>

#include <gtest/gtest.h>

namespace tst_fmDlgPesquisaCotacao_impl {

// Quotations of company 1: 11 open and 12 in progress created on 01/12, 13
// finished on 01/12, 14 open on 02/12; 15 of company 2 on 01/12.
class PesquisaCotacaoTest : public TTelasCompras {
protected:
    PesquisaCotacaoTest() {
        Cotacao(11, "COMPRA DE PARAFUSOS", "A", "2026-12-01 08:00", "1");
        Cotacao(12, "REPOSIÇÃO: COMPRA D'ÁGUA", "E", "2026-12-01 17:00", "1");
        Cotacao(13, "COMPRA FINALIZADA", "F", "2026-12-01 09:00", "1");
        Cotacao(14, "TINTAS", "A", "2026-12-02 10:00", "1");
        Cotacao(15, "COMPRA DE OUTRA LOJA", "A", "2026-12-01 10:00", "2");
        Dlg.reset(TForm::Create<TfrmDlgPesquisaCotacao>());
        Dlg->show();
    }
    ~PesquisaCotacaoTest() override { Dlg.reset(); }
    void Cotacao(int Codigo, const char* Descricao, const char* Status, const char* Criacao, const char* Empresa) {
        Executar(QStringLiteral("insert into cotacao (row_id, codigo, descricao, status, acodempresa, datahora, "
                                "data_termino) values (:c, :c, :d, :s, :e, :h, '2026-12-20')"),
                 {{QStringLiteral("c"), Codigo},
                  {QStringLiteral("d"), QString::fromUtf8(Descricao)},
                  {QStringLiteral("s"), QString::fromLatin1(Status)},
                  {QStringLiteral("e"), QString::fromLatin1(Empresa)},
                  {QStringLiteral("h"), QString::fromLatin1(Criacao)}});
    }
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
    std::unique_ptr<TfrmDlgPesquisaCotacao> Dlg;
};

}  // namespace tst_fmDlgPesquisaCotacao_impl

using namespace tst_fmDlgPesquisaCotacao_impl;

// Typed text is a value: a quote is a character, "%" is the user's own.
TEST_F(PesquisaCotacaoTest, FieldsAndStatusesSelectTheCompanysQuotations) {
    using T = TfrmDlgPesquisaCotacao;
    struct {
        bool Todos;
        int Campo;
        const char* Texto;
        const char* Codigos;
    } const casos[] = {
        {false, T::CampoDataCriacao, "01/12/2026", "12,11"},
        {true, T::CampoDataCriacao, "01/12/2026", "12,13,11"},
        {false, T::CampoDescricao, "compra", "11"},
        {false, T::CampoDescricao, "%compra%", "11,12"},
        {false, T::CampoDescricao, "%D'ÁGUA", "12"},
        {false, T::CampoCodigo, "14", "14"},
        {false, T::CampoCodigo, "15", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        // Every box unticked lists every status.
        for (QCheckBox* b : {Dlg->chkAberto, Dlg->chkEmCotacao}) b->setChecked(!c.Todos);
        EXPECT_EQ(Pesquisar(c.Campo, QString::fromUtf8(c.Texto)), QLatin1String(c.Codigos));
    }
    FotografarWidget(*Dlg, QStringLiteral("fmDlgPesquisaCotacao"));
}
