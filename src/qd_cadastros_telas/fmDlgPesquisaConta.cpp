#include "fmDlgPesquisaConta.h"

#include <dmContas.h>
#include <dmEmpresas.h>
#include <ztDBCtrls.h>

TfrmDlgPesquisaConta::TfrmDlgPesquisaConta(QWidget* Owner) : TfrmDlgPesquisaCodDesc(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaConta"));
    SetCaption(QStringLiteral("Pesquisa de Contas"));
    TColumns& colunas = DBGrid1->Columns();
    colunas[0].SetFieldName(CampoCodigo().toUpper());
    colunas[1].SetFieldName(CampoDescricao().toUpper());
    colunas[1].Title().SetCaption(QStringLiteral("Nome"));
    colunas[1].SetWidth(260);
    colunas.Add(QStringLiteral("NUMERO"), QStringLiteral("Número")).SetWidth(90);
}

void TfrmDlgPesquisaConta::MontarSQL() {
    TfrmDlgPesquisaCodDesc::MontarSQL();
    Query1.Campos += QStringLiteral(", numero");
    for (const QString& c : TContas::CondicoesFindAll(Tipos)) Query1.Condicoes.Add(u'(' + c + u')');
    DefinirParametro(QStringLiteral("acodempresa"), CodigoEmpresaAtual());
}

bool TfrmDlgPesquisaConta::Pesquisar(QVariant& ID, int Tipos) {
    TFormPtr<TfrmDlgPesquisaConta> dialogo(TForm::Create<TfrmDlgPesquisaConta>());
    dialogo->Tipos = Tipos;
    if (dialogo->ShowModal() != mrOk) return false;
    const QVariant escolhida = dialogo->GetCodigo();
    if (escolhida.isNull()) return false;
    ID = escolhida;
    return true;
}
