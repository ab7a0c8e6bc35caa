/*
 * Shows a modal grid of standard texts and returns the picked ones in a bundle, with the count
 * under "qtde" and the texts under numbered keys. Selecionar loads the category, shows the dialog
 * and collects the picks while the dialog still exists; AcrescentarTextos calls it and appends the
 * result to a text. Escolhidos writes the keys and AcrescentarTextos reads them with the same
 * three-digit pattern, so both must change together.
 */
#include "fmDlgSelecionaDesc_Padrao.h"

#include <dmDesc_Padrao.h>

#include <DBGrids.h>
#include <Guard.h>
#include <ztButton.h>
#include <ztDBCtrls.h>

#include <QLabel>
#include <QRegularExpression>
#include <QStringList>
#include <QVBoxLayout>

TfrmDlgSelecionaDesc_Padrao::TfrmDlgSelecionaDesc_Padrao(QWidget* Owner)
    : TfrmDlgOkCancelHelpApp(Owner), Desc_Padrao(std::make_unique<TDesc_Padrao>()) {
    setObjectName(QStringLiteral("frmDlgSelecionaDesc_Padrao"));
    SetCaption(QStringLiteral("Selecionar descrição padrão"));
    SetClientSize(560, 400);
    btnAjuda->hide();
    auto* layout = new QVBoxLayout(Corpo());
    layout->setContentsMargins(10, 8, 10, 4);
    lblTexto = new QLabel(QStringLiteral("Selecione a descrição que deseja ultilizar:"), Corpo());
    lblTexto->setObjectName(QStringLiteral("lblTexto"));
    grdDescricoes = new TztDBGrid(Corpo(), QStringLiteral("grdDescricoes"));
    grdDescricoes->SetOptions(dgTitles | dgColumnResize | dgColLines | dgRowLines | dgRowSelect |
                              dgAlwaysShowSelection | dgMultiSelect);
    grdDescricoes->SetReadOnly(true);
    grdDescricoes->Columns().Add(QStringLiteral("descricao"), QStringLiteral("Descrição")).SetWidth(500);
    layout->addWidget(lblTexto);
    layout->addWidget(grdDescricoes, 1);
    // A first load, so that a dialog created without Selecionar has rows too; Selecionar replaces
    // it with the category of its caller.
    Desc_Padrao->LocalizarPorCategoria(QStringLiteral("NF"));
    dsDesc_Padrao.SetDataSet(&Desc_Padrao->GetDataSet());
    grdDescricoes->SetDataSource(&dsDesc_Padrao);
    Ligar(grdDescricoes, &QAbstractItemView::doubleClicked, this, &TfrmDlgSelecionaDesc_Padrao::grdDescricoesDblClick);
    SetActiveControl(grdDescricoes);
    btnOk->SetDefault(true);
}

// The data source and Desc_Padrao are members and go before the base class deletes the grid, a
// child widget. Detaching here keeps the grid from reaching them afterwards.
TfrmDlgSelecionaDesc_Padrao::~TfrmDlgSelecionaDesc_Padrao() { grdDescricoes->SetDataSource(nullptr); }

void TfrmDlgSelecionaDesc_Padrao::grdDescricoesDblClick() {
    if (!Desc_Padrao->IsEmpty()) SetModalResult(mrOk);
}

IBundlePtr TfrmDlgSelecionaDesc_Padrao::Escolhidos() {
    auto dados = std::make_shared<TBundle>();
    TBookmarkList& selecionadas = grdDescricoes->SelectedRows();
    // With no row marked the count is still 1: the current row's text, or an empty string when the
    // list has no rows.
    if (selecionadas.Count() == 0) {
        dados->SetInteger(QStringLiteral("qtde"), 1);
        dados->SetString(QStringLiteral("obs_000"), Desc_Padrao->IsEmpty() ? QString() : Desc_Padrao->GetDescricao());
        return dados;
    }
    const int qtde = selecionadas.Count();
    for (int i = 0; i < qtde; ++i) {
        // GetDescricao reads the current record, so the data set moves to each marked row first.
        Desc_Padrao->GetDataSet().GotoBookmark(selecionadas[i]);
        dados->SetString(QStringLiteral("obs_%1").arg(i, 3, 10, QChar(u'0')), Desc_Padrao->GetDescricao());
    }
    dados->SetInteger(QStringLiteral("qtde"), qtde);
    return dados;
}

bool TfrmDlgSelecionaDesc_Padrao::Selecionar(const QString& Filtro, IBundlePtr& Dados) {
    TFormPtr<TfrmDlgSelecionaDesc_Padrao> dialogo(TForm::Create<TfrmDlgSelecionaDesc_Padrao>());
    dialogo->Desc_Padrao->LocalizarPorCategoria(Filtro);
    if (dialogo->ShowModal() != mrOk) return false;
    Dados = dialogo->Escolhidos();
    return true;
}

bool TfrmDlgSelecionaDesc_Padrao::AcrescentarTextos(const QString& Filtro, QString& Texto) {
    IBundlePtr dados;
    if (!Selecionar(Filtro, dados)) return false;
    QStringList linhas;
    // Split as the old string list read a text: at CR LF, a lone CR or a lone LF.
    for (const QString& linha : Texto.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))))
        if (!linha.isEmpty()) linhas << linha;
    const int qtde = dados->GetInteger(QStringLiteral("qtde"));
    for (int i = 0; i < qtde; ++i) linhas << dados->GetString(QStringLiteral("obs_%1").arg(i, 3, 10, QChar(u'0')));
    Texto.clear();
    for (const QString& linha : linhas) Texto += linha + QStringLiteral("\r\n");
    return true;
}
