// The fixture of the fiscal documents' tests: the product fixture (company
// "1" in "SP", its settings as Config, a session the objects write in, a
// product object), helpers that put document rows in place behind the
// objects' back, and the digest computed apart from the system's code.
#pragma once

#include "../../qd_produtos_regras/tests/BancoProdutos.h"

#include <Dinheiro.h>
#include <uXmlGuardado.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>
#include <QVariantMap>

#include <functional>

class TBancoDocumentos : public TBancoProdutos {
protected:
    // MD5 of a canonical text written out by hand, as 32 upper-case digits.
    static QString Md5(const QByteArray& Texto) {
        return QString::fromLatin1(QCryptographicHash::hash(Texto, QCryptographicHash::Md5).toHex().toUpper());
    }
    // A line written directly (no digest); Outros adds or overrides columns.
    void NovaLinhaNota(int Id, int NotaID, int ItemID, const QString& Produto, const QVariantMap& Outros = {}) {
        NovaLinha(QStringLiteral("notas_items"),
                  {{QStringLiteral("id"), Id},
                   {QStringLiteral("nota_id"), NotaID},
                   {QStringLiteral("item_id"), ItemID},
                   {QStringLiteral("acodproduto"), Produto}},
                  Outros);
    }
    // What the objects wrote, read in their own (uncommitted) transaction.
    QString NaSessao(const QString& Sql, const QVariantMap& Parametros = {}) {
        IConsultaPtr q = Sessao->NovaConsulta();
        q->GetSQL().SetText(Sql);
        for (auto it = Parametros.cbegin(); it != Parametros.cend(); ++it) q->ParamByName(it.key()).SetValue(*it);
        q->Open();
        return q->IsEmpty() ? QStringLiteral("<none>") : q->Fields()[0].AsString().trimmed();
    }
    // A note's signed XML as every reader gets it, whichever column keeps it.
    QString XmlNaSessao(int NotaID) {
        IConsultaPtr q = Sessao->NovaConsulta();
        q->GetSQL().SetText(QStringLiteral("select %1 from notas where id = :id").arg(XmlGuardado::Colunas()));
        q->ParamByName(QStringLiteral("id")).SetValue(NotaID);
        q->Open();
        return q->IsEmpty() ? QStringLiteral("<none>")
                            : XmlGuardado::Ler(q->Fields()[0].Value(), q->Fields()[1].Value(), q->Fields()[2].Value(), QString())
                                  .trimmed();
    }
    // A statement run in the objects' transaction, as another screen of the
    // same unit of work would.
    void ExecutarNaSessao(const QString& Sql) {
        IConsultaPtr q = Sessao->NovaConsulta();
        q->GetSQL().SetText(Sql);
        q->Execute();
    }
};

// A setter of a table of cases that take a double: an amount reaches its
// setter as Currency, the row's decimals beyond Currency's four cut off (an
// exact truncation, as the stored amounts are cut).
template <class T>
std::function<void(T&, double)> PeloDinheiro(void (T::*Definir)(Currency)) {
    return [Definir](T& Objeto, double Valor) {
        (Objeto.*Definir)(AplicarTaxa(Currency(1), Valor, TRegraDinheiro::Truncar, 4));
    };
}
