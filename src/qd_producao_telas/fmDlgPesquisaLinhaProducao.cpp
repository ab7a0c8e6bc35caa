#include "fmDlgPesquisaLinhaProducao.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <uPesquisaPedidos.h>

#include <QComboBox>

TfrmDlgPesquisaLinhaProducao::TfrmDlgPesquisaLinhaProducao(QWidget* Owner) : TfrmDlgPesquisa(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaLinhaProducao"));
    SetCaption(QStringLiteral("Pesquisa linhas de Producao"));
    SetClientSize(520, 380);
    cboCampo->clear();
    cboCampo->addItems({QStringLiteral("Código"), QStringLiteral("Descrição")});
    DefinirColunas({{"CODIGO", "Código", 70}, {"DESCRICAO", "Descrição", 360}});
}

void TfrmDlgPesquisaLinhaProducao::CampoAlterado() {
    if (cboCampo->currentIndex() == 0)
        AjustarTextoPesquisa(*edtWhat, TTextoPesquisa::Numero, 10);
    else
        AjustarTextoPesquisa(*edtWhat, TTextoPesquisa::Livre, 100);
}

void TfrmDlgPesquisaLinhaProducao::MontarSQL() {
    Query1.Campos = QStringLiteral("codigo, descricao");
    Query1.Tabelas = QStringLiteral("pcp_linhas");
    Query1.Condicoes.Clear();
    const QString texto = edtWhat->Text().trimmed();
    const bool codigo = cboCampo->currentIndex() == 0;
    OrdemAtual = codigo ? QStringLiteral("codigo") : QStringLiteral("descricao");
    if (texto.isEmpty()) return;
    if (codigo) {
        DefinirParametro(QStringLiteral("texto"), texto.toInt());
        Query1.Condicoes.Add(QStringLiteral("codigo = :texto"));
    } else {
        DefinirParametro(QStringLiteral("texto"), TextoLike(texto.toUpper()));
        Query1.Condicoes.Add(QStringLiteral("descricao like :texto"));
    }
}

bool TfrmDlgPesquisaLinhaProducao::Pesquisar(int& Codigo) {
    TFormPtr<TfrmDlgPesquisaLinhaProducao> d(TForm::Create<TfrmDlgPesquisaLinhaProducao>());
    if (d->ShowModal() != mrOk || d->Query1.IsEmpty()) return false;
    Codigo = d->Query1.FieldByName(QStringLiteral("codigo")).AsInteger();
    return true;
}
