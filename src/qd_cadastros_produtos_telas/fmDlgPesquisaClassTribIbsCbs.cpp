/*
 * Searches the IBS/CBS tax classifications by code or description, with the current record shown
 * in read-only fields below the grid. CampoAlterado sets the typing limits for the chosen field,
 * and MontarSQL builds the condition through a criteria object before handing it to Query1.
 * Pesquisar runs the dialog through the shared template and copies three fields of the chosen
 * record into the bundle.
 */
#include "fmDlgPesquisaClassTribIbsCbs.h"

#include <CustomEdit.h>
#include <uCriteriaImpl.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QComboBox>
#include <QFormLayout>

TfrmDlgPesquisaClassTribIbsCbs::TfrmDlgPesquisaClassTribIbsCbs(QWidget* Owner) : TfrmDlgPesquisaCodDesc(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaClassTribIbsCbs"));
    SetCaption(QStringLiteral("Pesquisa Classificação Tributária IBS/CBS"));
    DefinirColunas({
        {"CODIGO", "Código", 80},
        {"DESCRICAO", "Descrição", 480},
    });
    auto* form = new QFormLayout(AreaDetalhes());
    form->setContentsMargins(0, 0, 0, 0);
    // Makes a detail edit that follows the current record: bound to DataSource1, not editable, and
    // reached by a click but not by Tab.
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
    memDescricaoCompleta = new TDBMemo(AreaDetalhes(), QStringLiteral("memDescricaoCompleta"));
    memDescricaoCompleta->SetDataSource(&DataSource1);
    memDescricaoCompleta->SetDataField(QStringLiteral("DESCRICAO_COMPLETA"));
    memDescricaoCompleta->SetReadOnly(true);
    memDescricaoCompleta->setMaximumHeight(70);
    memDescricaoCompleta->setFocusPolicy(Qt::ClickFocus);
    form->addRow(QStringLiteral("Código"), edtCodigo);
    form->addRow(QStringLiteral("Descrição"), edtDescricao);
    form->addRow(QStringLiteral("Descrição"), memDescricaoCompleta);
}

// Detaches the fields while DataSource1 still exists: as child widgets they are deleted only by
// the QWidget destructor, after the members of the form classes are gone.
TfrmDlgPesquisaClassTribIbsCbs::~TfrmDlgPesquisaClassTribIbsCbs() {
    edtCodigo->SetDataSource(nullptr);
    edtDescricao->SetDataSource(nullptr);
    memDescricaoCompleta->SetDataSource(nullptr);
}

void TfrmDlgPesquisaClassTribIbsCbs::CampoAlterado() {
    // The wide limits for descriptions are set first and then overridden for codes, so a switch
    // back to descriptions undoes the numeric restriction.
    edtWhat->SetOptions(foAlpha | foNumeric | foChar);
    edtWhat->SetAcceptChars(QString());
    edtWhat->SetMaxLength(120);
    if (cboCampo->currentIndex() == CampoPorCodigo) {
        edtWhat->SetOptions(foNumeric);
        edtWhat->SetMaxLength(6);
    }
    if (isVisible()) edtWhat->setFocus();
}

// The description is compared as typed (not upper-cased), under PT_BR.
void TfrmDlgPesquisaClassTribIbsCbs::MontarSQL() {
    Query1.Campos = QStringLiteral("*");
    Query1.Tabelas = NomeTabela();
    TRestricoesFactory restricoes;
    // The criteria object is local and starts empty on each call, so no condition of an earlier
    // search can return through it.
    ICriteriaPtr criteria = TCriteriaFactory().NovaCriteria();
    const QString texto = edtWhat->Text().trimmed();
    const bool porCodigo = cboCampo->currentIndex() == CampoPorCodigo;
    if (!texto.isEmpty()) {
        if (porCodigo) {
            // The code is passed as text, so leading zeros are kept: "000001" is searched as typed
            // and not as 1.
            DefinirParametro(QStringLiteral("codigo"), texto);
            // The condition is raw SQL with a named parameter. Its value goes through
            // DefinirParametro, so the list of values here stays empty.
            criteria->Add(restricoes.Sql(QStringLiteral("(codigo = :codigo)"), {}, ftVariant));
        } else {
            DefinirParametro(QStringLiteral("descricao"), TextoLike(texto));
            // Only the first 5000 characters of a description take part in the match; the cast
            // turns them into a varchar to which the PT_BR collation can be applied.
            criteria->Add(restricoes.Sql(QStringLiteral("((cast(substring(descricao from 1 for 5000) as varchar(5000) "
                                                        "character set ISO8859_1) collate PT_BR) like :descricao)"),
                                         {}, ftVariant));
        }
    }
    OrdemAtual = porCodigo ? CampoCodigo() : CampoDescricao();
    // Conditions of the previous search are removed before the new one is added. With empty text
    // no criterion was added, so an empty clause is skipped and the whole table is listed.
    Query1.Condicoes.Clear();
    const QString where = criteria->GetWhere();
    if (!where.trimmed().isEmpty()) Query1.Condicoes.Add(where);
}

bool TfrmDlgPesquisaClassTribIbsCbs::Pesquisar(IBundlePtr& Dados) {
    return ExecutarPesquisaCodDesc<TfrmDlgPesquisaClassTribIbsCbs>(
        Dados, [](TfrmDlgPesquisaClassTribIbsCbs& d, IBundle& b) {
            const TztIBQuery& q = d.Query1;
            // Each name serves both as the field to read and as the key in the bundle, so a field
            // added here reaches the caller under its column name.
            for (const char* campo : {"codigo", "descricao", "descricao_completa"})
                b.SetString(QLatin1String(campo), q.FieldByName(QLatin1String(campo)).AsString());
        });
}
