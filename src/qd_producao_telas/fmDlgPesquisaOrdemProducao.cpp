#include "fmDlgPesquisaOrdemProducao.h"

#include <CustomEdit.h>
#include <Forms.h>
#include <uComandoProducao.h>

#include <QComboBox>

TfrmDlgPesquisaOrdemProducao::TfrmDlgPesquisaOrdemProducao(QWidget* Owner) : TfrmDlgPesquisa(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaOrdemProducao"));
    SetCaption(QStringLiteral("Pesquisa de Ordem de Produção"));
    SetClientSize(760, 440);
    cboCampo->clear();
    cboCampo->addItems({QStringLiteral("Código"), QStringLiteral("Cód. Produto"), QStringLiteral("Lote")});
    DefinirColunas({
        {"COD_ORDEM", "Nr. OP", 60},
        {"LOTE", "Lote", 60},
        {"STATUS", "Status", 90},
        {"FASE", "Fase", 90},
        {"DT_LANCAMENTO", "Data Lançamento", 125},
        {"ACODPRODUTO", "Produto", 80},
        {"ADESCRICAO", "Descrição", 220},
    });
}

void TfrmDlgPesquisaOrdemProducao::CampoAlterado() {
    edtWhat->SetAcceptChars({});
    if (cboCampo->currentIndex() == CampoProduto) {
        edtWhat->SetOptions(foNumeric);
        edtWhat->SetMaxLength(14);
    } else {
        edtWhat->SetOptions(foAlpha | foNumeric | foChar);
        edtWhat->SetMaxLength(15);
    }
}

// Every typed value is a bound parameter.
void TfrmDlgPesquisaOrdemProducao::MontarSQL() {
    Query1.Campos = QStringLiteral(
        "o.cod_ordem, l.lote, case o.status when 'LA' then 'LANÇADA' when 'CA' then 'CANCELADA' when 'AB' then "
        "'ABERTA' when 'FE' then 'FECHADA' end status, case o.fase when 'PP' then 'PREPARAÇÃO' when 'EP' then "
        "'PRODUÇÃO' when 'PA' then 'PAUSADA' when 'FI' then 'FINALIZADA' end fase, o.dt_lancamento, o.acodproduto, "
        "p.adescricao");
    Query1.Tabelas = QStringLiteral(
        "pcp_ordem o left join produtos_lotes l on (o.lote_id = l.id) left join produtos p on (o.acodproduto = "
        "p.acodproduto and p.acodempresa = o.acodempresa)");
    Query1.Condicoes.Clear();
    DefinirParametro(QStringLiteral("empresa"), EmpresaProducao());
    Query1.Condicoes.Add(QStringLiteral("o.acodempresa = :empresa"));
    const QString texto = edtWhat->Text().trimmed();
    switch (qBound(0, cboCampo->currentIndex(), 2)) {
    case CampoCodigo:
        OrdemAtual = QStringLiteral("o.id desc");
        if (texto.isEmpty()) break;
        DefinirParametro(QStringLiteral("texto"), texto);
        Query1.Condicoes.Add(QStringLiteral("o.cod_ordem = :texto"));
        break;
    case CampoProduto:
        OrdemAtual = QStringLiteral("o.acodproduto, o.dt_lancamento");
        if (texto.isEmpty()) break;
        DefinirParametro(QStringLiteral("texto"), texto);
        Query1.Condicoes.Add(QStringLiteral("o.acodproduto = :texto"));
        break;
    default:
        OrdemAtual = QStringLiteral("l.lote desc, o.dt_lancamento");
        if (texto.isEmpty()) break;
        DefinirParametro(QStringLiteral("texto"), texto);
        Query1.Condicoes.Add(QStringLiteral("l.lote = :texto"));
        break;
    }
}

bool TfrmDlgPesquisaOrdemProducao::Pesquisar(QString& CodOrdem) {
    TFormPtr<TfrmDlgPesquisaOrdemProducao> d(TForm::Create<TfrmDlgPesquisaOrdemProducao>());
    if (d->ShowModal() != mrOk || d->Query1.IsEmpty()) return false;
    CodOrdem = d->Query1.FieldByName(QStringLiteral("cod_ordem")).AsString().trimmed();
    return true;
}
