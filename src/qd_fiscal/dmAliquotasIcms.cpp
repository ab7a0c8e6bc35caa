#include "dmAliquotasIcms.h"

#include <Variants.h>

TAliquotasIcms::TAliquotasIcms(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    setObjectName(QStringLiteral("AliquotasIcms"));
    qryDados.SQL().SetText(QStringLiteral("select * from ALIQUOTAS"));
    qryDados.Campos = QStringLiteral("*");
    qryDados.Tabelas = QStringLiteral("aliquotas");
    IBUpdateSQL1.RefreshSQL().SetText(
        QStringLiteral("select ALIQUOTA, PERCENTUAL from ALIQUOTAS where ALIQUOTA = :ALIQUOTA"));
    IBUpdateSQL1.ModifySQL().SetText(
        QStringLiteral("update ALIQUOTAS set PERCENTUAL = :PERCENTUAL where ALIQUOTA = :OLD_ALIQUOTA"));
    IBUpdateSQL1.InsertSQL().SetText(
        QStringLiteral("insert into ALIQUOTAS (ALIQUOTA, PERCENTUAL) values (:ALIQUOTA, :PERCENTUAL)"));
    IBUpdateSQL1.DeleteSQL().SetText(QStringLiteral("delete from ALIQUOTAS where ALIQUOTA = :OLD_ALIQUOTA"));
    qryDados.AfterOpen = [this](TDataSet& D) { qryDadosAfterOpen(D); };
}

TAliquotasIcms::~TAliquotasIcms() { qryDados.AfterOpen = nullptr; }

bool TAliquotasIcms::FindByKey(const QVariant& Key) {
    const QString codigo = VarIsNull(Key) ? QString() : VarToStr(Key).trimmed();
    return AbrirPorChave(QStringLiteral("aliquota"), codigo.isEmpty() || codigo == u"-1" ? QVariant() : QVariant(codigo));
}

bool TAliquotasIcms::FindAll(const QString& Ordem, int Opcao) {
    Q_UNUSED(Opcao);
    return AbrirTodos(Ordem);
}

// The key travels as a parameter: the old statement pasted it in the text.
bool TAliquotasIcms::CheckExist(const QVariant& Key) {
    return ExisteChave(QStringLiteral("aliquotas"), QStringLiteral("aliquota"), VarToStr(Key));
}

void TAliquotasIcms::qryDadosAfterOpen(TDataSet& DataSet) {
    for (const auto& Campo : DataSet.Fields()) Campo->SetRequired(false);
}
