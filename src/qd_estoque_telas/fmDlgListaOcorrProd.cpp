/*
 * Shows the lines of one product that belong to withdrawals with status 0. The constructor
 * prepares the query and the grid without opening anything; FormShow binds the stored product code
 * and runs the query. The code must therefore be set before the form is shown, which is the order
 * Exibir follows.
 */
#include "fmDlgListaOcorrProd.h"

#include <Forms.h>
#include <dmConnection.h>
#include <ztButton.h>
#include <ztDBCtrls.h>

#include <QVBoxLayout>

TfrmDlgListaOcorrProd::TfrmDlgListaOcorrProd(QWidget* Owner) : TfrmDlgOkCancelHelpApp(Owner) {
    setObjectName(QStringLiteral("frmDlgListaOcorrProd"));
    SetCaption(QStringLiteral("Lista de ocorrências Pendentes p/ produto"));
    SetClientSize(700, 360);
    btnAjuda->hide();
    btnCancela->hide();
    qryOcorrencias.SetDatabase(&Connection->Database1);
    qryOcorrencias.SetTransaction(&Connection->IBTransaction1);
    // The left join keeps a line even when no product matches its code and company; description
    // and reference are then empty.
    qryOcorrencias.SQL().SetText(QStringLiteral(
        "select i.retirada_id, i.acodproduto, p.adescricao, p.areferencia, i.qt_retirada\n"
        "from estoque_retiradas_items i\n"
        "inner join estoque_retiradas e on (e.id = i.retirada_id)\n"
        "left join produtos p on (p.acodproduto = i.acodproduto and p.acodempresa = i.acodempresa)\n"
        "where i.acodproduto = :acodproduto and e.status = 0\n"
        "order by i.retirada_id"));
    dsOcorrencias.SetDataSet(&qryOcorrencias);
    auto* v = new QVBoxLayout(Corpo());
    v->setContentsMargins(8, 8, 8, 4);
    dbgOcorrencias = new TztDBGrid(Corpo(), QStringLiteral("dbgOcorrencias"));
    dbgOcorrencias->SetDataSource(&dsOcorrencias);
    dbgOcorrencias->SetOptions(dgTitles | dgColumnResize | dgColLines | dgRowLines | dgRowSelect);
    const struct {
        const char* Campo;
        const char* Titulo;
        int Largura;
    } colunas[] = {{"RETIRADA_ID", "Ocorrência", 80}, {"ACODPRODUTO", "Codigo", 100}, {"ADESCRICAO", "Descrição", 260},
                   {"AREFERENCIA", "Referência", 110}, {"QT_RETIRADA", "Qtde", 80}};
    for (const auto& c : colunas)
        dbgOcorrencias->Columns().Add(QString::fromLatin1(c.Campo), QString::fromUtf8(c.Titulo)).SetWidth(c.Largura);
    v->addWidget(dbgOcorrencias);
}

// The grid outlives both members, since Qt deletes child widgets in the base destructor, so the
// source lets go of the query while all three still exist.
TfrmDlgListaOcorrProd::~TfrmDlgListaOcorrProd() { dsOcorrencias.SetDataSet(nullptr); }

void TfrmDlgListaOcorrProd::SetCodProduto(const QString& CodProduto) { FCodProduto = CodProduto; }

void TfrmDlgListaOcorrProd::FormShow() {
    TfrmDlgOkCancelHelpApp::FormShow();
    // Closed first so that a form shown again runs with the current code instead of keeping the
    // old rows.
    qryOcorrencias.Close();
    qryOcorrencias.ParamByName(QStringLiteral("acodproduto")).SetAsString(FCodProduto);
    qryOcorrencias.Open();
    // The formats are set after Open, when the fields exist: withdrawal 42 is shown as 000042, and
    // a quantity of 2.500 loses its trailing zeros.
    if (TField* f = qryOcorrencias.FindField(QStringLiteral("RETIRADA_ID"))) f->SetDisplayFormat(QStringLiteral("000000"));
    if (TField* f = qryOcorrencias.FindField(QStringLiteral("QT_RETIRADA"))) f->SetDisplayFormat(QStringLiteral("#,##0.###"));
}

void TfrmDlgListaOcorrProd::Exibir(const QString& CodProduto) {
    TFormPtr<TfrmDlgListaOcorrProd> f(TForm::Create<TfrmDlgListaOcorrProd>());
    f->SetCodProduto(CodProduto);
    f->ShowModal();
}
