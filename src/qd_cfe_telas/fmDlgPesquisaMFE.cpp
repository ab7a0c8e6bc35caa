#include "fmDlgPesquisaMFE.h"

#include <CustomEdit.h>
#include <SysUtils.h>
#include <uCriteriaImpl.h>
#include <ztDBCtrls.h>

#include <QComboBox>

TfrmDlgPesquisaMFE::TfrmDlgPesquisaMFE(QWidget* Owner) : TfrmDlgPesquisaCodDesc(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaMFE"));
    SetCaption(QStringLiteral("Pesquisa de MFE (Módulo fiscal eletrônico)"));
    cboCampo->setItemText(CampoPorCodigo, QStringLiteral("Código"));
    cboCampo->setItemText(CampoPorDescricao, QStringLiteral("Número de série"));
    TColumns& colunas = DBGrid1->Columns();
    colunas.Clear();
    colunas.Add(QStringLiteral("ID"), QStringLiteral("Código")).Title().SetAlignment(Qt::AlignHCenter);
    TColumn& serie = colunas.Add(QStringLiteral("NUM_SERIE"), QStringLiteral("Número de série"));
    serie.Title().SetAlignment(Qt::AlignHCenter);
    serie.SetWidth(244);
    colunas.Add(QStringLiteral("DESCR_INATIVO"), QStringLiteral("Inativo"));
    Query1.SQL().SetText(
        QStringLiteral("select id, num_serie, inativo, case inativo when 'T' then 'Sim' else 'Não' end descr_inativo "
                       "from mfe"));
    // A device no longer in use stands out; a selected row keeps the
    // selection's colours.
    DBGrid1->OnGetCellStyle = [this](int, TColumn&, TCellStyle& Estilo) {
        if (Query1.FieldByName(QStringLiteral("inativo")).AsString() == QStringLiteral("T"))
            Estilo.Foreground = Qt::red;
    };
    Query1.AfterOpen = [this](TDataSet& D) {
        Query1AfterOpen();
        D.FieldByName(QStringLiteral("id")).SetDisplayFormat(QStringLiteral("00000"));
    };
}

// Codes and serial numbers are both digits: at most nine, whatever the field.
void TfrmDlgPesquisaMFE::CampoAlterado() {
    TfrmDlgPesquisaCodDesc::CampoAlterado();
    edtWhat->SetOptions(foNumeric);
    edtWhat->SetAcceptChars(QString());
    edtWhat->SetEditStyle(esInteger);
    edtWhat->SetMaxLength(9);
}

void TfrmDlgPesquisaMFE::MontarSQL() {
    Query1.Campos =
        QStringLiteral("id, num_serie, inativo, case inativo when 'T' then 'Sim' else 'Não' end descr_inativo ");
    Query1.Tabelas = QStringLiteral("mfe");
    TRestricoesFactory restricoes;
    ICriteriaPtr criteria = TCriteriaFactory().NovaCriteria();
    const QString texto = edtWhat->Text().trimmed();
    const int campo = cboCampo->currentIndex();
    if (!texto.isEmpty()) {
        // The typed text travels as a parameter; only code-made text is SQL.
        if (campo == CampoPorCodigo) {
            DefinirParametro(QStringLiteral("id"), StrToInt(texto));
            criteria->Add(restricoes.Sql(QStringLiteral("(id = :id)"), {}, ftVariant));
        } else {
            DefinirParametro(QStringLiteral("num_serie"), TextoLike(texto));
            criteria->Add(restricoes.Sql(
                QStringLiteral(
                    "((cast(num_serie as varchar(9) character set ISO8859_1) collate PT_BR) like :num_serie)"),
                {}, ftVariant));
        }
    }
    OrdemAtual = campo == CampoPorCodigo ? QStringLiteral("id") : QStringLiteral("num_serie");
    Query1.Condicoes.Clear();
    if (const QString where = criteria->GetWhere(); !where.isEmpty()) Query1.Condicoes.Add(where);
}

bool TfrmDlgPesquisaMFE::Pesquisar(IBundlePtr& Resultado) {
    return ExecutarPesquisaCodDesc<TfrmDlgPesquisaMFE>(Resultado, [](TfrmDlgPesquisaMFE& Dialogo, IBundle& D) {
        const TztIBQuery& q = Dialogo.Query1;
        D.SetInteger(QStringLiteral("id"), q.FieldByName(QStringLiteral("id")).AsInteger());
        D.SetString(QStringLiteral("num_serie"), q.FieldByName(QStringLiteral("num_serie")).AsString());
        D.SetBoolean(QStringLiteral("inativo"),
                     q.FieldByName(QStringLiteral("inativo")).AsString() == QStringLiteral("T"));
    });
}
