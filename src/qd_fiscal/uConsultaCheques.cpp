#include "uConsultaCheques.h"

#include <DateUtils.h>
#include <Variants.h>
#include <uAppCore.h>

#include <cmath>

namespace uConsultaCheques_impl {

const char* const ColunasData[] = {"cr.data_pgto", "cr.data_emissao", "cr.data_vencto", "cr.data_vencto_real"};
const char* const CodigosStatus[] = {"A", "B", "C"};

qint64 Codigo(const QString& Texto, const char* Filtro) {
    bool ok = false;
    const qint64 n = Texto.trimmed().toLongLong(&ok);
    if (!ok)
        throw uAppCore::EValidationError(
            Format(QStringLiteral("Informe um código válido em \"%s\"."), {QString::fromUtf8(Filtro)}));
    return n;
}

}  // namespace uConsultaCheques_impl

using namespace uConsultaCheques_impl;

ICriteriaPtr CriteriaConCheques(const TFiltrosConCheques& F) {
    TRestricoesFactory restricoes;
    IRestricoes& r = restricoes;
    ICriteriaPtr c = TCriteriaFactory().NovaCriteria();
    // The title dates are DATE columns: the whole days, with no time to add
    // (Firebird refuses a time in a date's literal).
    c->Add(r.Between(QLatin1String(ColunasData[qBound(0, F.TipoData, 3)]),
                     FormatDateTime(QStringLiteral("yyyy-mm-dd"), F.Inicio),
                     FormatDateTime(QStringLiteral("yyyy-mm-dd"), F.Fim), ftString));
    if (F.Cliente) c->Add(r.Eq(QStringLiteral("cr.cliente_id"), Codigo(F.CodCliente, "Cliente")));
    if (F.Documento) c->Add(r.Eq(QStringLiteral("cr.documento"), F.TextoDocumento.trimmed(), ftString));
    if (F.Emitente) c->Add(r.Eq(QStringLiteral("cr.emit_chq_id"), Codigo(F.CodEmitente, "Emitente")));
    if (F.Numero) c->Add(r.Eq(QStringLiteral("cr.cheque_no"), F.NumCheque.trimmed(), ftString));
    if (F.Banco) c->Add(r.Eq(QStringLiteral("cr.banco"), F.CodBanco.trimmed(), ftString));
    if (F.Agencia) c->Add(r.Eq(QStringLiteral("cr.agencia"), F.NumAgencia.trimmed(), ftString));
    if (F.Conta) c->Add(r.Eq(QStringLiteral("cr.conta_no"), F.NumConta.trimmed(), ftString));
    if (F.Status)
        c->Add(r.Eq(QStringLiteral("cr.status"), QLatin1String(CodigosStatus[qBound(0, F.StatusEscolhido, 2)]),
                    ftString));
    return c;
}

QString SQLConCheques(const ICriteria& Criteria) {
    QString sql = QStringLiteral(
        "select cr.id, cr.cheque_no, cr.cheque_c3, cr.banco, b.adescricao, cr.agencia, cr.conta_no, "
        "cr.valor_nominal, cr.emit_chq_id, cc.anome cliente_ch, cr.data_emissao, cr.data_vencto_real, "
        "cr.data_vencto, cr.data_pgto, case cr.status   when 'A' then 'Aberto'   when 'B' then 'Baixado'   when 'C' "
        "then 'Cancelado' end desc_status, cr.status, cr.documento, cr.cliente_id, cd.anome cliente_doc from "
        "contasreceber cr left join cliente cc on (cr.emit_chq_id = cc.acodcliente)   left join cliente cd on "
        "(cr.cliente_id = cd.acodcliente)   left join bancos b on (cr.banco = b.acodbanco) where cr.tipo_doc = '");
    // The cheque: the first code of the titles' document kinds.
    sql += QStringLiteral("C' ");
    if (const QString where = Criteria.GetWhere(); !where.isEmpty()) sql += QStringLiteral(" AND ") + where;
    return sql;
}

TCellStyle EstiloCheque(const QString& Status, const QVariant& VenctoReal, TDateTime Hoje) {
    TCellStyle e;
    const double hoje = std::floor(Hoje.Value());
    if (Status == u"C") {
        e.Background = QColor(0xFF, 0x80, 0x80);
        e.Foreground = Qt::white;
    } else if (Status == u"B") {
        e.Foreground = QColor(0, 0x80, 0);  // Delphi's clGreen
    } else if (!VarIsNull(VenctoReal) && VenctoReal.isValid()) {
        const double vencto = std::floor(VarToDateTime(VenctoReal).Value());
        if (hoje > vencto)
            e.Foreground = Qt::red;
        else if (hoje == vencto)
            e.Foreground = Qt::blue;
    }
    return e;
}
