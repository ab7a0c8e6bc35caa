#include "dmMFE.h"

#include <dmConsulta.h>
#include <uAppCoreCampos.h>

#include <Variants.h>

TMFE::TMFE(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    setObjectName(QStringLiteral("MFE"));
    qryDados.SQL().SetText(QStringLiteral("select * from mfe"));
    qryDados.Campos = QStringLiteral("*");
    qryDados.Tabelas = QStringLiteral("mfe m");
    IBUpdateSQL1.RefreshSQL().SetText(QStringLiteral("Select *\r\nfrom mfe \r\nwhere\r\n  ID = :ID"));
    IBUpdateSQL1.ModifySQL().SetText(
        QStringLiteral("update mfe\r\nset\r\n  ID = :ID,\r\n  INATIVO = :INATIVO,\r\n  NUM_SERIE = "
                       ":NUM_SERIE\r\nwhere\r\n  ID = :OLD_ID"));
    IBUpdateSQL1.InsertSQL().SetText(
        QStringLiteral("insert into mfe\r\n  (ID, INATIVO, NUM_SERIE)\r\nvalues\r\n  (:ID, :INATIVO, :NUM_SERIE)"));
    IBUpdateSQL1.DeleteSQL().SetText(QStringLiteral("delete from mfe\r\nwhere\r\n  ID = :OLD_ID"));
    qryDados.AfterOpen = [this](TDataSet& D) { qryDadosAfterOpen(D); };
    qryDados.OnNewRecord = [this](TDataSet& D) { qryDadosNewRecord(D); };
    qryDados.BeforePost = [this](TDataSet& D) { qryDadosBeforePost(D); };
}

TMFE::~TMFE() {
    qryDados.AfterOpen = nullptr;
    qryDados.OnNewRecord = nullptr;
    qryDados.BeforePost = nullptr;
}

bool TMFE::FindByKey(const QVariant& Key) {
    // A blank code edit looks for no device rather than for an unreadable number.
    const bool vazia = VarIsNull(Key) || VarToStr(Key).trimmed().isEmpty();
    return AbrirPorChave(QStringLiteral("id"), vazia ? QVariant() : Key);
}

bool TMFE::FindAll(const QString& Ordem, int Opcao) {
    Q_UNUSED(Opcao);
    return AbrirTodos(Ordem);
}

// The key travels as a parameter: the old statement pasted it in the text.
bool TMFE::CheckExist(const QVariant& Key) { return ExisteChave(QStringLiteral("mfe"), QStringLiteral("id"), Key); }

void TMFE::qryDadosAfterOpen(TDataSet& DataSet) {
    for (const auto& Campo : DataSet.Fields()) Campo->SetRequired(false);
    DataSet.FieldByName(QStringLiteral("num_serie")).OnValidate = TValidadorCampos::ValidarNumerico;
    DataSet.FieldByName(QStringLiteral("id")).SetDisplayFormat(QStringLiteral("00000"));
}

void TMFE::qryDadosNewRecord(TDataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("inativo")).SetAsString(QStringLiteral("F"));
}

// The form writes 0 into a new device's key (its code edit shows "(Auto)"):
// the generator gives the real one, so a second device never collides.
void TMFE::qryDadosBeforePost(TDataSet& DataSet) {
    if (DataSet.State() != dsInsert) return;
    TField& id = DataSet.FieldByName(QStringLiteral("id"));
    if (!id.IsNull() && id.AsInteger() > 0) return;
    IConsultaPtr Q = NovaConsultaNoContexto();
    Q->GetSQL().SetText(QStringLiteral("select gen_id(gen_mfe_id, 1) from rdb$database"));
    Q->Open();
    id.SetAsInteger(Q->Fields()[0].AsInteger());
}
