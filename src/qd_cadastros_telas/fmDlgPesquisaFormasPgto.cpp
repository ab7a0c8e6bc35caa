#include "fmDlgPesquisaFormasPgto.h"

#include "uPesquisasCadastros.h"

#include <CustomEdit.h>
#include <dmUsuarios.h>
#include <ztDBCtrls.h>

#include <QComboBox>

namespace fmDlgPesquisaFormasPgto_impl {

// Without a logged user nobody is the master: the system's forms stay hidden.
bool UsuarioMestre() {
    return UsuarioLogado && UsuarioLogado->GetCodigo().isValid() && UsuarioLogado->GetCodigo().toInt() == 0;
}

}  // namespace fmDlgPesquisaFormasPgto_impl

TfrmDlgPesquisaFormasPgto::TfrmDlgPesquisaFormasPgto(QWidget* Owner) : TfrmDlgPesquisaCodDesc(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaFormasPgto"));
    SetCaption(QStringLiteral("Pesquisa de formas de pagamento"));
    DBGrid1->Columns()[0].SetFieldName(CampoCodigo().toUpper());
    DBGrid1->Columns()[1].SetFieldName(CampoDescricao().toUpper());
}

void TfrmDlgPesquisaFormasPgto::CampoAlterado() {
    TfrmDlgPesquisaCodDesc::CampoAlterado();
    if (cboCampo->currentIndex() == CampoPorCodigo) {
        edtWhat->SetOptions(foNumeric);
        edtWhat->SetMaxLength(2);
    } else {
        edtWhat->SetOptions(foAlpha | foNumeric | foChar);
        edtWhat->SetMaxLength(30);
    }
}

void TfrmDlgPesquisaFormasPgto::MontarSQL() {
    TfrmDlgPesquisaCodDesc::MontarSQL();
    const QString texto = edtWhat->Text().trimmed();
    if (cboCampo->currentIndex() == CampoPorCodigo && !texto.isEmpty())
        DefinirParametro(QStringLiteral("codigo"), texto);
    if (texto.isEmpty()) OrdemAtual = CampoCodigo();
    if (!fmDlgPesquisaFormasPgto_impl::UsuarioMestre()) Query1.Condicoes.Add(QStringLiteral("(bin_and(flags, 2) = 0)"));
}

bool TfrmDlgPesquisaFormasPgto::Pesquisar(IBundlePtr& Dados) {
    return ExecutarPesquisaCodDesc<TfrmDlgPesquisaFormasPgto>(
        Dados, [](TfrmDlgPesquisaFormasPgto& Dialogo, IBundle& D) {
            D.SetString(QStringLiteral("codigo"), Dialogo.GetCodigo().toString());
            D.SetString(QStringLiteral("descricao"), Dialogo.GetDescricao());
        });
}
