/*
 * Reads and writes the rows of produtos_unidades through one dataset, qryDados. The constructor
 * gives it its query and hooks two events: opening clears the required flags of the fields, and
 * writing a record goes through TTableDataUpdater with ID as the key. The searches build
 * parameterised conditions and open the dataset on them, whereas LocalizarUnidade only moves
 * within rows already open. The getters and setters act on the current row, so a search or an
 * insertion must come first.
 */
#include "dmProdutosUnidades.h"

#include <uAppCoreCampos.h>
#include <uSQLNegocio.h>

#include <Variants.h>

TProdutosUnidades::TProdutosUnidades(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    qryDados.SQL().SetText(QStringLiteral("select * from PRODUTOS_UNIDADES"));
    qryDados.Campos = QStringLiteral("*");
    qryDados.Tabelas = QStringLiteral("produtos_unidades");
    qryDados.AfterOpen = [this](TDataSet& D) { qryDadosAfterOpen(D); };
    qryDados.OnUpdateRecord = [this](TDataSet& D, TUpdateKind K, TIBUpdateAction& A) { qryDadosUpdateRecord(D, K, A); };
}

// The handlers hold this object's address and the dataset belongs to the base class, which is
// destroyed later. Clearing them here keeps the dataset from calling into a part that no longer
// exists.
TProdutosUnidades::~TProdutosUnidades() {
    qryDados.Close();
    qryDados.AfterOpen = nullptr;
    qryDados.OnUpdateRecord = nullptr;
}

bool TProdutosUnidades::FindByKey(const QVariant& Key) { return AbrirPorChave(QStringLiteral("id"), Key); }

bool TProdutosUnidades::FindAll(const QString& Ordem, int /*Opcao*/) { return AbrirTodos(Ordem); }

bool TProdutosUnidades::CheckExist(const QVariant& Key) {
    return ExisteChave(QStringLiteral("produtos_unidades"), QStringLiteral("id"), Key);
}

bool TProdutosUnidades::Localizar(const QVariant& Produto, const QVariant& Unidade) {
    const QString produto = VarToStr(Produto);
    QStringList condicoes{QStringLiteral("acodproduto = ") + ParametroTexto(QStringLiteral("acodproduto"), produto)};
    QVariantMap parametros{{QStringLiteral("acodproduto"), produto}};
    // Condition and parameter are added together so that each marker has its value: product "0007"
    // with unit "CX" gives two of both, with a Null unit just one.
    if (!VarIsNull(Unidade) && Unidade.isValid()) {
        const QString unidade = VarToStr(Unidade);
        condicoes << QStringLiteral("unidade = ") + ParametroTexto(QStringLiteral("unidade"), unidade);
        parametros.insert(QStringLiteral("unidade"), unidade);
    }
    return AbrirComCondicoes(condicoes, parametros);
}

bool TProdutosUnidades::LocalizarUnidade(const QVariant& Unidade) {
    // Runs no condition of its own: with the list open, "cx" stops at the row of "CX", and the
    // return value tells whether the cursor found it.
    return qryDados.Locate(QStringLiteral("unidade"), Unidade, {loCaseInsensitive});
}

double TProdutosUnidades::GetFatorConv() { return FieldByName(QStringLiteral("fator_conv")).AsFloat(); }
QString TProdutosUnidades::GetUnidade() { return FieldByName(QStringLiteral("unidade")).AsString(); }
void TProdutosUnidades::SetCodProduto(const QString& Value) { FieldByName(QStringLiteral("acodproduto")).SetAsString(Value); }
void TProdutosUnidades::SetFatorConv(double Value) { FieldByName(QStringLiteral("fator_conv")).SetAsFloat(Value); }
void TProdutosUnidades::SetUnidade(const QString& Value) { FieldByName(QStringLiteral("unidade")).SetAsString(Value); }

// The update statements decide what is required.
void TProdutosUnidades::qryDadosAfterOpen(TDataSet& DataSet) {
    for (int i = 0; i < DataSet.FieldCount(); ++i) DataSet.Fields()[i].SetRequired(false);
}

void TProdutosUnidades::qryDadosUpdateRecord(TDataSet& DataSet, TUpdateKind UpdateKind, TIBUpdateAction& UpdateAction) {
    TTableDataUpdater::UpdateRecord(QStringLiteral("PRODUTOS_UNIDADES"), DataSet, UpdateKind, UpdateAction,
                                    QStringLiteral("ID"), QStringLiteral("ID"));
}
