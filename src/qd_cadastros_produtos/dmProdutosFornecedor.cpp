#include "dmProdutosFornecedor.h"

#include <uAppCoreCampos.h>
#include <uSQLNegocio.h>

#include <Variants.h>

#include <QStringList>

TProdutosFornecedor::TProdutosFornecedor(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    qryDados.SQL().SetText(QStringLiteral("select * from produtos_fornecedor"));
    qryDados.Campos = QStringLiteral("*");
    qryDados.Tabelas = QStringLiteral("produtos_fornecedor");
    qryDados.AfterOpen = [this](TDataSet& D) { qryDadosAfterOpen(D); };
    qryDados.OnUpdateRecord = [this](TDataSet& D, TUpdateKind K, TIBUpdateAction& A) { qryDadosUpdateRecord(D, K, A); };
}

TProdutosFornecedor::~TProdutosFornecedor() {
    qryDados.Close();
    qryDados.AfterOpen = nullptr;
    qryDados.OnUpdateRecord = nullptr;
}

bool TProdutosFornecedor::FindByKey(const QVariant& Id) { return AbrirPorChave(QStringLiteral("id"), Id); }

bool TProdutosFornecedor::FindAll(const QString& Ordem, int /*Opcao*/) { return AbrirTodos(Ordem); }

bool TProdutosFornecedor::CheckExist(const QVariant& Id) {
    return ExisteChave(QStringLiteral("produtos_fornecedor"), QStringLiteral("id"), Id);
}

bool TProdutosFornecedor::Localizar(const QVariant& CodProdutoFornecedor, const QVariant& CNPJFornecedor) {
    // Both travel as texts, whatever the caller holds them in.
    const QString codigo = VarToStr(CodProdutoFornecedor);
    const QString cnpj = VarToStr(CNPJFornecedor);
    return AbrirComCondicoes(
        {QStringLiteral("acodproduto_fornecedor = ") + ParametroTexto(QStringLiteral("codigo"), codigo),
         QStringLiteral("cnpj_fornecedor = ") + ParametroTexto(QStringLiteral("cnpj"), cnpj)},
        {{QStringLiteral("codigo"), codigo}, {QStringLiteral("cnpj"), cnpj}});
}

QString TProdutosFornecedor::GetCodProduto() { return FieldByName(QStringLiteral("acodproduto")).AsString(); }

void TProdutosFornecedor::SetCodProduto(const QString& Value) {
    FieldByName(QStringLiteral("acodproduto")).SetAsString(Value);
}

void TProdutosFornecedor::SetCodProdutoFornecedor(const QString& Value) {
    FieldByName(QStringLiteral("acodproduto_fornecedor")).SetAsString(Value);
}

void TProdutosFornecedor::SetCNPJFornecedor(const QString& Value) {
    FieldByName(QStringLiteral("cnpj_fornecedor")).SetAsString(Value);
}

// The update statements decide what is required.
void TProdutosFornecedor::qryDadosAfterOpen(TDataSet& DataSet) {
    for (int i = 0; i < DataSet.FieldCount(); ++i) DataSet.Fields()[i].SetRequired(false);
}

// A row is found by its three values as they were read; the id comes from
// the table's generator.
void TProdutosFornecedor::qryDadosUpdateRecord(TDataSet& DataSet, TUpdateKind UpdateKind,
                                               TIBUpdateAction& UpdateAction) {
    TTableDataUpdater::UpdateRecord(
        QStringLiteral("PRODUTOS_FORNECEDOR"), DataSet, UpdateKind, UpdateAction,
        QStringList{QStringLiteral("ACODPRODUTO"), QStringLiteral("ACODPRODUTO_FORNECEDOR"),
                    QStringLiteral("CNPJ_FORNECEDOR")},
        QStringLiteral("ID"));
}
