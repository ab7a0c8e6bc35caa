#include "fmDlgPesquisaClasse.h"

#include <CustomEdit.h>
#include <SysUtils.h>
#include <ztDBCtrls.h>

#include <QComboBox>

#include <limits>

TfrmDlgPesquisaClasse::TfrmDlgPesquisaClasse(QWidget* Owner) : TfrmDlgPesquisaCodigoExato(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaClasse"));
    SetCaption(QStringLiteral("Pesquisa Grupo de Produto"));
    DBGrid1->Columns()[0].SetFieldName(QStringLiteral("ACODCLASSE"));
    DBGrid1->Columns()[1].SetFieldName(QStringLiteral("ADESCRICAO"));
}

void TfrmDlgPesquisaClasse::CampoAlterado() {
    TfrmDlgPesquisaCodigoExato::CampoAlterado();
    LimitarCodigoNumerico(10, 100);
}

// Ten digits pass the integer range: such a code finds nothing instead of
// failing the conversion.
QVariant TfrmDlgPesquisaClasse::ValorCodigo(const QString& Texto) const {
    bool ok = false;
    const qint64 codigo = Texto.toLongLong(&ok);
    return ok && codigo >= 0 && codigo <= std::numeric_limits<int>::max() ? int(codigo) : -1;
}

void TfrmDlgPesquisaClasse::Preencher(TfrmDlgPesquisaCodDesc& Dialogo, IBundle& Dados) {
    Dados.SetInteger(QStringLiteral("codigo"), Dialogo.GetCodigo().toInt());
    Dados.SetString(QStringLiteral("nome"), Dialogo.GetDescricao());
    Dados.SetString(QStringLiteral("descricao"), Dialogo.GetDescricao());
}

bool TfrmDlgPesquisaClasse::Pesquisar(IBundlePtr& Dados) {
    return ExecutarPesquisaCodDesc<TfrmDlgPesquisaClasse>(Dados, &TfrmDlgPesquisaClasse::Preencher);
}

TfrmDlgPesquisaSubClasse::TfrmDlgPesquisaSubClasse(QWidget* Owner) : TfrmDlgPesquisaClasse(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaSubClasse"));
    SetCaption(QStringLiteral("Pesquisa Subgrupo de Produto"));
    DBGrid1->Columns()[0].SetFieldName(QStringLiteral("ACODSUBCLASSE"));
}

bool TfrmDlgPesquisaSubClasse::Pesquisar(IBundlePtr& Dados) {
    return ExecutarPesquisaCodDesc<TfrmDlgPesquisaSubClasse>(Dados, &TfrmDlgPesquisaClasse::Preencher);
}
