#include "fmDlgPesquisaCstIbsCbs.h"

#include <CustomEdit.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QComboBox>
#include <QFormLayout>

TfrmDlgPesquisaCstIbsCbs::TfrmDlgPesquisaCstIbsCbs(QWidget* Owner) : TfrmDlgPesquisaCodDesc(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaCstIbsCbs"));
    SetCaption(QStringLiteral("Pesquisa CST IBS/CBS"));
    cboCampo->addItem(QStringLiteral("Finalidade"));
    DefinirColunas({{"CODIGO", "Código", 80}, {"DESCRICAO", "Descrição", 480}});
    auto* form = new QFormLayout(AreaDetalhes());
    form->setContentsMargins(0, 0, 0, 0);
    const auto detalhe = [this](const char* Nome, const char* Campo) {
        auto* e = new TDBEdit(AreaDetalhes(), QLatin1String(Nome));
        e->SetDataSource(&DataSource1);
        e->SetDataField(QLatin1String(Campo));
        e->SetReadOnly(true);
        e->setFocusPolicy(Qt::ClickFocus);
        return e;
    };
    edtCodigo = detalhe("edtCodigo", "CODIGO");
    edtDescricao = detalhe("edtDescricao", "DESCRICAO");
    edtFinalidade = detalhe("edtFinalidade", "FINALIDADE");
    form->addRow(QStringLiteral("Código"), edtCodigo);
    form->addRow(QStringLiteral("Descrição"), edtDescricao);
    form->addRow(QStringLiteral("Finalidade"), edtFinalidade);
}

TfrmDlgPesquisaCstIbsCbs::~TfrmDlgPesquisaCstIbsCbs() {
    for (TDBEdit* e : {edtCodigo, edtDescricao, edtFinalidade}) e->SetDataSource(nullptr);
}

void TfrmDlgPesquisaCstIbsCbs::CampoAlterado() {
    TfrmDlgPesquisaCodDesc::CampoAlterado();
    switch (cboCampo->currentIndex()) {
    case CampoPorCodigo:
        edtWhat->SetOptions(foNumeric);
        edtWhat->SetMaxLength(3);
        break;
    case CampoPorDescricao:
        edtWhat->SetOptions(foAlpha | foNumeric | foChar);
        edtWhat->SetMaxLength(60);
        break;
    default:
        edtWhat->SetOptions(foAlpha | foNumeric | foChar);
        edtWhat->SetMaxLength(100);
    }
}

// Texts are compared under PT_BR, as typed; the code as text.
void TfrmDlgPesquisaCstIbsCbs::MontarSQL() {
    Query1.Campos = QStringLiteral("*");
    Query1.Tabelas = NomeTabela();
    Query1.Condicoes.Clear();
    const QString texto = edtWhat->Text().trimmed();
    const int campo = cboCampo->currentIndex();
    static const char* const ordens[] = {"codigo", "descricao", "finalidade"};
    if (!texto.isEmpty()) {
        if (campo == CampoPorCodigo) {
            Query1.Condicoes.Add(QStringLiteral("(codigo = :codigo)"));
            DefinirParametro(QStringLiteral("codigo"), texto);
        } else {
            const int tamanho = campo == CampoPorDescricao ? 60 : 100;
            Query1.Condicoes.Add(QStringLiteral("((cast(substring(%1 from 1 for %2) as varchar(%2) character set "
                                                "ISO8859_1) collate PT_BR) like :texto)")
                                     .arg(QLatin1String(ordens[campo == CampoPorDescricao ? 1 : 2]))
                                     .arg(tamanho));
            DefinirParametro(QStringLiteral("texto"), TextoLike(texto));
        }
    }
    OrdemAtual = QLatin1String(ordens[qBound(0, campo, 2)]);
}

bool TfrmDlgPesquisaCstIbsCbs::Pesquisar(IBundlePtr& Dados) {
    return ExecutarPesquisaCodDesc<TfrmDlgPesquisaCstIbsCbs>(Dados, [](TfrmDlgPesquisaCstIbsCbs& d, IBundle& b) {
        for (const char* campo : {"codigo", "descricao", "finalidade"})
            b.SetString(QLatin1String(campo), d.Query1.FieldByName(QLatin1String(campo)).AsString());
    });
}
