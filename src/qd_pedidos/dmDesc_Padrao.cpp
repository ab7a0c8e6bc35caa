#include "dmDesc_Padrao.h"

#include <uSQLNegocio.h>

#include <Variants.h>

TDesc_Padrao::TDesc_Padrao(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    qryDados.SQL().SetText(QStringLiteral("SELECT ID, DESCRICAO FROM HIST_PADRAO WHERE  CATEGORIA = :CATEGORIA"));
    qryDados.Campos = QStringLiteral("ID, DESCRICAO");
    qryDados.Tabelas = QStringLiteral("HIST_PADRAO");
    DefinirAtualizacao(IBUpdateSQL1, QStringLiteral("HIST_PADRAO"), {QStringLiteral("ID"), QStringLiteral("DESCRICAO")},
                       QStringLiteral("ID"));
}

void TDesc_Padrao::LocalizarPorCategoria(const QString& Categoria) {
    AbrirComCondicoes({QStringLiteral("Categoria = :Categoria")}, {{QStringLiteral("Categoria"), Categoria}});
}

QString TDesc_Padrao::GetDescricao() { return FieldByName(QStringLiteral("Descricao")).AsString(); }

bool TDesc_Padrao::FindByKey(const QVariant& Id) {
    const QString texto = VarToStr(Id).trimmed();
    return AbrirPorChave(QStringLiteral("ID"), texto.isEmpty() ? QVariant() : QVariant(texto));
}

bool TDesc_Padrao::FindAll(const QString& Ordem, int Opcao) {
    Q_UNUSED(Opcao);
    return AbrirTodos(Ordem);
}

bool TDesc_Padrao::CheckExist(const QVariant& Id) {
    return ExisteChave(QStringLiteral("hist_padrao"), QStringLiteral("id"), Id);
}
