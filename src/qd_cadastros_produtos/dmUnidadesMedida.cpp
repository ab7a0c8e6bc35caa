#include "dmUnidadesMedida.h"

#include <SysUtils.h>
#include <Variants.h>
#include <dmConnection.h>
#include <uAppCore.h>
#include <uAppCoreCampos.h>

TUnidadesMedida::TUnidadesMedida(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    qryDados.SQL().SetText(QStringLiteral("select * from unidades_medida"));
    qryDados.Campos = QStringLiteral("*");
    qryDados.Tabelas = QStringLiteral("unidades_medida");
    qryDados.AfterOpen = [this](TDataSet& D) { qryDadosAfterOpen(D); };
    qryDados.OnNewRecord = [this](TDataSet& D) { qryDadosNewRecord(D); };
    qryDados.BeforePost = [this](TDataSet& D) { qryDadosBeforePost(D); };
    qryDados.OnUpdateRecord = [](TDataSet& D, TUpdateKind K, TIBUpdateAction& A) {
        TTableDataUpdater::UpdateRecord(QStringLiteral("UNIDADES_MEDIDA"), D, K, A, QStringLiteral("ID"), {});
    };
}

TUnidadesMedida::~TUnidadesMedida() {
    qryDados.AfterOpen = nullptr;
    qryDados.OnNewRecord = nullptr;
    qryDados.BeforePost = nullptr;
    qryDados.OnUpdateRecord = nullptr;
}

bool TUnidadesMedida::FindByKey(const QVariant& Unidade) {
    const QString texto = VarIsNull(Unidade) ? QString() : VarToStr(Unidade).trimmed();
    return AbrirPorChave(QStringLiteral("unidade"), texto.isEmpty() ? QVariant() : QVariant(texto));
}

bool TUnidadesMedida::FindAll(const QString& Ordem, int Opcao) {
    Q_UNUSED(Ordem);
    Q_UNUSED(Opcao);
    return AbrirTodos(QString());
}

bool TUnidadesMedida::CheckExist(const QVariant& Unidade) {
    return ExisteChave(QStringLiteral("unidades_medida"), QStringLiteral("unidade"), VarToStr(Unidade));
}

void TUnidadesMedida::SetUnidade(const QString& Valor) { FieldByName(QStringLiteral("UNIDADE")).SetAsString(Valor); }

void TUnidadesMedida::SetDescricao(const QString& Valor) {
    FieldByName(QStringLiteral("DESCRICAO")).SetAsString(Valor);
}

void TUnidadesMedida::qryDadosAfterOpen(TDataSet& DataSet) {
    for (const auto& campo : DataSet.Fields()) campo->SetRequired(false);
}

void TUnidadesMedida::qryDadosNewRecord(TDataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("VENDA_FRACIONADA")).SetAsString(QStringLiteral("F"));
}

// Codes are printed on documents and looked up as typed elsewhere: one case
// only. A new unit's ID comes from the generator, so two stations adding
// units at once never collide.
void TUnidadesMedida::qryDadosBeforePost(TDataSet& DataSet) {
    TField& unidade = DataSet.FieldByName(QStringLiteral("UNIDADE"));
    const QString codigo = unidade.AsString().trimmed().toUpper();
    if (codigo.isEmpty()) throw uAppCore::EValidationError(QString::fromUtf8("Unidade inválida"));
    if (unidade.AsString() != codigo) unidade.SetAsString(codigo);
    if (DataSet.State() != dsInsert) return;
    TField& id = DataSet.FieldByName(QStringLiteral("ID"));
    if (id.IsNull()) id.SetAsInteger(Connection->ProximoValorGerador(QStringLiteral("GEN_UNIDADES_MEDIDA_ID"), 1));
}
