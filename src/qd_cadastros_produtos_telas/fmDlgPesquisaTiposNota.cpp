#include "fmDlgPesquisaTiposNota.h"

TfrmDlgPesquisaTiposNota::TfrmDlgPesquisaTiposNota(QWidget* Owner) : TfrmDlgPesquisaCodDesc(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaTiposNota"));
    SetCaption(QStringLiteral("Pesquisa Tipos de Nota"));
    DefinirColunas({
        {"ID", "Código", 70},
        {"ADESCRICAO", "Descrição", 400},
    });
}

bool TfrmDlgPesquisaTiposNota::Pesquisar(IBundlePtr& Dados) {
    return ExecutarPesquisaCodDesc<TfrmDlgPesquisaTiposNota>(Dados, [](TfrmDlgPesquisaTiposNota& d, IBundle& b) {
        const QString descricao = d.GetDescricao();
        b.SetInteger(QStringLiteral("codigo"), d.GetCodigo().toInt());
        b.SetString(QStringLiteral("nome"), descricao);
        b.SetString(QStringLiteral("descricao"), descricao);
    });
}
