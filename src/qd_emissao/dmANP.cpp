#include "dmANP.h"

#include <Variants.h>
#include <dmConnection.h>
#include <uAppCoreCampos.h>

#include <QRegularExpression>

TANP::TANP(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    qryDados.SQL().SetText(QStringLiteral("select * from anp"));
    qryDados.Campos = QStringLiteral("*");
    qryDados.Tabelas = QStringLiteral("anp");
    qryDados.AfterOpen = [](TDataSet& D) {
        for (const auto& campo : D.Fields()) campo->SetRequired(false);
    };
    qryDados.OnUpdateRecord = [](TDataSet& D, TUpdateKind K, TIBUpdateAction& A) {
        TTableDataUpdater::UpdateRecord(QStringLiteral("ANP"), D, K, A, QStringLiteral("ID"), {});
    };
}

TANP::~TANP() {
    qryDados.AfterOpen = nullptr;
    qryDados.OnUpdateRecord = nullptr;
}

QVariant TANP::CodigoNumerico(const QVariant& Codigo) {
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{1,9}$"));
    const QString texto = VarIsNull(Codigo) ? QString() : VarToStr(Codigo).trimmed();
    return digitos.match(texto).hasMatch() ? QVariant(texto.toInt()) : QVariant();
}

bool TANP::FindByKey(const QVariant& Codigo) {
    if (VarIsNull(Codigo)) return AbrirPorChave(QStringLiteral("codigo"), QVariant());
    const QVariant numero = CodigoNumerico(Codigo);
    // Not a code at all: no row, as for a code nobody has.
    if (numero.isNull()) return AbrirComCondicoes({QStringLiteral("1 = 0")});
    return AbrirPorChave(QStringLiteral("codigo"), numero);
}

bool TANP::FindAll(const QString& Ordem, int) { return AbrirTodos(Ordem); }

bool TANP::CheckExist(const QVariant& Codigo) {
    const QVariant numero = CodigoNumerico(Codigo);
    return !numero.isNull() && ExisteChave(QStringLiteral("anp"), QStringLiteral("codigo"), numero);
}

QString TANP::GetDescricao() { return FieldByName(QStringLiteral("DESCRICAO")).AsString(); }
