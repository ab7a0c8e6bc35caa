/*
 * Searches a table by integer code or by description, using the column and table names its
 * descendants supply. MontarSQL builds the statement from those names, and GetCodigo and
 * GetDescricao read the current row back by the same names.
 */
#include "fmDlgPesquisaCodDesc.h"

#include <SysUtils.h>
#include <ztDBCtrls.h>

#include <QComboBox>

TfrmDlgPesquisaCodDesc::TfrmDlgPesquisaCodDesc(QWidget* Owner) : TfrmDlgPesquisa(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaCodDesc"));
    cboCampo->clear();
    cboCampo->addItems({QStringLiteral("Código"), QStringLiteral("Descrição")});
    // The field names are literals here because CampoCodigo and CampoDescricao are pure virtual
    // and cannot be called from this constructor.
    TColumns& colunas = DBGrid1->Columns();
    colunas.Clear();
    TColumn& codigo = colunas.Add(QStringLiteral("ACODCLASSE"), QStringLiteral("Código"));
    codigo.Title().SetAlignment(Qt::AlignHCenter);
    TColumn& descricao = colunas.Add(QStringLiteral("ADESCRICAO"), QStringLiteral("Descrição"));
    descricao.Title().SetAlignment(Qt::AlignHCenter);
    descricao.SetWidth(337);
}

void TfrmDlgPesquisaCodDesc::FormCreate() {
    TfrmDlgPesquisa::FormCreate();
    cboCampo->setCurrentIndex(CampoPorDescricao);
    // Fits the search text's limits to the description field just selected.
    CampoAlterado();
}

void TfrmDlgPesquisaCodDesc::MontarSQL() {
    Query1.Campos = CampoCodigo() + QStringLiteral(", ") + CampoDescricao();
    Query1.Tabelas = NomeTabela();
    const int campo = cboCampo->currentIndex();
    QString condicao;
    // A blank text adds no condition, so the whole table is listed in the chosen field's order.
    if (!edtWhat->Text().trimmed().isEmpty()) {
        if (campo == CampoPorCodigo) {
            condicao = QStringLiteral("(%1 = :codigo)").arg(CampoCodigo());
            // StrToInt raises EConvertError on a text such as "12a", which stops the search here.
            DefinirParametro(QStringLiteral("codigo"), StrToInt(edtWhat->Text().trimmed()));
        } else if (campo == CampoPorDescricao) {
            // The PT_BR collation ignores case and accents, so "acao" also finds "Ação".
            condicao =
                QStringLiteral("((cast(%1 as varchar(100) character set ISO8859_1) collate PT_BR) like :descricao)")
                    .arg(CampoDescricao());
            DefinirParametro(QStringLiteral("descricao"), TextoLike(edtWhat->Text()));
        }
    }
    if (campo == CampoPorCodigo)
        OrdemAtual = CampoCodigo();
    else if (campo == CampoPorDescricao)
        OrdemAtual = CampoDescricao();
    Query1.Condicoes.Clear();
    if (!condicao.isEmpty()) Query1.Condicoes.Add(condicao);
}

// CampoCodigo serves both in the select list and as the result's field name, so it must be valid
// as both.
QVariant TfrmDlgPesquisaCodDesc::GetCodigo() const { return Query1.FieldByName(CampoCodigo()).Value(); }

QString TfrmDlgPesquisaCodDesc::GetDescricao() const { return Query1.FieldByName(CampoDescricao()).AsString(); }
