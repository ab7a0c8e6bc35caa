#include "fmDlgPesquisaNF_FaturasForn.h"

#include <dmEmpresas.h>

#include <QGroupBox>
#include <QLabel>

TfrmDlgPesquisaNF_FaturasForn::TfrmDlgPesquisaNF_FaturasForn(QWidget* Owner) : TfrmDlgPesquisaNF_FaturasCli(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaNF_FaturasForn"));
    qryCliente.SQL().SetText(
        QStringLiteral("select abairro, auf, acidade, arazaosocial anome, aendereco, acep, afone, "
                       "acpf, acelular, acgc from fornecedor where acodfornecedor = :acodcliente"));
    if (auto* grupo = findChild<QGroupBox*>(QStringLiteral("gbxCliente"))) {
        grupo->setTitle(QStringLiteral("Fornecedor"));
        for (QLabel* rotulo : grupo->findChildren<QLabel*>())
            if (rotulo->text() == QLatin1String("Nome Cliente")) rotulo->setText(QStringLiteral("Nome Fornecedor"));
    }
}

void TfrmDlgPesquisaNF_FaturasForn::MontarSQL() {
    Query1.Campos =
        QStringLiteral("n.id, n.documento, n.valor_contabil, n.dentsaid dvenda, n.cfop, ") + ColunaModelos();
    Query1.Tabelas = QStringLiteral("notas n");
    Query1.Condicoes.Clear();
    Query1.Condicoes.Add(QStringLiteral("(n.tipo = 'E')"));
    Query1.Condicoes.Add(QStringLiteral("(n.astatus in ('E','T'))"));
    Query1.Condicoes.Add(QStringLiteral("(not exists (select 1 from faturas_items fi where fi.nota_id = n.id))"));
    Query1.Condicoes.Add(QStringLiteral("n.acodfornecedor = :acodfornecedor"));
    DefinirParametro(QStringLiteral("acodfornecedor"), ClienteId);
    // The invoice is the current company's, as the customers' search keeps it.
    Query1.Condicoes.Add(QStringLiteral("n.acodempresa = :acodempresa"));
    DefinirParametro(QStringLiteral("acodempresa"), CodigoEmpresaAtual());
    AplicarCriterio(QStringLiteral("n.dentsaid"));
}
