#include "dmCSTIbsCbs.h"

#include <Variants.h>
#include <uAppCoreExcecoes.h>

TCSTIbsCbs::TCSTIbsCbs(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    setObjectName(QStringLiteral("CSTIbsCbs"));
    qryDados.SQL().SetText(QStringLiteral("select * from TBL_CST_IBS_CBS"));
    qryDados.Campos = QStringLiteral("*");
    qryDados.Tabelas = QStringLiteral("tbl_cst_ibs_cbs");
    IBUpdateSQL1.RefreshSQL().SetText(QStringLiteral("select * from TBL_CST_IBS_CBS where CODIGO = :CODIGO"));
    IBUpdateSQL1.ModifySQL().SetText(
        QStringLiteral("update TBL_CST_IBS_CBS set CODIGO = :CODIGO, DESCRICAO = :DESCRICAO, "
                       "FINALIDADE = :FINALIDADE where CODIGO = :OLD_CODIGO"));
    IBUpdateSQL1.InsertSQL().SetText(QStringLiteral(
        "insert into TBL_CST_IBS_CBS (CODIGO, DESCRICAO, FINALIDADE) values (:CODIGO, :DESCRICAO, :FINALIDADE)"));
    IBUpdateSQL1.DeleteSQL().SetText(QStringLiteral("delete from TBL_CST_IBS_CBS where CODIGO = :OLD_CODIGO"));
    qryDados.AfterOpen = [this](TDataSet& D) { qryDadosAfterOpen(D); };
    qryDados.BeforePost = [this](TDataSet& D) { qryDadosBeforePost(D); };
}

TCSTIbsCbs::~TCSTIbsCbs() {
    qryDados.AfterOpen = nullptr;
    qryDados.BeforePost = nullptr;
}

bool TCSTIbsCbs::FindByKey(const QVariant& Key) {
    const QString codigo = VarIsNull(Key) ? QString() : VarToStr(Key).trimmed();
    return AbrirPorChave(QStringLiteral("codigo"), codigo.isEmpty() || codigo == u"-1" ? QVariant() : QVariant(codigo));
}

bool TCSTIbsCbs::FindAll(const QString& Ordem, int Opcao) {
    Q_UNUSED(Opcao);
    return AbrirTodos(Ordem);
}

// The key travels as a parameter: the old statement pasted it in the text.
bool TCSTIbsCbs::CheckExist(const QVariant& Key) {
    return ExisteChave(QStringLiteral("tbl_cst_ibs_cbs"), QStringLiteral("codigo"), VarToStr(Key));
}

void TCSTIbsCbs::qryDadosAfterOpen(TDataSet& DataSet) {
    for (const auto& Campo : DataSet.Fields()) Campo->SetRequired(false);
}

void TCSTIbsCbs::qryDadosBeforePost(TDataSet& DataSet) {
    using uAppCore::EValidationError;
    if (DataSet.FieldByName(QStringLiteral("CODIGO")).AsString().trimmed().size() != 3)
        throw EValidationError(QStringLiteral("O código da CST IBS/CBS deve ter 3 caracteres."));
    if (DataSet.FieldByName(QStringLiteral("DESCRICAO")).AsString().trimmed().isEmpty())
        throw EValidationError(
            QStringLiteral("A descrição da CST IBS/CBS não foi informada. Verifique e tente novamente"));
}
