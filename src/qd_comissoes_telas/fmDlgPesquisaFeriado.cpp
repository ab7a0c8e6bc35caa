#include "fmDlgPesquisaFeriado.h"

#include <DateUtils.h>
#include <SysUtils.h>
#include <dmEmpresas.h>
#include <ztDBCtrls.h>

#include <QComboBox>

TfrmDlgPesquisaFeriado::TfrmDlgPesquisaFeriado(QWidget* Owner) : TfrmDlgPesquisaCodDesc(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaFeriado"));
    SetCaption(QStringLiteral("Pesquisa Feriados"));
    cboCampo->setItemText(CampoPorCodigo, QStringLiteral("Data"));
    TColumns& colunas = DBGrid1->Columns();
    colunas[0].SetFieldName(QStringLiteral("DATA"));
    colunas[0].Title().SetCaption(QStringLiteral("Data"));
    colunas[1].SetFieldName(QStringLiteral("ADESCRICAO"));
}

void TfrmDlgPesquisaFeriado::MontarSQL() {
    const QString texto = edtWhat->Text().trimmed();
    const bool porData = cboCampo->currentIndex() == CampoPorCodigo && !texto.isEmpty();
    if (porData) edtWhat->SetText(QString());  // the base would read the date as a number
    TfrmDlgPesquisaCodDesc::MontarSQL();
    if (porData) {
        edtWhat->SetText(texto);
        Query1.Condicoes.Add(QStringLiteral("(data = :data)"));
        DefinirParametro(QStringLiteral("data"), ToQDate(StrToDate(texto)));
    }
    Query1.Condicoes.Add(QStringLiteral("(acodempresa = :acodempresa)"));
    DefinirParametro(QStringLiteral("acodempresa"), CodigoEmpresaAtual());
}

bool TfrmDlgPesquisaFeriado::Pesquisar(IBundlePtr& Resultado) {
    return ExecutarPesquisaCodDesc<TfrmDlgPesquisaFeriado>(Resultado, [](TfrmDlgPesquisaFeriado& Dialogo, IBundle& D) {
        const QString data = DateToStr(Dialogo.Query1.FieldByName(QStringLiteral("data")).AsDateTime());
        const QString nome = Dialogo.GetDescricao();
        D.SetString(QStringLiteral("codigo"), data);
        D.SetString(QStringLiteral("data"), data);
        D.SetString(QStringLiteral("nome"), nome);
        D.SetString(QStringLiteral("descricao"), nome);
    });
}
